// Moving a unit one hex: the detour schedule, the first-step allowance, reversing, the prompts,
// launching boats, collapsing buildings, flattened wire, bogging down on scripted dice, objectives,
// dust and the turret of a computer unit, and a walk along a searched path.
#include "data/emblems.h"
#include "view/mapview.h"
#include "data/locations.h"
#include "data/hexgeometry.h"
#include "data/random.h"
#include "data/units.h"
#include "flow/orders.h"
#include "data/orderstate.h"
#include "rules/movement/movementcosts.h"
#include "rules/movement/pathsearch.h"
#include "rules/movement/transport.h"
#include "rules/movement/unitmove.h"
#include "settings/preferences.h"
#include "support/rulesfixture.h"
#include "ui/input.h"

namespace {

using namespace rules_test;

enum : int { kTruck = kTruckClass, kSnowVehicle = 167, kAmphib = 33, kHovercraft = 239, kBargeCarrier = 48 };

class OneHexMove : public RulesTest {
  protected:
    void SetUp() override {
        RulesTest::SetUp();
        gPref[PREF_BREAK] = 1;
    }
    // The unit's hex.
    static std::pair<int, int> At(int u) { return {(int)gLoc[u].x, (int)gLoc[u].y}; }
};

// ---- Bogging down ----

struct BogCase {
    const char* what;
    int unitClass = kTankClass;
    int status = UNIT_READY;
    uint32_t flags = HEX_MUD;
    int height = 0;
    int hexesMoved = 0; // before the step
    int wire = 0;
    int reversing = 0;
    int waterSpeed = 0;
    std::vector<int32_t> before; // the draws before the bogging roll
    int k = 0;                   // the chance
};

TEST_F(OneHexMove, BoggingChanceFromClassGroundCrewAndStatus) {
    const BogCase cases[] = {
        // (2 + 1 + 7) x 100 = 1000, x 1.3 = 1300, x 1.33 = 1729, x 0.5 = 864; 864 / 60 = 14.
        {.what = "mud, first step", .before = {10, 50}, .k = 14},
        {.what = "mud, green crew (x 1.5)", .before = {60}, .k = 21},
        {.what = "mud, steady crew (/ 2)", .before = {10, 4}, .k = 7},
        {.what = "mud, pinned", .status = UNIT_PINNED, .before = {10, 50}, .k = 17},
        {.what = "mud, routed", .status = UNIT_ROUTED, .before = {10, 50}, .k = 25},
        {.what = "mud, reversing", .reversing = 1, .before = {10, 50}, .k = 21},
        {.what = "mud, truck", .unitClass = kTruck, .before = {10, 50}, .k = 51},
        {.what = "hedgerow", .flags = HEX_HEDGEROW, .before = {10, 50}, .k = 20},
        {.what = "ford", .flags = HEX_STREAM, .height = -1, .before = {10, 50}, .k = 2},
        // 3000 x 0.18 = 539 (the double nearest 0.18 lies just below it), 539 / 60 = 8.
        {.what = "shallow water, truck",
         .unitClass = kTruck,
         .flags = HEX_WATER,
         .height = -1,
         .before = {10, 50},
         .k = 8},
        {.what = "soft sand", .flags = HEX_SOFT_SAND, .before = {10, 50}, .k = 3},
        {.what = "soft sand, snow vehicle",
         .unitClass = kSnowVehicle,
         .flags = HEX_SOFT_SAND,
         .before = {10, 50},
         .k = 2},
        {.what = "swamp", .flags = HEX_SWAMP, .before = {10, 50}, .k = 16},
        {.what = "rough slope after three hexes",
         .flags = HEX_ROUGH | HEX_SLOPE,
         .hexesMoved = 2,
         .before = {10, 50},
         .k = 15},
        {.what = "wire (not flattened)", .flags = 0, .wire = 1, .before = {50, 10, 50}, .k = 16},
        {.what = "paddy with a water speed",
         .unitClass = kAmphib,
         .flags = 0,
         .waterSpeed = 5,
         .before = {10, 50},
         .k = 10},
    };
    for (const BogCase& c : cases) {
        for (int roll : {c.k - 1, c.k}) {
            MakeMap(kMapWidth, kMapHeight);
            ClearUnitTables();
            const int u = MakeUnit({.x = 10,
                                    .y = 10,
                                    .unitClass = c.unitClass,
                                    .waterSpeed = c.waterSpeed,
                                    .status = c.status,
                                    .name = "Panzer"});
            gUnit[u].hexesMoved = (uint8_t)c.hexesMoved;
            SetHex(11, 10, c.flags, c.height);
            WireAt(11, 10) = (uint8_t)c.wire;
            if (c.waterSpeed > 0) TerIdAt(11, 10) = 235;
            std::vector<int32_t> dice = c.before;
            dice.push_back(roll);
            SetRandomScript(dice.data(), (int)dice.size());
            ClearPrinted();
            EXPECT_EQ(MoveUnitOneHex(11, 10, u, 2, 1, 0, c.reversing), 1) << c.what;
            EXPECT_EQ(At(u), std::make_pair(11, 10)) << c.what;
            ExpectDiceUsed();
            const bool bogged = gUnit[u].speed == 0;
            EXPECT_EQ(bogged, roll < c.k) << c.what << ", roll " << roll;
            EXPECT_EQ(PrintedContains("Panzer IMMOBILISED "), bogged) << c.what;
            if (bogged) {
                EXPECT_EQ((int)gUnit[u].movesUsed, 0) << c.what;
            }
        }
    }
}

TEST_F(OneHexMove, TheMessageNamesTheGround) {
    const struct {
        uint32_t flags;
        const char* line;
    } cases[] = {{HEX_MUD | HEX_SWAMP, ">>> Stuck in swamp <<<"},
                 {HEX_MUD, ">>> Stuck in the mud <<<"},
                 {HEX_HEDGEROW, ">>> Stuck in hedgerow <<<"},
                 {HEX_TRENCH, ">>> Stuck in ditch <<<"}};
    for (const auto& c : cases) {
        ClearUnitTables();
        const int u = MakeUnit({.x = 10, .y = 10});
        SetHex(11, 10, c.flags);
        Dice({10, 50, 1});
        ClearPrinted();
        ASSERT_EQ(MoveUnitOneHex(11, 10, u, 2, 1, 0, 0), 1);
        EXPECT_TRUE(PrintedContains(c.line)) << PrintedText();
    }
}

TEST_F(OneHexMove, NoBoggingOnRoadsFrozenStreamsOrForHovercraft) {
    const struct {
        const char* what;
        int unitClass;
        uint32_t flags;
        int roadTile;
        int breakOn, climate, month;
        std::vector<int32_t> dice;
    } cases[] = {
        {"road through the mud", kTankClass, HEX_MUD | HEX_SECONDARY_ROAD, -1, 1, 1, 6, {}},
        {"road tile in the mud", kTankClass, HEX_MUD, 40, 1, 1, 6, {}},
        {"breakdowns switched off", kTankClass, HEX_MUD, -1, 0, 1, 6, {}},
        {"motorcycles", 49, HEX_MUD, -1, 1, 1, 6, {}},
        {"frozen stream in January", kTankClass, HEX_STREAM, -1, 1, 2, 1, {10, 50, 1}},
        {"hovercraft", kHovercraft, HEX_SWAMP, -1, 1, 1, 6, {10, 50, 1}},
    };
    for (const auto& c : cases) {
        ClearUnitTables();
        const int u = MakeUnit(
            {.x = 10, .y = 10, .unitClass = c.unitClass, .waterSpeed = c.unitClass == kHovercraft ? 8 : 0});
        SetHex(11, 10, c.flags);
        RoadAt(11, 10) = (int16_t)c.roadTile;
        gPref[PREF_BREAK] = (int16_t)c.breakOn;
        gScenario.climate = (uint8_t)c.climate;
        gScenario.month = (uint8_t)c.month;
        std::vector<int32_t> dice = c.dice;
        SetRandomScript(dice.data(), (int)dice.size());
        EXPECT_EQ(MoveUnitOneHex(11, 10, u, 2, 1, 0, 0), 1) << c.what;
        ExpectDiceUsed();
        EXPECT_GT((int)gUnit[u].speed, 0) << c.what;
        RoadAt(11, 10) = -1;
    }
}

TEST_F(OneHexMove, TheComputersReprieve) {
    gComputerSide = 0;
    gOrdersSide = 0;
    const struct {
        int status, roll;
        std::vector<int32_t> reprieve;
        bool bogged;
    } cases[] = {
        // Pinned: no x 0.15, so the chance stays 17.
        {UNIT_PINNED, 1, {79}, false},
        {UNIT_PINNED, 1, {80}, true},
        {UNIT_PINNED, 10, {80}, false}, // the chance falls to 2
        {UNIT_PINNED, 17, {}, false},
        // Ready: x 0.15 gives 129, chance 2.
        {UNIT_READY, 1, {85}, true},
        {UNIT_READY, 2, {}, false},
    };
    for (const auto& c : cases) {
        ClearUnitTables();
        const int u = MakeUnit({.x = 10, .y = 10, .status = c.status});
        SetHex(11, 10, HEX_MUD);
        std::vector<int32_t> dice = {10, 50, c.roll};
        dice.insert(dice.end(), c.reprieve.begin(), c.reprieve.end());
        SetRandomScript(dice.data(), (int)dice.size());
        ClearPrinted();
        ASSERT_EQ(MoveUnitOneHex(11, 10, u, 2, 1, 1, 0), 1);
        ExpectDiceUsed();
        EXPECT_EQ((int)gUnit[u].speed == 0, c.bogged) << c.status << " roll " << c.roll;
        EXPECT_FALSE(PrintedContains("IMMOBILISED")); // the computer is told nothing
    }
}

// ---- The detour schedule and acceptance ----

TEST_F(OneHexMove, DetourStageTwoTakesCheapStepsAndStopsWhenThePointsRunOut) {
    const int u = MakeUnit({.x = 10, .y = 10, .speed = 12});
    gUnit[u].movesUsed = 10;
    SetHex(12, 10, HEX_FIELD); // costs 3
    Dice({});
    EXPECT_EQ(MoveUnitOneHex(14, 10, u, 2, 1, 0, 0), 1);
    EXPECT_EQ(At(u), std::make_pair(11, 10));
    EXPECT_EQ((int)gUnit[u].movesUsed, 12);
    gUnit[u].movesUsed = 10;
    EXPECT_EQ(MoveUnitOneHex(14, 10, u, 2, 1, 0, 0), 0); // 3 more points than it has: no detour
    EXPECT_EQ(At(u), std::make_pair(11, 10));
    EXPECT_EQ(RandomCallCount(), 0);
}

TEST_F(OneHexMove, DetourStageZeroTriesBothSidesFirst) {
    // All clear (cost 2): the first three attempts allow only 1, so the unit tries straight on,
    // one side, the other side, and then straight on again with 3 allowed.
    const int u = MakeUnit({.x = 10, .y = 10});
    Dice({0});
    EXPECT_EQ(MoveUnitOneHex(14, 10, u, 0, 1, 0, 0), 1);
    EXPECT_EQ(At(u), std::make_pair(11, 10));
    EXPECT_EQ(DrawnNs(CALL_RANDOM_BELOW), std::vector<int>{2});
    // A road on the south-east side (cost 1) is taken at once when that side is drawn first, and
    // on the second attempt when the other side is.
    for (int side : {0, 1}) {
        ClearUnitTables();
        const int v = MakeUnit({.x = 10, .y = 10});
        SetHex(10, 11, HEX_SECONDARY_ROAD);
        Dice({side});
        EXPECT_EQ(MoveUnitOneHex(14, 10, v, 0, 1, 0, 0), 1);
        EXPECT_EQ(At(v), std::make_pair(10, 11)) << side;
        EXPECT_EQ((int)gUnit[v].retreatDir, DIR_SOUTH_EAST);
        EXPECT_EQ((int)gLoc[v].facing, DIR_SOUTH_EAST);
        ExpectDiceUsed();
    }
}

TEST_F(OneHexMove, NothingAboveNineIsEnteredExceptTheGoal) {
    // Trenches all round cost a tank 18: nine attempts, a fresh side drawn at n 1, 4 and 7.
    for (int x = 1; x < kMapWidth - 1; ++x)
        for (int y = 1; y < kMapHeight - 1; ++y)
            SetHex(x, y, HEX_TRENCH);
    SetHex(10, 10, 0);
    const int u = MakeUnit({.x = 10, .y = 10, .speed = 4});
    Dice({0, 1, 0});
    EXPECT_EQ(MoveUnitOneHex(14, 10, u, 0, 1, 0, 0), 0);
    EXPECT_EQ(At(u), std::make_pair(10, 10));
    EXPECT_EQ(DrawnNs(CALL_RANDOM_BELOW), (std::vector<int>{2, 2, 2}));
    ExpectDiceUsed();
    // The goal itself is entered by a fresh unit even at 18 points with a speed of 4: its first
    // step may cost anything below 80. Not once it has used points.
    Dice({10, 50, 99}); // the trench is soft ground: bogging draws
    EXPECT_EQ(MoveUnitOneHex(11, 10, u, 0, 1, 0, 0), 1);
    EXPECT_EQ(At(u), std::make_pair(11, 10));
    EXPECT_EQ((int)gUnit[u].movesUsed, 18);
    ExpectDiceUsed();
    gUnit[u].movesUsed = 1;
    Dice({});
    EXPECT_EQ(MoveUnitOneHex(12, 10, u, 0, 1, 0, 0), 0);
}

TEST_F(OneHexMove, AFreshUnitEntersItsCostTwelveGoal) {
    const int truck = MakeUnit({.x = 10, .y = 10, .unitClass = kTruck, .speed = 4});
    SetHex(11, 10, HEX_SWAMP); // 12 for a soft-skinned wheeled unit
    gPref[PREF_BREAK] = 0;
    Dice({});
    EXPECT_EQ(MoveUnitOneHex(11, 10, truck, 2, 1, 0, 0), 1);
    EXPECT_EQ((int)gUnit[truck].movesUsed, 12);
    EXPECT_EQ((int)gUnit[truck].hexesMoved, 1);
}

TEST_F(OneHexMove, NoDoublingBackUnlessItIsTheGoal) {
    const int u = MakeUnit({.x = 10, .y = 10});
    gUnit[u].retreatDir = DIR_NORTH_EAST;
    Dice({0});
    // South-west is the opposite of north-east: refused, so the unit swings round it.
    EXPECT_EQ(MoveUnitOneHex(8, 14, u, 2, 1, 0, 0), 1);
    EXPECT_NE(At(u), std::make_pair(9, 11));
    ClearUnitTables();
    const int v = MakeUnit({.x = 10, .y = 10});
    gUnit[v].retreatDir = DIR_NORTH_EAST;
    Dice({});
    EXPECT_EQ(MoveUnitOneHex(9, 11, v, 2, 1, 0, 0), 1);
    EXPECT_EQ(At(v), std::make_pair(9, 11));
}

TEST_F(OneHexMove, ReversingTriplesTheCostAndKeepsTheFacing) {
    const int u = MakeUnit({.x = 10, .y = 10, .facing = DIR_EAST});
    gUnit[u].retreatDir = DIR_EAST;
    gUnit[u].hullAngle = 0;
    EXPECT_EQ(MoveUnitOneHex(9, 10, u, 1, 1, 1, 1), 1);
    EXPECT_EQ(At(u), std::make_pair(9, 10));
    EXPECT_EQ((int)gUnit[u].movesUsed, 6);
    EXPECT_EQ((int)gLoc[u].facing, DIR_EAST);
    EXPECT_EQ((int)gUnit[u].retreatDir, DIR_EAST);
    EXPECT_EQ((int)gUnit[u].hullAngle, 0);
    // Into deep water it stays refused, tripled or not.
    SetHex(8, 10, HEX_WATER, -3);
    Dice({0, 0});
    EXPECT_EQ(MoveUnitOneHex(8, 10, u, 1, 1, 1, 1), 0);
    EXPECT_EQ(At(u), std::make_pair(9, 10));
}

// ---- Refusals ----

TEST_F(OneHexMove, RefusalsAndFireOrders) {
    const int u = MakeUnit({.side = 1, .x = 10, .y = 10});
    EXPECT_EQ(MoveUnitOneHex(11, 10, -1, 2, 1, 0, 0), 0);
    EXPECT_EQ(MoveUnitOneHex(11, 10, 999, 2, 1, 0, 0), 0);
    // The computer halted it: only overrideHold moves it, and only the computer's units halt.
    gComputerSide = 1;
    gUnit[u].halted = 1;
    EXPECT_EQ(MoveUnitOneHex(11, 10, u, 2, 1, 0, 0), 0);
    EXPECT_EQ(MoveUnitOneHex(11, 10, u, 2, 1, 1, 0), 1);
    gComputerSide = 0;
    EXPECT_EQ(MoveUnitOneHex(12, 10, u, 2, 1, 0, 0), 1);
    gUnit[u].halted = 0;
    // A Pinned foot unit stays; a Pinned tank moves; Abandoned or worse never.
    const int foot =
        MakeUnit({.side = 0, .x = 5, .y = 5, .unitClass = kInfantryClass, .status = UNIT_PINNED});
    EXPECT_EQ(MoveUnitOneHex(6, 5, foot, 2, 1, 0, 0), 0);
    gUnit[u].status = UNIT_ABANDONED;
    EXPECT_EQ(MoveUnitOneHex(13, 10, u, 2, 1, 0, 0), 0);
    gUnit[u].status = UNIT_READY;
    // No speed, no move; off the playable map, no move.
    gUnit[u].speed = 0;
    EXPECT_EQ(MoveUnitOneHex(13, 10, u, 2, 1, 0, 0), 0);
    gUnit[u].speed = 12;
    PlaceLoc(u, 0, 10);
    EXPECT_EQ(MoveUnitOneHex(1, 10, u, 2, 1, 0, 0), 0);
    PlaceLoc(u, 10, 10);
    // Fire orders: a bombardment is called off, a shot at a unit only without a stabiliser.
    gUnit[u].target = ORDER_BOMBARD;
    gUnit[u].targetX = 20;
    gUnit[u].spotter = 4;
    gUnit[u].stabiliser = 1;
    MoveUnitOneHex(11, 10, u, 2, 1, 0, 0);
    EXPECT_EQ((int)gUnit[u].target, ORDER_NONE);
    EXPECT_EQ((int)gUnit[u].targetX, 0);
    EXPECT_EQ((int)gUnit[u].spotter, 0);
    gUnit[u].target = (int16_t)foot;
    MoveUnitOneHex(12, 10, u, 2, 1, 0, 0);
    EXPECT_EQ((int)gUnit[u].target, foot);
    gUnit[u].stabiliser = 0;
    MoveUnitOneHex(13, 10, u, 2, 1, 0, 0);
    EXPECT_EQ((int)gUnit[u].target, ORDER_NONE);
}

// ---- Prompts ----

TEST_F(OneHexMove, BuildingPromptsOnlyAgainstTheComputer) {
    gPref[PREF_BREAK] = 0;
    const int u = MakeUnit({.side = 0, .x = 10, .y = 10});
    SetHex(11, 10, HEX_BUILDING);
    gComputerSide = 1;
    Keys("wait 1\nkey n\n"); // the refresh before the wait takes one pump
    EXPECT_EQ(MoveUnitOneHex(11, 10, u, 2, 1, 0, 0), 0);
    EXPECT_TRUE(PrintedContains("Enter this building hex [Y/N]?) \n"));
    EXPECT_EQ(At(u), std::make_pair(10, 10));
    EXPECT_EQ(gKey, 0);
    Keys("wait 1\nkey y\n");
    ClearPrinted();
    EXPECT_EQ(MoveUnitOneHex(11, 10, u, 2, 1, 0, 0), 1);
    EXPECT_EQ(At(u), std::make_pair(11, 10));
    EXPECT_TRUE(PrintedContains("**** Structure Collapses ****"));
    // Between two humans nobody is asked; the computer's own units are never asked.
    const struct { int computerSide, side; } silent[] = {{2, 0}, {0, 0}};
    for (const auto& c : silent) {
        ClearUnitTables();
        const int v = MakeUnit({.side = c.side, .x = 10, .y = 12});
        SetHex(11, 12, HEX_WOOD_BUILDING);
        gComputerSide = (int16_t)c.computerSide;
        ClearPrinted();
        Keys("");
        EXPECT_EQ(MoveUnitOneHex(11, 12, v, 2, 1, 1, 0), 1);
        EXPECT_FALSE(PrintedContains("Enter this")) << c.computerSide;
    }
    // A rough slope is asked about once the vehicle has moved three hexes.
    ClearUnitTables();
    const int w = MakeUnit({.side = 0, .x = 10, .y = 14});
    SetHex(11, 14, HEX_ROUGH | HEX_SLOPE);
    gComputerSide = 1;
    gUnit[w].hexesMoved = 3;
    Keys("wait 1\nkey N\n");
    ClearPrinted();
    EXPECT_EQ(MoveUnitOneHex(11, 14, w, 2, 1, 0, 0), 0);
    EXPECT_TRUE(PrintedContains("Enter this rough + slope hex [Y/N]?) \n"));
}

// ---- Buildings, wire, boats ----

TEST_F(OneHexMove, ACollapsingBuildingMayTrapTheVehicle) {
    const int u = MakeUnit({.x = 10, .y = 10, .name = "Tiger"});
    SetHex(11, 10, HEX_BUILDING | HEX_FIELD);
    PavedAt(11, 10) = 77;
    // The rubble (the ground changes, a building's rubble, no ruin icon), then 5: below the
    // chance of 12 (the building's cost).
    Dice({99, 0, 0, 5});
    EXPECT_EQ(MoveUnitOneHex(11, 10, u, 2, 1, 0, 0), 1);
    ExpectDiceUsed();
    EXPECT_EQ(Hex(11, 10).flags & (HEX_BUILDING | HEX_WOOD_BUILDING), 0u);
    EXPECT_NE(Hex(11, 10).flags & HEX_ROUGH, 0u);
    EXPECT_EQ(RoadAt(11, 10), 77);
    EXPECT_EQ((int)gUnit[u].speed, 0);
    EXPECT_EQ((int)gUnit[u].damage, 1);
    const LocRec& marker = gLoc[LOC_WRECK_BASE + u];
    EXPECT_EQ((int)marker.x, 11);
    EXPECT_EQ((int)marker.icon, 1483);
    EXPECT_EQ((int)marker.side, 2);
    EXPECT_TRUE(PrintedContains("Tiger IMMOBILISED "));
    EXPECT_TRUE(PrintedContains(">>>> Structure Collapses <<<<<"));
    // An engineer tank's chance is a third: 12 / 3 = 4.
    ClearUnitTables();
    const int e = MakeUnit({.x = 10, .y = 12, .unitClass = 37});
    SetHex(11, 12, HEX_WOOD_BUILDING); // 10 for tracked, 10 / 3 = 3
    Dice({99, 0, 0, 3});
    ClearPrinted();
    EXPECT_EQ(MoveUnitOneHex(11, 12, e, 2, 1, 0, 0), 1);
    EXPECT_GT((int)gUnit[e].speed, 0);
    EXPECT_TRUE(PrintedContains("**** Structure Collapses ****"));
}

TEST_F(OneHexMove, VehiclesFlattenWire) {
    const struct {
        int strength;
        std::vector<int32_t> dice;
        const char* line;
        bool gone;
    } cases[] = {
        // Chance 30 x 1.5 = 45: 10 flattens; the strand rolls 5 and 50 give 2 strands.
        {1003, {10, 5, 50, 10, 50, 99}, "Panzer FLATTENS 2 STRAND OF WIRE", false},
        {1003, {10, 50, 50, 10, 50, 99}, "Panzer FLATTENS 1 STRAND OF WIRE", false},
        {1002, {10, 5, 50}, "Panzer FLATTENS THE WIRE", true},
        {1003, {45, 10, 50, 99}, nullptr, false}, // 45 is not below the chance
    };
    for (const auto& c : cases) {
        ClearUnitTables();
        const int u = MakeUnit({.x = 10, .y = 10, .carryCost = 30, .name = "Panzer"});
        WireAt(11, 10) = 1;
        LocRec& wire = gLoc[LOC_OBSTACLE_BASE + 3];
        wire.turretFacing = (int16_t)c.strength;
        PlaceLoc(LOC_OBSTACLE_BASE + 3, 11, 10);
        std::vector<int32_t> dice = c.dice;
        SetRandomScript(dice.data(), (int)dice.size());
        ClearPrinted();
        ASSERT_EQ(MoveUnitOneHex(11, 10, u, 2, 1, 0, 0), 1);
        ExpectDiceUsed();
        if (c.line) {
            EXPECT_TRUE(PrintedContains(c.line)) << PrintedText();
        }
        EXPECT_EQ(WireAt(11, 10), c.gone ? 0 : 1);
        EXPECT_EQ((int)gLoc[LOC_OBSTACLE_BASE + 3].x, c.gone ? -1 : 11);
    }
}

TEST_F(OneHexMove, BoatsAreLaunchedIntoTheWater) {
    SetHex(11, 10, HEX_WATER, -3);
    // A barge carrier with three men puts its barge on the water; the move ends there.
    const int carrier =
        MakeUnit({.x = 10, .y = 10, .unitClass = kBargeCarrier, .men = 3, .facing = DIR_EAST});
    gUnit[carrier].boat = 1;
    gUnit[carrier].formPos = 4;
    gUnit[carrier].carryCapacity = 20;
    const int rider = MakeUnit({.x = 10, .y = 10, .unitClass = kInfantryClass, .speed = 4});
    ASSERT_EQ(LoadPassenger(carrier, rider), carrier);
    gUndoSnapshot.unit = (int16_t)carrier;
    EXPECT_EQ(MoveUnitOneHex(11, 10, carrier, 2, 1, 0, 0), 0);
    EXPECT_EQ((int)gUnit[carrier].boat, 0);
    EXPECT_EQ((int)gUnit[carrier].passenger, -1);
    EXPECT_EQ(At(rider), std::make_pair(10, 10)) << "its passengers are put ashore";
    EXPECT_EQ(gUndoSnapshot.unit, -1);
    const int barge = rider + 1;
    EXPECT_EQ((int)gLoc[barge].x, 11);
    EXPECT_EQ((int)gUnit[barge].formPos, 54);
    EXPECT_EQ((int)gUnit[barge].movesUsed, 3);
    EXPECT_EQ(At(carrier), std::make_pair(10, 10));
    // With two men it cannot.
    ClearUnitTables();
    const int weak = MakeUnit({.x = 10, .y = 10, .unitClass = kBargeCarrier, .men = 2});
    gUnit[weak].boat = 1;
    Dice({0, 0});
    MoveUnitOneHex(11, 10, weak, 2, 1, 0, 0);
    EXPECT_EQ((int)gUnit[weak].boat, 1);
    // A foot unit with a raft (boat 1) inflates it; with boat 2 it does not.
    for (int boat : {1, 2}) {
        ClearUnitTables();
        const int w = MakeWeapon({.name = "Rifle", .weaponClass = 1});
        const int foot = MakeUnit({.x = 10, .y = 10, .unitClass = kInfantryClass, .speed = 4});
        GiveWeapon(foot, 1, w);
        gUnit[foot].boat = (uint8_t)boat;
        Dice({0, 0});
        EXPECT_EQ(MoveUnitOneHex(11, 10, foot, 2, 1, 0, 0), 0);
        if (boat == 1) {
            const int raft = foot + 1;
            EXPECT_EQ((int)gUnit[foot].boat, 0);
            EXPECT_EQ((int)gLoc[raft].x, 11);
            EXPECT_EQ((int)gUnit[raft].men, 3);
            EXPECT_EQ((int)gUnit[raft].weapon[0], w);
            EXPECT_EQ((int)gUnit[raft].ammo[0][AMMO_HE], 40);
        } else {
            EXPECT_EQ((int)gUnit[foot].boat, 2);
            EXPECT_EQ((int)gLoc[foot + 1].x, -1);
        }
    }
    // No free slot: nothing is launched and the carrier keeps its barge and passengers.
    ClearUnitTables();
    const int full = MakeUnit({.x = 10, .y = 10, .unitClass = kBargeCarrier, .men = 3});
    gUnit[full].boat = 1;
    gUnit[full].carryCapacity = 20;
    const int aboard = MakeUnit({.x = 10, .y = 10, .unitClass = kInfantryClass, .speed = 4});
    ASSERT_EQ(LoadPassenger(full, aboard), full);
    for (int i = 2; i < MAX_UNITS_PER_SIDE; ++i)
        MakeUnit({.x = 3, .y = 3});
    EXPECT_EQ(MoveUnitOneHex(11, 10, full, 2, 1, 0, 0), 0);
    EXPECT_EQ((int)gUnit[full].boat, 1);
    EXPECT_EQ((int)gUnit[full].passenger, aboard);
    EXPECT_EQ((int)gUnit[aboard].carrier, full);
}

// ---- Objectives, dust, turret ----

TEST_F(OneHexMove, AWalkAlongAPathTakesAnObjectiveAndRaisesDust) {
    gScenario.zone = 0; // desert
    gScenario.visibility = 80;
    gScenario.vhX[0] = 9;
    gScenario.vhY[0] = 10;
    gScenario.vhOwner[0] = 1;
    const int u = MakeUnit({.side = 0, .x = 5, .y = 10, .speed = 30});
    const int steps = FindPath(u, 32000, 5, 10, 12, 10);
    ASSERT_EQ(steps, 7);
    for (int i = steps - 1; i >= 0; --i) {
        gUndoSnapshot.unit = (int16_t)u;
        ASSERT_EQ(MoveUnitOneHex(gPath[i].x, gPath[i].y, u, 2, 1, 0, 0), 1) << i;
        EXPECT_EQ(At(u), std::make_pair((int)gPath[i].x, (int)gPath[i].y));
        EXPECT_EQ((int)gLoc[u].facing, DIR_EAST);
        EXPECT_EQ((int)gUnit[u].hullAngle, 0);
        const int moved = steps - i;
        EXPECT_EQ((int)gUnit[u].hexesMoved, moved);
        EXPECT_EQ((int)gUnit[u].movesUsed, 2 * moved);
        EXPECT_EQ((int)gUnit[u].retreatDir, DIR_EAST);
        // Dust once it has moved more than three hexes, or the objective: the undo record goes.
        const bool cleared = moved > 3 || (gPath[i].x == 9 && gPath[i].y == 10);
        EXPECT_EQ(gUndoSnapshot.unit == -1, cleared) << "step " << moved;
    }
    EXPECT_EQ(gScenario.vhOwner[0], 0);
    const LocRec& flag = gLoc[LOC_FLAG_BASE];
    EXPECT_EQ((int)flag.x, 9);
    EXPECT_EQ((int)flag.y, 10);
    EXPECT_EQ((int)flag.side, 2);
    EXPECT_EQ((int)flag.facing, 5);
    EXPECT_EQ((int)flag.icon, GetNationEmblemFrame(gScenario.nation[0], 3) + 9500);
    // In the temperate zone no dust rises.
    ClearUnitTables();
    gScenario.zone = 1;
    const int v = MakeUnit({.side = 0, .x = 5, .y = 12, .speed = 30});
    gUnit[v].hexesMoved = 5;
    gUndoSnapshot.unit = (int16_t)v;
    EXPECT_EQ(MoveUnitOneHex(6, 12, v, 2, 1, 0, 0), 1);
    EXPECT_EQ(gUndoSnapshot.unit, v);
}

TEST_F(OneHexMove, ObjectiveFlagsAndCapture) {
    gScenario.nation[0] = gScenario.nation[1] = 20;
    gScenario.vhX[3] = 7;
    gScenario.vhY[3] = 8;
    gScenario.vhOwner[3] = 0;
    const int u = MakeUnit({.side = 1, .x = 7, .y = 8});
    CaptureObjectivesAtUnit(u);
    EXPECT_EQ(gScenario.vhOwner[3], 1);
    EXPECT_EQ((int)gLoc[LOC_FLAG_BASE + 3].icon,
              GetNationEmblemFrame(100, 3) + 9500); // same nations: side 1 shows 100
    EXPECT_EQ((int)gLoc[LOC_FLAG_BASE + 3].x, 7);
    EXPECT_EQ(gCursorX, 7);
    EXPECT_EQ(gCursorY, 8);
    // A Retreating unit takes nothing on the way.
    gScenario.vhX[4] = 9;
    gScenario.vhY[4] = 8;
    gScenario.vhOwner[4] = 0;
    PlaceLoc(u, 8, 8);
    gUnit[u].status = UNIT_RETREATING;
    EXPECT_EQ(MoveUnitOneHex(9, 8, u, 2, 1, 0, 0), 1);
    EXPECT_EQ(gScenario.vhOwner[4], 0);
    ShowObjectiveFlag(-1);
    ShowObjectiveFlag(21);
}

TEST_F(OneHexMove, TheComputersTurretFollowsTheHullOrItsTarget) {
    gComputerSide = 1;
    const int enemy = MakeUnit({.side = 0, .x = 10, .y = 4});
    const int u = MakeUnit({.side = 1, .x = 10, .y = 10});
    gLoc[u].icon2 = 5;
    gLoc[u].turretFacing = DIR_WEST;
    EXPECT_EQ(MoveUnitOneHex(11, 10, u, 2, 1, 0, 0), 1);
    EXPECT_EQ((int)gLoc[u].turretFacing, DIR_EAST);
    EXPECT_EQ((int)gUnit[u].turretAngle, 0);
    gUnit[u].stabiliser = 1;
    gUnit[u].target = (int16_t)enemy;
    // The turret is laid as the hull turns, before the unit leaves (11, 10).
    EXPECT_EQ(MoveUnitOneHex(12, 10, u, 2, 1, 0, 0), 1);
    EXPECT_EQ((int)gLoc[u].turretFacing, HexDirection(nullptr, 11, 10, 10, 4));
    EXPECT_EQ((int)gUnit[u].turretAngle, HexBearing(11, 10, 10, 4));
    // A human player's turret is left to the player; so is one without a turret.
    gLoc[enemy].turretFacing = DIR_WEST;
    gLoc[enemy].icon2 = 5;
    AlignTurretAfterMove(enemy, enemy);
    EXPECT_EQ((int)gLoc[enemy].turretFacing, DIR_WEST);
    gLoc[u].icon2 = -1;
    gLoc[u].turretFacing = DIR_WEST;
    AlignTurretAfterMove(u, u);
    EXPECT_EQ((int)gLoc[u].turretFacing, DIR_WEST);
}

TEST_F(OneHexMove, ATrenchDigsTheUnitIn) {
    const int u = MakeUnit({.x = 10, .y = 10, .unitClass = kInfantryClass, .speed = 8});
    SetHex(11, 10, HEX_TRENCH);
    gUnit[u].dugIn = 0;
    EXPECT_EQ(MoveUnitOneHex(11, 10, u, 2, 1, 0, 0), 1);
    EXPECT_EQ((int)gUnit[u].dugIn, 1);
    EXPECT_EQ(MoveUnitOneHex(12, 10, u, 2, 1, 0, 0), 1);
    EXPECT_EQ((int)gUnit[u].dugIn, 0);
}

} // namespace
