// Formation deployment at the cursor: the template by map edge, the scatter, the retries on
// unsuitable hexes, the margins and the deployment zone, the defensive line of defending
// infantry, the formation's facing, and nothing for a bad formation.
#include <gtest/gtest.h>

#include "battlegenfixture.h"
#include "rules/movement/deployatcursor.h"

namespace battlegen_test {
namespace {

using rules_test::kInfantryClass;
using rules_test::kTankClass;
using rules_test::kTruckClass;

constexpr int kFormation = 7;

// Builds one formation of members in chosen positions, off the map, and deploys it around the
// cursor. Scripted dice fix the exact hexes and prove the number of draws; the seeded tests check
// limits that must hold for any roll.
class DeployAtCursor : public BattleGenTest {
  protected:
    void SetUp() override {
        BattleGenTest::SetUp();
        // Side 0 advances and side 1 defends, so by default only side 1 can lay out a defensive
        // line.
        EdgesAndMissions(MISSION_ADVANCE, MISSION_DEFEND);
        gForm[kFormation].inUse = 1;
        gForm[kFormation].firstUnit = -1;
    }
    // A member of the formation at position k, off the map until deployed.
    int Member(int side, int k, int unitClass = kInfantryClass) {
        const int u = MakeUnit({.side = side, .x = -1, .unitClass = unitClass});
        // The position decides the hex in the template and is independent of the unit's slot, so
        // tests may leave positions out.
        gUnit[u].formation = kFormation;
        gUnit[u].formPos = static_cast<uint8_t>(k);
        // The first member made becomes the head, whatever its position. Its class decides whether
        // defenders form a line, and its facing is passed on to the others.
        if (gForm[kFormation].firstUnit < 0) gForm[kFormation].firstUnit = static_cast<int16_t>(u);
        return u;
    }
    static void Cursor(int x, int y) {
        gCursorX = static_cast<int16_t>(x);
        gCursorY = static_cast<int16_t>(y);
    }
    static std::pair<int, int> At(int u) { return {+gLoc[u].x, +gLoc[u].y}; }
};

TEST_F(DeployAtCursor, TheTemplatePlacesEachPositionByTheSidesEdge) {
    // Side 0 sits on edge 0 and has its rear positions one column to the left; side 1 on edge 1
    // has them mirrored to the right.
    const int dx[2][10] = {{0, 0, 0, 0, -1, -1, -1, -1, 0, -1}, {0, 0, 0, 0, 1, 1, 1, 1, 0, 1}};
    const int dy[10] = {0, -1, 1, -2, 0, -1, 1, -2, 2, 2};
    for (int side : {0, 1}) {
        ResetGameState();
        MakeMap(30, 24);
        gScenario.mapEdge[0] = 0;
        gScenario.mapEdge[1] = 1;
        // Both sides advance here, because a defending side led by infantry would lay out its line
        // instead of using the template.
        gScenario.mission[side] = MISSION_ADVANCE;
        gForm[kFormation].firstUnit = -1;
        std::vector<int> units;
        // Twelve members for ten template places: positions 10 and 11 start over and share the
        // hexes of 0 and 1.
        for (int k = 0; k < 12; ++k)
            units.push_back(Member(side, k, k == 0 ? kInfantryClass : kTankClass));
        Cursor(15, 12);
        DiceList(std::vector<int32_t>(12, 0)); // RandomBelow (3) of 0: no scatter
        DeployFormationAtCursor(kFormation);
        ExpectDiceUsed();
        for (int k = 0; k < 12; ++k)
            EXPECT_EQ(At(units[k]), std::make_pair(15 + dx[side][k % 10], 12 + dy[k % 10]))
                << "side " << side << " position " << k;
    }
}

TEST_F(DeployAtCursor, OneInThreeUnitsScattersAroundTheCursor) {
    const int u = Member(0, 4);
    Cursor(15, 12);
    // The 1 makes the unit scatter; the next four draws are added and taken off, first for the
    // column, then for the row. Position 4 would stand one column back at 14, yet the result is
    // counted from the cursor's 15, so scatter replaces the template's place.
    Dice({1, 3, 0, 0, 5});
    DeployFormationAtCursor(kFormation);
    ExpectDiceUsed();
    EXPECT_EQ(At(u), std::make_pair(18, 7)) << "15 + 3 - 0, 12 + 0 - 5";
}

TEST_F(DeployAtCursor, ACornerCursorKeepsEveryUnitWithinTwoOfTheBorder) {
    for (int k = 0; k < 10; ++k)
        Member(0, k, k % 2 == 0 ? kInfantryClass : kTankClass);
    // The map is 30 by 24, so the allowed hexes run from 2 to 27 and from 2 to 21. The last cursor
    // lies off the map altogether and must be brought back in too.
    const std::pair<int, int> corners[] = {{0, 0}, {29, 23}, {0, 23}, {29, 0}, {-5, 300}};
    for (const auto& corner : corners)
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            SeedRandom(seed);
            Cursor(corner.first, corner.second);
            DeployFormationAtCursor(kFormation);
            for (int u = 0; u < gUnitCount; ++u) {
                EXPECT_GE(+gLoc[u].x, 2);
                EXPECT_LE(+gLoc[u].x, 27);
                EXPECT_GE(+gLoc[u].y, 2);
                EXPECT_LE(+gLoc[u].y, 21);
            }
        }
}

TEST_F(DeployAtCursor, AUnitWithNoSuitableHexIsPlacedAfter50Tries) {
    for (int x = 0; x < gMaxX; ++x)
        for (int y = 0; y < gMaxY; ++y)
            SetHex(x, y, HEX_BUILDING);
    const int tank = Member(0, 0, kTankClass);
    Cursor(15, 12);
    // 201 draws in all. With every draw 0 each retry stays on the same hex, so the tank ends at
    // the cursor.
    DiceList(std::vector<int32_t>(1 + 50 * 4, 0)); // the template draw, then four per retry
    DeployFormationAtCursor(kFormation);
    ExpectDiceUsed();
    EXPECT_EQ(At(tank), std::make_pair(15, 12));
    // Foot units go into buildings.
    const int infantry = Member(0, 1);
    // Without men the tank is no longer deployed and takes no draws, which leaves the single one
    // below for the infantry.
    gUnit[tank].men = 0;
    Dice({0});
    DeployFormationAtCursor(kFormation);
    EXPECT_EQ(At(infantry), std::make_pair(15, 11));
}

TEST_F(DeployAtCursor, UnsuitableHexesAreLeftForNearbyOnes) {
    const int tank = Member(0, 0, kTankClass);
    const int truck = Member(0, 1, kTruckClass);
    const int amphibian = Member(0, 2, kTankClass);
    // The water speed is what lets this tank enter water that stops the truck.
    gUnit[amphibian].waterSpeed = 4;
    SetHex(15, 12, HEX_MUD);
    SetHex(15, 11, HEX_WATER, -2);
    SetHex(15, 13, HEX_WATER, -2);
    MineAt(16, 12) = 1;
    Cursor(15, 12);
    // The tank: no scatter, mud; one retry to (16, 12) with a mine, one more to (17, 12).
    // The truck: deep water; one retry to (15, 10). The amphibian of an advancing side swims.
    Dice({0, 0, 0, 1, 0, 0, 0, 1, 0, // the tank
          0, 0, 1, 0, 0,             // the truck
          0});                       // the amphibian
    // A retry draws four numbers, down and up for the row, then right and left for the column, and
    // starts from the hex just refused. The tank thus goes from 15 to 16 to 17, and the truck from
    // row 11 to row 10.
    DeployFormationAtCursor(kFormation);
    ExpectDiceUsed();
    EXPECT_EQ(At(tank), std::make_pair(17, 12));
    EXPECT_EQ(At(truck), std::make_pair(15, 10));
    EXPECT_EQ(At(amphibian), std::make_pair(15, 13));
}

TEST_F(DeployAtCursor, UnitsTakeTheFormationsFacing) {
    // Side 1 defends, but a tank at the head means no defensive line, so the template is used.
    const int first = Member(1, 0, kTankClass);
    gLoc[first].facing = 4;
    gUnit[first].hullAngle = 243;
    const int infantry = Member(1, 1);
    gLoc[infantry].turretFacing = 1;
    Cursor(15, 12);
    DeployFormationAtCursor(kFormation);
    for (int u : {first, infantry}) {
        EXPECT_EQ(+gLoc[u].facing, 4);
        EXPECT_EQ(+gUnit[u].hullAngle, 243);
        EXPECT_EQ(+gUnit[u].turretAngle, 243);
    }
    EXPECT_EQ(+gLoc[first].turretFacing, 4);
    EXPECT_EQ(+gLoc[infantry].turretFacing, 1) << "infantry keeps its turret facing";
}

TEST_F(DeployAtCursor, OnlyDeployableUnitsMoveAndPassengersStayAboard) {
    const int truck = Member(0, 0, kTruckClass);
    const int passenger = Member(0, 1);
    // The link is set at both ends, as for a loaded unit, and must still be there after the truck
    // has moved.
    gUnit[passenger].carrier = static_cast<int16_t>(truck);
    gUnit[truck].passenger = static_cast<int16_t>(passenger);
    const int reinforcement = Member(0, 2);
    gUnit[reinforcement].reinforceTurn = 3;
    const int auxiliary = Member(0, 3);
    gUnit[auxiliary].auxMark = 2;
    const int offMap = Member(0, 4);
    gUnit[offMap].isOffMapKind = 1;
    const int lost = Member(0, 5);
    gUnit[lost].men = 0;
    const int placed = MakeUnit({.side = 0, .x = 3, .y = 3});
    // Joined to the formation by hand, since Member makes units off the map and this one has to
    // stand on it already.
    gUnit[placed].formation = kFormation;
    Cursor(15, 12);
    DeployFormationAtCursor(kFormation);
    EXPECT_NEAR(gLoc[truck].x, 15, 3);
    EXPECT_NEAR(gLoc[placed].x, 15, 3) << "a unit on the map is placed again";
    for (int u : {passenger, reinforcement, auxiliary, offMap, lost})
        EXPECT_EQ(+gLoc[u].x, -1) << u;
    EXPECT_EQ(+gUnit[passenger].carrier, truck);
}

TEST_F(DeployAtCursor, ABadFormationDeploysNothing) {
    const int u = Member(0, 0);
    Cursor(15, 12);
    // An empty script means that any draw would be one too many; the count at the end must stay 0.
    Dice({});
    for (int f : {-1, 400, 30000})
        DeployFormationAtCursor(f);
    // The formation itself is in use here, so it is the slot of its first unit that has to be
    // refused.
    gForm[kFormation].firstUnit = 1000;
    DeployFormationAtCursor(kFormation);
    gForm[kFormation].firstUnit = -1;
    DeployFormationAtCursor(kFormation);
    EXPECT_EQ(DeployDefensiveLayout(-3), 0);
    EXPECT_EQ(+gLoc[u].x, -1);
    EXPECT_EQ(RandomCallCount(), 0);
}

TEST_F(DeployAtCursor, TheDeployScreensCallStaysInsideTheZone) {
    for (int k = 0; k < 10; ++k)
        Member(0, k, kTankClass);
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        SeedRandom(seed);
        // The cursor stands on the last column of the zone, where a scatter to the right would
        // leave it.
        Cursor(9, 12);
        DeployFormationInZone(kFormation, 0, 9);
        for (int u = 0; u < gUnitCount; ++u) {
            EXPECT_LE(+gLoc[u].x, 9) << "seed " << seed;
            EXPECT_GE(+gLoc[u].x, 2);
        }
    }
    // Side 1 on edge 1 deploys right of its line.
    ResetGameState();
    MakeMap(30, 24);
    gScenario.mapEdge[0] = 0;
    gScenario.mapEdge[1] = 1;
    gScenario.mission[1] = MISSION_DEFEND;
    gForm[kFormation].firstUnit = -1;
    // An infantry head on the defending side, so most rolls lay out the line and the zone has to
    // hold for that path as well.
    for (int k = 0; k < 10; ++k)
        Member(1, k, k == 0 ? kInfantryClass : kTruckClass);
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        SeedRandom(seed);
        Cursor(20, 12);
        DeployFormationInZone(kFormation, 20, 29);
        for (int u = 0; u < gUnitCount; ++u)
            EXPECT_GE(+gLoc[u].x, 20) << "seed " << seed << " (the defensive line too)";
    }
}

