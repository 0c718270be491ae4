// Path search routes against the search that bounds nothing: a search from the start that takes
// every hex within the budget in order of points left until the goal comes up. Ten thousand
// searches on a map of mixed ground, crowding and obstacles, with movers of every kind, both
// forms of the search, budgets that do and do not reach, overlay stepping and winter; routes
// across the largest map; and the least entry cost the search counts on.
#include <algorithm>
#include <cstring>
#include <random>

#include "data/hexgeometry.h"
#include "data/orderstate.h"
#include "rules/movement/movementcosts.h"
#include "rules/movement/pathsearch.h"
#include "support/rulesfixture.h"

namespace {

using namespace rules_test;

// The unbounded search, with its own route list. Its open list is one first-in first-out chain
// per value of points left, taken from the highest value down; its work records are stamped
// with the search's number.
struct UnboundedNode {
    // Index in gUNodes of the entry behind this one in its chain; -1 ends the chain.
    int32_t next;
    uint16_t hex;
    // The direction of the step that entered the hex. The trace back from the goal turns it round.
    uint8_t dir;
};
struct UnboundedWork {
    uint16_t stamp;
    // Both start at -1. For best, the most points left on arrival so far, that means not reached;
    // for cost, the kept entry cost, it means not asked yet.
    int16_t best, cost;
    uint8_t dir;
};
// Big enough without a bounds check in insert: so long as no entry cost is negative, a hex is
// expanded at most once and adds at most six entries, and the start adds one more.
UnboundedNode gUNodes[6 * MAP_HEXES + 1];
// Indexed by points left plus 32768, so every 16-bit value has its own chain. A head or tail means
// something only while gUChainStamp holds the current search's number.
int32_t gUHead[65536], gUTail[65536];
uint16_t gUChainStamp[65536];
UnboundedWork gUWork[MAP_HEXES];
uint16_t gUStamp = 0;
uint8_t gUCharges[MAP_HEXES];
// Runs from the goal back to the hex next to the start, the order gPath is compared in; the start
// itself is left out.
PathStep gURoute[MAP_HEXES];

// Gives a hex's record, resetting it on first use in a search, so that nothing has to be cleared
// between searches. Read records through this and not from gUWork, or values of an earlier search
// come back.
UnboundedWork& UWork(int hex) {
    UnboundedWork& w = gUWork[hex];
    if (w.stamp != gUStamp) w = {gUStamp, -1, -1, 0};
    return w;
}

// Odd rows lie half a hex further along x, so the diagonal steps depend on the row: direction 1
// leads from (10, 10) to (10, 11), but from (10, 11) to (11, 12). Directions d and d + 3 are
// opposite. The position is taken by value, so a caller may pass the same variables as input and
// output.
void StepFrom(int d, int x, int y, int& nx, int& ny) {
    static const int kDx[2][6] = {{1, 0, -1, -1, -1, 0}, {1, 1, 0, -1, 0, 1}};
    static const int kDy[6] = {0, 1, 1, 0, -1, -1};
    nx = x + kDx[y & 1][d];
    ny = y + kDy[d];
}

// Returns the number of steps with the route in gURoute, 0 when start and goal are the same hex,
// or -1 for no route. The same-hex test comes before the map test, so it gives 0 even off the map.
int UnboundedSearch(int unit, int budget, int x0, int y0, int x1, int y1, bool preferRoads) {
    if (x0 == x1 && y0 == y1) return 0;
    if (IsOffMapHex(x0, y0) || IsOffMapHex(x1, y1)) return -1;
    // A neighbouring goal is settled by its entry cost alone: neither the budget nor the extra
    // point for roads plays a part.
    if (HexDistance(x0, y0, x1, y1) == 1) {
        if (HexEntryCost(x1, y1, unit, 0) >= IMPASSABLE_COST) return -1;
        gURoute[0] = {(int16_t)x1, (int16_t)y1};
        return 1;
    }
    // Keeps value + 32768 within 0 to 65535, the range of the chain arrays.
    budget = std::clamp(budget, -32768, 32767);
    CountUnitsPerHex(gOrdersSide);
    MoverTraits m;
    FillMoverTraits(unit, &m);
    // Only a computer mover that is not an engineer gets the demolition layer. It has to be in
    // place before the first cost is asked, as the costs are worked out from these traits.
    if (m.valid && m.computer && !m.engineer) {
        BuildDemolitionLayer(m.side, gUCharges);
        m.charges = gUCharges;
    }
    // While gReachFrom is active the cost is asked afresh at every look at a hex; otherwise one
    // answer per hex serves the whole search.
    const bool cacheCosts = gReachFrom.active == 0;
    // The 16-bit number comes round to 0 after 65535 searches. Old stamps would then match again,
    // so they are wiped and numbering restarts at 1, leaving 0 to mean never used.
    if (++gUStamp == 0) {
        std::memset(gUWork, 0, sizeof gUWork);
        std::memset(gUChainStamp, 0, sizeof gUChainStamp);
        gUStamp = 1;
    }
    const bool roadsCostMore = preferRoads && IsSide(gOrdersSide) && gMech[gOrdersSide] != 0;
    int nodes = 0, live = 0, top = 0;
    // Adds behind the tail, so among equal values the entry inserted first is taken first. That
    // order decides between routes of equal cost and must not change.
    auto insert = [&](int value, int hex, int dir) {
        const int c = value + 32768;
        top = std::max(top, c);
        gUNodes[nodes] = {-1, (uint16_t)hex, (uint8_t)dir};
        // An emptied chain has head -1 but still an old tail, so it is started anew like one left
        // from an earlier search.
        if (gUChainStamp[c] != gUStamp || gUHead[c] < 0) {
            gUChainStamp[c] = gUStamp;
            gUHead[c] = nodes;
        } else {
            gUNodes[gUTail[c]].next = nodes;
        }
        gUTail[c] = nodes++;
        ++live;
    };
    insert(budget, HexIndex(x0, y0), 0);
    const int goal = HexIndex(x1, y1);
    int expansions = 0;
    bool reached = false;
    while (live > 0 && expansions < 32000) {
        // Cannot run off the bottom: live is above zero, so some chain at or below top still holds
        // an entry.
        while (gUChainStamp[top] != gUStamp || gUHead[top] < 0)
            --top;
        const UnboundedNode entry = gUNodes[gUHead[top]];
        gUHead[top] = entry.next;
        --live;
        const int value = top - 32768;
        UnboundedWork& here = UWork(entry.hex);
        // An overtaken entry is dropped here. If a hex was inserted with 40 points and later with
        // 42, the 42 is taken first and the 40 finds best already higher.
        if (here.best > value) continue;
        here.best = (int16_t)value;
        // Set when an entry is taken, not when it is inserted, so the direction belongs to the
        // arrival with the most points left.
        here.dir = entry.dir;
        ++expansions;
        // The search ends when the goal is taken, not when it is first given points, since a
        // better arrival may still be waiting in a higher chain.
        if (entry.hex == goal) {
            reached = true;
            break;
        }
        const int x = entry.hex / MAP_STORE_Y, y = entry.hex % MAP_STORE_Y;
        for (int d = 0; d < 6; ++d) {
            int nx, ny;
            StepFrom(d, x, y, nx, ny);
            // The outer ring of the map is never entered.
            if (nx < 1 || nx > gMaxX - 2 || ny < 1 || ny > gMaxY - 2) continue;
            const int n = HexIndex(nx, ny);
            UnboundedWork& there = UWork(n);
            int cost;
            if (!cacheCosts) {
                cost = HexEntryCostFor(m, nx, ny, 0);
            } else {
                if (there.cost < 0) there.cost = HexEntryCostFor(m, nx, ny, 0);
                cost = there.cost;
            }
            int r = value - cost;
            // Taken off the points left and not added to there.cost, which stays the plain entry
            // cost.
            if (roadsCostMore && (gBlock[n].flags & (HEX_SECONDARY_ROAD | HEX_PAVED_ROAD))) r -= 1;
            // Two rules in one test. An equal arrival does not replace an earlier one, and as best
            // starts at -1, r must be at least 0: spending the budget exactly is allowed, one
            // point more is not.
            if (r <= there.best) continue;
            there.best = (int16_t)r;
            insert(r, n, d);
        }
    }
    if (!reached && (expansions >= 32000 || UWork(goal).best < 0)) return -1;
    int x = x1, y = y1, n = 0;
    // Walks from the goal against the recorded directions. The bound on n keeps the walk inside
    // gURoute even if the directions should form a loop.
    while ((x != x0 || y != y0) && n < MAP_HEXES) {
        gURoute[n++] = {(int16_t)x, (int16_t)y};
        StepFrom((UWork(HexIndex(x, y)).dir + 3) % 6, x, y, x, y);
        if (IsOffMapHex(x, y)) return -1;
    }
    return (x == x0 && y == y0) ? n : -1;
}

class PathSearchRoutes : public RulesTest {
  protected:
    // The seed is fixed and each test has its own fixture, so every run sees the same maps and
    // searches. Adding, removing or moving a draw changes all that follow it in that test.
    std::mt19937 rng{2024};
    int Below(int n) { return (int)(rng() % (uint32_t)n); }

