// The rules under the deployment screens: the deployment line and zone, the BUILD zone, the mine
// ban and each build step with its points and refunds, the new-HQ pick and the auxiliary marks.
#include <gtest/gtest.h>

#include "orders/auxstatus.h"
#include "data/gamestate.h"
#include "data/locations.h"
#include "data/units.h"
#include "frontend/buildmenu.h"
#include "frontend/deployscreen.h"
#include "frontend/newhq.h"
#include "data/orderstate.h"
#include "data/battlestate.h"
#include "support/rulesfixture.h"

namespace {

using rules_test::MakeUnit;

// A class that deploys up to the half column whatever the mission's line: on a map 100 wide it may
// take column 50 although the attacker's line is 30 or 70.
constexpr int kDemolitionClass = 134;

// Puts side 0 on edge 0 and side 1 on edge 1, in a year before the mine ban, outside the editor
// and the campaign. Tests change these globals freely, because SetUp writes them again before each
// one.
class DeployRules : public rules_test::RulesTest {
  protected:
    void SetUp() override {
        RulesTest::SetUp();
        gInEditor = 0;
        gCampNum = 0;
        gScenario.mapEdge[0] = 0;
        gScenario.mapEdge[1] = 1;
        gScenario.year = 90;
        gScenario.nation[0] = 12;
        gScenario.nation[1] = 11;
        // The record of dug trenches decides what filling one in refunds, so digging from an
        // earlier test must not carry over.
        ForgetDugTrenches();
    }
    // The flags and the ordering side are globals that outlive the test, so they go back to 0
    // before the base fixture closes down.
    void TearDown() override {
        gInEditor = 0;
        gCampNum = 0;
        gOrdersSide = 0;
        RulesTest::TearDown();
    }
};

// ---- The deployment line and zone ----

struct ZoneCase {
    // Label printed when a check of this case fails.
    const char* what;
    int width, side, edge, mission, unitClass;
    int line;         // DeploymentLine
    int open, closed; // a column the unit may take, one it may not
    int campNum = 0;  // 3: a user-campaign battle
    // Counts only with campNum 3: on a map 100 wide, 70 replaces the defender's 50, while 99 is
    // not accepted and leaves 50.
    int stored = 0;   // the stored line of the side
    uint8_t editor = 0;
};

// An attacker's line lies 30 percent of the width in from its own edge, a defender's at half: 160
// columns give 112 for an attacker on edge 1 and 80 for a defender. The line itself is closed, so
// that attacker starts at 113 and the defender ends at 79.
TEST_F(DeployRules, TheLineAndTheColumnsEachSideMayTake) {
    const ZoneCase cases[] = {
        {"attacker on edge 1 of 160", 160, 1, 1, MISSION_ASSAULT, rules_test::kTankClass, 112, 113, 112},
        {"attacker on edge 1: the far edge", 160, 1, 1, MISSION_ADVANCE, rules_test::kTankClass, 112, 159,
         100},
        {"defender on edge 0 of 160", 160, 0, 0, MISSION_DEFEND, rules_test::kTankClass, 80, 79, 80},
        {"defender on edge 0: column 0", 160, 0, 0, MISSION_DELAY, rules_test::kTankClass, 80, 0, 81},
        {"attacker on edge 0 of 100", 100, 0, 0, MISSION_ASSAULT, rules_test::kTankClass, 30, 29, 30},
        {"defender on edge 1 of 100", 100, 1, 1, MISSION_DEFEND, rules_test::kTankClass, 50, 51, 50},
        {"a demolition charge up to the half column", 100, 0, 0, MISSION_ASSAULT, kDemolitionClass, 30, 50,
         51},
        {"a demolition charge on edge 1 from it", 100, 1, 1, MISSION_ASSAULT, kDemolitionClass, 70, 50, 49},
        {"a stored user-campaign line", 100, 1, 1, MISSION_DEFEND, rules_test::kTankClass, 70, 71, 70, 3, 70},
        {"a stored line outside the map is ignored", 100, 1, 1, MISSION_DEFEND, rules_test::kTankClass, 50,
         51, 50, 3, 99},
        {"a stored line outside a user campaign is ignored", 100, 1, 1, MISSION_DEFEND,
         rules_test::kTankClass, 50, 51, 50, 0, 70},
        {"the editor: any column", 100, 0, 0, MISSION_DEFEND, rules_test::kTankClass, 50, 99, -1, 0, 0, 1},
    };
    // Each case sets every value it depends on, since the globals keep what the case before left
    // in them.
    for (const ZoneCase& c : cases) {
        MakeMap(c.width, 30);
        gScenario.mapEdge[c.side] = static_cast<uint8_t>(c.edge);
        gScenario.mission[c.side] = static_cast<uint8_t>(c.mission);
        gScenario.userCampValues[c.side] = static_cast<int16_t>(c.stored);
        gCampNum = static_cast<uint8_t>(c.campNum);
        gInEditor = c.editor;
        const int u = MakeUnit({.side = c.side, .x = -1, .unitClass = c.unitClass});
        EXPECT_EQ(DeploymentLine(c.side), c.line) << c.what;
        EXPECT_TRUE(IsDeployColumn(c.side, u, c.open)) << c.what;
        // A closed column of -1 means the case has none to try, as in the editor, where the line
        // is still 50 but does not bind.
        if (c.closed >= 0) {
            EXPECT_FALSE(IsDeployColumn(c.side, u, c.closed)) << c.what;
        }
        // Frees the slot so that units do not pile up from case to case.
        RemoveUnit(u);
    }
    // A side other than 0 or 1 has no line.
    EXPECT_EQ(DeploymentLine(2), -1);
}

TEST_F(DeployRules, OffMapKindsAbandonedUnitsAndColumnsOffTheMapNeverDeploy) {
    MakeMap(100, 30);
    gScenario.mission[0] = MISSION_DEFEND;
    const int gun = MakeUnit({.side = 0, .x = -1});
    gUnit[gun].isOffMapKind = 1;
    const int wreck = MakeUnit({.side = 0, .x = -1, .status = UNIT_ABANDONED});
    const int tank = MakeUnit({.side = 0, .x = -1});
    // The editor lifts the line, so each refusal below must come from the unit, the side or the
    // map's bounds and not from the zone.
    gInEditor = 1;
    EXPECT_FALSE(IsDeployColumn(0, gun, 10));
    EXPECT_FALSE(IsDeployColumn(0, wreck, 10));
    EXPECT_FALSE(IsDeployColumn(0, tank, -1));
    EXPECT_FALSE(IsDeployColumn(0, tank, 100));
    EXPECT_FALSE(IsDeployColumn(2, tank, 10));
    EXPECT_FALSE(IsDeployColumn(0, 999, 10)) << "a slot not in use";
}

TEST_F(DeployRules, TheZoneOfAWholeFormationEndsBeforeTheLine) {
    MakeMap(160, 30);
    gScenario.mission[1] = MISSION_ASSAULT;
    gScenario.mission[0] = MISSION_DEFEND;
    int first = 0, last = 0;
    GetDeployZone(1, &first, &last);
    EXPECT_EQ(first, 113);
    EXPECT_EQ(last, 159);
    GetDeployZone(0, &first, &last);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 79);
    gInEditor = 1;
    GetDeployZone(0, &first, &last);
    EXPECT_EQ(last, 159);
}

