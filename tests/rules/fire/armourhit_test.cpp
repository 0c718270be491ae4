// Armour hits on planned dice (every draw not named answers its lowest value) and a fixed
// penetration: the face struck, hull defilade, area hits on aircraft, reactive armour, the weak
// point, location effects against knock-outs, and barges that sink.
#include <algorithm>
#include <string>
#include <vector>

#include "data/locations.h"
#include "rules/fire/armourhit.h"
#include "shotfixture.h"

namespace {

using namespace shot_test;

class ArmourHit : public ShotTest {
  protected:
    void SetUp() override {
        ShotTest::SetUp();
        Build();
    }
    void Renew() { Fresh(); } // SetUp builds the battlefield again
    // A stationary tank facing a tank 4 hexes due east of it, armour 10 all round.
    void Build() {
        MakeArsenal();
        gun = MakeWeapon({.name = "Hull gun",
                          .weaponClass = 2,
                          .warhead = 4,
                          .pen = {10, 10, 0, 10},
                          .kill = {10, 10, 0, 10},
                          .accuracy = 20,
                          .maxRange = 30});
        target = MakeUnit({.side = 1, .x = 10, .y = 10, .unitClass = rules_test::kTankClass, .speed = 0});
        firer = MakeUnit({.side = 0, .x = 14, .y = 10, .unitClass = rules_test::kTankClass});
        Armour(target, 10);
        UnitRec& t = gUnit[target];
        t.hasCrew = 1;
        t.survivability = 5;
        t.hullAngle = t.turretAngle = 0;
        gLoc[target].icon2 = 1;
        sPen = 10;
        SetArmourPenetrationRoll(FixedPenetration);
    }
    void Hit(int kind = AMMO_AP, int range = 4, int roll = 50) {
        ResolveArmourHit(target, gun, range, kind, firer, roll);
    }
    // Hits on the planned dice, from a fresh battlefield that prepare may change.
    template <typename Prepare>
    void PlannedHit(const std::vector<PlannedDraw>& plan, Prepare prepare, int kind = AMMO_AP, int range = 4,
                    int roll = 50) {
        auto scene = [&](const std::vector<int32_t>& dice) {
            Renew();
            prepare();
            DiceThenLowest(dice);
            Hit(kind, range, roll);
        };
        RunPlanned(scene, plan);
    }
    static int16_t FixedPenetration(int16_t, uint16_t, int16_t) { return static_cast<int16_t>(sPen); }
    static int Calls(int kind, int n) {
        int count = 0;
        for (int i = 0; i < RandomCallCount(); ++i)
            if (RandomCallAt(i)->kind == kind && RandomCallAt(i)->n == n) ++count;
        return count;
    }
    static inline int sPen = 10;
    int gun = -1, target = -1, firer = -1;
};

TEST_F(ArmourHit, TheFaceStruckFollowsTheAngleToTheFirer) {
    // Rows 1 (side), 2 (other side) and 3 (rear) are told apart by their armour.
    const struct {
        int hullAngle;
        const char *location, *report;
    } cases[] = {
        {0, "FRONT HULL hit by Hull gun", "Pen 20 Arm 10 @ 0 degrees"},
        {270, "SIDE HULL hit by Hull gun", "Pen 20 Arm 11 @ 0 degrees"},
        {90, "SIDE HULL hit by Hull gun", "Pen 20 Arm 12 @ 0 degrees"},
        {180, "REAR HULL hit by Hull gun", "Pen 20 Arm 13 @ 0 degrees"},
    };
    for (const auto& c : cases) {
        PlannedHit({}, [&] {
            sPen = 20;
            gUnit[target].hullAngle = static_cast<int16_t>(c.hullAngle);
            gUnit[target].armour[LOC_SIDE_HULL][AMMO_AP] = 11;
            gUnit[target].armour[LOC_SIDE_HULL2][AMMO_AP] = 12;
            gUnit[target].armour[LOC_REAR_HULL][AMMO_AP] = 13;
        });
        EXPECT_TRUE(LineContains(c.location)) << "hull angle " << c.hullAngle;
        EXPECT_TRUE(LineContains(c.report)) << "hull angle " << c.hullAngle;
        EXPECT_TRUE(LineContains(" using AP ammo "));
    }
}

TEST_F(ArmourHit, AHullInDefiladeIsRolledAgainstAGunButNotAMortar) {
    // In trees and unmoved: cover that the location roll does not know of. The second location
    // roll finds the turret.
    for (const bool mortar : {false, true}) {
        PlannedHit({{CALL_RANDOM_BELOW, 100, 1, 70}}, [&] {
            SetHex(10, 10, HEX_TREES);
            if (mortar) gUnit[firer].unitClass = 5;
        });
        EXPECT_EQ(Calls(CALL_ROLL_DIE, 90), mortar ? 1 : 2);
        EXPECT_TRUE(LineContains(mortar ? "FRONT HULL hit by" : "FRONT TURRET hit by"))
            << "mortar " << mortar;
    }
    // Within 2 hexes the hull shows.
    PlannedHit(
        {{CALL_RANDOM_BELOW, 100, 1, 70}}, [&] { SetHex(10, 10, HEX_TREES); }, AMMO_AP, 1);
    EXPECT_EQ(Calls(CALL_ROLL_DIE, 90), 1);
}

TEST_F(ArmourHit, AreaHitsMissFastAircraftAndTwoHelicoptersInThree) {
    for (const int cls : {44, 62, 214}) {
        Renew();
        gUnit[target].unitClass = static_cast<uint8_t>(cls);
        DiceThenLowest({});
        Hit(AMMO_HE, 99, 33);
        EXPECT_EQ(RandomCallCount(), 0) << "class " << cls;
    }
    for (const auto& [die, acts] : {std::pair{34, false}, std::pair{33, true}}) {
        PlannedHit(
            {{CALL_ROLL_DIE, 100, 0, die}}, [&] { gUnit[target].unitClass = 53; }, AMMO_HE, 99, 50);
        EXPECT_EQ(RandomCallCount() > 1, acts) << "die " << die;
    }
}

TEST_F(ArmourHit, ReactiveArmourCellsAreUsedUpWithoutWrapping) {
    // One advanced cell (11) struck by HEAT: gone, and the ERA with it.
    PlannedHit(
        {}, [&] { gUnit[target].era[LOC_FRONT_HULL] = 11; }, AMMO_HEAT);
    EXPECT_EQ(+gUnit[target].era[LOC_FRONT_HULL], 0);
    EXPECT_TRUE(LineContains("Advanced ERA CELL defeats HEAT warhead"));
    // Two advanced cells leave one.
    PlannedHit(
        {}, [&] { gUnit[target].era[LOC_FRONT_HULL] = 12; }, AMMO_HEAT);
    EXPECT_EQ(+gUnit[target].era[LOC_FRONT_HULL], 11);
    // HESH on one plain cell: the cell goes, and the second one the rule asks for is not there.
    const int hesh = MakeWeapon({.name = "HESH gun", .weaponClass = 26, .warhead = 8, .pen = {10, 0, 0, 20}});
    auto scene = [&](const std::vector<int32_t>& dice) {
        Renew();
        MakeWeapon({.name = "HESH gun", .weaponClass = 26, .warhead = 8, .pen = {10, 0, 0, 20}});
        gUnit[target].era[LOC_FRONT_HULL] = 1;
        DiceThenLowest(dice);
        ResolveArmourHit(target, hesh, 4, AMMO_HEAT, firer, 50);
    };
    RunPlanned(scene, {});
    EXPECT_EQ(+gUnit[target].era[LOC_FRONT_HULL], 0);
    EXPECT_TRUE(LineContains("ERA Cell defeats HESH warhead"));
    // Plain ERA spends a cell on a kinetic round but never stops it.
    PlannedHit({{CALL_RANDOM_BELOW, 100, 3, 99}}, [&] { gUnit[target].era[LOC_FRONT_HULL] = 5; });
    EXPECT_EQ(+gUnit[target].era[LOC_FRONT_HULL], 4);
    EXPECT_TRUE(LineContains("FRONT HULL hit by"));
}

TEST_F(ArmourHit, AWeakPointBeyondTenHexesNeedsFireControlAboveTwentyNine) {
    const struct {
        int range, fireControl;
        bool weakPoint;
    } cases[] = {{10, 0, true}, {11, 29, false}, {11, 30, true}, {20, 99, true}, {21, 99, false}};
    for (const auto& c : cases) {
        PlannedHit(
            {},
            [&] {
                UnitRec& f = gUnit[firer];
                f.fireControl = static_cast<uint8_t>(c.fireControl);
                f.rangeFinder = 20;
                f.experience = 90;
            },
            AMMO_AP, c.range, 80);
        EXPECT_EQ(LineContains("Shot hits target weak point for 3 extra penetration"), c.weakPoint)
            << "range " << c.range << ", fire control " << c.fireControl;
        EXPECT_EQ(LineContains("Pen 13 Arm 10"), c.weakPoint);
    }
}

TEST_F(ArmourHit, PenetrationEqualToTheArmourBreaksThingsButKnocksNothingOut) {
    // The crew loop's first die (the fourth below 100) saves the men.
    PlannedHit({{CALL_RANDOM_BELOW, 100, 3, 99}}, [] {});
    EXPECT_EQ(+gUnit[target].weaponOut[2], 1) << "the hull weapons go";
    EXPECT_EQ(+gUnit[target].weaponOut[3], 1);
    EXPECT_EQ(+gUnit[target].status, UNIT_READY);
    EXPECT_EQ(+gUnit[target].men, 4);
    EXPECT_FALSE(LineContains("DESTROYED"));
    // One more point and the warhead's die knocks it out.
    PlannedHit({}, [] { sPen = 11; });
    EXPECT_EQ(+gUnit[target].status, UNIT_DESTROYED);
    EXPECT_EQ(+gUnit[target].weaponOut[2], 0);
    EXPECT_TRUE(LineContains(std::string(gUnit[target].name) + " DESTROYED "));
}

TEST_F(ArmourHit, ATurretHitOnADeadMainGunKillsTheCrew) {
    PlannedHit({{CALL_RANDOM_BELOW, 100, 0, 70}}, [&] {
        gUnit[target].weaponOut[0] = 1;
        StartRecording();
    });
    EXPECT_TRUE(LineContains("FRONT TURRET hit by"));
    EXPECT_EQ(+gUnit[target].men, 0);
    EXPECT_EQ(+gUnit[target].menLost, 4);
    EXPECT_EQ(+gUnit[target].status, UNIT_DESTROYED);
    const std::vector<int> sounds = RecordedSounds();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), 4), sounds.end());
    int stars = 0;
    for (const ShotLine& l : Lines())
        if (l.text == "*") ++stars;
    EXPECT_EQ(stars, 1) << "the crew dies at once, not man by man in the crew loop";
    // With the main gun whole, the same hit only knocks it out.
    PlannedHit({{CALL_RANDOM_BELOW, 100, 0, 70}, {CALL_RANDOM_BELOW, 100, 3, 99}}, [] {});
    EXPECT_EQ(+gUnit[target].weaponOut[0], 1);
    EXPECT_EQ(+gUnit[target].men, 4);
}

