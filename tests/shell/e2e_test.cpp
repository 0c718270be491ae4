// End to end: the program itself, headless in a temporary game folder with the generated data.
// It shows the main menu with its buttons and tooltips and leaves through the exit sequence with
// code 0; missing fonts, shapes and the palette end it with their own exit codes.
#include <gtest/gtest.h>

#include <filesystem>

#include <cstdlib>
#include <vector>

#include "platform/image.h"
#include "shellfixture.h"

using shell_test::ProgramRun;
using shell_test::RunProgram;
using shell_test::ShellTest;

namespace {

// A saved frame decoded against a 6 x 6 x 6 colour cube, so that pixels can be compared.
struct Frame {
    std::vector<uint8_t> pixels;
    int width = 0, height = 0;
    int At(int x, int y) const { return pixels[(size_t)(y * width + x)]; }
};

Frame LoadFrame(const std::string& path) {
    uint8_t palette[768] = {};
    for (int i = 0; i < 216; ++i) {
        palette[3 * i] = (uint8_t)(i / 36 * 51);
        palette[3 * i + 1] = (uint8_t)(i / 6 % 6 * 51);
        palette[3 * i + 2] = (uint8_t)(i % 6 * 51);
    }
    Frame f;
    uint8_t* p = DecodePictureToPalette(path.c_str(), palette, 0, 215, &f.width, &f.height);
    if (p != nullptr) f.pixels.assign(p, p + f.width * f.height);
    free(p);
    return f;
}

// Pixels of the box that differ between two frames.
int CountChanged(const Frame& a, const Frame& b, int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x)
            n += a.At(x, y) != b.At(x, y);
    return n;
}

// Pixels of the box whose colour is brighter than a dark grey (text and bevels).
int CountBright(const Frame& f, int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x) {
            int i = f.At(x, y);
            n += i / 36 + i / 6 % 6 + i % 6 >= 10;
        }
    return n;
}

class EndToEndTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        CopyGameData();
    }
};

TEST_F(EndToEndTest, ShowsTheMainMenuAndLeavesThroughTheExitSequence) {
    const std::string script = "wait 300\n"
                               "shot " +
                               folder_ +
                               "/menu.png\n"
                               "move 100 395\n"
                               "wait 200\n"
                               "shot " +
                               folder_ +
                               "/hover.png\n"
                               "click 500 420\n"
                               "wait 1200\n"
                               "shot " +
                               folder_ +
                               "/closing.png\n"
                               "wait 60000\n";
    ProgramRun run = RunProgram(folder_, script);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const Frame menu = LoadFrame(folder_ + "/menu.png"), hover = LoadFrame(folder_ + "/hover.png"),
                closing = LoadFrame(folder_ + "/closing.png");
    ASSERT_EQ(menu.width, 640);
    ASSERT_EQ(menu.height, 480);
    ASSERT_EQ(hover.width, 640);
    ASSERT_EQ(closing.width, 640);
    // Each button's label is drawn in its box (lit pixels where the backdrop has none).
    const int buttons[][2] = {{58, 348},  {190, 348}, {322, 348}, {454, 348}, {58, 381}, {190, 381},
                              {322, 381}, {454, 381}, {58, 413},  {190, 413}, {454, 413}};
    for (const auto& b : buttons)
        EXPECT_GT(CountBright(menu, b[0] + 10, b[1] + 4, b[0] + 100, b[1] + 18), 20) << b[0] << "," << b[1];
    // Hovering BATTLE lights its tooltip on the help line and highlights the button.
    EXPECT_EQ(CountBright(menu, 66, 4, 572, 20), 0);
    EXPECT_GT(CountBright(hover, 66, 4, 572, 20), 50);
    EXPECT_GT(CountChanged(menu, hover, 58, 381, 178, 405), 20);
    // The closing screen: the status line near the bottom and no menu left.
    EXPECT_GT(CountBright(closing, 20, 375, 200, 425), 20);
    EXPECT_GT(CountChanged(menu, closing, 0, 330, 640, 480), 5000);
    // The program writes every preference key at start.
    EXPECT_NE(ReadText("game data/game preferences.ini").find("PREF_MAP_HEIGHT="), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(folder_ + "/PBEMPaths.txt"));
}

// ScreenWidth=1024 gives a 1024 x 768 screen with the menu centred on it: the buttons, the file
// list and the help line all move by the centring offsets (192, 144).
TEST_F(EndToEndTest, RunsAt1024By768WithTheMenuCentred) {
    std::string ini = ReadText("game data/teskgame.ini");
    const size_t at = ini.find("ScreenWidth=640");
    ASSERT_NE(at, std::string::npos);
    ini.replace(at, 15, "ScreenWidth=1024");
    WriteText("game data/teskgame.ini", ini);
    const int dx = 192, dy = 144;
    const std::string script = "wait 300\nshot " + folder_ + "/menu.png\nmove " + std::to_string(100 + dx) +
                               " " + std::to_string(395 + dy) + "\nwait 200\nshot " + folder_ +
                               "/hover.png\nclick " + std::to_string(500 + dx) + " " +
                               std::to_string(420 + dy) + "\nwait 60000\n";
    ProgramRun run = RunProgram(folder_, script);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const Frame menu = LoadFrame(folder_ + "/menu.png"), hover = LoadFrame(folder_ + "/hover.png");
    ASSERT_EQ(menu.width, 1024);
    ASSERT_EQ(menu.height, 768);
    const int buttons[][2] = {{58, 348},  {190, 348}, {322, 348}, {454, 348}, {58, 381},
                              {190, 381}, {454, 381}, {58, 413},  {454, 413}};
    for (const auto& b : buttons) {
        EXPECT_GT(CountBright(menu, b[0] + dx + 10, b[1] + dy + 4, b[0] + dx + 100, b[1] + dy + 18), 20)
            << b[0] << "," << b[1];
        if (b[0] + 100 < dx) { // the 640 x 480 place left of the centred menu stays dark
            EXPECT_EQ(CountBright(menu, b[0] + 10, b[1] + 4, b[0] + 100, b[1] + 18), 0)
                << b[0] << "," << b[1];
        }
    }
    EXPECT_GT(CountBright(menu, 90 + dx, 66 + dy, 240 + dx, 316 + dy), 200) << "the file list";
    EXPECT_EQ(CountBright(menu, 66 + dx, 4 + dy, 572 + dx, 20 + dy), 0);
    EXPECT_GT(CountBright(hover, 66 + dx, 4 + dy, 572 + dx, 20 + dy), 50) << "BATTLE's tooltip";
}

