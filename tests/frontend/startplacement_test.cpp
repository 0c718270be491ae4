// Battle-start placement: start columns and rows by map edge, facings, start flags, dug-in
// defenders, rafts, units moved out of water, off-map units and reinforcements, and the campaign
// placement of one side's core force.
#include <gtest/gtest.h>

#include "battlegenfixture.h"
#include "data/hexgeometry.h"

namespace battlegen_test {
namespace {

using rules_test::kInfantryClass;
using rules_test::kTankClass;
using rules_test::kTruckClass;

constexpr int kBoatClass = 42; // an assault boat: class mobility 5

// Tests make units that wait off the map, set the mission, terrain or unit fields that matter,
// call PlaceUnitsAtStart(-1) for both sides and read the hex and flags back from gLoc and gUnit.
// The derived SidePlacement reuses the helpers for PlaceSideUnitsAtStart, which handles one side.
// Rows are given out in the order the units were made, so that order decides the expected hexes.
class StartPlacement : public BattleGenTest {
  protected:
    // Side 0 advances and side 1 delays, a pair under which nobody digs in; tests about digging in
    // or rafts set their own missions afterwards.
    void SetUp() override {
        BattleGenTest::SetUp();
        EdgesAndMissions(MISSION_ADVANCE, MISSION_DELAY);
    }
    // A unit of the side waiting off the map, pinned and marked off the map, cost 100.
    static int Waiting(int side, int unitClass = kInfantryClass) {
        // The starting values differ from what placement writes, so that each change shows: x -1
        // is no hex, pinned becomes ready, offMapNow 1 becomes 0 and chqLink 0 becomes 2. With a
        // cost of 100, damage reads as a percentage.
        const int u = MakeUnit({.side = side, .x = -1, .unitClass = unitClass, .status = UNIT_PINNED});
        gUnit[u].offMapNow = 1;
        gUnit[u].cost = 100;
        gUnit[u].chqLink = 0;
        return u;
    }
    // The unary plus yields an int value, so the pair is built from copies and not from references
    // to the record's fields.
    static std::pair<int, int> At(int u) { return {+gLoc[u].x, +gLoc[u].y}; }
};

TEST_F(StartPlacement, EachSideLinesUpOnItsEdgeFacingTheEnemy) {
    const int a = Waiting(0), b = Waiting(0, kTankClass), c = Waiting(0);
    const int d = Waiting(1), e = Waiting(1, kTankClass);
    // The call with -1 places both sides. Each side counts its rows from 1: side 0 fills column 1
    // and side 1 column 28, two less than the map's width of 30.
    PlaceUnitsAtStart(-1);
    EXPECT_EQ(At(a), std::make_pair(1, 1));
    EXPECT_EQ(At(b), std::make_pair(1, 2));
    EXPECT_EQ(At(c), std::make_pair(1, 3));
    EXPECT_EQ(At(d), std::make_pair(28, 1));
    EXPECT_EQ(At(e), std::make_pair(28, 2));
    for (int u : {a, b, c, d, e}) {
        // Directions 0 and 3 are opposite: the side in column 1 looks along 0, the side in column
        // 28 along 3. The hull and turret angles have to agree with the same direction.
        const int direction = gUnit[u].side == 0 ? 0 : 3;
        EXPECT_EQ(+gLoc[u].facing, direction);
        if (gUnit[u].unitClass == kTankClass) {
            EXPECT_EQ(+gLoc[u].turretFacing, direction) << "infantry shows its figure frame there";
        }
        EXPECT_EQ(+gUnit[u].hullAngle, DirectionBearing(direction));
        EXPECT_EQ(+gUnit[u].turretAngle, DirectionBearing(direction));
        EXPECT_EQ(+gLoc[u].hidden, 1);
        EXPECT_EQ(+gUnit[u].chqLink, 2);
        EXPECT_EQ(+gUnit[u].status, UNIT_READY);
        EXPECT_EQ(+gUnit[u].offMapNow, 0);
        EXPECT_EQ(+gUnit[u].dugIn, 0) << "side 0 advances: nobody digs in";
    }
}

// Column and facing both follow mapEdge, not the side number: edge 0 means column 1 and facing 0,
// edge 1 means column 28 and facing 3.
TEST_F(StartPlacement, SwappedEdgesSwapTheColumns) {
    gScenario.mapEdge[0] = 1;
    gScenario.mapEdge[1] = 0;
    const int a = Waiting(0), d = Waiting(1);
    PlaceUnitsAtStart(-1);
    EXPECT_EQ(At(a), std::make_pair(28, 1));
    EXPECT_EQ(+gLoc[a].facing, 3);
    EXPECT_EQ(At(d), std::make_pair(1, 1));
    EXPECT_EQ(+gLoc[d].facing, 0);
}

TEST_F(StartPlacement, MoreUnitsThanRowsStackFromTheFirstRowAgain) {
    std::vector<int> units;
    for (int k = 0; k < 25; ++k)
        units.push_back(Waiting(0));
    PlaceUnitsAtStart(-1);
    // Unit 21 takes row 22 and unit 22 starts again at row 1. The outer rows, 0 and 23, are not
    // used.
    for (int k = 0; k < 25; ++k)
        EXPECT_EQ(At(units[k]), std::make_pair(1, k % 22 + 1)) << "rows 1 .. 22 of a 24-row map";
}

TEST_F(StartPlacement, Side1DigsInWhenSide0AssaultsOrDefends) {
    // The two arrays run in parallel: dug[k] is what side 1's units should show under missions[k]
    // of side 0. Side 1's own mission is defend throughout, so it is not what decides.
    const int missions[] = {MISSION_ASSAULT, MISSION_ADVANCE, MISSION_DELAY, MISSION_DEFEND};
    const int dug[] = {1, 0, 0, 1};
    ASSERT_EQ(gClassMobility[kBoatClass], MOVE_BOAT);
    for (int k = 0; k < 4; ++k) {
        // The reset clears the units of the round before and the scenario with them, so the map,
        // edges and missions are set again each time.
        ResetGameState();
        MakeMap(30, 24);
        gScenario.mapEdge[0] = 0;
        gScenario.mapEdge[1] = 1;
        gScenario.mission[0] = static_cast<uint8_t>(missions[k]);
        gScenario.mission[1] = MISSION_DEFEND;
        const int attacker = Waiting(0), defender = Waiting(1), tank = Waiting(1, kTankClass);
        const int boat = Waiting(1, kBoatClass);
        PlaceUnitsAtStart(-1);
        EXPECT_EQ(+gUnit[defender].dugIn, dug[k]) << "side 0 mission " << missions[k];
        EXPECT_EQ(+gUnit[tank].dugIn, dug[k]);
        EXPECT_EQ(+gUnit[boat].dugIn, 0) << "a boat never digs in";
        EXPECT_EQ(+gUnit[attacker].dugIn, 0);
    }
}

// The unit faces 1 and is turned to 3, the facing of side 1's edge, while its hex stays.
TEST_F(StartPlacement, AUnitAlreadyPlacedKeepsItsHexButFacesItsEdge) {
    const int u = MakeUnit({.side = 1, .x = 12, .y = 7, .facing = 1});
    gUnit[u].cost = 100;
    PlaceUnitsAtStart(-1);
    EXPECT_EQ(At(u), std::make_pair(12, 7));
    EXPECT_EQ(+gLoc[u].facing, 3);
    // A designed scenario keeps its facings outside the editor.
    gLoc[u].facing = 1;
    gPlayingScenario = 1;
    PlaceUnitsAtStart(-1);
    EXPECT_EQ(+gLoc[u].facing, 1);
    // gPlayingScenario is still 1 here: being in the editor outweighs it, and the facing is turned
    // to the edge again.
    gInEditor = 1;
    PlaceUnitsAtStart(-1);
    EXPECT_EQ(+gLoc[u].facing, 3);
}

// Each unit here has a different reason to stay off the map, except the demolition charge, which
// is made last and still gets row 1: units that stay off use up no row.
TEST_F(StartPlacement, OffMapUnitsReinforcementsPassengersAndTheDeadStayOff) {
    const int artillery = Waiting(0, 155);
    gUnit[artillery].isOffMapKind = 1;
    // Waiting sets this flag, so it is cleared here and for the spotter; the 1 expected later then
    // has to come from the placement.
    gUnit[artillery].offMapNow = 0;
    const int spotter = Waiting(0, 50);
    gUnit[spotter].offMapNow = 0;
    // Deliberately the wrong side: the placement has to restore it from the unit's own record.
    gLoc[spotter].side = 1;
    const int reinforcement = Waiting(1);
    gUnit[reinforcement].reinforceTurn = 5;
    const int truck = MakeUnit({.side = 1, .x = 20, .y = 5, .unitClass = kTruckClass});
    const int passenger = Waiting(1);
    // The link is set in both directions, carrier on the passenger and passenger on the truck.
    gUnit[passenger].carrier = static_cast<int16_t>(truck);
    gUnit[truck].passenger = static_cast<int16_t>(passenger);
    const int abandoned = Waiting(0, kTankClass);
    gUnit[abandoned].status = UNIT_ABANDONED;
    const int noMen = Waiting(0);
    gUnit[noMen].men = 0;
    const int charge = Waiting(0, 134); // a demolition charge has no men but is placed
    gUnit[charge].men = 0;
    PlaceUnitsAtStart(-1);
    EXPECT_EQ(+gUnit[artillery].offMapNow, 1);
    EXPECT_EQ(+gLoc[artillery].x, -1);
    EXPECT_EQ(+gUnit[spotter].offMapNow, 1);
    EXPECT_EQ(+gUnit[spotter].canIndirect, 1) << "a light aircraft spots for the artillery";
    EXPECT_EQ(+gLoc[spotter].side, 0);
    EXPECT_EQ(+gLoc[reinforcement].x, -1);
    EXPECT_EQ(+gUnit[reinforcement].offMapNow, 1) << "a waiting reinforcement stays off the map";
    // Staying off does not mean being skipped: a reinforcement is made ready like a placed unit,
    // whereas a passenger keeps even its old chqLink.
    EXPECT_EQ(+gUnit[reinforcement].status, UNIT_READY);
    EXPECT_EQ(+gLoc[passenger].x, -1);
    EXPECT_EQ(+gUnit[passenger].chqLink, 0) << "carried units are left alone";
    EXPECT_EQ(+gLoc[abandoned].x, -1);
    EXPECT_EQ(+gLoc[noMen].x, -1);
    EXPECT_EQ(At(charge), std::make_pair(1, 1));
}

// The limit is half the cost of 100 and includes the half itself: damage 49 keeps speed 12, damage
// 50 brings both speeds to 0.
TEST_F(StartPlacement, ACoreVehicleDamagedToHalfItsCostCannotMove) {
    const int damages[] = {0, 49, 50, 99};
    const int speeds[] = {12, 12, 0, 0};
    for (int k = 0; k < 4; ++k) {
        const int tank = Waiting(0, kTankClass);
        gUnit[tank].isCore = 1;
        gUnit[tank].damage = static_cast<uint16_t>(damages[k]);
        gUnit[tank].waterSpeed = 3;
        PlaceUnitsAtStart(-1);
        EXPECT_EQ(+gUnit[tank].speed, speeds[k]) << "damage " << damages[k];
        EXPECT_EQ(+gUnit[tank].waterSpeed, speeds[k] == 0 ? 0 : 3);
    }
}

// Rafts need both a wide river and an attack by side 0; then foot units of both sides get one, but
// not the class 3 unit or the crewed tank.
TEST_F(StartPlacement, ARiverCrossingGivesFootUnitsRafts) {
    gWideRiver = 1;
    gScenario.mission[0] = MISSION_ASSAULT;
    const int infantry = Waiting(0), defender = Waiting(1), cavalry = Waiting(0, 3),
              tank = Waiting(0, kTankClass);
    gUnit[tank].hasCrew = 1;
    PlaceUnitsAtStart(-1);
    EXPECT_EQ(+gUnit[infantry].boat, 1);
    EXPECT_EQ(+gUnit[defender].boat, 1) << "both sides";
    EXPECT_EQ(+gUnit[cavalry].boat, 0);
    EXPECT_EQ(+gUnit[tank].boat, 0) << "a crewed vehicle makes no raft";
    gScenario.mission[0] = MISSION_DEFEND;
    // A new unit is needed, as the first ones already carry the raft flag from the earlier
    // placement.
    const int later = Waiting(0);
    PlaceUnitsAtStart(-1);
    EXPECT_EQ(+gUnit[later].boat, 0) << "only when side 0 attacks";
}

// The first two units are due on rows 1 and 2, both water, and each moves to row 3, the first dry
// one. The third gets row 3 in its normal turn, so three units share that hex, and the fourth goes
// to row 4.
TEST_F(StartPlacement, UnitsInWaterMoveToTheFirstDryRowOfTheirColumn) {
    SetHex(1, 1, HEX_WATER, -2);
    SetHex(1, 2, HEX_WATER, -2);
    // The whole column is flooded, rows 0 and 23 included, to show that the search stays within
    // the column and gives up there.
    for (int y = 0; y < gMaxY; ++y)
        SetHex(28, y, HEX_WATER, -2);
    const int first = Waiting(0), second = Waiting(0);
    const int swimmer = Waiting(0);
    gUnit[swimmer].waterSpeed = 4;
    const int fourth = Waiting(0);
    const int inSea = Waiting(1);
    // This unit already stands on the map at row 9. The search starts at the top of the column and
    // not at the unit: row 1 is water, so it ends on row 2 although row 8 is nearer.
    const int inLake = MakeUnit({.side = 1, .x = 10, .y = 9});
    gUnit[inLake].cost = 100;
    SetHex(10, 9, HEX_WATER, -2);
    SetHex(10, 1, HEX_WATER, -2);
    PlaceUnitsAtStart(-1);
    EXPECT_EQ(At(first), std::make_pair(1, 3));
    EXPECT_EQ(At(second), std::make_pair(1, 3));
    EXPECT_EQ(At(swimmer), std::make_pair(1, 3)) << "placed on dry row 3 in its turn";
    EXPECT_EQ(At(fourth), std::make_pair(1, 4));
    EXPECT_EQ(At(inSea), std::make_pair(28, 1)) << "a column of water from end to end: it stays";
    EXPECT_EQ(At(inLake), std::make_pair(10, 2));
}

// The points set by hand survive while a designed scenario is played. With that flag off, each
// point of both checked entries becomes -1, -1, not just the two that were filled.
TEST_F(StartPlacement, WayPointsAreClearedUnlessADesignedScenarioIsPlayed) {
    gWay[3].point[0] = WayPoint{5, 6};
    gWay[399].point[124] = WayPoint{7, 8};
    gPlayingScenario = 1;
    PlaceUnitsAtStart(-1);
    EXPECT_EQ(+gWay[3].point[0].x, 5);
    gPlayingScenario = 0;
    PlaceUnitsAtStart(-1);
    for (int f : {3, 399})
        for (const WayPoint& p : gWay[f].point) {
            EXPECT_EQ(+p.x, -1);
            EXPECT_EQ(+p.y, -1);
        }
}

// ---- One side's core force in a campaign battle ----

class SidePlacement : public StartPlacement {
  protected:
    // Adds to Waiting what makes a core tank. The damage is measured against the cost of 100, and
    // the status given here replaces the pinned one.
    static int Core(int side, int damage, int status = UNIT_READY) {
        const int u = Waiting(side, kTankClass);
        gUnit[u].isCore = 1;
        gUnit[u].damage = static_cast<uint16_t>(damage);
        gUnit[u].status = static_cast<uint8_t>(status);
        return u;
    }
};

// Damage 60 is below the cost of 100, so the tank is placed on row 2. Damage 100 reaches the cost:
// that tank is set aside for repair and off the map, with suppression and bombardCount cleared.
TEST_F(SidePlacement, TheCoreForceComesWithItsDamage) {
    SkipTableCheck(); // a map record half set by hand
    const int fit = Core(0, 0);
    gUnit[fit].repairMark = 1;
    const int scratched = Core(0, 60);
    const int wrecked = Core(0, 100);
    gUnit[wrecked].suppression = 30;
    gUnit[wrecked].bombardCount = 4;
    const int dead = Core(0, 0, UNIT_DESTROYED);
    // A mark on the destroyed unit's position: x has to be 9 afterwards, which shows that its
    // location is not touched.
    gLoc[dead].x = 9;
    const int enemy = Waiting(1);
    PlaceSideUnitsAtStart(0);
    EXPECT_EQ(+gUnit[fit].repairMark, 0);
    EXPECT_EQ(At(fit), std::make_pair(1, 1));
    EXPECT_EQ(At(scratched), std::make_pair(1, 2)) << "damage below the cost still fights";
    EXPECT_EQ(+gUnit[wrecked].repairMark, 1);
    EXPECT_EQ(+gUnit[wrecked].offMapNow, 1);
    EXPECT_EQ(+gUnit[wrecked].isOffMapKind, 1);
    EXPECT_EQ(+gUnit[wrecked].suppression, 0);
    EXPECT_EQ(+gUnit[wrecked].bombardCount, 0);
    EXPECT_EQ(+gLoc[wrecked].x, -1);
    EXPECT_EQ(+gUnit[dead].offMapNow, 1);
    EXPECT_EQ(+gLoc[dead].x, 9) << "nothing else changes for a destroyed core unit";
    EXPECT_EQ(+gLoc[enemy].x, -1) << "only the given side";
}

// An auxiliary of side 0 goes to its own hex, 14, 9, and keeps facing 2 instead of taking the
// edge's 0. It uses no row, so the unit with the bad hex still gets row 1.
TEST_F(SidePlacement, AuxiliariesKeepTheirHexAndOffMapClassesWait) {
    const int auxiliary = Waiting(0);
    gUnit[auxiliary].auxMark = 2;
    gUnit[auxiliary].reinforceX = 14;
    gUnit[auxiliary].reinforceY = 9;
    gLoc[auxiliary].facing = 2;
    const int badHex = Waiting(0);
    gUnit[badHex].auxMark = 2;
    gUnit[badHex].reinforceX = 200; // from a damaged file: the start column instead
    // These two carry no mark of their own; their class alone keeps them off the map.
    const int guns = Waiting(0, 155);
    const int fighter = Waiting(0, 44);
    gLoc[fighter].side = 1;
    const int enemyAuxiliary = Waiting(1);
    gUnit[enemyAuxiliary].auxMark = 2;
    gUnit[enemyAuxiliary].reinforceX = 14;
    PlaceSideUnitsAtStart(0);
    EXPECT_EQ(At(auxiliary), std::make_pair(14, 9));
    EXPECT_EQ(+gLoc[auxiliary].facing, 2);
    EXPECT_EQ(At(badHex), std::make_pair(1, 1));
    EXPECT_EQ(+gUnit[guns].offMapNow, 1);
    EXPECT_EQ(+gLoc[guns].x, -1);
    EXPECT_EQ(+gUnit[fighter].offMapNow, 1);
    EXPECT_EQ(+gLoc[fighter].side, 0);
    // The enemy unit has the same mark and a fixed x of 14, yet lands in side 1's start column.
    PlaceSideUnitsAtStart(1);
    EXPECT_EQ(At(enemyAuxiliary), std::make_pair(28, 1)) << "side 1 has no fixed auxiliaries";
}

TEST_F(SidePlacement, TheSideDigsInWhenSide0DefendsOrAssaults) {
    // With campNum 0 the result follows mission0: defend or assault digs in, advance does not.
    // With campNum 3 it follows mission1 instead: defend gives 1 and advance gives 0, although
    // mission0 alone would say the opposite in both rows.
    const struct {
        int campNum, mission0, mission1, dug;
    } cases[] = {
        {0, MISSION_DEFEND, MISSION_ASSAULT, 1}, {0, MISSION_ASSAULT, MISSION_DEFEND, 1},
        {0, MISSION_ADVANCE, MISSION_DEFEND, 0}, {3, MISSION_ADVANCE, MISSION_DEFEND, 1},
        {3, MISSION_DEFEND, MISSION_ADVANCE, 0},
    };
    for (const auto& c : cases) {
        gCampNum = static_cast<uint8_t>(c.campNum);
        gScenario.mission[0] = static_cast<uint8_t>(c.mission0);
        gScenario.mission[1] = static_cast<uint8_t>(c.mission1);
        for (int side : {0, 1}) {
            const int u = Waiting(side);
            // Units start dug in, so that clearing can be told from leaving alone.
            gUnit[u].dugIn = 1;
            PlaceSideUnitsAtStart(side);
            // When the rule does not apply, side 0 loses its dug-in state while side 1 keeps the 1
            // it came with. A side that digs in is left pinned, otherwise it is made ready.
            const int expected = c.dug == 1 ? 1 : (side == 0 ? 0 : 1);
            EXPECT_EQ(+gUnit[u].dugIn, expected) << "camp " << c.campNum << " side " << side;
            EXPECT_EQ(+gUnit[u].status, c.dug == 1 ? UNIT_PINNED : UNIT_READY);
            EXPECT_EQ(+gLoc[u].hidden, 1);
        }
    }
}

} // namespace
} // namespace battlegen_test