// ---- The defensive line ----

TEST_F(DeployAtCursor, DefendingInfantryLaysOutALineWithItsVehiclesBehind) {
    // The fixture has side 0 advancing, which would rule the line out.
    gScenario.mission[0] = MISSION_DEFEND;
    const int head = Member(0, 0);
    const int rifle = Member(0, 1);
    const int carrier = Member(0, 2, kTruckClass);
    // Class 45 is placed ahead of the line and not set back like the other foot units.
    const int sniper = Member(0, 3, 45);
    Cursor(15, 12);
    Dice({0,           // lays out (below 91)
          0, 0, 0,     // the head: set back 2, no extra column, row kept
          51, 41, 50,  // the rifle at (15, 11): one more back, one row down
          51, 0, 0, 0, // the carrier: second line k 0, set back 3
          0, 60, 50}); // the sniper at (15, 10) pushed 3 forward, one row down
    // The rows start from the template: the rifle's 11 and the sniper's 10 each go down one, to 12
    // and 11. The carrier has position 2 but is the first of the second line, so it is counted
    // from the cursor's row 12 and set back 3, from 15 to 12.
    EXPECT_EQ(DeployDefensiveLayout(kFormation), 1);
    ExpectDiceUsed();
    EXPECT_EQ(At(head), std::make_pair(13, 12));
    EXPECT_EQ(At(rifle), std::make_pair(14, 12));
    EXPECT_EQ(At(carrier), std::make_pair(12, 12));
    EXPECT_EQ(At(sniper), std::make_pair(18, 11));
}