TEST_F(EndToEndTest, MissingResourcesEndTheProgramWithTheirCodes) {
    struct Case {
        const char* file;
        int code;
        const char* message;
    } const cases[] = {
        {"game data/fonts/zkfont7.dat", 3, nullptr},
        {"game data/graphics/menubut2.shp", 4, nullptr},
        {"game data/pictures/interface/palette.lbm", 5, "palette.lbm not loaded"},
    };
    for (const Case& c : cases) {
        const std::string moved = folder_ + "/" + c.file + ".away";
        std::filesystem::rename(folder_ + "/" + c.file, moved);
        ProgramRun run = RunProgram(folder_, "wait 100\n");
        EXPECT_EQ(run.exitCode, c.code) << c.file << "\n" << run.output;
        if (c.message) {
            EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
        }
        std::filesystem::rename(moved, folder_ + "/" + c.file);
    }
}

TEST_F(EndToEndTest, AShortFontIsAFontFailure) {
    WriteText("game data/fonts/font1.dat", "tiny");
    ProgramRun run = RunProgram(folder_, "wait 100\n");
    EXPECT_EQ(run.exitCode, 3) << run.output;
}

} // namespace

namespace {

class IntroTest : public EndToEndTest {
  protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        std::vector<uint8_t> rgb(640 * 480 * 3);
        for (size_t i = 0; i < rgb.size(); i += 3)
            rgb[i] = 255; // a red splash
        ASSERT_EQ(WriteJpegRgb((folder_ + "/game data/pictures/interface/splash.jpg").c_str(), rgb.data(),
                               640, 480, 90),
                  0);
        std::string ini = ReadText("game data/teskgame.ini");
        size_t at = ini.find("ShowIntro=0");
        ASSERT_NE(at, std::string::npos);
        ini.replace(at, 11, "ShowIntro=1");
        WriteText("game data/teskgame.ini", ini);
    }
    static bool IsRed(const Frame& f) {
        return f.width > 0 && f.At(320, 240) == 5 * 36 && f.At(10, 10) == 5 * 36;
    }
};

TEST_F(IntroTest, TheSplashShowsFirstAndSpaceEndsIt) {
    ProgramRun run =
        RunProgram(folder_, "wait 1000\nshot " + folder_ + "/splash.png\nkey Space\nwait 300\nshot " +
                                folder_ + "/menu.png\nclick 500 420\nwait 60000\n");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(IsRed(LoadFrame(folder_ + "/splash.png")));
    const Frame menu = LoadFrame(folder_ + "/menu.png");
    ASSERT_EQ(menu.width, 640);
    EXPECT_FALSE(IsRed(menu));
    EXPECT_GT(CountBright(menu, 68, 352, 158, 366), 20); // SAVED GAMES
}

TEST_F(IntroTest, WithoutAKeyTheSplashEndsAfterTenSeconds) {
    ProgramRun run = RunProgram(folder_, "wait 9000\nshot " + folder_ + "/late.png\nwait 2000\nshot " +
                                             folder_ + "/after.png\nclick 500 420\nwait 60000\n");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(IsRed(LoadFrame(folder_ + "/late.png")));
    EXPECT_FALSE(IsRed(LoadFrame(folder_ + "/after.png")));
}

} // namespace

namespace {

TEST_F(EndToEndTest, MissingOrMalformedSettingsFilesGiveTheDefaults) {
    std::filesystem::remove(folder_ + "/game data/teskgame.ini");
    WriteText("game data/game preferences.ini",
              "[PREFERENCES\nPREF_DELAY==x\n\x01\x02garbage\nPREF_HIT0=abc\n");
    const std::string script = "wait 300\nshot " + folder_ + "/menu.png\nclick 500 420\nwait 60000\n";
    ProgramRun run = RunProgram(folder_, script);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const Frame menu = LoadFrame(folder_ + "/menu.png");
    ASSERT_EQ(menu.width, 640); // the default screen width
    EXPECT_GT(CountBright(menu, 68, 352, 158, 366), 20);
    const std::string prefs = ReadText("game data/game preferences.ini");
    EXPECT_NE(prefs.find("PREF_HIT0=100"), std::string::npos) << prefs;
    EXPECT_NE(prefs.find("PREF_DELAY=0"), std::string::npos) << prefs;
}

} // namespace