TEST_F(ArmourHit, ABargeKnockedOutOnDeepWaterSinksWithoutAWreck) {
    for (const int height : {-3, -1}) {
        PlannedHit({}, [&] {
            SetHex(10, 10, HEX_WATER, height);
            gUnit[target].unitClass = 41;
            gUnit[target].survivability = 0;
            gLoc[target].hidden = 1; // the loss is told even out of sight
            sPen = 11;
        });
        EXPECT_EQ(+gUnit[target].status, UNIT_DESTROYED);
        if (height == -3) {
            EXPECT_TRUE(LineContains(std::string(gUnit[target].name) + " SUNK "));
            EXPECT_EQ(+gLoc[target].x, -1);
            EXPECT_EQ(+gLoc[LOC_WRECK_BASE + target].x, -1) << "no wreck marker";
        } else {
            EXPECT_TRUE(LineContains(std::string(gUnit[target].name) + " DESTROYED "));
            EXPECT_EQ(+gLoc[LOC_WRECK_BASE + target].icon, 1492);
            EXPECT_EQ(+gLoc[LOC_WRECK_BASE + target].x, 10);
        }
    }
}

TEST_F(ArmourHit, BadCallsAndDestroyedTargetsDoNothingElse) {
    DiceThenLowest({});
    ResolveArmourHit(target, 0, 4, AMMO_AP, firer, 50);
    ResolveArmourHit(target, gun, 4, 4, firer, 50);
    ResolveArmourHit(target, gun, 4, AMMO_AP, 1000, 50);
    ResolveArmourHit(-1, gun, 4, AMMO_AP, firer, 50);
    EXPECT_EQ(RandomCallCount(), 0);
    EXPECT_EQ(+gUnit[target].men, 4);
    gUnit[target].status = UNIT_DESTROYED;
    Hit();
    EXPECT_EQ(+gUnit[target].men, 0);
    EXPECT_EQ(+gUnit[target].menLost, 4);
    EXPECT_EQ(RandomCallCount(), 0);
}

