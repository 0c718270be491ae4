// Path search over the hex map. The open list is a binary heap ordered by points left (most
// first) and then by insertion order (earliest first): it hands out entries in the same order as
// a list sorted by InsertOpenEntry and taken from its end, without that list's entry limit. All
// working storage is static, so a search allocates nothing. With no overlay stepping (gReachFrom
// inactive) a hex costs the same from every side, so each hex is costed once per search.
#include "rules/movement/pathsearch.h"

#include <algorithm>
#include <cstring>

#include "battle/helpscreens.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "orders/orderstate.h"
#include "rules/movement/movementcosts.h"

PathStep gPath[PATH_CAPACITY];
int16_t gPathCost[MAP_HEXES];
uint8_t gPathDir[MAP_HEXES];

namespace {

// Expansions after which a search gives up (every hex of the largest map is expanded at most once).
constexpr int kMaxExpansions = 32000;

// A heap entry in one 64-bit word: points left + 32768 (bits 42..57), the inverted insertion
// number (bits 24..41, so that earlier entries rank higher among equal points), the hex index
// (bits 8..23) and the direction of arrival (bits 0..7). The larger word is taken first.
using HeapWord = uint64_t;
constexpr int kSeqBits = 18;
constexpr uint32_t kSeqLimit = 1u << kSeqBits;
// Each expanded hex inserts at most six entries, and each hex is expanded at most once.
constexpr int kHeapCapacity = 6 * MAP_HEXES + 1;
static_assert(kHeapCapacity < (int)kSeqLimit);

HeapWord gHeap[kHeapCapacity];
int16_t gCostCache[MAP_HEXES];
uint32_t gCostStamp[MAP_HEXES];
uint32_t gSearchStamp = 0;
uint8_t gChargeLayer[MAP_HEXES];

inline HeapWord MakeHeapWord(int value, uint32_t seq, int hex, int dir) {
    return ((HeapWord)(uint32_t)(value + 32768) << 42) | ((HeapWord)(kSeqLimit - 1 - seq) << 24) |
           ((HeapWord)(uint32_t)hex << 8) | (HeapWord)(uint32_t)dir;
}
inline int HeapValue(HeapWord w) {
    return (int)((w >> 42) & 0xFFFF) - 32768;
}
inline int HeapHex(HeapWord w) {
    return (int)((w >> 8) & 0xFFFF);
}
inline int HeapDir(HeapWord w) {
    return (int)(w & 0xFF);
}

inline bool IsPlayable(int x, int y) {
    return x >= 1 && x <= gMaxX - 2 && y >= 1 && y <= gMaxY - 2;
}

// The neighbour of (x, y) in direction d: odd rows sit half a hex east.
inline void Neighbour(int d, int x, int y, int& nx, int& ny) {
    const int s = y & 1;
    static const int kDx[2][6] = {{1, 0, -1, -1, -1, 0}, {1, 1, 0, -1, 0, 1}};
    static const int kDy[6] = {0, 1, 1, 0, -1, -1};
    nx = x + kDx[s][d];
    ny = y + kDy[d];
}

int TraceRoute(int x0, int y0, int x1, int y1) {
    int x = x1, y = y1, n = 0;
    while ((x != x0 || y != y0) && n < PATH_CAPACITY) {
        gPath[n].x = (int16_t)x;
        gPath[n].y = (int16_t)y;
        ++n;
        Neighbour((gPathDir[HexIndex(x, y)] + 3) % 6, x, y, x, y);
        if (IsOffMapHex(x, y)) return -1;
    }
    return (x == x0 && y == y0) ? n : -1;
}

int SearchPath(int unit, int budget, int x0, int y0, int x1, int y1, bool preferRoads) {
    if (x0 == x1 && y0 == y1) return 0;
    if (IsOffMapHex(x0, y0) || IsOffMapHex(x1, y1)) return -1;
    if (HexDistance(x0, y0, x1, y1) == 1) {
        if (HexEntryCost(x1, y1, unit, 0) >= IMPASSABLE_COST) return -1;
        gPath[0].x = (int16_t)x1;
        gPath[0].y = (int16_t)y1;
        return 1;
    }
    if (budget > 32767) budget = 32767;
    if (budget < -32768) budget = -32768;
    std::fill(gPathCost, gPathCost + MAP_HEXES, (int16_t)-1);
    CountUnitsPerHex(gOrdersSide);

    MoverTraits m;
    FillMoverTraits(unit, &m);
    if (m.valid && m.computer && !m.engineer) {
        BuildDemolitionLayer(m.side, gChargeLayer);
        m.charges = gChargeLayer;
    }
    const bool cacheCosts = gReachFrom.active == 0;
    if (cacheCosts && ++gSearchStamp == 0) {
        std::memset(gCostStamp, 0, sizeof gCostStamp);
        gSearchStamp = 1;
    }
    const bool roadsCostMore = preferRoads && IsSide(gOrdersSide) && gMech[gOrdersSide] != 0;

    int heapSize = 0;
    uint32_t seq = 0;
    gHeap[heapSize++] = MakeHeapWord(budget, seq++, HexIndex(x0, y0), 0);
    const int goal = HexIndex(x1, y1);
    int expansions = 0;
    bool reached = false;
    while (heapSize > 0 && expansions < kMaxExpansions) {
        std::pop_heap(gHeap, gHeap + heapSize);
        const HeapWord top = gHeap[--heapSize];
        const int value = HeapValue(top);
        const int hex = HeapHex(top);
        if (gPathCost[hex] > value) continue;
        gPathCost[hex] = (int16_t)value;
        gPathDir[hex] = (uint8_t)HeapDir(top);
        ++expansions;
        if (hex == goal) {
            reached = true;
            break;
        }
        const int x = hex / MAP_STORE_Y, y = hex % MAP_STORE_Y;
        for (int d = 0; d < 6; ++d) {
            int nx, ny;
            Neighbour(d, x, y, nx, ny);
            if (!IsPlayable(nx, ny)) continue;
            const int n = HexIndex(nx, ny);
            int cost;
            if (cacheCosts) {
                if (gCostStamp[n] != gSearchStamp) {
                    gCostCache[n] = HexEntryCostFor(m, nx, ny, 0);
                    gCostStamp[n] = gSearchStamp;
                }
                cost = gCostCache[n];
            } else {
                cost = HexEntryCostFor(m, nx, ny, 0);
            }
            int r = value - cost;
            if (roadsCostMore && (gBlock[n].flags & (HEX_SECONDARY_ROAD | HEX_PAVED_ROAD))) r -= 1;
            if (r <= gPathCost[n]) continue;
            if (heapSize >= kHeapCapacity) return -1; // cannot happen: each hex expands once
            gPathCost[n] = (int16_t)r;
            gHeap[heapSize++] = MakeHeapWord(r, seq++, n, d);
            std::push_heap(gHeap, gHeap + heapSize);
        }
    }
    if (!reached && (expansions >= kMaxExpansions || gPathCost[goal] < 0)) return -1;
    return TraceRoute(x0, y0, x1, y1);
}

} // namespace

