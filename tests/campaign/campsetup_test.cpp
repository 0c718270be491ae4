// The CAMPAIGN SET UP screen run headless with scripted clicks: what CONTINUE at once stores, the
// flag grid judged over the whole campaign period, the battle limits, the timed objectives and map
// style written at once, the year buttons stopping at the nations' common period, the month wrap
// and its clamp, the difficulty, and EXIT writing no campaign setting.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "campaign/campsetup.h"
#include "data/nationdates.h"
#include "data/gamestate.h"
#include "data/units.h"
#include "frontend/flaggrid.h"
#include "data/purchasestate.h"
#include "frontend/screenfixture.h"
#include "ui/resources.h"
#include "ui/hoverhelp.h"
#include "ui/menus.h"

namespace {

// The centre-ish points of the controls in the 640 x 480 layout.
struct Point {
    int x, y;
};
// These points lie inside the buttons, in layout coordinates. The fixture's dx_ and dy_ give the
// offset to where the layout stands on the screen, so they are taken off wherever a recorded
// position is compared with the layout.
constexpr Point kContinue{497, 425};
constexpr Point kExit{497, 390};
constexpr Point kMapStyle{497, 320};
constexpr Point kTimed{240, 436};

// Builds click scripts as text and runs the whole screen on them. A test then checks the globals
// the screen wrote and the recorded snapshots, texts and pictures. Each run opens the screen anew,
// so a script always starts from the default campaign, not from the run before.
class CampaignSetupTest : public screen_test::ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The seeds all differ from what the tests expect afterwards (12 must become 0, the
        // computer side must go from 2 to 1, the node year from 7 to 0). A field the screen forgot
        // to write would therefore fail its check.
        gScenario.timedObjValue = 12;
        gScenario.locationPreset = 3;
        gCoreStartPurchase = 1;
        gComputerSide = 2;
        gUserCamp.nodeYear[3] = 7;
        gUsrCampNum = 4;
        std::memset(&gEmail, 0, sizeof gEmail);
    }
    // After the press the pointer is parked in the corner. That second mouse move adds a snapshot
    // of its own, and the test that indexes allSnaps_ by 2n depends on it.
    std::string Click(Point p) const { return ClickAt(p.x, p.y) + "wait 60\n" + MoveTo(600, 470); }
    // An arrow button by its top-left corner.
    std::string Arrow(int x, int y) const { return Click({x + 4, y + 4}); }
    // Joins copies of a script piece; zero times gives an empty script, which presses nothing.
    std::string Repeat(const std::string& s, int times) const {
        std::string out;
        for (int k = 0; k < times; ++k)
            out += s;
        return out;
    }
    // Works on buttons_, so the caller must first load a snapshot in which this flag is shown. The
    // recorded corner is turned back into layout coordinates and the click lands 6 pixels inside
    // it.
    std::string Flag(int nation) const {
        const int id = FlagButtonId(nation);
        for (const screen_test::ButtonSnap& b : buttons_)
            if (b.id == id) return Click({b.x1 - dx_ + 6, b.y1 - dy_ + 6});
        // The failure doesn't stop the test: the empty string only leaves this click out, and the
        // rest of the script still runs.
        ADD_FAILURE() << "no flag for " << nation;
        return "";
    }
    // Runs the screen with the script; the snapshot of a fresh screen is taken first, so that
    // flags can be found by their place.
    bool Run(const std::string& script) {
        // The screen runs to its end here and returns true after CONTINUE and false after EXIT, so
        // each caller asserts the way out it scripted.
        Script("wait 30\n" + MoveTo(600, 470) + script);
        return CampaignSetupScreen();
    }
};

