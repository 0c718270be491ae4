// Movement costs: the points a unit pays to enter a hex (by movement class, terrain, obstacles,
// crowding, season and side), the step direction towards a hex, the ski test and the test for a
// demolition charge in a hex. Every move, search and overlay asks HexEntryCost.
#pragma once
#include <cstdint>

#pragma pack(push, 1)
struct ReachFromRec {
    uint8_t active; // a planning search is stepping from (x, y)
    int16_t x, y;
};
#pragma pack(pop)
static_assert(sizeof(ReachFromRec) == 5);

extern ReachFromRec gReachFrom;

inline constexpr int16_t IMPASSABLE_COST = 19999; // this and anything above cannot be entered

// Rows of the cost table by terrain kind; columns are the movement classes 0..7.
enum : int {
    COST_ROW_CLEAR = 0,
    COST_ROW_FIELD,
    COST_ROW_TREES,
    COST_ROW_STREAM, // also volcanic sand
    COST_ROW_BUILDING,
    COST_ROW_WOOD_BUILDING,
    COST_ROW_SECONDARY_ROAD,
    COST_ROW_PAVED_ROAD, // also tramlines
    COST_ROW_WOOD_BRIDGE,
    COST_ROW_STONE_BRIDGE, // also paved ground
    COST_ROW_SWAMP,        // also mud
    COST_ROW_ROUGH,        // also hedgerow, trench, impassable ground
    COST_ROWS
};
extern const int16_t gMoveCostTable[COST_ROWS][8];

// What the cost rule needs to know of the moving unit, worked out once per unit (a search asks
// for thousands of hexes with the same unit). valid 0: a bad slot or a movement class above 8,
// for which every hex costs 19999.
struct MoverTraits {
    uint8_t valid;
    int16_t unit;
    uint8_t side;
    uint8_t unitClass;
    uint8_t column;   // movement class, over-snow (8) counted as tracked (3)
    uint8_t overSnow; // stored movement class 8
    uint8_t ski, hovercraft, flyer, rider, riderOrVehicle, wireBarred, raider, cycle, snowCapable;
    uint8_t impassableFoot; // cavalry and motorcycles: never on impassable ground
    uint8_t packAnimals;
    uint8_t isAir, isVehicle, notReady, computer, engineer, defending;
    uint8_t carryCost, waterSpeed, speed, movesUsed, boat;
    uint8_t onMap;          // the unit's own hex lies in the map storage
    int16_t ownX, ownY;     // the unit's own hex
    int16_t ownHeight;      // its height, for the slope rules
    const uint8_t* charges; // demolition-charge layer of a search, null: scan the units per hex
};

// Movement points the unit pays to enter (x, y); 19999 = impassable. moving is 1 when the unit
// really enters the hex now, 0 for planning.
int16_t HexEntryCost(int x, int y, int unit, int moving);
// The same rule for a unit whose traits are already worked out.
void FillMoverTraits(int unit, MoverTraits* traits);
int16_t HexEntryCostFor(const MoverTraits& traits, int x, int y, int moving);
// The least HexEntryCostFor can give the unit anywhere (0, 1, or 19999 for a bad slot).
int LeastEntryCost(const MoverTraits& traits);
// Builds, into layer (one byte per hex of the map storage), the hexes where DemolitionChargeAt
// (side, x, y) would answer 1, so that a search reads the layer instead of scanning every unit.
void BuildDemolitionLayer(int side, uint8_t* layer);

// The direction 0..5 in which a unit at (x0, y0) steps to approach (x1, y1).
int DirectionTowards(int x0, int y0, int x1, int y1);
// 1 for the ski classes 162..169 and for over-snow units (stored movement class 8).
int IsSkiUnit(int unit);
// 1 when a demolition charge in use stands on the hex and is the side's own or not hidden.
int DemolitionChargeAt(int side, int x, int y);
// The side (0 or 1) is played by the computer (gComputerSide is that side or 3).
bool IsComputerSide(int side);
