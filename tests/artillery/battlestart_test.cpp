// Battle-start preparation, priority target hexes with their allowance, and plan markers.
#include "artilleryfixture.h"
#include "view/mapview.h"
#include "data/battlestate.h"
#include "rules/support/battlestart.h"
#include "rules/support/prioritytargets.h"

namespace {

using namespace artillery_test;

// Checks what is settled before the first shot: units lose sight of each other, transport aircraft
// leave the map, each side may register target hexes, and planned fire orders appear as map
// markers. The tests write the global tables gUnit, gLoc, gPri and gScenario directly, call one
// rule function and read the same tables back. The gPri entries matter twice, for the hexes they
// hold and for the shown flag that showing and removing the markers switches. RemovePlanMarkers is
// judged by what it leaves behind, so ShowPlanMarkers has to run before it.
class BattleStart : public ArtilleryTest {};

TEST_F(BattleStart, NoUnitSeesAnotherAndEveryUnitIsHidden) {
    const int a = MakeUnit({.side = 0, .x = 5, .y = 5});
    const int b = MakeUnit({.side = 1, .x = 8, .y = 5});
    // Sight is set in both directions, since LosAt(a, b) and LosAt(b, a) are separate entries and
    // clearing one would leave the other standing.
    LosAt(a, b) = 1;
    LosAt(b, a) = 1;
    PrepareUnitsForBattle();
    EXPECT_EQ(LosAt(a, b), 0);
    EXPECT_EQ(LosAt(b, a), 0);
    EXPECT_EQ(+gLoc[a].hidden, 1);
    EXPECT_EQ(+gLoc[b].hidden, 1);
}

TEST_F(BattleStart, TransportAircraftAndTheirPassengersWaitOffTheMap) {
    const int plane = MakeUnit({.side = 0, .x = 5, .y = 5, .unitClass = 61});
    gUnit[plane].isAir = 1;
    // The aircraft starts dug in so that the test can tell whether lifting it clears that state as
    // well as its position.
    gUnit[plane].dugIn = 1;
    // A chain of 14 passengers: the first and 12 further links are lifted, the 14th is not.
    int previous = plane;
    int chain[14];
    for (int& p : chain) {
        p = MakeUnit({.side = 0, .x = -1, .y = -1, .unitClass = rules_test::kInfantryClass});
        gUnit[p].dugIn = 1;
        // Each link is written at both ends: carrier points back to the unit before, passenger
        // forward to this one. previous must then move on, or all 14 units would overwrite the
        // same link of the plane.
        gUnit[p].carrier = static_cast<int16_t>(previous);
        gUnit[previous].passenger = static_cast<int16_t>(p);
        previous = p;
    }
    // This aircraft is off the map before the preparation starts. Its rider shows whether the lift
    // is skipped for it: had it run, the rider's offMapNow would have become 1.
    const int waiting = MakeUnit({.side = 0, .x = -1, .y = -1, .unitClass = 60});
    gUnit[waiting].isAir = 1;
    gUnit[waiting].offMapNow = 1;
    const int rider = MakeUnit({.side = 0, .x = -1, .y = -1, .unitClass = rules_test::kInfantryClass});
    gUnit[waiting].passenger = static_cast<int16_t>(rider);
    gUnit[rider].carrier = static_cast<int16_t>(waiting);
    SkipTableCheck(); // passengers off the map with their carrier
    PrepareUnitsForBattle();
    const UnitRec& p = gUnit[plane];
    EXPECT_EQ(+p.offMapNow, 1);
    EXPECT_EQ(+p.isOffMapKind, 1);
    EXPECT_EQ(+p.canIndirect, 1);
    EXPECT_EQ(+p.dugIn, 0);
    EXPECT_LT(+gLoc[plane].x, 0) << "taken off the map";
    EXPECT_EQ(+gLoc[plane].hidden, 1);
    // Indices 0 to 12 are the 13 lifted links. Because the walk has a fixed limit, a ring of
    // passenger links could not keep it going forever.
    for (int k = 0; k < 13; ++k) {
        EXPECT_EQ(+gUnit[chain[k]].offMapNow, 1) << k;
        EXPECT_EQ(+gUnit[chain[k]].dugIn, 0) << k;
    }
    EXPECT_EQ(+gUnit[chain[13]].offMapNow, 0) << "the 14th passenger keeps its state";
    EXPECT_EQ(+gUnit[chain[13]].dugIn, 1);
    EXPECT_EQ(+gUnit[rider].offMapNow, 0) << "an aircraft already off the map is left alone";
}

TEST_F(BattleStart, PassengerLinksOutsideTheTableEndTheChain) {
    const int glider = MakeUnit({.side = 0, .x = 5, .y = 5, .unitClass = 47});
    gUnit[glider].isAir = 1;
    // 1000 is no slot of the unit table, so following the link would read outside gUnit. The
    // aircraft itself must still be lifted.
    gUnit[glider].passenger = 1000;
    SkipTableCheck();
    PrepareUnitsForBattle();
    EXPECT_EQ(+gUnit[glider].offMapNow, 1);
    // One index below the table and one above it. Nothing is read back here; the calls just have
    // to return.
    LiftPassengersOffMap(-5);
    LiftPassengersOffMap(1000);
}

class PriorityTargets : public ArtilleryTest {};

TEST_F(PriorityTargets, AllowanceByMissionAndObservers) {
    // Side 0's mission sets the base: assault 5, defend 4, advance 3, delay 2. An observer adds 1
    // in 1944 and 2 in 1980, and one with ew 15 and rangeFinder 20 adds 5, so the delay row gives
    // 2 + 5 = 7. Three such observers on an assault would come to 5 + 15 = 20, which the cap cuts
    // to 10. When both missions are the same the result is 1, and the two observers of that row
    // add nothing.
    struct Row {
        const char* what;
        int mission0, mission1;
        int year;
        int observers, ew, rangeFinder;
        int allowance;
    };
    for (const Row& r : {Row{"assault", MISSION_ASSAULT, MISSION_DEFEND, 44, 0, 0, 0, 5},
                         Row{"advance", MISSION_ADVANCE, MISSION_DEFEND, 44, 0, 0, 0, 3},
                         Row{"delay", MISSION_DELAY, MISSION_ASSAULT, 44, 0, 0, 0, 2},
                         Row{"defend", MISSION_DEFEND, MISSION_ASSAULT, 44, 0, 0, 0, 4},
                         Row{"same missions", MISSION_DEFEND, MISSION_DEFEND, 44, 2, 0, 0, 1},
                         Row{"an observer", MISSION_DELAY, MISSION_ASSAULT, 44, 1, 0, 0, 3},
                         Row{"a modern observer", MISSION_DELAY, MISSION_ASSAULT, 80, 1, 0, 0, 4},
                         Row{"laser and range finder", MISSION_DELAY, MISSION_ASSAULT, 80, 1, 15, 20, 7},
                         Row{"capped at ten", MISSION_ASSAULT, MISSION_DEFEND, 80, 3, 15, 20, 10}}) {
        SCOPED_TRACE(r.what);
        // Observers of an earlier row must be gone, or they would raise the count: the row after
        // the one with two observers expects 2 + 1 = 3.
        Fresh();
        gScenario.mission[0] = static_cast<uint8_t>(r.mission0);
        gScenario.mission[1] = static_cast<uint8_t>(r.mission1);
        gScenario.year = static_cast<uint8_t>(r.year);
        for (int k = 0; k < r.observers; ++k) {
            const int fo = Observer(3 + k, 3);
            gUnit[fo].ew = static_cast<uint8_t>(r.ew);
            gUnit[fo].rangeFinder = static_cast<uint8_t>(r.rangeFinder);
        }
        MakeUnit({.side = 1, .x = 20, .y = 20, .unitClass = kForwardObserver}); // the other side's
        EXPECT_EQ(PriorityTargetAllowance(0), r.allowance);
    }
    gInEditor = 1;
    EXPECT_EQ(PriorityTargetAllowance(0), 10) << "the scenario editor";
    gInEditor = 0;
}

TEST_F(PriorityTargets, ToggleAddsAndFreesWithinTheAllowanceOnly) {
    gScenario.mission[0] = MISSION_DELAY; // allowance 2
    gScenario.mission[1] = MISSION_ASSAULT;
    gCursorX = 5, gCursorY = 6;
    TogglePriorityTarget(0);
    // Only the column changes, so the second hex is (7, 6). The toggle takes its hex from the
    // cursor globals, and the argument names the side whose list is used.
    gCursorX = 7;
    TogglePriorityTarget(0);
    EXPECT_EQ(IsPriorityTargetHex(0, 5, 6), 1);
    EXPECT_EQ(IsPriorityTargetHex(0, 7, 6), 1);
    EXPECT_EQ(IsPriorityTargetHex(1, 7, 6), 0);
    gCursorX = 9;
    TogglePriorityTarget(0);
    // The allowance of 2 is used up by (5, 6) and (7, 6), so the third toggle changes nothing.
    EXPECT_EQ(IsPriorityTargetHex(0, 9, 6), 0) << "a full allowance takes nothing more";
    // An entry beyond the allowance still counts but the toggle cannot free it.
    gPri[0][6] = PriRec{1, 0, 11, 11};
    gCursorX = 11, gCursorY = 11;
    TogglePriorityTarget(0);
    EXPECT_EQ(IsPriorityTargetHex(0, 11, 11), 1);
    gCursorX = 5, gCursorY = 6;
    TogglePriorityTarget(0);
    EXPECT_EQ(IsPriorityTargetHex(0, 5, 6), 0) << "toggled off";
    EXPECT_EQ(+gPri[0][0].shown, 1) << "the toggle shows the markers";
    // Side 0 still holds (7, 6), so the 0 comes from the side number: 2 is no side and must not
    // index gPri.
    EXPECT_EQ(IsPriorityTargetHex(2, 7, 6), 0);
}

TEST_F(PriorityTargets, PlanMarkersShowEachPlannedMissionAndGoAway) {
    // The icon depends on both order and class: the same bombardment order gives 1800 for the
    // off-map battery and 1817 for class 50. An icon of 0 in this table means that no marker is
    // expected.
    struct Row {
        int unitClass, order, icon;
    };
    int units[5];
    const Row rows[5] = {{kOffMapArtillery, ORDER_BOMBARD, 1800},
                         {kOffMapArtillery, ORDER_SMOKE, 1803},
                         {61, ORDER_CLUSTER, 1816},
                         {50, ORDER_BOMBARD, 1817},
                         {kOffMapArtillery, ORDER_AREA_FIRE, 0}};
    for (int k = 0; k < 5; ++k) {
        units[k] = Battery(rows[k].unitClass, 2 + k, 2, 10 + k, 12);
        gUnit[units[k]].target = static_cast<int16_t>(rows[k].order);
    }
    const int enemy = Battery(kOffMapArtillery, 20, 2, 15, 15);
    // Battery makes units of side 0, and the side is kept in the unit record as well as the
    // location record, so both have to be switched.
    gUnit[enemy].side = 1;
    gLoc[enemy].side = 1;
    gOrdersSide = 0;
    ShowPlanMarkers();
    for (int k = 0; k < 5; ++k) {
        // A marker has its own location record, at LOC_PLAN_BASE plus the unit's index. It stands
        // on the target hex (10 + k, 12), not on the battery's hex (2 + k, 2).
        const LocRec& m = gLoc[LOC_PLAN_BASE + units[k]];
        if (rows[k].icon == 0) {
            EXPECT_LT(+m.x, 0) << k;
            continue;
        }
        EXPECT_EQ(+m.x, 10 + k);
        EXPECT_EQ(+m.y, 12);
        EXPECT_EQ(+m.icon, rows[k].icon);
        EXPECT_EQ(+m.facing, 5);
        EXPECT_EQ(+m.icon2, -1);
        EXPECT_EQ(+m.hidden, 1);
    }
    EXPECT_LT(+gLoc[LOC_PLAN_BASE + enemy].x, 0) << "only the acting side's plans";
    EXPECT_EQ(+gPri[0][9].shown, 1);
    RemovePlanMarkers();
    // The fifth unit is left out because its area fire never had a marker.
    for (int k = 0; k < 4; ++k)
        EXPECT_LT(+gLoc[LOC_PLAN_BASE + units[k]].x, 0);
    EXPECT_EQ(+gPri[0][9].shown, 0);
}

} // namespace