// CONTINUE is the only press, so every value checked here is a default or is worked out from
// defaults.
TEST_F(CampaignSetupTest, ContinueAtOnceStoresTheDefaultCampaign) {
    Script("wait 30\n" + MoveTo(600, 470) + "shot SHOT(fresh)\n" + Click(kContinue));
    ASSERT_TRUE(CampaignSetupScreen());
    ExpectEverythingOnScreen();
    const ScenarioRec& s = gScenario;
    // The settings are, in order, battles, start month, start year, end month, end year and the
    // date step; years count from 1900. The unary plus turns a field into a plain int, so gtest
    // takes no reference to the field itself and prints small types as numbers.
    EXPECT_EQ(+s.campSettings[0], 10);
    EXPECT_EQ(+s.campSettings[1], 4);
    EXPECT_EQ(+s.campSettings[2], 76);
    EXPECT_EQ(+s.campSettings[3], 9);
    EXPECT_EQ(+s.campSettings[4], 76);
    EXPECT_EQ(+s.campSettings[5], 50) << "5 months x 100 / 10 battles";
    EXPECT_EQ(+s.campSettings[6], 0);
    // One nation for each player slot, in slot order. The tooltips below name 11 as the Soviet
    // Union and 12 as the USA, so the defaults alternate between the two sides' slots.
    const int16_t nations[4] = {11, 7, 12, 30};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(+s.campNation[k], nations[k]) << k;
    EXPECT_EQ(+s.difficulty, 0);
    EXPECT_EQ(+s.month, 4);
    EXPECT_EQ(+s.year, 76);
    EXPECT_EQ(+s.timedObjValue, 0);
    EXPECT_EQ(+s.locationPreset, CAMP_MAP_STYLE_DEFAULT);
    EXPECT_EQ(+s.timedObjPoints[0], 0);
    EXPECT_EQ(+s.timedObjPoints[1], 0);
    // Side 0 is the human and side 1 the computer, which also buys and deploys for itself. The
    // same choice must stand in gEmail, which was zeroed in SetUp so that a missing copy shows.
    EXPECT_EQ(gComputerSide, 1);
    EXPECT_EQ(gSideIsComputer[0], 0);
    EXPECT_EQ(gSideIsComputer[1], 1);
    EXPECT_EQ(gCompBuy[1], 1);
    EXPECT_EQ(gCompDeploy[1], 1);
    EXPECT_EQ(gCoreStartPurchase, 0);
    EXPECT_EQ(gEmail.savedValid, 1);
    EXPECT_EQ(gEmail.savedComputerSide, 1);
    EXPECT_EQ(gEmail.savedSideIsComputer[1], 1);
    EXPECT_EQ(+gUserCamp.nodeYear[3], 0);
    EXPECT_EQ(gUsrCampNum, 0);

    // What the fresh screen showed.
    ASSERT_FALSE(allSnaps_.empty());
    for (const char* text : {"CAMPAIGN SET UP", "April 1976", "September 1976", "10", "Normal", "START DATE",
                             "END DATE", "BATTLES", "DIFFICULTY LEVEL", "PLAYER 1", "PLAYER 4"})
        EXPECT_TRUE(EverPrinted(text)) << text;
    // Goes back to the first snapshot, so that the lookups below see the screen as it opened and
    // not as it stood after the click.
    buttons_ = allSnaps_.front();
    EXPECT_EQ(Button(CAMP_TIMED_OBJECTIVES_ID)->label, "Timed Objectives OFF");
    EXPECT_EQ(Tooltip(CAMP_TIMED_OBJECTIVES_ID), "Timed Objectives are OFF.  Press to change settings.");
    EXPECT_EQ(Button(CAMP_MAP_STYLE_ID)->label, "DEFAULT MAP");
    EXPECT_EQ(Tooltip(CAMP_MAP_STYLE_ID), "Battle location is : Default Map");
    EXPECT_EQ(Tooltip(CAMP_CONTINUE_ID), "Start this campaign");
    EXPECT_EQ(Tooltip(CAMP_EXIT_ID), "Cancel this campaign");
    EXPECT_EQ(Tooltip(CAMP_PREFERENCES_ID), "Go to the Preference Menu");
    // The slot buttons have consecutive ids, so the offset 3 is player 4, and the name in brackets
    // must be that of the slot's current nation.
    EXPECT_EQ(Tooltip(CAMP_PLAYER_BUTTON + 3),
              "Set player 4 nationality (" + std::string(NationName(30)) + ")");
    EXPECT_EQ(Tooltip(CAMP_BATTLES_DOWN_TEN), "Decrease number of battles by 10.");
    EXPECT_EQ(Tooltip(CAMP_END_DECADE_UP), "Next Decade");
    EXPECT_EQ(Button(CAMP_PLAYER_BUTTON)->state, 2) << "player 1 is the selected slot";
    EXPECT_EQ(Button(CAMP_PLAYER_BUTTON + 1)->state, 0);
    const screen_test::ButtonSnap* p4 = Button(CAMP_PLAYER_BUTTON + 3);
    ASSERT_NE(p4, nullptr);
    EXPECT_EQ(p4->x1 - dx_, 90);
    EXPECT_EQ(p4->y1 - dy_, 400);

    // The grid: a nation is shown when its window holds the whole period 4/76 .. 9/76.
    for (int nation = 1; nation <= 93; ++nation) {
        // The window starts as the full range 1/46 to 12/125, so a limit that the call left
        // untouched would count as open.
        int m1 = 1, y1 = 46, m2 = 12, y2 = 125;
        GetFlagButtonWindow(nation, &m1, &y1, &m2, &y2);
        const bool expected = IsPeriodInside(m1, y1, m2, y2, 4, 76, 9, 76);
        // Checks both directions: a flag missing inside its window fails, and so does a flag shown
        // outside it.
        EXPECT_EQ(Button(FlagButtonId(nation)) != nullptr, expected) << nation;
    }
    // The loop above takes its expectation from the window function itself, so an error there
    // could pass unseen. These fixed answers don't depend on it.
    struct Case {
        int nation;
        bool shown;
    } const cases[] = {{24, false}, {72, false}, {56, true}, {81, true},
                       {86, true},  {93, false}, {51, false}};
    for (const Case& c : cases)
        EXPECT_EQ(Button(FlagButtonId(c.nation)) != nullptr, c.shown) << c.nation;
    EXPECT_EQ(Tooltip(FlagButtonId(11)), "Soviet Union");
    EXPECT_EQ(Tooltip(FlagButtonId(12)), "USA");
    EXPECT_EQ(Tooltip(FlagButtonId(30)), NationName(30));

    // The picture: the two date boxes drawn, the title in its colour.
    const screen_test::ShotFrame shot = LoadShot("fresh");
    ASSERT_EQ(shot.width, 640);
    const screen_test::TextRec* title = FindShown("CAMPAIGN SET UP");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->x1 - dx_, 257);
    EXPECT_EQ(title->colour, 14);
    // The background colour is sampled two pixels left of the title. More than 10 differing pixels
    // in the title's box prove that the text reached the picture and was not only recorded as
    // printed.
    EXPECT_GT(shot.CountOther(title->x1, title->y1, title->x2 + 1, title->y2 + 1,
                              shot.At(title->x1 - 2, title->y1)),
              10);
    const screen_test::TextRec* start = FindShown("April 1976");
    ASSERT_NE(start, nullptr);
    // The text's width depends on the font, so its middle is compared, with 2 pixels allowed for
    // rounding.
    EXPECT_NEAR((start->x1 + start->x2) / 2 - dx_, 362, 2);
    EXPECT_EQ(start->colour, 13);
}

