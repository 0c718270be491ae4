// Checked access to the hex layers for the map builders: every read or write goes through one of
// these, so a coordinate outside the 160 x 200 storage is caught (or, for the *Or readers,
// answers "none" as a neighbour outside the storage must).
#pragma once
#include <cassert>
#include <cstdint>
#include "mapgen/state_gaps.h"

inline bool IsInStorage(int x, int y) { return x >= 0 && x < kMapCols && y >= 0 && y < kMapRows; }
inline bool IsInMap(int x, int y) { return x >= 0 && x < gMaxX && y >= 0 && y < gMaxY; }
inline int HexIndex(int x, int y) {
    assert(IsInStorage(x, y));
    return x * kMapRows + y;
}

inline BlockRec& HexRec(int x, int y) { return gBlock[HexIndex(x, y)]; }
inline int16_t& TerrainTile(int x, int y) { return gTerrain[HexIndex(x, y)]; }
inline int16_t& RiverTile(int x, int y) { return gRiver[HexIndex(x, y)]; }
inline int16_t& RoadTile(int x, int y) { return gRoad[HexIndex(x, y)]; }
inline int16_t& PavedTile(int x, int y) { return gPaved[HexIndex(x, y)]; }
inline int16_t& FieldTile(int x, int y) { return gField[HexIndex(x, y)]; }
inline int16_t& SmokeTile(int x, int y) { return gSmoke[HexIndex(x, y)]; }
inline int16_t& TerId(int x, int y) { return gTerId[HexIndex(x, y)]; }
inline EdgeRec& HexEdge(int x, int y) { return gEdge[HexIndex(x, y)]; }
inline int TerIdAt(int x, int y) { return gTerId[HexIndex(x, y)]; }

inline bool HasFlag(int x, int y, uint32_t bit) { return (HexRec(x, y).flags & bit) != 0; }

// Readers for neighbours that may lie outside the storage: there they hold nothing.
inline int16_t RiverTileOr(int x, int y) { return IsInStorage(x, y) ? RiverTile(x, y) : int16_t(-1); }
inline int16_t RoadTileOr(int x, int y) { return IsInStorage(x, y) ? RoadTile(x, y) : int16_t(-1); }
inline int16_t PavedTileOr(int x, int y) { return IsInStorage(x, y) ? PavedTile(x, y) : int16_t(-1); }
inline int16_t FieldTileOr(int x, int y) { return IsInStorage(x, y) ? FieldTile(x, y) : int16_t(-1); }

// The neighbour of (x, y) one step in direction d (0 east, then clockwise).
inline void NeighbourHex(int d, int x, int y, int* nx, int* ny) { StepHex(d, 1, x, y, nx, ny); }

inline int OppositeDirection(int d) { return (d + 3) % 6; }

// Hill level of a hex: height / 10 limited to 0..15.
inline int HexLevel(int x, int y) {
    const int c = HexRec(x, y).height / 10;
    return c < 0 ? 0 : (c > 15 ? 15 : c);
}

// Battle settings the map code reads.
enum : int { kClimateDesert = 0, kClimateSummer = 1, kClimateWinter = 2 };
constexpr int kZoneJungle = 3;
inline int BattleClimate() { return gScenario.climate; }
inline int BattleMonth() { return gScenario.month; }
inline int BattleZone() { return gScenario.zone; }
inline int BattleLocation() { return gScenario.location; }
