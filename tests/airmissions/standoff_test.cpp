// Stand-off missiles: the anti-radiation missile's target (radars only, never aircraft, none
// without rounds), the precision-guided munition's scored pick, the lock-on failure, and the end
// of the attack run after a stand-off launch.
#include <vector>

#include "airfixture.h"
#include "rules/fire/fireorder.h"
#include "rules/movement/spotting.h"
#include "rules/support/airmissions.h"

namespace {

using namespace air_test;

std::vector<int> sTargets; // the order of each fire action
// Set to false, it makes the handler take the fire order without firing, which is how a failed
// lock-on is produced.
bool sFires = true;

// The order is noted whether or not the missile goes. The launch is reported through
// gFireOrderFired and not through the return value, which is 0 in both cases.
int16_t NoteMissile(int unit, int) {
    sTargets.push_back(gUnit[unit].target);
    if (sFires) gFireOrderFired = 1;
    return 0;
}
int NoOpportunityFire(int, int) {
    return 0;
}

// SetUp makes one weapon of each kind and keeps their indices in arm and pgm. The second argument
// of FireGuidedMissile chooses between them: 1 for the anti-radiation missile, 0 for the guided
// bomb.
class Standoff : public AirTest {
  protected:
    void SetUp() override {
        AirTest::SetUp();
        sTargets.clear();
        sFires = true;
        SetFireOrderHandler(NoteMissile);
        SetOpportunityFireHandler(NoOpportunityFire);
        arm = MakeWeapon({.name = "ARM", .weaponClass = 16, .warhead = 6, .maxRange = 60});
        pgm = MakeWeapon({.name = "Guided bomb", .weaponClass = 17, .warhead = 10, .maxRange = 20});
    }
    void TearDown() override {
        SetOpportunityFireHandler(nullptr);
        SetFireOrderHandler(nullptr);
        AirTest::TearDown();
    }
    int Enemy(int x, int y, int unitClass, int fireControl = 0) {
        const int e = MakeUnit({.side = 1, .x = x, .y = y, .unitClass = unitClass});
        gUnit[e].fireControl = static_cast<uint8_t>(fireControl);
        gUnit[e].target = -1;
        return e;
    }
    int arm = -1, pgm = -1;
};

TEST_F(Standoff, AnArmSeeksOnlyRadarsOnTheGround) {
    const int plane = Aircraft(0, kSeadAircraft, 30, 30);
    GiveWeapon(plane, 0, arm, 2, 0);
    // Only this unit qualifies. The others each fail on one point: one is an aircraft, one has a
    // fire control of 99, too low to count as a radar, and one belongs to the firing side, though
    // its value of 200 is the highest.
    const int radar = Enemy(40, 40, rules_test::kTankClass, 120);
    const int flyingRadar = Enemy(31, 30, kFighterBomber, 150);
    Enemy(30, 30, rules_test::kTankClass, 99);
    const int ownRadar = MakeUnit({.side = 0, .x = 29, .y = 30, .unitClass = rules_test::kTankClass});
    gUnit[ownRadar].fireControl = 200;
    Dice({5}); // the one draw: only the ground radar of the enemy takes part
    EXPECT_EQ(FireGuidedMissile(plane, 1), 1);
    // One value was supplied and must be used up, which proves that exactly one candidate made a
    // draw.
    ExpectDiceUsed();
    ASSERT_EQ(sTargets.size(), 1u);
    EXPECT_EQ(sTargets[0], radar);
    EXPECT_EQ(+gLoc[radar].hidden, 0);
    EXPECT_TRUE(PrintedContains("firing ARM at"));
    (void)flyingRadar;
    // Without rounds no ARM flies, radars or not.
    sTargets.clear();
    gUnit[plane].ammo[0][AMMO_HE] = 0;
    // With the missile's rounds gone no draw is expected either, so the dice list is empty.
    Dice({});
    EXPECT_EQ(FireGuidedMissile(plane, 1), 0);
    EXPECT_TRUE(sTargets.empty());
}

TEST_F(Standoff, TheArmKeepsOnlyAStrictlyHigherDraw) {
    const int plane = Aircraft(0, kSeadAircraft, 30, 30);
    GiveWeapon(plane, 0, arm, 2, 0);
    const int first = Enemy(40, 40, rules_test::kTankClass, 120);
    const int second = Enemy(41, 40, rules_test::kTankClass, 120);
    // Both radars draw 300, and the second does not replace the first because it is not higher.
    // With 301 in the next round it does.
    Dice({300, 300});
    FireGuidedMissile(plane, 1);
    ASSERT_EQ(sTargets.size(), 1u);
    EXPECT_EQ(sTargets[0], first);
    sTargets.clear();
    Dice({300, 301});
    FireGuidedMissile(plane, 1);
    ASSERT_EQ(sTargets.size(), 1u);
    EXPECT_EQ(sTargets[0], second);
}

TEST_F(Standoff, APgmFiresNothingWhenEveryCandidateIsRuledOut) {
    const int plane = Aircraft(0, kFighterBomber, 30, 30);
    GiveWeapon(plane, 0, pgm, 2, 0);
    // The firing side's own tank is the only unit that could be hit, so ruling it out leaves
    // nothing to fire at.
    MakeUnit({.side = 0, .x = 31, .y = 30, .unitClass = rules_test::kTankClass});
    Dice({21}); // RandomBelow(experience + 99) above 20: the own tank is ruled out (1250)
    EXPECT_EQ(FireGuidedMissile(plane, 0), 0);
    ExpectDiceUsed();
    EXPECT_TRUE(sTargets.empty());
}

TEST_F(Standoff, ASeenAirDefenceUnitBeatsANearerTargetAboutHalfTheTime) {
    const int plane = Aircraft(0, kFighterBomber, 30, 30);
    GiveWeapon(plane, 0, pgm, 2, 0);
    const int tank = Enemy(30, 30, rules_test::kTankClass);
    // The 16 here is a unit class and has nothing to do with the weapon class 16 of the ARM.
    const int sam = Enemy(40, 30, 16); // 10 hexes off the aim
    gUnit[sam].isVehicle = 1;
    // A draw of 51 lets the air defence unit ignore its distance of ten hexes and score 0, level
    // with the tank on the aim. A tie goes to the later unit here, unlike in the ARM's choice. At
    // 50 the distance counts and the tank is picked.
    for (const int draw : {51, 50}) {
        SCOPED_TRACE(draw);
        sTargets.clear();
        Dice({draw});
        EXPECT_EQ(FireGuidedMissile(plane, 0), 1);
        ASSERT_EQ(sTargets.size(), 1u);
        EXPECT_EQ(sTargets[0], draw > 50 ? sam : tank)
            << "0 ties with the tank on the aim: the later unit wins";
        EXPECT_TRUE(PrintedContains("firing PGM at"));
    }
}

TEST_F(Standoff, AFailedLockOnIsReported) {
    const int plane = Aircraft(0, kFighterBomber, 30, 30);
    GiveWeapon(plane, 0, pgm, 2, 0);
    Enemy(30, 30, rules_test::kTankClass);
    // A target exists and is chosen, but the handler reports no launch, so the result is 0 and the
    // lock-on message is printed.
    sFires = false;
    Dice({});
    EXPECT_EQ(FireGuidedMissile(plane, 0), 0);
    EXPECT_TRUE(PrintedContains("could not obtain missile lock-on to target"));
    gUnit[plane].status = UNIT_DESTROYED;
    sTargets.clear();
    // The counters start at 9 so that the zeros expected below can only come from the call, which
    // has to write them even for a destroyed aircraft.
    int a = 9, p = 9;
    EXPECT_EQ(FireStandoffMissiles(plane, &a, &p), 0);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(p, 0);
    EXPECT_TRUE(sTargets.empty());
}

TEST_F(Standoff, ALaunchEndsTheRunUnlessOnlyAnArmFiredFromAFighterBomber) {
    struct Row {
        const char* desc;
        int unitClass;
        bool withArm, withPgm;
        bool ends;
    };
    // A PGM launch ends the run, and so does an ARM from a SEAD aircraft. A fighter-bomber that
    // has fired only an ARM flies on to its attack, just like one without missiles.
    const Row rows[] = {
        {"a SEAD aircraft's ARM", kSeadAircraft, true, false, true},
        {"a fighter-bomber's ARM", kFighterBomber, true, false, false},
        {"a fighter-bomber's PGM", kFighterBomber, false, true, true},
        {"no missile at all", kFighterBomber, false, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.desc);
        Fresh();
        sTargets.clear();
        SetFireOrderHandler(NoteMissile);
        SetOpportunityFireHandler(NoOpportunityFire);
        // The weapons are made again after Fresh(), and these local indices are used in place of
        // the fixture's arm and pgm.
        const int a = MakeWeapon({.name = "ARM", .weaponClass = 16, .warhead = 6, .maxRange = 60});
        const int g = MakeWeapon({.name = "Guided bomb", .weaponClass = 17, .warhead = 10, .maxRange = 20});
        const int plane = Aircraft(0, r.unitClass, 30, 30);
        if (r.withArm) GiveWeapon(plane, 0, a, 2, 0);
        if (r.withPgm) GiveWeapon(plane, 1, g, 2, 0);
        gUnit[plane].airInDir = 2;
        // This enemy stands on the aim and has a fire control of 120, so it can serve as the
        // target of either missile.
        Enemy(30, 30, rules_test::kTankClass, 120);
        DiceThenLowest({});
        FlyAirAttackRun(plane);
        EXPECT_EQ(PrintedContains("Completes Stand-Off Attack"), r.ends);
        // The two messages exclude each other, so each row must print exactly one of them.
        // Whichever way the run ends, the aircraft is off the map and gAirAttackRun is back at 0.
        EXPECT_EQ(PrintedContains("climbing away"), !r.ends);
        EXPECT_EQ(+gUnit[plane].offMapNow, 1);
        EXPECT_EQ(+gAirAttackRun, 0);
    }
}

} // namespace
