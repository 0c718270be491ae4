// Fire at hard and air targets on scripted dice: the shots of close-in weapons and VIRSS, a
// defeated missile, the chance's bounds and the void roll, evasion worked out by hand, aircraft
// and helicopters at the end of their damage, and the draws of an air hit in their order. Draws a
// test does not name answer their lowest value.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "data/locations.h"
#include "rules/fire/hardfire.h"
#include "shotfixture.h"

namespace {

using namespace shot_test;

// Fixture for whole shots fired through FireAtHardTarget and for ApplyAirHit alone. Outcomes are
// read back from unit fields, the printed lines and the recorded random draws, so a change in
// wording or in the number of draws can fail a test even when the damage is right.
class HardFire : public ShotTest {
  protected:
    void SetUp() override {
        ShotTest::SetUp();
        MakeArsenal();
    }
    // Repeats the order of SetUp, world first and arsenal second, so that a case in a loop does
    // not inherit the damage, spent shots or changed weapon of the case before it.
    void Renew() {
        Fresh();
        MakeArsenal();
    }
    // Takes the first line that starts with "Hit Chance" and a number. It gives -1 when there is
    // none, a value outside the range of shown chances, so a shot that was never worked out fails
    // the comparison.
    static int ShownChance() {
        for (const ShotLine& l : Lines()) {
            int c = -1;
            if (std::sscanf(l.text.c_str(), "Hit Chance %d%%", &c) == 1) return c;
        }
        return -1;
    }
    // Counts the recorded draws of one kind and bound from the given line to the end of the
    // record. If DrawsBefore gives a negative position the loop starts at the end, and the count
    // is 0.
    static int CallsAfter(const char* line, int kind, int n) {
        const int from = DrawsBefore(line);
        int count = 0;
        for (int i = from < 0 ? RandomCallCount() : from; i < RandomCallCount(); ++i)
            if (RandomCallAt(i)->kind == kind && RandomCallAt(i)->n == n) ++count;
        return count;
    }
    // A missile team in the open, seen by the enemy.
    int MissileTeam(int x, int y) {
        const int u = MakeUnit({.x = x, .y = y, .unitClass = rules_test::kInfantryClass});
        GiveWeapon(u, 0, atgm, 0, 0, 0, 6);
        return u;
    }
    // Points of a unit that opened fire (2) and hit (5 more), with experience below 75.
    static bool Hit(int firer) { return gUnitExp[firer] == 2 + 5; }
};

// The field ew holds both the kind of defence and its shots: 4 and 3 are VIRSS with two and one
// left, 2 and 1 the close-in weapon likewise. The last VIRSS shot must therefore take 3 to 0,
// because 2 would turn it into the other system. A shot is spent whether or not it stops the
// missile.
TEST_F(HardFire, CloseInWeaponsAndVirssSpendTheirShotsAgainstAMissile) {
    const struct {
        int ew, defenceDie;
        const char* line;
        int ewAfter;
    } cases[] = {
        {4, 0, "VIRSS defeats Missile", 3},
        {4, 99, "VIRSS fails to defeat Missile", 3},
        {3, 0, "VIRSS defeats Missile", 0},
        {2, 0, "Close In Weapon System defeats Missile", 1},
        {2, 99, "Close In Weapon System fails to defeat Missile", 1},
        {1, 79, "Close In Weapon System defeats Missile", 0},
        {1, 80, "Close In Weapon System fails to defeat Missile", 0},
        {5, 0, nullptr, 5}, // no defence a ground vehicle can carry
        {0, 0, nullptr, 0},
    };
    for (const auto& c : cases) {
        int tank = -1;
        // The scene starts with Renew and takes its dice as a parameter, so it can be run again
        // from the same state. The tank's index is kept outside the lambda for the checks that
        // follow.
        auto scene = [&](const std::vector<int32_t>& dice) {
            Renew();
            const int team = MissileTeam(5, 10);
            tank = Tank(1, 12, 10);
            gUnit[tank].ew = (uint8_t)c.ew;
            gUnit[team].target = (int16_t)tank;
            DiceThenLowest(dice);
            FireAtHardTarget(team, 0, tank);
        };
        // A planned draw gives the kind, the bound, the position from 0 among like draws after the
        // quoted line, and the value. Here 89 is the highest first die that still lets the defence
        // act against a seen firer, which leaves the outcome to the second die.
        RunPlanned(scene, {{CALL_RANDOM_BELOW, 100, 0, 89, "firing Wire missile"},
                           {CALL_RANDOM_BELOW, 100, 1, c.defenceDie, "firing Wire missile"}});
        EXPECT_EQ((int)gUnit[tank].ew, c.ewAfter) << "ew " << c.ew;
        if (c.line != nullptr) {
            EXPECT_TRUE(LineContains(c.line)) << "ew " << c.ew;
        } else {
            // The capital letter matters: the defence lines say "Missile", while the line for the
            // launch says "missile".
            EXPECT_FALSE(LineContains("Missile")) << "ew " << c.ew;
        }
    }
}

TEST_F(HardFire, TheDefencesActOnlyWhenTheirFirstDieIsBelowTheirOdds) {
    // 70, and 20 more against a firer that is seen.
    const struct {
        int hidden, die;
        bool acts;
    } cases[] = {{0, 89, true}, {0, 90, false}, {1, 69, true}, {1, 70, false}};
    // With a seen firer the odds are 70 + 20 = 90, so 89 acts and 90 does not; with a hidden one
    // they stay at 70, so 69 acts and 70 does not. The spent shot, ew going from 2 to 1, is the
    // sign that the defence acted.
    for (const auto& c : cases) {
        int tank = -1;
        auto scene = [&](const std::vector<int32_t>& dice) {
            Renew();
            const int team = MissileTeam(5, 10);
            gLoc[team].hidden = (uint8_t)c.hidden;
            tank = Tank(1, 12, 10);
            gUnit[tank].ew = 2;
            gUnit[team].target = (int16_t)tank;
            DiceThenLowest(dice);
            FireAtHardTarget(team, 0, tank);
        };
        RunPlanned(scene, {{CALL_RANDOM_BELOW, 100, 0, c.die, "firing Wire missile"}});
        EXPECT_EQ((int)gUnit[tank].ew, c.acts ? 1 : 2) << "hidden " << c.hidden << ", die " << c.die;
    }
}

// The first defence die is left at its lowest answer, so the close-in weapon acts in both runs and
// only the second die, 0 or 99, decides whether it stops the missile.
TEST_F(HardFire, ADefeatedMissileMissesWhateverItsRoll) {
    for (int defeated = 0; defeated <= 1; ++defeated) {
        int team = -1;
        auto scene = [&](const std::vector<int32_t>& dice) {
            Renew();
            team = MissileTeam(5, 10);
            const int tank = Tank(1, 12, 10);
            gUnit[tank].ew = 2;
            gUnit[team].target = (int16_t)tank;
            DiceThenLowest(dice);
            FireAtHardTarget(team, 0, tank);
        };
        RunPlanned(scene, {{CALL_RANDOM_BELOW, 100, 1, defeated ? 0 : 99, "firing Wire missile"},
                           {CALL_RANDOM_BELOW, 100, 0, 0, "Hit Chance"}});
        // A hit roll of 0 can hit even at a chance of 1, as the void roll test shows, so the miss
        // proves that the defeat itself rules out a hit and not just the lowered chance.
        EXPECT_EQ(Hit(team), !defeated);
        if (defeated) {
            EXPECT_EQ(ShownChance(), 1);
        }
    }
}

// Experience 150 and accuracy 200 push the chance past the upper bound at ranges 1 and 0, where 95
// is shown. At 26 hexes the same gun is out of reach, and the lower bound of 1 is shown in spite
// of that accuracy.
TEST_F(HardFire, TheChanceShownLiesBetweenOneAndNinetyFive) {
    const struct {
        int range, hidden;
        int shown;
    } cases[] = {{26, 0, 1}, {1, 1, 95}, {0, 1, 95}};
    for (const auto& c : cases) {
        Renew();
        const int tank = Tank(0, 3, 10);
        gUnit[tank].experience = 150;
        gWeapon[tankGun].accuracy = 200;
        const int enemy = Tank(1, 3 + c.range, 10);
        gLoc[tank].hidden = (uint8_t)c.hidden;
        gUnit[tank].target = (int16_t)enemy;
        DiceThenLowest({});
        FireAtHardTarget(tank, 0, enemy);
        EXPECT_EQ(ShownChance(), c.shown) << "range " << c.range;
    }
}

TEST_F(HardFire, AHitAtAChanceOfTenOrLessIsVoidWhenTheSecondDieIsAboveFifty) {
    // At a chance of 1, rolls 0 and 1 hit and 2 misses. A second die is drawn only after a first
    // roll that hits: 50 keeps the hit and 51 voids it. A voided hit counts as a miss, so {0, 51}
    // takes two rolls and one reaction die, three draws below 100.
    const struct {
        int roll, second;
        bool hits;
        int rolls;
    } cases[] = {{0, 50, true, 2}, {1, 0, true, 2}, {0, 51, false, 2}, {1, 99, false, 2}, {2, -1, false, 1}};
    for (const auto& c : cases) {
        int tank = -1;
        auto scene = [&](const std::vector<int32_t>& dice) {
            Renew();
            tank = Tank(0, 3, 10);
            const int enemy = Tank(1, 29, 10); // beyond the gun's reach: a chance of 1
            gUnit[tank].target = (int16_t)enemy;
            DiceThenLowest(dice);
            FireAtHardTarget(tank, 0, enemy);
        };
        std::vector<PlannedDraw> plan = {{CALL_RANDOM_BELOW, 100, 0, c.roll, "Hit Chance"}};
        // A second value of -1 marks the case in which the first roll already misses, so no second
        // die may be planned.
        if (c.second >= 0) plan.push_back({CALL_RANDOM_BELOW, 100, 1, c.second, "Hit Chance"});
        RunPlanned(scene, plan);
        // The second die belongs to chances of 10 or less, so the case means nothing unless the
        // shown chance is 1.
        ASSERT_EQ(ShownChance(), 1);
        EXPECT_EQ(Hit(tank), c.hits) << "roll " << c.roll << ", second " << c.second;
        // The rolls; after a miss the target's reaction to the fire takes one die below 100, after a
        // hit the armour hit (from its first location die, RollDie(90)) comes first.
        EXPECT_EQ(CallsBeforeEffects("Hit Chance", CALL_RANDOM_BELOW, 100, CALL_ROLL_DIE, 90),
                  c.hits ? c.rolls : c.rolls + 1)
            << "roll " << c.roll;
    }
}

TEST_F(HardFire, ATankEvadesAMissileByItsScoreWorkedOutByHand) {
    // Experience 40, a seen launcher 10 hexes off on open ground: E = RollDie(20) 10 + 10 + 20 = 40,
    // x 1.5 for the seen launcher = 60, x 0.75 on the open = 45, x 0.666 within 20 hexes = 29.
    const struct {
        // The tank evades when this die, drawn below 300, is under its score. 45 x 0.666 is 29.97,
        // and the failure at 29 shows that the score is cut to 29, not rounded to 30.
        int die;
        bool evades;
    } cases[] = {{28, true}, {29, false}, {0, true}};
    for (const auto& c : cases) {
        int tank = -1;
        auto scene = [&](const std::vector<int32_t>& dice) {
            Renew();
            const int team = MissileTeam(5, 10);
            tank = Tank(1, 15, 10);
            gUnit[tank].experience = 40;
            gUnit[team].target = (int16_t)tank;
            DiceThenLowest(dice);
            FireAtHardTarget(team, 0, tank);
        };
        // The two RollDie draws that feed the score are fixed, so that only the die below 300
        // differs between the cases.
        RunPlanned(scene, {{CALL_ROLL_DIE, 20, 0, 10, "firing Wire missile"},
                           {CALL_ROLL_DIE, 50, 0, 1, "firing Wire missile"},
                           {CALL_RANDOM_BELOW, 300, 0, c.die, "firing Wire missile"}});
        EXPECT_EQ(LineContains("Unit 1 evading missile"), c.evades) << "die " << c.die;
        EXPECT_EQ(LineContains("Defensive manoeuvre lowers missile accuracy to"), c.evades);
    }
}

// All dice answer their lowest, and a 0 on the die below 300 was enough to evade in the test
// before, so the speed of 0 is what keeps this tank from evading.
TEST_F(HardFire, ATankThatCannotMoveNeverEvades) {
    const int team = MissileTeam(5, 10);
    const int tank = Tank(1, 15, 10);
    gUnit[tank].speed = 0;
    gUnit[team].target = (int16_t)tank;
    DiceThenLowest({});
    FireAtHardTarget(team, 0, tank);
    EXPECT_FALSE(LineContains("evading missile"));
    // The RollDie(50) belongs to the evasion score, so its absence shows that the speed is checked
    // before the score is begun.
    EXPECT_EQ(CallsAfter("firing Wire missile", CALL_ROLL_DIE, 50), 0) << "no score is worked out";
}

TEST_F(HardFire, AHelicopterAtTheEndOfItsDamageCrashesAndAnAircraftIsOnlyCredited) {
    // Class 53 is a helicopter and 44 a fighter-bomber; both take the same shot from the same gun.
    for (const int cls : {53, 44}) {
        Renew();
        const int flak = MakeUnit({.x = 5, .y = 10, .unitClass = 9});
        GiveWeapon(flak, 0, aaGun, 20, 0);
        const int flyer = Plane(1, 10, 10, cls);
        gUnit[flyer].armour[LOC_FRONT_HULL][AMMO_HE] = 1;
        // Any target other than -1 will do: it lets the check below see that the crash clears it.
        gUnit[flyer].target = 3;
        gUnit[flak].target = (int16_t)flyer;
        gUnit[flyer].unitType = -1;
        gUnit[flyer].cost = 40; // a destroyed unit's damage becomes its cost
        StartRecording();
        DiceThenLowest({});
        FireAtHardTarget(flak, 0, flyer);
        ASSERT_GE((int)gUnit[flyer].damage, 1);
        if (cls == 53) {
            EXPECT_EQ((int)gLoc[flyer].x, -1) << "taken off the map";
            EXPECT_EQ((int)gUnit[flyer].status, UNIT_DESTROYED);
            EXPECT_EQ((int)gUnit[flyer].target, -1);
            const std::vector<int> sounds = RecordedSounds();
            EXPECT_NE(std::find(sounds.begin(), sounds.end(), 4), sounds.end()) << "the crash is heard";
        } else {
            // The aircraft keeps its place and is not yet marked destroyed, although the kill is
            // already counted for the firer.
            EXPECT_EQ((int)gLoc[flyer].x, 10) << "the strike brings it down";
            EXPECT_NE((int)gUnit[flyer].status, UNIT_DESTROYED);
            EXPECT_EQ((int)gLeader[flak].kills, 1);
        }
    }
}

TEST_F(HardFire, AnAircraftAlreadyGoingDownIsNotFiredAtAgain) {
    const int flak = MakeUnit({.x = 5, .y = 10, .unitClass = 9});
    GiveWeapon(flak, 0, aaGun, 20, 0);
    const int plane = Plane(1, 10, 10);
    gUnit[plane].damage = 3;
    gUnit[flak].target = (int16_t)plane;
    DiceThenLowest({});
    // The refusal must come before anything is spent or printed: gStopAction is set, all 20 HE
    // rounds remain and no line appears.
    FireAtHardTarget(flak, 0, plane);
    EXPECT_EQ(gStopAction, 1);
    EXPECT_EQ((int)gUnit[flak].ammo[0][AMMO_HE], 20);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(HardFire, AnAirHitDrawsItsDamageInOrder) {
    // Warhead 2, HE kill 6, an aircraft with a side armour of 1, hit by HE from 5 hexes.
    const struct {
        // Dice and ns run in parallel, one entry for each draw. Some bounds depend on earlier
        // results: the suppression draw is bounded by the damage so far, 8, 4 and 1 in the three
        // cases, and a die below 45 that is no higher than the warhead adds a draw below 3.
        std::vector<int32_t> dice;
        std::vector<int> ns; // the n of each draw
        int damage;
    } cases[] = {
        // 1 + 5 + 1 = 7; 40 > 2 keeps it; die 2 = warhead: 8; suppression 3 of 8; armour: 8 - 1 = 7,
        // 1 is not below 1; 50 keeps it; 3 > 2: 7 - 2 = 5; one pass: 11 > 10: 4.
        {{1, 5, 40, 2, 3, 0, 1, 50, 3, 1, 11, 50, 20}, {2, 6, 45, 5, 8, 1, 3, 100, 4, 3, 99, 99, 99}, 4},
        // 0 + 0 + 1 = 1; 2 <= 2: x (2 + 2) = 4; armour: 4 - 1 = 3, 0 < 1: 2 more off; 51 > 50: 1.
        {{0, 0, 2, 2, 1, 2, 0, 0, 0, 10, 51, 0}, {2, 6, 45, 3, 5, 4, 1, 3, 4, 99, 99, 99}, 1},
        // 0 + 0 + 1 = 1; armour: 1 - 1 = 0, 0 < 1: -1; 24 < 25 makes it 1, then 11 > 10 takes it.
        {{0, 0, 44, 1, 1, 0, 0, 24, 0, 11, 0, 98}, {2, 6, 45, 5, 1, 1, 3, 100, 4, 99, 99, 99}, 0},
    };
    for (const auto& c : cases) {
        Renew();
        const int flak = MakeUnit({.x = 5, .y = 10, .unitClass = 9});
        GiveWeapon(flak, 0, aaGun, 20, 0);
        gUnit[flak].hasCrew = 1;
        const int plane = Plane(1, 10, 10);
        gUnit[plane].armour[LOC_SIDE_HULL][AMMO_HE] = 1;
        SetRandomScript(c.dice.data(), (int)c.dice.size());
        ApplyAirHit(plane, aaGun, flak, 0, AMMO_HE);
        ExpectDiceUsed();
        std::vector<int> ns;
        for (int i = 0; i < RandomCallCount(); ++i)
            ns.push_back(RandomCallAt(i)->n);
        EXPECT_EQ(ns, c.ns);
        EXPECT_EQ((int)gUnit[plane].damage, c.damage);
        // The damage line appears only for damage above 0, so the third case must not print it,
        // while the line for the hit is printed in every case.
        EXPECT_EQ(LineContains("Unit 1 damaged (" + std::to_string(c.damage) + ")"), c.damage > 0);
        EXPECT_TRUE(LineContains("Unit 1 hit by Unit 0"));
    }
}

// Weapon 0 and an index past the table are both turned away before the first draw, so a bad call
// does not shift the random sequence.
TEST_F(HardFire, AnAirHitWithABadWeaponDoesNothing) {
    const int flak = MakeUnit({.x = 5, .y = 10, .unitClass = 9});
    const int plane = Plane(1, 10, 10);
    DiceThenLowest({});
    ApplyAirHit(plane, 0, flak, 0, AMMO_HE);
    ApplyAirHit(plane, 500, flak, 0, AMMO_HE);
    EXPECT_EQ(RandomCallCount(), 0);
    EXPECT_EQ((int)gUnit[plane].damage, 0);
    EXPECT_TRUE(Lines().empty());
}

} // namespace
