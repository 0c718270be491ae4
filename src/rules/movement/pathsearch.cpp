// Path search over the hex map, in two passes. The first searches back from the goal, ordered by
// the cost so far plus the least the way to the start can cost (each ring round the start costs
// at least its cheapest hex, each step beyond at least the mover's least entry cost). It reaches
// the start with the cost of the cheapest route and goes on through the entries of that same
// order value, so that it has settled every hex of every cheapest route with its exact cost to
// the goal. The second is the search from the start that decides the route: its open list hands
// out entries by points left (most first) and then by insertion order (earliest first), the same
// order as a list sorted by InsertOpenEntry and taken from its end, without that list's entry
// limit. Which of several cheapest routes it takes depends only on the hexes that lie on
// cheapest routes, so it enters only hexes the first pass shows to lie on one, and gives the
// same route as a search that entered every hex within reach. All working storage is static, so
// a search allocates nothing, and what a search knows of a hex lies in one 8-byte record stamped
// with the search's number, so nothing is cleared between searches. With no overlay stepping
// (gReachFrom inactive) a hex costs the same from every side, so each hex is costed once per
// search.
#include "rules/movement/pathsearch.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "ui/helpscreens.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/orderstate.h"
#include "rules/movement/movementcosts.h"

PathStep gPath[PATH_CAPACITY];

