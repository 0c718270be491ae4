// Path search over the hex map. The open list hands out entries by points left (most first) and
// then by insertion order (earliest first), the same order as a list sorted by InsertOpenEntry and
// taken from its end, without that list's entry limit. All working storage is static, so a search
// allocates nothing, and what a search knows of a hex lies in one 8-byte record stamped with the
// search's number, so nothing is cleared between searches. With no overlay stepping (gReachFrom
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

namespace {

// Expansions after which a search gives up (every hex of the largest map is expanded at most once).
constexpr int kMaxExpansions = 32000;

// The open list: one first-in first-out chain per value of points left, taken from the highest
// value down. Within a value entries leave in the order they came, so equal routes go to the one
// inserted first, exactly as with a sorted list taken from its end. A value never exceeds the one
// being expanded (costs are never negative), so the highest chain is found by stepping down.
struct OpenNode {
    int32_t next;
    uint16_t hex;
    uint8_t dir;
};
constexpr int kValueOffset = 32768; // chain index = value + 32768
constexpr int kChains = 65536;
// Each expanded hex inserts at most six entries, and each hex is expanded at most once.
constexpr int kNodeCapacity = 6 * MAP_HEXES + 1;

OpenNode gNodes[kNodeCapacity];
int32_t gChainHead[kChains], gChainTail[kChains];
// A hex as the current search knows it; a record whose stamp is not the search's is unknown
// (no route yet, not costed).
struct HexWork {
    uint16_t stamp;
    int16_t best; // most points left on arrival so far, -1 none
    int16_t cost; // entry cost, -1 not yet costed
    uint8_t dir;  // direction in which the best route entered
    uint8_t spare;
};
static_assert(sizeof(HexWork) == 8);
HexWork gWork[MAP_HEXES];
uint16_t gChainStamp[kChains]; // a chain whose stamp is not the search's is empty
uint16_t gSearchStamp = 0;
uint8_t gChargeLayer[MAP_HEXES];

inline HexWork& Work(int hex, uint16_t stamp = gSearchStamp) {
    HexWork& w = gWork[hex];
    if (w.stamp != stamp) w = {stamp, -1, -1, 0, 0};
    return w;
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
        Neighbour((Work(HexIndex(x, y)).dir + 3) % 6, x, y, x, y);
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
    CountUnitsPerHex(gOrdersSide);

    MoverTraits m;
    FillMoverTraits(unit, &m);
    if (m.valid && m.computer && !m.engineer) {
        BuildDemolitionLayer(m.side, gChargeLayer);
        m.charges = gChargeLayer;
    }
    const bool cacheCosts = gReachFrom.active == 0;
    if (++gSearchStamp == 0) {
        std::memset(gWork, 0, sizeof gWork);
        std::memset(gChainStamp, 0, sizeof gChainStamp);
        gSearchStamp = 1;
    }
    const bool roadsCostMore = preferRoads && IsSide(gOrdersSide) && gMech[gOrdersSide] != 0;
    // Kept in locals: the byte writes below could otherwise alias them for the compiler.
    const uint16_t stamp = gSearchStamp;
    const int lastX = gMaxX - 2, lastY = gMaxY - 2;

    int nodes = 0, live = 0, top = 0;
    auto insert = [&](int value, int hex, int dir) {
        const int c = value + kValueOffset;
        if (c > top) top = c;
        OpenNode& node = gNodes[nodes];
        node.next = -1;
        node.hex = (uint16_t)hex;
        node.dir = (uint8_t)dir;
        if (gChainStamp[c] != stamp || gChainHead[c] < 0) {
            gChainStamp[c] = stamp;
            gChainHead[c] = nodes;
        } else {
            gNodes[gChainTail[c]].next = nodes;
        }
        gChainTail[c] = nodes;
        ++nodes;
        ++live;
    };
    insert(budget, HexIndex(x0, y0), 0);
    const int goal = HexIndex(x1, y1);
    int expansions = 0;
    bool reached = false;
    while (live > 0 && expansions < kMaxExpansions) {
        while (gChainStamp[top] != stamp || gChainHead[top] < 0)
            --top;
        const OpenNode entry = gNodes[gChainHead[top]];
        gChainHead[top] = entry.next;
        --live;
        if (entry.next >= 0) {
            // The hex after this one is known: start fetching what its neighbours will need.
            const int ahead = gNodes[entry.next].hex;
            for (int col = -MAP_STORE_Y; col <= MAP_STORE_Y; col += MAP_STORE_Y) {
                const int h = ahead + col;
                if (h < 0 || h >= MAP_HEXES) continue;
                __builtin_prefetch(&gBlock[h]);
                __builtin_prefetch(&gWork[h]);
                __builtin_prefetch(&gTerrain[h]);
                __builtin_prefetch(&gWire[h]);
            }
        }
        const int value = top - kValueOffset;
        const int hex = entry.hex;
        HexWork& here = Work(hex, stamp);
        if (here.best > value) continue;
        here.best = (int16_t)value;
        here.dir = entry.dir;
        ++expansions;
        if (hex == goal) {
            reached = true;
            break;
        }
        const int x = hex / MAP_STORE_Y, y = hex % MAP_STORE_Y;
        for (int d = 0; d < 6; ++d) {
            int nx, ny;
            Neighbour(d, x, y, nx, ny);
            if (nx < 1 || nx > lastX || ny < 1 || ny > lastY) continue;
            const int n = HexIndex(nx, ny);
            HexWork& there = Work(n, stamp);
            int cost;
            if (!cacheCosts) {
                cost = HexEntryCostFor(m, nx, ny, 0);
            } else {
                if (there.cost < 0) there.cost = HexEntryCostFor(m, nx, ny, 0);
                cost = there.cost;
            }
            int r = value - cost;
            if (roadsCostMore && (gBlock[n].flags & (HEX_SECONDARY_ROAD | HEX_PAVED_ROAD))) r -= 1;
            if (r <= there.best) continue;
            if (nodes >= kNodeCapacity) return -1; // cannot happen: each hex expands once
            there.best = (int16_t)r;
            insert(r, n, d);
        }
    }
    if (!reached && (expansions >= kMaxExpansions || Work(goal).best < 0)) return -1;
    return TraceRoute(x0, y0, x1, y1);
}

} // namespace

int16_t PathPointsLeft(int x, int y) {
    if (!IsStoreHex(x, y)) return -1;
    const HexWork& w = gWork[HexIndex(x, y)];
    return w.stamp == gSearchStamp ? w.best : (int16_t)-1;
}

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
