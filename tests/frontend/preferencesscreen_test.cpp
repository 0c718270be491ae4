// The preferences screen run headless: its layout at two sizes, the steps and limits of the
// handicaps, battle points and air sorties, typed numbers, the items locked while two humans
// play, the troop-quality steppers under TRAINING, the map items and the file written on leaving.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "data/gamestate.h"
#include "data/passwords.h"
#include "data/units.h"
#include "frontend/preferencesscreen.h"
#include "ui/soundfx.h"
#include "screenfixture.h"
#include "data/battlestate.h"
#include "settings/preferences.h"
#include "support/toolkitfixture.h"
#include "support/typedkeys.h"

namespace {

// Points of the 640 x 480 layout: the increase and decrease steppers and "Enter a number" of a
// side-0 row at y, and the same of a side-1 row.
struct RowPoints {
    // Each pair holds x and then y, the order in which Click passes them on to ClickAt.
    int up[2], down[2], enter[2];
};
// The two steppers sit 12 pixels apart with the number field halfway between them: for y 77 the
// increase point is (423, 84), the decrease point (423, 96) and the entry field (408, 90).
RowPoints Side0Row(int y) {
    return {{423, y + 7}, {423, y + 19}, {408, y + 13}};
}
// Same offsets as a side-0 row, 160 pixels further right, so both sides of one item share a y.
RowPoints Side1Row(int y) {
    return {{583, y + 7}, {583, y + 19}, {568, y + 13}};
}
// These points belong to the 640 x 480 layout too; the 1024 x 768 run hands kExit to ClickAt
// unchanged.
constexpr int kExit[2] = {520, 423};
constexpr int kMines[2] = {296, 384};
constexpr int kSoundFx[2] = {83, 191};
constexpr int kTraining[2] = {296, 428};

class PreferencesScreenTest : public screen_test::ScreenTest {
  protected:
    // Starts from a state in which no item is locked: no battle running and one side played by the
    // computer. The lock test overrides these globals per case. Nations 7 and 11 are the ones
    // whose names the tooltips and column headings are compared with.
    void SetUp() override {
        ScreenTest::SetUp();
        gComputerSide = 1;
        gGameRunning = 0;
        gInEditor = 0;
        gChoosingBattleSetup = 0;
        gScenario.nation[0] = 7;
        gScenario.nation[1] = 11;
    }
    // Clears flags that the lock test raises, so that a later test in the same process does not
    // start inside a battle or its set-up. gInEditor is put back by that test itself.
    void TearDown() override {
        gGameRunning = 0;
        gChoosingBattleSetup = 0;
        ScreenTest::TearDown();
    }
    // The preferences file the screen reads on entry: the defaults with these lines.
    void WritePreferencesFile(const std::string& lines) {
        // The section heading is added here, so callers pass bare KEY=value lines, each with its
        // own line end. It has to run before RunPreferencesScreen, which takes its starting values
        // from the file.
        toolkit_test::WriteText("game data/Game Preferences.ini", "[PREFERENCES]\n" + lines);
    }
    // A file that cannot be opened gives an empty string, so a search in it ends in npos and the
    // test fails instead of crashing.
    std::string ReadPreferencesFile() const {
        std::ifstream in("game data/Game Preferences.ini");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::string Click(const int* point) const { return ClickAt(point[0], point[1]); }
    // Ends a script: a pause for the last click to take effect, the pointer parked at (600, 460),
    // then EXIT, which makes RunPreferencesScreen return and write the file.
    std::string Leave() const { return "wait 30\n" + MoveTo(600, 460) + ClickAt(kExit[0], kExit[1]); }
    // Confirms the number with Enter. The Esc case builds its own keys, because this helper would
    // accept the value.
    static std::string Typed(const std::string& digits) {
        return TypedKeysScript(digits + "<Enter>") + "wait 30\n";
    }
};

class PreferencesSizeTest : public PreferencesScreenTest,
                            public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(PreferencesSizeTest, EveryItemLiesInsideTheScreenAndNoTwoOverlap) {
    UseScreenSize(GetParam().first, GetParam().second);
    Script("wait 50\n" + MoveTo(600, 460) + "shot SHOT(preferences)\n" + ClickAt(kExit[0], kExit[1]));
    // Both arguments are 1, as in the second run of the map test, because MAP WIDTH and MAP HEIGHT
    // are expected below; that test's run with 0, 0 shows neither.
    RunPreferencesScreen(1, 1);
    ExpectEverythingOnScreen();
    for (const char* text :
         {"GENERAL PREFERENCES", "PLAYER PREFERENCES", "REALISM PREFERENCES", "SEARCHING", "TANK TOUGHNESS",
          "MAP WIDTH", "MAP HEIGHT", "ARTY EFFECTIVENESS", "OPFIRE ON TURN"})
        EXPECT_TRUE(Shown(text)) << text;
    EXPECT_TRUE(Shown(NationName(7)));
    EXPECT_TRUE(Shown(NationName(11)));
    // Labels and values keep apart from each other and from every control but their own.
    for (size_t i = 0; i < drawn_.size(); ++i) {
        // Starting j at i + 1 compares each pair of texts once. The bounds are inclusive: a text
        // ending at x 20 and another starting at x 20 on the same line count as overlapping.
        const screen_test::TextRec& a = drawn_[i];
        for (size_t j = i + 1; j < drawn_.size(); ++j) {
            const screen_test::TextRec& b = drawn_[j];
            EXPECT_FALSE(a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2)
                << "\"" << a.text << "\" and \"" << b.text << "\" overlap";
        }
        for (const screen_test::ButtonSnap& b : buttons_) {
            // A control may carry its own label, and EXIT is left out of the comparison
            // altogether.
            if (b.label == a.text || b.id == PREF_ID_EXIT) continue;
            // A control's id is a base plus the item number, so the same three selectors, items 17
            // to 19, have to be excluded under both the decrease and the increase base.
            const bool hotSpot = b.id < PREF_ID_DECREASE ||
                                 (b.id >= PREF_ID_DECREASE + 17 && b.id <= PREF_ID_DECREASE + 19) ||
                                 (b.id >= PREF_ID_INCREASE + 17 && b.id <= PREF_ID_INCREASE + 19);
            if (hotSpot) continue; // the toggles' and selectors' hot spots lie over their own pictures
            // Here the button's right and bottom edges are exclusive: with a button from x 10 to
            // 20, a text starting at 20 passes, while a text ending at 10 fails.
            EXPECT_FALSE(a.x1 < b.x2 && b.x1 <= a.x2 && a.y1 < b.y2 && b.y1 <= a.y2)
                << "\"" << a.text << "\" under button " << b.id;
        }
    }
    EXPECT_NE(Button(PREF_ID_INCREASE + 33), nullptr) << "MAP WIDTH";
    EXPECT_NE(Button(PREF_ID_DECREASE + 41), nullptr) << "MAP HEIGHT";
    EXPECT_EQ(Tooltip(PREF_ID_EXIT), "Return to last screen");
    EXPECT_EQ(Tooltip(PREF_ID_ENTER + 20), "Enter a number");
    // Items 20 and 21 are the same setting for side 0 and side 1, which is why the two tooltips
    // differ in the nation's name.
    EXPECT_EQ(Tooltip(PREF_ID_INCREASE + 20),
              std::string(NationName(7)) + ", SEARCHING is 100, press to increase");
    EXPECT_EQ(Tooltip(PREF_ID_DECREASE + 21),
              std::string(NationName(11)) + ", SEARCHING is 100, press to decrease");
    EXPECT_EQ(Tooltip(PREF_ID_INCREASE + 17), "SOUND VOLUME is 2, press to increase");
    EXPECT_EQ(Tooltip(PREF_ID_INCREASE + 32), "ARTY EFFECTIVENESS is 100, press to increase");

    // The picture: the BATTLE FX switch (on) differs from the HEX-GRID switch (off).
    const screen_test::ShotFrame shot = LoadShot("preferences");
    // Stops before the pixel loop when the picture has the wrong size, since the loop reads at
    // positions that depend on it.
    ASSERT_EQ(shot.width, GetParam().first);
    // Compares two areas of 71 x 29 pixels, 105 rows apart, shifted by the layout's offset on the
    // larger screen. More than 200 of the 2059 pixels must differ, so a few stray pixels are not
    // taken for a different switch position.
    int differ = 0;
    for (int y = 0; y < 29; ++y)
        for (int x = 0; x < 71; ++x)
            differ += shot.At(dx_ + 48 + x, dy_ + 123 + y) != shot.At(dx_ + 48 + x, dy_ + 228 + y);
    EXPECT_GT(differ, 200);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PreferencesSizeTest,
                         ::testing::Values(std::make_pair(640, 480), std::make_pair(1024, 768)));

TEST_F(PreferencesScreenTest, SearchingStaysWithinThirtyAndTwoHundredFiftyTypedNumbersIncluded) {
    // Both values start one step from their limit, so the second click of each pair tests the
    // stop: 240 goes to 250 and stays, 40 goes to 30 and stays.
    WritePreferencesFile("PREF_SPOT0=240\nPREF_SPOT1=40\n");
    const RowPoints side0 = Side0Row(77), side1 = Side1Row(77);
    Script("wait 30\n" + Click(side0.up) + Click(side0.up) + Click(side1.down) + Click(side1.down) + Leave());
    RunPreferencesScreen(1, 0);
    EXPECT_EQ(gPref[PREF_SPOT0], 250);
    EXPECT_EQ(gPref[PREF_SPOT1], 30);
    EXPECT_TRUE(Shown("250%"));
    EXPECT_TRUE(Shown("30%"));

    // This run starts from the 250 and 30 that the first run saved, so the final values alone
    // would not show that typing worked. The printed "500" proves that the digits arrived before
    // the value was limited.
    Script("wait 30\n" + Click(side0.enter) + Typed("500") + Click(side1.enter) + Typed("7") + Leave());
    RunPreferencesScreen(1, 0);
    EXPECT_EQ(gPref[PREF_SPOT0], 250) << "typed 500";
    EXPECT_EQ(gPref[PREF_SPOT1], 30) << "typed 7";
    EXPECT_TRUE(EverPrinted("Search %  500"));
    EXPECT_NE(ReadPreferencesFile().find("PREF_SPOT1=30"), std::string::npos) << "written on leaving";

    // An accepted 9 would have been raised to the minimum of 30, so 250 afterwards can come only
    // from the entry being dropped.
    Script("wait 30\n" + Click(side0.enter) + TypedKeysScript("9<Esc>") + "wait 30\n" + Leave());
    RunPreferencesScreen(1, 0);
    EXPECT_EQ(gPref[PREF_SPOT0], 250) << "Esc keeps the value";
}

TEST_F(PreferencesScreenTest, BattlePointsStepByTwoHundredFiftyAndShowXxxAtTheDefault) {
    // 200 is less than one step of 250: the decrease stops at 0 rather than at -50, and the
    // following increase gives 250, not 450.
    WritePreferencesFile("PREF_POINT0=200\n");
    const RowPoints points = Side0Row(257);
    // After the first click the pointer rests on the decrease stepper (257 + 19 = 276), so a
    // drawing with the value at 0 is recorded before the increase changes it.
    Script("wait 30\n" + Click(points.down) + "wait 30\n" + MoveTo(423, 276) + Click(points.up) + Leave());
    RunPreferencesScreen(1, 0);
    EXPECT_EQ(PrefItemValue(36), 250);
    // The third snapshot is indexed next, so fewer than three must end the test here.
    ASSERT_GE(allSnaps_.size(), 3u);
    bool atDefault = false;
    for (const screen_test::ButtonSnap& b : allSnaps_[2])
        atDefault =
            atDefault || (b.id == PREF_ID_DECREASE + 36 &&
                          b.tooltip == std::string("BATTLE POINTS for ") + NationName(7) + " is at default");
    EXPECT_TRUE(atDefault) << "after 200 went down to 0";
    EXPECT_TRUE(EverPrinted("XXX"));
    EXPECT_TRUE(Shown("250"));

    struct Case {
        // Typed numbers need not be multiples of the step, as 64999 shows. 99 and 100 mark the
        // lower edge: anything typed below 100 is expected to fall back to 0, the default.
        const char* typed;
        int points;
    } const cases[] = {{"70000", 65000}, {"99", 0}, {"100", 100}, {"64999", 64999}};
    for (const Case& c : cases) {
        Script("wait 30\n" + Click(points.enter) + Typed(c.typed) + Leave());
        RunPreferencesScreen(1, 0);
        EXPECT_EQ(PrefItemValue(36), c.points) << c.typed;
    }
    // Relies on the last case having left 64999 in the file: 64999 + 250 = 65249, which is cut to
    // 65000. Reordering the cases would weaken this check.
    Script("wait 30\n" + Click(points.up) + Leave());
    RunPreferencesScreen(1, 0);
    EXPECT_EQ(PrefItemValue(36), 65000) << "at most 65000";
    // 65000 does not fit a signed 16-bit word, where it reads as 65000 - 65536 = -536; without the
    // cast the comparison would fail.
    EXPECT_EQ(static_cast<uint16_t>(gPref[PREF_POINT0]), 65000) << "word 80 holds it unsigned";
}

TEST_F(PreferencesScreenTest, AirSortiesGoDownToMinusOneTheDefault) {
    // Side 0 needs one click to reach -1 and the second must change nothing; side 1 starts at the
    // maximum, so its increase must leave 50.
    WritePreferencesFile("PREF_AIR0=0\nPREF_AIR1=50\n");
    const RowPoints side0 = Side0Row(287), side1 = Side1Row(287);
    Script("wait 30\n" + Click(side0.down) + Click(side0.down) + Click(side1.up) + Leave());
    RunPreferencesScreen(1, 0);
    EXPECT_EQ(gPref[PREF_AIR0], -1);
    EXPECT_EQ(gPref[PREF_AIR1], 50);
    // For sorties the default marker stands for -1, because 0 is a real choice here, unlike in the
    // battle points.
    EXPECT_TRUE(Shown("XXX"));
    EXPECT_TRUE(Shown("50"));
    EXPECT_EQ(Tooltip(PREF_ID_INCREASE + 38),
              std::string("AIR SORTIES for ") + NationName(7) + " is at default");
}

TEST_F(PreferencesScreenTest, RealismItemsAreLockedWhileTwoHumansPlayButSoundStillToggles) {
    struct Case {
        // The fields are the state set before the run; argument is the first argument of
        // RunPreferencesScreen. The last two-human cases differ from the first by one flag each,
        // so each flag's effect on the lock shows by itself.
        int computerSide, running, pbem, setup, editor, argument;
        bool locked;
    } const cases[] = {
        {2, 1, 0, 0, 0, 0, true},  // two humans in a battle
        {2, 1, 0, 0, 0, 1, true},  // whatever the caller passes
        {1, 1, 1, 0, 0, 1, true},  // a PBEM password is set
        {2, 1, 0, 1, 0, 1, false}, // the battle's set-up screen: the players settle it together
        {2, 1, 0, 0, 1, 1, false}, // the scenario editor
        {2, 0, 0, 0, 0, 1, false}, // from the main menu
        {1, 1, 0, 0, 0, 0, false}, // against the computer
    };
    for (const Case& c : cases) {
        // Both switches start at 1, so a click that got through shows as 0 and a refused one as 1.
        WritePreferencesFile("PREF_MINES=1\nPREF_SOUND=1\n");
        gComputerSide = static_cast<int16_t>(c.computerSide);
        gGameRunning = static_cast<uint8_t>(c.running);
        gChoosingBattleSetup = static_cast<uint8_t>(c.setup);
        gInEditor = static_cast<uint8_t>(c.editor);
        if (c.pbem) {
            ASSERT_EQ(SetPbemPassword(0, "pw"), 1);
            gPref[PREF_MINES] = gPref[PREF_SOUND] = 1; // the file is not read in a PBEM game
        }
        Script("wait 30\n" + Click(kMines) + Click(kSoundFx) + Leave());
        RunPreferencesScreen(c.argument, 0);
        EXPECT_EQ(gPref[PREF_MINES], c.locked ? 1 : 0) << "case " << &c - cases;
        EXPECT_EQ(gPref[PREF_SOUND], 0) << "SOUND FX may always change";
        // Asked while the case's globals are still set, because the answer depends on them. Item
        // 15 follows the lock; item 2 must stay free in all cases.
        EXPECT_EQ(IsPrefItemLocked(15), c.locked);
        EXPECT_FALSE(IsPrefItemLocked(2));
        // Comparing the result of == with the flag tests both directions: a locked case must show
        // this text and an unlocked one must not.
        EXPECT_EQ(Tooltip(PREF_ID_INCREASE + 20) == "SEARCHING can not be changed in two player games",
                  c.locked);
        // Must come after the lock queries. The password is set in one case but not assigned in
        // the others, so if left in place it would lock the cases that follow.
        SetPbemPassword(0, "");
        gInEditor = 0;
    }
}

TEST_F(PreferencesScreenTest, TroopQualityStepsDoNothingUnderTraining) {
    WritePreferencesFile("PREF_COUNTRY_EXP=1\nPREF_TROOP_QUAL0=70\n");
    const RowPoints quality = Side0Row(167);
    // Had the early actions counted, the value would run 75, 90, 85 and end at 90. With them
    // ignored, 70 takes the one step of 5 after the TRAINING click and ends at 75.
    Script("wait 30\n" + Click(quality.up) + Click(quality.enter) + Typed("90") + MoveTo(600, 460) +
           Click(quality.down) + Click(kTraining) + Click(quality.up) + Leave());
    RunPreferencesScreen(1, 0);
    EXPECT_EQ(gPref[PREF_COUNTRY_EXP], 0);
    EXPECT_EQ(gPref[PREF_TROOP_QUAL0], 75) << "only the step after TRAINING went off counted";
    bool disabled = false;
    for (const screen_test::ButtonSnap& b : allSnaps_[2])
        disabled = disabled ||
                   (b.id == PREF_ID_INCREASE + 26 && b.tooltip == "Disabled, turn off TRAINING to enable");
    EXPECT_TRUE(disabled);
}

TEST_F(PreferencesScreenTest, MapItemsAppearOnlyForANewMapAndSetTheMapSizeOnLeaving) {
    // Sizes that are neither the preference's default nor a multiple of its step, so any write by
    // the first run would be noticed.
    gMaxX = 33;
    gMaxY = 44;
    // Clicks where the map steppers would be. The screen must ignore these points when the items
    // are not shown, not merely leave out their pictures.
    Script("wait 30\n" + ClickAt(576, 334) + ClickAt(416, 334) + Leave());
    RunPreferencesScreen(0, 0);
    EXPECT_EQ(Button(PREF_ID_INCREASE + 33), nullptr);
    EXPECT_FALSE(EverPrinted("MAP WIDTH"));
    EXPECT_EQ(gPref[PREF_MAP_WIDTH], 100) << "no hidden control answers";
    EXPECT_EQ(gMaxX, 33);
    EXPECT_EQ(gMaxY, 44);

    // The second point lies 12 pixels lower than in the first run, on the decrease stepper. One
    // step of 5 takes the width from 100 to 105 and the height down to 75.
    Script("wait 30\n" + ClickAt(576, 334) + ClickAt(416, 346) + Leave());
    RunPreferencesScreen(1, 1);
    EXPECT_EQ(gMaxX, 105);
    EXPECT_EQ(gMaxY, 75);
    EXPECT_NE(ReadPreferencesFile().find("PREF_MAP_HEIGHT=75"), std::string::npos);
}

TEST_F(PreferencesScreenTest, SelectorsStopAtZeroAndFour) {
    // Each selector starts one step from its end, so the second click would leave the range 0 to 4
    // if it were not stopped.
    WritePreferencesFile("PREF_SOUND_VOL=3\nPREF_DELAY=1\n");
    // SOUND VOLUME's right half twice, MESSAGE DELAY's left half twice.
    Script("wait 30\n" + ClickAt(100, 88) + ClickAt(100, 88) + ClickAt(262, 88) + ClickAt(262, 88) + Leave());
    RunPreferencesScreen(1, 0);
    EXPECT_EQ(gPref[PREF_SOUND_VOL], 4);
    EXPECT_EQ(gPref[PREF_DELAY], 0);
}

TEST(PreferenceItems, StepsAndLimitsOfEveryKind) {
    struct Case {
        PrefItemKind kind;
        int step, least, most;
    } const cases[] = {
        {PREF_ITEM_SELECTOR, 1, 0, 4},     {PREF_ITEM_PERCENT, 10, 30, 250},
        {PREF_ITEM_QUALITY, 5, 30, 120},   {PREF_ITEM_ARTILLERY, 10, 10, 1000},
        {PREF_ITEM_POINTS, 250, 0, 65000}, {PREF_ITEM_SORTIES, 1, -1, 50},
        {PREF_ITEM_MAP_WIDTH, 5, 20, 160}, {PREF_ITEM_MAP_HEIGHT, 5, 20, 200},
    };
    // These limits are the ones the screen tests above reach by clicking; a change to a step or
    // limit has to be made in both places.
    for (const Case& c : cases) {
        EXPECT_EQ(PrefItemStep(c.kind), c.step) << c.kind;
        EXPECT_EQ(PrefItemMinimum(c.kind), c.least) << c.kind;
        EXPECT_EQ(PrefItemMaximum(c.kind), c.most) << c.kind;
    }
    // The table has empty entries, because its index is the item number that the control ids are
    // built from. They are skipped, so the total is of real items.
    int shown = 0;
    for (const PrefItemRec& it : gPrefItems)
        shown += it.kind != PREF_ITEM_NONE;
    EXPECT_EQ(shown, 41);
    // Ties the item numbers 36 and 37 to their preference words; the battle-points test reads item
    // 36 by number and would otherwise check the wrong setting after a renumbering.
    EXPECT_EQ(gPrefItems[36].word, PREF_POINT0);
    EXPECT_EQ(gPrefItems[37].word, PREF_POINT1);
}

} // namespace
