// Paratroopers land at the end of the turn: the landing risk of a trained squad, the limit of an
// infantry unit's risk, water, the lone survivor, the state a landed unit is left in, and a unit
// coming down beyond the interior (brought in) or with no hex at all (lost).
#include "airfixture.h"
#include "data/hexgeometry.h"
#include "data/locations.h"
#include "rules/movement/spotting.h"
#include "rules/support/airmissions.h"

namespace {

using namespace air_test;

constexpr int kSniper = 143;

int NoOpportunityFire(int, int) {
    return 0;
}

// Tests that go through several cases call Fresh(), then set the map, the visibility and the
// opportunity fire handler again, because each case needs the conditions that SetUp gives a single
// one.
class ParaLanding : public AirTest {
  protected:
    void SetUp() override {
        AirTest::SetUp();
        SetOpportunityFireHandler(NoOpportunityFire);
        gScenario.visibility = 20;
    }
    void TearDown() override {
        SetOpportunityFireHandler(nullptr);
        AirTest::TearDown();
    }
    // A unit of side 0 hanging under its parachute over (x, y).
    int Descending(int unitClass, int men, int x = 30, int y = 30) {
        const int u = MakeUnit({.side = 0, .x = x, .y = y, .unitClass = unitClass, .men = men});
        UnitRec& p = gUnit[u];
        // This is the state a drop leaves behind: airState 1, the unit's own icons put aside and a
        // parachute icon in their place. Landing has to undo all of it, so the values differ from
        // those expected afterwards.
        p.airState = 1;
        p.savedIcon = 812;
        p.savedIcon2 = 3;
        gLoc[u].icon = 2130;
        gLoc[u].icon2 = -1;
        gLoc[u].height = 100;
        return u;
    }
};

TEST_F(ParaLanding, ATrainedSquadOfFiveOnClearGroundRisksFiveOrThree) {
    struct Row {
        int trainingDraw; // RandomBelow(100) against experience / 2 (25)
        int roll;         // RollDie(100)
        int lost;
    };
    // A training draw below 25 lowers the risk from 5 to 3, and a man is lost when the roll is
    // below the risk. Draw 24 with roll 3 is therefore unhurt, while draw 25 with roll 4 loses one
    // man. The rows take both limits from either side.
    const Row rows[] = {{99, 4, 1}, {99, 5, 0}, {0, 2, 1}, {0, 3, 0}, {24, 3, 0}, {25, 4, 1}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "training " << r.trainingDraw << " roll " << r.roll);
        Fresh();
        MakeMap(60, 60);
        gScenario.visibility = 20;
        SetOpportunityFireHandler(NoOpportunityFire);
        const int squad = Descending(kParatroops, 5);
        DiceThenLowest({r.trainingDraw, r.roll}); // a mild landing then costs RollDie(2) = 1
        LandAirborneUnits(0);
        const UnitRec& u = gUnit[squad];
        EXPECT_EQ(+u.men, 5 - r.lost);
        // Men and losses must still add up to the five who jumped.
        EXPECT_EQ(+u.menLost, r.lost);
        EXPECT_TRUE(PrintedContains(r.lost ? "takes 1 casualties on landing" : "lands "));
        EXPECT_EQ(+u.airState, 0);
        EXPECT_EQ(+u.isAir, 0);
        EXPECT_EQ(+gLoc[squad].height, 0);
        // The saved icon is cleared once it has been used, and the shown icon must lie outside
        // 2129 to 2131, the parachute range.
        EXPECT_EQ(+u.savedIcon, 0);
        EXPECT_TRUE(gLoc[squad].icon < 2129 || gLoc[squad].icon > 2131) << "no parachute any more";
    }
}

TEST_F(ParaLanding, AnInfantryUnitsRiskStopsAtEightyFive) {
    for (const int roll : {84, 85}) {
        SCOPED_TRACE(roll);
        Fresh();
        MakeMap(60, 60);
        gScenario.visibility = 20;
        SetOpportunityFireHandler(NoOpportunityFire);
        // Buildings and trees together bring the risk up to its limit, so a roll of 84 still costs
        // a man and 85 does not.
        SetHex(30, 30, HEX_BUILDING | HEX_TREES);
        const int squad = Descending(rules_test::kInfantryClass, 6);
        // The first value is the landing roll itself: this class makes no training draw before it,
        // unlike the paratroops above.
        DiceThenLowest({roll});
        LandAirborneUnits(0);
        EXPECT_EQ(+gUnit[squad].men, roll < 85 ? 5 : 6);
    }
}

