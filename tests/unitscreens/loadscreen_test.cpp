// The load and unload screen under a scripted player: a loaded carrier unloads at once; a click
// loads with the unit clicked, after the refusals in their order; the distance allowed in battle,
// with a boat and in set-up; the larger capacity carries, the clicked unit on a tie; the buttons.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "view/mapdraw.h"
#include "view/mapview.h"
#include "data/gamestate.h"
#include "data/locations.h"
#include "orders/unitscreens.h"
#include "rules/movement/transport.h"
#include "data/battlestate.h"
#include "ui/screen.h"
#include "unitscreenfixture.h"

namespace unitscreens_test {
namespace {

class LoadScreen : public UnitScreenTest {
  protected:
    void SetUp() override {
        UnitScreenTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        squad_ = AddUnit(0, "Rifle Sqd", 1, 4, 6);
        carrier_ = AddUnit(0, "M2 Bradley", 0, 4, 6);
        ASSERT_TRUE(squad_ >= 0 && carrier_ >= 0);
        std::strcpy(gUnit[squad_].name, "Alpha");
        std::strcpy(gUnit[carrier_].name, "Bravo");
        gUnit[carrier_].carryCapacity = 99; // room for any foot unit
        ASSERT_GT(gUnit[carrier_].carryCapacity, gUnit[squad_].carryCapacity);
        LayOutScreen();
        SetZoomLevel(gZoom);
        CentreViewOnHex(gLoc[squad_].x, gLoc[squad_].y, 0, 0);
    }
    // The script that clicks the unit on the map, then leaves with q (the mouse goes there first,
    // so that the view does not scroll at the screen's edge meanwhile).
    std::string ClickThenLeave(int unit) {
        int px = 0, py = 0;
        EXPECT_TRUE(PointOnUnit(unit, &px, &py)) << unit;
        const std::string at = std::to_string(px) + " " + std::to_string(py);
        return "move " + at + "\nwait 20\nclick " + at + "\nwait 1200\nkey q\n";
    }
    int squad_ = -1, carrier_ = -1;
};

TEST_F(LoadScreen, AClickLoadsIntoTheLargerCarrier) {
    Script(ClickThenLeave(carrier_));
    EXPECT_EQ(RunLoadUnloadScreen(squad_), carrier_);
    EXPECT_EQ((int)gUnit[squad_].carrier, carrier_);
    EXPECT_EQ((int)gUnit[carrier_].passenger, squad_);
    // The carrier's turn: it unloads at once, no screen, the last one out becomes current.
    ClearLines();
    Script("");
    EXPECT_EQ(RunLoadUnloadScreen(carrier_), squad_);
    EXPECT_EQ((int)gUnit[squad_].carrier, -1);
    EXPECT_EQ((int)gUnit[carrier_].passenger, -1);
    EXPECT_FALSE(WasPrinted("Load Unit"));
}

TEST_F(LoadScreen, TheCarrierClickingItsPassengerLoadsToo) {
    Script(ClickThenLeave(squad_));
    EXPECT_EQ(RunLoadUnloadScreen(carrier_), carrier_);
    EXPECT_EQ((int)gUnit[squad_].carrier, carrier_);
}

TEST_F(LoadScreen, RefusalsInTheirOrder) {
    const int enemy = AddUnit(1, "Rifle Sqd", 0, 8, 6);
    const int far = AddUnit(0, "M2 Bradley", 2, 5, 6);
    const int fleeing = AddUnit(0, "M2 Bradley", 3, 4, 8);
    ASSERT_TRUE(enemy >= 0 && far >= 0 && fleeing >= 0);
    std::strcpy(gUnit[far].name, "Charlie");
    gUnit[far].carryCapacity = 99;
    std::strcpy(gUnit[fleeing].name, "Delta");
    PlaceLoc(fleeing, gLoc[squad_].x, gLoc[squad_].y);
    gUnit[fleeing].status = UNIT_RETREATING;
    gLoc[enemy].hidden = 0;
    struct Case {
        int clicked;
        const char* message;
    } const cases[] = {
        {squad_, "<<<CANNOT LOAD SELF>>>"},
        {enemy, "<<<WRONG PLAYER>>>"},
        {far, "<<< Charlie IS TOO FAR AWAY>>>"},
        {fleeing, "<<< Delta IS FLEEING>>>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        ClearLines();
        Script(ClickThenLeave(c.clicked));
        EXPECT_EQ(RunLoadUnloadScreen(squad_), squad_);
        EXPECT_TRUE(WasPrinted(c.message));
        EXPECT_EQ((int)gUnit[squad_].carrier, -1);
    }
    // A fixed auxiliary unit in set-up: the auxiliary message comes before the distance.
    gScenario.turn = 0;
    gUnit[far].auxMark = 2;
    ClearLines();
    Script(ClickThenLeave(far));
    EXPECT_EQ(RunLoadUnloadScreen(squad_), squad_);
    EXPECT_TRUE(WasPrinted("'Fixed Auxiliary'"));
    EXPECT_FALSE(WasPrinted("TOO FAR"));
    // In the editor the auxiliary mark does not refuse.
    gInEditor = 1;
    Script(ClickThenLeave(far));
    EXPECT_EQ(RunLoadUnloadScreen(squad_), far);
}

TEST_F(LoadScreen, TheDistanceAllowedByBattleBoatAndSetUp) {
    const int next = AddUnit(0, "M2 Bradley", 2, 5, 6);
    ASSERT_GE(next, 0);
    gUnit[next].carryCapacity = 99;
    ASSERT_EQ(gUnit[squad_].unitClass == 41 || gUnit[squad_].unitClass == 42, false);
    struct Case {
        int turn, editor, boatClass;
        bool loads;
    } const cases[] = {
        {2, 0, -1, false}, // battle: the same hex only
        {2, 0, 41, true},  // a landing barge takes passengers from the next hex
        {2, 0, 42, true},  // so does an assault boat
        {0, 0, -1, true},  // set-up: any distance
        {2, 1, -1, true},  // the editor too
    };
    const int nextClass = gUnit[next].unitClass;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.turn) + " " + std::to_string(c.editor) + " " +
                     std::to_string(c.boatClass));
        gScenario.turn = (uint8_t)c.turn;
        gInEditor = (uint8_t)c.editor;
        gUnit[next].unitClass = (uint8_t)(c.boatClass >= 0 ? c.boatClass : nextClass);
        ClearLines();
        Script(ClickThenLeave(next));
        const int result = RunLoadUnloadScreen(squad_);
        if (c.loads) {
            EXPECT_EQ(result, next);
            EXPECT_EQ((int)gUnit[squad_].carrier, next);
            EjectPassengers(next, 1, 0, 0, 0);
            PlaceLoc(squad_, kOffsetX + 4, kOffsetY + 6);
        } else {
            EXPECT_EQ(result, squad_);
            EXPECT_TRUE(WasPrinted("IS TOO FAR AWAY"));
        }
        gUnit[squad_].carrier = -1;
    }
}