int FindPath(int unit, int budget, int x0, int y0, int x1, int y1) {
    return SearchPath(unit, budget, x0, y0, x1, y1, false);
}

int FindPathPreferRoads(int unit, int budget, int x0, int y0, int x1, int y1) {
    return SearchPath(unit, budget, x0, y0, x1, y1, true);
}

int InsertOpenEntry(int x, int y, int dir, int count, int value, OpenEntry* list) {
    if (count < 0) count = 0;
    int lo = 0, hi = count + 1, pos = count;
    while (hi - lo > 1) {
        const int mid = lo + (hi - lo + 1) / 2;
        if (list[mid - 1].value < value) {
            lo = mid;
        } else {
            hi = mid;
            pos = mid - 1;
        }
    }
    std::memmove(&list[pos + 1], &list[pos], sizeof(OpenEntry) * (size_t)(count - pos));
    list[pos] = {(int16_t)x, (int16_t)y, (int16_t)value, (int16_t)dir};
    return count + 1;
}

int CountUnitsPerHex(int side) {
    std::memset(gUnitsInHex, 0, sizeof gUnitsInHex);
    const int count = UnitLoopCount();
    const bool computersOwn = IsComputerSide(side);
    for (int u = 0; u < count; ++u) {
        if (!gUnit[u].inUse) continue;
        const LocRec& loc = gLoc[u];
        if (IsOffMapHex(loc.x, loc.y)) continue;
        int add = 1;
        if (computersOwn && loc.side == side && gUnit[u].status > UNIT_ROUTED) add = 2;
        uint8_t& n = gUnitsInHex[HexIndex(loc.x, loc.y)];
        n = (uint8_t)std::min(255, n + add);
    }
    UnitPlacedHook();
    return count;
}