TEST_F(CampaignSetupTest, TheBattleLimits) {
    // These are points inside the arrows, 4 pixels in from the corner. The loop takes the 4 off
    // again because Arrow adds it.
    const Point up{224, 390}, down{224, 401}, upTen{236, 390}, downTen{236, 401};
    // Each case counts from the default 10. In the 195 case, 18 presses of +10 give 190 and five
    // of +1 give 195; the last +10 is then refused outright rather than cut down to 200.
    struct Case {
        std::vector<std::pair<Point, int>> presses;
        int battles;
    } const cases[] = {
        {{{down, 6}}, 5},                          // -1 only above 5
        {{{downTen, 1}}, 10},                      // -10 only above 15
        {{{up, 6}, {downTen, 1}}, 6},              // 16 - 10
        {{{up, 5}, {downTen, 1}}, 15},             // 15 is not above 15
        {{{upTen, 18}, {up, 5}, {upTen, 1}}, 195}, // +10 only up to 190
        {{{upTen, 19}}, 200},
        {{{upTen, 20}, {up, 1}, {down, 1}}, 199}, // +1 only below 200
    };
    for (const Case& c : cases) {
        std::string script;
        for (const auto& [p, times] : c.presses)
            script += Repeat(Arrow(p.x - 4, p.y - 4), times);
        ASSERT_TRUE(Run(script + Click(kContinue)));
        EXPECT_EQ(+gScenario.campSettings[0], c.battles) << script;
    }
}

