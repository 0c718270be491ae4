// The new-battle set-up screen run headless with scripted clicks: what a fresh screen shows and
// leaves, the flag grid, the control rows, the mission and water choices, the steppers and their
// ends, the timed objectives, the map size from the preferences, and EXIT.
#include <gtest/gtest.h>

#include <string>

#include "data/gamestate.h"
#include "data/units.h"
#include "frontend/battlesetup.h"
#include "frontend/flaggrid.h"
#include "frontend/frontend.h"
#include "data/purchasestate.h"
#include "mapgen/locationsettings.h"
#include "mapgen/mapgenerator.h"
#include "rules/fire/fireorder.h"
#include "rules/fire/firewords.h"
#include "screenfixture.h"
#include "support/toolkitfixture.h"
#include "ui/hoverhelp.h"

namespace {

// Points of the 640 x 480 layout.
constexpr int kContinue[2] = {500, 435};
constexpr int kExit[2] = {500, 400};

// Runs the set-up screen from a deliberately disturbed state. Most of the globals set here differ
// from what a fresh screen must leave, so a value read after the run shows that the screen wrote
// it and did not merely inherit it.
class BattleSetupTest : public screen_test::ScreenTest {
  protected:
    // The base fixture goes first. gStopAction starts at 0 so that a 1 after the run can only come
    // from the EXIT click.
    void SetUp() override {
        ScreenTest::SetUp();
        gStopAction = 0;
        gScenario.timedObjValue = 0;
        // From here on each value is one that the fresh-screen test expects to be replaced: 7
        // becomes -1, the level 3 becomes 0, the pine percentage 0 becomes 20, and the human buy
        // mode 2 becomes 1.
        gSettlementOverride = 7;
        gSettlementLevel = 3;
        gPineWoodPercent = 0;
        gNoAmmoUse = 1;
        gHumanBuyMode = 2;
        gCoreStartPurchase = 1;
        gCapturedMode = 1;
    }
    // Every script in this file ends with this click or with Exit, because the screen keeps
    // running until one of them is pressed.
    std::string Continue() const { return ClickAt(kContinue[0], kContinue[1]); }
    std::string Exit() const { return ClickAt(kExit[0], kExit[1]); }
    // A flag of the grid by its column and row.
    std::string Flag(int column, int row) const { return ClickAt(50 + 45 * column + 20, 36 + 29 * row + 13); }
    // Parks the pointer at (600, 470) after a short wait. The move also counts as an input of its
    // own in allSnaps_, which the tests that index or count the snapshots must allow for.
    std::string Settle() const { return "wait 30\n" + MoveTo(600, 470); }
    // The screen reads these settings when it opens, so the call has to come before
    // BattleSetupScreen. The body is one or more complete lines, each ending in a newline.
    void WriteGameSettings(const std::string& body) {
        toolkit_test::WriteText("game data/TESKGAME.INI", "[game]\n" + body);
    }
};

// The parameter is the screen's width and height. Expected positions are written for 640 x 480 and
// shifted by dx_ and dy_, so the same checks serve the larger screen.
class BattleSetupSizeTest : public BattleSetupTest,
                            public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(BattleSetupSizeTest, AFreshScreenShowsAMeetingEngagementOnARandomMapHumanAgainstComputer) {
    UseScreenSize(GetParam().first, GetParam().second);
    Script("wait 50\nkey Esc\n" + Settle() + "shot SHOT(fresh)\n" + Continue());
    BattleSetupScreen();
    // A snapshot belongs to each pointer move and each click, so the two are the move in Settle
    // and the CONTINUE click. Had Esc closed the screen, neither would have been taken.
    EXPECT_EQ(allSnaps_.size(), 2u) << "the screen stayed after Esc and took the move and CONTINUE";
    ExpectEverythingOnScreen();

    // What the screen shows.
    EXPECT_TRUE(Shown("MEETING ENGAGEMENT"));
    EXPECT_TRUE(Shown("May 1970"));
    EXPECT_FALSE(Shown("WATER CONDITIONS")) << "no water block without an assault";
    EXPECT_FALSE(Shown("NO MAJOR WATER"));
    ASSERT_NE(Button(209), nullptr);
    EXPECT_EQ(Button(209)->label, "80x100") << "height first";
    EXPECT_EQ(Tooltip(209), "MAP SIZE = 80 High by 100 Wide.  Press to change these numbers in Preferences.");
    EXPECT_EQ(Button(150)->state, 2) << "Random is the chosen map type";
    EXPECT_EQ(Button(151)->state, 0);
    EXPECT_EQ(Button(1401)->label, "Timed Objectives OFF");
    // Nations 7 and 11 are the starting sides 0 and 1. Building the expected tooltips from their
    // names ties each text to the right side, and the same two numbers are checked in gScenario
    // further down.
    const std::string n0 = NationName(7), n1 = NationName(11);
    EXPECT_EQ(Tooltip(180), "Human " + n0 + ", press to change");
    EXPECT_EQ(Tooltip(182), "Computer " + n1 + ", press to change");
    EXPECT_EQ(Tooltip(380), "Human Purchase " + n0);
    EXPECT_EQ(Tooltip(482), "Computer Deploy " + n1);
    EXPECT_EQ(Tooltip(172), "Meeting Engagement between " + n0 + " and " + n1);
    EXPECT_EQ(Tooltip(170), n1 + " Assaults " + n0);
    EXPECT_EQ(Tooltip(173), n0 + " Advances vs " + n1);
    EXPECT_EQ(Tooltip(1000), "Set player 1 nationality (" + n0 + ")");
    EXPECT_EQ(Tooltip(199), "Build this battle");
    EXPECT_EQ(Tooltip(202), "Next Month");
    EXPECT_EQ(Tooltip(237), "Previous Decade");

    // The grid: every nation serving in 5/1970 on its own place in the grid, tooltips for all.
    int flags = 0, expected = 0;
    // IsFlagButtonShown is the reference: a button must exist exactly for the nations it accepts,
    // while the tooltip must be registered for hidden nations too.
    for (int nation = 1; nation <= 93; ++nation) {
        expected += IsFlagButtonShown(nation);
        const screen_test::ButtonSnap* b = Button(FlagButtonId(nation));
        EXPECT_EQ(b != nullptr, IsFlagButtonShown(nation)) << nation;
        const char* tip = FindTooltip(FlagButtonId(nation));
        EXPECT_STREQ(tip != nullptr ? tip : "", FlagButtonName(nation));
        // A hidden nation has no rectangle to measure, so only its tooltip is checked.
        if (b == nullptr) continue;
        ++flags;
        EXPECT_TRUE(b->x1 >= 42 + dx_ && b->x2 <= 598 + dx_ && b->y1 >= 30 + dy_ && b->y2 <= 270 + dy_)
            << "flag " << nation << " inside the grid's inset";
        // Starting at nation + 1 compares each pair of flags once.
        for (int other = nation + 1; other <= 93; ++other) {
            const screen_test::ButtonSnap* o = Button(FlagButtonId(other));
            if (o == nullptr) continue;
            // Two rectangles overlap only if their spans cross both across and down. The
            // comparisons are strict, so flags that merely share an edge pass.
            EXPECT_FALSE(b->x1 < o->x2 && o->x1 < b->x2 && b->y1 < o->y2 && o->y1 < b->y2)
                << "flags " << nation << " and " << other << " overlap";
        }
    }
    EXPECT_EQ(flags, expected);
    // Equal counts alone would also hold if both were zero; this makes sure that the grid is
    // really populated.
    EXPECT_GT(flags, 70);

    // What it leaves.
    EXPECT_EQ(gStopAction, 0) << "Esc does nothing and CONTINUE keeps the flag";
    // A meeting engagement is stored as the advance mission on both sides; there is no mission
    // value of its own for it here.
    EXPECT_EQ(gScenario.mission[0], MISSION_ADVANCE);
    EXPECT_EQ(gScenario.mission[1], MISSION_ADVANCE);
    EXPECT_EQ(gScenario.nation[0], 7);
    EXPECT_EQ(gScenario.nation[1], 11);
    EXPECT_EQ(gUseCustomMap, 0);
    EXPECT_EQ(gComputerSide, 1);
    EXPECT_EQ(gSideIsComputer[0], 0);
    EXPECT_EQ(gSideIsComputer[1], 1);
    EXPECT_EQ(gCompBuy[0], 0);
    EXPECT_EQ(gCompBuy[1], 1);
    EXPECT_EQ(gCompDeploy[0], 0);
    EXPECT_EQ(gCompDeploy[1], 1);
    EXPECT_EQ(gWaterCondition, 0);
    EXPECT_EQ(gMaxX, 100);
    EXPECT_EQ(gMaxY, 80);
    EXPECT_GE(gScenario.visibility, 1);
    // The gEmail fields hold a second copy of who plays which side, and it must agree with
    // gComputerSide and gSideIsComputer above.
    EXPECT_EQ(gEmail.savedValid, 1);
    EXPECT_EQ(gEmail.savedComputerSide, 1);
    EXPECT_EQ(gEmail.savedSideIsComputer[1], 1);
    EXPECT_EQ(gRatingsNation[0], 7);
    EXPECT_EQ(gRatingsNation[1], 11);
    // These are the globals that SetUp disturbed, now back at the screen's own start values.
    EXPECT_EQ(gCapturedMode, 0);
    EXPECT_EQ(gSettlementOverride, -1);
    EXPECT_EQ(gSettlementLevel, 0);
    EXPECT_EQ(gPineWoodPercent, 20);
    EXPECT_EQ(gNoAmmoUse, 0);
    EXPECT_EQ(gHumanBuyMode, 1);
    EXPECT_EQ(gCoreStartPurchase, 0);
    EXPECT_EQ(gLightCondition, 5);

    // The picture: the date in its box, nothing where the water block would be.
    const screen_test::ShotFrame shot = LoadShot("fresh");
    ASSERT_EQ(shot.width, GetParam().first);
    const screen_test::TextRec* date = FindShown("May 1970");
    ASSERT_NE(date, nullptr);
    EXPECT_GE(date->x1, 443 + dx_);
    EXPECT_LE(date->x2, 548 + dx_);
    // The pixel two columns left of the text supplies the background colour. More than 20 pixels
    // of another colour inside the text's rectangle mean that glyphs were painted, not just
    // recorded as printed.
    EXPECT_GT(
        shot.CountOther(date->x1, date->y1, date->x2 + 1, date->y2 + 1, shot.At(date->x1 - 2, date->y1)), 20)
        << "the date's glyphs are drawn";
}

INSTANTIATE_TEST_SUITE_P(Sizes, BattleSetupSizeTest,
                         ::testing::Values(std::make_pair(640, 480), std::make_pair(1024, 768)));

// One long session in which every click acts on the state left by the clicks before it. The
// globals can be read only after the screen closes, so the states in between are checked through
// the snapshots and the three pictures.
TEST_F(BattleSetupTest, ClicksOnFlagsControlsDateMissionAndWaterChangeTheBattle) {
    // The first picture is taken before any change and later serves as the reference for an area
    // without the water block.
    std::string script = "wait 50\n" + Settle() + "shot SHOT(start)\n";
    // Clicking a side's flag selects which side the next click in the grid applies to. Flag(0, 0)
    // lands on (70, 49).
    script += ClickAt(381, 323) + Flag(0, 0);        // side 1's flag, then the USA
    // Flag(4, 0) lands on (250, 49): 50 + 45 * 4 + 20 across and 36 + 13 down.
    script += ClickAt(253, 323) + Flag(4, 0);        // side 0's flag, then Germany
    script += ClickAt(268, 363) + ClickAt(367, 402); // side 0 played by the computer, side 1 buys by hand
    script += ClickAt(268, 439);                     // side 0 deployed by the computer
    script += ClickAt(90, 352);                      // a custom map
    script += ClickAt(437, 307) + ClickAt(556, 319); // next month, previous decade
    script += ClickAt(387, 283);                     // player 1 assaults player 2
    // The water index goes from 0 to 1 to 2, and 2 is BEACH. The steppers exist only during an
    // assault, so the mission has to be chosen first.
    script += ClickAt(186, 407) + ClickAt(186, 407); // water up twice: BEACH
    script += Settle() + "shot SHOT(beach)\n";
    script += ClickAt(318, 283) + Settle() + "shot SHOT(meeting)\n"; // meeting engagement again
    script += Exit();
    Script(script);
    BattleSetupScreen();
    ExpectEverythingOnScreen();

    // EXIT does not undo the choices: everything clicked above is still in the globals, and
    // gStopAction alone tells the caller that the player left.
    EXPECT_EQ(gScenario.nation[0], 44);
    EXPECT_EQ(gScenario.nation[1], 12);
    EXPECT_EQ(gScenario.month, 6);
    // Years are counted from 1900. The fresh date is 5/1970, so a month forward gives 6 and a
    // decade back takes 70 to 60.
    EXPECT_EQ(gScenario.year, 60);
    // 3 stands for both sides played by the computer. Side 1 was so from the start and the click
    // added side 0.
    EXPECT_EQ(gComputerSide, 3);
    EXPECT_EQ(gSideIsComputer[0], 1);
    // Playing, buying and deploying are separate switches: side 0 is now played by the computer
    // but still buys by hand.
    EXPECT_EQ(gCompBuy[0], 0);
    EXPECT_EQ(gCompBuy[1], 0);
    EXPECT_EQ(gCompDeploy[0], 1);
    EXPECT_EQ(gCompDeploy[1], 1);
    EXPECT_EQ(gUseCustomMap, 1);
    EXPECT_EQ(gScenario.mission[0], MISSION_ADVANCE) << "the meeting engagement chosen last";
    EXPECT_EQ(gWaterCondition, 0) << "BEACH is dropped with the assault";
    EXPECT_EQ(gStopAction, 1) << "EXIT";
    EXPECT_EQ(gRatingsNation[0], 44);

    // The snapshot before the last click shows the meeting engagement without the water block;
    // the one before it (taken with BEACH set) showed it.
    ASSERT_GE(allSnaps_.size(), 3u);
    // Counting from the end, the inputs are EXIT, the move in Settle and the click on the meeting
    // engagement. A snapshot shows the screen before its input takes effect, so the third from the
    // end still has BEACH.
    const std::vector<screen_test::ButtonSnap>& beach = allSnaps_[allSnaps_.size() - 3];
    bool beachTip = false;
    for (const screen_test::ButtonSnap& b : beach)
        beachTip = beachTip || (b.id == 1902 && b.tooltip == "current setting is BEACH, press to increment");
    EXPECT_TRUE(beachTip);
    EXPECT_EQ(Button(1902), nullptr) << "no water steppers in a meeting engagement";
    EXPECT_EQ(Button(151)->state, 2) << "Custom chosen";

    const screen_test::ShotFrame start = LoadShot("start"), withBeach = LoadShot("beach"),
                                 meeting = LoadShot("meeting");
    // Compares the 200 x 45 area of the water block with the first picture. The pointer rests at
    // the same place in all three, so a highlight under it cannot account for a difference, and
    // the area must return to the start picture pixel for pixel.
    int changed = 0, left = 0;
    for (int y = 380; y < 425; ++y)
        for (int x = 28; x < 228; ++x) {
            changed += withBeach.At(x, y) != start.At(x, y);
            left += meeting.At(x, y) != start.At(x, y);
        }
    EXPECT_GT(changed, 300) << "the water block is drawn during the assault";
    EXPECT_EQ(left, 0) << "and gone with the meeting engagement";
}

// gComputerSide holds 0 or 1 when only that side is played by the computer, 2 when neither is and
// 3 when both are.
TEST_F(BattleSetupTest, ThePlayControlGivesTheComputerSideOfTheFourCombinations) {
    struct Case {
        bool side0, side1; // toggle who plays this side
        int computerSide, computer0, computer1;
    } const cases[] = {
        {false, false, 1, 0, 1}, {true, false, 3, 1, 1}, {false, true, 2, 0, 0}, {true, true, 0, 1, 0}};
    // Each round opens the screen anew with side 0 human and side 1 computer, whatever the last
    // round left. In the third case the previous result was 3, yet one click on side 1 gives 2,
    // because the toggle starts again from 1.
    for (const Case& c : cases) {
        std::string script = "wait 30\n";
        if (c.side0) script += ClickAt(268, 363);
        if (c.side1) script += ClickAt(367, 363);
        Script(script + Continue());
        BattleSetupScreen();
        EXPECT_EQ(gComputerSide, c.computerSide) << c.side0 << c.side1;
        EXPECT_EQ(gSideIsComputer[0], c.computer0);
        EXPECT_EQ(gSideIsComputer[1], c.computer1);
        EXPECT_EQ(gEmail.savedComputerSide, c.computerSide);
    }
}

// Ten presses go from OFF through 3, 6 and so on to 30; the eleventh goes back to OFF.
TEST_F(BattleSetupTest, TimedObjectivesStepByThreeToThirtyAndWrapToOff) {
    std::string script = "wait 30\n";
    for (int k = 0; k < 11; ++k)
        script += ClickAt(512, 338);
    Script(script + Settle() + Continue());
    BattleSetupScreen();
    std::vector<std::string> labels;
    // Collects the button's label once per input, in order. Each label shows the value before its
    // own input acts, so labels[0] is the untouched screen and labels[k] the result of k presses.
    for (const std::vector<screen_test::ButtonSnap>& snap : allSnaps_)
        for (const screen_test::ButtonSnap& b : snap)
            if (b.id == 1401) labels.push_back(b.label);
    // Eleven presses, the move in Settle and CONTINUE make thirteen.
    ASSERT_EQ(labels.size(), 13u);
    EXPECT_EQ(labels[0], "Timed Objectives OFF");
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(labels[k], "Timed Objectives - " + std::to_string(3 * k));
    EXPECT_EQ(labels[11], "Timed Objectives OFF");
    EXPECT_EQ(gScenario.timedObjValue, 0);
    EXPECT_EQ(Tooltip(1401), "Timed Objectives are OFF.  Press to change settings.");
}

// The visibility at entry varies but is at least 1, and 100 presses are enough to reach either end
// from anywhere in the range, with some left over to push against the stop.
TEST_F(BattleSetupTest, VisibilityStopsAtNinetyNineAndAtOne) {
    std::string up, down;
    for (int k = 0; k < 100; ++k) {
        up += ClickAt(329, 317);
        down += ClickAt(329, 329);
    }
    Script("wait 30\n" + up + Settle() + "shot SHOT(high)\n" + down + Settle() + Continue());
    BattleSetupScreen();
    EXPECT_EQ(gScenario.visibility, 1);
    EXPECT_EQ(Tooltip(1901), "visibility is 1, press to decrease");
    // The 100 presses upward take indexes 0 to 99, so index 100 is the move that follows them,
    // before the first press downward.
    const std::vector<screen_test::ButtonSnap>& high = allSnaps_[100];
    // The count guards the loop: if no button 1900 were there, the tooltip comparison would never
    // run and the test would pass without it.
    int steppers = 0;
    for (const screen_test::ButtonSnap& b : high) {
        if (b.id != 1900) continue;
        ++steppers;
        EXPECT_EQ(b.tooltip, "visibility is 99, press to increase");
    }
    EXPECT_EQ(steppers, 1);
}

TEST_F(BattleSetupTest, DecadesAndYearsStopAtTheEndsOfTheRange) {
    struct Case {
        const char* settings;
        int click[2];
        // The expected year is the stepped year cut to the range 46 to 125: 120 + 10 gives 125 and
        // 50 - 10 gives 46.
        int year;
    } const cases[] = {
        {"ZKCScenarioYear=120\n", {556, 307}, 125}, // next decade from 2020
        {"ZKCScenarioYear=46\n", {568, 319}, 46},   // previous year from 1946
        {"ZKCScenarioYear=50\n", {556, 319}, 46},   // previous decade from 1950
    };
    for (const Case& c : cases) {
        WriteGameSettings(c.settings);
        Script("wait 30\n" + ClickAt(c.click[0], c.click[1]) + Settle() + Continue());
        BattleSetupScreen();
        EXPECT_EQ(gScenario.year, c.year) << c.settings;
    }
    // Only the year was set in the file, so the month is still the default May after the last
    // case.
    EXPECT_TRUE(Shown("May 1946"));
}

TEST_F(BattleSetupTest, TheDateAtEntryIsClampedDownIntoBothNationsPeriods) {
    // Zimbabwe from 5/1980 against the USA, with a date of 1970: the earlier end date (12/2025).
    WriteGameSettings("ZKCPlayer0=75\nZKCPlayer1=12\nZKCScenarioYear=70\nZKCScenarioMonth=3\n");
    // No date control is clicked, so any change of the date must happen while the screen opens.
    Script("wait 30\n" + Settle() + Continue());
    BattleSetupScreen();
    // The month moves together with the year. 3/1970 lies before the shared period, yet the date
    // goes to the period's end and not to its nearer start.
    EXPECT_EQ(gScenario.year, 125);
    EXPECT_EQ(gScenario.month, 12);
    EXPECT_TRUE(Shown("December 2025"));
}

TEST_F(BattleSetupTest, TheMapSizeFollowsTheWidthSetInThePreferences) {
    // The map size button opens the preferences on top of this screen; the second wait gives them
    // time to appear before the next clicks.
    std::string script = "wait 30\n" + ClickAt(132, 301) + "wait 30\n";
    for (int k = 0; k < 4; ++k)
        script += ClickAt(576, 334); // MAP WIDTH up on the preferences screen
    // This click leaves the preferences, and CONTINUE then belongs to the set-up screen again.
    // Four presses took the width from 100 to 120, five at a time, and the height stayed at 80.
    script += ClickAt(520, 423) + Settle() + "shot SHOT(wider)\n" + Continue();
    Script(script);
    BattleSetupScreen();
    EXPECT_EQ(gMaxX, 120);
    EXPECT_EQ(gMaxY, 80);
    ASSERT_NE(Button(209), nullptr);
    EXPECT_EQ(Button(209)->label, "80x120");
}

// The index runs 1, 2, 3, 3, 3 on the way up and 2, 1, 0, 0, 0 on the way down; the last press
// makes it 1.
TEST_F(BattleSetupTest, TheWaterIndexStopsAtItsEnds) {
    std::string script = "wait 30\n" + ClickAt(250, 283); // player 2 assaults player 1
    for (int k = 0; k < 5; ++k)
        script += ClickAt(186, 407);
    script += Settle();
    for (int k = 0; k < 5; ++k)
        script += ClickAt(186, 419);
    script += ClickAt(186, 407) + Settle() + Continue();
    Script(script);
    BattleSetupScreen();
    // Player 2 is side 1 in the arrays, so the assault is in mission[1] and side 0 defends.
    EXPECT_EQ(gScenario.mission[0], MISSION_DEFEND);
    EXPECT_EQ(gScenario.mission[1], MISSION_ASSAULT);
    EXPECT_EQ(gWaterCondition, 1);
    EXPECT_TRUE(Shown("WIDE RIVER (N to S)"));
    EXPECT_TRUE(EverPrinted("WIDE RIVER (Random)")) << "the top of the range was shown";
    EXPECT_STREQ(WaterConditionName(3), "WIDE RIVER (Random)");
    EXPECT_STREQ(WaterConditionName(4), "");
}

} // namespace
