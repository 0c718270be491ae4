// The small vocabulary the computer's battle preparation shares: map size and fractions of it,
// draws that never see a bound below 1, a side's edge, direction and facing, class lists, the
// carried test and the flags of a hex that may lie outside the map.
#pragma once
#include <cstdint>
#include <initializer_list>

#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/random.h"

namespace deploy {

inline int MapW() {
    return gMaxX;
}
inline int MapH() {
    return gMaxY;
}
// A decimal fraction of a whole number, truncated toward zero: the product of the number and
// the double nearest the fraction, taken in extended precision (0.47 x 100 gives 46).
inline int Share(int n, double fraction) {
    return static_cast<int>(static_cast<long double>(n) * static_cast<long double>(fraction));
}
// RandomBelow (n), 0 .. n - 1; a bound below 1 draws nothing and gives 0, one above 32767 is cut.
inline int Draw(int n) {
    if (n < 1) return 0;
    return RandomBelow(static_cast<int16_t>(n > 32767 ? 32767 : n));
}
// random(a) - random(b), drawn in that order (the operands of a minus are not sequenced).
inline int DrawLess(int a, int b) {
    const int first = Draw(a);
    return first - Draw(b);
}
// RollDie (n), 1 .. n.
inline int Die(int n) {
    return RollDie(static_cast<int16_t>(n));
}
inline int Clamp(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}

inline bool InClasses(int c, std::initializer_list<int> classes) {
    for (int v : classes)
        if (v == c) return true;
    return false;
}

// The side's map edge, 0 or 1 (a stored value other than 1 counts as 0).
inline int SideEdge(int side) {
    return IsSide(side) && gScenario.mapEdge[side] == 1 ? 1 : 0;
}
// Towards the side's own edge: -1 for edge 0, +1 for edge 1.
inline int BackDir(int side) {
    return SideEdge(side) == 1 ? 1 : -1;
}
// East for edge 0, west for edge 1.
inline int SideFacing(int side) {
    return SideEdge(side) == 1 ? DIR_WEST : DIR_EAST;
}
inline int SideMission(int side) {
    return IsSide(side) ? static_cast<int>(gScenario.mission[side]) : static_cast<int>(MISSION_DEFEND);
}
// The battle is a designed scenario (not a generated battle).
inline bool IsDesignedScenario() {
    return gScenario.isScenario != 0;
}
// Assault and Advance attack; Delay and Defend defend.
inline bool SideAttacks(int side) {
    return SideMission(side) < MISSION_DELAY;
}

inline bool IsCarried(int u) {
    return gUnit[u].carrier >= 0;
}
inline bool IsPlayableHex(int x, int y) {
    return IsOffMapHex(x, y) == 0;
}
// The flags of the hex, 0 for a hex outside the map storage.
inline uint32_t FlagsAt(int x, int y) {
    return IsStoreHex(x, y) ? BlockAt(x, y).flags : 0;
}
inline bool HasFlag(int x, int y, uint32_t flags) {
    return (FlagsAt(x, y) & flags) != 0;
}
inline bool IsMinedHex(int x, int y) {
    return IsStoreHex(x, y) && MineAt(x, y) == 1;
}
inline int UnitsInHex(int x, int y) {
    return IsStoreHex(x, y) ? UnitsInHexAt(x, y) : 0;
}
// The objective is set and its hex lies in the playable area.
inline bool IsUsableObjective(int i) {
    if (i < 0 || i >= MAX_VICTORY_HEXES || gScenario.vhX[i] == NO_VICTORY_HEX) return false;
    return IsPlayableHex(gScenario.vhX[i], gScenario.vhY[i]);
}

} // namespace deploy
