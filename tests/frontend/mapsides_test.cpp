// Map sides from the nations: the rules in their order, the random edges, locked sides, the
// fall-back to the stored edge, and two different edges for every pair of nations.
#include <gtest/gtest.h>

#include "battlegenfixture.h"

namespace battlegen_test {
namespace {

// Runs AssignMapSides on a chosen pair of nations. The stored edges, the lock flag and the random
// draws can also decide the outcome, so a test sets those it needs before it calls Edges.
class MapSides : public BattleGenTest {
  protected:
    // Returns side 0's edge first. The result stays in gScenario.mapEdge, so the next call starts
    // from it unless the test stores new edges.
    static std::pair<int, int> Edges(int n0, int n1) {
        gScenario.nation[0] = static_cast<uint8_t>(n0);
        gScenario.nation[1] = static_cast<uint8_t>(n1);
        AssignMapSides();
        return {gScenario.mapEdge[0], gScenario.mapEdge[1]};
    }
};

// edge0 is what side 0 must get; side 1 must get 1 - edge0. The drawn cases hold -1 because their
// edge follows from the draw.
struct SidesCase {
    const char* what;
    int n0, n1;
    int edge0;
};

TEST_F(MapSides, TheFirstRuleOfEitherNationDecides) {
    const SidesCase cases[] = {
        {"Germany against the U.S. Army: listed, Germany turns to edge 1", 44, 12, 1},
        {"the U.S. Army against Germany", 12, 44, 0},
        {"Germany against Russia keeps edge 0", 44, 11, 0},
        {"Germany against Greece", 44, 31, 1},
        {"the U.S. Army against Poland: rule 4 comes first", 12, 2, 1},
        {"Poland against the U.S. Army", 2, 12, 0},
        {"Russia against Japan (side 1): Russia 0", 11, 5, 0},
        {"Japan against Russia", 5, 11, 1},
        {"Russia against China", 11, 14, 0},
        {"Russia against Poland: Russia keeps 1", 11, 2, 1},
        {"Iraq against Iran", 17, 10, 0},
        {"Iran against Iraq", 10, 17, 1},
        {"Iraq against Kuwait's neighbours", 17, 16, 1},
        {"the Marines anchor rule 4", 12, 13, 0},
        {"the Marines as side 0", 13, 12, 1},
        {"both sides Germany: side 0 is the anchor", 44, 44, 0},
        {"Israel against Egypt", 4, 1, 1},
        {"Israel against Syria keeps 0", 4, 3, 0},
        {"GB against Argentina keeps 0", 7, 45, 0},
        {"GB against France turns", 7, 6, 1},
        {"France against Argentina turns", 6, 45, 1},
        {"Poland against Hungary keeps 1", 2, 38, 1},
        {"Poland against Russia: rule 3 first", 2, 11, 0},
        {"the DDR against Hungary", 36, 38, 0},
        {"Czechoslovakia against Hungary keeps 1", 37, 38, 1},
        {"Hungary against Austria keeps 1", 38, 46, 1},
        {"Romania against anyone is 0", 39, 46, 0},
        {"Bulgaria against anyone is 0", 87, 1, 0},
        {"Ukraine against anyone is 0", 79, 46, 0},
        {"Japan against Australia", 5, 15, 1},
        {"Sweden against Finland", 66, 65, 0},
        {"Finland against Sweden", 65, 66, 1},
        {"Sweden against Norway keeps 1", 66, 29, 1},
    };
    for (const SidesCase& c : cases) {
        gScenario.mapEdge[0] = 0;
        gScenario.mapEdge[1] = 1;
        // No draws are supplied: a pair with a fixed rule must settle its edges without the dice,
        // which the call count confirms.
        Dice({});
        EXPECT_EQ(Edges(c.n0, c.n1), std::make_pair(c.edge0, 1 - c.edge0)) << c.what;
        EXPECT_EQ(RandomCallCount(), 0) << c.what;
    }
}

TEST_F(MapSides, SomeWarsDrawTheEdge) {
    const SidesCase cases[] = {
        {"Israel against the PLO", 4, 8, -1},
        {"GB against North Vietnam", 7, 23, -1},
        {"France against Algeria", 6, 50, -1},
        {"the PLO against GB", 8, 7, -1},
    };
    for (const SidesCase& c : cases) {
        // 50 and 51 lie on either side of the limit: a draw above 50 gives the anchor nation edge
        // 1, otherwise edge 0.
        for (int draw : {50, 51}) {
            Dice({draw});
            const std::pair<int, int> edges = Edges(c.n0, c.n1);
            ExpectDiceUsed();
            const int anchorEdge = draw > 50 ? 1 : 0;
            // The draw belongs to the anchor, here nation 4, 6 or 7, whichever side it plays. In
            // the last case GB is side 1, so a draw of 51 gives GB edge 1 and side 0 edge 0.
            const bool anchorIsSide0 = c.n0 == 4 || c.n0 == 7 || c.n0 == 6;
            EXPECT_EQ(edges.first, anchorIsSide0 ? anchorEdge : 1 - anchorEdge) << c.what << " draw " << draw;
            EXPECT_NE(edges.first, edges.second);
        }
    }
}

TEST_F(MapSides, WithoutARuleSide0KeepsItsStoredEdge) {
    // Side 0's stored edge decides: {1, 1} becomes (1, 0) and {0, 0} becomes (0, 1). The 7, which
    // is no edge, counts as 0.
    const int stored[][2] = {{1, 1}, {0, 0}, {1, 0}, {0, 1}, {7, 7}};
    const int side0[] = {1, 0, 1, 0, 0};
    for (int k = 0; k < 5; ++k) {
        gScenario.mapEdge[0] = static_cast<uint8_t>(stored[k][0]);
        gScenario.mapEdge[1] = static_cast<uint8_t>(stored[k][1]);
        EXPECT_EQ(Edges(1, 3), std::make_pair(side0[k], 1 - side0[k])) << "Egypt against Syria, stored " << k;
    }
}

TEST_F(MapSides, LockedSidesStayAsStored) {
    gMapSidesLocked = 1;
    // These edges are the reverse of what the rule gives for 12 against 44, (0, 1), so a lock
    // without effect would show.
    gScenario.mapEdge[0] = 1;
    gScenario.mapEdge[1] = 0;
    EXPECT_EQ(Edges(12, 44), std::make_pair(1, 0));
    gScenario.mapEdge[0] = 0;
    gScenario.mapEdge[1] = 1;
    EXPECT_EQ(Edges(44, 12), std::make_pair(0, 1)) << "Germany would turn, but the sides are locked";
}

TEST_F(MapSides, EveryPairOfNationsGetsTwoDifferentEdges) {
    SeedRandom(4);
    for (int n0 = 0; n0 < 94; ++n0)
        for (int n1 = 0; n1 < 94; ++n1) {
            // The stored edges are not reset between pairs, so a pair without a rule falls back on
            // what the pair before it left.
            const std::pair<int, int> edges = Edges(n0, n1);
            ASSERT_TRUE(edges.first == 0 || edges.first == 1) << n0 << " v " << n1;
            // With side 0's edge known to be 0 or 1, a sum of 1 puts side 1 on the other edge.
            ASSERT_EQ(edges.first + edges.second, 1) << n0 << " v " << n1;
        }
}

} // namespace
} // namespace battlegen_test
