// Preparing a battle read from a file, pruning the wire layer, clearing a side's force and the
// reset of a campaign's core force between two battles.
#include <gtest/gtest.h>

#include "data/locations.h"
#include "frontend/loadedbattle.h"
#include "mapgen/hexmap.h"
#include "data/terraintypes.h"
#include "purchasefixture.h"

namespace purchase_test {
namespace {

// The tests fill the global tables as a loaded file would leave them, with inconsistencies put in
// on purpose, then run PrepareLoadedBattle or one of the clearing functions and look at what was
// repaired and what was left alone.
class LoadedBattle : public PurchaseTest {
  protected:
    // The map is cleared last, once the terrain table, the size and the base terrain have their
    // values.
    void SetUp() override {
        PurchaseTest::SetUp();
        ResetTerrainTypeTable();
        gScenario.climate = 1;
        gScenario.zone = 1;
        gMaxX = 40;
        gMaxY = 40;
        gBaseTerrain = 1;
        ClearMap();
    }
    // An obstacle object of the strength on the hex.
    static void Obstacle(int n, int x, int y, int strength, int hidden = 1) {
        gLoc[n].x = static_cast<int16_t>(x);
        gLoc[n].y = static_cast<int16_t>(y);
        // An obstacle has no turret; its turretFacing field carries the strength that decides the
        // icon and whether it counts as wire.
        gLoc[n].turretFacing = static_cast<int16_t>(strength);
        gLoc[n].hidden = static_cast<uint8_t>(hidden);
        gLoc[n].side = 1;
    }
    // A unit type in gOobUnit slot t with its three icons and front armour.
    static void Type(int t, int icon, int desert, int winter, int frontSteel) {
        OobUnitRec& type = gOobUnit[t];
        type.inUse = 1;
        type.icon = static_cast<int16_t>(icon);
        type.iconDesert = static_cast<int16_t>(desert);
        type.iconWinter = static_cast<int16_t>(winter);
        type.armour[0] = static_cast<uint8_t>(frontSteel);
    }
};

// The strengths lie on both sides of the steps: 5 and 19 share an icon, 25 has the next, and 40
// and 1000 share another. 1000 is still a hidden minefield and only values above it become visible
// wire, so every object starts hidden.
TEST_F(LoadedBattle, ObstacleIconsFollowTheirStrengthAndStrongOnesAreVisibleWire) {
    const int strengths[] = {5, 19, 25, 40, 1000, 2000};
    const int icons[] = {1426, 1426, 1427, 1429, 1429, 1491};
    for (int k = 0; k < 6; ++k)
        Obstacle(LOC_OBSTACLE_BASE + k, 5 + k, 5, strengths[k]);
    PrepareLoadedBattle();
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(+gLoc[LOC_OBSTACLE_BASE + k].icon, icons[k]) << "strength " << strengths[k];
        EXPECT_EQ(+gLoc[LOC_OBSTACLE_BASE + k].hidden, strengths[k] > 1000 ? 0 : 1) << strengths[k];
    }
}

// A mark of 1 stays only where an obstacle stronger than 1000 stands on the same hex. The one in
// the last slot guards the upper end of the search: a loop that stopped one short would prune the
// mark at 12, 12.
TEST_F(LoadedBattle, WireMarksWithoutAWireObstacleArePruned) {
    Obstacle(LOC_OBSTACLE_BASE, 8, 8, 2000);     // wire
    Obstacle(LOC_OBSTACLE_BASE + 1, 10, 10, 30); // a minefield
    Obstacle(LOC_OBSTACLE_LAST, 12, 12, 1500);   // the last obstacle slot
    for (int x : {8, 9, 10, 12})
        WireAt(x, x) = 1;
    WireAt(14, 14) = 2; // not a wire mark: left alone
    PrepareLoadedBattle();
    EXPECT_EQ(+WireAt(8, 8), 1);
    EXPECT_EQ(+WireAt(9, 9), 0) << "a stray mark";
    EXPECT_EQ(+WireAt(10, 10), 0) << "a minefield is no wire";
    EXPECT_EQ(+WireAt(12, 12), 1);
    EXPECT_EQ(+WireAt(14, 14), 2);

    // Only x is changed. An x of -1 alone means off the map, even though y still reads 8.
    gLoc[LOC_OBSTACLE_BASE].x = -1; // the wire is taken off the map
    PruneWireLayer();
    EXPECT_EQ(+WireAt(8, 8), 0);
}

TEST_F(LoadedBattle, MapPassesGiveALoadedMapItsBorderWaterEdgesAndBuildings) {
    // Hexes with x 0 lie on the border. This one gets a terrain and a tile that do not match its
    // neighbour, so that the border pass has something to overwrite.
    TerIdAt(0, 10) = 5;
    TerrainAt(0, 10) = 281;
    EdgeAt(0, 12).count = 3;
    // A stream with a slope and a height of 5 is a contradiction the water pass resolves: the
    // slope flag goes, the stream flag stays and the height becomes -1.
    BlockAt(5, 5).flags = HEX_STREAM | HEX_SLOPE;
    BlockAt(5, 5).height = 5;
    PavedAt(8, 8) = 29 * 250 + 10;
    PrepareLoadedBattle();
    EXPECT_EQ(TerIdAt(0, 10), TerIdAt(1, 10)) << "border";
    // Dividing the tile number by the tiles per page leaves the page, so any tile of the right
    // page is accepted.
    EXPECT_EQ(TerrainAt(0, 10) / kTilesPerPage, TerrainType(47).page);
    EXPECT_EQ(+EdgeAt(0, 12).count, 0) << "no edges on the border";
    EXPECT_EQ(+BlockAt(5, 5).height, -1) << "water fix-up";
    EXPECT_EQ(+BlockAt(5, 5).flags, HEX_STREAM);
    EXPECT_NE(BlockAt(8, 8).flags & HEX_BUILDING, 0u) << "building sync";
}

// The type has a normal and a winter icon but 0 for the desert. The plain unit copies all three,
// 501, 0 and 503, with the armour 80. The edited unit keeps its 700 and fills only its gaps:
// winter from the type, desert from its own normal icon because the type has none either.
TEST_F(LoadedBattle, AtTurnZeroUnitsTakeArmourAndIconsFromTheirTypeAndEditedOnesKeepTheirs) {
    Type(3, 501, 0, 503, 80);
    const int plain = MakeTestUnit(0, 6, 6);
    const int edited = MakeTestUnit(0, 7, 6);
    const int plane = MakeTestUnit(1, 8, 6);
    for (int u : {plain, edited}) {
        gUnit[u].unitType = 3;
        gUnit[u].unitClass = kTankClass;
        gUnit[u].iconNormal = 700;
        gUnit[u].iconDesert = 0;
        gUnit[u].iconWinter = 0;
    }
    gUnit[edited].edited = 1;
    gUnit[plane].unitClass = kFighterClass;
    gScenario.turn = 0;
    PrepareLoadedBattle();
    EXPECT_EQ(+gUnit[plain].iconNormal, 501);
    EXPECT_EQ(+gUnit[plain].iconDesert, 0);
    EXPECT_EQ(+gUnit[plain].iconWinter, 503);
    EXPECT_EQ(+gUnit[plain].armour[LOC_FRONT_HULL][AMMO_AP], 80);
    EXPECT_EQ(+gUnit[edited].iconNormal, 700) << "edited: only the missing icons";
    EXPECT_EQ(+gUnit[edited].iconDesert, 700) << "no desert icon anywhere: the normal one";
    EXPECT_EQ(+gUnit[edited].iconWinter, 503);
    EXPECT_EQ(+gUnit[edited].armour[LOC_FRONT_HULL][AMMO_AP], 0);
    EXPECT_EQ(+gLoc[plane].x, -1) << "aircraft come in by air missions";
    EXPECT_EQ(+gLoc[plain].x, 6);

    // After turn 0 a saved game keeps what it holds.
    gScenario.turn = 4;
    // Both values differ from those of the type, so a copy made after turn 0 would be noticed.
    gUnit[plain].iconNormal = 900;
    gUnit[plain].armour[LOC_FRONT_HULL][AMMO_AP] = 7;
    PrepareLoadedBattle();
    EXPECT_EQ(+gUnit[plain].iconNormal, 900);
    EXPECT_EQ(+gUnit[plain].armour[LOC_FRONT_HULL][AMMO_AP], 7);
}

TEST_F(LoadedBattle, TagsAreTakenOffAndArtilleryPointsRecordedForBothSides) {
    gLoc[LOC_TAG_BASE + 3].x = 4;
    gLoc[LOC_TAG_BASE + 3].y = 4;
    gLoc[LOC_TAG_BASE + 3].icon = 9701;
    gScenario.mission[0] = MISSION_DEFEND;
    gScenario.mission[1] = MISSION_ASSAULT;
    // 999 stands in both fields beforehand, so the 0 for the assaulting side must have been
    // written and is no leftover.
    gScenario.artilleryOverload[0] = 999;
    gScenario.artilleryOverload[1] = 999;
    for (int k = 0; k < 2; ++k) {
        const int u = MakeTestUnit(k, -1, -1);
        gUnit[u].unitClass = kFieldGunClass;
        gUnit[u].cost = 200;
        const int v = MakeTestUnit(k, -1, -1);
        gUnit[v].unitClass = kTankClass;
        gUnit[v].cost = 800;
    }
    PrepareLoadedBattle();
    EXPECT_EQ(+gLoc[LOC_TAG_BASE + 3].x, -1);
    EXPECT_EQ(+gLoc[LOC_TAG_BASE + 3].icon, -1);
    // Each side has 200 points of guns beside 800 of tanks, and 200 x 100 / 800 = 25.
    EXPECT_EQ(+gScenario.artilleryOverload[0], 25);
    EXPECT_EQ(+gScenario.artilleryOverload[1], 0) << "an assault has no limit";
}

TEST_F(LoadedBattle, RemovingASideTakesOnlyItsOwnDigInMarkers) {
    const int a = MakeTestUnit(0, 5, 5);
    const int b = MakeTestUnit(1, 6, 6);
    const int c = MakeTestUnit(0, 7, 7);
    for (int u : {a, b, c}) {
        // A unit's dig-in marker sits at LOC_DUGIN_BASE plus the unit's own index. The units of
        // side 0 are made before and after the one of side 1, so clearing a whole range of markers
        // would wrongly take b's as well.
        PlaceLoc(LOC_DUGIN_BASE + u, gLoc[u].x, gLoc[u].y);
        gLoc[LOC_DUGIN_BASE + u].side = gUnit[u].side;
    }
    RemoveSideUnits(0);
    EXPECT_FALSE(gUnit[a].inUse);
    EXPECT_FALSE(gUnit[c].inUse);
    EXPECT_TRUE(gUnit[b].inUse);
    EXPECT_EQ(+gLoc[LOC_DUGIN_BASE + a].x, -1);
    EXPECT_EQ(+gLoc[LOC_DUGIN_BASE + c].y, -1);
    EXPECT_EQ(+gLoc[LOC_DUGIN_BASE + b].x, 6) << "side 1 keeps its dig-in marker";
    EXPECT_EQ(+gLoc[LOC_DUGIN_BASE + b].y, 6);
    EXPECT_EQ(+gLoc[a].x, -1);

    const int f0 = CreateFormation(0);
    gForm[f0].inUse = 1;
    const int f1 = CreateFormation(1);
    gForm[f1].inUse = 1;
    // The other side is removed this time, so that the function is seen to follow its argument and
    // not to favour side 0.
    RemoveSideFormations(1);
    EXPECT_TRUE(gForm[f0].inUse);
    EXPECT_FALSE(gForm[f1].inUse);
}

// Adds core units with leaders to the loaded battle. ResetUnitsForNextBattle is then called
// directly, without PrepareLoadedBattle.
class NextBattle : public LoadedBattle {
  protected:
    int Core(int side, int unitClass, int status, int x) {
        const int u = MakeTestUnit(side, x, 5);
        gUnit[u].isCore = 1;
        gUnit[u].unitClass = static_cast<uint8_t>(unitClass);
        gUnit[u].status = static_cast<uint8_t>(status);
        // The leader takes the same index as the unit and the two point at each other, so the link
        // can be followed from both ends.
        gUnit[u].leader = static_cast<int16_t>(u);
        gLeader[u].inUse = 1;
        gLeader[u].unit = static_cast<int16_t>(u);
        return u;
    }
};

// Two pairs of vehicle and crew, one crew dead and one alive, show which links survive. The routed
// unit collects leftovers of the battle that must not reach the next one, and the hired unit shows
// that only core units are reset.
TEST_F(NextBattle, ADestroyedCoreVehicleStaysWhileItsDeadCrewGoes) {
    const int tank = Core(0, kTankClass, UNIT_DESTROYED, 5);
    const int deadCrew = Core(0, 54, UNIT_DESTROYED, 6);
    const int liveTank = Core(0, kTankClass, UNIT_ABANDONED, 7);
    const int liveCrew = Core(0, 54, UNIT_PINNED, 8);
    const int routed = Core(0, kInfantryClass, UNIT_ROUTED, 9);
    const int hired = MakeTestUnit(0, 10, 5); // not core: left as it is
    gUnit[hired].status = UNIT_PINNED;
    for (int crew : {deadCrew, liveCrew})
        gUnit[crew].oobEntry = OOB_ENTRY_CREW;
    // The link between crew and vehicle is kept on both sides. When the dead crew is removed, the
    // tank's end must become -1, or it would name a slot that a new unit may take.
    gUnit[deadCrew].crewOf = static_cast<int16_t>(tank);
    gUnit[tank].crewOf = static_cast<int16_t>(deadCrew);
    gUnit[liveCrew].crewOf = static_cast<int16_t>(liveTank);
    gUnit[liveTank].crewOf = static_cast<int16_t>(liveCrew);
    gUnit[routed].target = 4;
    gUnit[routed].targetX = 3;
    gUnit[routed].suppression = 40;
    gUnit[routed].reinforceTurn = 6;
    gUnit[routed].passenger = static_cast<int16_t>(liveCrew);
    gBrokenSide[0] = 1;
    gPri[1][3].used = 1;

    ResetUnitsForNextBattle();
    EXPECT_TRUE(gUnit[tank].inUse);
    EXPECT_EQ(+gUnit[tank].status, UNIT_DESTROYED);
    EXPECT_EQ(+gUnit[tank].crewOf, -1);
    EXPECT_FALSE(gUnit[deadCrew].inUse);
    EXPECT_TRUE(gUnit[liveCrew].inUse) << "a crew that lives stays";
    EXPECT_EQ(+gUnit[liveCrew].status, UNIT_READY);
    // Core units leave the map for the next battle: the mark is set and, as checked for the routed
    // unit below, x becomes -1.
    EXPECT_EQ(+gUnit[liveCrew].offMapNow, 1);
    EXPECT_EQ(+gUnit[liveTank].crewOf, liveCrew);
    // The vehicle stays abandoned although its crew is ready again, so the reset does not repair
    // vehicles.
    EXPECT_EQ(+gUnit[liveTank].status, UNIT_ABANDONED);
    EXPECT_EQ(+gUnit[routed].status, UNIT_READY);
    // The target is an index and is cleared to -1, as 0 could be a unit; the target hex is simply
    // set to 0.
    EXPECT_EQ(+gUnit[routed].target, -1);
    EXPECT_EQ(+gUnit[routed].targetX, 0);
    EXPECT_EQ(+gUnit[routed].suppression, 0);
    EXPECT_EQ(+gUnit[routed].reinforceTurn, 0);
    EXPECT_EQ(+gUnit[routed].passenger, -1);
    EXPECT_EQ(+gLoc[routed].x, -1);
    EXPECT_EQ(+gUnit[hired].status, UNIT_PINNED);
    EXPECT_EQ(+gLoc[hired].x, 10);
    EXPECT_EQ(+gBrokenSide[0], 0);
    EXPECT_EQ(+gPri[1][3].used, 0);
}

// The core formation with campMode 1 stays in all three campaigns and the one with campMode 2
// goes. Campaign 5 also keeps side 1's formations but clears map objects, campaign 3 does the
// reverse, and campaign 1 keeps neither.
TEST_F(NextBattle, FormationsOfTheLastBattleGoByCampaignKind) {
    struct Case {
        int campNum;
        bool keepsSide1;
        bool keepsObjects;
    } cases[] = {{1, false, false}, {5, true, false}, {3, false, true}};
    for (const Case& c : cases) {
        // Every case starts afresh, since the formations and the crater of the previous one would
        // otherwise be counted again. The map size has to be set once more after the reset.
        ResetGameState();
        gMaxX = 40;
        gMaxY = 40;
        gCampNum = static_cast<uint8_t>(c.campNum);
        const int core = CreateFormation(0);
        gForm[core].inUse = 1;
        gForm[core].campMode = 1;
        const int battlePoints = CreateFormation(0);
        gForm[battlePoints].inUse = 1;
        gForm[battlePoints].campMode = 2;
        const int enemy = CreateFormation(1);
        gForm[enemy].inUse = 1;
        gForm[enemy].campMode = 0;
        // A crater stands for the map objects of the last battle; whether its x is still 3 tells
        // if they were kept.
        PlaceLoc(LOC_CRATER_BASE, 3, 3);
        ResetUnitsForNextBattle();
        EXPECT_TRUE(gForm[core].inUse) << c.campNum;
        EXPECT_FALSE(gForm[battlePoints].inUse) << c.campNum;
        EXPECT_EQ(+gForm[enemy].inUse != 0, c.keepsSide1) << c.campNum;
        EXPECT_EQ(+gLoc[LOC_CRATER_BASE].x == 3, c.keepsObjects) << c.campNum;
    }
}

} // namespace
} // namespace purchase_test
