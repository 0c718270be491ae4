// Smoke on a hex and its graphic, the scatter of a stray round, a vehicle's smoke dischargers and
// its active defences' answers, and the small services of the fire code.
#include <algorithm>
#include <utility>
#include <vector>

#include "data/recorder.h"
#include "view/fireanimation.h"
#include "view/mapdraw.h"
#include "data/hexgeometry.h"
#include "data/locations.h"
#include "rules/fire/airstrike.h"
#include "rules/fire/smoke.h"
#include "shotfixture.h"

namespace {

using namespace shot_test;

// Every test here starts with the arsenal made and no smoke shown. Fresh() calls the virtual
// TearDown and SetUp, so a case that starts afresh in the middle of a test passes through these
// overrides too, and weapon numbers or unit slots kept from before it must not be used after it.
class Smoke : public ShotTest {
  protected:
    void SetUp() override {
        ShotTest::SetUp();
        MakeArsenal();
        // Starts at 0 so that a test can see a thick cloud switch it to 1; TearDown leaves it at 1
        // for whatever runs next.
        gShowSmoke = 0;
    }
    void TearDown() override {
        gShowSmoke = 1;
        ShotTest::TearDown();
    }
    static int Level(int x, int y) { return BlockAt(x, y).smoke; }
    static int Tile(int x, int y) { return SmokeTileAt(x, y); }
};

// A graphic is 8000 plus the first variant of its band plus the die: level 20 with a die of 3
// gives 8000 + 15 + 3 = 8018, and level 40 with a die of 9 gives 8000 + 5 + 9 = 8014. A level
// under 15 takes no graphic and no die, so its script is empty.
TEST_F(Smoke, SmokeAddsUpToAHundredWithItsGraphic) {
    const struct {
        int before, amount;
        std::vector<int32_t> dice;
        int level, tile;
        bool shown;
    } cases[] = {
        {0, 10, {}, 10, -1, false},     // a thin puff: no graphic
        {10, 10, {3}, 20, 8018, false}, // 15..29: variants 15..19
        {20, 20, {9}, 40, 8014, true},  // 30 and more: variants 5..14
        {0, 49, {4}, 49, 8004, true},   // a thick cloud: variants 0..4
        {90, 75, {0}, 100, 8000, true}, // at most 100
        {0, 0, {}, 0, -1, false},       // 0 only refreshes
        {101, 50, {}, 101, 77, false},  // burning: left alone
        {102, 10, {}, 102, 77, false},
    };
    for (const auto& c : cases) {
        Fresh();
        gShowSmoke = 0;
        BlockAt(5, 5).smoke = (uint8_t)c.before;
        // A mark that no rule produces: 77 still there afterwards means that the hex was not
        // touched, while -1 means that its graphic was taken away, as when 0 is added to a clear
        // hex.
        SmokeTileAt(5, 5) = 77;
        SetRandomScript(c.dice.data(), (int)c.dice.size());
        AddSmokeToHex(5, 5, c.amount);
        ExpectDiceUsed();
        EXPECT_EQ(Level(5, 5), c.level) << c.before << " + " << c.amount;
        EXPECT_EQ(Tile(5, 5), c.tile) << c.before << " + " << c.amount;
        EXPECT_EQ(gShowSmoke == 1, c.shown) << c.before << " + " << c.amount;
    }
}

// Only the columns have a forbidden edge here: column 0 and the last one refuse smoke, but row 0
// and the last row take it.
TEST_F(Smoke, NoSmokeOnTheFirstOrLastColumnOrOffTheMap) {
    DiceThenLowest({});
    for (const auto& [x, y] :
         std::vector<std::pair<int, int>>{{0, 5}, {gMaxX - 1, 5}, {5, -1}, {5, gMaxY}, {-3, 5}, {400, 5}})
        AddSmokeToHex(x, y, 60);
    // Must be checked before the two accepted hexes below, which draw for their graphics; a count
    // of 0 shows that a refused hex is left before any die is thrown.
    EXPECT_EQ(RandomCallCount(), 0);
    EXPECT_EQ(Level(0, 5), 0);
    EXPECT_EQ(Level(gMaxX - 1, 5), 0);
    AddSmokeToHex(1, 0, 60);
    AddSmokeToHex(gMaxX - 2, gMaxY - 1, 60);
    EXPECT_EQ(Level(1, 0), 60);
    EXPECT_EQ(Level(gMaxX - 2, gMaxY - 1), 60);
}

// One die gives the direction of each hex of the scatter, so two dice of 0 carry (10, 10) two
// columns east to (12, 10).
TEST_F(Smoke, AStrayRoundScattersAndIsBroughtBackOntoTheMap) {
    int x = 0, y = 0;
    Dice({0, 0});
    ScatterHex(2, 10, 10, &x, &y);
    ExpectDiceUsed();
    EXPECT_EQ(x, 12);
    EXPECT_EQ(y, 10);
    Dice({0, 0, 0});
    // Three hexes east of gMaxX - 3 would be gMaxX, one past the last column, so the result is
    // held at gMaxX - 1.
    ScatterHex(3, gMaxX - 3, 5, &x, &y);
    EXPECT_EQ(x, gMaxX - 1) << "stopped at the last column";
    Dice({3, 3});
    // The low edges differ: two hexes west of column 1 is -1, which becomes 1 and not 0, while a
    // row that runs below 0 becomes 0.
    ScatterHex(2, 1, 5, &x, &y);
    EXPECT_EQ(x, 1) << "a column below 0 becomes 1";
    Dice({4, 4});
    ScatterHex(2, 5, 1, &x, &y);
    EXPECT_EQ(y, 0);
}

// Row 0 counts as outside here, although AddSmokeToHex accepts it. The outputs must be written
// even when nothing scatters: x and y still hold the previous point when the next call is made, so
// a call that merely returned would fail the comparison.
TEST_F(Smoke, APointOffThePlayableMapIsGivenBackUnscattered) {
    int x = 0, y = 0;
    DiceThenLowest({});
    for (const auto& [px, py] :
         std::vector<std::pair<int, int>>{{0, 5}, {5, 0}, {gMaxX - 1, 5}, {-4, 50}, {200, 9}}) {
        ScatterHex(3, px, py, &x, &y);
        EXPECT_EQ(x, px);
        EXPECT_EQ(y, py);
    }
    EXPECT_EQ(RandomCallCount(), 0);
}

// The screen covers the direction ahead and one to either side, wrapping round at 6: ahead 5 gives
// 5, 0 and 4. With icon2 at 1 the turret facing decides; with -1 the hull facing does, so facing 3
// gives 3, 4 and 2.
TEST_F(Smoke, DischargersLaySmokeAheadOfTheTurretAndUseADischarge) {
    const struct {
        int icon2, facing, turretFacing, dischargers;
        std::vector<int> directions;
    } cases[] = {
        {1, 3, 0, 2, {0, 1, 5}},
        {-1, 3, 0, 2, {3, 4, 2}},
        {1, 0, 5, 1, {5, 0, 4}},
        {1, 0, 0, 0, {}},
    };
    for (const auto& c : cases) {
        Fresh();
        MakeArsenal();
        const int tank = Tank(0, 10, 10);
        gLoc[tank].icon2 = (int16_t)c.icon2;
        gLoc[tank].facing = (int16_t)c.facing;
        gLoc[tank].turretFacing = (int16_t)c.turretFacing;
        gUnit[tank].smokeDischargers = (uint8_t)c.dischargers;
        DiceThenLowest({});
        FireSmokeDischargers(tank);
        int screened = 0;
        for (int d = 0; d < 6; ++d) {
            int x = 10, y = 10;
            StepHex(d, 1, x, y);
            // All six neighbours are checked, so smoke laid in a wrong direction fails as surely
            // as smoke that is missing.
            const bool want = std::find(c.directions.begin(), c.directions.end(), d) != c.directions.end();
            EXPECT_EQ(Level(x, y), want ? 75 : 0) << "direction " << d;
            screened += Level(x, y) > 0;
        }
        EXPECT_EQ((int)gUnit[tank].smokeDischargers, c.dischargers > 0 ? c.dischargers - 1 : 0);
        if (c.dischargers > 0) {
            EXPECT_EQ(gFireSound, 21);
        }
        EXPECT_EQ(screened, (int)c.directions.size());
    }
}

// The firer stands due west, in direction 3, and both defences turn the turret there. The screen
// ignores the discharger count, which stays at 0 instead of wrapping below it.
TEST_F(Smoke, VirssFiresTheDischargersWithoutUsingOneAndTheCloseInWeaponsTurnTheTurret) {
    const int tank = Tank(0, 10, 10);
    const int firer = Tank(1, 4, 10);
    gUnit[tank].smokeDischargers = 0;
    DiceThenLowest({});
    FireVirssScreen(tank, firer);
    EXPECT_EQ((int)gLoc[tank].turretFacing, 3);
    EXPECT_EQ((int)gUnit[tank].turretAngle, 180 + 17);
    EXPECT_EQ(Level(9, 10), 75) << "fired though none was left";
    EXPECT_EQ((int)gUnit[tank].smokeDischargers, 0);

    // Turret and sound are set back so that the values read below can only come from the second
    // defence.
    gLoc[tank].turretFacing = 0;
    gFireSound = 0;
    FireCiwsBurst(tank, firer);
    EXPECT_EQ((int)gLoc[tank].turretFacing, 3);
    EXPECT_EQ(gFireSound, 23);
    // These calls have no expectation of their own: with a unit slot outside the table they only
    // have to return.
    FireCiwsBurst(tank, 1000);
    FireVirssScreen(-1, firer);
    EmptyFireHook();
}

TEST_F(Smoke, WaterAndTheVisibleEnemiesOfAHex) {
    // Two flags are set together, so the answer must come from testing the water bit and not from
    // comparing the whole terrain value.
    SetHex(6, 6, HEX_WATER | HEX_TREES);
    EXPECT_EQ(IsWaterHex(6, 6), 1);
    EXPECT_EQ(IsWaterHex(7, 6), 0);
    EXPECT_EQ(IsWaterHex(-1, 6), 0);
    EXPECT_EQ(IsWaterHex(160, 6), 0);
    Squad(0, 8, 8);
    Squad(1, 8, 8);
    const int hidden = Squad(1, 8, 8);
    gLoc[hidden].hidden = 1;
    Squad(1, 9, 8);
    // The last argument is the side that looks. For side 0 the hex holds two enemies, of which the
    // hidden one is left out; the squad at (9, 8) belongs to another hex.
    EXPECT_EQ(CountVisibleEnemiesInHex(8, 8, 0), 1);
    EXPECT_EQ(CountVisibleEnemiesInHex(8, 8, 1), 1);
    EXPECT_EQ(CountVisibleEnemiesInHex(3, 3, 0), 0);
}

// ---- Drift and decay at the turn end ----

// One smoky hex on an even row; its downwind neighbours are read by direction.
struct DriftCase {
    const char* what;
    // The level before the pass is either a thickness up to 100 or a marker above it, such as the
    // burning ones. A wind of 0 to 5 is a direction; a higher one blows nowhere.
    int turn, wind, level;
    std::vector<int32_t> dice; // every draw of the pass, in order
    int after;
    int downwind[3]; // the neighbours in directions wind, wind - 1 and wind + 1
};

class SmokeDrift : public Smoke {
  protected:
    // An even row well inside the map, so that every neighbour can take smoke and none is lost to
    // an edge.
    static constexpr int kX = 10, kY = 6;
    // The direction is wrapped because callers pass wind - 1 and wind + 1, which may be -1 or 6.
    // StepHex moves x and y in place, which is why they are taken by value.
    static int Neighbour(int direction, int x = kX, int y = kY) {
        StepHex(WrapDirection(direction), 1, x, y);
        return Level(x, y);
    }
    // Turn and wind must be set before the pass, which reads them from the scenario: the turn
    // decides whether smoke thins, the wind where it goes.
    static void Pass(int turn, int wind, const std::vector<int32_t>& dice) {
        gScenario.turn = (uint8_t)turn;
        gScenario.wind = (uint8_t)wind;
        SetRandomScript(dice.data(), (int)dice.size());
        DriftAndDecaySmoke();
    }
};

// Thinning keeps seven tenths, rounded down: 90 becomes 63 and 7 becomes 4. A hex that drifts
// keeps its level from before the thinning less what it hands on: 100 - (10 + 5 + 5) = 80, and 40
// - (4 + 3 + 3) = 30. So on turn 3 a drifting 100 ends thicker than one that stays, which falls to
// 70.
TEST_F(SmokeDrift, OneHexOverTheTurnEnds) {
    // West wind: the three downwind neighbours of an even-row hex lie in the column already passed,
    // so nothing drifts on. Draws: the graphic after decay (RandomBelow(10)) from turn 3 on, the
    // drift roll (RandomBelow(100), drifting at 25 or less), the graphic of what stays.
    const DriftCase cases[] = {
        {"turn 2, no drift", 2, 3, 100, {26}, 100, {0, 0, 0}},
        {"turn 2, drifts", 2, 3, 100, {25, 0}, 80, {10, 5, 5}},
        {"turn 3, decays", 3, 3, 100, {0, 26}, 70, {0, 0, 0}},
        {"turn 3, drifts from the level before the decay", 3, 3, 100, {0, 25, 0}, 80, {10, 5, 5}},
        {"turn 3, 90 thins to 63", 3, 3, 90, {0, 26}, 63, {0, 0, 0}},
        {"turn 9, 40 drifts", 9, 3, 40, {0, 0, 0}, 30, {4, 3, 3}},
        {"7 never drifts", 2, 3, 7, {0}, 7, {0, 0, 0}},
        {"7 thins to 4 and stays", 3, 3, 7, {0}, 4, {0, 0, 0}},
        {"burning: fed without a roll", 5, 3, SMOKE_BURNING, {}, SMOKE_BURNING, {10, 5, 5}},
        {"burning wreck", 5, 3, SMOKE_BURNING_WRECK, {}, SMOKE_BURNING_WRECK, {10, 5, 5}},
        {"a level no rule knows is left alone", 5, 3, 103, {}, 103, {0, 0, 0}},
        {"255 too", 5, 3, 255, {}, 255, {0, 0, 0}},
        {"a bad wind drifts nothing, smoke still thins", 3, 6, 100, {0}, 70, {0, 0, 0}},
        {"a bad wind, burning", 3, 200, SMOKE_BURNING, {}, SMOKE_BURNING, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        Fresh();
        BlockAt(kX, kY).smoke = (uint8_t)c.level;
        Pass(c.turn, c.wind, c.dice);
        ExpectDiceUsed();
        EXPECT_EQ(RandomCallCount(), (int)c.dice.size()) << c.what;
        EXPECT_EQ(Level(kX, kY), c.after) << c.what;
        // A bad wind has no downwind side, so direction 3 is read instead, where the case expects
        // zeros.
        const int wind = c.wind <= 5 ? c.wind : 3;
        EXPECT_EQ(Neighbour(wind), c.downwind[0]) << c.what;
        EXPECT_EQ(Neighbour(wind - 1), c.downwind[1]) << c.what;
        EXPECT_EQ(Neighbour(wind + 1), c.downwind[2]) << c.what;
        int total = 0;
        for (int d = 0; d < 6; ++d)
            total += Neighbour(d);
        EXPECT_EQ(total, c.downwind[0] + c.downwind[1] + c.downwind[2]) << c.what << ": only downwind";
    }
}

TEST_F(SmokeDrift, WhatStaysShowsItsGraphic) {
    BlockAt(kX, kY).smoke = 100;
    SmokeTileAt(kX, kY) = -1;
    // The 2 picks a graphic for the thinned 70, the 25 makes the hex drift, and the 7 picks the
    // graphic for the remaining 80, replacing the first: 8000 + 5 + 7 = 8012.
    Pass(3, 3, {2, 25, 7});
    EXPECT_EQ(Level(kX, kY), 80);
    EXPECT_EQ(Tile(kX, kY), 8012) << "a level of 30 or more: variants 5..14";
    Fresh();
    BlockAt(kX, kY).smoke = 20;
    SmokeTileAt(kX, kY) = 8016;
    // The single die is the drift roll: at 14 no graphic is drawn for, and the old one must be
    // removed.
    Pass(3, 3, {26});
    EXPECT_EQ(Level(kX, kY), 14);
    EXPECT_EQ(Tile(kX, kY), -1) << "thinned below 15: no graphic";
}

TEST_F(SmokeDrift, SmokeBlownIntoHexesNotYetPassedDriftsOnInTheSamePass) {
    // East wind from (5, 6): 10 to (6, 6) in the next column, 5 to (5, 5) already passed and 5 to
    // (5, 7) next in this column. Both later hexes roll; (6, 6) drifts again and hands 1 to (7, 6).
    BlockAt(5, 6).smoke = 100;
    // The pass goes column by column and down the rows, which fixes the order of the dice: 25 and
    // 0 are the roll and graphic of (5, 6), 99 the roll of (5, 7), 25 that of (6, 6), and the last
    // 99 that of (7, 6), which has just received 1.
    Pass(2, 0, {25, 0, 99, 25, 99});
    ExpectDiceUsed();
    EXPECT_EQ(Level(5, 6), 80);
    EXPECT_EQ(Level(5, 5), 5);
    EXPECT_EQ(Level(5, 7), 5);
    EXPECT_EQ(Level(6, 6), 9);
    EXPECT_EQ(Level(7, 6), 1);
    EXPECT_EQ(RandomCallCount(), 5);
}

TEST_F(SmokeDrift, TheEdgeColumnsAndRowsTakeNone) {
    // West wind on the first playable column: all three downwind hexes lie on column 0.
    BlockAt(1, 6).smoke = SMOKE_BURNING;
    BlockAt(0, 8).smoke = 50; // the edge columns are never passed over
    BlockAt(gMaxX - 1, 8).smoke = 50;
    // Turn 4 is late enough for thinning, so the 50s on the edge columns would fall to 35 if the
    // pass reached them. The burning hex rolls no dice, hence the empty script.
    Pass(4, 3, {});
    EXPECT_EQ(Level(0, 5) + Level(0, 6) + Level(0, 7), 0);
    EXPECT_EQ(Level(0, 8), 50);
    EXPECT_EQ(Level(gMaxX - 1, 8), 50);
    EXPECT_EQ(RandomCallCount(), 0);
    // East wind on the last playable column: only the two on the column itself take smoke.
    Fresh();
    BlockAt(gMaxX - 2, 10).smoke = SMOKE_BURNING;
    Pass(2, 0, {99}); // the south-east hex comes later in the pass and rolls
    ExpectDiceUsed();
    EXPECT_EQ(Level(gMaxX - 1, 10), 0);
    EXPECT_EQ(Level(gMaxX - 2, 9), 5);
    EXPECT_EQ(Level(gMaxX - 2, 11), 5);
    // North-east wind on row 1: row 0 lies off the playable map.
    Fresh();
    BlockAt(12, 1).smoke = SMOKE_BURNING;
    // Directions 5 and 4 lead from (12, 1) to row 0 and are refused; wind + 1 wraps to 0, giving 5
    // to (13, 1), which then makes the one roll.
    Pass(2, 5, {99});
    ExpectDiceUsed();
    EXPECT_EQ(Level(12, 0) + Level(13, 0), 0);
    EXPECT_EQ(Level(13, 1), 5);
}

// ---- Smoke towards an enemy far off ----

struct SmokeOrderCall {
    // The order as it stood at the moment of the call; later changes to the unit do not alter it.
    int unit = -1, shotsPerSlot = 0, target = 0, tx = 0, ty = 0, spotter = -1, shots = -1, mission = -1;
};
// Shared by the tests, so each one clears it before it installs the handler.
std::vector<SmokeOrderCall> gSmokeOrders;
// Takes the place of the fire order handler. The target travels in the unit's record and not in
// the arguments, so it is copied from there; no shot is fired.
int16_t NoteSmokeOrder(int unit, int shotsPerSlot) {
    const UnitRec& u = gUnit[unit];
    gSmokeOrders.push_back(
        {unit, shotsPerSlot, u.target, u.targetX, u.targetY, u.spotter, u.shotsAtTarget, u.missionState});
    return 0;
}

// The point is found by halving twice, rounding down: from 10 towards 15 the middle is 12, and the
// middle of 12 and 15 is 13. Towards 3 it goes 6, then 4. An enemy 4 hexes off is too near and 5
// is far enough; warhead 3 is too light and 4 will do.
TEST_F(Smoke, AVehicleScreensItselfThreeQuartersOfTheWayToAFarEnemy) {
    const struct {
        const char* what;
        int unitClass, warhead, ex, ey;
        bool screens;
        int tx, ty;
    } cases[] = {
        {"a tank, 8 hexes east", rules_test::kTankClass, 4, 18, 10, true, 16, 10},
        {"a carrier, 5 hexes", 22, 6, 15, 10, true, 13, 10},
        {"north-west, halving down", rules_test::kTankClass, 4, 3, 3, true, 4, 4},
        {"4 hexes off", rules_test::kTankClass, 4, 14, 10, false, 0, 0},
        {"a light gun", rules_test::kTankClass, 3, 18, 10, false, 0, 0},
        {"infantry", rules_test::kInfantryClass, 4, 18, 10, false, 0, 0},
        {"a truck", rules_test::kTruckClass, 4, 18, 10, false, 0, 0},
    };
    // The carrier case means something only while class 22 belongs to a category that may screen
    // itself.
    ASSERT_LE(gClassCategory[22], CAT_CARRIER);
    for (const auto& c : cases) {
        Fresh();
        const int gun = MakeWeapon({.name = "Gun", .weaponClass = 2, .warhead = c.warhead, .maxRange = 30});
        const int unit = MakeUnit({.side = 0, .x = 10, .y = 10, .unitClass = c.unitClass});
        GiveWeapon(unit, 0, gun);
        // Target, shots and mission begin with values the smoke order would overwrite, so a
        // refused case shows them untouched and an accepted one shows them reset.
        gUnit[unit].target = 5;
        gUnit[unit].shotsAtTarget = 3;
        gUnit[unit].missionState = 2;
        const int enemy = MakeUnit({.side = 1, .x = c.ex, .y = c.ey});
        gSmokeOrders.clear();
        SetFireOrderHandler(NoteSmokeOrder);
        FireSmokeTowardsEnemy(unit, enemy);
        // Removed before the assertion, which may leave the test early and would otherwise leave
        // the handler installed.
        SetFireOrderHandler(nullptr);
        ASSERT_EQ(gSmokeOrders.size(), c.screens ? 1u : 0u) << c.what;
        if (!c.screens) {
            EXPECT_EQ(gUnit[unit].target, 5) << c.what << ": the order stays";
            continue;
        }
        const SmokeOrderCall& call = gSmokeOrders[0];
        EXPECT_EQ(call.unit, unit);
        EXPECT_EQ(call.shotsPerSlot, -1);
        EXPECT_EQ(call.target, ORDER_DIRECT_SMOKE);
        EXPECT_EQ(call.tx, c.tx) << c.what;
        EXPECT_EQ(call.ty, c.ty) << c.what;
        EXPECT_EQ(call.spotter, unit);
        EXPECT_EQ(call.shots, 0);
        EXPECT_EQ(call.mission, 0);
    }
}

TEST_F(Smoke, NoScreenWithoutAGunOrForUnitsOutsideTheTable) {
    const int tank = MakeUnit({.side = 0, .x = 10, .y = 10});
    const int enemy = MakeUnit({.side = 1, .x = 20, .y = 10});
    gSmokeOrders.clear();
    SetFireOrderHandler(NoteSmokeOrder);
    FireSmokeTowardsEnemy(tank, enemy); // slot 0 empty
    gUnit[tank].weapon[0] = 600;
    FireSmokeTowardsEnemy(tank, enemy);
    // A real gun is put back so that the remaining calls are refused for their unit slots and not
    // for the weapon. gUnitCount is the first slot past the units in use.
    gUnit[tank].weapon[0] = (int16_t)tankGun;
    FireSmokeTowardsEnemy(tank, gUnitCount);
    FireSmokeTowardsEnemy(-1, enemy);
    FireSmokeTowardsEnemy(tank, 1000);
    SetFireOrderHandler(nullptr);
    EXPECT_TRUE(gSmokeOrders.empty());
}

// No handler is installed here, so the order runs through the real fire code and must lay smoke
// and use up ammunition.
TEST_F(Smoke, TheScreenIsLaidByTheVehiclesOwnFireOrder) {
    const int tank = Tank(0, 10, 10);
    gUnit[tank].smokeAmmo = 5;
    gUnit[tank].rateOfFire = 4;
    const int enemy = Tank(1, 18, 10);
    DiceThenLowest({});
    FireSmokeTowardsEnemy(tank, enemy);
    int smoke = 0; // the round may stray up to 4 hexes from the point (16, 10)
    for (int x = 1; x < gMaxX - 1; ++x)
        for (int y = 1; y < gMaxY - 1; ++y)
            if (HexDistance(x, y, 16, 10) <= 4) smoke += Level(x, y);
    EXPECT_GT(smoke, 0);
    EXPECT_LT((int)gUnit[tank].smokeAmmo, 5);
}

} // namespace
