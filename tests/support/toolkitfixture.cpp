// The screen toolkit's test fixture.
#include "support/toolkitfixture.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <unistd.h>

#include "data/arena.h"
#include "ui/palette.h"
#include "ui/resources.h"
#include "data/shapecache.h"
#include "platform/fontfile.h"
#include "platform/ilbm.h"
#include "platform/shapefile.h"
#include "platform/sys.h"
#include "settings/config.h"
#include "settings/preferences.h"
#include "ui/hoverhelp.h"
#include "ui/input.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace toolkit_test {

namespace {

// Every window message is offered to the input recorder first; one it takes is answered with 0 and
// goes no further, and the rest get the default handling. SetUp installs this procedure and
// TearDown removes it.
intptr_t TestWindowProc(MainWindowHandle window, uint32_t message, uintptr_t wparam, intptr_t lparam) {
    if (RecordInputMessage(message, wparam, lparam)) return 0;
    return DefaultWindowProc(window, message, wparam, lparam);
}

} // namespace

std::vector<uint8_t> MakeFontFile(uint32_t shadowValue) {
    // Each glyph record holds a bare pointer into these buffers, so they must outlive the
    // BuildFontFile call. Being static, they are refilled on every call.
    static std::vector<uint8_t> pixels[96];
    FontGlyphBitmap glyphs[96];
    for (int i = 0; i < 96; ++i) {
        int c = 32 + i;
        int w = c == 'W'   ? kWideGlyphWidth
                : c == 'i' ? kNarrowGlyphWidth
                : c == ' ' ? kSpaceWidth
                           : kGlyphWidth;
        // One byte per pixel: 'W' takes 8 x 8 = 64 bytes of ink, the space 4 x 8 = 32 bytes of 0.
        pixels[i].assign((size_t)(w * kFontHeight), c == ' ' ? 0 : FONT_INK_VALUE);
        glyphs[i] = {w, pixels[i].data()};
    }
    std::vector<uint8_t> out;
    // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
    // returns a value; after a failure the caller still gets whatever is in out.
    EXPECT_EQ(0, BuildFontFile(32, 96, kFontHeight, kFontHeight - 1, shadowValue, glyphs, out));
    return out;
}

std::vector<uint8_t> MakeShapeFile(int frameCount, int w, int h, int firstColour) {
    // Sized once up front: the frames keep pointers to the inner buffers until the file is built.
    std::vector<std::vector<uint8_t>> pixels((size_t)frameCount);
    std::vector<ShapeFrameImage> frames((size_t)frameCount);
    for (int f = 0; f < frameCount; ++f) {
        // The colour is cut to a byte. With firstColour 50 and three frames the fills are 50, 51
        // and 52.
        pixels[(size_t)f].assign((size_t)(w * h), (uint8_t)(firstColour + f));
        frames[(size_t)f] = {w, h, 0, 0, pixels[(size_t)f].data(), nullptr, -1};
    }
    std::vector<uint8_t> out;
    EXPECT_EQ(0, BuildShapeFile(frames.data(), frameCount, out));
    return out;
}

std::vector<uint8_t> MakePictureFile(int w, int h, int colour) {
    std::vector<uint8_t> pixels((size_t)(w * h), (uint8_t)colour);
    // 256 colours of three bytes each, all black; tests can tell pictures apart by pixel value
    // only.
    std::vector<uint8_t> palette(768, 0);
    std::vector<uint8_t> out;
    EXPECT_EQ(0, BuildPictureFile(pixels.data(), w, h, palette.data(), PICTURE_PBM, 0, out));
    return out;
}

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    FILE* f = fopen(path.c_str(), "wb");
    // A failure here leaves only this function, so the caller carries on without the file.
    ASSERT_NE(f, nullptr) << path;
    if (!bytes.empty()) fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
}

void WriteText(const std::string& path, const std::string& text) {
    WriteFile(path, std::vector<uint8_t>(text.begin(), text.end()));
}

