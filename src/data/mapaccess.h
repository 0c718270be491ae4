// What the map builders use of the game state, on top of its accessors: neighbour reads that
// answer "none" outside the 160 x 200 storage, one-step neighbours, hill levels and the battle
// settings the map code reads.
#pragma once
#include <cstdint>
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/random.h"

inline bool HasFlag(int x, int y, uint32_t bit) {
    return (BlockAt(x, y).flags & bit) != 0;
}

// Readers for neighbours that may lie outside the storage: there they hold nothing.
inline int16_t RiverAtOr(int x, int y) {
    return IsStoreHex(x, y) ? RiverAt(x, y) : int16_t(-1);
}
inline int16_t RoadAtOr(int x, int y) {
    return IsStoreHex(x, y) ? RoadAt(x, y) : int16_t(-1);
}
inline int16_t PavedAtOr(int x, int y) {
    return IsStoreHex(x, y) ? PavedAt(x, y) : int16_t(-1);
}
inline int16_t FieldAtOr(int x, int y) {
    return IsStoreHex(x, y) ? FieldAt(x, y) : int16_t(-1);
}

// The neighbour of (x, y) one step in direction d (0 east, then clockwise); not bounded.
inline void NeighbourHex(int d, int x, int y, int* nx, int* ny) {
    *nx = x;
    *ny = y;
    StepHex(d, 1, *nx, *ny);
}

// The map size in play, limited to the storage (a size from outside is checked where it enters).
inline int MapCols() {
    return gMaxX < 0 ? 0 : (gMaxX > MAP_STORE_X ? int(MAP_STORE_X) : int(gMaxX));
}
inline int MapRows() {
    return gMaxY < 0 ? 0 : (gMaxY > MAP_STORE_Y ? int(MAP_STORE_Y) : int(gMaxY));
}

// The hex lies in the interior of the map in play (columns 1..gMaxX-2, rows 1..gMaxY-2), and
// so inside the storage.
inline bool IsInnerHex(int x, int y) {
    return x >= 1 && x <= MapCols() - 2 && y >= 1 && y <= MapRows() - 2;
}

// A fraction of a whole number, truncated: the product of the number and the double nearest the
// decimal factor, taken in extended precision (0.47 x 100 gives 46).
inline int TruncatedShare(int n, double factor) {
    return static_cast<int>(static_cast<long double>(n) * static_cast<long double>(factor));
}

// RandomBelow(up) - RandomBelow(down), drawn in that order.
inline int RandomShift(int up, int down) {
    const int a = RandomBelow(static_cast<int16_t>(up));
    return a - RandomBelow(static_cast<int16_t>(down));
}

inline int OppositeDirection(int d) {
    return (d + 3) % 6;
}

// Hill level of a hex: height / 10 limited to 0..15.
inline int HexLevel(int x, int y) {
    const int c = BlockAt(x, y).height / 10;
    return c < 0 ? 0 : (c > 15 ? 15 : c);
}

// Battle settings the map code reads.
enum : int { kClimateDesert = 0, kClimateSummer = 1, kClimateWinter = 2 };
constexpr int kZoneJungle = 3;
inline int BattleClimate() {
    return gScenario.climate;
}
inline int BattleMonth() {
    return gScenario.month;
}
inline int BattleZone() {
    return gScenario.zone;
}
inline int BattleLocation() {
    return gScenario.location;
}
