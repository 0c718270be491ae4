// The generated fonts, shapes, pictures, cursors and splash load through the game's own readers,
// with every frame the screens ask for.
#include <gtest/gtest.h>
#include <cstring>
#include "generated_folder.h"
#include "ui/listpictures.h"
#include "platform/cursorfile.h"
#include "platform/fontfile.h"
#include "platform/gfx.h"

namespace {

// The shadow value found in font1.dat is the reference for all the fonts. Each font must pass the
// game's own check first, because the later steps index into its bytes directly. Its header, glyph
// widths and pixels are then examined for characters 32 to 126.
TEST(GeneratedFonts, EveryFontLoadsWithOnlyInkShadowAndTransparentPixels) {
    struct FontCase {
        const char* name;
        // Both ends are allowed, so font1.dat may be 7 or 8 pixels high.
        int minHeight, maxHeight;
    };
    const FontCase cases[] = {{"font1.dat", 7, 8},     {"font2.dat", 7, 10},    {"zkfont4.dat", 8, 11},
                              {"zkfont9.dat", 11, 14}, {"zkfont1.dat", 10, 14}, {"zkfont6.dat", 10, 14},
                              {"zkfont7.dat", 12, 17}, {"zkfont8.dat", 12, 17}};
    std::vector<uint8_t> font1 = ReadGenerated("game data/fonts/font1.dat");
    // The four bytes at offset 12 are copied next, so a missing file, which reads as empty, has to
    // stop the test here.
    ASSERT_GE(font1.size(), 16u);
    uint32_t shadow;
    std::memcpy(&shadow, font1.data() + 12, 4);
    EXPECT_NE(shadow, 0u);
    EXPECT_NE(shadow, 9u);
    // Glyph pixels are single bytes, so a shadow value of 256 or more could never match one.
    EXPECT_LT(shadow, 256u);
    for (const FontCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> font = ReadGenerated(std::string("game data/fonts/") + c.name);
        ASSERT_EQ(CheckFontFile(font.data(), font.size()), 0);
        int height = FontHeight(font.data());
        EXPECT_GE(height, c.minHeight);
        EXPECT_LE(height, c.maxHeight);
        FontFileHeader header;
        std::memcpy(&header, font.data(), sizeof header);
        EXPECT_EQ(header.glyphPixelValue, shadow); // one shadow value for every font
        for (int ch = 32; ch < 127; ch++) {
            EXPECT_GT(GlyphWidth(font.data(), ch), 0) << "character " << ch;
            // The glyph table starts at firstCharacter, not at character 0. With a first character
            // of 32, 'A' (65) is entry 33. A negative index would read from before the table.
            int index = ch - header.firstCharacter;
            ASSERT_GE(index, 0);
            FontGlyphEntry entry;
            std::memcpy(&entry, font.data() + sizeof header + index * sizeof entry, sizeof entry);
            int inked = 0;
            // A glyph is width times height bytes, one per pixel, starting at its offset from the
            // beginning of the file.
            for (size_t i = 0; i < (size_t)entry.width * header.height; i++) {
                uint8_t v = font[entry.offset + i];
                EXPECT_TRUE(v == 0 || v == FONT_INK_VALUE || v == shadow)
                    << "character " << ch << " value " << (int)v;
                inked += v == FONT_INK_VALUE;
            }
            // The space may be blank, but it has still passed the width check above, so it moves
            // the text along.
            if (ch != ' ') {
                EXPECT_GT(inked, 0) << "character " << ch << " has no ink";
            }
        }
    }
}

struct ShapeNeed {
    const char* file;
    // In the calls below this is the highest needed frame plus one: in menubut1.shp the button at
    // 58 ends at frame 62, which gives 63.
    int frameCount;           // at least
    // An entry of 5 stands for frames 5 to 9. Groups may overlap: pzbut.shp lists 144 and 148,
    // which share frame 148.
    std::vector<int> groups;  // first frames of five-frame buttons
    std::vector<int> singles; // frames that must exist on their own
    // There is room for one such frame, so a shape with several is checked by further calls.
    int fullScreenFrame;      // a 640 x 480 frame, or -1
};

// Returns void because the ASSERT macros need it. A failed ASSERT leaves this helper only, and the
// calling test goes on to its next shape. The trace puts the file name into each failure message.
void CheckShape(const ShapeNeed& need) {
    SCOPED_TRACE(need.file);
    std::vector<uint8_t> shape = ReadGenerated(std::string("game data/graphics/") + need.file);
    ASSERT_FALSE(shape.empty()) << "missing";
    ASSERT_EQ(CheckShapeFile(shape.data(), shape.size()), 0);
    EXPECT_GE(ShapeFrameCount(shape.data()), need.frameCount);
    // A frame size of 0 counts as a missing frame. A button needs all five of its frames, so each
    // is tested by itself.
    for (int first : need.groups)
        for (int k = 0; k < 5; k++)
            EXPECT_NE(ShapeFrameSize(shape.data(), first + k), 0u) << "frame " << first + k;
    for (int frame : need.singles)
        EXPECT_NE(ShapeFrameSize(shape.data(), frame), 0u) << "frame " << frame;
    if (need.fullScreenFrame >= 0) {
        // The width is in the upper 16 bits and the height in the lower 16, so one comparison
        // checks both.
        EXPECT_EQ(ShapeFrameSize(shape.data(), need.fullScreenFrame), (640u << 16) | 480u);
    }
}

// The last value is included when the steps land on it: Range(315, 430, 5) gives 24 numbers, 315
// to 430. It is empty when first is above last.
std::vector<int> Range(int first, int last, int step) {
    std::vector<int> out;
    for (int i = first; i <= last; i += step)
        out.push_back(i);
    return out;
}

TEST(GeneratedShapes, InterfaceShapesLoadedAtStartHaveTheirFrames) {
    CheckShape({"mouse.shp", 1, {}, {0}, -1});
    CheckShape({"mbmuz.shp", 1, {}, {0}, -1});
    CheckShape({"menubut2.shp", 1, {}, {0}, -1});
    CheckShape({"menubut1.shp", 63, {0, 5, 6, 10, 15, 20, 25, 30, 40, 48, 53, 58}, {45, 46}, -1});
    CheckShape(
        {"menubut3.shp", 85, {0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80}, {}, -1});
    CheckShape({"pzbut.shp", 177, {40, 144, 148, 152, 156, 160, 164, 168, 172}, {}, -1});
    CheckShape({"actmenu.shp", 13, {}, {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 12}, 0});
    // Frame 0 was checked for full size above. These calls leave the lists empty and add only the
    // full-screen check for frames 1, 3 and 12.
    for (int frame : {1, 3, 12})
        CheckShape({"actmenu.shp", 13, {}, {}, frame});
}

// Sizes are taken apart here: "& 0xFFFF" gives the height and ">> 16" the width. A frame that
// exists but has grown too large would pass the other shape tests and still overlap its neighbours
// on the screen.
TEST(GeneratedShapes, ButtonSizesFitTheScreensThatPlaceThem) {
    std::vector<uint8_t> menu = ReadGenerated("game data/graphics/menubut1.shp");
    ASSERT_EQ(CheckShapeFile(menu.data(), menu.size()), 0);
    // This one is exact, while the others are upper limits: a height equal to the pitch lets the
    // rows meet without a gap or an overlap.
    EXPECT_EQ(ShapeFrameSize(menu.data(), 10) & 0xFFFF, 14u); // rows at a 14-px pitch
    EXPECT_LE(ShapeFrameSize(menu.data(), 40) & 0xFFFF, 18u);
    EXPECT_LE(ShapeFrameSize(menu.data(), 20) >> 16, 100u); // fits the 106-px right panel
    std::vector<uint8_t> batbut = ReadGenerated("game data/graphics/batbut.shp");
    ASSERT_EQ(CheckShapeFile(batbut.data(), batbut.size()), 0);
    EXPECT_LE(ShapeFrameSize(batbut.data(), 40) & 0xFFFF, 14u);
    std::vector<uint8_t> newbut = ReadGenerated("game data/graphics/newbut.shp");
    ASSERT_EQ(CheckShapeFile(newbut.data(), newbut.size()), 0);
    EXPECT_LE(ShapeFrameSize(newbut.data(), 750) >> 16, 32u); // command bar columns 35 px apart
}

TEST(GeneratedShapes, ScreenShapesSelectedByNameHaveTheirFrames) {
    // Frame 0 stands both as a single frame and as the full-screen one, so each backdrop must fill
    // 640 x 480.
    for (const char* backdrop : {"biglcd.shp", "biglcd2.shp", "biglcd3.shp", "biglcd4.shp", "biglcd5.shp",
                                 "biglcd6.shp", "biglcd7.shp", "biglcd8.shp", "biglcd8b.shp", "biglcd9.shp",
                                 "biglcd10.shp", "biglcd11.shp", "biglcd12.shp"})
        CheckShape({backdrop, 1, {}, {0}, 0});
    CheckShape({"background.shp", 1, {}, {0}, -1});
    CheckShape({"kvlopen.shp", 5, {0}, {}, -1});
    CheckShape({"batbut.shp", 45, {5, 20, 40}, {}, -1});
    CheckShape({"pref.shp", 26, {4, 9, 21}, {0, 1, 2, 3, 14, 15, 16, 17, 18}, 0});
    CheckShape({"mbtopen.shp", 35, {20, 25, 30}, {}, -1});
    // Each of the 133 icons is checked by itself, so a hole in the middle is found even when the
    // frame count is right.
    CheckShape({"icon0095.shp", 133, {}, Range(0, 132, 1), -1});
}

TEST(GeneratedShapes, NewbutHasEveryIconGroupTheScreensName) {
    // The numbers are not all multiples of five: after 910 the groups go on at 916, 921 and so on.
    // A new group goes in with its own first frame.
    std::vector<int> groups = {185, 190, 195, 200, 205, 210, 220, 230, 235, 240, 245, 260, 275, 280, 285, 290,
                               295, 300, 305, 310, 435, 440, 445, 450, 455, 460, 465, 470, 485, 505, 510, 515,
                               520, 525, 530, 535, 540, 545, 550, 555, 560, 565, 570, 575, 615, 620, 625, 630,
                               635, 640, 645, 650, 655, 660, 665, 675, 680, 700, 720, 725, 730, 750, 755, 765,
                               770, 775, 780, 785, 790, 795, 800, 805, 810, 815, 825, 830, 835, 840, 845, 850,
                               860, 875, 880, 885, 890, 895, 900, 905, 910, 916, 921, 926, 931, 1081};
    // Fills the stretch between 310 and 435 in the list above.
    for (int f : Range(315, 430, 5))
        groups.push_back(f);
    // Fills the stretch between 931 and 1081. The last group, 1081, ends at frame 1085, hence the
    // count of 1086.
    for (int f : Range(936, 1076, 5))
        groups.push_back(f);
    CheckShape({"newbut.shp", 1086, groups, {}, -1});
}

TEST(GeneratedShapes, BattleShapeHasEveryFlagButtonAndSetUpFrame) {
    std::vector<int> flags = {228};
    // Here n is turned into a first frame: n = 2 gives 5 * 2 + 13 = 23, so frames 23 to 27. A
    // number that appears twice in the list only repeats the same check.
    for (int n : {2,  4,  5,  6,  7,  8,  9,  12, 13, 14, 15, 16, 18, 19, 20, 21,
                  22, 23, 24, 25, 27, 28, 29, 31, 32, 34, 35, 36, 37, 38, 42, 43})
        flags.push_back(5 * n + 13);
    for (int g : {13,  295, 300, 642, 310, 315, 647, 325, 340, 345, 350, 355, 365, 370,
                  375, 380, 652, 390, 395, 400, 405, 415, 597, 435, 440, 445, 460, 465,
                  476, 481, 486, 496, 501, 506, 516, 521, 592, 617, 622, 627, 687, 692})
        flags.push_back(g);
    for (int g : {712, 717, 18,  702, 28,  697, 63,  68,  320, 727, 722, 248, 707, 552, 557, 562, 567,
                  572, 577, 582, 587, 602, 163, 178, 335, 208, 637, 213, 420, 218, 632, 330, 455, 607,
                  360, 657, 662, 667, 672, 677, 682, 470, 491, 527, 532, 537, 542, 547, 733, 738})
        flags.push_back(g);
    std::vector<int> groups = flags;
    // These are five-frame groups too, and they join the list so that one call covers them all.
    for (int g : {8, 253, 258, 275, 280})
        groups.push_back(g);
    CheckShape(
        {"battle.shp", 743, groups, {0, 1, 2, 3, 4, 5, 6, 7, 274, 285, 286, 287, 289, 290, 291, 292}, 0});
    // Frame 287 is a second full-screen frame beside frame 0, so it takes a call of its own.
    CheckShape({"battle.shp", 743, {}, {}, 287});
}

TEST(GeneratedPictures, PaletteAndEveryDecorationPictureLoad) {
    std::vector<uint8_t> palette = ReadGenerated("game data/pictures/interface/palette.lbm");
    ASSERT_EQ(CheckPictureFile(palette.data(), palette.size()), 0);
    uint8_t rgb[768];
    EXPECT_EQ(ReadPicturePalette(palette.data(), rgb), 0);
    for (int row = 0; row < LIST_PICTURE_ROWS; row++)
        for (int column = 0; column < 3; column++) {
            // The game's own function maps a list cell to its picture, so a change to that mapping
            // is tested against the generated files at once.
            int number = ListPictureNumber(row, column);
            EXPECT_TRUE(number == 1 || (number >= LIST_PICTURE_FIRST && number <= LIST_PICTURE_LAST))
                << number;
            char name[64];
            // The number is padded to five digits: 1 becomes pm00001.lbm and 11485 becomes
            // pm11485.lbm.
            std::snprintf(name, sizeof name, "game data/pictures/pm%5.5d.lbm", number);
            std::vector<uint8_t> picture = ReadGenerated(name);
            ASSERT_EQ(CheckPictureFile(picture.data(), picture.size()), 0) << name;
            EXPECT_EQ(PictureWidth(picture.data()), 160);
            EXPECT_EQ(PictureHeight(picture.data()), 80);
        }
    // Two fixed cells pin the mapping itself. Without them a wrong mapping could pass as long as
    // its numbers stayed in the range.
    EXPECT_EQ(ListPictureNumber(0, 0), 1);
    EXPECT_EQ(ListPictureNumber(92, 2), 11485);
    // Goes through the whole number range, whether or not a list cell leads to it. Only the file
    // format is checked here, not the 160 x 80 size.
    for (int number = LIST_PICTURE_FIRST; number <= LIST_PICTURE_LAST; number++) {
        char name[64];
        std::snprintf(name, sizeof name, "game data/pictures/pm%5.5d.lbm", number);
        std::vector<uint8_t> picture = ReadGenerated(name);
        EXPECT_EQ(CheckPictureFile(picture.data(), picture.size()), 0) << name;
    }
}

TEST(GeneratedPictures, CursorsIconAndSplashAreReadable) {
    for (const char* name : {"gunsight.cur", "arrow.cur", "hourglass.cur", "small.ico"}) {
        SCOPED_TRACE(name);
        std::vector<uint8_t> file = ReadGenerated(std::string("game data/pictures/interface/") + name);
        // Four bytes for each pixel at the largest side allowed. The call below is given the pixel
        // count, not the byte count.
        std::vector<uint8_t> rgba(CURSOR_MAX_SIDE * CURSOR_MAX_SIDE * 4);
        int width = 0, height = 0, hotX = -1, hotY = -1;
        ASSERT_EQ(DecodeCursorFile(file.data(), file.size(), rgba.data(), CURSOR_MAX_SIDE * CURSOR_MAX_SIDE,
                                   &width, &height, &hotX, &hotY),
                  0);
        EXPECT_EQ(width, 32);
        EXPECT_EQ(height, 32);
        int visible = 0;
        // The fourth byte of a pixel is its alpha. Counting pixels that are not fully transparent
        // catches a picture with the right size that would show nothing.
        for (int i = 0; i < width * height; i++)
            visible += rgba[i * 4 + 3] > 0;
        EXPECT_GT(visible, 20);
    }
    std::vector<uint8_t> splash = ReadGenerated("game data/pictures/interface/splash.jpg");
    // Has to come before the two index reads below, since a missing file gives an empty vector.
    ASSERT_GT(splash.size(), 1000u);
    // FF D8 is the marker that opens a JPEG file. The picture itself is not decoded here.
    EXPECT_EQ(splash[0], 0xFF);
    EXPECT_EQ(splash[1], 0xD8);
}

} // namespace
