// The SET OBJ screen under a scripted designer on the test battlefield: the value and owner
// steps with their ends, walking the objectives, placing one by the cursor keys and by a click,
// and clearing and setting all of them.
#include <gtest/gtest.h>

#include <string>

#include "battle/mapview.h"
#include "data/gamestate.h"
#include "frontend/objectiveeditor.h"
#include "shell/mainmenu.h"
#include "shell/preferences.h"
#include "support/layoutcheck.h"
#include "support/objectiverow.h"
#include "support/typedkeys.h"
#include "ui/screen.h"
#include "unitscreenfixture.h"

namespace unitscreens_test {
namespace {

class ObjectiveEditor : public UnitScreenTest {
  protected:
    void SetUp() override {
        UnitScreenTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        gInEditor = 1;
        objective_row::PlaceObjectivesInARow(50);
        gPref[PREF_OBJ_FLAGS] = 1;
    }
    void TearDown() override {
        gInEditor = 0;
        UnitScreenTest::TearDown();
    }
    void Run(const std::string& keys) {
        Script("wait 30\n" + keys + "wait 30\nkey q\nwait 20\n");
        RunObjectiveEditor();
    }
    static std::string Keys(const std::string& keys) { return TypedKeysScript(keys) + "wait 20\n"; }
};

TEST_F(ObjectiveEditor, ValuesStepByFiveBetweenFiveAndTwoFortyFive) {
    struct Case {
        int start;
        const char* keys;
        int end;
    } const cases[] = {
        {240, "a", 245}, {241, "a", 241}, {245, "aa", 245}, {10, "s", 5},
        {9, "s", 9},     {5, "ss", 5},    {50, "aas", 55},
    };
    for (const Case& c : cases) {
        gScenario.vhValue[0] = static_cast<uint8_t>(c.start);
        Run(Keys(c.keys));
        EXPECT_EQ(+gScenario.vhValue[0], c.end) << c.start << " " << c.keys;
    }
    EXPECT_TRUE(WasPrinted("SET OBJ"));
    EXPECT_TRUE(WasPrinted("MOVE CURSOR TO NEW OBJECTIVE"));
    EXPECT_TRUE(WasPrinted("Objective Value: 55"));
}

// The current objective's lines stay readable while the help line shows a button's tooltip.
TEST_F(ObjectiveEditor, TheHelpLineLeavesTheObjectiveLinesReadable) {
    layout_check::StartLayoutRecording();
    Run("move " + std::to_string(gRegion[PANE_RIGHT_PANEL].x1 + 10) + " 28\nwait 200\n");
    layout_check::ExpectLayoutHolds("objective editor");
    layout_check::StopLayoutRecording();
    EXPECT_TRUE(WasPrinted("Move Cursor to the Next Victory Objective [n]\n"));
}

TEST_F(ObjectiveEditor, TheOwnerStepsToNobodyAndBackToPlayerOne) {
    Run(Keys("v"));
    EXPECT_EQ(+gScenario.vhOwner[0], 0) << "nobody, then side 0";
    Run(Keys("vv"));
    EXPECT_EQ(+gScenario.vhOwner[0], 2);
    EXPECT_EQ(gPref[PREF_OBJ_FLAGS], 1) << "the flags are shown after the owner change";
}

TEST_F(ObjectiveEditor, TheCursorKeysAndEnterPlaceTheCurrentObjective) {
    // Previous from objective 0 is objective 20; it goes one hex east and one row down.
    Run(Keys("po6<Enter>"));
    EXPECT_EQ(+gScenario.vhX[20], 31);
    EXPECT_EQ(+gScenario.vhY[20], 10);
    Run(Keys("2<Enter>a"));
    EXPECT_EQ(+gScenario.vhX[0], 10);
    EXPECT_EQ(+gScenario.vhY[0], 11);
    EXPECT_EQ(+gScenario.vhValue[0], 55);
    EXPECT_EQ(gLoc[2000].x, 10);
    EXPECT_EQ(gLoc[2000].y, 11);
    EXPECT_EQ(gPref[PREF_OBJ_FLAGS], 1);
    EXPECT_EQ(BlockAt(10, 11).mark, 0) << "leaving clears the dark hexes";
}

TEST_F(ObjectiveEditor, AClickOnTheMapPlacesTheObjective) {
    int px = 0, py = 0;
    HexPointWhenCentredOn(10, 10, 13, 12, &px, &py);
    Run("click " + std::to_string(px) + " " + std::to_string(py) + "\nwait 30\n");
    EXPECT_EQ(+gScenario.vhX[0], 13);
    EXPECT_EQ(+gScenario.vhY[0], 12);
}

TEST_F(ObjectiveEditor, ClearingAndSettingAllObjectives) {
    // N keeps the hexes and still offers both prompts.
    Run(Keys("cn") + Keys("70<Enter>") + Keys("1<Enter>"));
    for (int i = 0; i < MAX_VICTORY_HEXES; ++i) {
        EXPECT_EQ(+gScenario.vhX[i], 10 + i);
        EXPECT_EQ(+gScenario.vhValue[i], 70);
        EXPECT_EQ(+gScenario.vhOwner[i], 1);
    }
    EXPECT_TRUE(WasPrinted("Clear all Victory hexes (Y/N)?"));
    // 251 and Esc leave the values; 3 leaves the owners.
    Run(Keys("cn") + Keys("251<Enter>") + Keys("3<Enter>"));
    Run(Keys("cn") + Keys("<Esc>") + Keys("<Esc>"));
    for (int i = 0; i < MAX_VICTORY_HEXES; ++i) {
        EXPECT_EQ(+gScenario.vhValue[i], 70);
        EXPECT_EQ(+gScenario.vhOwner[i], 1);
    }
    // Y moves every objective to (2, 2).
    Run(Keys("cy") + Keys("0<Enter>") + Keys("2<Enter>"));
    for (int i = 0; i < MAX_VICTORY_HEXES; ++i) {
        EXPECT_EQ(+gScenario.vhX[i], 2);
        EXPECT_EQ(+gScenario.vhY[i], 2);
        EXPECT_EQ(+gScenario.vhValue[i], 0);
        EXPECT_EQ(+gScenario.vhOwner[i], 2);
    }
}

} // namespace
} // namespace unitscreens_test