void ToolkitTest::SetUp() {
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    // Kept before the folder changes, so TearDown can go back even when a later step of SetUp
    // fails.
    previous_ = cwd;
    char pattern[] = "/tmp/zktoolkitXXXXXX";
    // mkdtemp writes the chosen name over the X's, which is why pattern is a writable array.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    // From here on relative paths lead into the temporary folder, so the fonts must be written
    // after this and before LoadGameFonts.
    ASSERT_EQ(0, chdir(folder_.c_str()));
    const std::vector<uint8_t> font = MakeFontFile();
    for (const char* name :
         {"font1", "font2", "zkfont1", "zkfont4", "zkfont6", "zkfont7", "zkfont8", "zkfont9"})
        WriteFile(std::string("game data/fonts/") + name + ".dat", font);
    WriteFile("game data/graphics/actmenu.shp", MakeShapeFile(3, 20, 10, 50));

    SetHeadlessMode(1);
    SetMainWindowProc(TestWindowProc);
    LoadInputScriptText("");
    ASSERT_TRUE(InitArena(4000000));
    gUseLargeFont = 0;
    ASSERT_EQ(0, LoadGameFonts());
    SelectFont(gDefaultFont);
    gActionMenuShape = nullptr;

    gBigScreenMode = 0;
    gWorkAreaWidth = gWorkAreaHeight = 0;
    // Comes after the screen mode and work area are reset, since it lays the screen out and makes
    // the windows at once.
    UseScreenSize(640, 480);

    gCurrentPane = PANE_SCREEN;
    gLeftMargin = 0;
    gTextX = gTextY = 0;
    gFixedPitch = 0;
    gTextBackground = -1;
    gTextDrawHook = nullptr;
    gScreenUpdateHook = nullptr;
    gDisplayOn = 1;
    gKey = 0;
    gKeyTyped = 0;
    for (int& a : gArrowKeys)
        a = 0;
    gArrowKeysToMap = 0;
    gMouseX = gMouseY = 0;
    gMouseInWindow = 0;
    ClearTypedCharacters();
    gClickPending = 0;
    ClearClicks();
    gAnyButtonPressed = 0;
    gMouseButtonHook = nullptr;
    gMinButtonWidth = 0;
    memset(&gButtonStyle, 0, sizeof gButtonStyle);
    gButtonPressHook = nullptr;
    gAfterDrawHook = SetDefaultColours;
    gHoverId = -1;
    gPressedId = -1;
    ClearActiveMenus();
    for (int k = 0; k < MENU_SLOTS; ++k)
        FreeMenuSlot(k);
    gMenu = MenuRec{};
    ClearTooltips();
    gHoverPictureOn = gHoverCardOn = 0;
    gMapInfoOn = 0;
    gMouseOverMap = 0;
    memset(gPref, 0, sizeof gPref);
    gDelayAdjust = 0;
    ResetColourCycles();
}

void ToolkitTest::TearDown() {
    ClearActiveMenus();
    for (int k = 0; k < MENU_SLOTS; ++k)
        FreeMenuSlot(k);
    gMenu = MenuRec{};
    // Menus, windows and the cache are let go while the arena still exists; ReleaseArena follows
    // them.
    FreeScreenWindows();
    ReleaseVxrCache();
    SetArenaOutOfMemoryHook(nullptr);
    ReleaseArena();
    gFont = nullptr;
    SetMainWindowProc(nullptr);
    LoadInputScriptText("");
    // Leave the temporary folder before deleting it, or the next test's getcwd would fail.
    // previous_ is empty if SetUp never got that far.
    if (!previous_.empty()) {
        EXPECT_EQ(0, chdir(previous_.c_str()));
    }
    // With an error code remove_all reports trouble here instead of throwing, and a leftover
    // folder doesn't fail the test.
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
}

void ToolkitTest::Script(const char* text) {
    LoadInputScriptText(text);
}

void ToolkitTest::PumpUntilScriptDone(int maxPumps) {
    // Running out of pumps is not reported. One more pump follows in either case, so the default
    // allows up to 2001.
    for (int i = 0; i < maxPumps && !InputScriptFinished(); ++i)
        PumpMessages();
    PumpMessages();
}

void ToolkitTest::UseScreenSize(int width, int height) {
    // Only exactly 640 x 480 counts as windowed; 800 x 600, for example, sets full screen.
    // LayOutScreen takes no arguments, so the globals must be set before it.
    gFullScreen = width == 640 && height == 480 ? 0 : 1;
    gRequestedWidth = width;
    gRequestedHeight = height;
    LayOutScreen();
    CreateScreenWindows();
}

uint8_t ToolkitTest::Pixel(int x, int y) const {
    const uint8_t* pixels = GfxWindowPixels(gDrawWindow);
    // A missing window or a point off the screen reads as 0, the same as a real pixel of colour 0.
    if (pixels == nullptr || x < 0 || y < 0 || x >= gScreenWidth || y >= gScreenHeight) return 0;
    // Rows follow each other without padding: at width 640, (10, 2) is byte 2 x 640 + 10 = 1290.
    return pixels[(size_t)y * (size_t)gScreenWidth + (size_t)x];
}

} // namespace toolkit_test
