// Counter-battery fire: which enemy batteries are found, the capability table, idle batteries
// only, and the hits that silence a found battery.
#include "artilleryfixture.h"
#include "data/random.h"
#include "rules/support/counterbattery.h"

namespace {

using namespace artillery_test;

class CounterBattery : public ArtilleryTest {
  protected:
    // An idle off-map battery of side 0 and an enemy one of side 1 that fired `rounds` this turn.
    void Batteries(int rounds, int enemyRange = 200) {
        MakeUnit({.side = 1, .x = 25, .y = 20}); // slot 0
        hunter = Battery(kOffMapArtillery, -1, -1, 3, 3, 80);
        gUnit[hunter].offMapNow = 1;
        gUnit[hunter].target = ORDER_NONE;
        enemy = Battery(kOffMapArtillery, -1, -1, 3, 3, 60);
        UnitRec& e = gUnit[enemy];
        e.side = 1;
        gLoc[enemy].side = 1;
        e.offMapNow = 1;
        e.isOffMapKind = 1;
        e.weaponFired[0] = static_cast<uint8_t>(rounds);
        e.men = 30;
        if (enemyRange != 200)
            GiveWeapon(enemy, 0, MakeWeapon({.name = "Long gun", .weaponClass = 6, .maxRange = enemyRange}),
                       20, 0);
        gScenario.nation[0] = 12;
        gScenario.year = 44;
    }
    int hunter = -1, enemy = -1;
};

TEST_F(CounterBattery, TheCapabilityTableByNationAndPeriod) {
    EXPECT_EQ(CounterBatteryCapability(0, 44), 5);
    EXPECT_EQ(CounterBatteryCapability(7, 43), 5);
    EXPECT_EQ(CounterBatteryCapability(7, 44), 4);
    EXPECT_EQ(CounterBatteryCapability(12, 41), 3);
    EXPECT_EQ(CounterBatteryCapability(14, 38), 0);
    EXPECT_EQ(CounterBatteryCapability(8, 95), 1);
    EXPECT_EQ(CounterBatteryCapability(-1, 44), 0);
    EXPECT_EQ(CounterBatteryCapability(100, 44), 0);
    for (int n = 0; n < 100; ++n)
        for (int year = 20; year < 130; ++year) {
            const int c = CounterBatteryCapability(n, year);
            ASSERT_TRUE(c >= 0 && c <= 6) << n << " " << year;
        }
}

TEST_F(CounterBattery, ABatteryThatFiredNothingOrOutrangesTheHunterIsNeverFound) {
    Batteries(0);
    Dice({});
    FireCounterBattery(0);
    EXPECT_EQ(+gUnit[hunter].ammo[0][AMMO_HE], 20);
    Fresh();
    Batteries(5, 250);
    Dice({0}); // found by the draw, but out of reach
    FireCounterBattery(0);
    ExpectDiceUsed();
    EXPECT_EQ(+gUnit[hunter].ammo[0][AMMO_HE], 20);
}

TEST_F(CounterBattery, WithoutCapabilityOnlyTheRoundsFiredGiveAChance) {
    for (int draw : {49, 50}) {
        SCOPED_TRACE(draw);
        Fresh();
        Batteries(5);
        gScenario.nation[0] = 14;
        gScenario.year = 38;
        DiceThenLowest({draw});
        FireCounterBattery(0);
        EXPECT_EQ(+gUnit[hunter].ammo[0][AMMO_HE], draw < 50 ? 16 : 20) << "10 x 5 rounds in 2000";
    }
}

TEST_F(CounterBattery, ABatteryWithAnOrderOrNotReadyDoesNothing) {
    Batteries(5);
    gUnit[hunter].target = ORDER_BOMBARD;
    Dice({});
    FireCounterBattery(0);
    gUnit[hunter].target = ORDER_NONE;
    gUnit[hunter].status = UNIT_PINNED;
    FireCounterBattery(0);
    EXPECT_EQ(+gUnit[hunter].ammo[0][AMMO_HE], 20);
}

TEST_F(CounterBattery, HitsSilenceTheFoundBattery) {
    Batteries(5);
    // Chance (80 - 60) x 4 halved before turn 15; found; the weight RollDie(10 / 3) = 3; of its
    // three draws the first hits, twice with the crew's experience.
    DiceThenLowest({0, 0, 3, 1, 0, 0, 0});
    FireCounterBattery(0);
    EXPECT_EQ(+gUnit[hunter].ammo[0][AMMO_HE], 16);
    EXPECT_TRUE(PrintedContains("Unit 2 takes 2 hits"));
    EXPECT_TRUE(PrintedContains("Counter Battery Fire"));
    const UnitRec& e = gUnit[enemy];
    EXPECT_EQ(+e.target, ORDER_NONE);
    EXPECT_EQ(+e.weaponFired[0], 0);
    EXPECT_EQ(+e.firedThisTurn, 0);
    EXPECT_GT(+e.suppression, 0);
}

} // namespace