TEST_F(DeployAtCursor, TheLineFacesTheOtherWayOnEdge1) {
    const int head = Member(1, 0);
    const int gun = Member(1, 1, kTruckClass);
    // A vehicle that can fire indirectly stands further back: 15 + 5 = 20, against the 3 columns
    // of the carrier in the test above.
    gUnit[gun].canIndirect = 1;
    Cursor(15, 12);
    Dice({0, 51, 0, 0, 0, 51, 0, 0});
    EXPECT_EQ(DeployDefensiveLayout(kFormation), 1);
    ExpectDiceUsed();
    EXPECT_EQ(At(head), std::make_pair(17, 12)) << "set back towards edge 1";
    EXPECT_EQ(At(gun), std::make_pair(20, 12)) << "the second line 5 behind";
}

TEST_F(DeployAtCursor, ADefenceLedByATankOrAttackingSidesUseTheTemplate) {
    const int tank = Member(1, 0, kTankClass);
    const int rifle = Member(1, 1);
    Cursor(15, 12);
    // Three draws for two units: the chance of a line is drawn even though a tank leads, then each
    // unit takes its one template draw.
    Dice({0, 0, 0});
    DeployFormationAtCursor(kFormation);
    ExpectDiceUsed();
    EXPECT_EQ(At(tank), std::make_pair(15, 12));
    EXPECT_EQ(At(rifle), std::make_pair(15, 11));
    // An advancing side draws nothing for the line.
    gScenario.mission[1] = MISSION_ADVANCE;
    EXPECT_EQ(DeployDefensiveLayout(kFormation), 0);
    // 91 in 99 only.
    gScenario.mission[1] = MISSION_DELAY;
    // With infantry at the head and a delaying mission, nothing but the roll can refuse the line
    // now.
    gUnit[tank].unitClass = kInfantryClass;
    // Rolls from 0 to 90 lay out the line, so 91 is the lowest one that does not.
    Dice({91});
    EXPECT_EQ(DeployDefensiveLayout(kFormation), 0);
    ExpectDiceUsed();
}

