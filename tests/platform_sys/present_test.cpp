// Presenting through the palette, the last frame kept for tests and shots, and the letterbox
// arithmetic that maps window points back to frame pixels.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/image.h"
#include "platform/present.h"
#include "sysfixture.h"

// Checks the way of a frame from palette indexes to the picture shown, and of a window point back
// to a frame pixel. The letterbox and lookup tests call plain functions with fixed numbers. The
// HeadlessLayer tests present frames and read them back with LastFrameRgb, which keeps the last
// good frame and its colours. The last test goes the other way, turning a JPEG into indexes of a
// palette range.
TEST(Letterbox, FitsTheFrameWithItsAspectKept) {
    // The tighter side sets the scale and the rest is split into two borders. For 640 x 480 in
    // 1920 x 1080 the width is 1080 * 640 / 480 = 1440, leaving (1920 - 1440) / 2 = 240 on the
    // left. Fractions are dropped: 500 * 1920 / 1080 gives 888. An empty window gives an empty
    // box.
    struct Case {
        int outWidth, outHeight, frameWidth, frameHeight;
        LetterboxRect box;
    } cases[] = {
        {640, 480, 640, 480, {0, 0, 640, 480}},       {1280, 960, 640, 480, {0, 0, 1280, 960}},
        {1920, 1080, 640, 480, {240, 0, 1440, 1080}}, {800, 1000, 640, 480, {0, 200, 800, 600}},
        {1000, 500, 1920, 1080, {56, 0, 888, 500}},   {0, 0, 640, 480, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        LetterboxRect box = ComputeLetterbox(c.outWidth, c.outHeight, c.frameWidth, c.frameHeight);
        EXPECT_EQ(box.x, c.box.x) << c.outWidth << "x" << c.outHeight;
        EXPECT_EQ(box.y, c.box.y) << c.outWidth << "x" << c.outHeight;
        EXPECT_EQ(box.width, c.box.width) << c.outWidth << "x" << c.outHeight;
        EXPECT_EQ(box.height, c.box.height) << c.outWidth << "x" << c.outHeight;
    }
}

TEST(Letterbox, WindowPointsMapBackToFramePixels) {
    // The border is taken off before scaling, and the result is clamped to the frame. At 100,500
    // in 1920 x 1080, x lies left of the border's end at 240 and becomes 0, while y is 500 * 480 /
    // 1080 = 222.
    struct Case {
        int outX, outY, outWidth, outHeight, frameWidth, frameHeight, frameX, frameY;
    } cases[] = {
        {320, 240, 640, 480, 640, 480, 320, 240},  // same size
        {641, 481, 1280, 960, 640, 480, 320, 240}, // doubled
        {1279, 959, 1280, 960, 640, 480, 639, 479},
        {240, 0, 1920, 1080, 640, 480, 0, 0},         // left edge of a pillar-boxed picture
        {1679, 1079, 1920, 1080, 640, 480, 639, 479}, // bottom right pixel
        {960, 540, 1920, 1080, 640, 480, 320, 240},
        {100, 500, 1920, 1080, 640, 480, 0, 222},    // in the left border: clamped to the edge
        {1900, 500, 1920, 1080, 640, 480, 639, 222}, // in the right border
        {400, 100, 800, 1000, 640, 480, 320, 0},     // above a letter-boxed picture
        {400, 950, 800, 1000, 640, 480, 320, 479},   // below it
    };
    for (const Case& c : cases) {
        int x = -1, y = -1;
        UnscalePoint(c.outX, c.outY, c.outWidth, c.outHeight, c.frameWidth, c.frameHeight, &x, &y);
        EXPECT_EQ(x, c.frameX) << c.outX << "," << c.outY << " in " << c.outWidth << "x" << c.outHeight;
        EXPECT_EQ(y, c.frameY) << c.outX << "," << c.outY << " in " << c.outWidth << "x" << c.outHeight;
    }
}

TEST(PaletteConversion, EveryIndexGoesThroughTheLookup) {
    uint8_t palette[768];
    // Neighbouring bytes differ, so swapped channels would show. Entry 0 is 1, 14, 27.
    for (int i = 0; i < 768; ++i)
        palette[i] = (uint8_t)(i * 13 + 1);
    uint32_t lookup[256];
    BuildPaletteLookup(palette, lookup);
    // Opaque alpha is in the top byte, then red, green and blue: 0xFF010E1B for entry 0.
    EXPECT_EQ(lookup[0], 0xFF000000u | (uint32_t)palette[0] << 16 | (uint32_t)palette[1] << 8 | palette[2]);
    std::vector<uint8_t> pixels(1000 + 3); // not a multiple of the unrolled step
    // As 31 is odd, 256 pixels in a row go through all 256 indexes, so the 1003 pixels use each
    // lookup entry.
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = (uint8_t)(i * 31);
    std::vector<uint32_t> out(pixels.size());
    ConvertFrameToRgb32(pixels.data(), pixels.size(), lookup, out.data());
    for (size_t i = 0; i < pixels.size(); ++i)
        ASSERT_EQ(out[i], lookup[pixels[i]]) << i;
}

TEST_F(HeadlessLayer, PaletteChangesShowAtTheNextPresent) {
    uint8_t red[3] = {255, 0, 0}, blue[3] = {0, 0, 255};
    SetPaletteEntry(9, red);
    std::vector<uint8_t> frame(4 * 2, 9);
    PresentPixels(frame.data(), 4, 2);
    int width = 0, height = 0;
    const uint8_t* rgb = LastFrameRgb(&width, &height);
    ASSERT_NE(rgb, nullptr);
    EXPECT_EQ(width, 4);
    EXPECT_EQ(height, 2);
    EXPECT_EQ(rgb[0], 255);
    EXPECT_EQ(rgb[2], 0);
    SetPaletteEntry(9, blue);
    rgb = LastFrameRgb(&width, &height);
    EXPECT_EQ(rgb[0], 255); // what the player saw until the next present
    PresentPixels(frame.data(), 4, 2);
    rgb = LastFrameRgb(&width, &height);
    EXPECT_EQ(rgb[0], 0);
    // Pixel 7 is the last of the 4 x 2 frame, and + 2 picks its blue byte.
    EXPECT_EQ(rgb[7 * 3 + 2], 255);
}

TEST_F(HeadlessLayer, BadFramesAreNotPresented) {
    std::vector<uint8_t> frame(6, 1);
    PresentPixels(frame.data(), 3, 2);
    // None of the three calls that follow may replace the good 3 x 2 frame as the last one.
    PresentPixels(nullptr, 3, 2);
    PresentPixels(frame.data(), 0, 2);
    PresentWindow(0);
    int width = 0, height = 0;
    ASSERT_NE(LastFrameRgb(&width, &height), nullptr);
    EXPECT_EQ(width, 3);
    EXPECT_EQ(height, 2);
    EXPECT_EQ(SaveFramePng(nullptr), -1);
    EXPECT_EQ(SaveFramePng("/nonexistent-folder/x.png"), -1);
}

TEST(Pictures, JpegDecodesToTheNearestPaletteEntriesInRange) {
    // Four flat quadrants: red, green, blue, white; the palette holds those colours at 10..13 and a
    // near-red at 2 that the range leaves out.
    const int width = 32, height = 32;
    std::vector<uint8_t> rgb(width * height * 3);
    const uint8_t colours[4][3] = {{250, 0, 0}, {0, 250, 0}, {0, 0, 250}, {250, 250, 250}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Each quadrant is 16 pixels square: x = 20, y = 4 gives 0 * 2 + 1, the green one.
            const uint8_t* c = colours[(y / 16) * 2 + x / 16];
            for (int k = 0; k < 3; ++k)
                rgb[(y * width + x) * 3 + k] = c[k];
        }
    std::string path = ::testing::TempDir() + "quadrants.jpg";
    ASSERT_EQ(WriteJpegRgb(path.c_str(), rgb.data(), width, height, 95), 0);
    uint8_t palette[768] = {};
    const uint8_t entries[5][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 3; ++k)
            palette[(10 + i) * 3 + k] = entries[i][k];
    // Entry 2 is now exactly the red quadrant's colour, nearer than entry 10 with its 255. Getting
    // 10 for that quadrant therefore proves that the range 10 to 13 is kept.
    palette[2 * 3] = 250;
    int w = 0, h = 0;
    uint8_t* indexes = DecodePictureToPalette(path.c_str(), palette, 10, 13, &w, &h);
    ASSERT_NE(indexes, nullptr);
    EXPECT_EQ(w, width);
    EXPECT_EQ(h, height);
    // The four samples lie well inside their quadrants, away from the edges where JPEG's losses
    // could mix colours.
    EXPECT_EQ(indexes[4 * width + 4], 10);
    EXPECT_EQ(indexes[4 * width + 28], 11);
    EXPECT_EQ(indexes[28 * width + 4], 12);
    EXPECT_EQ(indexes[28 * width + 28], 13);
    // The caller owns the returned indexes and releases them with free.
    free(indexes);
    // A range whose first entry lies above its last holds no colours and is refused.
    EXPECT_EQ(DecodePictureToPalette(path.c_str(), palette, 20, 10, &w, &h), nullptr);
    EXPECT_EQ(DecodePictureToPalette("/nonexistent.jpg", palette, 0, 255, &w, &h), nullptr);
    FILE* file = fopen(path.c_str(), "wb"); // not a picture at all
    ASSERT_NE(file, nullptr);
    fputs("this is not a jpeg", file);
    fclose(file);
    EXPECT_EQ(DecodePictureToPalette(path.c_str(), palette, 0, 255, &w, &h), nullptr);
    remove(path.c_str());
}
