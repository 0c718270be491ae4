// The configuration file: defaults for a missing or malformed file, the clamps and switches.
#include <gtest/gtest.h>

#include <string>

#include "data/gamestate.h"
#include "platform/sys.h"
#include "settings/config.h"
#include "shellfixture.h"
#include "ui/screen.h"

using shell_test::ShellTest;

namespace {

// Writes small settings files, runs the real reader on them and checks the globals it fills, so
// every result here travels through shared state and not a return value. Read() stores the text
// and then runs the start-up reader. A test that needs no file, or a different reader, calls those
// steps itself. The screen test carries the loaded width on through size selection and layout, and
// puts the screen globals back at its end.
class ConfigTest : public ShellTest {
  protected:
    void Read(const std::string& text) {
        WriteText("game data/TESKGAME.INI", text);
        ReadStartupSettings();
    }
};

// Calls the reader directly because Read() would first create the file whose absence is being
// tested.
TEST_F(ConfigTest, MissingFileGivesEveryDefault) {
    ReadStartupSettings();
    EXPECT_EQ(gUnitMoveDelay, 50);
    EXPECT_EQ(gCheckForTaskbar, 1);
    EXPECT_EQ(gGraphDelay, 20);
    EXPECT_EQ(gShellExpDelayMulti, 3);
    EXPECT_EQ(gDefaultSpeed, 30);
    EXPECT_EQ(gMissilesSpeed, 7);
    EXPECT_EQ(gMGSpeed, 45);
    EXPECT_EQ(gBattleSoundsLevel, -600);
    EXPECT_EQ(gScreenWidth, 640);
    EXPECT_EQ(gBigScreenMode, 0);
    EXPECT_EQ(gShowIntro, 0);
    EXPECT_EQ(gFullScreen, 0);
    EXPECT_EQ(gScrollSensitivity, 12);
    EXPECT_EQ(gScrollSpeed, 500);
    EXPECT_EQ(gShotgunPercent, 50);
    EXPECT_EQ(gInterfaceClick, 1);
    EXPECT_EQ(gScenario.nation[0], 7);
    EXPECT_EQ(gScenario.nation[1], 11);
    EXPECT_EQ(gScenario.month, 5);
    EXPECT_EQ(gScenario.year, 70);
}

// Covers an unclosed section header, text in place of a number and an empty value. The month shows
// that bad text counts as absent, not as zero: a zero would be clamped to 1, but the default 5 is
// expected.
TEST_F(ConfigTest, MalformedFileGivesDefaults) {
    Read(
        "garbage without sections\n[graphics\nUnitMoveDelay=abc\n[game]\nZKCScenarioMonth=x\nScrollSpeed=\n");
    EXPECT_EQ(gUnitMoveDelay, 50);
    EXPECT_EQ(gScenario.month, 5);
    EXPECT_EQ(gScrollSpeed, 500);
}

// The value is a function, not a number, so that the global is fetched after the row's file has
// been read. A plain int would be fixed while the table is built.
struct ClampCase {
    const char* text;
    int (*value)();
    int expected;
};

// Out-of-range input is not handled uniformly. Year 200 is pulled to the limit 125, but nation 250
// falls back to the default 7. A move delay of 3 rises to 5, while -1 wraps to 65535 and so passes
// the lower bound.
TEST_F(ConfigTest, ClampsAndSwitches) {
    const ClampCase cases[] = {
        {"[graphics]\nUnitMoveDelay=3\n", [] { return (int)gUnitMoveDelay; }, 5},
        {"[graphics]\nUnitMoveDelay=-1\n", [] { return (int)gUnitMoveDelay; }, 65535},
        {"[game]\nZKCScenarioYear=200\n", [] { return (int)gScenario.year; }, 125},
        {"[game]\nZKCScenarioYear=10\n", [] { return (int)gScenario.year; }, 46},
        {"[game]\nZKCScenarioMonth=0\n", [] { return (int)gScenario.month; }, 1},
        {"[game]\nZKCScenarioMonth=13\n", [] { return (int)gScenario.month; }, 12},
        {"[game]\nAIAdjustPercent=-20\n", [] { return (int)gAIAdjustPercent; }, 0},
        {"[screen]\nScreenWidth=9001\n", [] { return gBigScreenMode; }, 2},
        {"[screen]\nScreenWidth=9000\n", [] { return gBigScreenMode; }, 0},
        {"[screen]\nShowIntro=2\n", [] { return (int)gShowIntro; }, 0},
        {"[screen]\nShowIntro=1\n", [] { return (int)gShowIntro; }, 1},
        {"[screen]\nLaunchInFullScreen=1\n", [] { return (int)gFullScreen; }, 1},
        {"[debug]\nFLAGCheatOn=1\n", [] { return (int)gCheatOn; }, 1},
        {"[graphics]\nDefaultspeed=0\n", [] { return (int)gDefaultSpeed; }, 1},
        {"[graphics]\nMissilesSpeed=-4\n", [] { return (int)gMissilesSpeed; }, 1},
        {"[graphics]\nMGspeed=0\n", [] { return (int)gMGSpeed; }, 1},
        {"[game]\nZKCPlayer0=250\n", [] { return (int)gScenario.nation[0]; }, 7},
        {"[game]\nZKCPlayer1=44\n", [] { return (int)gScenario.nation[1]; }, 44},
    };
    for (const ClampCase& c : cases) {
        Read(c.text);
        EXPECT_EQ(c.value(), c.expected) << c.text;
    }
}

// The width of the file picks the whole screen: the start-up takes the size on offer that fits
// the desktop and lays the regions out with its extra width and height.
TEST_F(ConfigTest, EveryScreenWidthGivesItsWholeScreen) {
    // A width that matches no size drops to a smaller one, so 1000 gives 800x600. The desktop
    // limits the choice too: 1280 gives 1280x1024 on a 1920x1080 desktop but 1280x800 on a
    // 1280x800 one.
    struct Case {
        int width, desktopWidth, desktopHeight, usedWidth, usedHeight;
    } const cases[] = {
        {640, 1920, 1080, 640, 480},    {800, 1920, 1080, 800, 600},  {1024, 1920, 1080, 1024, 768},
        {1280, 1920, 1080, 1280, 1024}, {1280, 1280, 800, 1280, 800}, {1024, 800, 600, 800, 600},
        {1000, 1920, 1080, 800, 600},
    };
    for (const Case& c : cases) {
        SetHeadlessDesktopSize(c.desktopWidth, c.desktopHeight);
        Read("[screen]\nScreenWidth=" + std::to_string(c.width) + "\n");
        int width = gScreenWidth, height = gScreenHeight, extraWidth = 0, extraHeight = 0;
        SetScreenSizes(&width, &height, &extraWidth, &extraHeight);
        EXPECT_EQ(width, c.usedWidth) << c.width;
        EXPECT_EQ(height, c.usedHeight) << c.width;
        // The layout works from these globals, so the chosen size and extras must be stored before
        // LayOutScreen() runs.
        gRequestedWidth = width;
        gRequestedHeight = height;
        gExtraWidth = extraWidth;
        gExtraHeight = extraHeight;
        gFullScreen = 1; // no work-area limit
        LayOutScreen();
        EXPECT_EQ(gScreenWidth, c.usedWidth) << c.width;
        EXPECT_EQ(gScreenHeight, c.usedHeight) << c.width;
        EXPECT_EQ(gRegion[5].x2, c.usedWidth) << c.width;
        EXPECT_EQ(gRegion[5].y2, c.usedHeight) << c.width;
        EXPECT_EQ(gRegion[0].y2, c.usedHeight - 42) << "the map view reaches the message panel";
    }
    // The last row leaves an 800x600 layout with full screen on. These globals outlive the test,
    // so they are reset by hand.
    SetHeadlessDesktopSize(1920, 1080);
    gFullScreen = 0;
    FreeScreenWindows();
    gRequestedWidth = gScreenWidth = 640;
    gRequestedHeight = gScreenHeight = 480;
    gExtraWidth = 160;
    gExtraHeight = 120;
}

TEST_F(ConfigTest, GameSectionIsReadAgainWithoutTheStartupKeys) {
    Read("[game]\nScrollSpeed=300\n[screen]\nShowIntro=1\n");
    // Written without Read(), which would run the start-up reader again. Both keys change, but
    // only the scroll speed may follow; the intro switch must keep its start-up value of 1.
    WriteText("game data/TESKGAME.INI", "[game]\nScrollSpeed=100\n[screen]\nShowIntro=0\n");
    ReadGameSettings();
    EXPECT_EQ(gScrollSpeed, 100);
    EXPECT_EQ(gShowIntro, 1);
}

} // namespace
