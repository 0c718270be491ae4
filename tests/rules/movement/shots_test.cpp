// Shots available: the rate from rate of fire, warhead and experience, bombard orders,
// suppression, damage and movement, guided missiles and single-shot weapons; and the turn-end cap
// of the recent-shot counters.
#include "data/units.h"
#include "rules/movement/shots.h"
#include "settings/preferences.h"
#include "support/rulesfixture.h"

using rules_test::GiveWeapon;
using rules_test::MakeUnit;
using rules_test::MakeWeapon;
using rules_test::UnitSpec;
using rules_test::WeaponSpec;

namespace {

class Shots : public rules_test::RulesTest {
  protected:
    void SetUp() override {
        RulesTest::SetUp();
        gPref[PREF_MOVE_SHOOT] = 1;
    }
    // A unit of the class with one weapon in slot 0 and the rate and experience given.
    int Armed(int unitClass, int weaponClass, int warhead, int rate, int experience = 0) {
        const int u = MakeUnit({.unitClass = unitClass, .experience = experience});
        GiveWeapon(u, 0, MakeWeapon({.weaponClass = weaponClass, .warhead = warhead}));
        gUnit[u].rateOfFire = static_cast<uint8_t>(rate);
        return u;
    }
};

TEST_F(Shots, RateFromRateOfFireWarheadAndExperience) {
    const struct {
        int rate, warhead, experience, shots;
    } cases[] = {
        {10, 5, 70, 4},                                // 10 / 5 + 70 / 25
        {30, 2, 130, 8},                               // 15 + 5 is above 6: 6, + 1 from 100, + 1 from 125
        {60, 2, 150, 9}, {60, 2, 99, 6}, {1, 2, 0, 2}, // at least 2
        {7, 2, 0, 3},                                  // 3.5 in reals
        {9, 1, 0, 4},                                  // a warhead counts at least 2
    };
    for (const auto& c : cases) {
        const int u = Armed(rules_test::kTankClass, 2, c.warhead, c.rate, c.experience);
        EXPECT_EQ(ShotsAvailable(u, 0, 0), c.shots) << "rate " << c.rate << " warhead " << c.warhead;
    }
}

TEST_F(Shots, BombardOrdersBeforeTheFirstShot) {
    const struct {
        int unitClass, shots;
    } cases[] = {{5, 6}, {151, 12}, {9, 5}}; // mortar x 1.5, rocket launcher x 3, others + 1
    for (const auto& c : cases) {
        const int u = Armed(c.unitClass, 2, 2, 8);
        gUnit[u].target = ORDER_BOMBARD;
        EXPECT_EQ(ShotsAvailable(u, 0, 0), c.shots) << "class " << c.unitClass;
        gUnit[u].fireMovesUsed = 1;
        EXPECT_EQ(ShotsAvailable(u, 0, 0), 4);
    }
}

TEST_F(Shots, MovingCostsPartOfTheBaseRate) {
    const int u = Armed(rules_test::kTankClass, 2, 2, 12); // base 6, speed 12
    const struct {
        int movesUsed, fireMovesUsed, stabiliser, shots;
    } cases[] = {
        {12, 0, 1, 4}, {12, 0, 0, 3}, // all of its speed: a third, or half without a stabiliser
        {6, 0, 1, 5},  {6, 0, 0, 4},  // half of it: a sixth, or a quarter
        {12, 6, 1, 5}, {3, 3, 0, 6},  // points spent on firing do not count
    };
    for (const auto& c : cases) {
        gUnit[u].movesUsed = static_cast<uint8_t>(c.movesUsed);
        gUnit[u].fireMovesUsed = static_cast<uint8_t>(c.fireMovesUsed);
        gUnit[u].stabiliser = static_cast<uint8_t>(c.stabiliser);
        EXPECT_EQ(ShotsAvailable(u, 0, 0), c.shots)
            << c.movesUsed << " " << c.fireMovesUsed << " " << c.stabiliser;
    }
    gUnit[u].movesUsed = 12;
    gUnit[u].fireMovesUsed = 0;
    gUnit[u].stabiliser = 0;
    EXPECT_EQ(ShotsAvailable(u, 0, 1), 6); // the turn-end bookkeeping leaves movement out
    gPref[PREF_MOVE_SHOOT] = 0;
    EXPECT_EQ(ShotsAvailable(u, 0, 0), 6);
    gPref[PREF_MOVE_SHOOT] = 1;
    gUnit[u].unitClass = 44; // fixed-wing aircraft are always moving
    EXPECT_EQ(ShotsAvailable(u, 0, 0), 6);
}

TEST_F(Shots, GuidedLaunchersAfterMoving) {
    const int u = Armed(rules_test::kTankClass, 13, 2, 20); // 6, at most 2 for a missile
    UnitRec& unit = gUnit[u];
    unit.movesUsed = 1;
    const struct {
        int moved, stabiliser, vehicle, shots;
    } cases[] = {
        {0, 0, 1, 2}, {1, 0, 1, 0}, {1, 1, 1, 0},
        {1, 2, 1, 1}, {1, 2, 0, 0}, {4, 10, 1, 0}, // more than 3 hexes
    };
    for (const auto& c : cases) {
        unit.hexesMoved = static_cast<uint8_t>(c.moved);
        unit.stabiliser = static_cast<uint8_t>(c.stabiliser);
        unit.isVehicle = static_cast<uint8_t>(c.vehicle);
        EXPECT_EQ(ShotsAvailable(u, 0, 0), c.shots) << "moved " << c.moved << " stabiliser " << c.stabiliser;
    }
    const int heli = Armed(53, 13, 2, 20);
    gUnit[heli].stabiliser = 2;
    gUnit[heli].hexesMoved = 3;
    EXPECT_EQ(ShotsAvailable(heli, 0, 0), 1);
    gUnit[heli].hexesMoved = 5;
    EXPECT_EQ(ShotsAvailable(heli, 0, 0), 0);
}

TEST_F(Shots, SingleShotWeaponsAndShotsAlreadyFired) {
    const int u = Armed(rules_test::kTankClass, 15, 2, 20);
    EXPECT_EQ(ShotsAvailable(u, 0, 0), 1);
    const int rockets = Armed(151, 15, 2, 20);
    EXPECT_EQ(ShotsAvailable(rockets, 0, 0), 6);
    gUnit[u].fireStep = 1;
    EXPECT_EQ(ShotsAvailable(u, 0, 0), 0);
    gUnit[rockets].fireStep = 9;
    EXPECT_EQ(ShotsAvailable(rockets, 0, 0), 0); // never negative
}

TEST_F(Shots, SlotsAndUnitsThatCannotFire) {
    const int u = Armed(rules_test::kTankClass, 2, 2, 12);
    UnitRec& unit = gUnit[u];
    EXPECT_EQ(ShotsAvailable(u, 1, 0), 0); // an empty slot
    for (int bad : {-1, 0, 500}) {
        unit.weapon[0] = static_cast<int16_t>(bad);
        EXPECT_EQ(ShotsAvailable(u, 0, 0), 0) << "weapon " << bad;
    }
    GiveWeapon(u, 0, MakeWeapon({.weaponClass = 2, .warhead = 2}), 0, 0);
    EXPECT_EQ(ShotsAvailable(u, 0, 0), 0); // no rounds
    unit.smokeAmmo = 2;
    EXPECT_EQ(ShotsAvailable(u, 0, 0), 6); // the first slot fires smoke
    GiveWeapon(u, 1, unit.weapon[0], 0, 0);
    EXPECT_EQ(ShotsAvailable(u, 1, 0), 0);
    unit.ammo[0][AMMO_HE] = 5;
    for (int state : {1, 2, 4, 5}) {
        unit.airState = static_cast<uint8_t>(state);
        EXPECT_EQ(ShotsAvailable(u, 0, 0), 0) << "air state " << state;
    }
    unit.airState = 3;
    EXPECT_EQ(ShotsAvailable(u, 0, 0), 6);
    unit.airState = 0;
    unit.weaponOut[0] = 1;
    EXPECT_EQ(ShotsAvailable(u, 0, 0), 0);
    unit.weaponOut[0] = 0;
    unit.status = UNIT_RETREATING;
    EXPECT_EQ(ShotsAvailable(u, 0, 0), 0);
    unit.status = UNIT_READY;
    EXPECT_EQ(ShotsAvailable(u, 4, 0), 0);
    EXPECT_EQ(ShotsAvailable(u, -1, 0), 0);
    EXPECT_EQ(ShotsAvailable(1000, 0, 0), 0);
}

TEST_F(Shots, JustUnloadedCrewsFireOnlySmallArms) {
    const int mg = Armed(4, 2, 2, 12);
    const int rifles = Armed(4, 1, 2, 12);
    gUnit[mg].justUnloaded = gUnit[rifles].justUnloaded = 1;
    EXPECT_EQ(ShotsAvailable(mg, 0, 0), 0);
    EXPECT_EQ(ShotsAvailable(rifles, 0, 0), 6);
    gPref[PREF_MOVE_SHOOT] = 0;
    EXPECT_EQ(ShotsAvailable(mg, 0, 0), 6);
}

TEST_F(Shots, SuppressionAndDamageWearTheRateDown) {
    const int squad = Armed(rules_test::kInfantryClass, 4, 1, 12); // 6
    gUnit[squad].suppression = 10;
    EXPECT_EQ(ShotsAvailable(squad, 0, 0), 4);
    gUnit[squad].status = UNIT_PINNED; // a pinned light machine gun loses one more
    EXPECT_EQ(ShotsAvailable(squad, 0, 0), 3);

    const int tank = Armed(rules_test::kTankClass, 4, 1, 12);
    for (int row : {LOC_FRONT_HULL, LOC_SIDE_HULL, LOC_REAR_HULL})
        gUnit[tank].armour[row][AMMO_AP] = 5;
    ASSERT_TRUE(HasAllRoundArmour(tank));
    gUnit[tank].suppression = 10;
    EXPECT_EQ(ShotsAvailable(tank, 0, 0), 6); // buttoned up it fires on
    gUnit[tank].status = UNIT_PINNED;
    EXPECT_EQ(ShotsAvailable(tank, 0, 0), 4); // except its light machine gun when pinned

    const int gun = Armed(9, 2, 2, 12);
    gUnit[gun].men = 4;
    const struct { int damage, shots; } cases[] = {{2, 5}, {4, 2}, {20, 1}};
    for (const auto& c : cases) {
        gUnit[gun].damage = static_cast<uint16_t>(c.damage);
        EXPECT_EQ(ShotsAvailable(gun, 0, 0), c.shots) << "damage " << c.damage;
    }
    const int rifle = Armed(rules_test::kInfantryClass, 1, 2, 12);
    gUnit[rifle].damage = 20; // small arms are not worn down by damage
    EXPECT_EQ(ShotsAvailable(rifle, 0, 0), 6);
}

TEST_F(Shots, AllRoundArmour) {
    const int tank = MakeUnit({});
    for (int row : {LOC_FRONT_HULL, LOC_SIDE_HULL, LOC_REAR_HULL})
        gUnit[tank].armour[row][AMMO_AP] = 5;
    EXPECT_TRUE(HasAllRoundArmour(tank));
    gUnit[tank].armour[LOC_REAR_HULL][AMMO_AP] = 0;
    gUnit[tank].armour[LOC_REAR_HULL][AMMO_HE] = 9;
    EXPECT_FALSE(HasAllRoundArmour(tank));
    gUnit[tank].armour[LOC_REAR_HULL][AMMO_AP] = 5;
    gUnit[tank].isVehicle = 0;
    EXPECT_FALSE(HasAllRoundArmour(tank));
    EXPECT_FALSE(HasAllRoundArmour(-1));
}

TEST_F(Shots, TurnEndCapsRecentShotsAtHalfOfWhatTheSlotCouldFire) {
    SkipTableCheck(); // a unit turned to the other side by hand, its map record left
    const int tank = Armed(rules_test::kTankClass, 2, 5, 10, 70); // 4 shots: half is 2
    GiveWeapon(tank, 1, gUnit[tank].weapon[0]);
    UnitRec& t = gUnit[tank];
    t.weaponFired[0] = 255; // a saturated counter is capped too
    t.weaponFired[1] = 1;
    t.weaponFired[2] = 3; // an empty slot can fire nothing
    t.firedThisTurn = 1;
    const int mortar = Armed(5, 2, 2, 8);
    gUnit[mortar].target = ORDER_BOMBARD;
    gUnit[mortar].weaponFired[0] = 200;
    gUnit[mortar].fireStep = 4;
    const int enemy = Armed(rules_test::kTankClass, 2, 5, 10, 70);
    gUnit[enemy].side = 1;
    gUnit[enemy].weaponFired[0] = 200;
    CapRemainingShots(0);
    EXPECT_EQ(+t.weaponFired[0], 2);
    EXPECT_EQ(+t.weaponFired[1], 1);
    EXPECT_EQ(+t.weaponFired[2], 0);
    EXPECT_EQ(+t.fireStep, 0);
    EXPECT_EQ(+t.firedThisTurn, 0);
    EXPECT_EQ(+gUnit[mortar].weaponFired[0], 200); // under a bombard order
    EXPECT_EQ(+gUnit[mortar].fireStep, 4);
    EXPECT_EQ(+gUnit[enemy].weaponFired[0], 200);
    CapRemainingShots(7); // no unit is of that side
    EXPECT_EQ(+gUnit[enemy].weaponFired[0], 200);
}

TEST_F(Shots, CappingCountsTheShotsOfThisTurnFirst) {
    const int tank = Armed(rules_test::kTankClass, 2, 5, 10, 70);
    gUnit[tank].fireStep = 2; // 4 - 2 = 2 left: half is 1
    gUnit[tank].weaponFired[0] = 3;
    CapRemainingShots(0);
    EXPECT_EQ(+gUnit[tank].weaponFired[0], 1);
    EXPECT_EQ(+gUnit[tank].fireStep, 0);
}

} // namespace