// ---- The build zone and the mine ban ----

TEST_F(DeployRules, TheBuildZoneIsTheOwnHalfOrTheStoredLineKeptOffTheEdges) {
    // Unlike the deployment line, the build column belongs to the zone, so at width 100 column 50
    // is open to both sides.
    MakeMap(100, 30);
    EXPECT_FALSE(IsInBuildZone(1, 49));
    EXPECT_TRUE(IsInBuildZone(1, 50));
    EXPECT_TRUE(IsInBuildZone(1, 99));
    EXPECT_TRUE(IsInBuildZone(0, 50));
    EXPECT_FALSE(IsInBuildZone(0, 51));
    // In a user campaign the stored line takes the place of the half column and is itself open: 70
    // is allowed, 69 is not.
    gCampNum = 3;
    gScenario.userCampValues[1] = 70;
    EXPECT_FALSE(IsInBuildZone(1, 69));
    EXPECT_TRUE(IsInBuildZone(1, 70));
    // A stored line is kept at least 5 columns from either edge: 2 becomes 5, and 99 becomes 100 -
    // 5 = 95.
    gScenario.userCampValues[1] = 2;
    EXPECT_EQ(BuildZoneColumn(1), 5);
    gScenario.userCampValues[1] = 99;
    EXPECT_EQ(BuildZoneColumn(1), 95);
    // The editor opens the whole width but nothing beyond it: column 0 passes, column 100 does
    // not.
    gInEditor = 1;
    EXPECT_TRUE(IsInBuildZone(1, 0));
    EXPECT_FALSE(IsInBuildZone(1, 100));
}

