// Computer reserves and the opening fire programme: the platoon table, the reserve turn, who is
// held back, and the programme's creeping line, clusters, aircraft turns and the units left out
// (scripted rolls).
#include <gtest/gtest.h>

#include "ai/reserveplan.h"
#include "aimovefixture.h"
#include "data/random.h"
#include "data/units.h"

namespace {

using rules_test::GiveWeapon;
using rules_test::MakeUnit;
using rules_test::MakeWeapon;

class ReservePlan : public ai_test::AiMoveTest {
  protected:
    void SetUp() override {
        AiMoveTest::SetUp();
        MakeMap(60, 50);
        gComputerSide = 0;
        gScenario.mapEdge[0] = 0;
        gScenario.length = 20;
        for (int u = 0; u < MAX_UNITS; ++u)
            FireMissionAt(u) = FireMissionRec{};
    }
    void TearDown() override {
        gComputerSide = 0;
        for (int f = 1; f <= nextForm_; ++f)
            gForm[f] = FormRec{};
        AiMoveTest::TearDown();
    }
    // A platoon of side 0 with one unit of the class.
    int Platoon(int cls = 13, int level = 0) {
        const int f = ++nextForm_;
        gForm[f].inUse = 1;
        gForm[f].side = 0;
        gForm[f].level = static_cast<uint8_t>(level);
        const int u = MakeUnit({.side = 0, .x = 5, .y = 10 + f, .unitClass = cls});
        gUnit[u].formation = static_cast<int16_t>(f);
        return f;
    }
    int nextForm_ = 0;
};

TEST_F(ReservePlan, ThePlatoonTableHalvedWhenMissionsDiffer) {
    struct Case {
        int platoons;
        ReserveLimits same, differ;
    } const cases[] = {
        {1, {1, 10, 0}, {0, 10, 1}},   {6, {1, 10, 0}, {0, 10, 1}},   {7, {2, 15, 1}, {1, 15, 1}},
        {24, {4, 20, 2}, {2, 20, 1}},  {25, {6, 25, 3}, {3, 25, 1}},  {40, {8, 35, 4}, {4, 35, 2}},
        {50, {10, 40, 5}, {5, 40, 2}}, {90, {10, 40, 5}, {5, 40, 2}},
    };
    for (const Case& c : cases) {
        for (bool same : {true, false}) {
            const ReserveLimits want = same ? c.same : c.differ;
            const ReserveLimits got = PlatoonReserveLimits(c.platoons, same);
            EXPECT_EQ(got.atMost, want.atMost) << c.platoons << " " << same;
            EXPECT_EQ(got.chance, want.chance) << c.platoons << " " << same;
            EXPECT_EQ(got.atLeast, want.atLeast) << c.platoons << " " << same;
        }
    }
}

TEST_F(ReservePlan, OnlyPlatoonsWithAMechanisedUnitCount) {
    Platoon(13);    // medium tank
    Platoon(25);    // tracked carrier
    Platoon(36);    // mine-clearing tank
    Platoon(1);     // infantry
    Platoon(13, 1); // a company, not a platoon
    const int other = Platoon(13);
    gForm[other].side = 1;
    EXPECT_EQ(CountMechanisedPlatoons(0), 3);
}

TEST_F(ReservePlan, AShortBattlesReserveTurnIsCappedThenRaisedToThree) {
    gScenario.length = 10;
    const int f = Platoon();
    // 70 of 99 passed (0); row 25 (0 - 0); 8 + 5 - 0 = 13 capped at 0; 60 keeps it; raised to 3.
    // The platoon is picked (5 of 10 %) and gets no extra turns (50, 50); the next row is drawn.
    Dice({0, 0, 0, 8, 0, 60, 5, 50, 50, 0, 0});
    PlanReserveArrivals(0);
    ExpectDiceUsed();
    for (int k = 0; k < UnitLoopCount(); ++k) {
        if (gUnit[k].formation != f) continue;
        EXPECT_EQ(gUnit[k].reinforceTurn, 3);
        EXPECT_EQ(gUnit[k].reinforceChance, 100);
        EXPECT_EQ(gUnit[k].reinforceX, 1);
        EXPECT_EQ(gUnit[k].reinforceY, 25);
    }
}

TEST_F(ReservePlan, WithFewPlatoonsOnePassRunsAndMayHoldNoneBack) {
    int platoons[3];
    for (int& f : platoons)
        f = Platoon();
    // Turn 4 + 10 - 2 capped at 10; each platoon fails its 10 % (10 of 100): one pass only.
    Dice({0, 0, 0, 4, 2, 60, 10, 10, 10});
    PlanReserveArrivals(0);
    ExpectDiceUsed();
    for (int k = 0; k < UnitLoopCount(); ++k)
        EXPECT_EQ(gUnit[k].reinforceTurn, 0);
}

TEST_F(ReservePlan, AHumanSideOrASmallMapGetsNoReserves) {
    const int f = Platoon();
    gComputerSide = 1;
    Dice({0});
    PlanReserveArrivals(0);
    ExpectDiceUsed();
    MakeMap(60, 40);
    gComputerSide = 0;
    Dice({});
    PlanReserveArrivals(0);
    for (int k = 0; k < UnitLoopCount(); ++k)
        EXPECT_EQ(gUnit[k].reinforceTurn, 0);
    EXPECT_FALSE(MakePlatoonReserve(f, 1, 20, 5, 1)) << "not the side's platoon";
}

TEST_F(ReservePlan, APlatoonWithAReinforcementAlreadyIsNotMadeAReserve) {
    const int f = Platoon();
    const int second = MakeUnit({.side = 0, .x = 6, .y = 12, .unitClass = 1});
    gUnit[second].formation = static_cast<int16_t>(f);
    gUnit[second].reinforceTurn = 6;
    EXPECT_FALSE(MakePlatoonReserve(f, 1, 20, 5, 0));
    EXPECT_EQ(gUnit[second].reinforceTurn, 6);
    gUnit[second].reinforceTurn = 0;
    EXPECT_TRUE(MakePlatoonReserve(f, 1, 20, 5, 0));
    EXPECT_EQ(gUnit[second].reinforceTurn, 5);
    EXPECT_FALSE(MakePlatoonReserve(Platoon(1), 1, 20, 5, 0)) << "an infantry platoon";
}

// ---- The fire programme ----

class FireProgramme : public ReservePlan {
  protected:
    // An off-map battery of side 0 that fires indirectly, first weapon reaching the range.
    int Battery(int range = 100, int cls = 10) {
        const int u = MakeUnit({.side = 0, .x = -1, .y = -1, .unitClass = cls});
        GiveWeapon(u, 0, MakeWeapon({.name = "Gun", .maxRange = range}), 20, 0);
        gUnit[u].canIndirect = 1;
        gUnit[u].offMapNow = 1;
        return u;
    }
    void ExpectEntry(int u, int k, int kind, int x, int y) {
        const FireMissionSlot& s = FireMissionAt(u).slot[k];
        EXPECT_EQ(s.turn, k) << "turn " << k;
        EXPECT_EQ(s.kind, kind) << "turn " << k;
        if (kind != 0) {
            EXPECT_EQ(s.x, x) << "turn " << k;
            EXPECT_EQ(s.y, y) << "turn " << k;
        }
    }
};

TEST_F(FireProgramme, TheLineCreepsTwoOrThreeColumnsATurnTowardsTheEnemy) {
    struct Case {
        int edge;
        int columns[8];
    } const cases[] = {
        {0, {30, 32, 34, 37, 39, 41, 43, 45}},
        {1, {30, 28, 26, 23, 21, 19, 17, 15}},
    };
    for (const Case& c : cases) {
        gScenario.mapEdge[0] = static_cast<uint8_t>(c.edge);
        const int u = Battery();
        // 8 turns (0, 0); first air turn 1 (0); no objective strikes (0, and 0 for 1985); kept
        // off the map (0); row 20 (0 - 0); one more column after turn 2 (71).
        Dice({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 71, 0, 0, 0, 0, 0});
        PlanOpeningFire(0, 20, 10, 30);
        ExpectDiceUsed();
        EXPECT_EQ(FireMissionAt(u).active, 1);
        for (int k = 0; k < 8; ++k)
            ExpectEntry(u, k, 1, c.columns[k], 20);
        ExpectEntry(u, 8, 0, 0, 0);
        RemoveUnit(u);
    }
}

TEST_F(FireProgramme, ClusterRoundsOnlyInTurnsOneToThree) {
    const int u = Battery();
    gUnit[u].ammo[0][AMMO_AP] = 3;
    // Preamble and start as above; turns 1..3 roll for clusters (21 passes).
    Dice({0, 0, 0, 0, 0, 0, 0, 0, 0, 21, 0, 21, 0, 21, 0, 0, 0, 0, 0});
    PlanOpeningFire(0, 20, 10, 30);
    ExpectDiceUsed();
    const int kinds[8] = {1, 3, 3, 3, 1, 1, 1, 1};
    for (int k = 0; k < 8; ++k)
        ExpectEntry(u, k, kinds[k], 30 + 2 * k, 20);
}

TEST_F(FireProgramme, AircraftFlyOnlyFromTheirFirstTurnToTurnNineOnObjectives) {
    gScenario.mission[0] = MISSION_ASSAULT;
    Objective(4, 40, 22, 1);
    const int plane = Battery(100, 44);
    gUnit[plane].isAir = 1;
    std::vector<int32_t> dice = {0, 0, 71, 1, 0, 0}; // 15 turns; air from turn 3; no strikes
    dice.insert(dice.end(), {0, 0, 0, 0});           // stays in (air 0, off the map 0); row 20
    for (int k = 0; k < 15; ++k) {
        dice.push_back(0);                                              // no extra column
        if (k >= 3 && k <= 9) dice.insert(dice.end(), {4, 5, 1, 0, 2}); // objective 4, +4, -2
    }
    SetRandomScript(dice.data(), static_cast<int>(dice.size()));
    PlanOpeningFire(0, 20, 10, 30);
    ExpectDiceUsed();
    for (int k = 0; k < 15; ++k)
        ExpectEntry(plane, k, k >= 3 && k <= 9 ? 1 : 0, 44, 20);
}

TEST_F(FireProgramme, AShortFirstWeaponIsLeftOutUnlessBoughtWithSupport) {
    const int shortGun = Battery(20);
    const int supported = Battery(20);
    gUnit[supported].artySupport = 2;
    const int human = Battery();
    gUnit[human].side = gLoc[human].side = 1;
    // Preamble (5), each battery's off-map roll (2), the supported one's start (2) and turns (8).
    Dice({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    PlanOpeningFire(0, 20, 10, 30);
    ExpectDiceUsed();
    EXPECT_EQ(FireMissionAt(shortGun).active, 0);
    EXPECT_EQ(FireMissionAt(supported).active, 1);
    EXPECT_EQ(FireMissionAt(human).active, 0);
    // A side the human plays gets no programme at all; the old ones of the side stay.
    gComputerSide = 1;
    Dice({});
    PlanOpeningFire(0, 20, 10, 30);
    EXPECT_EQ(FireMissionAt(supported).active, 1);
}

} // namespace