TEST_F(CampaignSetupTest, TimedObjectivesAndMapStyleAreWrittenAtOnceAndExitKeepsThem) {
    // Values no campaign would have, different for each index, so that any write or mix-up of the
    // fields shows after EXIT.
    for (int k = 0; k < 7; ++k)
        gScenario.campSettings[k] = static_cast<int16_t>(1000 + k);
    for (int k = 0; k < 4; ++k)
        gScenario.campNation[k] = static_cast<int16_t>(50 + k);
    gScenario.difficulty = -2;
    // Presses 1 to 11 are on the timed objectives and 12 to 17 on the map style. One more of each
    // follows, so that both settings hold a value other than their default when EXIT is pressed.
    ASSERT_FALSE(Run(Repeat(Click(kTimed), 11) + Repeat(Click(kMapStyle), 6) + Click(kTimed) +
                     Click(kMapStyle) + Click(kExit)));
    // Each click moves the mouse too: the snapshot after press n is number 2n.
    ASSERT_GE(allSnaps_.size(), 34u);
    for (int k = 1; k <= 11; ++k) {
        // Each press adds 3 points: the first gives 3, the tenth 30, and the eleventh turns the
        // objectives off again.
        const int points = k <= 10 ? 3 * k : 0;
        const screen_test::ButtonSnap* b = nullptr;
        for (const screen_test::ButtonSnap& s : allSnaps_[2 * k])
            if (s.id == CAMP_TIMED_OBJECTIVES_ID) b = &s;
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->label,
                  points == 0 ? "Timed Objectives OFF" : "Timed Objectives - " + std::to_string(points));
        if (points > 0) {
            EXPECT_EQ(b->tooltip, "Timed Objectives are worth " + std::to_string(points) +
                                      " points.  Press to change settings.");
        }
    }
    // The first press gives Plains although SetUp seeded preset 3, so the screen starts from the
    // default style. The sixth press comes round to it again.
    const char* const styles[6] = {"Plains", "Forest", "Mountains", "Jungle", "Desert", "DEFAULT MAP"};
    for (int k = 0; k < 6; ++k) {
        const screen_test::ButtonSnap* b = nullptr;
        // The eleven presses before these explain the offset: map style press k is press 12 + k of
        // the script, so its snapshots are numbers 24, 26 and so on up to 34.
        for (const screen_test::ButtonSnap& s : allSnaps_[2 * (12 + k)])
            if (s.id == CAMP_MAP_STYLE_ID) b = &s;
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->label, styles[k]) << k;
        EXPECT_EQ(b->tooltip, std::string("Battle location is : ") + (k < 5 ? styles[k] : "Default Map"));
    }
    EXPECT_EQ(+gScenario.timedObjValue, 3) << "written at once, kept after EXIT";
    // Six presses lead back to the default and the seventh selects Plains, which is stored as 0.
    EXPECT_EQ(+gScenario.locationPreset, 0);
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(+gScenario.campSettings[k], 1000 + k) << "EXIT writes no campaign setting";
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(+gScenario.campNation[k], 50 + k);
    EXPECT_EQ(+gScenario.difficulty, -2);
    EXPECT_EQ(+gUserCamp.nodeYear[3], 0) << "leaving clears the user campaign";
    EXPECT_EQ(gUsrCampNum, 0);
    // The sides are set and saved even when the campaign is cancelled, just as after CONTINUE.
    EXPECT_EQ(gEmail.savedValid, 1);
    EXPECT_EQ(gEmail.savedComputerSide, 1);
    EXPECT_EQ(gEmail.savedSideIsComputer[0], 0);
    EXPECT_EQ(gEmail.savedSideIsComputer[1], 1);
}

