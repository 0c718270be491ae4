// Path search: budgets, the route's order in gPath, ties, the road rule, long routes, refusals,
// the crowding layer, the search against the plain rule (a sorted open list and HexEntryCost
// for every neighbour) on a map of mixed terrain, and the hexes the route is sought among.
#include <algorithm>
#include <random>
#include <vector>

#include "data/hexgeometry.h"
#include "data/locations.h"
#include "data/orderstate.h"
#include "rules/movement/movementcosts.h"
#include "rules/movement/pathsearch.h"
#include "support/rulesfixture.h"

namespace {

using namespace rules_test;

class PathSearch : public RulesTest {
  protected:
    // Every consecutive pair of the route is adjacent, it starts next to the start and ends on the goal.
    void ExpectWholeRoute(int steps, int x0, int y0, int x1, int y1) {
        ASSERT_GT(steps, 0);
        EXPECT_EQ(gPath[0].x, x1);
        EXPECT_EQ(gPath[0].y, y1);
        EXPECT_EQ(HexDistance(gPath[steps - 1].x, gPath[steps - 1].y, x0, y0), 1);
        for (int i = 0; i + 1 < steps; ++i)
            ASSERT_EQ(HexDistance(gPath[i].x, gPath[i].y, gPath[i + 1].x, gPath[i + 1].y), 1) << i;
    }
};

// The search as the rule states it: a list sorted by InsertOpenEntry, taken from its end, every
// neighbour costed by HexEntryCost. No entry limit. Returns the steps and the route.
struct ReferenceResult {
    int steps;
    std::vector<PathStep> route;
    int mostOpen; // the longest the open list grew
};
ReferenceResult ReferenceSearch(int unit, int budget, int x0, int y0, int x1, int y1, bool preferRoads) {
    ReferenceResult out{-1, {}, 0};
    if (x0 == x1 && y0 == y1) return {0, {}, 0};
    if (IsOffMapHex(x0, y0) || IsOffMapHex(x1, y1)) return out;
    if (HexDistance(x0, y0, x1, y1) == 1) {
        if (HexEntryCost(x1, y1, unit, 0) >= 19999) return out;
        return {1, {{(int16_t)x1, (int16_t)y1}}, 0};
    }
    std::vector<int16_t> cost(MAP_HEXES, -1);
    std::vector<uint8_t> dirs(MAP_HEXES, 0);
    CountUnitsPerHex(gOrdersSide);
    std::vector<OpenEntry> open(200000);
    int count = 0;
    open[count++] = {(int16_t)x0, (int16_t)y0, (int16_t)budget, 0};
    int taken = 0;
    bool reached = false;
    while (count > 0 && taken < 32000) {
        const OpenEntry e = open[--count];
        ++taken;
        const int h = HexIndex(e.x, e.y);
        if (cost[h] > e.value) continue;
        cost[h] = e.value;
        dirs[h] = (uint8_t)e.dir;
        if (e.x == x1 && e.y == y1) {
            reached = true;
            break;
        }
        for (int d = 0; d < 6; ++d) {
            int nx = e.x, ny = e.y;
            StepHex(d, 1, nx, ny);
            if (nx < 1 || nx > gMaxX - 2 || ny < 1 || ny > gMaxY - 2) continue;
            int r = e.value - HexEntryCost(nx, ny, unit, 0);
            if (preferRoads && gMech[gOrdersSide] &&
                (BlockAt(nx, ny).flags & (HEX_SECONDARY_ROAD | HEX_PAVED_ROAD)))
                r -= 1;
            const int n = HexIndex(nx, ny);
            if (r <= cost[n]) continue;
            cost[n] = (int16_t)r;
            count = InsertOpenEntry(nx, ny, d, count, r, open.data());
            out.mostOpen = std::max(out.mostOpen, count);
        }
    }
    if (!reached && cost[HexIndex(x1, y1)] < 0) return out;
    int x = x1, y = y1;
    while (x != x0 || y != y0) {
        out.route.push_back({(int16_t)x, (int16_t)y});
        StepHex(WrapDirection(dirs[HexIndex(x, y)] + 3), 1, x, y);
    }
    out.steps = (int)out.route.size();
    return out;
}

TEST_F(PathSearch, TheBudgetMustCoverTheCheapestRoute) {
    // A row of clear and field hexes through rough ground: east from (5, 10) to (9, 10) costs
    // 2 + 3 + 3 + 3 = 11 for a tank; every detour crosses rough at 5 a hex.
    for (int x = 1; x < kMapWidth - 1; ++x)
        for (int y = 1; y < kMapHeight - 1; ++y)
            SetHex(x, y, HEX_ROUGH);
    SetHex(5, 10, 0);
    SetHex(6, 10, 0);
    SetHex(7, 10, HEX_FIELD);
    SetHex(8, 10, HEX_FIELD);
    SetHex(9, 10, HEX_FIELD);
    const int tank = MakeUnit({.x = 5, .y = 10});
    EXPECT_EQ(FindPath(tank, 10, 5, 10, 9, 10), -1);
    ASSERT_EQ(FindPath(tank, 11, 5, 10, 9, 10), 4);
    const PathStep expected[] = {{9, 10}, {8, 10}, {7, 10}, {6, 10}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(gPath[i].x, expected[i].x) << i;
        EXPECT_EQ(gPath[i].y, expected[i].y) << i;
    }
    EXPECT_EQ(PathPointsLeft(9, 10), 0);
    EXPECT_EQ(PathPointsLeft(6, 10), 9);
    EXPECT_EQ(PathPointsLeft(5, 10), 11);
    EXPECT_EQ(PathPointsLeft(20, 20), -1);
}

TEST_F(PathSearch, SameHexAdjacentGoalsAndRefusals) {
    const int tank = MakeUnit({.x = 10, .y = 10});
    gPath[0] = {77, 77};
    EXPECT_EQ(FindPath(tank, 100, 10, 10, 10, 10), 0);
    EXPECT_EQ(gPath[0].x, 77);                       // untouched
    EXPECT_EQ(FindPath(tank, 0, 10, 10, 11, 10), 1); // adjacent: no budget asked
    EXPECT_EQ(gPath[0].x, 11);
    EXPECT_EQ(gPath[0].y, 10);
    SetHex(9, 10, HEX_IMPASSABLE);
    EXPECT_EQ(FindPath(tank, 32000, 10, 10, 9, 10), -1);
    EXPECT_EQ(FindPath(tank, 100, 10, 10, 8, 10), 3); // around it
    SetHex(4, 4, HEX_IMPASSABLE);
    EXPECT_EQ(FindPath(tank, 100, 10, 10, 4, 4), -1);
    // The outer ring and beyond, as start or goal.
    const struct {
        int x0, y0, x1, y1;
    } offMap[] = {{10, 10, 0, 10}, {10, 10, 10, 0}, {10, 10, kMapWidth - 1, 5}, {10, 10, 5, kMapHeight - 1},
                  {0, 10, 10, 10}, {10, 10, -3, 4}, {10, 10, 400, 4},           {10, 10, 1, -1}};
    for (const auto& c : offMap)
        EXPECT_EQ(FindPath(tank, 32000, c.x0, c.y0, c.x1, c.y1), -1)
            << c.x0 << "," << c.y0 << " " << c.x1 << "," << c.y1;
    EXPECT_GT(FindPath(tank, 32000, 10, 10, 1, 1), 1); // the first ring inside is playable
}

TEST_F(PathSearch, EqualRoutesGoToTheOneInsertedFirst) {
    // From (10, 10) to (10, 12) through (10, 11) or (9, 11): both cost the same. The south-east
    // neighbour is inserted before the south-west one, so its route wins.
    const int tank = MakeUnit({.x = 10, .y = 10});
    ASSERT_EQ(FindPath(tank, 100, 10, 10, 10, 12), 2);
    EXPECT_EQ(gPath[1].x, 10);
    EXPECT_EQ(gPath[1].y, 11);
}

TEST_F(PathSearch, MechanisedSidesPayOneMoreForRoadsWhenPreferringThem) {
    // The same two routes, one over a road hex and one over paved ground: both cost 1 a hex.
    SetHex(10, 11, HEX_SECONDARY_ROAD);
    SetHex(9, 11, HEX_PAVED_GROUND);
    const int tank = MakeUnit({.x = 10, .y = 10});
    const struct {
        bool prefer;
        int mech;
        int viaX;
    } cases[] = {{false, 0, 10}, {false, 1, 10}, {true, 0, 10}, {true, 1, 9}};
    for (const auto& c : cases) {
        gMech[0] = (uint8_t)c.mech;
        const int steps =
            c.prefer ? FindPathPreferRoads(tank, 100, 10, 10, 10, 12) : FindPath(tank, 100, 10, 10, 10, 12);
        ASSERT_EQ(steps, 2);
        EXPECT_EQ(gPath[1].x, c.viaX) << c.prefer << " " << c.mech;
    }
    // Only the side giving orders counts.
    gMech[0] = 0;
    gMech[1] = 1;
    FindPathPreferRoads(tank, 100, 10, 10, 10, 12);
    EXPECT_EQ(gPath[1].x, 10);
    gOrdersSide = 1;
    FindPathPreferRoads(tank, 100, 10, 10, 10, 12);
    EXPECT_EQ(gPath[1].x, 9);
    // The adjacent case is not affected.
    EXPECT_EQ(FindPathPreferRoads(tank, 0, 10, 10, 10, 11), 1);
}

TEST_F(PathSearch, LongRoutesAreFoundWhole) {
    // The largest map with a wall of dragon's teeth from the top row almost to the bottom: from
    // one side of the wall to the other the route runs down and back up, well over 260 steps.
    MakeMap(160, 200);
    for (int y = 1; y < 190; ++y)
        DragonAt(80, y) = 1;
    const int tank = MakeUnit({.x = 70, .y = 5});
    const int steps = FindPath(tank, 32000, 70, 5, 90, 5);
    ExpectWholeRoute(steps, 70, 5, 90, 5);
    EXPECT_GT(steps, 360);
    for (int i = 0; i < steps; ++i)
        ASSERT_EQ(DragonAt(gPath[i].x, gPath[i].y), 0) << i;
    const ReferenceResult ref = ReferenceSearch(tank, 32000, 70, 5, 90, 5, false);
    ASSERT_EQ(ref.steps, steps);
    for (int i = 0; i < steps; ++i)
        ASSERT_TRUE(ref.route[i].x == gPath[i].x && ref.route[i].y == gPath[i].y) << i;
    // With a budget of 32,000 the search crosses one impassable hex when nothing else will do.
    for (int y = 190; y < 199; ++y)
        DragonAt(80, y) = 1;
    const int across = FindPath(tank, 32000, 70, 5, 90, 5);
    ExpectWholeRoute(across, 70, 5, 90, 5);
    EXPECT_LT(across, 30);
    EXPECT_EQ(FindPath(tank, 19000, 70, 5, 90, 5), -1);
}

TEST_F(PathSearch, RoutesThatNeedMoreThan798OpenEntriesAreFound) {
    // Mixed ground across the largest map: the sorted list of the plain rule grows past 798
    // entries on the way, where a list of that size would have given up.
    MakeMap(160, 200);
    std::mt19937 rng(7);
    const uint32_t kinds[] = {0, HEX_FIELD, HEX_TREES, HEX_ROUGH, HEX_STREAM, HEX_SECONDARY_ROAD};
    for (int x = 0; x < 160; ++x)
        for (int y = 0; y < 200; ++y)
            SetHex(x, y, kinds[rng() % std::size(kinds)]);
    const int tank = MakeUnit({.x = 80, .y = 100});
    const ReferenceResult ref = ReferenceSearch(tank, 32000, 80, 100, 3, 4, false);
    EXPECT_GT(ref.mostOpen, 798);
    const int steps = FindPath(tank, 32000, 80, 100, 3, 4);
    ExpectWholeRoute(steps, 80, 100, 3, 4);
    ASSERT_EQ(steps, ref.steps);
    for (int i = 0; i < steps; ++i)
        ASSERT_TRUE(ref.route[i].x == gPath[i].x && ref.route[i].y == gPath[i].y) << i;
}

TEST_F(PathSearch, AgreesWithThePlainRuleOnMixedTerrain) {
    MakeMap(40, 36);
    std::mt19937 rng(18);
    const uint32_t kinds[] = {0,
                              0,
                              0,
                              HEX_FIELD,
                              HEX_TREES,
                              HEX_ROUGH,
                              HEX_SWAMP,
                              HEX_MUD,
                              HEX_STREAM,
                              HEX_BUILDING,
                              HEX_SECONDARY_ROAD,
                              HEX_SLOPE,
                              HEX_HEDGEROW,
                              HEX_IMPASSABLE,
                              HEX_WATER,
                              HEX_SOFT_SAND | HEX_SLOPE};
    for (int x = 0; x < 40; ++x)
        for (int y = 0; y < 36; ++y) {
            SetHex(x, y, kinds[rng() % std::size(kinds)], (int)(rng() % 4) - 1);
            if (rng() % 40 == 0) WireAt(x, y) = 1;
            if (rng() % 60 == 0) DragonAt(x, y) = 1;
        }
    const int tank = MakeUnit({.side = 0, .x = 3, .y = 3});
    const int truck = MakeUnit({.side = 0, .x = 3, .y = 3, .unitClass = kTruckClass});
    const int foot = MakeUnit({.side = 1, .x = 3, .y = 3, .unitClass = kInfantryClass});
    for (int i = 0; i < 12; ++i) // a few units to crowd hexes, and demolition charges
        MakeUnit({.side = (int)(rng() % 2),
                  .x = (int)(rng() % 38) + 1,
                  .y = (int)(rng() % 34) + 1,
                  .unitClass = i < 4 ? 134 : kTankClass,
                  .hidden = (int)(rng() % 2)});
    gComputerSide = 1;
    gMech[0] = gMech[1] = 1;
    int compared = 0, found = 0;
    for (int pass = 0; pass < 4; ++pass) {
        gOrdersSide = (int16_t)(pass % 2);
        gReachFrom = {(uint8_t)(pass == 3), 12, 12};
        for (int k = 0; k < 60; ++k) {
            const int unit = k % 3 == 0 ? tank : (k % 3 == 1 ? truck : foot);
            const int x0 = (int)(rng() % 38) + 1, y0 = (int)(rng() % 34) + 1;
            const int x1 = (int)(rng() % 38) + 1, y1 = (int)(rng() % 34) + 1;
            const int budget = k % 4 == 0 ? 32000 : 20 + (int)(rng() % 120);
            const bool prefer = pass == 2;
            const ReferenceResult ref = ReferenceSearch(unit, budget, x0, y0, x1, y1, prefer);
            const int steps = prefer ? FindPathPreferRoads(unit, budget, x0, y0, x1, y1)
                                     : FindPath(unit, budget, x0, y0, x1, y1);
            ASSERT_EQ(steps, ref.steps) << pass << ":" << k << " unit " << unit << " " << x0 << "," << y0
                                        << " to " << x1 << "," << y1 << " budget " << budget;
            for (int i = 0; i < steps; ++i)
                ASSERT_TRUE(ref.route[i].x == gPath[i].x && ref.route[i].y == gPath[i].y) << pass << ":" << k;
            ++compared;
            if (steps > 1) ++found;
        }
    }
    gReachFrom.active = 0;
    EXPECT_EQ(compared, 240);
    EXPECT_GT(found, 60);
}

// The cost of the cheapest route from (x0, y0) to (x1, y1) within 32000 points, -1 none.
int CheapestRouteCost(int unit, int x0, int y0, int x1, int y1) {
    if (x0 == x1 && y0 == y1) return 0;
    if (HexDistance(x0, y0, x1, y1) == 1) {
        CountUnitsPerHex(gOrdersSide);
        const int cost = HexEntryCost(x1, y1, unit, 0);
        return cost >= IMPASSABLE_COST ? -1 : cost;
    }
    if (FindPath(unit, 32000, x0, y0, x1, y1) <= 0) return -1;
    return 32000 - PathPointsLeft(x1, y1);
}

// The route is chosen among the hexes of cheapest routes alone: every hex the search gave points
// to lies on a cheapest route from the start to the goal.
TEST_F(PathSearch, TheRouteIsSoughtOnlyAmongHexesOfCheapestRoutes) {
    MakeMap(30, 28);
    std::mt19937 rng(61);
    const uint32_t kinds[] = {0,         0,         HEX_FIELD, HEX_TREES, HEX_ROUGH, HEX_SECONDARY_ROAD,
                              HEX_SLOPE, HEX_STREAM};
    for (int x = 0; x < 30; ++x)
        for (int y = 0; y < 28; ++y)
            SetHex(x, y, kinds[rng() % std::size(kinds)], (int)(rng() % 3) - 1);
    const int units[] = {MakeUnit({.side = 0, .x = 2, .y = 2}),
                         MakeUnit({.side = 1, .x = 2, .y = 2, .unitClass = kInfantryClass})};
    for (int i = 0; i < 8; ++i) // a few units to crowd hexes
        MakeUnit({.side = i % 2, .x = (int)(rng() % 28) + 1, .y = (int)(rng() % 26) + 1});
    int checked = 0;
    for (int k = 0; k < 24; ++k) {
        const int unit = units[k % 2];
        gOrdersSide = (int16_t)(k % 2);
        const int x0 = (int)(rng() % 28) + 1, y0 = (int)(rng() % 26) + 1;
        const int x1 = (int)(rng() % 28) + 1, y1 = (int)(rng() % 26) + 1;
        if (HexDistance(x0, y0, x1, y1) < 2 || FindPath(unit, 32000, x0, y0, x1, y1) <= 0) continue;
        const int routeCost = 32000 - PathPointsLeft(x1, y1);
        std::vector<PathStep> given;
        for (int x = 1; x <= 28; ++x)
            for (int y = 1; y <= 26; ++y)
                if ((x != x0 || y != y0) && PathPointsLeft(x, y) >= 0)
                    given.push_back({(int16_t)x, (int16_t)y});
        for (const PathStep& h : given) {
            const int toHex = CheapestRouteCost(unit, x0, y0, h.x, h.y);
            const int fromHex = CheapestRouteCost(unit, h.x, h.y, x1, y1);
            ASSERT_EQ(toHex + fromHex, routeCost) << k << ": " << x0 << "," << y0 << " to " << x1 << "," << y1
                                                  << " through " << h.x << "," << h.y;
            ++checked;
        }
    }
    EXPECT_GT(checked, 100);
}

TEST_F(PathSearch, SortedInsertionPutsNewValuesInFrontOfEqualOnes) {
    OpenEntry list[8] = {};
    int n = 0;
    const int values[] = {5, 3, 9, 5, 1, 5};
    for (int i = 0; i < 6; ++i)
        n = InsertOpenEntry(i, 0, i % 6, n, values[i], list);
    ASSERT_EQ(n, 6);
    const int order[] = {4, 1, 5, 3, 0, 2}; // by value; among the 5s the latest first
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(list[i].x, order[i]) << i;
        EXPECT_EQ(list[i].value, values[order[i]]) << i;
    }
    EXPECT_EQ(list[0].dir, 4);
}