// Years count from 1900, so the ban starts at 101 and the year 100 is still free. Nations 12, 11,
// 93 and 40 stand for the exempt ones, while 5, 2 and 0 fall under the ban.
TEST_F(DeployRules, TheMineBanHoldsAfter2000OutsideTheNineteenNations) {
    struct {
        int nation, year;
        bool banned;
    } cases[] = {{5, 101, true},   {5, 100, false}, {12, 110, false}, {11, 101, false},
                 {93, 120, false}, {2, 125, true},  {40, 101, false}, {0, 101, true}};
    for (const auto& c : cases) {
        // IsMineBanSignatory takes only the nation and reads the year from the scenario, so the
        // year must be set first.
        gScenario.year = static_cast<uint8_t>(c.year);
        EXPECT_EQ(IsMineBanSignatory(c.nation), c.banned) << c.nation << " in " << c.year;
    }
}

// ---- The build steps ----

class BuildSteps : public DeployRules {
  protected:
    // At width 30 the half column is 15, so side 1 builds from column 15 up, with ten points to
    // spend. The base SetUp has to run first, because it sets the edges that make this so.
    void SetUp() override {
        DeployRules::SetUp();
        MakeMap(30, 24);
        gOrdersSide = 1;
        gMineBuy2[1] = 10;
    }
    // Finds a record by its hex within one inclusive range of gLoc, or gives -1. Minefields and
    // wire share the obstacle range, while dragon's teeth have their own.
    static int ObstacleOn(int first, int last, int x, int y) {
        for (int n = first; n <= last; ++n)
            if (gLoc[n].x == x && gLoc[n].y == y) return n;
        return -1;
    }
};

// Strength rises 10, 20, 30, 40, 50, while the icon climbs from 1426 to 1429 and stays there from
// the fourth point on. All five additions go into one record on the hex.
TEST_F(BuildSteps, AMinefieldGrowsByTenAPointWithItsIconLevelUpToThree) {
    const int16_t icons[] = {1426, 1427, 1428, 1429, 1429};
    for (int k = 0; k < 5; ++k) {
        ASSERT_EQ(AddMinefield(1, 20, 10), BUILD_DONE);
        const int n = ObstacleOn(LOC_OBSTACLE_BASE, LOC_OBSTACLE_LAST, 20, 10);
        ASSERT_GE(n, 0);
        // An obstacle record keeps its strength in turretFacing. The unary plus hands the macro a
        // promoted value instead of a reference to the field.
        EXPECT_EQ(+gLoc[n].turretFacing, 10 * (k + 1));
        EXPECT_EQ(+gLoc[n].icon, icons[k]);
        EXPECT_EQ(+gLoc[n].hidden, 1);
        EXPECT_EQ(+gLoc[n].side, 1);
    }
    // Five additions at one point each leave 10 - 5 = 5.
    EXPECT_EQ(gMineBuy2[1], 5);
    EXPECT_EQ(MineAt(20, 10), 1);
    // Column 10 is short of the half column 15; column 29 is inside the zone but is the last one
    // on the map.
    EXPECT_EQ(AddMinefield(1, 10, 10), BUILD_REFUSED) << "the other half";
    EXPECT_EQ(AddMinefield(1, 29, 10), BUILD_REFUSED) << "the map's edge";
    gMineBuy2[1] = 0;
    EXPECT_EQ(AddMinefield(1, 21, 10), BUILD_REFUSED) << "no points";
}

TEST_F(BuildSteps, AMinefieldStopsAtAThousandAndSpendsNothingMore) {
    ASSERT_EQ(AddMinefield(1, 20, 10), BUILD_DONE);
    const int n = ObstacleOn(LOC_OBSTACLE_BASE, LOC_OBSTACLE_LAST, 20, 10);
    // Written straight into the record, because ten points could never pay for a strength of 990.
    gLoc[n].turretFacing = 990;
    EXPECT_EQ(AddMinefield(1, 20, 10), BUILD_DONE);
    EXPECT_EQ(+gLoc[n].turretFacing, 1000);
    // Kept to show that the refused addition costs nothing; the two accepted ones have already
    // been paid.
    const int points = gMineBuy2[1];
    EXPECT_EQ(AddMinefield(1, 20, 10), BUILD_REFUSED);
    EXPECT_EQ(+gLoc[n].turretFacing, 1000) << "never past the minefield range into wire";
    EXPECT_EQ(gMineBuy2[1], points);
}

