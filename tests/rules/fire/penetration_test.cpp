// Penetration of one round and the expected value of a weapon at a range, with scripted dice.
#include <vector>

#include "firefixture.h"
#include "data/random.h"
#include "rules/fire/penetration.h"

namespace {

// Weapon builds a weapon from the few values the formulas use, and Drawn fires it once on a script
// that must be used up exactly.
class Penetration : public FireRulesTest {
  protected:
    // The penetration list follows the ammunition kinds: high explosive, armour-piercing, sabot,
    // HEAT. The minimum range also serves as the range scale of sabot.
    int Weapon(int weaponClass, int warhead, std::initializer_list<int> pen, int maxRange = 40,
               int minRange = 0, int accuracy = 10) {
        WeaponSpec desc;
        desc.weaponClass = weaponClass;
        desc.warhead = warhead;
        // Entries that the list leaves out keep the default of WeaponSpec.
        int k = 0;
        for (int p : pen)
            desc.pen[k++] = p;
        desc.maxRange = maxRange;
        desc.minRange = minRange;
        desc.accuracy = accuracy;
        return MakeWeapon(desc);
    }
    int Drawn(int weapon, int range, int kind, const std::vector<int32_t>& dice) {
        SetRandomScript(dice.data(), static_cast<int>(dice.size()));
        int p = PenetrationAtRange(static_cast<int16_t>(weapon), static_cast<uint16_t>(range),
                                   static_cast<int16_t>(kind));
        // EXPECT and not ASSERT, because ASSERT needs a function that returns void.
        EXPECT_EQ(RandomScriptValuesLeft(), 0) << "range " << range;
        return p;
    }
};

// One shot at a range: the draws in the order the rule makes them, and the penetration that must
// come out.
struct DrawCase {
    int range;
    std::vector<int32_t> dice;
    int expected;
};

TEST_F(Penetration, KindFiredAsHeatIsDrawnAndScoredWithTheHeatEntry) {
    // The armour-piercing entry of 222 is far from the HEAT entry of 30, so a result near 30 shows
    // which one was read.
    const int w = Weapon(2, 4, {10, 222, 0, 30}, 20);
    EXPECT_EQ(WeaponValueAtRange(w, 5, AMMO_AP), 30);
    EXPECT_EQ(Drawn(w, 5, AMMO_AP, {2, 2, 50}), 32); // (2 + 2) / 2 + 30, die roll 50 leaves it
    // The limits asked for show where the dice come from: two draws below the warhead of 4, then
    // one roll of 100.
    EXPECT_EQ(DrawnNs(CALL_RANDOM_BELOW), (std::vector<int>{4, 4}));
    EXPECT_EQ(DrawnNs(CALL_ROLL_DIE), (std::vector<int>{100}));
}

TEST_F(Penetration, SabotWithoutItsRangeScaleIsWorthNothing) {
    // The fourth argument after the list is missing its usual scale here: the value 0 cannot
    // divide the range, so both functions answer 0 before any draw.
    const int flat = Weapon(2, 4, {0, 20, 40, 0}, 20, 0);
    Dice({});
    EXPECT_EQ(PenetrationAtRange(flat, 5, AMMO_SABOT), 0);
    EXPECT_EQ(WeaponValueAtRange(flat, 5, AMMO_SABOT), 0);
    EXPECT_EQ(Draws(), 0);
    // With a scale of 30, range 10 leaves 20: 1600 / 30 is 53, plus 40 is 93, and a third of that
    // is 31.
    const int scaled = Weapon(2, 4, {0, 20, 40, 0}, 20, 30);
    EXPECT_EQ(WeaponValueAtRange(scaled, 10, AMMO_SABOT), 31); // ((2 x 40 x 20) / 30 + 40) / 3
}

TEST_F(Penetration, ArmourPiercingHasItsFullPenetrationUpToATenthOfItsRange) {
    const int w = Weapon(2, 2, {0, 30, 0, 0}, 40);
    // A tenth of 40 is 4, so range 4 still gives 30 and range 5 falls to the formula. At range 40
    // the distance term is 0, leaving 30 / 3 = 10; at 50 it is -15, leaving 15 / 3 = 5. In the
    // raised rows a second die of 10 keeps the extra point and 11 drops it.
    const DrawCase cases[] = {
        {0, {0}, 30},      {1, {0}, 30},    {4, {0}, 30}, {5, {0}, 27}, // ((2 x 30 x 35) / 40 + 30) / 3
        {40, {0, 0}, 10}, // a quarter of the range or more: RandomBelow(10) against the warhead
        {40, {0, 5}, 9},   {50, {0, 0}, 5}, // beyond the range: below p / 3
        {1, {91, 11}, 30},                  // raised by one, then back to the base
        {1, {91, 10}, 31},
    };
    for (const DrawCase& c : cases)
        EXPECT_EQ(Drawn(w, c.range, AMMO_AP, c.dice), c.expected) << "range " << c.range;
}

TEST_F(Penetration, ArmourPiercingRaisesMostlyFallBackToTheBase) {
    const int w = Weapon(2, 5, {0, 30, 0, 0}, 40); // base 25 at range 10
    // The base is (45 + 30) / 3 = 25. A first die of 67 raises it by 5 - 2 = 3, while 66 raises it
    // by 1. Range 10 is exactly a quarter of 40, so a third die is drawn against the warhead, and
    // 6 costs a point.
    const DrawCase cases[] = {
        {10, {67, 10, 0}, 28}, // + warhead - 2, kept one time in eleven
        {10, {67, 11, 0}, 25},
        {10, {66, 10, 0}, 26}, // + 1
        {10, {66, 50, 6}, 24}, // back to 25, then a quarter of the range: RandomBelow(10) above 5
    };
    for (const DrawCase& c : cases)
        EXPECT_EQ(Drawn(w, c.range, AMMO_AP, c.dice), c.expected) << c.dice[0] << " " << c.dice[1];
}

TEST_F(Penetration, HighExplosiveAveragesThreeDiceWithAFuzeRoll) {
    const int gun = Weapon(9, 3, {12, 0, 0, 0});
    const int bomblet = Weapon(14, 3, {40, 0, 0, 0});
    // The fourth die is the fuze roll, and a 3 changes nothing. For the bomblet the average of 0,
    // 1 and 1 is already 0, so its 5 comes wholly from the share of p, granted at 61 but not at
    // 60.
    const struct {
        int weapon;
        std::vector<int32_t> dice;
        int expected;
    } cases[] = {
        {gun, {5, 6, 7, 3}, 6},         // (5 + 6 + 7) / 3
        {gun, {5, 6, 7, 1, 2}, 8},      // a 1 adds RollDie(warhead)
        {gun, {5, 6, 7, 5}, 0},         // a 5 is a dud
        {gun, {0, 1, 1, 6}, 0},         // a 6 takes one off, never below 0
        {bomblet, {0, 1, 1, 3, 61}, 5}, // class 14 keeps 0.15 of p (40 x 0.15 truncated: 5)
        {bomblet, {0, 1, 1, 3, 60}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Drawn(c.weapon, 5, AMMO_HE, c.dice), c.expected);
}

TEST_F(Penetration, HighExplosiveWithoutPenetrationValue) {
    // Without a penetration value a single draw decides, and the result is 1 or nothing.
    const int shell = Weapon(9, 3, {0, 0, 0, 0});
    EXPECT_EQ(Drawn(shell, 5, AMMO_HE, {3}), 1); // RandomBelow(75) at most the warhead
    EXPECT_EQ(Drawn(shell, 5, AMMO_HE, {4}), 0);
    const int bullet = Weapon(9, 1, {0, 0, 0, 0});
    EXPECT_EQ(Drawn(bullet, 5, AMMO_HE, {0}), 0); // drawn, but a warhead of 1 never gets through

    const int gun = Weapon(9, 3, {1, 0, 0, 0});
    EXPECT_EQ(Drawn(gun, 5, AMMO_HE, {80}), 0);
    // A first die of 81 gets through where 80 does not.
    EXPECT_EQ(Drawn(gun, 5, AMMO_HE, {81, 3}), 2);
    EXPECT_EQ(Drawn(gun, 2, AMMO_HE, {81, 4, 66}), 2);
    // The same two dice as before now give 1 in place of 2, so the flag alone makes the
    // difference.
    gInBombardment = 1;
    EXPECT_EQ(Drawn(gun, 5, AMMO_HE, {81, 3}), 1);

    // Cleared again, since the machine gun cases are not part of a bombardment.
    gInBombardment = 0;
    // After the same four dice, a fifth of 98 gives 4. A fifth of 0 leads to a sixth die, where 66
    // still gives 1 and 67 nothing.
    const int machineGun = Weapon(4, 1, {1, 2, 0, 0}, 40, 0, 20); // armour-piercing bullets
    EXPECT_EQ(Drawn(machineGun, 2, AMMO_HE, {25, 26, 0, 0, 98}), 4);
    EXPECT_EQ(Drawn(machineGun, 2, AMMO_HE, {25, 26, 0, 0, 0, 67}), 0);
    EXPECT_EQ(Drawn(machineGun, 2, AMMO_HE, {25, 26, 0, 0, 0, 66}), 1);
}

TEST_F(Penetration, HeatByTheDieAndTheBattleYear) {
    const int w = Weapon(2, 5, {0, 0, 0, 40});
    // The first two dice are the warhead draws and add nothing, so the base is 40. A low third die
    // cuts it: 2 leaves a fifth, 5 a quarter in year 60 but a third in year 75, and 10 a half or
    // three quarters. In year 75 a further die can soften the cut: 34 saves 8 points on a roll of
    // 1 where 33 saves none.
    const struct {
        int year;
        std::vector<int32_t> dice;
        int expected;
    } cases[] = {
        {60, {0, 0, 1}, 0},
        {75, {0, 0, 1, 34}, 8},
        {75, {0, 0, 1, 33}, 0},
        {60, {0, 0, 2}, 8},
        {60, {0, 0, 5}, 10},
        {75, {0, 0, 5, 34}, 13},
        {60, {0, 0, 10, 2}, 20},
        {75, {0, 0, 10, 34}, 30},
        {60, {0, 0, 50}, 40},
        {85, {0, 0, 96, 81, 6, 5}, 51}, // + RollDie(p / 6), then + RollDie(warhead)
        {85, {0, 0, 96, 80, 5}, 45},
        {85, {0, 0, 100, 3}, 43},
    };
    for (const auto& c : cases) {
        // The rule reads the year from the scenario, so it must be set before each shot.
        gScenario.year = static_cast<uint8_t>(c.year);
        EXPECT_EQ(Drawn(w, 5, AMMO_HEAT, c.dice), c.expected) << "year " << c.year << " die " << c.dice[2];
    }
}

TEST_F(Penetration, ClusterBurstFiresHighExplosiveAsHeatWithAWarheadOfThreeToFive) {
    // The HEAT entry is 0 and the weapon's own warhead is 2. A result of 32 with dice below 4
    // shows that neither is used in a cluster burst.
    const int w = Weapon(14, 2, {10, 30, 0, 0});
    gClusterBurst = 1;
    EXPECT_EQ(Drawn(w, 5, AMMO_HE, {71, 0, 2, 2, 50}), 32);                  // p from the AP entry
    EXPECT_EQ(DrawnNs(CALL_RANDOM_BELOW), (std::vector<int>{99, 99, 4, 4})); // warhead 3 + 1
}

TEST_F(Penetration, ExpectedValueByKind) {
    // The high-explosive sum is 2 x 20 x 30 / 40 + 20 = 50; adding 40 and dividing by 6 gives 15,
    // and half the warhead adds 3.
    const int gun = Weapon(2, 6, {20, 30, 0, 25}, 40);
    EXPECT_EQ(WeaponValueAtRange(gun, 10, AMMO_HE), 18);   // t 50: (50 + 40) / 6 + 3
    EXPECT_EQ(WeaponValueAtRange(gun, 10, AMMO_AP), 25);   // t 75 / 3
    EXPECT_EQ(WeaponValueAtRange(gun, 10, AMMO_HEAT), 25); // p
    // The expected value is not held at 0: 2 x 30 x -160 / 40 + 30 is -210, a third of which is
    // -70.
    EXPECT_LT(WeaponValueAtRange(gun, 200, AMMO_AP), 0);   // far beyond its range scale
    const int missile = Weapon(13, 4, {0, 30, 0, 0}, 40);
    // At range 1 the sum is 58 + 30 = 88, a third of which is 29; measured at the real 30 it would
    // be 15.
    EXPECT_EQ(WeaponValueAtRange(missile, 30, AMMO_AP), 29); // guided: always measured at 1
    const int cannon = Weapon(11, 2, {0, 30, 0, 0}, 10);
    // 10 is what the formula gives at the full range scale, 30 / 3; at a plain range of 2 it would
    // be 26.
    EXPECT_EQ(WeaponValueAtRange(cannon, 2, AMMO_AP), 10); // class 11 counts ten times the range
}

TEST_F(Penetration, BadWeaponsAndKindsGiveNothingWithoutDrawing) {
    const int w = Weapon(2, 4, {10, 10, 10, 10});
    Dice({});
    // Weapon 0 counts as no weapon, and 32767 is the largest number that survives the cast to
    // int16_t.
    for (int bad : {-1, 0, 500, 1000, 32767}) {
        EXPECT_EQ(PenetrationAtRange(static_cast<int16_t>(bad), 5, AMMO_AP), 0) << bad;
        EXPECT_EQ(WeaponValueAtRange(static_cast<int16_t>(bad), 5, AMMO_AP), 0) << bad;
    }
    // The weapon is good here, so the zeros come from the kind alone; 4 is the first one past the
    // four penetration entries.
    for (int kind : {-1, 4, 9}) {
        EXPECT_EQ(PenetrationAtRange(w, 5, static_cast<int16_t>(kind)), 0);
        EXPECT_EQ(WeaponValueAtRange(w, 5, static_cast<int16_t>(kind)), 0);
    }
    EXPECT_EQ(Draws(), 0);
}

} // namespace
