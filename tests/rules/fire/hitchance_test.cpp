// The hit chance: accuracy at range, size factor, visibility, and the chance of whole shots worked
// out by hand, with its floors and caps, on scripted dice.
#include <vector>

#include "firefixture.h"
#include "data/random.h"
#include "rules/fire/hitchance.h"

namespace {

class HitChance : public FireRulesTest {
  protected:
    void SetUp() override {
        FireRulesTest::SetUp();
        MakeMap(80, 24);
        gForm[0].hqUnit = -1;
        gAmmoKind = AMMO_AP;
        // A tank gun (class 2, warhead 4, accuracy 10, range 20) on a tank at (5, 10), aimed at a
        // tank 10 hexes east on open ground. Worked by hand (under preview, no leaders):
        // B = 250 + f 1 = 251, x 100 x 65 / 65, size 2 (125 %) at aim 33 % -> 10353, + 5000 for an
        // unsuppressed firer = 15353, so the chance is 15.
        gun = MakeWeapon(
            {.weaponClass = 2, .warhead = 4, .pen = {10, 20, 0, 0}, .accuracy = 10, .maxRange = 20});
        firer = MakeUnit({.x = 5, .y = 10, .experience = 65});
        GiveWeapon(firer, 0, gun);
        gUnit[firer].target = -1;
        target = MakeUnit({.side = 1, .x = 15, .y = 10, .size = 2});
    }
    int Chance(int range, std::initializer_list<int32_t> dice) {
        Dice(dice);
        int c = ComputeHitChance(firer, gUnit[firer].weapon[0], target, range, 0);
        ExpectDiceUsed();
        return c;
    }
    void MoveTarget(int x) { PlaceLoc(target, x, 10); }
    // A very accurate long-range gun in veteran hands at a large target, shown under preview:
    // the computed chance is far above 99 at every range it reaches.
    void MakeSureShot() {
        gHitPreview = 1;
        gWeapon[gun].accuracy = 100;
        gWeapon[gun].maxRange = 100;
        gUnit[firer].experience = 200;
        gUnit[target].size = 6;
    }
    int gun = -1, firer = -1, target = -1;
};

TEST_F(HitChance, AccuracyAtRangeRisesCloseInAndFallsToTheMaximum) {
    const int w = MakeWeapon({.accuracy = 10, .maxRange = 20});
    const struct {
        int range, value;
    } cases[] = {{10, 250}, {5, 370}, {20, 10}, {21, -2}, {0, 490}, {15, 130}};
    for (const auto& c : cases)
        EXPECT_EQ(AccuracyAtRange(w, c.range), c.value) << "range " << c.range;
    const int rifle = MakeWeapon({.warhead = 1, .accuracy = 10, .maxRange = 20});
    EXPECT_EQ(AccuracyAtRange(rifle, 5), 340); // 0.8 of the accuracy beyond 4 hexes
    EXPECT_EQ(AccuracyAtRange(rifle, 9), 205); // and 0.8 again beyond 8
    const int missile = MakeWeapon({.weaponClass = 13, .accuracy = 10, .maxRange = 20, .minRange = 3});
    EXPECT_EQ(AccuracyAtRange(missile, 2), -3);
    EXPECT_EQ(AccuracyAtRange(missile, 4), 25);
    EXPECT_EQ(AccuracyAtRange(missile, 6), 50);
    const int cannon = MakeWeapon({.weaponClass = 11, .accuracy = 10, .maxRange = 1});
    EXPECT_EQ(AccuracyAtRange(cannon, 1), 100);
    const int standoff = MakeWeapon({.weaponClass = 17, .accuracy = 10, .maxRange = 20, .minRange = 8});
    EXPECT_EQ(AccuracyAtRange(standoff, 5), -3);
    gAirAttackRun = 1; // taken at its maximum range, no minimum, 15 more
    EXPECT_EQ(AccuracyAtRange(standoff, 5), 57);
    EXPECT_EQ(AccuracyAtRange(0, 5), -4);
    EXPECT_EQ(AccuracyAtRange(500, 5), -4);
    EXPECT_EQ(AccuracyAtRange(-1, 5), -4);
}

TEST_F(HitChance, SizeFactorTable) {
    const int truck = MakeUnit({.unitClass = rules_test::kTruckClass});
    const int squad = MakeUnit({.unitClass = rules_test::kInfantryClass});
    const struct {
        int z, unit, factor;
    } cases[] = {{-9, squad, 3},  {-7, squad, 3},     {-6, squad, 4},  {-3, squad, 10}, {-1, squad, 25},
                 {0, squad, 50},  {1, squad, 75},     {1, truck, 100}, {2, truck, 125}, {3, squad, 180},
                 {4, squad, 210}, {255, squad, 7740}, {1, -1, 75},     {1, 1000, 75}};
    for (const auto& c : cases)
        EXPECT_EQ(SizeFactor(c.z, c.unit), c.factor) << "z " << c.z;
}

TEST_F(HitChance, PoorVisibilityCutsToThreeQuarters) {
    gScenario.visibility = 6;
    EXPECT_EQ(ScaleHitForVisibility(40), 30);
    EXPECT_EQ(ScaleHitForVisibility(1), 1);
    gScenario.visibility = 7;
    EXPECT_EQ(ScaleHitForVisibility(40), 40);
    EXPECT_EQ(ScaleHitForVisibility(150), 99);
    EXPECT_EQ(ScaleHitForVisibility(-5), 1);
}

TEST_F(HitChance, ATankDuelWorkedByHand) {
    SkipTableCheck(); // a damaged side on purpose
    gHitPreview = 1;
    EXPECT_EQ(Chance(10, {}), 15);
    gPref[PREF_HIT0] = 200; // the side's hit percentage
    EXPECT_EQ(Chance(10, {}), 30);
    gPref[PREF_HIT0] = 100;
    gUnit[firer].side = 7; // a damaged side reads no preference word: 100 %
    gPref[PREF_HIT0] = 50;
    EXPECT_EQ(Chance(10, {}), 15);
}

TEST_F(HitChance, QualityRollAndRandomSwing) {
    // Quality 65: the first RandomBelow(R + 50) can never exceed it; the second below 5 gives x 1.1.
    EXPECT_EQ(Chance(10, {0, 10, 4}), 16);
    EXPECT_EQ(DrawnNs(CALL_RANDOM_BELOW), (std::vector<int>{100, 60, 60}));
    EXPECT_EQ(Chance(10, {0, 10, 5}), 15);
    gUnit[firer].experience = 30; // quality 30, B 4778 before the swing
    gPref[PREF_HIT0] = 1000;
    EXPECT_EQ(Chance(10, {0, 31}), 93); // x 0.9
    EXPECT_EQ(Chance(10, {0, 30, 59}), 97);
}

TEST_F(HitChance, RangeZeroCountsAsOne) {
    gHitPreview = 1;
    MoveTarget(6);
    int one = Chance(1, {});
    EXPECT_GT(one, 0);
    EXPECT_EQ(Chance(0, {}), one);
}

TEST_F(HitChance, AtRangeOneAtLeastAThirdOfTheQuality) {
    SkipTableCheck(); // a damaged leader link on purpose
    // Experience 13 and a leader rated 90 (preview takes the own leader): at one hex the chance
    // works out to 22, below 90 / 3, so it becomes 30 + RandomBelow(4).
    gHitPreview = 1;
    gUnit[firer].experience = 13;
    gUnit[firer].leader = static_cast<int16_t>(firer);
    gLeader[firer].armCommand = 90;
    gUnit[target].size = 0;
    MoveTarget(6);
    EXPECT_EQ(Chance(1, {3}), 33);
    EXPECT_EQ(DrawnNs(CALL_RANDOM_BELOW), (std::vector<int>{4})); // preview still draws here
    EXPECT_EQ(Chance(0, {0}), 30);
    gUnit[firer].leader = 1000; // a damaged leader link rates 0: no floor, no draw
    EXPECT_EQ(Chance(1, {}), 8);
}

TEST_F(HitChance, NeverBelowTheShotsAtTheTargetPlusTwo) {
    // At 20 hexes with suppression 1 the chance works out to 0.
    gHitPreview = 1;
    gUnit[firer].suppression = 1;
    MoveTarget(25);
    EXPECT_EQ(Chance(20, {}), 2);
    gUnit[firer].shotsAtTarget = 5;
    EXPECT_EQ(Chance(20, {}), 7);
}

TEST_F(HitChance, UnguidedShotsAreCappedByRange) {
    MakeSureShot();
    const struct { int range, cap; } cases[] = {{5, 99}, {10, 98}, {25, 95}, {50, 90}};
    for (const auto& c : cases) {
        MoveTarget(5 + c.range);
        EXPECT_EQ(Chance(c.range, {}), c.cap) << "range " << c.range;
    }
    gWeapon[gun].weaponClass = 17; // guided: no range cap
    MoveTarget(30);
    EXPECT_EQ(Chance(25, {}), 99);
}

TEST_F(HitChance, VisibilityCutsUnitTargets) {
    gHitPreview = 1;
    gScenario.visibility = 6;
    EXPECT_EQ(Chance(10, {}), 11);
    gScenario.visibility = 7;
    EXPECT_EQ(Chance(10, {}), 15);
}

TEST_F(HitChance, FastAircraftHalveItBelowVisibility31) {
    MakeSureShot();
    gUnit[firer].unitClass = 53; // a helicopter firing
    gUnit[firer].isAir = 1;
    MoveTarget(10);
    auto at = [&](int visibility, int moved) {
        gScenario.visibility = static_cast<uint8_t>(visibility);
        gUnit[firer].hexesMoved = static_cast<uint8_t>(moved);
        return Chance(5, {});
    };
    const int clear = at(31, 6);
    ASSERT_GE(clear, 4);
    EXPECT_EQ(at(30, 6), clear / 2);
    EXPECT_EQ(at(30, 5), at(31, 5)); // not fast enough
}

TEST_F(HitChance, ValidationCodes) {
    gHitPreview = 1;
    const int w = gUnit[firer].weapon[0];
    EXPECT_EQ(ComputeHitChance(-1, w, target, 10, 0), -9);
    EXPECT_EQ(ComputeHitChance(1000, w, target, 10, 0), -9);
    EXPECT_EQ(ComputeHitChance(firer, w, 1000, 10, 0), -9);
    EXPECT_EQ(ComputeHitChance(firer, 0, target, 10, 0), -9); // weapon slot 0 holds no weapon
    EXPECT_EQ(ComputeHitChance(firer, 500, target, 10, 0), -9);
    gUnit[firer].status = UNIT_RETREATING;
    EXPECT_EQ(ComputeHitChance(firer, w, target, 10, 0), -9);
    gUnit[firer].status = UNIT_PINNED;
    EXPECT_GT(ComputeHitChance(firer, w, target, 10, 0), 0);
    gUnit[firer].status = UNIT_READY;
    gUnit[firer].carrier = static_cast<int16_t>(target);
    EXPECT_EQ(ComputeHitChance(firer, w, target, 10, 0), 0); // a passenger cannot engage
    gUnit[firer].carrier = -1;
    gLoc[target].x = 0; // the outer ring is off the playable map
    EXPECT_EQ(ComputeHitChance(firer, w, target, 10, 0), -8);
    gAirAttackRun = 1;
    EXPECT_GT(ComputeHitChance(firer, w, target, 10, 0), 0);
}

TEST_F(HitChance, OutOfReachByAmmunitionPath) {
    gHitPreview = 1;
    EXPECT_EQ(ComputeHitChance(firer, gun, target, 21, 0), -30);
    gAmmoKind = AMMO_HE;
    EXPECT_EQ(ComputeHitChance(firer, gun, target, 21, 0), -20);
    // A missile inside its minimum range cannot reach either (its accuracy there is -3).
    const int missile =
        MakeWeapon({.weaponClass = 13, .warhead = 5, .accuracy = 30, .maxRange = 40, .minRange = 3});
    GiveWeapon(firer, 1, missile, 0, 0, 0, 5);
    gAmmoKind = AMMO_HEAT;
    EXPECT_EQ(ComputeHitChance(firer, missile, target, 2, 1), -30);
    gAmmoKind = AMMO_HE;
    EXPECT_EQ(ComputeHitChance(firer, missile, target, 2, 1), -20);
}

TEST_F(HitChance, PreviewDrawsNothingBeyondOneHex) {
    gHitPreview = 1;
    const int missile =
        MakeWeapon({.weaponClass = 13, .warhead = 5, .accuracy = 30, .maxRange = 40, .minRange = 2});
    GiveWeapon(firer, 1, missile, 0, 0, 0, 5);
    gAmmoKind = AMMO_HEAT;
    Dice({});
    EXPECT_GT(ComputeHitChance(firer, missile, target, 10, 1), 0);
    EXPECT_GT(ComputeHitChance(firer, gun, target, 10, 0), 0);
    EXPECT_EQ(Draws(), 0);
    gHitPreview = 0; // the real shot draws the quality roll, the guided terms and the swing
    Dice({0, 0, 0, 0, 0});
    ComputeHitChance(firer, missile, target, 10, 1);
    EXPECT_EQ(DrawnNs(CALL_RANDOM_BELOW), (std::vector<int>{100, 155, 155, 60, 60}));
}

TEST_F(HitChance, PreviewKeepsTheGuidedStatusRangeAndStillTargetTerms) {
    // A surface-to-air missile at a ground target: 50 + 5 f = 55, size 125 % at aim 100 % = 6875,
    // + 5000 for a target that has not moved, + 5000 for an unsuppressed firer; at a hit
    // percentage of 400 that is 67.
    gHitPreview = 1;
    gPref[PREF_HIT0] = 400;
    gWeapon[gun].weaponClass = 12;
    Dice({});
    EXPECT_EQ(ComputeHitChance(firer, gun, target, 10, 0), 67);
    gUnit[firer].status = UNIT_PINNED; // x 0.75 for a vehicle not Ready
    EXPECT_EQ(ComputeHitChance(firer, gun, target, 10, 0), 60);
    gUnit[firer].status = UNIT_READY;
    MoveTarget(16); // beyond the weapon's accuracy of 10: x 0.75
    EXPECT_EQ(ComputeHitChance(firer, gun, target, 11, 0), 60);
    MoveTarget(15);
    gUnit[target].hexesMoved = 1;
    EXPECT_EQ(ComputeHitChance(firer, gun, target, 10, 0), 47);
    EXPECT_EQ(Draws(), 0);
}

TEST_F(HitChance, BestChanceAmongUsableSlots) {
    gHitPreview = 1;
    const int better =
        MakeWeapon({.weaponClass = 2, .warhead = 4, .pen = {10, 20, 0, 0}, .accuracy = 20, .maxRange = 20});
    GiveWeapon(firer, 1, better, 0, 0); // no rounds
    GiveWeapon(firer, 2, better);
    gUnit[firer].weaponOut[2] = 1;
    EXPECT_EQ(ComputeBestHitChance(firer, target), 15);
    gUnit[firer].weaponOut[2] = 0;
    const int expected = ComputeHitChance(firer, better, target, 10, 2);
    EXPECT_GT(expected, 15);
    EXPECT_EQ(ComputeBestHitChance(firer, target), expected);
    EXPECT_EQ(ComputeBestHitChance(firer, gUnitCount), 0);
    EXPECT_EQ(ComputeBestHitChance(firer, -1), 0);
    EXPECT_EQ(ComputeBestHitChance(1000, target), 0);
}

} // namespace
