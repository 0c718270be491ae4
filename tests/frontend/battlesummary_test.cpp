// The battle summary pop-up, headless: its lines for each side and mission, its box on the screen
// (frame, fill, text inside, nothing outside), its three seconds, and the summary that the
// battle conditions show before the water features are set.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "data/gamestate.h"
#include "data/units.h"
#include "frontend/frontend.h"
#include "mapgen/locationsettings.h"
#include "mapgen/locationtables.h"
#include "support/layoutcheck.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/sys.h"
#include "data/battlestate.h"
#include "support/toolkitfixture.h"
#include "ui/screen.h"
#include "ui/text.h"
#include "widestnames.h"

namespace {

// The text lines drawn since the last clear, in drawing order. It is a global because the draw
// hook is a plain function and has no fixture to store into.
std::vector<std::string> gLines;

// Keeps only the text and ignores position and colours. A null text is stored as an empty line, so
// every draw call leaves one entry.
void CaptureLine(const PaneRec*, int, int, const uint8_t*, const char* text) {
    gLines.emplace_back(text != nullptr ? text : "");
}

// Checks the pop-up in two ways: the hook records what is written, and the pixels of the draw pane
// show where. SetUp supplies one complete battle that the tests then vary.
class BattleSummary : public toolkit_test::ToolkitTest {
  protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        // One test rewrites a row of the location table, which all tests share, so the table is
        // copied here and put back in TearDown.
        savedRows_ = gLocationInfo;
        ResetGameState();
        gLines.clear();
        SetTextDrawHook(CaptureLine);
        // The scenario is filled in after ResetGameState, so that the reset cannot wipe it. Nation
        // 0 is Germany and 11 is Russia.
        ScenarioRec& s = gScenario;
        s.nation[0] = 0;
        s.nation[1] = 11;
        s.month = 6;
        s.year = 43;
        s.location = 39;
        std::strcpy(s.locationName, "Kursk Salient");
        s.mission[0] = MISSION_ASSAULT;
        s.mission[1] = MISSION_DEFEND;
        gBeach = gWideRiver = 0;
        gInEditor = 0;
        gWaterCondition = 0;
        // A pane of colour 0 is what lets the box test recognise untouched pixels around the
        // frame.
        FillPane(gDrawPane, 0);
    }
    // The hook comes off first, so that drawing after this test no longer reaches gLines.
    void TearDown() override {
        SetTextDrawHook(nullptr);
        gLocationInfo = savedRows_;
        gBeach = gWideRiver = 0;
        ToolkitTest::TearDown();
    }
    // Compares whole lines, including a trailing newline where the summary draws one.
    static bool Shown(const std::string& line) {
        return std::find(gLines.begin(), gLines.end(), line) != gLines.end();
    }
    // What follows "Mission:" in the last summary ("" when nothing does).
    static std::string MissionShown() {
        // Searches backwards to find the last summary's heading. In a reverse iterator at - 1 is
        // the line drawn after it; if the heading is missing or was the last line drawn, there is
        // no such line.
        const auto at = std::find(gLines.rbegin(), gLines.rend(), std::string("Mission:"));
        if (at == gLines.rend() || at == gLines.rbegin()) return "";
        return *(at - 1);
    }
    std::array<LocationInfoRec, kLocationCount> savedRows_{};
};

TEST_F(BattleSummary, EachSideSeesItsNationFirstAndItsMission) {
    ShowBattleSummary(0);
    const std::vector<std::string> expected = {"Germany vs Russia\n", "Date: 6/1943\n", "Battle Location: 39",
                                               "Kursk Salient",       "Mission:",       "Assault"};
    // Comparing the whole list also fixes the order of the lines and rules out extra ones.
    EXPECT_EQ(gLines, expected);
    gLines.clear();
    ShowBattleSummary(1);
    EXPECT_TRUE(Shown("Russia vs Germany\n"));
    EXPECT_EQ(MissionShown(), "Defend");
    // Years count from 1900, so 105 is printed as 2005.
    gScenario.year = 105;
    gScenario.month = 11;
    ShowBattleSummary(0);
    EXPECT_TRUE(Shown("Date: 11/2005\n"));
}

// The widest of the texts: a three-digit location id, the widest real location name, and the
// widest nation name on both sides.
TEST_F(BattleSummary, ALongNameAndAThreeDigitIdStayApartAndInsideTheFrame) {
    const int widestName = screen_test::WidestLocation(), widestNation = screen_test::WidestNation();
    ScenarioRec& s = gScenario;
    s.location = 230;
    CopyLocationName(s.locationName, gLocationName[widestName]);
    s.nation[0] = s.nation[1] = static_cast<uint8_t>(widestNation);
    // The recording must start before the summary is drawn and be checked before it is stopped.
    layout_check::StartLayoutRecording();
    ShowBattleSummary(0);
    layout_check::ExpectLayoutHolds("battle summary");
    layout_check::StopLayoutRecording();
    EXPECT_TRUE(Shown("Battle Location: 230"));
    // The name is cut at a whole character, never in a glyph.
    const std::string full = gLocationName[widestName];
    // Accepts a non-empty line that equals the beginning of the full name. A name cut after any
    // whole character passes, and so does one that fits uncut.
    bool cutName = false;
    for (const std::string& line : gLines)
        cutName = cutName || (!line.empty() && full.compare(0, line.size(), line) == 0);
    EXPECT_TRUE(cutName) << full;
}

