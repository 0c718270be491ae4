// Line of sight and visibility: visibility ranges and budgets, sight lines over woods, buildings,
// hills and smoke, the radar reach at aircraft, concealment and detection values worked out by
// hand, eye heights and the flying height of helicopters.
#include <cstdint>

#include "flow/orders.h"
#include "sightfixture.h"

namespace {

using rules_test::kInfantryClass;
using rules_test::kTankClass;

// As a target this class counts as airborne for radar. As an observer it still detects at 15
// degrees off its hull angle, and not at 16.
constexpr int kFighterBomber = 44;
// SetHelicopterAltitude works out the height of a unit of this class. The same call leaves a
// tank's height alone.
constexpr int kHelicopter = 53;

class LineOfSight : public SightTest {};

// The range is the larger of the scenario's visibility and the unit's own vision. The expected
// budgets equal the larger of visibility + 1 and vision, held to 30: 20/0 gives 21, 5/12 gives 12
// and 20/45 gives 30. Even visibility 0 leaves a budget of 1.
TEST_F(LineOfSight, VisibilityRangeHasNoCapButTheBudgetStopsAtThirty) {
    const int u = MakeUnit({});
    const struct {
        int visibility, vision, range, budget;
    } cases[] = {{20, 0, 20, 21}, {20, 45, 45, 30}, {99, 0, 99, 30},
                 {5, 0, 5, 6},    {5, 12, 12, 12},  {0, 0, 0, 1}};
    for (const auto& c : cases) {
        gScenario.visibility = (uint8_t)c.visibility;
        gUnit[u].vision = (uint8_t)c.vision;
        EXPECT_EQ(VisibilityRange(u), c.range) << c.visibility << "/" << c.vision;
        EXPECT_EQ(SightBudget(u), c.budget) << c.visibility << "/" << c.vision;
    }
    // The last case left visibility at 0, so it is set again. With an index that names no unit
    // there is no vision to compare, and the answer is the scenario's value alone.
    gScenario.visibility = 20;
    EXPECT_EQ(VisibilityRange(-1), 20);
    EXPECT_EQ(VisibilityRange(1000), 20);
}

// Two separate ways lead to advanced vision: enough vision works against every kind of target
// tried here, while fire control of 100 works against the aircraft alone. A negative target stands
// for a map hex.
TEST_F(LineOfSight, AdvancedVisionByVisionOrRadarAgainstAircraft) {
    const int o = MakeUnit({});
    const int tank = MakeUnit({.side = 1, .x = 12});
    const int plane = MakeUnit({.side = 1, .x = 14, .unitClass = kFighterBomber});
    EXPECT_FALSE(HasAdvancedVision(o, tank));
    gUnit[o].fireControl = 100;
    EXPECT_FALSE(HasAdvancedVision(o, tank));
    EXPECT_TRUE(HasAdvancedVision(o, plane));
    EXPECT_FALSE(HasAdvancedVision(o, -5)); // a hex is never airborne
    // Fire control goes back to 0 so that the next two results can come from vision 40 alone.
    gUnit[o].fireControl = 0;
    gUnit[o].vision = 40;
    EXPECT_TRUE(HasAdvancedVision(o, tank));
    EXPECT_TRUE(HasAdvancedVision(o, -5));
    EXPECT_FALSE(HasAdvancedVision(-1, tank));
}

TEST_F(LineOfSight, EyeHeights) {
    SkipTableCheck(); // a unit beyond the map edge on purpose
    SetHex(10, 10, 0, 7);
    const int tank = MakeUnit({});
    const int plane = MakeUnit({.x = 12, .unitClass = kFighterBomber});
    gLoc[plane].height = 60;
    const int away = MakeUnit({.x = -1});
    // A ground unit looks from 3 above its hex: level 7 gives 10.
    EXPECT_EQ(UnitSightHeight(tank), 10);
    // An aircraft looks from the height in its own map record, whatever the ground below it.
    EXPECT_EQ(UnitSightHeight(plane), 60);
    EXPECT_EQ(UnitSightHeight(away), 0);
    // The first check on this unit used a negative column. Now the column is positive but past the
    // edge, so a test for x < 0 alone would read a hex that does not exist.
    gLoc[away].x = 40; // beyond the 30-column map
    gLoc[away].y = 5;
    EXPECT_EQ(UnitSightHeight(away), 0);
    // gUnitCount is the first index past the units in use, the nearest wrong value above; -1 is
    // the nearest below.
    EXPECT_EQ(UnitSightHeight(gUnitCount), 0);
    EXPECT_EQ(UnitSightHeight(-1), 0);
}

// Observer on (5, 10) looking east along row 10 at a target on (10, 10); the middle hexes are
// painted per case. Visibility 50: a budget of 30.
TEST_F(LineOfSight, SightLinesOverTheMap) {
    const int o = MakeUnit({.x = 5, .y = 10});
    const int t = MakeUnit({.side = 1, .x = 10, .y = 10});
    const struct {
        const char* what;
        int vision;
        // A plain function pointer takes only lambdas without captures, so each painter gets the
        // fixture as its argument.
        void (*paint)(LineOfSight&);
        int range, back; // back: the target (vision 0) looking at the observer
    } cases[] = {
        {"open ground", 0, [](LineOfSight&) {}, 5, 5},
        {"one stand of woods", 0, [](LineOfSight& f) { f.Woods(7, 10); }, 5, 5},
        {"three stands of woods", 0, [](LineOfSight& f) { f.Woods(6, 10), f.Woods(7, 10), f.Woods(8, 10); },
         999, 999},
        {"a building", 0, [](LineOfSight& f) { f.Building(8, 10); }, 999, 999},
        {"a hill between", 0, [](LineOfSight& f) { f.SetHex(7, 10, 0, 20); }, 999, 999},
        {"a low rise", 0, [](LineOfSight& f) { f.SetHex(7, 10, 0, 2); }, 5, 5},
        {"thick smoke", 0, [](LineOfSight& f) { f.Hex(7, 10).smoke = 40; }, 999, 999},
        {"thin smoke", 0, [](LineOfSight& f) { f.Hex(7, 10).smoke = 20; }, 5, 5},
        {"thick smoke, thermal sight", 40, [](LineOfSight& f) { f.Hex(7, 10).smoke = 40; }, 5, 999},
        {"burning hexes, thermal sight", 40,
         [](LineOfSight& f) { f.Hex(6, 10).smoke = f.Hex(7, 10).smoke = f.Hex(8, 10).smoke = 101; }, 999,
         999},
    };
    for (const auto& c : cases) {
        // A new map wipes the terrain painted by the case before; without it a building or smoke
        // would still block the later lines. Both units are made once, before the loop, and serve
        // every case.
        MakeMap(rules_test::kMapWidth, rules_test::kMapHeight);
        gUnit[o].vision = (uint8_t)c.vision;
        c.paint(*this);
        EXPECT_EQ(LineOfSightRange(o, t, VisibilityRange(o)), c.range) << c.what;
        // The way back crosses the same hexes with vision 0. Through one hex of smoke 40 the
        // thermal sight gets 5 while the look back gets 999, the answer for no line of sight.
        EXPECT_EQ(LineOfSightRange(t, o, VisibilityRange(t)), c.back) << c.what << ", looking back";
    }
}

// On one hex the range is 0, and neither smoke 100 nor a building there hides the target. A hex
// target is passed as a negated column with the row as third argument; for a unit target that
// argument is the visibility range.
TEST_F(LineOfSight, SameHexIsSeenEvenInSmokeAndHexTargets) {
    const int o = MakeUnit({.x = 5, .y = 10});
    const int t = MakeUnit({.side = 1, .x = 5, .y = 10});
    Hex(5, 10).smoke = 100;
    Building(5, 10);
    EXPECT_EQ(LineOfSightRange(o, t, 50), 0);
    // Column 5, row 10 is the observer's own hex, so the range is 0.
    EXPECT_EQ(LineOfSightRange(o, -5, 10), 0);
    EXPECT_EQ(LineOfSightRange(o, -9, 10), 4);
    // The sign of the row makes no difference: -10 names row 10 just as 10 does, and column 9 is 4
    // hexes from column 5.
    EXPECT_EQ(LineOfSightRange(o, -9, -10), 4);
    // Column 7 lies between columns 5 and 9, so the line that gave 4 above is now cut.
    Building(7, 10);
    EXPECT_EQ(LineOfSightRange(o, -9, 10), 999);
    EXPECT_EQ(LineOfSightRange(o, -40, 10), 999); // off the map
    // The lowest 16-bit value has no positive counterpart in 16 bits, so negating it in that width
    // would not give a usable column. It has to end as a hex off the map.
    EXPECT_EQ(LineOfSightRange(o, -32768, -32768), 999);
}

TEST_F(LineOfSight, BadObserversAndUnitsOffTheMapSeeNothing) {
    SkipTableCheck(); // units beyond the map edge on purpose
    const int o = MakeUnit({.x = 5, .y = 10});
    const int t = MakeUnit({.side = 1, .x = 6, .y = 10});
    // This pair sees each other at range 1 first, so each 999 below comes from the one thing
    // changed.
    EXPECT_EQ(LineOfSightRange(o, t, 50), 1);
    EXPECT_EQ(LineOfSightRange(-1, t, 50), 999);
    EXPECT_EQ(LineOfSightRange(1000, t, 50), 999);
    EXPECT_EQ(LineOfSightRange(o, 1000, 50), 999);
    RemoveLoc(t);
    EXPECT_EQ(LineOfSightRange(o, t, 50), 999);
    RemoveLoc(o);
    EXPECT_EQ(LineOfSightRange(o, t, 50), 999) << "two units off the map are not on one hex";
    // Both units now share a hex with plain positive coordinates, but column 31 is outside the
    // map. The map check must therefore come before the answer of 0 for a shared hex.
    gLoc[o].x = gLoc[t].x = 31;
    gLoc[o].y = gLoc[t].y = 4;
    EXPECT_EQ(LineOfSightRange(o, t, 50), 999);
}

// Visibility 10 is tested on both sides of its edge: the unit 10 hexes away is seen, the one 11
// away is not. Radar lifts the limit for the aircraft 40 hexes away and leaves the ground unit
// unseen.
TEST_F(LineOfSight, BeyondTheVisibilityRangeOnlyRadarSeesAircraft) {
    // The aircraft stands in column 45, which the usual 30 columns do not hold.
    MakeMap(60, 24);
    gScenario.visibility = 10;
    const int o = MakeUnit({.x = 5, .y = 10});
    const int plane = MakeUnit({.side = 1, .x = 45, .y = 10, .unitClass = kFighterBomber});
    gLoc[plane].height = 40;
    const int tank = MakeUnit({.side = 1, .x = 16, .y = 10});
    const int near = MakeUnit({.side = 1, .x = 15, .y = 10});
    Hex(20, 10).smoke = 60; // too much for a budget of 11, nothing for an unlimited one
    EXPECT_EQ(LineOfSightRange(o, near, VisibilityRange(o)), 10);
    EXPECT_EQ(LineOfSightRange(o, tank, VisibilityRange(o)), 999);
    EXPECT_EQ(LineOfSightRange(o, plane, VisibilityRange(o)), 999);
    EXPECT_TRUE(IsBeyondSightRange(o, plane));
    // One below the threshold: 99 gives no radar at all, not a shorter reach.
    gUnit[o].fireControl = 99;
    EXPECT_EQ(LineOfSightRange(o, plane, VisibilityRange(o)), 999);
    gUnit[o].fireControl = 100;
    EXPECT_EQ(LineOfSightRange(o, plane, VisibilityRange(o)), 40);
    EXPECT_FALSE(IsBeyondSightRange(o, plane));
    EXPECT_EQ(LineOfSightRange(o, tank, VisibilityRange(o)), 999) << "radar sees no ground unit";
    EXPECT_TRUE(IsBeyondSightRange(o, tank));
    EXPECT_FALSE(IsBeyondSightRange(o, near));
    // The record keeps its place and height, yet a unit no longer in use cannot be seen, even by
    // radar.
    gUnit[plane].inUse = 0;
    EXPECT_EQ(LineOfSightRange(o, plane, VisibilityRange(o)), 999);
}

// The worked example: a hidden size-6 vehicle in the open, experience 70, that fired once this
// turn and has not moved, seen from one hex by an observer without advanced vision.
class Concealment : public SightTest {
  protected:
    // The base SetUp runs first, since the units need its world to exist. The observer has side 0
    // by default, which is why PREF_SPOT0 is the setting that bears on it, and the target is one
    // hex east, straight ahead at hull angle 0.
    void SetUp() override {
        SightTest::SetUp();
        observer = MakeUnit({.x = 10, .y = 10, .experience = 70});
        target = MakeUnit({.side = 1, .x = 11, .y = 10, .size = 6, .experience = 70, .hidden = 1});
        gUnit[target].fireStep = 1;
    }