// Three mine points and one for teeth leave 10 - 4 = 6. The five rounds of taking back outnumber
// what was built, so the later ones find nothing and must not push the points above 10.
TEST_F(BuildSteps, RefundsNeverExceedWhatWasSpent) {
    for (int k = 0; k < 3; ++k)
        ASSERT_EQ(AddMinefield(1, 20, 10), BUILD_DONE);
    ASSERT_EQ(AddDragonsTeeth(1, 21, 10), BUILD_DONE);
    EXPECT_EQ(gMineBuy2[1], 6);
    for (int k = 0; k < 5; ++k) {
        SubtractMinefield(1, 20, 10);
        SubtractDragonsTeeth(1, 21, 10);
    }
    EXPECT_EQ(gMineBuy2[1], 10);
    EXPECT_EQ(ObstacleOn(LOC_OBSTACLE_BASE, LOC_OBSTACLE_LAST, 20, 10), -1);
    EXPECT_EQ(ObstacleOn(LOC_DRAGON_BASE, LOC_DRAGON_LAST, 21, 10), -1);
    EXPECT_EQ(MineAt(20, 10), 0);
    EXPECT_EQ(DragonAt(21, 10), 0);
    // The other side's minefield gives this side nothing back.
    gOrdersSide = 0;
    gMineBuy2[0] = 5;
    // Side 0 moves to edge 1 so that column 22 lies in its build zone; from edge 0 its zone would
    // end at column 15.
    gScenario.mapEdge[0] = 1;
    ASSERT_EQ(AddMinefield(0, 22, 10), BUILD_DONE);
    EXPECT_EQ(SubtractMinefield(1, 22, 10), BUILD_REFUSED);
    EXPECT_EQ(gMineBuy2[1], 10);
}

// Only accepted steps move the points: one minefield and one wire leave 8, and taking the wire
// back makes 9. The refusals between them leave both the hex and the points as they were.
TEST_F(BuildSteps, WireAndMinefieldsNeverShareAHex) {
    ASSERT_EQ(AddMinefield(1, 20, 10), BUILD_DONE);
    EXPECT_EQ(AddWire(1, 20, 10), BUILD_REFUSED);
    Dice({10});
    ASSERT_EQ(AddWire(1, 21, 10), BUILD_DONE);
    EXPECT_EQ(AddMinefield(1, 21, 10), BUILD_REFUSED);
    EXPECT_EQ(SubtractMinefield(1, 21, 10), BUILD_REFUSED) << "wire is no minefield to take back";
    EXPECT_EQ(gMineBuy2[1], 8);
    EXPECT_EQ(RemoveWire(1, 20, 10), BUILD_REFUSED) << "a minefield is no wire";
    ASSERT_EQ(RemoveWire(1, 21, 10), BUILD_DONE);
    EXPECT_EQ(WireAt(21, 10), 0);
    EXPECT_EQ(gMineBuy2[1], 9);
}

TEST_F(BuildSteps, WireTakesItsCodeFromTheDiceAndIsShown) {
    // The two rolls sit on either side of the threshold: 80 still gives code 1004, 81 gives 1005.
    // Each gets its own hex, so the second wire does not meet the first.
    for (int roll : {80, 81}) {
        const int x = roll == 80 ? 20 : 22;
        Dice({roll});
        ASSERT_EQ(AddWire(1, x, 10), BUILD_DONE);
        ExpectDiceUsed();
        const int n = ObstacleOn(LOC_OBSTACLE_BASE, LOC_OBSTACLE_LAST, x, 10);
        ASSERT_GE(n, 0);
        EXPECT_EQ(+gLoc[n].turretFacing, roll > 80 ? 1005 : 1004);
        EXPECT_EQ(+gLoc[n].icon, 1491);
        // Wire is placed in view, whereas a new minefield has hidden set to 1.
        EXPECT_EQ(+gLoc[n].hidden, 0);
        EXPECT_EQ(WireAt(x, 10), 1);
    }
}