TEST_F(DeployAtCursor, NoDefensiveLineVehicleEndsInABuildingOrDeepWater) {
    gScenario.mission[0] = MISSION_DEFEND;
    // A strip of buildings on even columns and deep water on odd ones, right where a cursor at 16
    // sets vehicles back: 16 - 3 = 13 and 16 - 5 = 11.
    for (int x = 10; x <= 13; ++x)
        for (int y = 0; y < gMaxY; ++y)
            SetHex(x, y, (x % 2 == 0) ? HEX_BUILDING : HEX_WATER, -3);
    Member(0, 0);
    std::vector<int> vehicles;
    for (int k = 1; k < 10; ++k)
        vehicles.push_back(Member(0, k, k % 2 ? kTruckClass : kTankClass));
    // Some seeds may roll the template instead of the line; the vehicles must end on suitable
    // hexes either way, so the check does not ask which was used.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SeedRandom(seed);
        Cursor(16, 12);
        DeployFormationAtCursor(kFormation);
        for (int v : vehicles) {
            const uint32_t flags = Hex(gLoc[v].x, gLoc[v].y).flags;
            EXPECT_EQ(flags & (HEX_BUILDING | HEX_WATER), 0u) << "seed " << seed << " at " << gLoc[v].x;
        }
    }
}

} // namespace
} // namespace battlegen_test
