// Approach directions: the scores of the approaches from the side's own edge, the fixed
// directions when nothing scores, the exit for each approach, and the zone table of a human side.
#include "airfixture.h"
#include "data/hexgeometry.h"
#include "rules/support/airmissions.h"

namespace {

using namespace air_test;

class AirApproach : public AirTest {
  protected:
    // Units of the side on the hex k steps from (30, 30) in the direction.
    void UnitsAt(int side, int direction, int k, int count = 1) {
        // Counts from (30, 30), the same hex the scoring test gives its aircraft as target, so `k`
        // is the distance from the target.
        int x = 30, y = 30;
        StepHex(direction, k, x, y);
        for (int i = 0; i < count; ++i)
            MakeUnit({.side = side, .x = x, .y = y, .unitClass = rules_test::kInfantryClass});
    }
};

// The result is the best direction, or -1 when none scores. Edge 0 chooses among 2, 3 and 4, edge
// 1 among 5, 0 and 1. An approach also covers a run-out beyond the target: an enemy two steps away
// in direction 5 lies behind approach 2, out of reach without bombs, but one bomb round lengthens
// the run-out enough to make the answer 2.
TEST_F(AirApproach, ScoresAsATable) {
    struct Row {
        const char* desc;
        int edge;
        std::vector<std::array<int, 4>> units; // side, direction, steps, count
        int bombs;                             // HE rounds of a bomb (counted twice)
        int expected;
    };
    const Row rows[] = {
        {"nothing round the target", 0, {}, 0, -1},
        {"only friends round the target", 0, {{0, 3, 1, 2}, {0, 2, 2, 1}}, 0, -1},
        {"enemies on the western approach", 0, {{1, 3, 2, 2}}, 0, 3},
        {"a tie goes to the lower direction", 0, {{1, 2, 1, 1}, {1, 4, 3, 1}}, 0, 2},
        {"friends spoil an approach", 0, {{1, 2, 1, 2}, {0, 2, 3, 2}, {1, 4, 1, 1}}, 0, 4},
        {"an enemy beyond the short run-out", 0, {{1, 5, 2, 1}}, 0, -1},
        {"the run-out grows with the bombs", 0, {{1, 5, 2, 1}}, 1, 2},
        {"directions of the other edge only", 1, {{1, 3, 2, 2}}, 0, -1},
        {"the other edge's approach", 1, {{1, 1, 1, 1}, {0, 3, 1, 3}}, 0, 1},
        {"the eastern approach of the other edge", 1, {{1, 0, 3, 1}}, 0, 0},
    };
    const int bomb = MakeWeapon({.name = "Bomb", .weaponClass = 14, .maxRange = 1});
    for (const Row& r : rows) {
        SCOPED_TRACE(r.desc);
        // Units of an earlier row would count in this row's scores, so each row starts afresh and
        // lays the map again.
        Fresh();
        MakeMap(60, 60);
        const int side = r.edge == 0 ? 0 : 1;
        gScenario.mapEdge[side] = static_cast<uint8_t>(r.edge);
        const int plane = Aircraft(side, kFighterBomber, 30, 30);
        if (r.bombs > 0) GiveWeapon(plane, 0, bomb, r.bombs, 0);
        // In the table 0 means a friend and 1 an enemy, whichever side flies. For edge 1 the
        // aircraft is of side 1, so an entry marked 1 becomes a unit of side 0.
        for (const auto& u : r.units)
            UnitsAt(u[0] == 0 ? side : 1 - side, u[1], u[2], u[3]);
        EXPECT_EQ(ScoreAirApproaches(plane), r.expected);
    }
}

TEST_F(AirApproach, FixedDirectionsByEdgeAndRowWhenNothingScores) {
    // In the middle rows the draw picks one of the two slanting approaches: on edge 0 a 700 gives
    // 2 and a 499 gives 4. Near the top or bottom the approach is the straight one, 3 or 0, and
    // the exit depends on the row.
    struct Row {
        int edge, row, draw, in, out;
    };
    const Row rows[] = {
        {0, 30, 700, 2, 4}, {0, 30, 499, 4, 2}, {0, 12, 700, 3, 1}, {0, 10, 700, 3, 5}, {0, 50, 100, 3, 1},
        {1, 30, 700, 1, 5}, {1, 30, 0, 5, 1},   {1, 14, 700, 0, 2}, {1, 3, 700, 0, 4},  {1, 46, 700, 0, 2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "edge " << r.edge << " row " << r.row << " draw " << r.draw);
        gScenario.mapEdge[0] = static_cast<uint8_t>(r.edge);
        const int plane = Aircraft(0, kFighterBomber, 30, r.row);
        // Exactly one draw is supplied and must be used up, in the rows near the map's top and
        // bottom too.
        Dice({r.draw});
        ChooseAirApproach(plane);
        ExpectDiceUsed();
        EXPECT_EQ(+gUnit[plane].airInDir, r.in);
        EXPECT_EQ(+gUnit[plane].airOutDir, r.out);
    }
}

// A slanting approach leaves on the other slant of the same edge, so 1 goes out by 5 and 2 by 4. A
// straight one crosses the map, 0 to 3, unless the row is near the top or bottom: from row 12 it
// leaves by 4, from row 47 by 2.
TEST_F(AirApproach, TheExitFollowsTheScoredApproach) {
    struct Row {
        int edge, direction, row, out;
    };
    const Row rows[] = {{1, 0, 30, 3}, {1, 0, 12, 4}, {1, 0, 47, 2}, {0, 3, 30, 0}, {0, 3, 14, 5},
                        {0, 3, 46, 1}, {1, 1, 30, 5}, {0, 2, 30, 4}, {0, 4, 30, 2}, {1, 5, 30, 1}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "direction " << r.direction << " row " << r.row);
        Fresh();
        MakeMap(60, 60);
        gScenario.mapEdge[0] = static_cast<uint8_t>(r.edge);
        const int plane = Aircraft(0, kFighterBomber, 30, r.row);
        // A single enemy one step from the aim makes the tested direction the only one that
        // scores.
        int x = 30, y = r.row;
        StepHex(r.direction, 1, x, y);
        MakeUnit({.side = 1, .x = x, .y = y, .unitClass = rules_test::kInfantryClass});
        ChooseAirApproach(plane);
        EXPECT_EQ(+gUnit[plane].airInDir, r.direction);
        EXPECT_EQ(+gUnit[plane].airOutDir, r.out);
    }
}