TEST_F(BuildSteps, WaterTakesObstaclesOnlyWhereSomethingCrossesItAndTeethStayOutOfBuildings) {
    // Plain water refuses all three obstacles. A wooden bridge or a railway over it makes the hex
    // usable, so only the minefield at 21 and the teeth at 23 are paid for, leaving 8 points.
    SetHex(20, 10, HEX_WATER);
    SetHex(21, 10, HEX_WATER | HEX_WOOD_BRIDGE);
    SetHex(22, 10, HEX_BUILDING);
    SetHex(23, 10, HEX_WATER | HEX_RAILWAY);
    EXPECT_EQ(AddMinefield(1, 20, 10), BUILD_REFUSED);
    EXPECT_EQ(AddDragonsTeeth(1, 20, 10), BUILD_REFUSED);
    EXPECT_EQ(AddWire(1, 20, 10), BUILD_REFUSED);
    EXPECT_EQ(AddMinefield(1, 21, 10), BUILD_DONE);
    Dice({0});
    EXPECT_EQ(AddDragonsTeeth(1, 23, 10), BUILD_DONE);
    EXPECT_EQ(AddDragonsTeeth(1, 22, 10), BUILD_REFUSED);
    // The refusal must leave the hex flags exactly as they were, not merely report a failure.
    EXPECT_EQ(+Hex(22, 10).flags, static_cast<uint32_t>(HEX_BUILDING)) << "the building stays";
    EXPECT_EQ(gMineBuy2[1], 8);
}

// The ban has a result code of its own, apart from BUILD_REFUSED, and takes no point. Wire, teeth
// and one trench hex still cost a point each, which leaves 7.
TEST_F(BuildSteps, AMineBanNationLaysNoMinesButWireTeethAndTrenches) {
    gScenario.nation[1] = 5;
    gScenario.year = 101;
    EXPECT_EQ(AddMinefield(1, 20, 10), BUILD_MINE_BAN);
    EXPECT_EQ(MineAt(20, 10), 0);
    EXPECT_EQ(gMineBuy2[1], 10);
    Dice({0, 0});
    EXPECT_EQ(AddWire(1, 20, 10), BUILD_DONE);
    EXPECT_EQ(AddDragonsTeeth(1, 21, 10), BUILD_DONE);
    EXPECT_EQ(DigTrenchHexAt(1, 22, 12), BUILD_DONE);
    EXPECT_NE(+Hex(22, 12).flags & HEX_TRENCH, 0u);
    EXPECT_EQ(gMineBuy2[1], 7);
    // One year earlier the same nation may lay mines again, so it is the date and not the nation
    // alone that decides.
    gScenario.year = 100;
    EXPECT_EQ(AddMinefield(1, 23, 10), BUILD_DONE);
}

TEST_F(BuildSteps, NoFreeObstacleRecordRefusesTheAdditionWithoutSpending) {
    // A record placed on a hex counts as taken, so putting them all at (3, 3) uses up the range
    // that minefields and wire draw on. Both additions must then fail before they spend a point or
    // mark the map.
    for (int n = LOC_OBSTACLE_BASE; n <= LOC_OBSTACLE_LAST; ++n) {
        gLoc[n].x = 3;
        gLoc[n].y = 3;
    }
    EXPECT_EQ(AddMinefield(1, 20, 10), BUILD_NO_SLOT);
    EXPECT_EQ(AddWire(1, 20, 11), BUILD_NO_SLOT);
    EXPECT_EQ(gMineBuy2[1], 10);
    EXPECT_EQ(MineAt(20, 10), 0);
    EXPECT_EQ(WireAt(20, 11), 0);
}

