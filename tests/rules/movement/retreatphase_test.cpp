// The retreat phase on scripted dice: crews leaving their guns, the stand-or-fall-back decision,
// rally points and the map edge, and units leaving the battle from the outer ring.
#include "data/battlestate.h"
#include "rules/movement/retreatphase.h"
#include "rules/movement/transport.h"
#include "unittablefixture.h"

namespace {

using rules_test::MakeUnit;

// The draw by which suppression recomputes a unit's state: the unit does not shrug off part of
// the change.
constexpr int kSteadyRoll = 299;

class RetreatPhase : public UnitTableTest {
  protected:
    void SetUp() override {
        UnitTableTest::SetUp();
        gBrokenSide[0] = gBrokenSide[1] = 0;
        gScenario.mapEdge[0] = 0;
        gScenario.mapEdge[1] = 1;
    }
    void TearDown() override {
        gBrokenSide[0] = gBrokenSide[1] = 0;
        UnitTableTest::TearDown();
    }
    // Formation 1 of side 0 with the rally point, in use.
    static void RallyPoint(int x, int y) {
        FormRec& f = gForm[1];
        f.inUse = 1;
        f.side = 0;
        f.firstUnit = -1;
        f.hqUnit = -1;
        f.higherHq = -1;
        f.rallyX = (uint8_t)x;
        f.rallyY = (uint8_t)y;
    }
};

TEST_F(RetreatPhase, ADugInRoutedGunOfNoMoraleKeepsItsCrewOn55OfTheRoll) {
    struct Case {
        int roll;
        bool abandoned;
    };
    for (const Case& c : {Case{56, true}, Case{98, true}, Case{55, false}}) {
        SCOPED_TRACE(c.roll);
        ClearUnitTables();
        const int gun = TowedGun(10, 10);
        UnitRec& g = gUnit[gun];
        g.status = UNIT_ROUTED;
        g.morale = 0;
        g.experience = 50;
        g.dugIn = 1;
        g.target = 3;
        g.targetX = g.targetY = 4;
        if (c.abandoned) {
            // The crew comes out (its own draws), then stands on its dug-in position as a crew
            // never does: three standing rolls and no more.
            Dice({0, c.roll, 1, kSteadyRoll, 0, 0, 0});
        } else {
            // The gun then stands, dug in (w 0: the standing roll of 34..98 only), and fails to
            // shed suppression.
            Dice({0, c.roll, 99, 50, 98, 1});
        }
        RunRetreatPhase(0, -1);
        ExpectDiceUsed();
        EXPECT_EQ(g.status == UNIT_ABANDONED, c.abandoned);
        EXPECT_EQ(+g.target, -1);
        EXPECT_EQ(g.targetX + g.targetY, 0);
        EXPECT_EQ(+gRetreatPhase, 0);
    }
    EXPECT_EQ(DrawnNs(0), (std::vector<int>{200, 99, 100, 99, 99, 100}));
}

TEST_F(RetreatPhase, AGliderStandsOnABrokenSideAndShedsNothing) {
    const int glider = MakeUnit({.x = 10, .y = 10, .unitClass = 47, .men = 8, .status = UNIT_ROUTED});
    gUnit[glider].suppression = 40;
    gBrokenSide[0] = 1;
    Dice({0, 0});
    RunRetreatPhase(0, -1);
    ExpectDiceUsed();
    EXPECT_EQ(+gUnit[glider].suppression, 40);
    EXPECT_EQ(At(glider), std::make_pair(10, 10));
    EXPECT_TRUE(Printed().empty());
}

TEST_F(RetreatPhase, ARetreatingUnitOfABrokenSideAlwaysFallsBack) {
    const int u = Foot(10, 10);
    gUnit[u].status = UNIT_RETREATING;
    gUnit[u].morale = 90;
    gBrokenSide[0] = 1;
    StopDice();
    RunRetreatPhase(0, -1);
    EXPECT_LT(+gLoc[u].x, 10) << "towards side 0's edge, column -1";
    EXPECT_TRUE(PrintedContains("RETREATING"));
}

TEST_F(RetreatPhase, ARetreatingUnitStandingFirmShedsAFifthOfItsSuppression) {
    const int u = Foot(10, 10);
    gUnit[u].status = UNIT_RETREATING;
    gUnit[u].morale = 80;
    gUnit[u].suppression = 50;
    SetHex(10, 10, HEX_BUILDING);
    // Will 40: the first roll stands; then the roll against the will and the range roll (no enemy).
    Dice({0, 0, 0, 40, 9, 299});
    RunRetreatPhase(0, -1);
    ExpectDiceUsed();
    EXPECT_EQ(+gUnit[u].suppression, 40);
    EXPECT_EQ(At(u), std::make_pair(10, 10));
}

TEST_F(RetreatPhase, OnlyARallyRowStillCountsAsARallyPoint) {
    RallyPoint(0, 5);
    const int routed = Foot(2, 5);
    const int retreating = Foot(3, 6);
    const int far = Foot(12, 12);
    for (int u : {routed, retreating, far})
        gUnit[u].formation = 1;
    gUnit[routed].status = UNIT_ROUTED;
    gUnit[retreating].status = UNIT_RETREATING;
    gUnit[retreating].retreatMark = 223;
    gUnit[far].status = UNIT_ROUTED;
    StopDice();
    RunRetreatPhase(0, -1);
    EXPECT_EQ(+gUnit[routed].retreatMark, 223) << "a Routed unit at its rally point heads on for the edge";
    EXPECT_EQ(+gUnit[retreating].retreatMark, 0) << "a Retreating unit stays with its rally point";
    EXPECT_EQ(+gUnit[far].retreatMark, 0);
}

TEST_F(RetreatPhase, OnTheOuterRingNoMenMeansDestroyedAndMenMeanOffTheMap) {
    const int gone = Foot(0, 10);
    const int empty = Foot(10, gMaxY - 1);
    gUnit[empty].men = 0;
    gUnit[empty].damage = 8;
    const int inside = Foot(1, 10);
    StopDice();
    RunRetreatPhase(0, -1);
    EXPECT_EQ(+gUnit[gone].offMapNow, 1);
    EXPECT_EQ(+gLoc[gone].x, -1);
    EXPECT_EQ(+gUnit[empty].status, (int)UNIT_DESTROYED);
    EXPECT_EQ(+gUnit[inside].offMapNow, 0) << "column 1 is inside the map";
}

TEST_F(RetreatPhase, ACarriedUnitAndASingleDemolitionCallAreLeftAlone) {
    const int truck = Carrier(10, 10, 20);
    const int rider = Foot(10, 10);
    ASSERT_EQ(LoadPassenger(truck, rider), truck);
    gUnit[rider].status = UNIT_ROUTED;
    Dice({199}); // the truck, Ready on open ground: one standing roll, which fails
    RunRetreatPhase(0, -1);
    ExpectDiceUsed();
    EXPECT_EQ(+gUnit[rider].carrier, truck);
    const int charge = MakeUnit({.x = 5, .y = 5, .unitClass = 134, .status = UNIT_ROUTED});
    Dice({});
    RunRetreatPhase(0, charge);
    EXPECT_EQ(At(charge), std::make_pair(5, 5));
}

TEST_F(RetreatPhase, ASingleUnitCallMakesItFallBack) {
    const int u = Foot(10, 10);
    gUnit[u].status = UNIT_ROUTED;
    SetHex(10, 10, HEX_BUILDING);
    StopDice();
    RunRetreatPhase(0, u);
    EXPECT_LT(+gLoc[u].x, 10);
}

} // namespace
