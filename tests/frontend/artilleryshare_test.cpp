// The artillery share rule and the class tests on formation templates.
#include <gtest/gtest.h>

#include "rules/purchase/artilleryshare.h"
#include "purchasefixture.h"

namespace purchase_test {
namespace {

// Checks the limit on the artillery's share of a side's cost, and the class tests that decide what
// counts as artillery, attack aircraft or support. The share tests put units straight into gUnit
// and ask CheckArtilleryShare for a verdict and the points owed. The template tests work on
// formation data instead, which must be written with WriteOob and loaded before a template can be
// asked about its members.
class ArtilleryShare : public PurchaseTest {
  protected:
    int AddUnit(int side, int unitClass, int cost) {
        const int u = MakeTestUnit(side);
        gUnit[u].unitClass = static_cast<uint8_t>(unitClass);
        gUnit[u].cost = static_cast<uint16_t>(cost);
        return u;
    }
};

TEST_F(ArtilleryShare, LimitsByMissionAndPointsOwed) {
    // The points owed are half of the cost above the limit. Defending with 200 of 1000, the limit
    // of 15 % allows 150, so 50 is too much and 25 is owed. With 300 of 300 the excess is 300 - 44
    // = 256, hence 128.
    struct Case {
        int mission, enemyMission, force, artillery, exceeded, points;
    } cases[] = {
        {MISSION_DEFEND, MISSION_ASSAULT, 1000, 200, 1, 25}, // 20 % above 15 %
        {MISSION_DELAY, MISSION_ADVANCE, 1000, 150, 0, 0},   // 15 % is not above 15 %
        {MISSION_DELAY, MISSION_ADVANCE, 1000, 160, 1, 5},
        {MISSION_ADVANCE, MISSION_ADVANCE, 1000, 250, 1, 25}, // meeting engagement: 20 %
        {MISSION_ADVANCE, MISSION_ADVANCE, 1000, 200, 0, 0},
        {MISSION_ADVANCE, MISSION_DEFEND, 1000, 250, 0, 0}, // 30 % against a defender
        {MISSION_ADVANCE, MISSION_DEFEND, 1000, 400, 1, 50},
        {MISSION_ASSAULT, MISSION_DEFEND, 1000, 900, 0, 0},
        {MISSION_DEFEND, MISSION_ASSAULT, 0, 0, 0, 0},
        {MISSION_DEFEND, MISSION_ASSAULT, 300, 300, 1, 128}, // 300 x 0.15 truncates to 44
    };
    for (const Case& c : cases) {
        // Drops the units of the case before, which would otherwise add to the force.
        ResetGameState();
        gScenario.mission[0] = static_cast<uint8_t>(c.mission);
        gScenario.mission[1] = static_cast<uint8_t>(c.enemyMission);
        if (c.artillery > 0) AddUnit(0, kFieldGunClass, c.artillery);
        // Tanks fill up the rest, so that the side's total cost is exactly the force of the case.
        if (c.force > c.artillery) AddUnit(0, kTankClass, c.force - c.artillery);
        AddUnit(1, kFieldGunClass, 5000); // the other side's guns count for it alone
        // Starts at -1 to prove that the check writes 0 when the limit is kept.
        int32_t points = -1;
        EXPECT_EQ(CheckArtilleryShare(0, &points), c.exceeded)
            << "mission " << c.mission << " against " << c.enemyMission << " " << c.artillery << " of "
            << c.force;
        EXPECT_EQ(points, c.points) << "mission " << c.mission << " " << c.artillery << " of " << c.force;
    }
}

TEST_F(ArtilleryShare, PercentIsTruncatedAndTheCoreRefitSwitchesTheRuleOff) {
    // A side without units has a total of 0 and must give 0 instead of dividing by it.
    EXPECT_EQ(ArtilleryPercent(0), 0);
    // Off-map guns count as artillery: 1 of 3 is 33.3 %, cut to 33, and above the 15 % of a
    // defender.
    AddUnit(0, kOffMapGunClass, 1);
    AddUnit(0, kTankClass, 2);
    EXPECT_EQ(ArtilleryPercent(0), 33);
    EXPECT_EQ(SumArtilleryCost(0), 1);
    gScenario.mission[0] = MISSION_DEFEND;
    int32_t points = 0;
    EXPECT_EQ(CheckArtilleryShare(0, &points), 1);
    gCoreRefitOpen = 1;
    points = -1;
    EXPECT_EQ(CheckArtilleryShare(0, &points), 0);
    EXPECT_EQ(points, 0);
    // With the rule switched off, the caller may pass no place for the points.
    EXPECT_EQ(CheckArtilleryShare(0, nullptr), 0);
}

TEST_F(ArtilleryShare, ClassListsHoldTheirCodes) {
    for (int c : {5,   9,   10,  21,  31,  38,  43,  56,  130, 133, 137, 139, 151, 152, 153,
                  154, 155, 156, 184, 196, 200, 201, 202, 210, 211, 236, 245, 252, 255})
        EXPECT_TRUE(IsArtilleryClass(c)) << c;
    for (int c : {0, 1, 13, 44, 55, 57, 254})
        EXPECT_FALSE(IsArtilleryClass(c)) << c;
    for (int c : {44, 50, 62, 203, 214, 215, 221, 222, 223, 253})
        EXPECT_TRUE(IsAttackAircraftClass(c)) << c;
    EXPECT_FALSE(IsAttackAircraftClass(47)); // a glider
    // Support cuts across the two lists: 10 and 31 are also artillery, 44 and 50 also attack
    // aircraft. Being artillery is not enough, as class 9 shows.
    for (int c : {10, 31, 44, 50, 155, 156, 210, 211, 214, 215, 223})
        EXPECT_TRUE(IsSupportClass(c)) << c;
    EXPECT_FALSE(IsSupportClass(9));
    // Unit numbers outside the table must answer false without a read of gUnit.
    EXPECT_FALSE(IsArtilleryUnit(-1));
    EXPECT_FALSE(IsArtilleryUnit(1000));
}

TEST_F(ArtilleryShare, TemplateTestsExpandSubFormationsAndSkipEmptyMembers) {
    Entry(10, kTankClass, 100);
    Entry(11, kFighterClass, 300);
    Entry(12, kHelicopterClass, 300);
    Entry(13, kOffMapGunClass, 200);
    Template(20, "Air strike", 5, {0, 11});      // an empty slot before the aircraft
    // A member of 1000 or more names a sub-formation by its template number plus 1000, so 1022 is
    // template 22.
    Template(21, "Tank company", 2, {10, 1022}); // its platoon holds the helicopter
    Template(22, "Heli platoon", 0, {12, 12});
    Template(23, "Fire support", 0, {13, 0, 11});
    Template(24, "Damaged", 0, {2000, -3, 1000, 10}); // three damaged words read as empty
    Template(25, "Empty", 0, {});
    WriteOob();
    // Stops here if the file does not load, since the template tests below would then have no data
    // to read.
    ASSERT_NE(LoadOobFile(kNation), nullptr);
    EXPECT_TRUE(TemplateHasAttackAircraft(20, 0));
    // The second argument set to 1 limits the search to the template's own members; template 20
    // holds its aircraft directly and passes both ways.
    EXPECT_TRUE(TemplateHasAttackAircraft(20, 1));
    EXPECT_TRUE(TemplateHasAircraft(20));
    EXPECT_FALSE(TemplateHasHelicopter(20));
    EXPECT_TRUE(TemplateHasHelicopter(21));
    EXPECT_TRUE(TemplateHasAttackAircraft(21, 0)) << "the helicopter of the sub-formation";
    EXPECT_FALSE(TemplateHasAttackAircraft(21, 1)) << "only the company's own members";
    EXPECT_TRUE(TemplateHasSubFormation(21));
    EXPECT_FALSE(TemplateIsAllSupport(21));
    EXPECT_TRUE(TemplateIsAllSupport(23));
    // With no member to speak against it, an empty template counts as all support.
    EXPECT_TRUE(TemplateIsAllSupport(25));
    EXPECT_FALSE(TemplateHasSubFormation(24));
    EXPECT_FALSE(TemplateHasAircraft(24));
    EXPECT_FALSE(TemplateHasAircraft(-1));
    EXPECT_FALSE(TemplateHasAircraft(1000));
}

} // namespace
} // namespace purchase_test