// The first line runs from column 20 to 10 and so crosses column 15. It is refused as a whole: no
// hex on the row is dug, not even those inside the zone.
TEST_F(BuildSteps, ATrenchLineCrossingTheLineIsRefusedOneInsideIsDugAndPaid) {
    EXPECT_EQ(DigTrenchLineTo(1, 20, 10, 10, 10), BUILD_REFUSED);
    for (int x = 0; x < 30; ++x)
        EXPECT_EQ(Hex(x, 10).flags & HEX_TRENCH, 0u) << x;
    EXPECT_EQ(gMineBuy2[1], 10);
    EXPECT_EQ(DigTrenchLineTo(1, 18, 8, 22, 8), BUILD_DONE);
    // The cost is checked against the trench hexes found on the map, one point for each, so the
    // test does not assume how many hexes the line takes.
    int dug = 0;
    for (int x = 0; x < 30; ++x)
        if (Hex(x, 8).flags & HEX_TRENCH) {
            ++dug;
            EXPECT_GE(x, 15) << "inside the zone";
        }
    EXPECT_GT(dug, 0);
    EXPECT_EQ(gMineBuy2[1], 10 - dug);
    // Filling in gives back what this side dug, and nothing for a trench it found there.
    SetHex(25, 15, HEX_TRENCH);
    EXPECT_EQ(RemoveTrench(1, 25, 15), BUILD_DONE);
    EXPECT_EQ(gMineBuy2[1], 10 - dug);
    // Filling in every hex dug on this row returns exactly what they cost and brings the points
    // back to 10.
    for (int x = 0; x < 30; ++x)
        if (Hex(x, 8).flags & HEX_TRENCH) RemoveTrench(1, x, 8);
    EXPECT_EQ(gMineBuy2[1], 10);
}

// ---- The new HQ ----

class NewHq : public DeployRules {
  protected:
    // The first member created leads the formation, whatever its position, so the inUse test has
    // to come before the flag is set. Position and formation also give the hex, which keeps the
    // members apart.
    int Member(int side, int formation, int position) {
        const int u = MakeUnit({.side = side, .x = 5 + position, .y = 5 + formation});
        gUnit[u].formation = static_cast<int16_t>(formation);
        gUnit[u].formPos = static_cast<uint8_t>(position);
        if (!gForm[formation].inUse) gForm[formation].firstUnit = static_cast<int16_t>(u);
        gForm[formation].inUse = 1;
        gForm[formation].side = static_cast<int16_t>(side);
        return u;
    }
};

// Picking a mate, an enemy, the unit itself or nothing leaves it in formation 1. Picking any
// member of another formation joins that formation; positions 0 to 8 are taken there, so the
// newcomer gets 9.
TEST_F(NewHq, OwnFormationAndEnemyPicksDoNothingANineUnitFormationGivesPosition9) {
    gOrdersSide = 0;
    const int mate = Member(0, 1, 0);
    const int team = Member(0, 1, 3);
    const int enemy = Member(1, 4, 0);
    int platoon[9];
    for (int k = 0; k < 9; ++k)
        platoon[k] = Member(0, 2, k);
    EXPECT_EQ(JoinPickedFormation(team, mate), NEW_HQ_NOTHING);
    EXPECT_EQ(JoinPickedFormation(team, enemy), NEW_HQ_NOTHING);
    EXPECT_EQ(JoinPickedFormation(team, team), NEW_HQ_NOTHING);
    EXPECT_EQ(JoinPickedFormation(team, -1), NEW_HQ_NOTHING);
    EXPECT_EQ(+gUnit[team].formation, 1);
    EXPECT_EQ(JoinPickedFormation(team, platoon[4]), NEW_HQ_JOINED);
    EXPECT_EQ(+gUnit[team].formation, 2);
    EXPECT_EQ(+gUnit[team].formPos, 9);
}

// The rule works one way. A core unit is turned away from a formation without core units and keeps
// its old place, but a plain unit may join a core formation. Formation 3 starts with one member,
// so the two that join get positions 1 and 2.
TEST_F(NewHq, CoreUnitsJoinOnlyCoreFormations) {
    gOrdersSide = 0;
    Member(0, 1, 0);
    const int core = Member(0, 1, 2);
    gUnit[core].isCore = 1;
    const int support = Member(0, 2, 0);
    const int coreMate = Member(0, 3, 0);
    gUnit[coreMate].isCore = 1;
    Member(0, 4, 0);
    const int plain = Member(0, 4, 1);
    EXPECT_EQ(JoinPickedFormation(core, support), NEW_HQ_CORE_REFUSED);
    EXPECT_EQ(+gUnit[core].formation, 1);
    EXPECT_EQ(+gUnit[core].formPos, 2);
    EXPECT_EQ(JoinPickedFormation(core, coreMate), NEW_HQ_JOINED);
    EXPECT_EQ(+gUnit[core].formation, 3);
    EXPECT_EQ(+gUnit[core].formPos, 1);
    EXPECT_EQ(JoinPickedFormation(plain, coreMate), NEW_HQ_JOINED);
    EXPECT_EQ(+gUnit[plain].formation, 3);
    EXPECT_EQ(+gUnit[plain].formPos, 2);
}

