// Movement costs: one row per rule with its figures, the terms for crowding and obstacles, the
// bounds of the map, the demolition-charge test and the step direction.
#include "data/hexgeometry.h"
#include "data/units.h"
#include "rules/movement/engineers.h"
#include "rules/movement/movementcosts.h"
#include "support/rulesfixture.h"

namespace {

using namespace rules_test;

// Unit classes of these tests.
enum : int {
    // The constants index the game's unit-class table, so each row takes its movement type and its
    // exceptions from the class number it is given. A class whose table entry changes can shift
    // several expected figures at once.
    kAmphibClass = 33,     // "Amphib": amphibious
    kBoatClass = 42,       // "Assault Boat": boat
    kApcClass = 23,        // "APC-wheeled": wheeled, armoured
    kHalftrack = 24,       // tracked
    // The hovercraft pays figures of its own in many rows and is barred outright where other
    // vehicles only pay more. Wire, trees, a hedgerow and a building each give it 19999, while
    // water and a paved road cost it 1 before crowding.
    kHovercraft = 239,     // amphibious, with rules of its own
    kHelicopter = 53,      // a flyer
    kMotorcycle = 49,      // a rider, wheeled soft
    // The two bicycle classes keep the cycle surcharge apart from the movement type. In soft sand
    // the foot one pays 2 + 1 + 1 = 4 and the wheeled one 3 + 3 + 1 + 1 = 8. On impassable ground
    // the first pays 20 and the second is barred.
    kBicycleSquad = 179,   // foot, a cycle
    kBicycleWheeled = 172, // wheeled soft, a cycle
    kPackAnimals = 182,    // foot
    // Cavalry shares the foot type with the infantry, but wire and impassable ground both bar it,
    // so a rule that looks at the movement type alone would let it through.
    kCavalry = 3,          // foot, wire-barred
    kRangers = 111,        // foot raiders
    kSkiTroops = 162,      // foot, ski
    kSnowVehicle = 167,    // wheeled armoured, snow-capable
    // A charge is an ordinary unit record of this class with a side, a position and a hidden mark.
    // That is why the demolition test below creates it with MakeUnit and not by a map setter.
    kDemolition = 134,
};

// One row of a cost table. The defaults describe a Ready tank that has used no movement, planning
// a step onto flat bare ground outside winter, which costs 2, so a row names only what differs
// from that. Designated initialisers must follow the order of declaration, so a new field has to
// be placed where existing rows can still name their fields in order.
struct CostCase {
    const char* what;
    uint32_t flags = 0;
    int height = 0;    // of the hex entered
    // Only the comparison with the height of the hex entered matters for a slope: 1 entered from 0
    // is uphill and costs extra, 1 entered from 2 is downhill and does not.
    int ownHeight = 0; // of the unit's hex
    // Some rows leave the flags at 0 and choose the terrain by this number alone, as the paddies
    // (230 to 245), open water (40) and thick ice (431) do.
    int terId = kGroundType;
    int treeKind = 0;
    // These go to the per-hex overlay maps and not to the hex record. A mine and a known mine are
    // separate marks: an attacker pays for the second but not for the first.
    int wire = 0, dragon = 0, mine = 0, known = 0, crowd = 0;
    int unitClass = kTankClass;
    int moveClass = -1;
    int status = UNIT_READY;
    // A water speed with a land speed of 0 makes a unit water-only, which is how the boat rows are
    // set up. The points already used matter as well, because a swimming amphibian pays more once
    // it is tired.
    int carry = 0, water = 0, speed = 12, used = 0, boat = 0;
    int climate = 1, zone = 1, month = 6;
    // Which side the computer plays. The unit belongs to side 0, so 0 and 3 (both sides) make it a
    // computer unit, while 1 and the default 2 leave it to a human.
    int computer = 2;
    int defend = 0;
    // 0 asks for a planning cost and 1 for the cost of a real step. Planning is more lenient: a
    // raft carrier may plan across deep water for 2, yet the same step is 19999 when it is really
    // moving.
    int moving = 0;
    // The exact cost. 19999 is the value for a hex that may not be entered. Many rows write a sum
    // so that each rule's share can be read off, as in 2 + 10 for clear ground and wire.
    int expected = 0;
};

// Turns a row into a small world with one unit and one target hex, and asks for the cost of that
// single step.
class MovementCosts : public RulesTest {
  protected:
    // The unit's own hex and the target are neighbours on the same row, so the height difference
    // in a slope row is that of a real step.
    static constexpr int kX = 11, kY = 10; // the hex entered, east of the unit at (10, 10)
    // Builds everything anew for each row and returns the cost. The map and the unit tables are
    // cleared first, so nothing a former row left behind can enter the next figure. The scenario
    // and the computer side are globals and are therefore written every time, even when the row
    // keeps the defaults.
    int Cost(const CostCase& c) {
        MakeMap(kMapWidth, kMapHeight);
        ClearUnitTables();
        // The unit must exist before the next lines, since they write straight into the record
        // whose slot is returned here.
        const int u = MakeUnit({.x = 10,
                                .y = 10,
                                .unitClass = c.unitClass,
                                .moveClass = c.moveClass,
                                .speed = c.speed,
                                .waterSpeed = c.water,
                                .status = c.status,
                                .carryCost = c.carry});
        gUnit[u].movesUsed = (uint8_t)c.used;
        gUnit[u].boat = (uint8_t)c.boat;
        // The flyer mark is set by hand for the helicopter, and it is written for the other
        // classes too, as 0. It lets the helicopter cross dragon's teeth or a building for 1.
        gUnit[u].isAir = (uint8_t)(c.unitClass == kHelicopter);
        SetHex(kX, kY, c.flags, c.height);
        // The unit's own hex gets only a height. Its terrain plays no part in these rows.
        Hex(10, 10).height = (int16_t)c.ownHeight;
        Hex(kX, kY).treeKind = (int16_t)c.treeKind;
        TerIdAt(kX, kY) = (int16_t)c.terId;
        WireAt(kX, kY) = (uint8_t)c.wire;
        DragonAt(kX, kY) = (uint8_t)c.dragon;
        MineAt(kX, kY) = (uint8_t)c.mine;
        MineDetectAt(kX, kY) = (uint8_t)c.known;
        UnitsInHexAt(kX, kY) = (uint8_t)c.crowd;
        gScenario.climate = (uint8_t)c.climate;
        gScenario.zone = (uint8_t)c.zone;
        gScenario.month = (uint8_t)c.month;
        // Only side 0's mission is set, because the unit is on side 0. A defender knows of the
        // minefields on the map without having detected them, so the same mine costs it 10 and
        // leaves an attacker's step at 2.
        gScenario.mission[0] = (uint8_t)(c.defend ? MISSION_DEFEND : MISSION_ADVANCE);
        gComputerSide = (int16_t)c.computer;
        return HexEntryCost(kX, kY, u, c.moving);
    }
    // Takes a pointer and a count so that tables of different lengths can share it. A failed row
    // does not stop the loop, and the row's text names it in the output.
    void Check(const CostCase* cases, size_t n) {
        for (size_t i = 0; i < n; ++i)
            EXPECT_EQ(Cost(cases[i]), cases[i].expected) << cases[i].what;
    }
};

// Obstacle and crowding costs are added to the terrain value, except where the obstacle bars the
// unit or a minefield sets the whole cost.
TEST_F(MovementCosts, WireDragonsTeethMinesAndCrowding) {
    // A higher carry cost makes wire cheaper for a tank: 30 pays 10, 20 pays 15 and 14 pays 25.
    // The known minefield row has trees on purpose: a tank pays 6 for trees, so an expected 10
    // shows that the minefield's figure replaces the terrain instead of adding to it. Each unit in
    // the hex costs 1, and from the fourth on a computer unit pays 6 more: 3 units give 2 + 3 = 5,
    // but 4 give 2 + 4 + 6 = 12.
    const CostCase cases[] = {
        {.what = "clear, tank", .expected = 2},
        {.what = "clear, truck", .unitClass = kTruckClass, .expected = 3},
        {.what = "wire, tank carry 30", .wire = 1, .carry = 30, .expected = 2 + 10},
        {.what = "wire, tank carry 20", .wire = 1, .carry = 20, .expected = 2 + 15},
        {.what = "wire, tank carry 14", .wire = 1, .carry = 14, .expected = 2 + 25},
        {.what = "wire, halftrack", .wire = 1, .unitClass = kHalftrack, .expected = 2 + 25 + 5},
        {.what = "wire, truck", .wire = 1, .unitClass = kTruckClass, .expected = 3 + 60},
        {.what = "wire, wheeled APC", .wire = 1, .unitClass = kApcClass, .expected = 2 + 40},
        {.what = "wire, wheeled APC carry 15",
         .wire = 1,
         .unitClass = kApcClass,
         .carry = 15,
         .expected = 2 + 30},
        {.what = "wire, infantry (set to 12)", .wire = 1, .unitClass = kInfantryClass, .expected = 2 + 12},
        {.what = "wire, rangers (set to 4)", .wire = 1, .unitClass = kRangers, .expected = 2 + 4},
        {.what = "wire, cavalry barred", .wire = 1, .unitClass = kCavalry, .expected = 19999},
        {.what = "wire, hovercraft barred",
         .wire = 1,
         .unitClass = kHovercraft,
         .water = 10,
         .expected = 19999},
        {.what = "dragon's teeth, tank", .dragon = 1, .expected = 19999},
        {.what = "dragon's teeth, infantry", .dragon = 1, .unitClass = kInfantryClass, .expected = 2},
        {.what = "dragon's teeth, helicopter", .dragon = 1, .unitClass = kHelicopter, .expected = 1},
        {.what = "flyer over a building", .flags = HEX_BUILDING, .unitClass = kHelicopter, .expected = 1},
        {.what = "known minefield", .flags = HEX_TREES, .known = 1, .expected = 10},
        {.what = "minefield, defending side", .mine = 1, .defend = 1, .expected = 10},
        {.what = "minefield, attacker unaware", .mine = 1, .expected = 2},
        {.what = "known minefield, hovercraft", .known = 1, .unitClass = kHovercraft, .expected = 2},
        {.what = "4 units, human Ready", .crowd = 4, .expected = 2 + 4},
        {.what = "4 units, computer", .crowd = 4, .computer = 0, .expected = 2 + 4 + 6},
        {.what = "4 units, both sides computer", .crowd = 4, .computer = 3, .expected = 2 + 4 + 6},
        {.what = "3 units, computer", .crowd = 3, .computer = 0, .expected = 2 + 3},
        {.what = "4 units, human Pinned", .crowd = 4, .status = UNIT_PINNED, .expected = 2 + 4 + 1},
        {.what = "4 units, computer of the other side", .crowd = 4, .computer = 1, .expected = 2 + 4},
    };
    Check(cases, std::size(cases));
}

// The order in which terrain is looked at decides these rows: a bridge or road usually hides what
// lies beneath it, but a building on the same hex wins over the road.
TEST_F(MovementCosts, WaterPaddiesAndRoads) {
    // A secondary road through trees costs a tank 1, not the 6 of the trees. With a building the
    // truck pays 18, the same as without the road. A railway alone changes nothing, so the hex
    // costs the clear 2, but beside a road it adds 1 for foot and 2 for a vehicle. A boat may pass
    // under a wood bridge but may not use a secondary road. The amphibian swims through a paddy
    // for 2 while fresh and pays the tank's 5 after 6 points.
    const CostCase cases[] = {
        {.what = "amphib, first water",
         .flags = HEX_WATER,
         .height = -3,
         .unitClass = kAmphibClass,
         .water = 5,
         .used = 0,
         .expected = 1},
        {.what = "amphib, after 5 points",
         .flags = HEX_WATER,
         .height = -3,
         .unitClass = kAmphibClass,
         .water = 5,
         .used = 5,
         .expected = 9},
        {.what = "amphib, open-water type",
         .terId = 40,
         .unitClass = kAmphibClass,
         .water = 5,
         .expected = 1},
        {.what = "boat, water under a wood bridge",
         .flags = HEX_WATER | HEX_WOOD_BRIDGE,
         .height = -2,
         .crowd = 2,
         .unitClass = kBoatClass,
         .water = 4,
         .speed = 0,
         .expected = 2 + 7},
        {.what = "boat, bridge with a crater",
         .flags = HEX_WATER | HEX_WOOD_BRIDGE | HEX_HOLE,
         .height = -2,
         .unitClass = kBoatClass,
         .water = 4,
         .speed = 0,
         .expected = 8},
        {.what = "hovercraft on water",
         .flags = HEX_WATER,
         .height = -3,
         .crowd = 1,
         .unitClass = kHovercraft,
         .water = 10,
         .expected = 2},
        {.what = "paddy, tank", .terId = 235, .expected = 5},
        {.what = "paddy, amphib swimming",
         .terId = 230,
         .unitClass = kAmphibClass,
         .water = 5,
         .expected = 2},
        {.what = "paddy, amphib tired",
         .terId = 245,
         .unitClass = kAmphibClass,
         .water = 5,
         .used = 6,
         .expected = 5},
        {.what = "paddy, hovercraft", .terId = 240, .unitClass = kHovercraft, .water = 10, .expected = 1},
        {.what = "secondary road", .flags = HEX_SECONDARY_ROAD | HEX_TREES, .expected = 1},
        {.what = "paved road, truck", .flags = HEX_PAVED_ROAD, .unitClass = kTruckClass, .expected = 1},
        {.what = "wood bridge, boat, no water",
         .flags = HEX_WOOD_BRIDGE,
         .crowd = 1,
         .unitClass = kBoatClass,
         .water = 4,
         .speed = 0,
         .expected = 2 + 1},
        {.what = "secondary road, boat, no water",
         .flags = HEX_SECONDARY_ROAD,
         .unitClass = kBoatClass,
         .water = 4,
         .speed = 0,
         .expected = 19999},
        {.what = "railway alone falls through", .flags = HEX_RAILWAY, .expected = 2},
        {.what = "railway and road, vehicle",
         .flags = HEX_RAILWAY | HEX_SECONDARY_ROAD,
         .expected = 1 + 1 + 1},
        {.what = "railway and road, foot",
         .flags = HEX_RAILWAY | HEX_SECONDARY_ROAD,
         .unitClass = kInfantryClass,
         .expected = 1 + 1},
        {.what = "road in a building, truck",
         .flags = HEX_PAVED_ROAD | HEX_BUILDING,
         .unitClass = kTruckClass,
         .expected = 18},
        {.what = "road in a wooden building", .flags = HEX_PAVED_ROAD | HEX_WOOD_BUILDING, .expected = 10},
        {.what = "road up a slope", .flags = HEX_SECONDARY_ROAD | HEX_SLOPE, .height = 1, .expected = 2},
        {.what = "road down a slope",
         .flags = HEX_SECONDARY_ROAD | HEX_SLOPE,
         .height = 1,
         .ownHeight = 2,
         .expected = 1},
        {.what = "road with a crater", .flags = HEX_SECONDARY_ROAD | HEX_HOLE, .expected = 2},
        {.what = "road in winter",
         .flags = HEX_SECONDARY_ROAD,
         .unitClass = kInfantryClass,
         .climate = 2,
         .expected = 2},
        {.what = "road in winter, ski troops",
         .flags = HEX_SECONDARY_ROAD,
         .unitClass = kSkiTroops,
         .climate = 2,
         .expected = 1},
        {.what = "road, hovercraft",
         .flags = HEX_PAVED_ROAD,
         .unitClass = kHovercraft,
         .water = 10,
         .expected = 1},
        {.what = "road up a slope, hovercraft",
         .flags = HEX_PAVED_ROAD | HEX_SLOPE,
         .height = 1,
         .unitClass = kHovercraft,
         .water = 10,
         .expected = 1 + 1 + 3},
        {.what = "road in a building, hovercraft",
         .flags = HEX_PAVED_ROAD | HEX_BUILDING,
         .unitClass = kHovercraft,
         .water = 10,
         .expected = 19999},
        {.what = "shallow water, truck",
         .flags = HEX_WATER,
         .height = -1,
         .unitClass = kTruckClass,
         .expected = 9},
        {.what = "deep water, truck",
         .flags = HEX_WATER,
         .height = -2,
         .unitClass = kTruckClass,
         .expected = 19999},
        {.what = "deep water, raft carrier planning",
         .flags = HEX_WATER,
         .height = -2,
         .unitClass = kInfantryClass,
         .boat = 1,
         .expected = 2},
        {.what = "deep water, raft carrier moving",
         .flags = HEX_WATER,
         .height = -2,
         .unitClass = kInfantryClass,
         .boat = 1,
         .moving = 1,
         .expected = 19999},
        {.what = "water-only unit planning over land",
         .unitClass = kBoatClass,
         .water = 4,
         .speed = 0,
         .expected = 5},
        {.what = "water-only unit really on land",
         .unitClass = kBoatClass,
         .water = 4,
         .speed = 0,
         .moving = 1,
         .expected = 19999},
    };
    // The last two rows differ only in the moving mark: a water-only unit may plan over land at 5,
    // but a real step there gives 19999.
    Check(cases, std::size(cases));
}

// The base value of each terrain for each kind of movement, with the surcharges that belong to
// that terrain alone.
TEST_F(MovementCosts, TerrainRowsByClass) {
    // Month, zone and climate together decide whether a stream is frozen. In January in climate 2
    // it costs foot 3 in place of 6, but in zone 3 or in March it stays at 6. The March ford costs
    // 3 + 1 = 4 because the winter addition still applies to cheap ground. Sums show how
    // surcharges pile up: a truck in mud pays 12 + 1 + 1 + 16 = 30, and a tank only 6 + 1 + 1 + 6
    // = 14.
    const CostCase cases[] = {
        {.what = "rough, tank", .flags = HEX_ROUGH, .expected = 5},
        {.what = "rough, hovercraft",
         .flags = HEX_ROUGH,
         .unitClass = kHovercraft,
         .water = 10,
         .expected = 6},
        {.what = "hedgerow, foot", .flags = HEX_HEDGEROW, .unitClass = kInfantryClass, .expected = 5},
        {.what = "hedgerow, tank", .flags = HEX_HEDGEROW, .expected = 5 + 2 + 4},
        {.what = "hedgerow, truck",
         .flags = HEX_HEDGEROW,
         .unitClass = kTruckClass,
         .expected = 11 + 2 + 4 + 6},
        {.what = "hedgerow, wheeled APC",
         .flags = HEX_HEDGEROW,
         .unitClass = kApcClass,
         .expected = 8 + 2 + 4 + 3},
        {.what = "hedgerow, hovercraft",
         .flags = HEX_HEDGEROW,
         .unitClass = kHovercraft,
         .water = 10,
         .expected = 19999},
        {.what = "building, truck", .flags = HEX_BUILDING, .unitClass = kTruckClass, .expected = 18},
        {.what = "wooden building, tank", .flags = HEX_WOOD_BUILDING, .expected = 10},
        {.what = "building, hovercraft",
         .flags = HEX_BUILDING,
         .unitClass = kHovercraft,
         .water = 10,
         .expected = 19999},
        {.what = "stream, foot", .flags = HEX_STREAM, .unitClass = kInfantryClass, .expected = 6},
        {.what = "ford, foot", .flags = HEX_STREAM, .height = -1, .unitClass = kInfantryClass, .expected = 3},
        {.what = "ford, tank", .flags = HEX_STREAM, .height = -1, .expected = 9},
        {.what = "ford, amphib (floor 2)",
         .flags = HEX_STREAM,
         .height = -1,
         .unitClass = kAmphibClass,
         .expected = 2},
        {.what = "frozen stream in January, foot",
         .flags = HEX_STREAM,
         .unitClass = kInfantryClass,
         .climate = 2,
         .month = 1,
         .expected = 3},
        {.what = "deep frozen stream in January",
         .flags = HEX_STREAM,
         .height = -2,
         .unitClass = kInfantryClass,
         .climate = 2,
         .month = 1,
         .expected = 4},
        {.what = "frozen stream, ski troops",
         .flags = HEX_STREAM,
         .unitClass = kSkiTroops,
         .climate = 2,
         .month = 1,
         .expected = 2},
        {.what = "stream in March, foot",
         .flags = HEX_STREAM,
         .unitClass = kInfantryClass,
         .climate = 2,
         .month = 3,
         .expected = 6},
        {.what = "ford in March, foot",
         .flags = HEX_STREAM,
         .height = -1,
         .unitClass = kInfantryClass,
         .climate = 2,
         .month = 3,
         .expected = 4},
        {.what = "jungle stream in January",
         .flags = HEX_STREAM,
         .unitClass = kInfantryClass,
         .climate = 2,
         .zone = 3,
         .month = 1,
         .expected = 6},
        {.what = "stream, hovercraft",
         .flags = HEX_STREAM,
         .unitClass = kHovercraft,
         .water = 10,
         .expected = 4},
        {.what = "thick ice, foot", .terId = 431, .unitClass = kInfantryClass, .expected = 3},
        {.what = "swamp, tank", .flags = HEX_SWAMP, .expected = 6},
        {.what = "volcanic sand, tank", .flags = HEX_VOLCANIC_SAND, .expected = 18},
        {.what = "mud, foot", .flags = HEX_MUD, .unitClass = kInfantryClass, .expected = 4},
        {.what = "mud, tank", .flags = HEX_MUD, .expected = 6 + 1 + 1 + 6},
        {.what = "mud, truck", .flags = HEX_MUD, .unitClass = kTruckClass, .expected = 12 + 1 + 1 + 16},
        {.what = "mud, motorcycle", .flags = HEX_MUD, .unitClass = kMotorcycle, .expected = 12 + 1 + 1 + 16},
        {.what = "mud, wheeled APC", .flags = HEX_MUD, .unitClass = kApcClass, .expected = 9 + 1 + 1 + 10},
        {.what = "mud, snow vehicle",
         .flags = HEX_MUD,
         .unitClass = kSnowVehicle,
         .expected = 9 + 1 + 1 + 10},
        {.what = "mud, over-snow tank", .flags = HEX_MUD, .moveClass = 8, .expected = 6 + 1 + 1 + 10},
        {.what = "mud, hovercraft", .flags = HEX_MUD, .unitClass = kHovercraft, .water = 10, .expected = 2},
        {.what = "trench, foot", .flags = HEX_TRENCH, .unitClass = kInfantryClass, .expected = 4},
        {.what = "trench, tank", .flags = HEX_TRENCH, .expected = 5 + 1 + 12},
        {.what = "trench, hovercraft",
         .flags = HEX_TRENCH,
         .unitClass = kHovercraft,
         .water = 10,
         .expected = 9 + 1 + 24},
        {.what = "field, tank", .flags = HEX_FIELD, .expected = 3},
        {.what = "vineyard, tank", .flags = HEX_FIELD, .treeKind = 2, .expected = 3 + 1 + 3},
        {.what = "vineyard, truck",
         .flags = HEX_FIELD,
         .treeKind = 2,
         .unitClass = kTruckClass,
         .expected = 4 + 2},
        {.what = "vineyard, wheeled APC",
         .flags = HEX_FIELD,
         .treeKind = 2,
         .unitClass = kApcClass,
         .expected = 3 + 3},
        {.what = "vineyard, foot",
         .flags = HEX_FIELD,
         .treeKind = 2,
         .unitClass = kInfantryClass,
         .expected = 3},
        {.what = "field, hovercraft",
         .flags = HEX_FIELD,
         .unitClass = kHovercraft,
         .water = 10,
         .expected = 2},
        {.what = "clear, hovercraft", .unitClass = kHovercraft, .water = 10, .expected = 2},
        {.what = "impassable, tank", .flags = HEX_IMPASSABLE, .expected = 19999},
        {.what = "impassable, foot", .flags = HEX_IMPASSABLE, .unitClass = kInfantryClass, .expected = 3 + 3},
        {.what = "impassable, rangers", .flags = HEX_IMPASSABLE, .unitClass = kRangers, .expected = 3 + 1},
        {.what = "impassable, cavalry", .flags = HEX_IMPASSABLE, .unitClass = kCavalry, .expected = 19999},
        {.what = "impassable, bicycle squad",
         .flags = HEX_IMPASSABLE,
         .unitClass = kBicycleSquad,
         .expected = 20},
        {.what = "impassable, pack animals",
         .flags = HEX_IMPASSABLE,
         .unitClass = kPackAnimals,
         .expected = 20},
        {.what = "impassable, wheeled bicycles",
         .flags = HEX_IMPASSABLE,
         .unitClass = kBicycleWheeled,
         .expected = 19999},
        {.what = "impassable with a railway",
         .flags = HEX_IMPASSABLE | HEX_RAILWAY,
         .wire = 1,
         .carry = 30,
         .expected = 10 + 3},
        {.what = "impassable, hovercraft",
         .flags = HEX_IMPASSABLE,
         .unitClass = kHovercraft,
         .water = 10,
         .expected = 19999},
    };
    // The impassable rows are not all refusals. Foot pays 3 + 3, rangers 3 + 1, and a railway
    // opens the hex to the tank at 3 plus its wire cost of 10.
    Check(cases, std::size(cases));
}

// Slope, sand, trees, winter, drifts and craters are added on top of a base value, here mostly the
// 2 of bare ground.
TEST_F(MovementCosts, AdditionsToTheTerrainValue) {
    // The winter addition has two limits. It skips hexes flagged clear or grass, so a hex with no
    // flags at all pays 3 where a clear one pays 2. It also stops at a base of 4 or more: a field
    // goes from 3 to 4, but rough ground stays at 5. Ski troops do not pay it. In trees a tank
    // pays 2 + 2 + 2 = 6 and foot 2 + 1 = 3, or 4 when the tree kind is 8.
    const CostCase cases[] = {
        {.what = "uphill", .flags = HEX_SLOPE, .height = 1, .expected = 3},
        {.what = "downhill", .flags = HEX_SLOPE, .height = 1, .ownHeight = 2, .expected = 2},
        {.what = "uphill, hovercraft",
         .flags = HEX_SLOPE,
         .height = 1,
         .unitClass = kHovercraft,
         .water = 10,
         .expected = 2 + 1 + 3},
        {.what = "soft sand, tank", .flags = HEX_SOFT_SAND, .expected = 2 + 3},
        {.what = "soft sand, truck", .flags = HEX_SOFT_SAND, .unitClass = kTruckClass, .expected = 3 + 3 + 1},
        {.what = "soft sand, foot", .flags = HEX_SOFT_SAND, .unitClass = kInfantryClass, .expected = 2 + 1},
        {.what = "soft sand, bicycle squad",
         .flags = HEX_SOFT_SAND,
         .unitClass = kBicycleSquad,
         .expected = 2 + 1 + 1},
        {.what = "soft sand, wheeled bicycles",
         .flags = HEX_SOFT_SAND,
         .unitClass = kBicycleWheeled,
         .expected = 3 + 3 + 1 + 1},
        {.what = "soft sand, hovercraft",
         .flags = HEX_SOFT_SAND,
         .unitClass = kHovercraft,
         .water = 10,
         .expected = 3},
        {.what = "trees, tank", .flags = HEX_TREES, .expected = 2 + 2 + 2},
        {.what = "trees, foot", .flags = HEX_TREES, .unitClass = kInfantryClass, .expected = 2 + 1},
        {.what = "pines, foot",
         .flags = HEX_TREES,
         .treeKind = 8,
         .unitClass = kInfantryClass,
         .expected = 4},
        {.what = "trees, hovercraft",
         .flags = HEX_TREES,
         .unitClass = kHovercraft,
         .water = 10,
         .expected = 19999},
        {.what = "winter, clear-less hex", .unitClass = kInfantryClass, .climate = 2, .expected = 3},
        {.what = "winter, clear hex",
         .flags = HEX_CLEAR,
         .unitClass = kInfantryClass,
         .climate = 2,
         .expected = 2},
        {.what = "winter, grass hex", .flags = HEX_GRASS, .climate = 2, .expected = 2},
        {.what = "winter, ski troops", .unitClass = kSkiTroops, .climate = 2, .expected = 2},
        {.what = "winter, field", .flags = HEX_FIELD, .climate = 2, .expected = 4},
        {.what = "winter, rough (4 or more)", .flags = HEX_ROUGH, .climate = 2, .expected = 5},
        {.what = "snowdrifts, foot", .flags = HEX_SNOWDRIFTS, .unitClass = kInfantryClass, .expected = 3},
        {.what = "snowdrifts, tank", .flags = HEX_SNOWDRIFTS, .expected = 2 + 1 + 2},
        {.what = "snowdrifts, over-snow tank", .flags = HEX_SNOWDRIFTS, .moveClass = 8, .expected = 3},
        {.what = "crater, tank", .flags = HEX_HOLE, .expected = 3},
        {.what = "crater, hovercraft",
         .flags = HEX_HOLE,
         .unitClass = kHovercraft,
         .water = 10,
         .expected = 4},
    };
    Check(cases, std::size(cases));
}

// Bad input must yield 19999 or a plain cost and never an access outside a table, since the cost
// is asked for hexes and slots that may come from a damaged saved game.
TEST_F(MovementCosts, MapBoundsAndBadRecords) {
    SkipTableCheck(); // damaged records on purpose
    const int u = MakeUnit({.x = 5, .y = 5});
    // Rows and columns have different limits. The first and last rows are barred and the row just
    // inside costs 2, while both edge columns are open. The hexes asked for need not touch the
    // unit at (5, 5): the cost is that of entering the hex, whatever the distance.
    EXPECT_EQ(HexEntryCost(5, 0, u, 0), 19999);
    EXPECT_EQ(HexEntryCost(5, kMapHeight - 1, u, 0), 19999);
    EXPECT_EQ(HexEntryCost(5, kMapHeight - 2, u, 0), 2);
    EXPECT_EQ(HexEntryCost(0, 5, u, 0), 2); // column 0 is costed
    EXPECT_EQ(HexEntryCost(kMapWidth - 1, 5, u, 0), 2);
    EXPECT_EQ(HexEntryCost(kMapWidth, 5, u, 0), 19999);
    EXPECT_EQ(HexEntryCost(-1, 5, u, 0), 19999);
    // A row far beyond the map must be refused before any lookup with it.
    EXPECT_EQ(HexEntryCost(5, 300, u, 0), 19999);
    // A hex with terrain 0 cannot be entered, although its position is valid.
    TerrainAt(6, 6) = 0;
    EXPECT_EQ(HexEntryCost(6, 6, u, 0), 19999);
    // A damaged saved game's movement class, and slots outside the table.
    gUnit[u].moveClass = 9;
    EXPECT_EQ(HexEntryCost(5, 6, u, 0), 19999);
    // Put back to a valid class, because the side checks further down need this unit to be refused
    // for nothing else.
    gUnit[u].moveClass = 3;
    EXPECT_EQ(HexEntryCost(5, 6, -1, 0), 19999);
    EXPECT_EQ(HexEntryCost(5, 6, 1000, 0), 19999);
    // A unit of a side other than 0 or 1 reads no per-side entry and is nobody's computer unit.
    gUnit[u].side = 7;
    // 3 makes both real sides computer players. Side 7 must still not match, so the fourth unit in
    // the hex adds its 1 but not the computer's 6.
    gComputerSide = 3;
    UnitsInHexAt(5, 6) = 4;
    EXPECT_EQ(HexEntryCost(5, 6, u, 0), 2 + 4);
    // The largest count the byte can hold. The cost is 257, so the sum must not be kept in a byte
    // and the count must not be read as negative.
    UnitsInHexAt(5, 6) = 255;
    EXPECT_EQ(HexEntryCost(5, 6, u, 0), 2 + 255);
}

// The charge is costed only for a computer side that can see it. The steps below change one
// condition at a time, so their order matters.
TEST_F(MovementCosts, DemolitionChargesForTheComputer) {
    // The charge stands on the hex entered and belongs to the other side. It does not count as
    // crowding: the step still costs 2 while it is hidden.
    const int charge = MakeUnit({.side = 1, .x = 11, .y = 10, .unitClass = kDemolition, .hidden = 1});
    const int foot = MakeUnit({.side = 0, .x = 10, .y = 10, .unitClass = kInfantryClass});
    const int engineers = MakeUnit({.side = 0, .x = 10, .y = 10, .unitClass = kEngineerClass});
    // Hidden from side 0: it neither sees nor pays for it.
    EXPECT_EQ(DemolitionChargeAt(0, 11, 10), 0);
    // Its own side finds the charge although it is hidden, because the mark hides it from the
    // enemy only.
    EXPECT_EQ(DemolitionChargeAt(1, 11, 10), 1);
    gComputerSide = 0;
    EXPECT_EQ(HexEntryCost(11, 10, foot, 0), 2);
    gLoc[charge].hidden = 0;
    EXPECT_EQ(DemolitionChargeAt(0, 11, 10), 1);
    EXPECT_EQ(DemolitionChargeAt(0, 12, 10), 0);
    EXPECT_EQ(HexEntryCost(11, 10, foot, 0), 2 + 20);
    // Engineers are exempt, so the same hex that costs the infantry 22 costs them 2.
    EXPECT_EQ(HexEntryCost(11, 10, engineers, 0), 2);
    // With wire the foot unit's wire value replaces the charge's 20.
    WireAt(11, 10) = 1;
    EXPECT_EQ(HexEntryCost(11, 10, foot, 0), 2 + 12);
    // A human side pays nothing for charges.
    gComputerSide = 1;
    // The wire goes away again, otherwise its 12 would hide whether the charge still costs
    // anything.
    WireAt(11, 10) = 0;
    EXPECT_EQ(HexEntryCost(11, 10, foot, 0), 2);
    // A hovercraft that would pay anything for obstacles cannot enter.
    gComputerSide = 0;
    const int hover = MakeUnit({.side = 0, .x = 10, .y = 11, .unitClass = kHovercraft, .waterSpeed = 10});
    // The charge's 20 is not added for a hovercraft. Anything to pay for an obstacle turns into a
    // refusal, as with wire.
    EXPECT_EQ(HexEntryCost(11, 10, hover, 0), 19999);
    // A charge no longer in use counts for nobody.
    gUnit[charge].inUse = 0;
    EXPECT_EQ(DemolitionChargeAt(1, 11, 10), 0);
    // Despite its name the function takes a unit slot and looks up the class itself. A bad slot
    // gives false.
    EXPECT_TRUE(IsEngineerClass(engineers));
    EXPECT_FALSE(IsEngineerClass(foot));
    EXPECT_FALSE(IsEngineerClass(-1));
}

// Ski ability comes from the unit class or from the movement class. Classes 162, 167 and 169 have
// it and their neighbours 161 and 170 do not, which pins both ends of the range. Class 13 gains it
// with movement class 8 and lacks it with 3.
TEST_F(MovementCosts, SkiUnits) {
    const struct {
        int unitClass, moveClass, ski;
    } cases[] = {{161, 0, 0}, {162, 0, 1}, {167, 2, 1}, {169, 0, 1}, {170, 0, 0}, {13, 8, 1}, {13, 3, 0}};
    for (const auto& c : cases) {
        const int u = MakeUnit({.unitClass = c.unitClass, .moveClass = c.moveClass});
        EXPECT_EQ(IsSkiUnit(u), c.ski) << c.unitClass << "/" << c.moveClass;
    }
    // A slot below the table answers 0 and reads no record.
    EXPECT_EQ(IsSkiUnit(-5), 0);
}

// There are six directions and none points straight north or south, so a target in the same column
// needs a rule of its own.
TEST_F(MovementCosts, DirectionTowardsAHex) {
    // Far targets in the same column lean west: from (10, 10), (10, 20) gives south-west and (10,
    // 2) north-west. A neighbour gives its true direction instead, so (10, 11) is south-east. Rows
    // are staggered, so the column of a neighbour depends on the row: south-east of (10, 10) is
    // (10, 11), but south-east of (10, 11) is (11, 12). A target much further across than down
    // counts as east or west, as (16, 12) does.
    const struct {
        int x0, y0, x1, y1, dir;
    } cases[] = {
        {10, 10, 20, 10, DIR_EAST},
        {10, 10, 10, 20, DIR_SOUTH_WEST},
        {10, 10, 0, 10, DIR_WEST},
        {10, 10, 11, 4, DIR_NORTH_EAST},
        {10, 10, 9, 4, DIR_NORTH_WEST},
        {10, 10, 12, 18, DIR_SOUTH_EAST},
        {10, 10, 10, 2, DIR_NORTH_WEST},
        {10, 10, 16, 12, DIR_EAST},
        {10, 10, 4, 12, DIR_WEST},
        // Neighbours by their own direction, on even and odd rows.
        {10, 10, 10, 11, DIR_SOUTH_EAST},
        {10, 10, 9, 11, DIR_SOUTH_WEST},
        {10, 11, 11, 12, DIR_SOUTH_EAST},
        {10, 11, 10, 10, DIR_NORTH_WEST},
        {10, 11, 11, 10, DIR_NORTH_EAST},
        {10, 11, 9, 11, DIR_WEST},
    };
    // The coordinates are printed on failure because these rows carry no text of their own.
    for (const auto& c : cases)
        EXPECT_EQ(DirectionTowards(c.x0, c.y0, c.x1, c.y1), c.dir)
            << c.x0 << "," << c.y0 << " to " << c.x1 << "," << c.y1;
}

} // namespace