TEST_F(CampaignSetupTest, TheStartDecadeStopsAtTheFirstMonthOfAChosenNation) {
    // The fresh screen's buttons are needed to find the flag: run once to learn them.
    ASSERT_FALSE(Run(Click(kExit)));
    // A copy, because the next run records its own snapshots.
    const std::vector<screen_test::ButtonSnap> fresh = allSnaps_.front();
    buttons_ = fresh;
    const std::string pick44 = Flag(44);
    // Player 1's slot is selected when the screen opens, so the flag goes there without a click on
    // the slot. The decade presses then lead from 76 to 66 and 56; the next would pass the
    // nation's first month and stops at 5/49, where the others change nothing.
    ASSERT_TRUE(Run(pick44 + Repeat(Arrow(418, 337), 5) + Click(kContinue)));
    EXPECT_EQ(+gScenario.campNation[0], 44);
    EXPECT_EQ(+gScenario.campSettings[1], 5);
    EXPECT_EQ(+gScenario.campSettings[2], 49);
    EXPECT_EQ(+gScenario.campSettings[3], 9);
    EXPECT_EQ(+gScenario.campSettings[4], 76);
    // From 5/49 to 9/76 is 27 years and 4 months, or 328 months; spread over 10 battles that is
    // 3280 hundredths of a month.
    EXPECT_EQ(+gScenario.campSettings[5], (27 * 12 + 4) * 100 / 10);
}

TEST_F(CampaignSetupTest, DatesMoveAndAreClampedToTheNationsCommonPeriod) {
    // In both month cases the start takes the end's month: 4 less 4 wraps to 12/76, past 9/76, and
    // gives 9 for both; 9 plus 4 wraps to 1/76, before 4/76, and gives 1 for both. At the ends of
    // the range the month moves too, to 1/46 and 12/125. The presses are given as button corners
    // here, so they go to Arrow unchanged.
    struct Case {
        const char* what;
        std::vector<std::pair<Point, int>> presses;
        int m1, y1, m2, y2;
    } const cases[] = {
        // A month wraps without the year; the clamp then orders the months of one year.
        {"start month down past January", {{{299, 337}, 4}}, 9, 76, 9, 76},
        {"end month up past December", {{{299, 386}, 4}}, 1, 76, 1, 76},
        // The end year goes up by itself; the start year past the end year takes the end along.
        {"end decade up", {{{418, 386}, 1}}, 4, 76, 9, 86},
        {"start year past the end year", {{{430, 326}, 2}}, 4, 78, 4, 78},
        // At the ends of 1946..2025.
        {"start decade down to 1946", {{{418, 337}, 4}}, 1, 46, 9, 76},
        {"end decade up to 2025", {{{418, 386}, 6}}, 4, 76, 12, 125},
    };
    for (const Case& c : cases) {
        std::string script;
        for (const auto& [p, times] : c.presses)
            script += Repeat(Arrow(p.x, p.y), times);
        ASSERT_TRUE(Run(script + Click(kContinue)));
        EXPECT_EQ(+gScenario.campSettings[1], c.m1) << c.what;
        EXPECT_EQ(+gScenario.campSettings[2], c.y1) << c.what;
        EXPECT_EQ(+gScenario.campSettings[3], c.m2) << c.what;
        EXPECT_EQ(+gScenario.campSettings[4], c.y2) << c.what;
    }
}