  public:
    // Public because the case lambdas reach these through a Concealment reference. A test class
    // derived from the fixture may not use protected members through a reference to its base.
    int observer = -1, target = -1;
};

// Spots weighs the two values against each other. In the concealment sum the range step multiplies
// by (15 + range) / 10, so 14 x 16 / 10 = 22, and a vehicle keeps three quarters, 16. Each
// division drops its remainder.
TEST_F(Concealment, WorkedExample) {
    // 4 x 70 x 1 / 2 = 140; signature 1: 14; range 1: 22; vehicle: 16.
    EXPECT_EQ(ConcealmentValue(observer, target), 16);
    // The closed-up tank: 70 x 150 = 10500, halved: 5250, far above it.
    EXPECT_EQ(DetectionValue(observer, target), 5250);
    EXPECT_TRUE(Spots(observer, target));
}

// Each title carries the running results, every one cut to a whole number before the next step. In
// the open the first product grows with range: 4 x 70 x 8 / 2 = 1120 at eight hexes. The spotting
// percentage does not scale the result; it either brings it to 0 or leaves it as it was.
TEST_F(Concealment, CasesWorkedByHand) {
    SkipTableCheck(); // map records and links set by hand
    const struct {
        const char* what;
        void (*set)(Concealment&);
        int value;
    } cases[] = {
        {"not fired: 140 x 10 / 20 = 70, range 112, vehicle",
         [](Concealment& f) { gUnit[f.target].fireStep = 0; }, 84},
        {"point blank with spotting 150", [](Concealment&) { gPref[PREF_SPOT0] = 150; }, 0},
        {"same hex with spotting 150",
         [](Concealment& f) {
             // Spotting 150 gives 0 at range 0 and 1, but at two hexes the usual sum is back.
             PlaceLoc(f.target, 10, 10);
             gPref[PREF_SPOT0] = 150;
         },
         0},
        {"two hexes with spotting 150: 280, 28, 47, 35",
         [](Concealment& f) {
             PlaceLoc(f.target, 12, 10);
             gPref[PREF_SPOT0] = 150;
         },
         35},
        {"spotting 125 and fired", [](Concealment&) { gPref[PREF_SPOT0] = 125; }, 0},
        {"spotting 125, not fired",
         [](Concealment& f) { gPref[PREF_SPOT0] = 125, gUnit[f.target].fireStep = 0; }, 84},
        {"the other side's spotting counts not", [](Concealment&) { gPref[PREF_SPOT1] = 150; }, 16},
        {"a side byte outside 0 and 1 reads spotting 100",
         [](Concealment& f) { gPref[PREF_SPOT0] = gPref[PREF_SPOT1] = 150, gLoc[f.observer].side = 7; }, 16},
        {"hidden fire off and fired", [](Concealment&) { gPref[PREF_HIDDEN_FIRE] = 0; }, 0},
        {"hidden fire off, not fired",
         [](Concealment& f) { gPref[PREF_HIDDEN_FIRE] = 0, gUnit[f.target].fireStep = 0; }, 84},
        {"already seen", [](Concealment& f) { gLoc[f.target].hidden = 0; }, 0},
        {"demolition", [](Concealment& f) { gUnit[f.target].unitClass = 134; }, 999},
        {"in woods: 35 x 70 / 2 = 1225, 122, 195, vehicle", [](Concealment& f) { f.Woods(11, 10); }, 146},
        {"dug in and in woods: 45 x 70 / 2 = 1575, 157, 251, vehicle",
         [](Concealment& f) { f.Woods(11, 10), gUnit[f.target].dugIn = 1; }, 188},
        {"standing higher counts as cover", [](Concealment& f) { f.SetHex(11, 10, 0, 1); }, 146},
        {"moved two hexes: 70 / 2 = 35, 56, vehicle 42, moved 35",
         [](Concealment& f) {
             // The last step is 42 x 10 / 12 = 35: two hexes moved divide by 10 + 2.
             gUnit[f.target].hexesMoved = 2, gUnit[f.target].movesUsed = 4, gUnit[f.target].fireMovesUsed = 0;
         },
         35},
        {"flying high: 140, 14, 22, / 4, vehicle",
         [](Concealment& f) { gUnit[f.target].isAir = 1, gUnit[f.target].altitude = 2; }, 3},
        {"observer swimming doubles: 280, 28, 44, vehicle",
         [](Concealment& f) { gUnit[f.observer].airState = 4; }, 33},
        {"infantry, size 3, three hexes, still: 1575, 787, 1416, x 1.25",
         [](Concealment& f) {
             // Class and vehicle flag are separate fields, and both must change, or the
             // three-quarter step for vehicles would still apply.
             gUnit[f.target].unitClass = kInfantryClass, gUnit[f.target].isVehicle = 0,
             gUnit[f.target].size = 3;
             // With no shot fired the signature halves 1575 to 787 instead of cutting it to a
             // tenth. Range 3 then gives 787 x 18 / 10 = 1416.
             gUnit[f.target].fireStep = 0;
             PlaceLoc(f.target, 13, 10);
         },
         1770},
        {"a still sniper, size 3, three hexes: 1770 x 1.25",
         [](Concealment& f) {
             gUnit[f.target].unitClass = 45, gUnit[f.target].isVehicle = 0, gUnit[f.target].size = 3;
             gUnit[f.target].fireStep = 0;
             PlaceLoc(f.target, 13, 10);
         },
         2212},
        {"beyond 4/3 of visibility 6 at 8: 1120, 112, 257, 192, x 1.25 + 33",
         [](Concealment& f) { gScenario.visibility = 6, PlaceLoc(f.target, 18, 10); }, 273},
        {"within 4/3 of visibility 6 at 7: 980, 98, 215, vehicle",
         [](Concealment& f) { gScenario.visibility = 6, PlaceLoc(f.target, 17, 10); }, 161},
        {"near with a thermal sight: size 6 at cover 2, vehicle halved again",
         [](Concealment& f) { gUnit[f.observer].vision = 40; }, 8},
    };
    for (const auto& c : cases) {
        // Every expected value counts from the pair as SetUp makes it, so a change to units, map
        // or preferences must not reach the next case.
        Fresh();
        c.set(*this);
        EXPECT_EQ(ConcealmentValue(observer, target), c.value) << c.what;
    }
}

// ConcealmentValue is no pure query: it lifts the target's hexesMovedLast to hexesMoved, here from
// 1 to 3. Dropping or adding a call can change later results.
TEST_F(Concealment, RaisesTheTargetsMoveMemoryWhileItIsHidden) {
    gUnit[target].hexesMoved = 3;
    gUnit[target].hexesMovedLast = 1;
    ConcealmentValue(observer, target);
    EXPECT_EQ(gUnit[target].hexesMovedLast, 3);
    gUnit[target].hexesMoved = 5;
    // Once the target is revealed the call leaves before that write, so the memory stays at 3
    // although hexesMoved is now 5.
    gLoc[target].hidden = 0;
    ConcealmentValue(observer, target);
    EXPECT_EQ(gUnit[target].hexesMovedLast, 3) << "a target already seen is not looked at";
    EXPECT_EQ(ConcealmentValue(observer, gUnitCount), 0);
    EXPECT_EQ(ConcealmentValue(-1, target), 0);
}

// Most cases start from 5250, the closed-up tank, and others from 10500, where the halving does
// not apply. Cuts follow one another with remainders dropped: snorkelling takes 5250 to 1312 and
// then to 328.
TEST_F(Concealment, DetectionCasesWorkedByHand) {
    SkipTableCheck(); // a passenger linked one way only
    const struct {
        const char* what;
        void (*set)(Concealment&);
        int value;
    } cases[] = {
        {"infantry observer is not closed up (visibility 29)",
         [](Concealment& f) {
             gUnit[f.observer].unitClass = kInfantryClass, gUnit[f.observer].isVehicle = 0;
             gScenario.visibility = 29;
         },
         10500},
        {"infantry at a ready vehicle on a clear day (visibility 30)",
         [](Concealment& f) {
             gUnit[f.observer].unitClass = kInfantryClass, gUnit[f.observer].isVehicle = 0;
             // Visibility 30 is the first value that adds the 1.15 factor; 29 in the case before
             // still gives the bare 10500. The product comes out just under 12075 and is cut to
             // 12074.
             gScenario.visibility = 30;
         },
         12074},
        {"a tank carrying passengers looks out",
         [](Concealment& f) { gUnit[f.observer].passenger = f.target; }, 10500},
        {"pinned", [](Concealment& f) { gUnit[f.observer].status = UNIT_PINNED; }, 1312},
        {"snorkelling: a quarter, then a quarter again",
         [](Concealment& f) { gUnit[f.observer].airState = 5; }, 328},
        {"retreating detects nothing", [](Concealment& f) { gUnit[f.observer].status = UNIT_RETREATING; }, 0},
        {"routed detects nothing", [](Concealment& f) { gUnit[f.observer].status = UNIT_ROUTED; }, 0},
        {"moved five: 5250 x 10 / 15", [](Concealment& f) { gUnit[f.observer].hexesMoved = 5; }, 3500},
        {"moved twelve counts as twenty", [](Concealment& f) { gUnit[f.observer].hexesMoved = 12; }, 1750},
        {"smoke 50 on its own hex", [](Concealment& f) { f.Hex(10, 10).smoke = 50; }, 2625},
        {"spotting 50 %", [](Concealment&) { gPref[PREF_SPOT0] = 50; }, 2625},
        {"a side byte outside 0 and 1 reads spotting 100",
         [](Concealment& f) { gPref[PREF_SPOT0] = gPref[PREF_SPOT1] = 50, gLoc[f.observer].side = -3; },
         5250},
        {"hull turned away, no turret: a sixth", [](Concealment& f) { gUnit[f.observer].hullAngle = 90; },
         875},
        {"infantry turned away: 12074, a half",
         [](Concealment& f) {
             gUnit[f.observer].unitClass = kInfantryClass, gUnit[f.observer].isVehicle = 0;
             gUnit[f.observer].hullAngle = 180;
         },
         6037},
        {"turret on the target, hull away",
         [](Concealment& f) { gLoc[f.observer].icon2 = 5, gUnit[f.observer].hullAngle = 90; }, 5250},
        {"turret away, hull on the target",
         [](Concealment& f) { gLoc[f.observer].icon2 = 5, gUnit[f.observer].turretAngle = 90; }, 2625},
        {"turret and hull away",
         [](Concealment& f) {
             // The two halvings add up: the turret away gives 2625, and the hull away as well
             // gives 1312. With the turret on the target the hull angle costs nothing.
             gLoc[f.observer].icon2 = 5, gUnit[f.observer].turretAngle = 90, gUnit[f.observer].hullAngle = 90;
         },
         1312},
        {"fixed wing 16 degrees off",
         [](Concealment& f) {
             gUnit[f.observer].unitClass = kFighterBomber, gUnit[f.observer].isAir = 1;
             gUnit[f.observer].hullAngle = 16;
         },
         0},
        {"fixed wing 15 degrees off",
         [](Concealment& f) {
             gUnit[f.observer].unitClass = kFighterBomber, gUnit[f.observer].isAir = 1;
             // 345 is 15 degrees off on the other side, so the difference must wrap round at 360.
             // Taken as a plain 345 it would give 0.
             gUnit[f.observer].hullAngle = 345;
         },
         10500},
        {"transport aircraft: a half",
         [](Concealment& f) { gUnit[f.observer].unitClass = 61, gUnit[f.observer].isAir = 1; }, 5250},
        {"thermal sight at a still vehicle", [](Concealment& f) { gUnit[f.observer].vision = 40; }, 6037},
        {"demolition target", [](Concealment& f) { gUnit[f.target].unitClass = 134; }, 0},
    };
    for (const auto& c : cases) {
        Fresh();
        c.set(*this);
        EXPECT_EQ(DetectionValue(observer, target), c.value) << c.what;
    }
}

TEST_F(Concealment, HelicopterAloftSeesBetter) {
    gUnit[observer].unitClass = kHelicopter;
    gUnit[observer].isAir = 1;
    gLoc[observer].height = 12;
    EXPECT_EQ(DetectionValue(observer, target), 12074); // 10500 x 1.15, the long-double product truncated
    // The turn number alone takes the bonus away here; class, height and target are unchanged.
    gScenario.turn = 0;
    EXPECT_EQ(DetectionValue(observer, target), 10500);
}

// A retreating observer has detection 0, which loses to the hidden target's 16. A revealed target
// has concealment 0, so both values are 0 and Spots must still say yes; a strict "greater than"
// between them would fail.
TEST_F(Concealment, RetreatingObserverStillSeesRevealedUnits) {
    gUnit[observer].status = UNIT_RETREATING;
    EXPECT_FALSE(Spots(observer, target));
    gLoc[target].hidden = 0;
    EXPECT_TRUE(Spots(observer, target));
}

// TouchSightPair stands in for the two value calls where only their writes to hexesMovedLast
// matter. It must skip in the same cases: a retreating observer is not raised, a revealed target
// is not raised, and a demolition observer leaves both alone.
TEST_F(Concealment, TouchingAPairMakesTheSameWrites) {
    const struct {
        const char* what;
        void (*set)(Concealment&);
        int observerLast, targetLast;
    } cases[] = {
        {"both count", [](Concealment&) {}, 4, 6},
        {"observer retreating", [](Concealment& f) { gUnit[f.observer].status = UNIT_RETREATING; }, 1, 6},
        {"target seen", [](Concealment& f) { gLoc[f.target].hidden = 0; }, 4, 1},
        {"demolition", [](Concealment& f) { gUnit[f.observer].unitClass = 134; }, 1, 1},
    };
    for (const auto& c : cases) {
        // Pass 0 makes the two real calls and pass 1 the shortcut, each from a fresh pair and
        // against the same expected numbers.
        for (int touch = 0; touch < 2; ++touch) {
            Fresh();
            c.set(*this);
            gUnit[observer].hexesMoved = 4;
            gUnit[target].hexesMoved = 6;
            // Both memories start at 1, below the 4 and 6 moved, so a raise shows as a change and
            // a skipped write stays 1.
            gUnit[observer].hexesMovedLast = gUnit[target].hexesMovedLast = 1;
            if (touch) {
                TouchSightPair(observer, target);
            } else {
                DetectionValue(observer, target);
                ConcealmentValue(observer, target);
            }
            EXPECT_EQ(gUnit[observer].hexesMovedLast, c.observerLast) << c.what << (touch ? ", touched" : "");
            EXPECT_EQ(gUnit[target].hexesMovedLast, c.targetLast) << c.what << (touch ? ", touched" : "");
        }
    }
}

TEST_F(LineOfSight, HelicopterHeights) {
    SkipTableCheck(); // a unit beyond the map edge on purpose
    SetHex(10, 10, HEX_TREES, 20);
    Hex(10, 10).obstacle = 25;
    const int heli = MakeUnit({.unitClass = kHelicopter, .speed = 20});
    EXPECT_EQ((int)gUnit[heli].altitude, 1) << "placing a landed helicopter lifts it";
    EXPECT_EQ((int)gLoc[heli].height, 34);
    // Set down again by hand, as placing the unit had already lifted it.
    gUnit[heli].altitude = 0;
    gUnit[heli].movesUsed = 3;
    // With second argument 0 the call works out the height for the present altitude and nothing
    // more: no lift and no moves spent.
    SetHelicopterAltitude(heli, 0);
    EXPECT_EQ((int)gLoc[heli].height, 28);
    EXPECT_EQ((int)gUnit[heli].altitude, 0);
    EXPECT_EQ(gUnit[heli].movesUsed, 3);
    // The undo snapshot is pointed at this unit so that the lift can be seen to drop it. A
    // take-off spends moves, here 3 + 10 = 13 with speed 20, and leaves the snapshot at -1.
    gUndoSnapshot.unit = (int16_t)heli;
    SetHelicopterAltitude(heli, 1);
    EXPECT_EQ((int)gLoc[heli].height, 34);
    EXPECT_EQ((int)gUnit[heli].altitude, 1);
    EXPECT_EQ(gUnit[heli].movesUsed, 13);
    EXPECT_EQ((int)gUndoSnapshot.unit, -1);
    // From altitude 2 up the height is a flat 250, without regard to trees or ground; 7 gives the
    // same as 2.
    gUnit[heli].altitude = 2;
    SetHelicopterAltitude(heli, 0);
    EXPECT_EQ((int)gLoc[heli].height, 250);
    gUnit[heli].altitude = 7;
    SetHelicopterAltitude(heli, 1);
    EXPECT_EQ((int)gLoc[heli].height, 250);

    // For a unit that is no helicopter the call does nothing, even when asked to lift.
    const int tank = MakeUnit({.x = 11});
    gLoc[tank].height = 5;
    SetHelicopterAltitude(tank, 1);
    EXPECT_EQ((int)gLoc[tank].height, 5);
    gUnit[heli].altitude = 0;
    gLoc[heli].x = 50;
    SetHelicopterAltitude(heli, 1);
    EXPECT_EQ((int)gUnit[heli].altitude, 0) << "off the map nothing changes";
    // Nothing is compared here: the calls only have to return without touching a unit record
    // outside the table.
    SetHelicopterAltitude(-1, 1);
    SetHelicopterAltitude(1000, 1);
}

} // namespace