// 6 and 7 are not hex directions, so any direction written by mistake would show. The calls with
// -1 and 1000 check only that such numbers do no harm.
TEST_F(AirApproach, AUnitThatDoesNotFlyKeepsItsDirections) {
    const int gun = MakeUnit({.side = 0, .x = 5, .y = 5, .unitClass = artillery_test::kFieldGun});
    gUnit[gun].airInDir = 6;
    gUnit[gun].airOutDir = 7;
    Dice({});
    ChooseAirApproach(gun);
    EXPECT_EQ(+gUnit[gun].airInDir, 6);
    EXPECT_EQ(+gUnit[gun].airOutDir, 7);
    ChooseAirApproach(-1);
    ChooseAirApproach(1000);
}

TEST_F(AirApproach, ALongRunOutNearTheEdgeStopsAtTheMapEdge) {
    // A full load of bombs makes the run-out thousands of hexes long; it ends at the edge.
    const int bomb = MakeWeapon({.name = "Bomb", .weaponClass = 14, .maxRange = 1});
    for (int corner = 0; corner < 4; ++corner) {
        // Bit 0 of `corner` picks the column and bit 1 the row, so corner 1 is (58, 1) and corner
        // 2 is (1, 58). Bit 0 also sets the map edge, which puts the target close to the side's
        // own edge.
        const int tx = corner & 1 ? 58 : 1, ty = corner & 2 ? 58 : 1;
        const int plane = Aircraft(0, kFighterBomber, tx, ty);
        for (int k = 0; k < 4; ++k)
            GiveWeapon(plane, k, bomb, 255, 0);
        gScenario.mapEdge[0] = static_cast<uint8_t>(corner & 1);
        MakeUnit({.side = 1, .x = tx, .y = ty, .unitClass = rules_test::kInfantryClass});
        // Any result will do; the point is that the walk along the run-out ends and stays within
        // the map.
        EXPECT_GE(ScoreAirApproaches(plane), -1);
    }
}

TEST_F(AirApproach, HumanZonesMapToHexDirections) {
    // Eight zones share six directions: zones 3 and 4 both give 1, zones 0 and 7 both give 4. A
    // direction therefore cannot be turned back into one certain zone.
    const int expected[8] = {4, 5, 0, 1, 1, 2, 3, 4};
    for (int z = 0; z < 8; ++z)
        EXPECT_EQ(AirZoneDirection(z), expected[z]);
    EXPECT_EQ(AirZoneDirection(3), AirZoneDirection(4)) << "choices 3 and 4 are both direction 1";
    const int plane = Aircraft(0, kFighterBomber, 30, 30);
    // Zones run from 0 to 7. An 8 in one field replaces the pair with 1 and 4, so the valid 2
    // beside it is lost as well.
    gUnit[plane].airInDir = 8;
    gUnit[plane].airOutDir = 2;
    NormaliseAirZones(plane);
    EXPECT_EQ(+gUnit[plane].airInDir, 1);
    EXPECT_EQ(+gUnit[plane].airOutDir, 4);
    // 7 and 6 are both in range, so the pair stays as it was.
    gUnit[plane].airInDir = 7;
    gUnit[plane].airOutDir = 6;
    NormaliseAirZones(plane);
    EXPECT_EQ(+gUnit[plane].airInDir, 7);
    EXPECT_EQ(+gUnit[plane].airOutDir, 6);
}

} // namespace