TEST_F(ParaLanding, WaterLosesEveryMan) {
    SetHex(30, 30, HEX_WATER);
    const int squad = Descending(kParatroops, 7);
    // Even with every die at its lowest nobody is saved, so the loss on water does not hang on a
    // lucky roll.
    DiceThenLowest({});
    LandAirborneUnits(0);
    EXPECT_EQ(+gUnit[squad].men, 0);
    EXPECT_EQ(+gUnit[squad].menLost, 7);
    EXPECT_GE(+gUnit[squad].status, UNIT_DESTROYED);
}

TEST_F(ParaLanding, ASniperKeepsOneManHalfTheTime) {
    for (const int survivorRoll : {1, 2}) {
        SCOPED_TRACE(survivorRoll);
        Fresh();
        MakeMap(60, 60);
        gScenario.visibility = 20;
        SetOpportunityFireHandler(NoOpportunityFire);
        const int sniper = Descending(kSniper, 1);
        // No training bonus, roll 1 (a mild landing), the lone man lost (RandomBelow(99) 90), then
        // the survivor's RollDie(2).
        DiceThenLowest({99, 1, 90, survivorRoll});
        LandAirborneUnits(0);
        EXPECT_EQ(+gUnit[sniper].men, survivorRoll == 1 ? 1 : 0);
        EXPECT_EQ(+gUnit[sniper].menLost, survivorRoll == 1 ? 0 : 1);
        // The status has to follow the head count: with the one man alive the unit goes on,
        // without him it is destroyed.
        EXPECT_EQ(+gUnit[sniper].status >= UNIT_DESTROYED, survivorRoll != 1);
    }
}

TEST_F(ParaLanding, TwoDescentPassesComeBeforeTheLandingAndOnlyTheSidesUnitsLand) {
    const int ours = Descending(kParatroops, 6);
    const int theirs = Descending(kParatroops, 6, 32, 30);
    // Descending() makes units of side 0, and the side is stored both in the unit and in its
    // location, so both are changed to keep them in agreement.
    gUnit[theirs].side = 1;
    gLoc[theirs].side = 1;
    DiceThenLowest({});
    LandAirborneUnits(0);
    EXPECT_EQ(+gUnit[ours].airState, 0);
    EXPECT_EQ(+gUnit[theirs].airState, 1);
    EXPECT_EQ(+gLoc[theirs].height, 100) << "the other side's units do not sink";
    // Nothing is checked afterwards; the call only has to return for a side number that does not
    // exist.
    LandAirborneUnits(7); // no such side
}

TEST_F(ParaLanding, AUnitBeyondTheInteriorLandsOnTheNearestInteriorHex) {
    // On a map of 60 by 60 the interior runs from 1 to 58, so 0 and 59 lie just outside it. The
    // cases cover the four edges and two opposite corners.
    const struct { int x, y; } cases[] = {{0, 30}, {59, 30}, {30, 0}, {30, 59}, {0, 0}, {59, 59}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        Fresh();
        MakeMap(60, 60);
        gScenario.visibility = 20;
        SetOpportunityFireHandler(NoOpportunityFire);
        const int squad = Descending(kParatroops, 6, c.x, c.y);
        DiceThenLowest({99, 99}); // no training bonus, a roll above the risk: a safe landing
        LandAirborneUnits(0);
        const int x = gLoc[squad].x, y = gLoc[squad].y;
        EXPECT_TRUE(x >= 1 && x <= 58 && y >= 1 && y <= 58) << x << "," << y;
        // A remainder of 0 marks a coordinate of 0 or 59. For (0, 0) both are on the border, which
        // puts the nearest interior hex two steps away; for (0, 30) only x is, and one step is
        // enough.
        EXPECT_EQ(HexDistance(c.x, c.y, x, y), c.x % 59 == 0 && c.y % 59 == 0 ? 2 : 1) << x << "," << y;
        EXPECT_EQ(+gUnit[squad].airState, 0);
        EXPECT_EQ(+gUnit[squad].men, 6);
        EXPECT_EQ(+gUnit[squad].status, UNIT_READY);
        EXPECT_TRUE(PrintedContains("lands "));
    }
}

TEST_F(ParaLanding, AUnitWithNoHexIsLostWithItsMen) {
    const int squad = Descending(kParatroops, 6);
    // The unit keeps airState 1 but has no position. The landing has to end its descent all the
    // same, or it would be left hanging for good.
    RemoveLoc(squad);
    DiceThenLowest({});
    LandAirborneUnits(0);
    const UnitRec& u = gUnit[squad];
    EXPECT_EQ(+u.airState, 0) << "it comes down no more";
    EXPECT_EQ(+u.men, 0);
    EXPECT_EQ(+u.menLost, 6);
    EXPECT_GE(+u.status, UNIT_DESTROYED);
    EXPECT_EQ(+gLoc[squad].x, -1);
}

} // namespace