TEST_F(CampaignSetupTest, AnEnemyWithAnEndDateStopsTheEndYear) {
    // Back to 1966 so that South Vietnam's flag is shown, then player 2 takes it.
    ASSERT_FALSE(Run(Arrow(418, 326 + 11) + Arrow(418, 386 + 11) + Click(kExit)));
    buttons_ = allSnaps_.back();
    ASSERT_NE(Button(FlagButtonId(24)), nullptr) << "shown for 4/66 .. 9/66";
    EXPECT_EQ(Button(FlagButtonId(76)), nullptr) << "South Yemen only from 11/67";
    const std::string pick24 = Flag(24);
    // The dates of the first run are gone, so the same two presses come again. The click at 94,
    // 330 selects player 2's slot, which must happen before the flag is clicked or the nation
    // would go to player 1.
    ASSERT_TRUE(Run(Arrow(418, 337) + Arrow(418, 397) + Click({94, 330}) + pick24 +
                    Repeat(Arrow(430, 386), 11) + Click(kContinue)));
    EXPECT_EQ(+gScenario.campNation[1], 24);
    EXPECT_EQ(+gScenario.campSettings[1], 4);
    EXPECT_EQ(+gScenario.campSettings[2], 66);
    // Nine of the eleven presses lead from 66 to 75 and the last two have no effect. The end month
    // drops from 9 to 4 with the last year, because the nation's period ends in 4/75.
    EXPECT_EQ(+gScenario.campSettings[3], 4) << "landing on the last year takes its last month";
    EXPECT_EQ(+gScenario.campSettings[4], 75);
}

TEST_F(CampaignSetupTest, DifficultyStaysInsideItsRange) {
    // Both runs start from level 0, and each presses its arrow more often than the range allows: 4
    // times up for 3, 5 times down for -3.
    ASSERT_TRUE(Run(Repeat(Arrow(257, 326), 4) + Click(kContinue)));
    EXPECT_EQ(+gScenario.difficulty, 3);
    EXPECT_TRUE(EverPrinted("Hardest=repair-20%"));
    ASSERT_TRUE(Run(Repeat(Arrow(257, 337), 5) + Click(kContinue)));
    EXPECT_EQ(+gScenario.difficulty, -3);
    EXPECT_TRUE(EverPrinted("Easiest=repair+20%"));
    // The level as an unsigned byte: -3 becomes 256 - 3 = 253.
    EXPECT_EQ(static_cast<uint8_t>(gScenario.difficulty), 253);
}

TEST_F(CampaignSetupTest, PreferencesReturnToTheRedrawnScreenWithItsValuesKept) {
    const Point prefs{497, 355};
    // Battles go from 10 to 11 and the difficulty from 0 to 1 before the preferences open. The
    // click at 520, 423 leaves them again, and the picture is taken before CONTINUE, so it shows
    // the redrawn screen.
    ASSERT_TRUE(Run(Arrow(220, 386) + Arrow(257, 326) + Click(prefs) + ClickAt(520, 423) + "wait 60\n" +
                    MoveTo(600, 470) + "shot SHOT(back)\n" + Click(kContinue)));
    EXPECT_EQ(+gScenario.campSettings[0], 11);
    EXPECT_EQ(+gScenario.difficulty, 1);
    EXPECT_TRUE(Shown("CAMPAIGN SET UP")) << "the set-up screen is drawn again after the preferences";
    EXPECT_TRUE(Shown("Hard=repair-5%"));
    EXPECT_TRUE(EverPrinted("EXIT")) << "the preferences screen was shown";
    const screen_test::ShotFrame shot = LoadShot("back");
    ASSERT_EQ(shot.width, 640);
    const screen_test::TextRec* title = FindShown("CAMPAIGN SET UP");
    ASSERT_NE(title, nullptr);
    EXPECT_GT(shot.CountOther(title->x1, title->y1, title->x2 + 1, title->y2 + 1,
                              shot.At(title->x1 - 2, title->y1)),
              10);
}