// ---- Auxiliary marks ----

TEST_F(DeployRules, TheAuxiliaryMarkCyclesStoresTheFixedHexAndPassengersFollow) {
    const int commander = MakeUnit({.side = 0, .x = 4, .y = 4});
    const int truck = MakeUnit({.side = 0, .x = 12, .y = 7, .unitClass = rules_test::kTruckClass});
    const int rifles = MakeUnit({.side = 0, .x = -1, .unitClass = rules_test::kInfantryClass});
    const int mortar = MakeUnit({.side = 0, .x = -1, .unitClass = rules_test::kInfantryClass});
    // A chain two deep, truck to rifles to mortar, linked in both directions, so the mark has to
    // travel past the first passenger.
    gUnit[truck].passenger = static_cast<int16_t>(rifles);
    gUnit[rifles].passenger = static_cast<int16_t>(mortar);
    gUnit[rifles].carrier = static_cast<int16_t>(truck);
    gUnit[mortar].carrier = static_cast<int16_t>(rifles);
    const int enemy = MakeUnit({.side = 1, .x = 20, .y = 7});
    // The mark runs 0, 1, 2 and back to 0. At 2 the truck's own hex (12, 7) is stored, and the
    // step back to 0 clears it again.
    const uint8_t marks[] = {1, 2, 0};
    for (uint8_t mark : marks) {
        CycleAuxiliaryStatus(truck);
        EXPECT_EQ(+gUnit[truck].auxMark, mark);
        EXPECT_EQ(+gUnit[rifles].auxMark, mark);
        EXPECT_EQ(+gUnit[mortar].auxMark, mark);
        EXPECT_EQ(+gUnit[truck].reinforceX, mark == 2 ? 12 : 0);
        EXPECT_EQ(+gUnit[truck].reinforceY, mark == 2 ? 7 : 0);
        EXPECT_EQ(+gUnit[rifles].reinforceX, 0) << "only the unit itself keeps a hex";
    }
    // Set by hand so that the reset shows: one cycle takes the HQ unit from 1 to 0 rather than on
    // to 2, and prints why.
    gUnit[commander].auxMark = 1;
    CycleAuxiliaryStatus(commander);
    EXPECT_EQ(+gUnit[commander].auxMark, 0);
    EXPECT_TRUE(PrintedContains("The HQ unit will NOT form part of the auxiliary troops"));
    // An enemy's mark is likewise cleared whatever it was, here from 2.
    gUnit[enemy].auxMark = 2;
    CycleAuxiliaryStatus(enemy);
    EXPECT_EQ(+gUnit[enemy].auxMark, 0);
    EXPECT_TRUE(PrintedContains("Auxiliary status is only valid for the Human player"));
    // Numbers that name no unit only have to return without harm; there is no result to compare.
    CycleAuxiliaryStatus(-1);
    CycleAuxiliaryStatus(1000);
}

// Numbers 1 to 4 have texts of their own; 0, 7 and -3 try the general text just below, above and
// well outside that range.
TEST_F(DeployRules, EachAuxiliaryNoticeHasItsTextAndAnyOtherNumberTheGeneralOne) {
    const struct {
        int n;
        const char* text;
    } notices[] = {
        {1, "Loading/unloading is not available for 'Fixed Auxiliary' units in deployment"},
        {2, "HQ option is not available for Auxiliary units"},
        {3, "Cannot change deployment position of 'Fixed Auxiliary' units"},
        {4, "Cannot change deployment facing of 'Fixed Auxiliary' units"},
        {0, "This option is not available for 'Fixed Auxiliary' units in deployment"},
        {7, "This option is not available for 'Fixed Auxiliary' units in deployment"},
        {-3, "This option is not available for 'Fixed Auxiliary' units in deployment"},
    };
    for (const auto& c : notices) {
        // Lines printed for the previous notice would otherwise count towards the single line
        // expected here.
        ClearPrinted();
        ShowAuxiliaryMessage(c.n);
        // Must be fatal, because the checks below index the first printed line and an empty list
        // has none.
        ASSERT_EQ(Printed().size(), 1u) << c.n;
        EXPECT_EQ(Printed()[0].text, c.text);
        EXPECT_EQ(Printed()[0].x, 3);
        EXPECT_EQ(Printed()[0].y, 3);
    }
}

} // namespace