// Two advances or two delays read as a meeting engagement. Otherwise a beach or river renames the
// mission of the attacking side and leaves the defender's line blank. With both flags set the
// beach wins, as the sixth row shows.
TEST_F(BattleSummary, TheMissionLineNamesMeetingsLandingsAndCrossings) {
    const struct {
        int mission0, mission1, beach, river, side;
        const char* shown;
    } cases[] = {
        {MISSION_ADVANCE, MISSION_ADVANCE, 0, 0, 0, "Meeting Engagement"},
        {MISSION_DELAY, MISSION_DELAY, 0, 0, 1, "Meeting Engagement"},
        {MISSION_ADVANCE, MISSION_DELAY, 0, 0, 1, "Delay"},
        {MISSION_ASSAULT, MISSION_DEFEND, 1, 0, 0, "Amphibious Landing"},
        {MISSION_ASSAULT, MISSION_DEFEND, 1, 0, 1, ""},
        {MISSION_ADVANCE, MISSION_DEFEND, 1, 1, 0, "Amphibious Landing"},
        {MISSION_ADVANCE, MISSION_DEFEND, 0, 1, 0, "River Crossing"},
        {MISSION_DEFEND, MISSION_ASSAULT, 0, 1, 1, "River Crossing"},
        {MISSION_DEFEND, MISSION_ASSAULT, 0, 1, 0, ""},
    };
    for (const auto& c : cases) {
        gScenario.mission[0] = static_cast<uint8_t>(c.mission0);
        gScenario.mission[1] = static_cast<uint8_t>(c.mission1);
        gBeach = static_cast<uint8_t>(c.beach);
        gWideRiver = static_cast<uint8_t>(c.river);
        // Without the clear, a summary that drew no heading would be judged by the line of the row
        // before.
        gLines.clear();
        ShowBattleSummary(c.side);
        EXPECT_EQ(MissionShown(), c.shown) << c.mission0 << "/" << c.mission1 << " side " << c.side;
    }
}

TEST_F(BattleSummary, TheBoxIsFramedFilledAndHoldsItsText) {
    std::strcpy(gScenario.locationName, "A place name of 29 characters");
    const uint32_t start = ClockMs();
    ShowBattleSummary(0);
    EXPECT_GE(ClockMs() - start, 3000u) << "shown for three seconds";
    // The box is 260 wide and 80 high. Steps of 20 and 10 divide these evenly, so the loops below
    // also reach the far corners.
    const int x1 = 200, y1 = 200, x2 = 460, y2 = 280; // the frame's corners
    for (int x = x1; x <= x2; x += 20) {
        EXPECT_EQ(Pixel(x, y1), 8) << x;
        EXPECT_EQ(Pixel(x, y2), 8) << x;
    }
    for (int y = y1; y <= y2; y += 10) {
        EXPECT_EQ(Pixel(x1, y), 8) << y;
        EXPECT_EQ(Pixel(x2, y), 8) << y;
    }
    // Five pixels in from a corner is past the frame and still short of the text.
    EXPECT_EQ(Pixel(x1 + 5, y1 + 5), 1) << "filled with colour 1";
    EXPECT_EQ(Pixel(x2 - 5, y2 - 5), 1);
    // This pixel and the next must lie on a glyph's stroke, so they depend on the font and on the
    // exact text position: moving a line by a pixel can make them fail.
    EXPECT_EQ(Pixel(x1 + 17, y1 + 17), 13) << "the first line's ink, colour 13";
    EXPECT_EQ(Pixel(x1 + 66, y1 + 57), 13) << "the mission";
    // Nothing is drawn outside the box, however long the name.
    for (int y = y1 - 2; y <= y2 + 2; ++y)
        for (int x : {x1 - 1, x1 - 2, x2 + 1, x2 + 2})
            EXPECT_EQ(Pixel(x, y), 0) << x << "," << y;
    for (int x = x1 - 2; x <= x2 + 2; ++x)
        for (int y : {y1 - 1, y2 + 1})
            EXPECT_EQ(Pixel(x, y), 0) << x << "," << y;

    // The presented frame shows it too.
    int width = 0, height = 0;
    // The presented frame holds three bytes per pixel in rows of its real width, which may exceed
    // 640, so offsets must use width.
    const uint8_t* rgb = LastFrameRgb(&width, &height);
    ASSERT_NE(rgb, nullptr);
    ASSERT_GE(width, 640);
    const uint8_t* palette = CurrentPalette();
    const uint8_t* corner = rgb + 3 * (y1 * width + x1);
    // The frame's colour is index 8, and its red, green and blue are palette bytes 24 to 26.
    EXPECT_EQ(std::vector<uint8_t>(corner, corner + 3), std::vector<uint8_t>(palette + 24, palette + 27));
    EXPECT_EQ(0, SaveFramePng("summary.png"));
}

TEST_F(BattleSummary, TheConditionsShowTheMissionBeforeTheRiverIsSet) {
    // Row 39 is the one the generator picks for these nations and this date. Making it a river
    // crossing is what sets gWideRiver.
    gLocationInfo[39].kind = kLocationRiverCrossing; // Germany against Russia in 1943: row 39
    gLocationInfo[39].climate = 2;
    GenerateBattleConditions();
    EXPECT_EQ(gWideRiver, 1);
    EXPECT_TRUE(Shown("Germany vs Russia\n"));
    EXPECT_TRUE(Shown("Battle Location: 39"));
    // The summary is drawn while gWideiver is still 0, so the attacker reads the plain mission.
    // The same call made afterwards, with the flag at 1, gives the river text.
    EXPECT_EQ(MissionShown(), "Assault") << "shown before the river crossing is set";
    gLines.clear();
    ShowBattleSummary(0);
    EXPECT_EQ(MissionShown(), "River Crossing");
    gLines.clear();
    ShowBattleSummary(1);
    EXPECT_EQ(MissionShown(), "") << "nothing for the defender";
}

} // namespace