    // Flags (replacing the ground kinds) on the hexes within radius r of (cx, cy).
    void Blob(int cx, int cy, int r, uint32_t flags, int height) {
        for (int x = cx - r - 1; x <= cx + r + 1; ++x)
            for (int y = cy - r; y <= cy + r; ++y) {
                // The loops cover a box; the distance test cuts the disc out of it, and the map
                // limits let a centre lie close to the edge.
                if (!IsStoreHex(x, y) || x >= gMaxX || y >= gMaxY || HexDistance(cx, cy, x, y) > r) continue;
                BlockRec& b = Hex(x, y);
                b.flags =
                    (b.flags & ~(uint32_t)(HEX_FIELD | HEX_TREES | HEX_ROUGH | HEX_SWAMP | HEX_MUD)) | flags;
                b.height = (int16_t)height;
            }
    }
    // A wandering line of a road or stream from (x, y) in a general direction.
    void Line(int x, int y, int dir, int length, uint32_t flags) {
        for (int i = 0; i < length && x >= 0 && x < gMaxX && y >= 0 && y < gMaxY; ++i) {
            BlockRec& b = Hex(x, y);
            // Where the line meets an earlier road or stream the hex gets a bridge and keeps both
            // sets of flags.
            if (b.flags & (HEX_STREAM | HEX_SECONDARY_ROAD | HEX_PAVED_ROAD)) b.flags |= HEX_WOOD_BRIDGE;
            b.flags = (b.flags & ~(uint32_t)(HEX_TREES | HEX_FIELD | HEX_ROUGH)) | flags;
            // Two draws in ten bend to one side, two to the other, six go straight. Each bend is
            // taken from the general direction, so the line wanders without turning back.
            const int r = Below(10);
            StepHex(r < 2 ? (dir + 5) % 6 : (r < 4 ? (dir + 1) % 6 : dir), 1, x, y);
        }
    }
    void MakeGround(int width, int height) {
        MakeMap(width, height);
        const uint32_t kinds[] = {HEX_FIELD,         HEX_TREES,     HEX_TREES,      HEX_ROUGH,
                                  HEX_SWAMP,         HEX_MUD,       HEX_HEDGEROW,   HEX_BUILDING,
                                  HEX_WOOD_BUILDING, HEX_SOFT_SAND, HEX_SNOWDRIFTS, HEX_TRENCH};
        // One patch to every twelve hexes, 74 on a 32 by 28 map, of radius 0 to 2 and height -1 to
        // 2. Later patches replace the ground of earlier ones.
        for (int n = 0; n < width * height / 12; ++n)
            Blob(Below(width), Below(height), Below(3), kinds[Below((int)std::size(kinds))], Below(4) - 1);
        for (int n = 0; n < 5; ++n)
            Line(n < 3 ? 0 : Below(width), n < 3 ? Below(height) : 0, n < 3 ? DIR_EAST : DIR_SOUTH_EAST,
                 2 * (width + height), n % 2 ? HEX_SECONDARY_ROAD : HEX_PAVED_ROAD);
        Line(Below(width), 0, DIR_SOUTH_WEST, 2 * height, HEX_STREAM);
        Blob(width / 2, height / 2, 3, HEX_WATER, -3);
        for (int x = 0; x < width; ++x)
            for (int y = 0; y < height; ++y) {
                BlockRec& b = Hex(x, y);
                if (Below(30) == 0) b.flags |= HEX_SLOPE;
                if (Below(200) == 0) b.flags |= HEX_IMPASSABLE;
                if (Below(300) == 0) b.flags |= HEX_HOLE;
                if (Below(150) == 0) WireAt(x, y) = 1;
                if (Below(250) == 0) DragonAt(x, y) = 1;
                if (Below(300) == 0) MineAt(x, y) = 1;
                if (Below(300) == 0) MineDetectAt(x, y) = 1;
                if (Below(400) == 0) TerIdAt(x, y) = (int16_t)(230 + Below(16)); // paddies
            }
    }
};

TEST_F(PathSearchRoutes, EveryRouteIsTheUnboundedSearchsRoute) {
    const int width = 32, height = 28;
    MakeGround(width, height);
    // Crowds of both sides, wrecks and demolition charges.
    for (int i = 0; i < 70; ++i)
        MakeUnit({.side = i % 2,
                  .x = 1 + Below(width - 2),
                  .y = 1 + Below(height - 2),
                  .unitClass = i < 8 ? 134 : kTankClass,
                  .status = i % 9 == 0 ? UNIT_DESTROYED : UNIT_READY,
                  .hidden = Below(2)});
    // Made after the crowd: the loop below moves units 0 to 69 about, and the movers must not be
    // among them.
    const int movers[] = {
        MakeUnit({.side = 1, .x = 5, .y = 5}),                                   // computer tank
        MakeUnit({.side = 1, .x = 6, .y = 5, .unitClass = kInfantryClass}),      // computer foot
        MakeUnit({.side = 0, .x = 7, .y = 5, .unitClass = kTruckClass}),         // player's truck
        MakeUnit({.side = 1, .x = 8, .y = 5, .unitClass = kEngineerClass}),      // computer engineers
        MakeUnit({.side = 0, .x = 9, .y = 5, .unitClass = 239, .moveClass = 6}), // hovercraft
        MakeUnit({.side = 0, .x = 10, .y = 5, .moveClass = 6, .waterSpeed = 4}), // amphibious
        MakeUnit({.side = 1, .x = 11, .y = 5, .moveClass = 7}),                  // air column
        MakeUnit({.side = 0, .x = 12, .y = 5, .unitClass = 44, .moveClass = 7}), // flyer
        MakeUnit({.side = 1, .x = 13, .y = 5, .moveClass = 5, .speed = 0, .waterSpeed = 6}), // boat
        MakeUnit({.side = 0, .x = 14, .y = 5, .status = UNIT_PINNED}),                       // not ready
    };
    gComputerSide = 1;
    gMech[0] = gMech[1] = 1;
    int found = 0, refused = 0, longRoutes = 0;
    for (int k = 0; k < 10000; ++k) {
        if (k % 500 == 0) { // a new turn: crowds move, sides and seasons change
            for (int u = 0; u < 70; ++u) {
                gLoc[u].x = (int16_t)(1 + Below(width - 2));
                gLoc[u].y = (int16_t)(1 + Below(height - 2));
            }
            gOrdersSide = (int16_t)(k / 500 % 2);
            // Active in rounds 3, 8, 13 and 18 of the twenty, which makes the unbounded search ask
            // every cost afresh. Round 13 is a winter round as well.
            gReachFrom = {(uint8_t)(k / 500 % 5 == 3), (int16_t)Below(width), (int16_t)Below(height)};
            gScenario.climate = (uint8_t)(k / 500 % 4 == 1 ? 2 : 0);
        }
        const int unit = movers[Below((int)std::size(movers))];
        const int x0 = 1 + Below(width - 2), y0 = 1 + Below(height - 2);
        int x1 = 1 + Below(width - 2), y1 = 1 + Below(height - 2);
        if (k % 2 == 0) { // near the start
            // The clamp lets the goal fall on the outer ring or one past the map, so refusals of
            // such goals are compared too.
            x1 = std::clamp(x0 + Below(13) - 6, 0, width);
            y1 = std::clamp(y0 + Below(13) - 6, 0, height);
        }
        // Three in five searches get 32000 points; the others get -5 to 144, which takes in
        // negative budgets and ones that run out on the way.
        const int budget = Below(5) < 3 ? 32000 : Below(150) - 5;
        const bool prefer = Below(2) == 1;
        const int expected = UnboundedSearch(unit, budget, x0, y0, x1, y1, prefer);
        const int steps = prefer ? FindPathPreferRoads(unit, budget, x0, y0, x1, y1)
                                 : FindPath(unit, budget, x0, y0, x1, y1);
        ASSERT_EQ(steps, expected) << k << ": unit " << unit << " " << x0 << "," << y0 << " to " << x1 << ","
                                   << y1 << " budget " << budget << (prefer ? " preferring roads" : "");
        for (int i = 0; i < steps; ++i)
            ASSERT_TRUE(gPath[i].x == gURoute[i].x && gPath[i].y == gURoute[i].y)
                << k << ": step " << i << " is " << gPath[i].x << "," << gPath[i].y << " not " << gURoute[i].x
                << "," << gURoute[i].y;
        // Routes of 0 or 1 step are not counted, as they are settled without a search.
        if (steps > 1) ++found;
        if (steps < 0) ++refused;
        if (steps > 20) ++longRoutes;
    }
    gReachFrom.active = 0;
    // Both outcomes are common, and long routes are among them.
    EXPECT_GT(found, 5000);
    EXPECT_GT(refused, 1000);
    EXPECT_GT(longRoutes, 300);
}

TEST_F(PathSearchRoutes, LongRoutesOnTheLargestMapAreTheUnboundedSearchsRoutes) {
    // Routes across the largest map, where the rings costed round start and goal reach furthest.
    MakeGround(160, 200);
    for (int i = 0; i < 120; ++i)
        MakeUnit({.side = i % 2,
                  .x = 1 + Below(158),
                  .y = 1 + Below(198),
                  .unitClass = i < 10 ? 134 : kTankClass});
    const int tank = MakeUnit({.side = 1, .x = 80, .y = 100});
    const int foot = MakeUnit({.side = 1, .x = 80, .y = 100, .unitClass = kInfantryClass});
    gComputerSide = 1;
    gOrdersSide = 1;
    gMech[1] = 1;
    int longest = 0;
    for (int k = 0; k < 24; ++k) {
        // With the next line this runs through all four pairings of mover and search form, six
        // times each.
        const int unit = k % 2 ? tank : foot;
        const bool prefer = k % 4 >= 2;
        const int x0 = 1 + Below(158), y0 = 1 + Below(198), x1 = 1 + Below(158), y1 = 1 + Below(198);
        const int expected = UnboundedSearch(unit, 32000, x0, y0, x1, y1, prefer);
        const int steps =
            prefer ? FindPathPreferRoads(unit, 32000, x0, y0, x1, y1) : FindPath(unit, 32000, x0, y0, x1, y1);
        ASSERT_EQ(steps, expected) << k << ": " << x0 << "," << y0 << " to " << x1 << "," << y1;
        for (int i = 0; i < steps; ++i)
            ASSERT_TRUE(gPath[i].x == gURoute[i].x && gPath[i].y == gURoute[i].y) << k << ": step " << i;
        longest = std::max(longest, steps);
    }
    EXPECT_GT(longest, 150);
}

TEST_F(PathSearchRoutes, CheapGroundFarFromTheStartKeepsTheExactBudgetEnough) {
    // Open ground costs a tank 2, paved ground 1. A strip of paved ground that begins well away
    // from the start runs on to the goal, so the rings near the start cost 2 all round and those
    // further out 1 where the strip crosses them: at a budget of exactly the route's cost the
    // route is found, a point less refuses it, in every direction and at every distance.
    const struct {
        int dir, clear, paved;
    } cases[] = {{DIR_EAST, 20, 55},       {DIR_WEST, 16, 40},       {DIR_SOUTH_EAST, 25, 70},
                 {DIR_SOUTH_WEST, 14, 50}, {DIR_NORTH_WEST, 18, 36}, {DIR_NORTH_EAST, 30, 55},
                 {DIR_EAST, 13, 60},       {DIR_SOUTH_EAST, 40, 20}};
    for (const auto& c : cases) {
        MakeMap(160, 200);
        const int x0 = 80, y0 = 100;
        const int tank = MakeUnit({.side = 0, .x = x0, .y = y0});
        int x = x0, y = y0;
        for (int i = 0; i < c.clear + c.paved; ++i) {
            StepHex(c.dir, 1, x, y);
            if (i >= c.clear) SetHex(x, y, HEX_PAVED_GROUND);
        }
        // For the first case 2 * 20 + 55 = 95: a budget of 95 gives the route of 75 steps, 94
        // gives -1.
        const int cost = 2 * c.clear + c.paved;
        ASSERT_EQ(HexEntryCost(x0 + 1, y0, tank, 0), 2);
        for (const int budget : {cost, cost - 1}) {
            const int expected = UnboundedSearch(tank, budget, x0, y0, x, y, false);
            // Checks the unbounded search against the figure worked out by hand, so the two
            // searches cannot agree on a wrong answer.
            ASSERT_EQ(expected, budget == cost ? c.clear + c.paved : -1) << c.dir << " " << c.clear;
            ASSERT_EQ(FindPath(tank, budget, x0, y0, x, y), expected)
                << "direction " << c.dir << ", " << c.clear << " open hexes, budget " << budget;
            for (int i = 0; i < expected; ++i)
                ASSERT_TRUE(gPath[i].x == gURoute[i].x && gPath[i].y == gURoute[i].y)
                    << c.dir << ": step " << i;
        }
    }
}

TEST_F(PathSearchRoutes, NoHexCostsLessThanTheLeastEntryCost) {
    // The search back from the goal counts on it for every mover, hex and season.
    MakeGround(40, 36);
    for (int i = 0; i < 30; ++i)
        MakeUnit(
            {.side = i % 2, .x = 1 + Below(38), .y = 1 + Below(34), .unitClass = i < 6 ? 134 : kTankClass});
    gComputerSide = 1;
    const struct {
        // The last field is the expected least cost. It depends on more than the move class: of
        // the two rows with move class 7, one expects 1 and the other 0.
        int unitClass, moveClass, speed, waterSpeed, least;
    } movers[] = {{kTankClass, -1, 12, 0, 1},  {kInfantryClass, -1, 4, 0, 1},
                  {kTruckClass, -1, 10, 0, 1}, {239, 6, 10, 0, 1},
                  {kTankClass, 6, 8, 4, 1},    {kTankClass, 4, 0, 6, 1},
                  {kTankClass, 5, 0, 6, 1},    {kTankClass, 8, 8, 0, 1},
                  {44, 7, 20, 0, 1},           {kTankClass, 7, 20, 0, 0},
                  {162, 0, 4, 0, 1},           {49, 0, 6, 0, 1}};
    for (const auto& c : movers) {
        const int unit = MakeUnit({.side = 1,
                                   .x = 20,
                                   .y = 20,
                                   .unitClass = c.unitClass,
                                   .moveClass = c.moveClass,
                                   .speed = c.speed,
                                   .waterSpeed = c.waterSpeed});
        MoverTraits m;
        FillMoverTraits(unit, &m);
        EXPECT_EQ(LeastEntryCost(m), c.least) << c.unitClass << "/" << c.moveClass;
        for (int season = 0; season < 2; ++season) {
            gScenario.climate = (uint8_t)(season * 2);
            CountUnitsPerHex(1);
            for (int x = 0; x < 40; ++x)
                for (int y = 0; y < 36; ++y)
                    ASSERT_GE(HexEntryCostFor(m, x, y, 0), LeastEntryCost(m))
                        << c.unitClass << "/" << c.moveClass << " at " << x << "," << y << " season "
                        << season;
        }
        // Takes the mover out of the unit counts; otherwise the movers, all made at (20, 20),
        // would pile up and crowd that hex for those after them.
        gUnit[unit].inUse = 0;
    }
    gScenario.climate = 0;
    // No unit has index -1; the least cost for such traits must be the impassable one, not a small
    // number.
    MoverTraits bad;
    FillMoverTraits(-1, &bad);
    EXPECT_EQ(LeastEntryCost(bad), IMPASSABLE_COST);
}

} // namespace
