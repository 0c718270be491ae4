// Smoke on a hex and its graphic, the scatter of a stray round, a vehicle's smoke dischargers and
// its active defences' answers, and the small services of the fire code.
#include <algorithm>
#include <utility>
#include <vector>

#include "battle/fireanimation.h"
#include "battle/mapdraw.h"
#include "data/hexgeometry.h"
#include "data/locations.h"
#include "rules/fire/airstrike.h"
#include "rules/fire/smoke.h"
#include "shotfixture.h"

namespace {

using namespace shot_test;

class Smoke : public ShotTest {
  protected:
    void SetUp() override {
        ShotTest::SetUp();
        MakeArsenal();
        gShowSmoke = 0;
    }
    void TearDown() override {
        gShowSmoke = 1;
        ShotTest::TearDown();
    }
    static int Level(int x, int y) { return BlockAt(x, y).smoke; }
    static int Tile(int x, int y) { return SmokeTileAt(x, y); }
};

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
        SmokeTileAt(5, 5) = 77;
        SetRandomScript(c.dice.data(), (int)c.dice.size());
        AddSmokeToHex(5, 5, c.amount);
        ExpectDiceUsed();
        EXPECT_EQ(Level(5, 5), c.level) << c.before << " + " << c.amount;
        EXPECT_EQ(Tile(5, 5), c.tile) << c.before << " + " << c.amount;
        EXPECT_EQ(gShowSmoke == 1, c.shown) << c.before << " + " << c.amount;
    }
}

TEST_F(Smoke, NoSmokeOnTheFirstOrLastColumnOrOffTheMap) {
    DiceThenLowest({});
    for (const auto& [x, y] :
         std::vector<std::pair<int, int>>{{0, 5}, {gMaxX - 1, 5}, {5, -1}, {5, gMaxY}, {-3, 5}, {400, 5}})
        AddSmokeToHex(x, y, 60);
    EXPECT_EQ(RandomCallCount(), 0);
    EXPECT_EQ(Level(0, 5), 0);
    EXPECT_EQ(Level(gMaxX - 1, 5), 0);
    AddSmokeToHex(1, 0, 60);
    AddSmokeToHex(gMaxX - 2, gMaxY - 1, 60);
    EXPECT_EQ(Level(1, 0), 60);
    EXPECT_EQ(Level(gMaxX - 2, gMaxY - 1), 60);
}

TEST_F(Smoke, AStrayRoundScattersAndIsBroughtBackOntoTheMap) {
    int x = 0, y = 0;
    Dice({0, 0});
    ScatterHex(2, 10, 10, &x, &y);
    ExpectDiceUsed();
    EXPECT_EQ(x, 12);
    EXPECT_EQ(y, 10);
    Dice({0, 0, 0});
    ScatterHex(3, gMaxX - 3, 5, &x, &y);
    EXPECT_EQ(x, gMaxX - 1) << "stopped at the last column";
    Dice({3, 3});
    ScatterHex(2, 1, 5, &x, &y);
    EXPECT_EQ(x, 1) << "a column below 0 becomes 1";
    Dice({4, 4});
    ScatterHex(2, 5, 1, &x, &y);
    EXPECT_EQ(y, 0);
}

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

    gLoc[tank].turretFacing = 0;
    gFireSound = 0;
    FireCiwsBurst(tank, firer);
    EXPECT_EQ((int)gLoc[tank].turretFacing, 3);
    EXPECT_EQ(gFireSound, 23);
    FireCiwsBurst(tank, 1000);
    FireVirssScreen(-1, firer);
    EmptyFireHook();
}

TEST_F(Smoke, WaterAndTheVisibleEnemiesOfAHex) {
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
    EXPECT_EQ(CountVisibleEnemiesInHex(8, 8, 0), 1);
    EXPECT_EQ(CountVisibleEnemiesInHex(8, 8, 1), 1);
    EXPECT_EQ(CountVisibleEnemiesInHex(3, 3, 0), 0);
}

} // namespace