// The grid's own windows differ from the nations' periods for 60, 70 and 93; Georgia can be judged
// on the start date alone (the PBEM set-up does so); no flag outside 1946..2025.
TEST_F(CampaignSetupTest, TheGridJudgesTheWholePeriodWithItsOwnWindows) {
    // Cases come in near pairs that move one date over a limit. Nation 60 is missing from 4/91 but
    // shown from 6/91; nation 70 is shown up to 4/96 but not up to 4/106. With georgiaByStart set,
    // nation 93 is shown from 5/91 and not from 4/91.
    struct Case {
        CampaignSetupValues period;
        int georgiaByStart;
        std::vector<std::pair<int, bool>> flags;
    } const cases[] = {
        {{4, 91, 4, 96, 10, 0, 0},
         0,
         {{60, false}, {70, true}, {93, false}, {79, false}, {86, false}, {11, true}}},
        {{6, 91, 4, 96, 10, 0, 0}, 0, {{60, true}, {70, true}, {93, true}, {79, false}}},
        {{6, 91, 4, 106, 10, 0, 0}, 0, {{60, true}, {70, false}, {93, true}, {51, false}}},
        {{4, 91, 4, 96, 10, 0, 0}, 1, {{93, false}, {60, false}}},
        {{5, 91, 4, 96, 10, 0, 0}, 1, {{93, true}}},
        {{6, 90, 4, 96, 10, 0, 0}, 1, {{93, false}, {86, false}}},
        {{1, 48, 4, 75, 10, 0, 0}, 0, {{24, true}, {72, true}, {23, true}, {86, true}, {4, false}}},
        {{4, 76, 1, 126, 10, 0, 0}, 0, {{11, false}, {12, false}}}, // past 2025: no grid at all
    };
    SelectShapeFile("battle.shp");
    for (const Case& c : cases) {
        // The grid is built straight into a new menu, without the screen. Closing it after each
        // case keeps one case's flags from being found in the next.
        OpenMenu(&gMenu, 110, 330, -1, "");
        AddCampaignFlagGrid(&gMenu, c.period, c.georgiaByStart);
        for (const auto& [nation, shown] : c.flags)
            EXPECT_EQ(FindButton(&gMenu, FlagButtonId(nation)) != nullptr, shown)
                << nation << " in " << c.period.startMonth << "/" << c.period.startYear << ".."
                << c.period.endMonth << "/" << c.period.endYear << (c.georgiaByStart ? " by start" : "");
        // The tooltip is expected in every case, even in the one past 2025, so finding it doesn't
        // prove that a flag is shown.
        EXPECT_STREQ(FindTooltip(FlagButtonId(36)), "East Germany");
        CloseMenu(&gMenu);
    }
}

TEST(CampaignSetupControls, TheDifficultyTextsAndABadLevel) {
    struct Case {
        int level;
        const char* text;
        int after;
    } const cases[] = {{-3, "Easiest=repair+20%", -3}, {-1, "Easy=repair+5%", -1}, {0, "Normal", 0},
                       {2, "Harder=repair-10%", 2},    {4, "Normal", 0},           {-9, "Normal", 0}};
    for (const Case& c : cases) {
        // The function writes through the pointer, so it gets a copy. A level outside -3..3 is
        // reset to 0, which keeps the number in step with the text "Normal".
        int level = c.level;
        EXPECT_STREQ(CampaignDifficultyText(&level), c.text) << c.level;
        EXPECT_EQ(level, c.after) << c.level;
    }
}

TEST(CampaignSetupControls, TheDateStep) {
    // The step is the months between the dates times 100, divided by the battles and rounded down:
    // 1/46 to 12/125 is 959 months, so 95900 / 5 = 19180, and one month over 3 battles gives 33.
    // Equal or reversed dates give 0, and so do zero battles, where a division would fail.
    struct Case {
        int m1, y1, m2, y2, battles, step;
    } const cases[] = {{4, 76, 9, 76, 10, 50},     {4, 76, 4, 76, 10, 0}, {9, 76, 4, 76, 10, 0},
                       {1, 46, 12, 125, 5, 19180}, {5, 74, 6, 74, 3, 33}, {4, 76, 9, 76, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(CampaignDateStep(c.m1, c.y1, c.m2, c.y2, c.battles), c.step) << c.m1 << "/" << c.y1;
}

} // namespace
