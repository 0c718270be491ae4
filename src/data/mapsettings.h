// Settings and working values of the map builders that several map passes share: the generator's
// flags read by the fix-ups and painters, the location's ground options and the map editor's
// brush choices.
#pragma once
#include <cstdint>

extern uint8_t gRiverRandomCourse; // 1 = the river-crossing map's river takes a random course

extern int16_t gJungle;      // the generated map is jungle
extern int16_t gGenStreams;  // generator's stream level, read by the bank scatter
extern uint8_t gRiverFrozen; // the river of a river-crossing map freezes to thick ice
extern uint8_t gAridTerrain; // the location asks for arid ground

// Generator settings, loaded from a location preset or typed on the generator screen.
extern int16_t gRoadCode;
extern int16_t gTerrainMod;
extern int16_t gFieldLevel;
extern int16_t gRiverTrees;
extern int16_t gRiverMarsh;
extern int16_t gRiverMud;
extern int16_t gRiverRough;
extern int16_t gMudLevel;
extern int16_t gOrchardLevel;
extern int16_t gLakeLevel;
extern int16_t gMarshLevel;
extern int16_t gRiverWidthPreset; // -1: ask for the river width; 0..9: width preset + 1
extern uint8_t gRiverAsStreams;   // the crossing river is made of two streams

// Working values of the generation under way.
extern int16_t gGenHills;
extern int16_t gGenUrban;
extern int16_t gGenTrees;
extern int16_t gGenRough;
extern int16_t gGenBigTown;   // 1 when the urbanisation is above 7
extern int16_t gCityMap;      // 1 when the urbanisation is 5 or more after scaling
extern int16_t gPavementType; // terrain type of the pavement: 47, 482 brick or 483 cobblestones
extern int16_t gBuildingSize; // 0: the building pass chooses sizes itself
extern uint8_t gBroadRiver;   // the generated river is 5 or more hexes wide; never stored

// Sector grids of the generation: one byte per sector of 10 x 10 hexes, 10 columns by 8 rows,
// index column * 8 + row. A sector outside the grid reads as 0 and a mark on it is dropped.
constexpr int kSectorCols = 10;
constexpr int kSectorRows = 8;
extern uint8_t gSectorGrid[kSectorCols * kSectorRows];
extern uint8_t gTownGrid[kSectorCols * kSectorRows];
// The cell of sector (xs, ys); the sector of hex (x, y) is (x / 10, y / 10).
int SectorCell(const uint8_t* grid, int xs, int ys);
void MarkSectorCell(uint8_t* grid, int xs, int ys, int value);

// Map editor brush choices, reset to 1 with the map.
extern int16_t gOrchardChoice;
extern int16_t gTreeChoice;
extern int16_t gCropChoice;
extern int16_t gGroundChoice;

int IsRiverFrozen();