namespace {

// Expansions after which a search gives up (every hex of the largest map is expanded at most once).
constexpr int kMaxExpansions = 32000;

// The open list: one first-in first-out chain per key, taken from the highest key down. Within a
// key entries leave in the order they came, so equal routes go to the one inserted first, exactly
// as with a sorted list taken from its end. A key never exceeds the one being expanded (costs are
// never negative and the estimate of the first pass never falls by more than the cost of a
// step), so the highest chain is found by stepping down, over a bit a chain that says whether
// it holds entries, 64 chains a word.
struct OpenNode {
    int32_t next;
    uint16_t hex;
    int16_t tag; // the first pass: the cost to the goal it was entered with; the second: its direction
};
constexpr int kKeyOffset = 32768; // chain index = key + 32768
constexpr int kChains = 65536;
// Each expanded hex inserts at most six entries, and each hex is expanded at most once.
constexpr int kNodeCapacity = 6 * MAP_HEXES + 1;

OpenNode gNodes[kNodeCapacity];
int32_t gChainHead[kChains], gChainTail[kChains];
uint64_t gChainBits[kChains / 64];

// A hex as the current search knows it; a record whose stamp is not the search's is unknown
// (no route yet, not costed).
struct HexWork {
    uint16_t stamp;
    int16_t best; // most points left on arrival so far, -1 none
    int16_t cost; // entry cost, -1 not yet costed
    int16_t rest; // least cost from here to the goal found so far, -1 none
};
static_assert(sizeof(HexWork) == 8);
HexWork gWork[MAP_HEXES];
uint16_t gSearchStamp = 0;
// The direction in which the route pass entered a hex it expanded, read back along the route.
uint8_t gEnteredDir[MAP_HEXES];
uint8_t gChargeLayer[MAP_HEXES];

inline HexWork& Work(int hex, uint16_t stamp = gSearchStamp) {
    HexWork& w = gWork[hex];
    if (w.stamp != stamp) w = {stamp, -1, -1, -1};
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

// The same step as a change of hex index, by row parity and direction.
constexpr int kIndexStep[2][6] = {{MAP_STORE_Y, 1, 1 - MAP_STORE_Y, -MAP_STORE_Y, -1 - MAP_STORE_Y, -1},
                                  {MAP_STORE_Y, 1 + MAP_STORE_Y, 1, -MAP_STORE_Y, -1, MAP_STORE_Y - 1}};

// Steps between two hexes of the layout Neighbour walks: a route from one to the other has at
// least this many.
inline int StepsBetween(int x0, int y0, int x1, int y1) {
    const int q = (x0 - (y0 >> 1)) - (x1 - (y1 >> 1)), r = y0 - y1;
    return (std::abs(q) + std::abs(r) + std::abs(q + r)) >> 1;
}

// A step in direction d changes the skewed coordinates StepsBetween counts in (q = x - y / 2,
// r = y) by the same amounts on every row, so the distance of each neighbour follows from the
// hex's.
constexpr int kSkewedDq[6] = {1, 0, -1, -1, 0, 1};
constexpr int kSkewedDr[6] = {0, 1, 1, 0, -1, -1};

int TraceRoute(int x0, int y0, int x1, int y1) {
    int x = x1, y = y1, n = 0;
    while ((x != x0 || y != y0) && n < PATH_CAPACITY) {
        gPath[n].x = (int16_t)x;
        gPath[n].y = (int16_t)y;
        ++n;
        Neighbour((gEnteredDir[HexIndex(x, y)] + 3) % 6, x, y, x, y);
        if (IsOffMapHex(x, y)) return -1;
    }
    return (x == x0 && y == y0) ? n : -1;
}

constexpr int kMostSteps = MAP_STORE_X + MAP_STORE_Y; // more than any two hexes lie apart
// Rings costed round the start for the estimate of the first pass.
constexpr int kRings = 60;
// The least ring that, walked whole, has the rest costed by columns.
constexpr int kWholeRing = 12;

// What both passes of a search share.
struct Search {
    MoverTraits m;
    bool cacheCosts, roadsCostMore;
    uint16_t stamp;
    int lastX, lastY;
    int goal, goalX, goalY;
    int leastCost; // no hex costs the mover less
    // The least a route from the start can cost up to a hex so many steps from it.
    int toStart[kMostSteps + 1];
    int budget;
};

// The open list of a pass: a local of the pass, so that its counts stay in registers.
struct OpenList {
    int nodes, live;
    int top, low; // the highest chain that may hold entries, and the lowest one used
};

inline void StartList(OpenList& l) {
    l.nodes = l.live = 0;
    l.top = 0;
    l.low = kChains - 1;
}

// Clears the bits the pass left set (every chain it used lies between low and top).
inline void EndList(const OpenList& l) {
    if (l.low <= l.top)
        std::memset(&gChainBits[l.low >> 6], 0, sizeof(uint64_t) * ((l.top >> 6) - (l.low >> 6) + 1));
}

inline void NoteChain(OpenList& l, int c) {
    if (c > l.top) l.top = c;
    if (c < l.low) l.low = c;
}

inline void Insert(OpenList& l, int key, int hex, int tag) {
    const int c = key + kKeyOffset;
    NoteChain(l, c);
    OpenNode& node = gNodes[l.nodes];
    node.next = -1;
    node.hex = (uint16_t)hex;
    node.tag = (int16_t)tag;
    uint64_t& bits = gChainBits[c >> 6];
    const uint64_t bit = (uint64_t)1 << (c & 63);
    if (!(bits & bit)) {
        bits |= bit;
        gChainHead[c] = l.nodes;
    } else {
        gNodes[gChainTail[c]].next = l.nodes;
    }
    gChainTail[c] = l.nodes;
    ++l.nodes;
    ++l.live;
}

// The same, except that the entry leaves before the others of its key.
inline void InsertInFront(OpenList& l, int key, int hex, int tag) {
    const int c = key + kKeyOffset;
    NoteChain(l, c);
    OpenNode& node = gNodes[l.nodes];
    node.hex = (uint16_t)hex;
    node.tag = (int16_t)tag;
    uint64_t& bits = gChainBits[c >> 6];
    const uint64_t bit = (uint64_t)1 << (c & 63);
    node.next = (bits & bit) ? gChainHead[c] : -1;
    bits |= bit;
    gChainHead[c] = l.nodes;
    ++l.nodes;
    ++l.live;
}

// Takes the first entry of the highest key; its key is l.top - kKeyOffset.
inline OpenNode TakeFirst(OpenList& l) {
    int word = l.top >> 6;
    uint64_t bits = gChainBits[word] & (~(uint64_t)0 >> (63 - (l.top & 63)));
    while (bits == 0)
        bits = gChainBits[--word];
    l.top = word * 64 + 63 - __builtin_clzll(bits);
    const OpenNode entry = gNodes[gChainHead[l.top]];
    gChainHead[l.top] = entry.next;
    if (entry.next < 0) gChainBits[word] &= ~((uint64_t)1 << (l.top & 63));
    --l.live;
    return entry;
}

// Points a step onto hex n costs, the road rule included; there is the hex's work record, which
// keeps the cost when it is the same from every side.
inline int RuleCost(const Search& s, int x, int y) {
    const int cost = HexEntryCostFor(s.m, x, y, 0);
    return s.roadsCostMore && (gBlock[HexIndex(x, y)].flags & (HEX_SECONDARY_ROAD | HEX_PAVED_ROAD))
               ? cost + 1
               : cost;
}
inline int StepCost(const Search& s, HexWork& there, int x, int y) {
    if (!s.cacheCosts) return RuleCost(s, x, y);
    if (there.cost < 0) there.cost = (int16_t)RuleCost(s, x, y);
    return there.cost;
}
inline int StepCost(const Search& s, int x, int y) {
    return StepCost(s, Work(HexIndex(x, y), s.stamp), x, y);
}

// Fills a table of the least a route from the hex (x, y) can cost by the steps it goes, the hex
// itself not counted. A route enters at least one hex of each ring round (x, y) on its way, so
// the least entry costs of the rings add up; the rings are costed out to rings steps, and beyond
// that each step costs at least the mover's least entry cost. The table grows by no more from
// one entry to the next than any hex of that ring costs.
//
// A ring is walked along its six sides and is done as soon as a hex in it costs the least any
// hex can. Where no hex near (x, y) costs that little, every ring must be costed whole; once a
// ring of kWholeRing steps needed that, the rings beyond it are costed column by column over
// their box, which reads each layer of the map in runs instead of a line per hex (the minimum
// of a ring is the same either way).
void FillRingCosts(Search& s, int x0, int y0, int rings, int* table) {
    int ringLeast[kRings + 1];
    int walked = 1;
    for (; walked <= rings; ++walked) {
        const int j = walked;
        int least = IMPASSABLE_COST, x = x0, y = y0, seen = 0;
        for (int i = 0; i < j; ++i)
            Neighbour(4, x, y, x, y);
        for (int side = 0; side < 6 && least > s.leastCost; ++side)
            for (int i = 0; i < j && least > s.leastCost; ++i, ++seen) {
                if (x >= 1 && x <= s.lastX && y >= 1 && y <= s.lastY)
                    least = std::min(least, StepCost(s, x, y));
                Neighbour(side, x, y, x, y);
            }
        ringLeast[j] = least;
        if (j >= kWholeRing && seen == 6 * j && least > s.leastCost) break;
    }
    if (walked < rings) {
        for (int j = walked + 1; j <= rings; ++j)
            ringLeast[j] = IMPASSABLE_COST;
        const int xa = std::max(1, x0 - rings - 1), xb = std::min(s.lastX, x0 + rings + 1);
        const int ya = std::max(1, y0 - rings), yb = std::min(s.lastY, y0 + rings);
        for (int x = xa; x <= xb; ++x)
            for (int y = ya; y <= yb; ++y) {
                const int j = StepsBetween(x, y, x0, y0);
                if (j <= walked || j > rings || ringLeast[j] <= s.leastCost) continue;
                ringLeast[j] = std::min(ringLeast[j], StepCost(s, x, y));
            }
    }
    int sum = 0;
    table[0] = 0;
    for (int j = 1; j <= kMostSteps; ++j) {
        sum += j <= rings ? ringLeast[j] : s.leastCost;
        if (sum > 32767) sum = 32767;
        table[j] = sum;
    }
}

// The least cost of a route from the goal back to the start, -1 when none fits the budget: a
// search from the goal that enters the hexes in reverse, ordered by the cost so far plus the
// least the way to the start can cost. Every hex it settles knows the least cost from it to the
// goal. A hex of a cheapest route is ordered no later than the start (its
// estimate is no more than that route's cost), so once the start is settled the search goes on
// only through the entries of the start's order value.
int LeastRouteCost(const Search& s, int x0, int y0) {
    OpenList list;
    StartList(list);
    const int start = HexIndex(x0, y0);
    const int q0 = x0 - (y0 >> 1);
    Work(s.goal, s.stamp).rest = 0;
    Insert(list, s.budget - s.toStart[StepsBetween(s.goalX, s.goalY, x0, y0)], s.goal, 0); // rest 0
    const HexWork fresh = {s.stamp, -1, -1, -1};
    const uint16_t stamp = s.stamp;
    const int budget = s.budget, lastX = s.lastX, lastY = s.lastY;
    const int* const toStart = s.toStart;
    int expansions = 0, found = -1, foundKey = 0;
    while (list.live > 0 && expansions < kMaxExpansions) {
        const OpenNode entry = TakeFirst(list);
        if (found >= 0 && list.top != foundKey) break;
        const int hex = entry.hex;
        HexWork& here = gWork[hex];
        // An entry is made only for a cost to the goal better than the hex had, so one whose cost
        // the hex no longer has was bettered since, and the one that has it settles the hex.
        if (here.rest != entry.tag) continue;
        ++expansions;
        const int rest = entry.tag;
        if (hex == start) {
            found = rest;
            foundKey = list.top;
            continue;
        }
        const int x = hex / MAP_STORE_Y, y = hex % MAP_STORE_Y;
        const int onward = rest + StepCost(s, here, x, y);
        const int q = x - (y >> 1) - q0, r = y - y0;
        const int keyBase = budget - onward;
        const int* step = kIndexStep[y & 1];
        // Offers the neighbour in direction d the route through here.
        const auto offer = [&](int d) __attribute__((always_inline)) {
            const int n = hex + step[d];
            HexWork& there = gWork[n];
            if (there.stamp != stamp)
                there = fresh;
            else if ((uint16_t)there.rest <= onward) // known (not -1) and no worse
                return;
            const int dq = q + kSkewedDq[d], dr = r + kSkewedDr[d];
            const int key = keyBase - toStart[(std::abs(dq) + std::abs(dr) + std::abs(dq + dr)) >> 1];
            if (key < 0) return; // no route through here fits the budget
            there.rest = (int16_t)onward;
            InsertInFront(list, key, n, onward);
        };
        if (x > 1 && x < lastX && y > 1 && y < lastY) { // every neighbour on the map
            offer(0);
            offer(1);
            offer(2);
            offer(3);
            offer(4);
            offer(5);
        } else {
            for (int d = 0; d < 6; ++d) {
                int nx, ny;
                Neighbour(d, x, y, nx, ny);
                if (nx >= 1 && nx <= lastX && ny >= 1 && ny <= lastY) offer(d);
            }
        }
    }
    EndList(list);
    return found;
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

    Search s;
    FillMoverTraits(unit, &s.m);
    if (s.m.valid && s.m.computer && !s.m.engineer) {
        BuildDemolitionLayer(s.m.side, gChargeLayer);
        s.m.charges = gChargeLayer;
    }
    s.cacheCosts = gReachFrom.active == 0;
    if (++gSearchStamp == 0) {
        std::memset(gWork, 0, sizeof gWork);
        gSearchStamp = 1;
    }
    s.roadsCostMore = preferRoads && IsSide(gOrdersSide) && gMech[gOrdersSide] != 0;
    s.stamp = gSearchStamp;
    s.lastX = gMaxX - 2;
    s.lastY = gMaxY - 2;
    s.goal = HexIndex(x1, y1);
    s.goalX = x1;
    s.goalY = y1;
    s.leastCost = LeastEntryCost(s.m);
    s.budget = budget;

    if (budget < 0) return -1; // not even the start can be entered
    const int rings = std::min(kRings, StepsBetween(x0, y0, x1, y1) / 2);
    FillRingCosts(s, x0, y0, rings, s.toStart);
    const int routeCost = LeastRouteCost(s, x0, y0);
    if (routeCost < 0) return -1;

    // The route. A hex is entered only while the goal may still be reached from it at routeCost:
    // the first pass settled every hex of a cheapest route with its exact cost to the goal, and
    // for any other hex it holds no cost or one no less than the true one, which with the points
    // spent comes to more than routeCost.
    OpenList list;
    StartList(list);
    Insert(list, budget, HexIndex(x0, y0), 0);
    int expansions = 0;
    bool reached = false;
    while (list.live > 0 && expansions < kMaxExpansions) {
        const OpenNode entry = TakeFirst(list);
        const int value = list.top - kKeyOffset;
        const int hex = entry.hex;
        HexWork& here = Work(hex, s.stamp);
        if (here.best > value) continue;
        here.best = (int16_t)value;
        gEnteredDir[hex] = (uint8_t)entry.tag;
        ++expansions;
        if (hex == s.goal) {
            reached = true;
            break;
        }
        const int x = hex / MAP_STORE_Y, y = hex % MAP_STORE_Y;
        const bool inner = x > 1 && x < s.lastX && y > 1 && y < s.lastY; // every neighbour on the map
        for (int d = 0; d < 6; ++d) {
            if (!inner) {
                int nx, ny;
                Neighbour(d, x, y, nx, ny);
                if (nx < 1 || nx > s.lastX || ny < 1 || ny > s.lastY) continue;
            }
            const int n = hex + kIndexStep[y & 1][d];
            HexWork& there = gWork[n];
            if (there.stamp != s.stamp || there.rest < 0) continue;
            const int r = value - StepCost(s, there, n / MAP_STORE_Y, n % MAP_STORE_Y);
            if (r <= there.best || budget - r + there.rest > routeCost) continue;
            there.best = (int16_t)r;
            Insert(list, r, n, d);
        }
    }
    EndList(list);
    if (!reached) return -1;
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
