// Force round a unit and the loads of strike aircraft: the points by distance and side, which
// units count, the anti-radiation missile test and the bombing load.
#include <gtest/gtest.h>

#include "rules/fire/forcestrength.h"
#include "data/gamestate.h"
#include "data/units.h"
#include "support/rulesfixture.h"

namespace {

using rules_test::GiveWeapon;
using rules_test::MakeUnit;
using rules_test::MakeWeapon;

constexpr int kFieldGun = 9;
constexpr int kFighterBomber = 44;

class ForceStrength : public rules_test::RulesTest {};

TEST_F(ForceStrength, PointsFallWithDistanceAndCountOnlyTheAskedSide) {
    ASSERT_GE(gClassCategory[rules_test::kInfantryClass], CAT_GUN);
    ASSERT_LT(gClassCategory[rules_test::kTankClass], CAT_GUN);
    const int observer = MakeUnit({.side = 0, .x = 2, .y = 2, .unitClass = rules_test::kInfantryClass});
    const int centre = MakeUnit({.side = 1, .x = 10, .y = 10, .unitClass = rules_test::kInfantryClass});
    // Enemies of the observer round the centre: the centre itself (3), at 1 (3), at 3 (2), at 6
    // (1), at 7 (0); a tank does not count, nor a unit of class 0, nor a Retreating one.
    MakeUnit({.side = 1, .x = 11, .y = 10, .unitClass = kFieldGun});
    MakeUnit({.side = 1, .x = 13, .y = 10, .unitClass = rules_test::kInfantryClass});
    MakeUnit({.side = 1, .x = 16, .y = 10, .unitClass = rules_test::kTruckClass});
    MakeUnit({.side = 1, .x = 17, .y = 10, .unitClass = rules_test::kInfantryClass});
    MakeUnit({.side = 1, .x = 10, .y = 11, .unitClass = rules_test::kTankClass});
    MakeUnit({.side = 1, .x = 10, .y = 11, .unitClass = 0});
    MakeUnit(
        {.side = 1, .x = 10, .y = 11, .unitClass = rules_test::kInfantryClass, .status = UNIT_RETREATING});
    EXPECT_EQ(CountForceNearUnit(observer, centre, 0), 3 + 3 + 2 + 1);
    EXPECT_EQ(CountForceNearUnit(observer, centre, 1), 0);
    // Friends count up to Routed; the observer itself counts when it stands near.
    MakeUnit({.side = 0, .x = 9, .y = 10, .unitClass = rules_test::kInfantryClass, .status = UNIT_ROUTED});
    MakeUnit({.side = 0, .x = 9, .y = 10, .unitClass = rules_test::kInfantryClass, .status = UNIT_ABANDONED});
    EXPECT_EQ(CountForceNearUnit(observer, centre, 1), 3);
    // Sides are those of the map records.
    gLoc[observer].side = 1;
    EXPECT_EQ(CountForceNearUnit(observer, centre, 1), 3 + 3 + 2 + 1 + 3); // the Retreating one too
    gLoc[observer].side = 0;
    EXPECT_EQ(CountForceNearUnit(-1, centre, 0), 0);
    EXPECT_EQ(CountForceNearUnit(observer, 1000, 0), 0);
}

TEST_F(ForceStrength, ArmNeedsAnAntiRadiationMissileWithRounds) {
    const int arm = MakeWeapon({.name = "ARM", .weaponClass = 16, .maxRange = 60});
    const int bomb = MakeWeapon({.name = "Bomb", .weaponClass = 14, .maxRange = 1});
    const int plane = MakeUnit({.side = 0, .x = -1, .unitClass = kFighterBomber});
    EXPECT_FALSE(UnitHasArmWeapon(plane));
    GiveWeapon(plane, 0, bomb, 4, 0);
    GiveWeapon(plane, 2, arm, 0, 0);
    EXPECT_FALSE(UnitHasArmWeapon(plane)) << "an ARM without rounds";
    gUnit[plane].ammo[2][AMMO_HE] = 1;
    EXPECT_TRUE(UnitHasArmWeapon(plane));
    EXPECT_FALSE(UnitHasArmWeapon(-1));
}

TEST_F(ForceStrength, BombingLoadCountsBombsTwiceAndShortWeaponsOnce) {
    struct Row {
        int weaponClass, maxRange, he, load;
    };
    const Row rows[] = {{14, 1, 4, 8}, {15, 30, 3, 6}, {2, 1, 5, 5}, {2, 2, 5, 0}, {17, 40, 2, 0}};
    const int plane = MakeUnit({.side = 0, .x = -1, .unitClass = kFighterBomber});
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "class " << r.weaponClass << " range " << r.maxRange);
        const int w = MakeWeapon({.weaponClass = r.weaponClass, .maxRange = r.maxRange});
        GiveWeapon(plane, 0, w, r.he, 9);
        EXPECT_EQ(SumHeRounds(plane), r.load);
    }
    const int bomb = MakeWeapon({.weaponClass = 14, .maxRange = 1});
    const int gun = MakeWeapon({.weaponClass = 2, .maxRange = 1});
    GiveWeapon(plane, 0, bomb, 2, 0);
    GiveWeapon(plane, 3, gun, 7, 0);
    EXPECT_EQ(SumHeRounds(plane), 2 * 2 + 7);
}

} // namespace
