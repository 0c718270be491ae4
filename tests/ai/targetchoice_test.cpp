// The computer's target choice as a table of duels with fixed hit chances and ammunition
// answers: exclusions, scores and bonuses, and the choice of the best (lowest slot on ties).
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "rules/fire/enemyawareness.h"
#include "ai/targetchoice.h"
#include "data/gamestate.h"
#include "data/units.h"
#include "support/rulesfixture.h"

namespace {

using rules_test::GiveWeapon;
using rules_test::MakeUnit;
using rules_test::MakeWeapon;

// These two values feed stub rules for hit chance and ammunition, so a score depends on the units,
// range, sweep and dice a test sets up and not on real fire calculations. The fixture installs the
// stubs before each test and removes them afterwards. A test creates units, marks who sees whom in
// the line-of-sight table, and calls ChooseComputerTarget. It then checks two results: the
// returned score, and the slot left in the firer's target field, with -1 in both when nothing was
// chosen.
int16_t gFixedHit = 0;
uint8_t gFixedAble = 1;

int16_t FixedHit(int, int, int, int, int) {
    return gFixedHit;
}
int16_t FixedAmmo(int, int, int, uint8_t* effective, int) {
    // The caller may pass null when it does not need the effectiveness answer. The round is
    // AMMO_AP whatever the arguments, which is why Unit fills only that column of the armour
    // table.
    if (effective != nullptr) *effective = gFixedAble;
    return AMMO_AP;
}

enum : int {
    kTank = 13,  // armour
    kApc = 23,   // carrier
    kTruck = 27, // soft transport
    kGun = 6,    // gun, crewed, no vehicle
    kRifles = 1, // infantry
    kMg = 4,     // machine gun team
    kCrew = 54,  // a vehicle's crew on foot
    kAtTeam = 3, // anti-tank infantry
    kAmmoCarrier = 56,
};

class TargetChoice : public rules_test::RulesTest {
  protected:
    void SetUp() override {
        RulesTest::SetUp();
        // The rules are installed through free functions and not held by the fixture object, so
        // TearDown has to clear them again or the fixed answers would outlive the test.
        SetTargetHitChanceRule(FixedHit);
        SetTargetAmmoRule(FixedAmmo);
        MakeMap(40, 24);
        gFixedHit = 40;
        gFixedAble = 1;
        gun_ = MakeWeapon({.name = "Gun", .maxRange = 30});
        missile_ = MakeWeapon({.name = "Missile", .weaponClass = 13, .maxRange = 30});
    }
    void TearDown() override {
        SetTargetHitChanceRule(nullptr);
        SetTargetAmmoRule(nullptr);
        RulesTest::TearDown();
    }
    // A unit of the class with one gun, crewed when it is a vehicle or a gun, armoured when asked.
    int Unit(int side, int x, int cls, bool crewed, bool armoured) {
        // Every unit stands in row 10, so the distance between two of them is simply the
        // difference of their columns.
        const int u = MakeUnit({.side = side, .x = x, .y = 10, .unitClass = cls});
        GiveWeapon(u, 0, gun_, 20, 20);
        // Crew and armour come from the arguments and are not worked out from the class, so a
        // caller has to pass values that fit the class it names.
        gUnit[u].hasCrew = crewed ? 1 : 0;
        if (armoured)
            for (auto& plate : gUnit[u].armour)
                plate[AMMO_AP] = 20;
        return u;
    }
    // Sight is marked in one direction only: a sees b, but b gains no view of a.
    void Sees(int a, int b) { LosAt(a, b) = 1; }
    int gun_ = 0, missile_ = 0;
};

// Range is the column distance from firer to target, and hit and able become the stub answers. The
// dice list must match the rolls exactly: an empty list states that the duel rolls nothing. An
// expected score of 0 still means a target was chosen, unlike -1.
struct Duel {
    const char* what;
    int firerClass;
    bool firerCrew;
    int targetClass;
    bool targetCrew, targetVehicle, targetArmoured, targetArmed;
    int range, sweep, hit;
    uint8_t able;
    std::initializer_list<int32_t> dice;
    int expected; // -1: no target
};

// Most scores start from the hit chance. Tank against tank gives 40 + 50 = 90, but at exactly 30
// hexes the bonus is already gone and 40 remains. A carrier at 12 hexes gives 40 + 20 = 60, and a
// truck's 50 is cut to 35. Against infantry or a crew on foot the tank's score comes from distance
// instead: 8 - 4 = 4 and 8 - 2 = 6.
TEST_F(TargetChoice, TableOfDuels) {
    // clang-format off
    const Duel duels[] = {
        // what, then firer class and crew; target class, crew, vehicle, armour, armed; range, sweep,
        // hit chance, effective round, dice, score
        {"tank on tank: armour against armour",           kTank, true, kTank, true, true, true, true, 10, 9, 40, 1, {}, 90},
        {"tank on tank beyond 30 hexes: no armour bonus", kTank, true, kTank, true, true, true, true, 30, 9, 40, 1, {}, 40},
        {"no effective round: 0, still chosen",           kTank, true, kTank, true, true, true, true, 10, 9, 40, 0, {}, 0},
        {"a poor hit chance counts 1",                    kTank, true, kTank, true, true, true, true, 10, 9, 9, 1, {}, 1},
        {"tank on a hard carrier within 20",              kTank, true, kApc, true, true, true, true, 12, 9, 40, 1, {}, 60},
        {"tank on an armed truck: soft, at most 35",      kTank, true, kTruck, true, true, false, true, 8, 9, 50, 1, {}, 35},
        {"an empty truck: passed over early",             kTank, true, kTruck, true, true, false, false, 8, 7, 50, 1, {}, -1},
        {"an empty truck in the late sweeps",             kTank, true, kTruck, true, true, false, false, 8, 8, 50, 1, {}, 35},
        {"an empty carrier far off in sweep 3",           kTank, true, kApc, true, true, true, false, 6, 3, 50, 1, {4}, 48},
        {"a routed carrier: 40 at most early",            kTank, true, kApc, true, true, true, true, 12, 2, 60, 1, {}, 40},
        {"the anti-tank team on a tank",                  kAtTeam, false, kTank, true, true, true, true, 6, 9, 30, 1, {}, 80},
        {"crewless on a gun at 10 hexes: 0",              kRifles, false, kGun, true, false, false, true, 10, 9, 40, 1, {}, 0},
        {"crewless on a gun beyond 10: none",             kRifles, false, kGun, true, false, false, true, 11, 9, 40, 1, {}, -1},
        {"crewless on a gun at 4 hexes",                  kRifles, false, kGun, true, false, false, true, 4, 9, 40, 1, {}, 66},
        {"a tank on infantry: 8 - d",                     kTank, true, kRifles, false, false, false, true, 4, 9, 40, 1, {}, 4},
        {"a tank on a gun: half the hit chance",          kTank, true, kGun, true, false, false, true, 12, 9, 40, 1, {}, 20},
        {"infantry close in, roll above 60",              kRifles, false, kRifles, false, false, false, true, 3, 9, 30, 1, {61}, 55},
        {"infantry close in, roll at 60",                 kRifles, false, kRifles, false, false, false, true, 3, 9, 30, 1, {60}, 30},
        {"infantry at 6 hexes: no roll",                  kRifles, false, kRifles, false, false, false, true, 6, 9, 30, 1, {}, 30},
        {"a machine gun on infantry",                     kMg, false, kRifles, false, false, false, true, 8, 9, 30, 1, {}, 55},
        {"a crew beyond 2 hexes: none",                   kTank, true, kCrew, false, false, false, true, 3, 9, 40, 1, {}, -1},
        {"a crew at 2 hexes",                             kTank, true, kCrew, false, false, false, true, 2, 9, 40, 1, {}, 6},
        {"armour: infantry beyond 5, early: none",        kTank, true, kRifles, false, false, false, true, 6, 2, 40, 1, {}, -1},
        {"carrier: infantry beyond 5, early: none",       kApc, true, kRifles, false, false, false, true, 6, 2, 40, 1, {}, -1},
        {"an ammunition carrier is worth more",           kTank, true, kAmmoCarrier, true, true, true, true, 8, 9, 40, 1, {}, 85},
    };
    // clang-format on
    for (const Duel& duel : duels) {
        SCOPED_TRACE(duel.what);
        // Units, their count and the sight table are all reset, so no target or sight line from
        // the previous duel can compete in this one. The weapon in gun_ is created once in SetUp
        // and reused for every row.
        ClearUnitTables();
        gUnitCount = 0;
        std::memset(gLosList, 0, sizeof gLosList);
        const int firer = Unit(0, 2, duel.firerClass, duel.firerCrew, false);
        const int target = Unit(1, 2 + duel.range, duel.targetClass, duel.targetCrew, duel.targetArmoured);
        gUnit[target].isVehicle = duel.targetVehicle ? 1 : 0;
        // Unit arms everything it makes, so an unarmed target has to lose its gun here. The
        // ammunition carrier loses its gun as well, although its row says armed.
        if (!duel.targetArmed) gUnit[target].weapon[0] = 0;
        if (duel.targetClass == kAmmoCarrier) gUnit[target].weapon[0] = 0;
        // The routed state is taken from the row's label, so rewording that label changes what the
        // duel tests.
        if (std::string(duel.what).find("routed") != std::string::npos) gUnit[target].status = UNIT_ROUTED;
        Sees(firer, target);
        gFixedHit = static_cast<int16_t>(duel.hit);
        gFixedAble = duel.able;
        Dice(duel.dice);
        EXPECT_EQ(ChooseComputerTarget(firer, duel.sweep), duel.expected);
        // A score of 0 must still leave the target's slot in the firer, so the test is for 0 or
        // more and not for a positive score.
        EXPECT_EQ(int(gUnit[firer].target), duel.expected >= 0 ? target : -1);
        ExpectDiceUsed();
        StopDice();
    }
}

TEST_F(TargetChoice, AMissileCarrierDrawsTheFireOfEveryone) {
    const int tank = Unit(0, 5, kTank, true, false);
    const int atgm = Unit(1, 10, kApc, true, true);
    GiveWeapon(atgm, 1, missile_);
    const int tankEnemy = Unit(1, 9, kTank, true, true);
    Sees(tank, atgm);
    Sees(tank, tankEnemy);
    EXPECT_TRUE(HasGuidedWeapon(atgm));
    EXPECT_FALSE(HasGuidedWeapon(tankEnemy));
    // 40 + 20 against a carrier, + 100 for the missile; the tank 40 + 50.
    EXPECT_EQ(ChooseComputerTarget(tank, 9), 160);
    EXPECT_EQ(int(gUnit[tank].target), atgm);
    // Infantry fired at by a crewed firer: 8 - d, + 25 for a missile team.
    const int team = Unit(1, 8, kAtTeam, false, false);
    GiveWeapon(team, 1, missile_);
    gUnit[team].isVehicle = 0;
    // Both earlier enemies are taken out of the choice, since the tank's 90 would beat the team.
    // At 3 hexes the team scores 8 - 3 = 5, plus 25 for the missile, which makes 30.
    gUnit[atgm].status = UNIT_ABANDONED;
    gUnit[tankEnemy].inUse = 0;
    Sees(tank, team);
    EXPECT_EQ(ChooseComputerTarget(tank, 9), 30);
    EXPECT_EQ(int(gUnit[tank].target), team);
    SkipTableCheck();
}

// Each unit in the first group fails for one reason: unseen, own side, abandoned, an off-map kind,
// still waiting as a reinforcement, or standing in column 0. All but the unseen one are marked as
// visible, so sight cannot be what excludes them.
TEST_F(TargetChoice, OnlyVisibleEnemiesInPlayAreCandidatesAndTheLowestSlotWinsTies) {
    const int tank = Unit(0, 5, kTank, true, false);
    const int unseen = Unit(1, 8, kTank, true, true);
    const int friendTank = Unit(0, 8, kTank, true, true);
    const int fleeing = Unit(1, 8, kTank, true, true);
    gUnit[fleeing].status = UNIT_ABANDONED;
    const int offMapKind = Unit(1, 8, kTank, true, true);
    gUnit[offMapKind].isOffMapKind = 1;
    const int waiting = Unit(1, 8, kTank, true, true);
    gUnit[waiting].reinforceTurn = 4;
    const int edge = Unit(1, 0, kTank, true, true);
    for (int e : {friendTank, fleeing, offMapKind, waiting, edge})
        Sees(tank, e);
    (void)unseen;
    EXPECT_EQ(ChooseComputerTarget(tank, 9), -1);
    EXPECT_EQ(int(gUnit[tank].target), -1);

    const int first = Unit(1, 9, kTank, true, true);
    const int second = Unit(1, 9, kTank, true, true);
    // Sight is marked in the reverse of creation order. Both tanks score 90 at 4 hexes, so the
    // result shows that the lower slot decides and not the order of sighting.
    Sees(tank, second);
    Sees(tank, first);
    EXPECT_EQ(ChooseComputerTarget(tank, 9), 90);
    EXPECT_EQ(int(gUnit[tank].target), first);
    gUnit[tank].reinforceTurn = 3; // a waiting firer chooses nothing
    EXPECT_EQ(ChooseComputerTarget(tank, 9), -1);
    EXPECT_EQ(ChooseComputerTarget(-1, 9), -1);
}

TEST_F(TargetChoice, WeaponsSwitchedOffOrKnockedOutDoNotCount) {
    const int tank = Unit(0, 5, kTank, true, false);
    const int enemy = Unit(1, 9, kTank, true, true);
    Sees(tank, enemy);
    // Knocked out and switched off are separate flags. Each is restored before the next is tried,
    // so either one alone is shown to drop the score from 90 to 0.
    gUnit[tank].weaponOut[0] = 1;
    EXPECT_EQ(ChooseComputerTarget(tank, 9), 0) << "a vehicle target without a usable slot still scores 0";
    gUnit[tank].weaponOut[0] = 0;
    gUnit[tank].weaponActive[0] = 0;
    EXPECT_EQ(ChooseComputerTarget(tank, 9), 0);
    gUnit[tank].weaponActive[0] = 1;
    EXPECT_EQ(ChooseComputerTarget(tank, 9), 90);
}

TEST_F(TargetChoice, ClusterWeapons) {
    const int u = Unit(0, 5, kTank, true, false);
    EXPECT_FALSE(HasClusterWeapon(u));
    // The weapon goes into slot 3 while the ordinary gun stays in slot 0, so the search has to
    // look past the first slot.
    GiveWeapon(u, 3, MakeWeapon({.name = "Bomblets", .weaponClass = 15}));
    EXPECT_TRUE(HasClusterWeapon(u));
    EXPECT_FALSE(HasClusterWeapon(-3));
}

} // namespace