TEST_F(PathSearch, UnitsPerHexForCrowding) {
    MakeUnit({.side = 0, .x = 5, .y = 5});
    MakeUnit({.side = 0, .x = 5, .y = 5, .status = UNIT_PINNED});
    MakeUnit({.side = 1, .x = 6, .y = 6, .status = UNIT_DESTROYED});
    MakeUnit({.side = 1, .x = 6, .y = 6, .status = UNIT_ABANDONED});
    MakeUnit({.side = 1, .x = 0, .y = 6}); // on the outer ring
    MakeUnit({.side = 1, .x = -1});        // off the map
    const int gone = MakeUnit({.side = 0, .x = 7, .y = 7});
    gUnit[gone].inUse = 0;
    gComputerSide = 1;
    const struct { int side, at55, at66; } cases[] = {{0, 2, 2}, {1, 2, 4}};
    for (const auto& c : cases) {
        EXPECT_EQ(CountUnitsPerHex(c.side), gUnitCount);
        EXPECT_EQ(UnitsInHexAt(5, 5), c.at55) << c.side;
        EXPECT_EQ(UnitsInHexAt(6, 6), c.at66) << c.side;
        EXPECT_EQ(UnitsInHexAt(0, 6), 0);
        EXPECT_EQ(UnitsInHexAt(7, 7), 0);
    }
    // Not the computer's side: wrecks count once.
    gComputerSide = 2;
    CountUnitsPerHex(1);
    EXPECT_EQ(UnitsInHexAt(6, 6), 2);
    // A hex holding more than 255 units saturates.
    for (int i = 0; i < 300; ++i)
        MakeUnit({.side = i % 2, .x = 9, .y = 9});
    CountUnitsPerHex(0);
    EXPECT_EQ(UnitsInHexAt(9, 9), 255);
}

} // namespace
