// Ammunition: the choice of kind, counting and spending rounds, the shot counters and the
// movement points that firing costs.
#include "firefixture.h"
#include "data/random.h"
#include "rules/fire/ammunition.h"

namespace {

class Ammunition : public FireRulesTest {
  protected:
    void SetUp() override {
        FireRulesTest::SetUp();
        // A tank gun 4 hexes from an armoured tank: HE is worth 5, AP 27, HEAT 20.
        gun = MakeWeapon({.weaponClass = 2, .warhead = 5, .pen = {5, 30, 0, 20}, .maxRange = 30});
        firer = MakeUnit({.x = 10, .y = 10});
        GiveWeapon(firer, 0, gun, 5, 5, 0, 5);
        tank = MakeUnit({.side = 1, .x = 14, .y = 10});
        UnitRec& t = gUnit[tank];
        t.hasCrew = 1;
        t.hullAngle = 180; // facing the firer
        const int plate[4] = {8, 10, 10, 10};
        for (int k = 0; k < 4; ++k) {
            t.armour[LOC_FRONT_HULL][k] = static_cast<uint8_t>(plate[k]);
            t.armour[LOC_SIDE_HULL][k] = static_cast<uint8_t>(plate[k]);
        }
    }
    int Choose(int target, int location, std::initializer_list<int32_t> dice, uint8_t* effective = nullptr) {
        Dice(dice);
        int kind = ChooseAmmoKind(firer, 0, target, effective, location);
        ExpectDiceUsed();
        return kind;
    }
    int gun = -1, firer = -1, tank = -1;
};

TEST_F(Ammunition, KindsWeighedAgainstThePlateAndTheCrewsPreferences) {
    // Scores at the front plate: HE 55, AP 245, HEAT 181. Against armour of 1..13 the crews take
    // HEAT when it scores well; before 1980 they keep AP 85 times in 100.
    const struct {
        int year;
        std::initializer_list<int32_t> dice;
        int kind;
    } cases[] = {
        {85, {0, 0}, AMMO_HEAT},         {85, {0, 14}, AMMO_HEAT},
        {75, {0, 0, 10}, AMMO_AP},       {75, {0, 0, 90, 10}, AMMO_AP}, // HEAT, then AP at close range
        {75, {0, 0, 90, 90}, AMMO_HEAT},
    };
    for (const auto& c : cases) {
        gScenario.year = static_cast<uint8_t>(c.year);
        uint8_t effective = 7;
        EXPECT_EQ(Choose(tank, LOC_FRONT_HULL, c.dice, &effective), c.kind) << "year " << c.year;
        EXPECT_EQ(effective, 1);
    }
    // Front armour 14 against AP: AP scores 180, HEAT 181 comes out best, but the crews take AP
    // at armour this thick (RandomBelow(3) + 6 below it).
    gUnit[tank].armour[LOC_FRONT_HULL][AMMO_AP] = 14;
    EXPECT_EQ(Choose(tank, LOC_FRONT_HULL, {0, 2}), AMMO_AP);
}

TEST_F(Ammunition, ARolledLocationCountsTheSlopeOfTheFace) {
    gUnit[tank].slope[0] = 60; // doubles the front plate: AP 128, HEAT 95, HE 29
    uint8_t effective = 0;
    EXPECT_EQ(Choose(tank, -1, {45, 0, 0, 0}, &effective), AMMO_AP);
    EXPECT_EQ(effective, 1);
    gWeapon[gun].pen[AMMO_AP] = 10; // AP 9 x 100 / 21 = 42: nothing scores 100
    EXPECT_EQ(Choose(tank, -1, {45, 0, 0, 0}, &effective), AMMO_HEAT);
    EXPECT_EQ(effective, 0);
}

TEST_F(Ammunition, HexTargetsAndSoftTargets) {
    EXPECT_EQ(Choose(ORDER_AREA_FIRE, -1, {}), AMMO_HE);
    gUnit[firer].ammo[0][AMMO_HE] = 0;
    EXPECT_EQ(Choose(ORDER_BOMBARD, -1, {}), AMMO_NONE);
    EXPECT_EQ(Choose(-1, -1, {}), AMMO_NONE);

    const int truck = MakeUnit({.side = 1, .x = 14, .y = 11, .unitClass = rules_test::kTruckClass});
    gUnit[firer].ammo[0][AMMO_HEAT] = 0;
    EXPECT_EQ(Choose(truck, -1, {1, 0, 0}), AMMO_AP); // only AP: the first kind, as nothing scores
    gUnit[firer].ammo[0][AMMO_HE] = 3;
    EXPECT_EQ(Choose(truck, -1, {1, 0}), AMMO_HE); // the location is rolled all the same

    const int squad = MakeUnit({.side = 1, .x = 13, .y = 10, .unitClass = rules_test::kInfantryClass});
    gUnit[firer].ammo[0][AMMO_HE] = 0;
    gUnit[firer].ammo[0][AMMO_HEAT] = 10;
    EXPECT_EQ(Choose(squad, 0, {}), AMMO_HEAT); // HEAT from the first slot at men in the open
    gUnit[firer].ammo[0][AMMO_HEAT] = 0;
    gWeapon[gun].pen[AMMO_AP] = 222;
    EXPECT_EQ(Choose(squad, 0, {}), AMMO_AP); // AP that fires as HEAT
}

TEST_F(Ammunition, WeaponsThatHaveNoKindForTheTarget) {
    gWeapon[gun].weaponClass = 12;
    gWeapon[gun].pen[AMMO_HEAT] = 0;
    EXPECT_EQ(Choose(tank, 0, {}), AMMO_NONE); // a SAM without a HEAT value at a ground target
    gWeapon[gun].weaponClass = 26;
    gUnit[tank].unitClass = 0;
    EXPECT_EQ(Choose(tank, 0, {}), AMMO_HEAT); // demolition gun at a bunker
    gUnit[firer].weapon[0] = -1;
    EXPECT_EQ(Choose(tank, 0, {}), AMMO_NONE);
    EXPECT_EQ(ChooseAmmoKind(firer, 4, tank, nullptr, 0), AMMO_NONE);
    EXPECT_EQ(ChooseAmmoKind(1000, 0, tank, nullptr, 0), AMMO_NONE);
}

TEST_F(Ammunition, CountingAndSpendingRounds) {
    gUnit[firer].ammo[1][AMMO_HE] = 2;
    gUnit[firer].ammo[1][AMMO_SABOT] = 3;
    EXPECT_EQ(CountAmmoLeft(firer, 1, AMMO_SABOT), 3);
    EXPECT_EQ(CountAmmoLeft(firer, 1, -1), 5);
    EXPECT_EQ(CountAmmoLeft(firer, 1, 4), 0);
    EXPECT_EQ(CountAmmoLeft(firer, 4, -1), 0);
    EXPECT_EQ(CountAmmoLeft(1000, 1, -1), 0);

    SpendRound(firer, 1, AMMO_SABOT);
    EXPECT_EQ(+gUnit[firer].ammo[1][AMMO_SABOT], 2);
    gPref[PREF_AMMO] = 0;
    SpendRound(firer, 1, AMMO_SABOT);
    EXPECT_EQ(+gUnit[firer].ammo[1][AMMO_SABOT], 2);
    gPref[PREF_AMMO] = 1;
    gNoAmmoUse = 1;
    SpendRound(firer, 1, AMMO_SABOT);
    EXPECT_EQ(+gUnit[firer].ammo[1][AMMO_SABOT], 2);
    gNoAmmoUse = 0;
    SpendRound(firer, 1, AMMO_AP); // none left
    EXPECT_EQ(+gUnit[firer].ammo[1][AMMO_AP], 0);
    SpendRound(firer, 4, AMMO_HE);
    SpendRound(firer, 1, 4);
    SpendRound(-1, 1, AMMO_HE);
    EXPECT_EQ(CountAmmoLeft(firer, 1, -1), 4);
}

TEST_F(Ammunition, FiringCostsMovementByRateAndSpeed) {
    UnitRec& u = gUnit[firer];
    u.rateOfFire = 4; // warhead 5: y = 4 / 5 -> 1, at least 2
    u.experience = 0;
    auto fire = [&]() {
        ChargeFireMovement(firer, 0);
        return std::pair<int, int>(u.movesUsed, u.fireMovesUsed);
    };
    u.speed = 0;
    u.movesUsed = 5;
    EXPECT_EQ(fire(), (std::pair<int, int>(1, 1))); // set, not added
    u.speed = 12;
    u.movesUsed = u.fireMovesUsed = 0;
    EXPECT_EQ(fire(), (std::pair<int, int>(3, 3))); // 12 x 0.5 / 2 + 0.5, truncated
    EXPECT_EQ(fire(), (std::pair<int, int>(6, 6)));
    EXPECT_EQ(fire(), (std::pair<int, int>(6, 6))); // half the speed is paid
    const struct { int speed, calls, paid; } slow[] = {{1, 3, 1}, {2, 3, 1}, {4, 3, 2}, {6, 4, 3}};
    for (const auto& c : slow) {
        u.speed = static_cast<uint8_t>(c.speed);
        u.movesUsed = u.fireMovesUsed = 0;
        for (int i = 0; i < c.calls; ++i)
            fire();
        EXPECT_EQ(+u.fireMovesUsed, c.paid) << "speed " << c.speed;
        EXPECT_EQ(+u.movesUsed, c.paid);
    }
}

TEST_F(Ammunition, FastFiringCrewsPayLess) {
    UnitRec& u = gUnit[firer];
    u.speed = 7;
    u.rateOfFire = 60;
    const struct {
        int experience, paid;
    } cases[] = {{100, 1}, {150, 0}}; // y 7: 3.5 / 7 + 0.5 = 1; y 9: 0.89
    for (const auto& c : cases) {
        u.experience = static_cast<uint8_t>(c.experience);
        u.movesUsed = u.fireMovesUsed = 0;
        ChargeFireMovement(firer, 0);
        EXPECT_EQ(+u.movesUsed, c.paid) << "experience " << c.experience;
    }
}

TEST_F(Ammunition, NoMovementCostOnWaterOrForAircraft) {
    UnitRec& u = gUnit[firer];
    u.speed = 0;
    SetHex(10, 10, HEX_WATER);
    ChargeFireMovement(firer, 0);
    EXPECT_EQ(+u.movesUsed, 0);
    SetHex(10, 10, 0);
    for (int cls : {44, 10, 31}) {
        u.unitClass = static_cast<uint8_t>(cls);
        ChargeFireMovement(firer, 0);
        EXPECT_EQ(+u.movesUsed, 0) << "class " << cls;
    }
    ChargeFireMovement(1000, 0);
}

TEST_F(Ammunition, RecordingShots) {
    UnitRec& u = gUnit[firer];
    u.speed = 0;
    RecordShotsFired(firer, 1, 2, 1);
    EXPECT_EQ(+u.firedThisTurn, 1);
    EXPECT_EQ(+u.fireStep, 2);
    EXPECT_EQ(+u.weaponFired[1], 2);
    EXPECT_EQ(+u.movesUsed, 1);
    u.movesUsed = 0;
    gFireOrderFired = 1; // the order has fired already: booked once per order
    RecordShotsFired(firer, 1, 2, 1);
    EXPECT_EQ(+u.fireStep, 2);
    EXPECT_EQ(+u.weaponFired[1], 4);
    EXPECT_EQ(+u.movesUsed, 0);
    gFireOrderFired = 0;
    RecordShotsFired(firer, 2, 3, 0); // not spent: only the slot counter
    EXPECT_EQ(+u.weaponFired[2], 3);
    EXPECT_EQ(+u.fireStep, 2);
    RecordShotsFired(firer, -1, 1, 1); // every slot, nothing else
    EXPECT_EQ(+u.weaponFired[0], 1);
    EXPECT_EQ(+u.weaponFired[1], 5);
    EXPECT_EQ(+u.weaponFired[3], 1);
    EXPECT_EQ(+u.fireStep, 2);
    u.weaponFired[0] = 250;
    u.fireStep = 250;
    RecordShotsFired(firer, 0, 10, 1);
    EXPECT_EQ(+u.weaponFired[0], 255); // counters saturate
    EXPECT_EQ(+u.fireStep, 255);
    RecordShotsFired(gUnitCount, 0, 1, 1);
    RecordShotsFired(-1, 0, 1, 1);
}

} // namespace
