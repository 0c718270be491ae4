// Retreat moves and deep water: the walk along a path and past a detour, the exit at a side edge,
// refusals, a hidden computer unit, and who drowns on deep water.
#include "data/hexgeometry.h"
#include "data/locations.h"
#include "data/random.h"
#include "data/units.h"
#include "flow/orders.h"
#include "rules/fire/fireorder.h"
#include "rules/movement/retreatmoves.h"
#include "support/rulesfixture.h"

namespace {

using namespace rules_test;

class RetreatMoves : public RulesTest {
  protected:
    static std::pair<int, int> At(int u) { return {gLoc[u].x, gLoc[u].y}; }
};

TEST_F(RetreatMoves, AWalkFollowsThePathToItsGoal) {
    // Five steps at 3 points (clear ground, 1 more for a unit that is not Ready).
    const int u = MakeUnit({.x = 10, .y = 10, .speed = 20, .status = UNIT_RETREATING, .name = "Cromwell"});
    gStopAction = 1;
    Dice({});
    RetreatUnitTowards(u, 6, 12);
    EXPECT_EQ(At(u), std::make_pair(6, 12));
    EXPECT_EQ(gStepsMoved, 5);
    EXPECT_EQ((int)gUnit[u].movesUsed, 15);
    EXPECT_EQ(gStopAction, 0);
    EXPECT_TRUE(PrintedContains("Cromwell RETREATING\n"));
}

TEST_F(RetreatMoves, AfterADetourTheWalkAimsAtTheGoal) {
    // Dragon's teeth on the goal: the search must cross them, the tank may not. Refused at the
    // last step it swings aside; with the path used up it keeps aiming at the goal, swinging round
    // it, until its points run out.
    DragonAt(7, 10) = 1;
    const int u = MakeUnit({.x = 10, .y = 10, .speed = 12});
    Dice({0, 0, 0, 0}); // one side drawn for each refused step
    RetreatUnitTowards(u, 7, 10);
    ExpectDiceUsed();
    EXPECT_EQ(gStepsMoved, 6);
    EXPECT_EQ(At(u), std::make_pair(6, 11));
    EXPECT_EQ((int)gUnit[u].movesUsed, 12);
}

TEST_F(RetreatMoves, ABrokenUnitAtASideEdgeLeavesTheBattle) {
    const struct {
        int status, goalX;
        bool exits;
    } cases[] = {{UNIT_ROUTED, 1, true}, {UNIT_RETREATING, -7, true}, {UNIT_READY, 1, false}};
    for (const auto& c : cases) {
        ClearUnitTables();
        ClearPrinted();
        const int u = MakeUnit({.x = 4, .y = 10, .status = c.status, .name = "Sherman"});
        RetreatUnitTowards(u, c.goalX, 10);
        EXPECT_EQ(gUnit[u].offMapNow, c.exits ? 1 : 0) << c.status;
        EXPECT_EQ(PrintedContains("Sherman EXITS MAP"), c.exits) << c.status;
        if (c.exits)
            EXPECT_EQ(At(u), std::make_pair(-1, -1));
        else
            EXPECT_EQ(At(u), std::make_pair(1, 10)); // the goal pulled into the playable map
    }
    // On the right-hand edge the same.
    ClearUnitTables();
    const int r = MakeUnit({.x = kMapWidth - 5, .y = 10, .status = UNIT_ROUTED});
    RetreatUnitTowards(r, kMapWidth + 3, 10);
    EXPECT_EQ(gUnit[r].offMapNow, 1);
}

TEST_F(RetreatMoves, NoPathNoMoveButAnAdjacentGoalIsTried) {
    // A double ring of impassable ground round (15, 10): no route even with 32,000 points.
    for (int x = 11; x <= 19; ++x)
        for (int y = 6; y <= 14; ++y)
            if (HexDistance(15, 10, x, y) == 1 || HexDistance(15, 10, x, y) == 2)
                SetHex(x, y, HEX_IMPASSABLE);
    const int u = MakeUnit({.x = 8, .y = 10, .status = UNIT_RETREATING});
    gStepsMoved = 77;
    gUndoSnapshot.unit = -1;
    RetreatUnitTowards(u, 15, 10);
    EXPECT_EQ(At(u), std::make_pair(8, 10));
    EXPECT_EQ(gStepsMoved, 77);
    // Next to an impassable goal the single step is tried, and fails.
    PlaceLoc(u, 12, 10);
    SetHex(13, 10, HEX_IMPASSABLE);
    RetreatUnitTowards(u, 13, 10);
    EXPECT_EQ(At(u), std::make_pair(12, 10));
    EXPECT_EQ(gStepsMoved, 0);
}

TEST_F(RetreatMoves, UnitsThatCannotRetreat) {
    const int u = MakeUnit({.x = 10, .y = 10, .status = UNIT_RETREATING});
    const struct {
        const char* what;
        void (*spoil)(UnitRec&);
    } cases[] = {
        {"200 points used", [](UnitRec& r) { r.movesUsed = 200; }},
        {"carried", [](UnitRec& r) { r.carrier = 3; }},
        {"no speed", [](UnitRec& r) { r.speed = 0; }},
        {"off the map", [](UnitRec& r) { r.offMapNow = 1; }},
        {"not in use", [](UnitRec& r) { r.inUse = 0; }},
    };
    for (const auto& c : cases) {
        const UnitRec keep = gUnit[u];
        c.spoil(gUnit[u]);
        RetreatUnitTowards(u, 5, 10);
        EXPECT_EQ(At(u), std::make_pair(10, 10)) << c.what;
        gUnit[u] = keep;
    }
    RetreatUnitTowards(-1, 5, 10);
    RetreatUnitTowards(1000, 5, 10);
    RetreatUnitTowards(u, 7, 10);
    EXPECT_EQ(At(u), std::make_pair(7, 10));
}

TEST_F(RetreatMoves, AHiddenComputerUnitRetreatsUnseen) {
    gComputerSide = 1;
    const int u = MakeUnit({.side = 1, .x = 10, .y = 10, .status = UNIT_RETREATING, .hidden = 1});
    RetreatUnitTowards(u, 14, 10);
    EXPECT_EQ(At(u), std::make_pair(14, 10));
    EXPECT_TRUE(Printed().empty()) << PrintedText();
    // Seen, it is announced; and on turn 0 nothing is shown.
    gLoc[u].hidden = 0;
    gUnit[u].movesUsed = 0;
    RetreatUnitTowards(u, 17, 10);
    EXPECT_TRUE(PrintedContains("RETREATING"));
    ClearPrinted();
    gScenario.turn = 0;
    gUnit[u].movesUsed = 0;
    RetreatUnitTowards(u, 20, 10);
    EXPECT_EQ(At(u), std::make_pair(20, 10));
    EXPECT_TRUE(Printed().empty());
}

TEST_F(RetreatMoves, DeepWaterDrownsWhatCannotSwim) {
    SkipTableCheck(); // a passenger linked one way only
    const int deep = -3;
    for (int x = 5; x <= 16; ++x)
        SetHex(x, 10, HEX_WATER, deep);
    SetHex(13, 10, HEX_WATER | HEX_WOOD_BRIDGE, deep);
    SetHex(14, 10, HEX_WATER, -1);
    SetHex(15, 10, HEX_WATER | HEX_STREAM, deep);
    SetHex(16, 10, HEX_WATER | HEX_SWAMP, deep);
    struct Case {
        const char* what;
        UnitSpec desc;
        void (*extra)(UnitRec&);
        bool drowns;
    };
    const Case cases[] = {
        {"truck", {.x = 5, .y = 10, .unitClass = kTruckClass}, nullptr, true},
        {"amphibian", {.x = 6, .y = 10, .unitClass = 33, .waterSpeed = 5}, nullptr, false},
        {"hovercraft", {.x = 7, .y = 10, .unitClass = 239}, nullptr, false},
        {"helicopter", {.x = 8, .y = 10, .unitClass = 53}, nullptr, false},
        {"carried", {.x = 9, .y = 10, .unitClass = kInfantryClass}, [](UnitRec& r) { r.carrier = 0; }, false},
        {"off-map kind", {.x = 10, .y = 10, .unitClass = 10}, [](UnitRec& r) { r.isOffMapKind = 1; }, false},
        {"reinforcement", {.x = 11, .y = 10}, [](UnitRec& r) { r.reinforceTurn = 4; }, false},
        {"tank", {.x = 12, .y = 10}, nullptr, true},
        {"on a bridge", {.x = 13, .y = 10, .unitClass = kTruckClass}, nullptr, false},
        {"shallow water", {.x = 14, .y = 10, .unitClass = kTruckClass}, nullptr, false},
        {"stream", {.x = 15, .y = 10, .unitClass = kTruckClass}, nullptr, false},
        {"swamp", {.x = 16, .y = 10, .unitClass = kTruckClass}, nullptr, false},
    };
    int slot[std::size(cases)];
    for (size_t i = 0; i < std::size(cases); ++i) {
        slot[i] = MakeUnit(cases[i].desc);
        if (cases[i].extra) cases[i].extra(gUnit[slot[i]]);
    }
    DestroyUnitsInDeepWater();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const bool gone = gUnit[slot[i]].status == UNIT_DESTROYED;
        EXPECT_EQ(gone, cases[i].drowns) << cases[i].what;
        EXPECT_EQ(gLoc[slot[i]].x == -1, cases[i].drowns) << cases[i].what;
    }
}

TEST_F(RetreatMoves, MineletWeaponsAreKnockedOutExceptOffMapMinelets) {
    const int minelet = MakeWeapon({.name = "Minelet", .weaponClass = 15});
    const int gun = MakeWeapon({.name = "Gun", .weaponClass = 1});
    const int tank = MakeUnit({.x = 5, .y = 5});
    const int mrl = MakeUnit({.x = 6, .y = 5, .unitClass = 210});
    const int unused = MakeUnit({.x = 7, .y = 5});
    for (int u : {tank, mrl, unused}) {
        GiveWeapon(u, 0, gun);
        GiveWeapon(u, 2, minelet);
    }
    gUnit[unused].inUse = 0;
    DestroyUnitsInDeepWater();
    EXPECT_EQ(gUnit[tank].weaponOut[2], 1);
    EXPECT_EQ(gUnit[tank].weaponOut[0], 0);
    EXPECT_EQ(gUnit[unused].weaponOut[2], 1);
    EXPECT_EQ(gUnit[mrl].weaponOut[2], 0);
}

} // namespace