TEST_F(LoadScreen, OnEqualCapacityTheClickedUnitCarries) {
    const int other = AddUnit(0, "Rifle Sqd", 2, 4, 6);
    ASSERT_GE(other, 0);
    for (int u : {squad_, other})
        gUnit[u].carryCapacity = 99;
    Script(ClickThenLeave(other));
    EXPECT_EQ(RunLoadUnloadScreen(squad_), other);
    EXPECT_EQ((int)gUnit[squad_].carrier, other);
    EjectPassengers(other, 1, 0, 0, 0);
    PlaceLoc(squad_, gLoc[other].x, gLoc[other].y);
    // The other way round.
    Script(ClickThenLeave(squad_));
    EXPECT_EQ(RunLoadUnloadScreen(other), squad_);
    EXPECT_EQ((int)gUnit[other].carrier, squad_);
    // A smaller capacity clicked: the unit itself carries.
    EjectPassengers(squad_, 1, 0, 0, 0);
    PlaceLoc(other, gLoc[squad_].x, gLoc[squad_].y);
    gUnit[other].carryCapacity = 98;
    Script(ClickThenLeave(other));
    EXPECT_EQ(RunLoadUnloadScreen(squad_), squad_);
    EXPECT_EQ((int)gUnit[other].carrier, squad_);
}

TEST_F(LoadScreen, AFleeingUnitAndBadSlotsOpenNothing) {
    gUnit[squad_].status = UNIT_ROUTED;
    Script("");
    EXPECT_EQ(RunLoadUnloadScreen(squad_), squad_);
    EXPECT_TRUE(WasPrinted("<<< Alpha IS FLEEING>>>"));
    EXPECT_FALSE(WasPrinted("Load Unit"));
    EXPECT_EQ(RunLoadUnloadScreen(-1), -1);
    EXPECT_EQ(RunLoadUnloadScreen(MAX_UNITS), MAX_UNITS);
    gUnit[carrier_].inUse = 0;
    EXPECT_EQ(RunLoadUnloadScreen(carrier_), carrier_);
    gUnit[carrier_].inUse = 1;
}

TEST_F(LoadScreen, TheButtonsAndTheirKeys) {
    // Cancel and Esc leave with the unit; the panel is drawn with its title inside the right panel.
    for (const char* key : {"q", "Esc"}) {
        ClearLines();
        Script(std::string("wait 20\nkey ") + key + "\n");
        EXPECT_EQ(RunLoadUnloadScreen(squad_), squad_);
        EXPECT_TRUE(WasPrinted("Load Unit"));
        const PaneRec* panel = PaneAt(PANE_RIGHT_PANEL);
        EXPECT_LE(RightmostTextEndOfPane(PANE_RIGHT_PANEL), panel->x2 - panel->x1);
    }
    // l mounts the platoon's foot units on this hex into its transports: the carrier is current.
    Script("wait 20\nkey l\n");
    EXPECT_EQ(RunLoadUnloadScreen(squad_), carrier_);
    EXPECT_EQ((int)gUnit[squad_].carrier, carrier_);
    EjectPassengers(carrier_, 1, 0, 0, 0);
    // d in battle: the whole platoon, wherever it stands.
    PlaceLoc(squad_, kOffsetX + 6, kOffsetY + 6);
    Script("wait 20\nkey d\n");
    const int result = RunLoadUnloadScreen(squad_);
    EXPECT_TRUE(result == carrier_ || result == squad_);
    // Nothing to mount: the unit itself.
    EjectPassengers(carrier_, 1, 0, 0, 0);
    gUnit[carrier_].formation = -1;
    Script("wait 20\nkey l\n");
    EXPECT_EQ(RunLoadUnloadScreen(squad_), squad_);
}

} // namespace
} // namespace unitscreens_test
