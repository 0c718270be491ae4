// Provisional declarations of the shared game state used by the map code, until the state
// records land; replaced by the real headers.
#pragma once
#include <cstdint>

// Sets the fixed layout of the map state: flat arrays of kMapHexes entries with room for 160 by
// 200 hexes, while gMaxX and gMaxY hold the size in play. What a hex carries is spread out, with
// its features as bits in BlockRec and its terrain, river and road tiles in arrays of their own,
// so code that changes a hex has to keep the two in step.
constexpr int kMapCols = 160;
constexpr int kMapRows = 200;
constexpr int kMapHexes = kMapCols * kMapRows;

#pragma pack(push, 1)
// The fields add up to 2+2+2+1+4+2+1+1 = 15 bytes. Without the packing the compiler would pad
// before flags, and the size check below would fail.
struct BlockRec {
    int16_t height;
    int16_t obstacle;
    int16_t density;
    uint8_t mark;
    uint32_t flags;
    int16_t treeKind;
    uint8_t smoke;
    uint8_t text;
};
struct EdgeRec {
    uint8_t count;
    int16_t tile[6];
};
struct LocRec {
    int16_t x;
    int16_t y;
    uint8_t rest[15];
};
struct ScenarioStub {
    uint8_t climate;
    uint8_t month;
    uint8_t zone;
    int16_t location;
};
#pragma pack(pop)
static_assert(sizeof(BlockRec) == 15);
static_assert(sizeof(EdgeRec) == 13);
static_assert(sizeof(LocRec) == 19);

extern BlockRec gBlock[kMapHexes];
extern int16_t gTerrain[kMapHexes], gRiver[kMapHexes], gRoad[kMapHexes], gPaved[kMapHexes],
    gField[kMapHexes], gSmoke[kMapHexes], gTerId[kMapHexes];
extern uint8_t gMine[kMapHexes], gMineDetect[kMapHexes], gDragon[kMapHexes], gWire[kMapHexes];
extern EdgeRec gEdge[kMapHexes];
extern char gMapText[100][64];
extern int32_t gMaxX, gMaxY;
extern uint8_t gBeach, gWideRiver;
extern ScenarioStub gScenario;
extern LocRec gLoc[32000];
void SeedRandom(uint32_t seed);

void PlaceLoc(int slot, int x, int y);
void RemoveLoc(int slot);
void StepHex(int d, int n, int x, int y, int* ox, int* oy);
// Border hexes count as off the map too: at 100 by 100, columns and rows 1..98 answer 0.
int IsOffMapHex(int x, int y);
int RandomBelow(int n);
int RollDie(int n);
int32_t RandomBelowLong(int32_t n);

// Each constant is a single bit, so a hex can hold several: swamp with a stream is 0x400 | 0x8 =
// 0x408. Use |= to add one; plain assignment wipes the rest.
constexpr uint32_t HEX_FIELD = 0x1;
constexpr uint32_t HEX_SLOPE = 0x2;
constexpr uint32_t HEX_TREES = 0x4;
constexpr uint32_t HEX_STREAM = 0x8;
constexpr uint32_t HEX_BUILDING = 0x10;
constexpr uint32_t HEX_WOOD_BUILDING = 0x20;
constexpr uint32_t HEX_SECONDARY_ROAD = 0x40;
constexpr uint32_t HEX_PAVED_ROAD = 0x80;
constexpr uint32_t HEX_WOOD_BRIDGE = 0x100;
constexpr uint32_t HEX_STONE_BRIDGE = 0x200;
constexpr uint32_t HEX_SWAMP = 0x400;
constexpr uint32_t HEX_WATER = 0x800;
constexpr uint32_t HEX_ROUGH = 0x1000;
constexpr uint32_t HEX_HOLE = 0x2000;
constexpr uint32_t HEX_WAKE_MARK = 0x4000;
constexpr uint32_t HEX_DUST_MARK = 0x8000;
constexpr uint32_t HEX_MUD = 0x10000;
constexpr uint32_t HEX_HEDGEROW = 0x20000;
constexpr uint32_t HEX_SNOWDRIFTS = 0x40000;
constexpr uint32_t HEX_SOFT_SAND = 0x80000;
constexpr uint32_t HEX_TRENCH = 0x100000;
constexpr uint32_t HEX_VOLCANIC_SAND = 0x200000;
constexpr uint32_t HEX_CLEAR = 0x400000;
constexpr uint32_t HEX_TALL_GRASS = 0x800000;
constexpr uint32_t HEX_PAVED_GROUND = 0x1000000;
constexpr uint32_t HEX_GRASS = 0x4000000;
constexpr uint32_t HEX_RAILWAY = 0x8000000;
constexpr uint32_t HEX_TRAMLINES = 0x10000000;
constexpr uint32_t HEX_IMPASSABLE = 0x40000000;

extern uint8_t gTextColour;
