// Weapon eligibility: soft and hard targets, which weapons engage aircraft and helicopters, and
// which rounds a slot spends on a target, with the reluctance rules on scripted dice.
#include <vector>

#include "firefixture.h"
#include "data/random.h"
#include "rules/fire/eligibility.h"

namespace {

class Eligibility : public FireRulesTest {
  protected:
    void SetUp() override {
        FireRulesTest::SetUp();
        MakeMap(60, 24);
    }
    // A firer at (5, 10) with one weapon in slot 0.
    int Firer(int unitClass, int weaponClass, int warhead = 2, int maxRange = 40) {
        const int u = MakeUnit({.x = 5, .y = 10, .unitClass = unitClass});
        GiveWeapon(u, 0, MakeWeapon({.weaponClass = weaponClass, .warhead = warhead, .maxRange = maxRange}));
        return u;
    }
    void SetWeapon(int unit, int weaponClass, int warhead, int maxRange) {
        WeaponRec& w = gWeapon[gUnit[unit].weapon[0]];
        w.weaponClass = static_cast<uint8_t>(weaponClass);
        w.warhead = static_cast<uint8_t>(warhead);
        w.maxRange = static_cast<uint8_t>(maxRange);
    }
};

TEST_F(Eligibility, SoftTargetsByClassAndSideArmour) {
    const int car = MakeUnit({.unitClass = 11});
    EXPECT_TRUE(IsSoftTarget(car)); // an armoured car without side armour against AP
    gUnit[car].armour[LOC_SIDE_HULL][AMMO_AP] = 3;
    EXPECT_FALSE(IsSoftTarget(car));
    gUnit[car].armour[LOC_SIDE_HULL][AMMO_HE] = 9; // armour against HE alone does not count
    gUnit[car].armour[LOC_SIDE_HULL][AMMO_AP] = 0;
    EXPECT_TRUE(IsSoftTarget(car));
    const int bunker = MakeUnit({.unitClass = 0});
    EXPECT_FALSE(IsSoftTarget(bunker)); // fortifications are hard whatever their armour
    const int squad = MakeUnit({.unitClass = rules_test::kInfantryClass});
    gUnit[squad].armour[LOC_SIDE_HULL][AMMO_AP] = 5;
    EXPECT_TRUE(IsSoftTarget(squad)); // a soft class whatever its armour
    const int sam = MakeUnit({.unitClass = 16});
    gUnit[sam].armour[LOC_SIDE_HULL][AMMO_AP] = 5;
    EXPECT_TRUE(IsSoftTarget(sam));
    EXPECT_TRUE(IsSoftTarget(ORDER_BOMBARD));
    EXPECT_TRUE(IsSoftTarget(-1));
}

TEST_F(Eligibility, CarriedUnitsNeverEngageAndOnlySnipersEngageDemolitions) {
    SkipTableCheck(); // a passenger linked to its carrier one way only
    const int squad = Firer(rules_test::kInfantryClass, 1);
    const int sniper = Firer(45, 1);
    const int tank = MakeUnit({.side = 1, .x = 8, .y = 10});
    const int charge = MakeUnit({.side = 1, .x = 8, .y = 11, .unitClass = 134});
    EXPECT_TRUE(CanWeaponEngage(squad, tank, 0));
    EXPECT_TRUE(CanWeaponEngage(squad, ORDER_AREA_FIRE, 0));
    EXPECT_FALSE(CanWeaponEngage(squad, charge, 0));
    EXPECT_TRUE(CanWeaponEngage(sniper, charge, 0));
    gUnit[squad].carrier = static_cast<int16_t>(tank);
    EXPECT_FALSE(CanWeaponEngage(squad, tank, 0));
    EXPECT_FALSE(CanWeaponEngage(squad, ORDER_AREA_FIRE, 0));
    EXPECT_FALSE(CanWeaponEngage(-1, tank, 0));
    EXPECT_FALSE(CanWeaponEngage(1000, tank, 0));
}

TEST_F(Eligibility, HelicoptersByAltitudeAndMovement) {
    const int heli = MakeUnit({.side = 1, .x = 7, .y = 10, .unitClass = 53});
    gUnit[heli].isAir = 1;
    gLoc[heli].height = 30; // flying: above the small-arms rule for aircraft near the ground
    const int firer = Firer(rules_test::kInfantryClass, 2);
    struct Case {
        int heliX, altitude, moved, weaponClass, warhead, maxRange;
        bool engages;
    };
    const Case cases[] = {
        {7, 0, 0, 2, 3, 20, true},   // landed: any weapon
        {7, 1, 5, 2, 3, 20, false},  // moving: not a gun
        {7, 1, 5, 4, 2, 20, true},   // air defence guns
        {7, 1, 5, 12, 4, 20, true},  // surface-to-air missiles
        {7, 1, 5, 1, 1, 10, true},   // small arms at 2 hexes
        {9, 1, 5, 1, 1, 10, false},  // ... not at 4
        {7, 1, 0, 2, 3, 20, true},   // hovering
        {7, 1, 0, 8, 3, 20, false},  // flame and incendiary weapons never
        {7, 1, 5, 19, 3, 20, true},  // class 19
        {7, 1, 5, 14, 3, 20, true},  // class 14 low
        {7, 2, 5, 14, 3, 20, false}, // ... not high
    };
    for (const Case& c : cases) {
        gLoc[heli].x = static_cast<int16_t>(c.heliX); // moved by hand: placing would make it take off
        gUnit[heli].altitude = static_cast<int16_t>(c.altitude);
        gUnit[heli].hexesMoved = static_cast<uint8_t>(c.moved);
        SetWeapon(firer, c.weaponClass, c.warhead, c.maxRange);
        EXPECT_EQ(CanWeaponEngage(firer, heli, 0), c.engages)
            << "x " << c.heliX << " altitude " << c.altitude << " moved " << c.moved << " class "
            << c.weaponClass;
    }
}

TEST_F(Eligibility, HelicoptersEngageHelicoptersCloseInAndSteadyFirersSlowOnes) {
    const int heli = MakeUnit({.side = 1, .x = 13, .y = 10, .unitClass = 53});
    gUnit[heli].isAir = 1;
    gLoc[heli].height = 30;
    gUnit[heli].altitude = 1;
    gUnit[heli].hexesMoved = 5;
    const int gunship = Firer(221, 2);
    gUnit[gunship].isAir = 1;
    EXPECT_TRUE(CanWeaponEngage(gunship, heli, 0)); // 8 hexes
    gLoc[heli].x = 16;
    EXPECT_FALSE(CanWeaponEngage(gunship, heli, 0)); // 11 hexes

    const int gun = Firer(9, 2, 3, 20);
    gUnit[gun].stabiliser = 4;
    gUnit[heli].hexesMoved = 1; // fewer hexes than half the stabiliser
    EXPECT_TRUE(CanWeaponEngage(gun, heli, 0));
    gUnit[gun].hexesMoved = 1; // the firer moved
    EXPECT_FALSE(CanWeaponEngage(gun, heli, 0));
}

TEST_F(Eligibility, FixedWingAircraftAndBombersAfter1960) {
    const int jet = MakeUnit({.side = 1, .x = 9, .y = 10, .unitClass = 44});
    gUnit[jet].isAir = 1;
    gLoc[jet].height = 40;
    const int firer = Firer(8, 4, 2, 20);
    EXPECT_TRUE(CanWeaponEngage(firer, jet, 0));
    SetWeapon(firer, 2, 3, 20);
    EXPECT_FALSE(CanWeaponEngage(firer, jet, 0)); // only helicopters fall to anything else

    const int bomber = MakeUnit({.side = 1, .x = 9, .y = 11, .unitClass = 62});
    gUnit[bomber].isAir = 1;
    const struct {
        int year, weaponClass, maxRange;
        bool engages;
    } cases[] = {
        {60, 4, 105, true},  {60, 4, 104, false},  {60, 12, 105, true}, {60, 2, 200, false},
        {61, 4, 200, false}, {61, 12, 199, false}, {61, 12, 200, true},
    };
    for (const auto& c : cases) {
        gScenario.year = static_cast<uint8_t>(c.year);
        SetWeapon(firer, c.weaponClass, 2, c.maxRange);
        EXPECT_EQ(CanWeaponEngage(firer, bomber, 0), c.engages)
            << "year " << c.year << " class " << c.weaponClass << " range " << c.maxRange;
    }
}

TEST_F(Eligibility, HexOrdersCallForTheirRounds) {
    const int gun = MakeUnit({.x = 5, .y = 10, .unitClass = 9});
    const int small = MakeWeapon({.warhead = 2});
    const int big = MakeWeapon({.warhead = 4});
    GiveWeapon(gun, 0, small, 0, 0);
    GiveWeapon(gun, 1, small, 0, 0);
    GiveWeapon(gun, 2, big, 0, 0);
    UnitRec& u = gUnit[gun];
    EXPECT_FALSE(HasAmmoForTarget(gun, ORDER_SMOKE, 1));
    u.smokeAmmo = 3;
    EXPECT_TRUE(HasAmmoForTarget(gun, ORDER_SMOKE, 1));
    EXPECT_TRUE(HasAmmoForTarget(gun, ORDER_DIRECT_SMOKE, 0));
    EXPECT_FALSE(HasAmmoForTarget(gun, ORDER_DIRECT_SMOKE, 1));
    EXPECT_TRUE(HasAmmoForTarget(gun, ORDER_DIRECT_SMOKE, 2)); // a warhead above 3
    EXPECT_FALSE(HasAmmoForTarget(gun, ORDER_BOMBARD, 0));
    u.ammo[1][AMMO_HE] = 1;
    EXPECT_TRUE(HasAmmoForTarget(gun, ORDER_BOMBARD, 1));
    EXPECT_TRUE(HasAmmoForTarget(gun, ORDER_AREA_FIRE, 1));
    EXPECT_FALSE(HasAmmoForTarget(gun, ORDER_CLUSTER, 0));
    u.ammo[0][AMMO_AP] = 1;
    EXPECT_TRUE(HasAmmoForTarget(gun, ORDER_CLUSTER, 0));
    u.ammo[0][AMMO_HEAT] = 4;
    EXPECT_FALSE(HasAmmoForTarget(gun, ORDER_AREA_FIRE, 0));
    u.ammo[0][AMMO_HEAT] = 5; // the first slot fires area fire with HEAT while more than 4 are left
    EXPECT_TRUE(HasAmmoForTarget(gun, ORDER_AREA_FIRE, 0));
    u.ammo[2][AMMO_HEAT] = 9;
    EXPECT_FALSE(HasAmmoForTarget(gun, ORDER_AREA_FIRE, 2));
    EXPECT_FALSE(HasAmmoForTarget(gun, ORDER_BOMBARD, 4));
    EXPECT_FALSE(HasAmmoForTarget(gun, ORDER_BOMBARD, -1));
}

TEST_F(Eligibility, UnitTargetsCallForTheirRounds) {
    const int firer = Firer(rules_test::kTankClass, 2);
    const int tank = MakeUnit({.side = 1, .x = 8, .y = 10});
    gUnit[tank].armour[LOC_SIDE_HULL][AMMO_AP] = 8;
    const int truck = MakeUnit({.side = 1, .x = 8, .y = 11, .unitClass = rules_test::kTruckClass});
    const int squad = MakeUnit({.side = 1, .x = 8, .y = 12, .unitClass = rules_test::kInfantryClass});
    uint8_t* rounds = gUnit[firer].ammo[0];
    WeaponRec& w = gWeapon[gUnit[firer].weapon[0]];
    const struct {
        int target, he, ap, sabot, heat, apPen, weaponClass;
        bool has;
    } cases[] = {
        {tank, 0, 0, 0, 0, 10, 2, false},
        {tank, 1, 0, 0, 0, 10, 2, true},
        {tank, 0, 0, 0, 1, 10, 2, true},
        {squad, 1, 0, 0, 0, 10, 2, true},
        {squad, 0, 9, 0, 0, 10, 2, false}, // plain AP is no use on men
        {squad, 0, 0, 0, 5, 10, 2, true},
        {squad, 0, 0, 0, 4, 10, 2, false},
        {squad, 0, 0, 0, 1, 10, 27, true},
        {squad, 0, 5, 0, 0, 222, 2, true},
        {squad, 0, 4, 0, 0, 222, 2, false},
        {truck, 0, 1, 0, 0, 10, 2, true}, // a soft vehicle takes any anti-tank round
    };
    for (const auto& c : cases) {
        rounds[AMMO_HE] = static_cast<uint8_t>(c.he);
        rounds[AMMO_AP] = static_cast<uint8_t>(c.ap);
        rounds[AMMO_SABOT] = static_cast<uint8_t>(c.sabot);
        rounds[AMMO_HEAT] = static_cast<uint8_t>(c.heat);
        w.pen[AMMO_AP] = static_cast<uint8_t>(c.apPen);
        w.weaponClass = static_cast<uint8_t>(c.weaponClass);
        EXPECT_EQ(HasAmmoForTarget(firer, c.target, 0), c.has)
            << "target " << c.target << " he " << c.he << " ap " << c.ap << " heat " << c.heat;
    }
    rounds[AMMO_HEAT] = 9;
    w.kill[AMMO_HE] = 0; // a weapon without blast never fires HEAT at men
    EXPECT_FALSE(HasAmmoForTarget(firer, squad, 0));
}

class Reluctance : public Eligibility {
  protected:
    // A firer at (5, 10) with HEAT rounds only, an infantry target at range R on the same row.
    void SetUp() override {
        Eligibility::SetUp();
        firer = Firer(rules_test::kTankClass, 2, 2, 40);
        gUnit[firer].ammo[0][AMMO_HE] = 0;
        gUnit[firer].ammo[0][AMMO_AP] = 0;
        gUnit[firer].ammo[0][AMMO_HEAT] = 10;
        squad = MakeUnit({.side = 1, .x = 10, .y = 10, .unitClass = rules_test::kInfantryClass});
    }
    bool Answer(int range, std::initializer_list<int32_t> dice) {
        PlaceLoc(squad, 5 + range, 10);
        Dice(dice);
        bool a = HasAmmoForTarget(firer, squad, 0);
        EXPECT_EQ(RandomScriptValuesLeft(), 0) << "range " << range;
        return a;
    }
    int firer = -1, squad = -1;
};

TEST_F(Reluctance, ReactionFireSavesAntiTankRoundsBeyondItsReach) {
    gSpottingUpdateActive = 1;
    EXPECT_TRUE(Answer(5, {}));
    EXPECT_TRUE(Answer(25, {10, 30})); // beyond 20, and beyond half the range
    EXPECT_FALSE(Answer(25, {11, 30}));
    EXPECT_FALSE(Answer(25, {10, 31}));
    EXPECT_TRUE(Answer(21, {10, 30}));
    gUnit[firer].unitClass = 15; // close-support tanks fire on men more readily
    EXPECT_TRUE(Answer(25, {30, 30}));
    gWeapon[gUnit[firer].weapon[0]].weaponClass = 13; // an anti-tank missile: only at guns
    EXPECT_FALSE(Answer(25, {0, 0}));                 // the draws are made all the same
    gUnit[squad].unitClass = 9;
    EXPECT_TRUE(Answer(25, {0, 0}));
}

TEST_F(Reluctance, TheComputerSavesThemForTargetsInTheOpen) {
    gComputerSide = 0;
    EXPECT_TRUE(Answer(5, {33}));
    EXPECT_FALSE(Answer(5, {32}));
    EXPECT_TRUE(Answer(8, {66}));
    EXPECT_FALSE(Answer(8, {65}));
    gWeapon[gUnit[firer].weapon[0]].weaponClass = 13;
    EXPECT_FALSE(Answer(5, {98})); // a missile never, and the draw is still made
    gWeapon[gUnit[firer].weapon[0]].weaponClass = 26;
    EXPECT_TRUE(Answer(5, {0})); // demolition guns always
    gComputerSide = 1;
    gWeapon[gUnit[firer].weapon[0]].weaponClass = 2;
    EXPECT_TRUE(Answer(5, {})); // the other side is not the computer's
    gComputerSide = 3;
    EXPECT_FALSE(Answer(5, {0}));
}

TEST_F(Reluctance, TheComputerFiresAtMenInCoverCloseIn) {
    gComputerSide = 0;
    gUnit[squad].dugIn = 1;
    EXPECT_TRUE(Answer(10, {}));
    EXPECT_TRUE(Answer(20, {80}));
    EXPECT_FALSE(Answer(20, {79}));
    EXPECT_TRUE(Answer(30, {80, 50}));
    EXPECT_FALSE(Answer(30, {80, 49}));
    gWeapon[gUnit[firer].weapon[0]].weaponClass = 13;
    EXPECT_TRUE(Answer(8, {86}));
    EXPECT_FALSE(Answer(8, {85}));
    EXPECT_EQ(DrawnNs(CALL_RANDOM_BELOW_LONG), (std::vector<int>{99}));
    EXPECT_FALSE(Answer(12, {}));
    EXPECT_TRUE(Answer(3, {0})); // any weapon at 3 hexes
    gWeapon[gUnit[firer].weapon[0]].weaponClass = 2;
    gUnit[squad].dugIn = 0;
    SetHex(11, 10, HEX_BUILDING); // a building counts as cover too
    EXPECT_TRUE(Answer(6, {}));
    SetHex(25, 10, HEX_BUILDING);
    EXPECT_FALSE(Answer(20, {79}));
}

} // namespace