TEST_F(ArmourHit, BombsAtShortRangeLoseStrengthByTheFallOfADie) {
    const int bomb =
        MakeWeapon({.name = "Bomb", .weaponClass = 11, .warhead = 5, .pen = {20, 0, 0, 0}, .maxRange = 8});
    const struct {
        int first, die, pen;
    } cases[] = {{0, 90, 8}, {0, 89, 10}, {5, 70, 12}, {0, 69, 15}, {0, 50, 15}, {0, 49, 20}};
    for (const auto& c : cases) {
        Dice({c.first, c.die}); // the warhead's draw first, then the fall
        EXPECT_EQ(AirAttackPenetration(bomb, 3, AMMO_HE), c.pen) << "die " << c.die;
        ExpectDiceUsed();
    }
    Dice({});
    EXPECT_EQ(AirAttackPenetration(0, 3, AMMO_HE), 0);
    EXPECT_EQ(AirAttackPenetration(BLAST_WEAPON, 3, AMMO_HE), 0);
    EXPECT_EQ(AirAttackPenetration(bomb, 3, 4), 0);
}

TEST_F(ArmourHit, TheCrewOfAKnockedOutVehicleGetsOutByItsSurvivability) {
    // (The bail-out that follows needs order-of-battle data, so the crew stays in its vehicle
    // here: only the men lost are looked at.) Survivability 9 against a warhead below 10 and a
    // die of 0: the crew is not hit.
    gUnit[target].survivability = 9;
    DiceThenLowest({0});
    EvacuateKnockedOutVehicle(target, 9);
    EXPECT_EQ(+gUnit[target].menLost, 0);
    // Survivability 1 against warhead 50: the crew is hit, and a die of 2 below 5 leaves 2 alive.
    Renew();
    gUnit[target].survivability = 1;
    DiceThenLowest({0, 0, 0, 2});
    EvacuateKnockedOutVehicle(target, 50);
    EXPECT_EQ(+gUnit[target].menLost, 2);
    EXPECT_EQ(+gUnit[target].men, 2);
    // No crew, no men or deep water: nothing.
    for (const int c : {0, 1, 2}) {
        Renew();
        if (c == 0) gUnit[target].hasCrew = 0;
        if (c == 1) gUnit[target].men = 0;
        if (c == 2) SetHex(10, 10, HEX_WATER, -3);
        DiceThenLowest({});
        EvacuateKnockedOutVehicle(target, 50);
        EXPECT_EQ(+gUnit[target].men, c == 1 ? 0 : 4) << "case " << c;
        EXPECT_EQ(RandomCallCount(), 0);
    }
}

} // namespace
