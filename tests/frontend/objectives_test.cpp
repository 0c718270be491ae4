// Victory objective placement: the three clusters in the defender's part, their values and
// owners, the scatter, the meeting-engagement layouts, bounded searches on bad ground, and
// every objective on the map.
#include <gtest/gtest.h>

#include "battlegenfixture.h"
#include "data/hexgeometry.h"

namespace battlegen_test {
namespace {

// Places the objectives on a 100 x 80 map where side 0 assaults from edge 0, then checks the
// result in gScenario's vhX, vhY, vhValue and vhOwner. The 21 slots form three groups of seven,
// with centres 0, 7 and 14 each followed by its six ring objectives. Tests change the missions,
// edges, gShotgunPercent or gComputerSide first, as these choose the layout.
class Objectives : public BattleGenTest {
  protected:
    void SetUp() override {
        BattleGenTest::SetUp();
        MakeMap(100, 80);
        Assault(0, 0); // side 0 assaults from edge 0, side 1 defends
        gComputerSide = 0;
        // Placement leaves a value of 150 or more alone, so values left from an earlier placement
        // would hide the new ones.
        for (int i = 0; i < MAX_VICTORY_HEXES; ++i)
            gScenario.vhValue[i] = 0;
    }
    // The two sides always get opposite edges. The defender's mission matters too: MISSION_DELAY
    // makes its objectives cheaper than MISSION_DEFEND.
    static void Assault(int attacker, int attackerEdge, int defenderMission = MISSION_DEFEND) {
        gScenario.mission[attacker] = MISSION_ASSAULT;
        gScenario.mission[1 - attacker] = static_cast<uint8_t>(defenderMission);
        gScenario.mapEdge[attacker] = static_cast<uint8_t>(attackerEdge);
        gScenario.mapEdge[1 - attacker] = static_cast<uint8_t>(1 - attackerEdge);
    }
    // The outermost hexes count as off limits: on a 100 x 80 map x must be 1 to 98 and y 1 to 78.
    // The unary plus makes a failure print the byte as a number instead of a character.
    static void ExpectAllOnTheMap(const char* what) {
        for (int i = 0; i < MAX_VICTORY_HEXES; ++i) {
            EXPECT_GE(+gScenario.vhX[i], 1) << what << " objective " << i;
            EXPECT_LE(+gScenario.vhX[i], gMaxX - 2) << what << " objective " << i;
            EXPECT_GE(+gScenario.vhY[i], 1) << what << " objective " << i;
            EXPECT_LE(+gScenario.vhY[i], gMaxY - 2) << what << " objective " << i;
        }
    }
    // Each cluster's six ring objectives lie within distance 6 of its centre.
    static bool LooksClustered() {
        // Slot centre + k is the k-th ring objective, so the ring of centre 7 is slots 8 to 13.
        for (int centre : {0, 7, 14})
            for (int k = 1; k <= 6; ++k)
                if (HexDistance(gScenario.vhX[centre], gScenario.vhY[centre], gScenario.vhX[centre + k],
                                gScenario.vhY[centre + k]) > 6)
                    return false;
        return true;
    }
};

TEST_F(Objectives, ClustersLieInTheDefendersPartWithItsValuesAndOwner) {
    // A die roll above this percentage gives clusters. The lowest roll is 1, so 0 rules out the
    // scatter.
    gShotgunPercent = 0;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        SeedRandom(seed);
        // Without this the values of the first seed would stay for the other 59, and their own
        // values would go untested.
        for (int i = 0; i < MAX_VICTORY_HEXES; ++i)
            gScenario.vhValue[i] = 0;
        PlaceVictoryObjectives();
        for (int centre : {0, 7, 14}) {
            const int spread = centre == 0 ? 13 : 11; // RandomBelow (14 or 12) - RandomBelow (same)
            // 66 is two thirds of the width of 100. The difference of two draws below 14 runs from
            // -13 to 13, that of two draws below 12 from -11 to 11.
            EXPECT_NEAR(gScenario.vhX[centre], 66, spread) << "seed " << seed << " centre " << centre;
        }
        EXPECT_NEAR(gScenario.vhY[0], 40, 19);
        // 80 / 3 is 26 in whole numbers, and two thirds of 80 is 53. The limits keep the upper and
        // lower clusters from drifting into the middle third.
        EXPECT_GE(+gScenario.vhY[7], 26) << "raised to a third of the height";
        EXPECT_LE(+gScenario.vhY[14], 53) << "lowered to two thirds";
        for (int i = 0; i < MAX_VICTORY_HEXES; ++i) {
            EXPECT_EQ(+gScenario.vhOwner[i], 1);
            // The height of 80 adds a bonus of 15 to a base of 150 or 200.
            EXPECT_TRUE(gScenario.vhValue[i] == 165 || gScenario.vhValue[i] == 215) << +gScenario.vhValue[i];
        }
        EXPECT_TRUE(LooksClustered()) << "seed " << seed;
        ExpectAllOnTheMap("clusters");
    }
}

TEST_F(Objectives, AHumanAttackerFindsTheClustersFurtherBack) {
    gShotgunPercent = 0;
    // With 1 the computer plays the defending side, with 2 it plays neither, so in both cases a
    // human attacks.
    for (int computer : {1, 2}) {
        gComputerSide = static_cast<int16_t>(computer);
        for (uint32_t seed = 1; seed <= 30; ++seed) {
            SeedRandom(seed);
            PlaceVictoryObjectives();
            // c lies between 76 and 80, and the spread of 13 widens that to 63 to 93. Centre 7
            // spreads by 11, hence its lower limit of 76 - 11 = 65.
            EXPECT_GE(+gScenario.vhX[0], 76 - 13) << "c = 66 + 10 + RandomBelow (5)";
            EXPECT_LE(+gScenario.vhX[0], std::min(80 + 13, gMaxX - 4));
            EXPECT_GE(+gScenario.vhX[7], 65);
        }
    }
    // Attacker on edge 1: the clusters lie left of the middle, further left for a human attacker.
    Assault(0, 1);
    // 3 means that the computer plays both sides, so the clusters stay at a third of the width,
    // 33, without the shift for a human attacker.
    gComputerSide = 3;
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        SeedRandom(seed);
        PlaceVictoryObjectives();
        EXPECT_NEAR(gScenario.vhX[0], 33, 13);
    }
    gComputerSide = 1;
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        SeedRandom(seed);
        PlaceVictoryObjectives();
        // The shift is at least 10 to the left: 33 - 10 = 23, plus the spread of 13.
        EXPECT_LE(+gScenario.vhX[0], 23 + 13);
    }
}

TEST_F(Objectives, ADelayingDefenderHoldsCheaperObjectives) {
    gShotgunPercent = 0;
    Assault(0, 0, MISSION_DELAY);
    SeedRandom(3);
    PlaceVictoryObjectives();
    for (int i = 0; i < MAX_VICTORY_HEXES; ++i) {
        EXPECT_EQ(+gScenario.vhOwner[i], 1);
        // A delaying defender has bases of 100 and 150, 50 below those of MISSION_DEFEND. The
        // bonus of 15 makes them 115 and 165.
        EXPECT_TRUE(gScenario.vhValue[i] == 115 || gScenario.vhValue[i] == 165) << +gScenario.vhValue[i];
    }
    // Side 1 assaulting side 0's defence: side 0 holds them.
    Assault(1, 1);
    // The values of the first placement are still stored, so this run checks the owners alone.
    PlaceVictoryObjectives();
    for (int i = 0; i < MAX_VICTORY_HEXES; ++i)
        EXPECT_EQ(+gScenario.vhOwner[i], 0);
}

TEST_F(Objectives, ASecondPlacementNeverLowersAValue) {
    gShotgunPercent = 0;
    // The three values sit around the threshold of 150: 240 and 150 must stay, 149 must be
    // replaced.
    gScenario.vhValue[3] = 240;
    gScenario.vhValue[4] = 150;
    gScenario.vhValue[5] = 149;
    SeedRandom(11);
    PlaceVictoryObjectives();
    EXPECT_EQ(+gScenario.vhValue[3], 240);
    EXPECT_EQ(+gScenario.vhValue[4], 150);
    EXPECT_TRUE(gScenario.vhValue[5] == 165 || gScenario.vhValue[5] == 215);
    uint8_t first[MAX_VICTORY_HEXES];
    // After the first placement each slot holds 150 or more, so the 20 placements that follow must
    // leave all values as copied here, whatever their seed.
    std::memcpy(first, gScenario.vhValue, sizeof first);
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SeedRandom(seed);
        PlaceVictoryObjectives();
        for (int i = 0; i < MAX_VICTORY_HEXES; ++i)
            EXPECT_EQ(+gScenario.vhValue[i], first[i]) << "values at or above the threshold stay";
    }
}

TEST_F(Objectives, TheHeightBonusGrowsWithTheMapHeight) {
    gShotgunPercent = 0;
    const int heights[] = {20, 30, 50, 100, 160, 200, 85};
    // The bonuses fit a quarter of the height above 20, rounded up: for 85 that is 65 / 4 = 16.25,
    // so 17, and the values become 167 or 217. The tallest map gives at most 245, which still fits
    // in a byte.
    const int bonus[] = {0, 3, 8, 20, 35, 45, 17};
    for (int k = 0; k < 7; ++k) {
        MakeMap(60, heights[k]);
        for (int i = 0; i < MAX_VICTORY_HEXES; ++i)
            gScenario.vhValue[i] = 0;
        SeedRandom(5);
        PlaceVictoryObjectives();
        for (int i = 0; i < MAX_VICTORY_HEXES; ++i)
            EXPECT_TRUE(gScenario.vhValue[i] == bonus[k] + 150 || gScenario.vhValue[i] == bonus[k] + 200)
                << "height " << heights[k] << ": " << +gScenario.vhValue[i];
        ExpectAllOnTheMap("height");
    }
}

TEST_F(Objectives, TheShotgunPercentDecidesTheScatter) {
    int clustered = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SeedRandom(seed);
        gShotgunPercent = 0;
        PlaceVictoryObjectives();
        EXPECT_TRUE(LooksClustered()) << "0 never scatters, seed " << seed;
        // No roll of 1 to 100 is above 101, so the scatter is certain.
        gShotgunPercent = 101;
        PlaceVictoryObjectives();
        // Scattered objectives can land close enough to pass for clusters by chance, so these are
        // counted and a few are allowed instead of failing at once.
        if (LooksClustered()) ++clustered;
        for (int i = 0; i < MAX_VICTORY_HEXES; ++i) {
            EXPECT_EQ(+gScenario.vhOwner[i], 1);
            EXPECT_NEAR(gScenario.vhX[i], 72, 14) << "the scatter around 0.72 of the width";
            EXPECT_NE(+gScenario.vhX[i], 50) << "never on the middle column";
            EXPECT_GE(+gScenario.vhY[i], 5);
            EXPECT_LE(+gScenario.vhY[i], gMaxY - 5);
        }
        ExpectAllOnTheMap("scatter");
    }
    EXPECT_LE(clustered, 2) << "101 always scatters";
}

TEST_F(Objectives, MeetingEngagementsShareTheObjectivesOutInTheMiddle) {
    // Two advancing sides make a meeting engagement: there is no defender, and owner 2 marks an
    // objective that belongs to neither side.
    gScenario.mission[0] = gScenario.mission[1] = MISSION_ADVANCE;
    gScenario.mapEdge[0] = 0;
    gScenario.mapEdge[1] = 1;
    gShotgunPercent = 0; // the clusters
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SeedRandom(seed);
        PlaceVictoryObjectives();
        for (int i = 0; i < MAX_VICTORY_HEXES; ++i) {
            EXPECT_EQ(+gScenario.vhOwner[i], 2);
            EXPECT_EQ(+gScenario.vhValue[i], 60) << "15 + 45";
        }
        // 50 is the middle column. The 9 comes from two draws below 10, and the 7 allows for the
        // lean towards the human, since SetUp lets the computer play side 0.
        EXPECT_NEAR(gScenario.vhX[0], 50, 9 + 7);
        EXPECT_NEAR(gScenario.vhY[0], 40, 5);
        // The outer clusters are centred on a quarter and three quarters of the height, 20 and 60.
        EXPECT_NEAR(gScenario.vhY[7], 20, 9 + 6);
        EXPECT_NEAR(gScenario.vhY[14], 60, 11 + 6);
        ExpectAllOnTheMap("meeting clusters");
    }
    // A defended map 85 high gets a bonus of 17, but a meeting engagement adds one just for
    // heights that divide by 10, so the plain 45 remains.
    MakeMap(100, 85);
    SeedRandom(2);
    PlaceVictoryObjectives();
    EXPECT_EQ(+gScenario.vhValue[0], 45) << "no height bonus off the multiples of 10";
}

TEST_F(Objectives, MeetingEngagementLineGivesEachSideItsFlank) {
    gScenario.mission[0] = gScenario.mission[1] = MISSION_ADVANCE;
    gShotgunPercent = 100; // RollDie (100) is never above 100: the line
    for (int side0Edge : {0, 1}) {
        gScenario.mapEdge[0] = static_cast<uint8_t>(side0Edge);
        gScenario.mapEdge[1] = static_cast<uint8_t>(1 - side0Edge);
        // The number of side 0's edge is also the number of the side on edge 0: if side 0 is on
        // edge 1, side 1 is on edge 0.
        const int left = side0Edge; // the side on edge 0
        for (uint32_t seed = 1; seed <= 30; ++seed) {
            SeedRandom(seed);
            PlaceVictoryObjectives();
            ScenarioRec& s = gScenario;
            EXPECT_EQ(s.vhOwner[0], 2);
            EXPECT_EQ(s.vhValue[0], 215);
            EXPECT_NEAR(s.vhX[0], 50, 1);
            // Slots 1 to 3 lie on the left flank and belong to the side there, slots 4 to 6 mirror
            // them on the right, and slot 0 in the middle belongs to neither.
            for (int i : {1, 2, 3}) {
                EXPECT_EQ(s.vhOwner[i], left);
                EXPECT_LT(s.vhX[i], 35);
            }
            for (int i : {4, 5, 6}) {
                EXPECT_EQ(s.vhOwner[i], 1 - left);
                EXPECT_GT(s.vhX[i], 65);
            }
            EXPECT_EQ(s.vhValue[3], 225);
            EXPECT_EQ(s.vhValue[4], 190);
            for (int i = 7; i <= 20; ++i) {
                EXPECT_TRUE(s.vhValue[i] == 90 || s.vhValue[i] == 115);
                // Slots 7 to 14 go to the right-hand side from column 67 on, slots 15 to 20 to the
                // left-hand side up to column 33. Anywhere else they belong to neither.
                const int owner = i <= 14 ? (s.vhX[i] > 66.66 ? 1 - left : 2) : (s.vhX[i] < 33.33 ? left : 2);
                EXPECT_EQ(s.vhOwner[i], owner) << i;
            }
            for (int i = 0; i < MAX_VICTORY_HEXES; ++i) {
                EXPECT_GE(s.vhY[i], 12);
                EXPECT_LE(s.vhY[i], 68);
            }
            ExpectAllOnTheMap("line");
        }
    }
}

TEST_F(Objectives, MeetingClustersLeanTowardsTheHumanWhenTheComputerPlaysOneSide) {
    gScenario.mission[0] = gScenario.mission[1] = MISSION_ADVANCE;
    gScenario.mapEdge[0] = 0;
    gScenario.mapEdge[1] = 1;
    gShotgunPercent = 0;
    // The computer plays side 0 on edge 0: b = -7, kept with RandomBelow (999) of 666.
    gComputerSide = 0;
    // The draws are used up in exactly this order, so an added, dropped or moved random call in
    // the placement shifts the later values and breaks the test. There are 18 in all.
    std::vector<int32_t> dice = {1};    // RollDie (100) > 0: clusters
    for (int32_t v : {666, 0, 0, 0, 0}) // bias kept; centre 0: RandomBelow (10) twice, (6) twice
        dice.push_back(v);
    dice.push_back(0);             // no spread
    for (int32_t v : {0, 0, 0, 0}) // centre 7
        dice.push_back(v);
    // centre 14: the minus branch, RandomBelow (5), the middle test (centre 7 is 7 columns off),
    // then the jitters of x and y
    for (int32_t v : {1, 0, 0, 0, 0, 0, 0})
        dice.push_back(v);
    DiceList(dice);
    PlaceVictoryObjectives();
    ExpectDiceUsed();
    // The middle column 50 plus the bias of -7 gives 43. The jitters are differences of equal
    // draws, 0 - 0, and add nothing.
    EXPECT_EQ(+gScenario.vhX[0], 43);
    EXPECT_EQ(+gScenario.vhX[7], 43);
    EXPECT_EQ(+gScenario.vhX[14], 43);
    EXPECT_EQ(+gScenario.vhY[7], 20);
    EXPECT_EQ(+gScenario.vhY[14], 60);
    // Both sides played by the computer (or none): no bias and no draw for it.
    for (int computer : {2, 3}) {
        gComputerSide = static_cast<int16_t>(computer);
        // 16 draws instead of 18: the one for the bias is gone, and centre 14 takes one fewer now
        // that centre 7 lies on the middle column.
        std::vector<int32_t> plain = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0};
        DiceList(plain);
        PlaceVictoryObjectives();
        ExpectDiceUsed();
        EXPECT_EQ(+gScenario.vhX[0], 50);
    }
}

TEST_F(Objectives, SearchesOnBadGroundStopAndKeepEveryObjectiveOnTheMap) {
    // With water on the whole map no hex can satisfy a search, so a search without a limit on its
    // tries would never return.
    for (int x = 0; x < gMaxX; ++x)
        for (int y = 0; y < gMaxY; ++y)
            SetHex(x, y, HEX_WATER, -3);
    // Layouts 0 and 1 are an assault with clusters and with the scatter; 2 and 3 are a meeting
    // engagement with clusters and with the line.
    for (int layout = 0; layout < 4; ++layout) {
        gScenario.mission[0] = layout < 2 ? MISSION_ASSAULT : MISSION_ADVANCE;
        gScenario.mission[1] = layout < 2 ? MISSION_DEFEND : MISSION_ADVANCE;
        gShotgunPercent = layout % 2 == 0 ? 0 : 101;
        SeedRandom(9);
        PlaceVictoryObjectives();
        ExpectAllOnTheMap("all water");
    }
}

TEST_F(Objectives, CentresAndRingsAvoidWaterBuildingsAndImpassableHexes) {
    gShotgunPercent = 0;
    const uint32_t bad[] = {HEX_WATER, HEX_BUILDING, HEX_WOOD_BUILDING, HEX_IMPASSABLE};
    for (int x = 0; x < gMaxX; ++x)
        for (int y = 0; y < gMaxY; ++y)
            if ((x + y) % 3 == 0) SetHex(x, y, bad[(x / 3) % 4]);
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        SeedRandom(seed);
        PlaceVictoryObjectives();
        for (int i = 0; i < MAX_VICTORY_HEXES; ++i) {
            const uint32_t flags = Hex(gScenario.vhX[i], gScenario.vhY[i]).flags;
            EXPECT_EQ(flags, 0u) << "seed " << seed << " objective " << i;
        }
    }
}

TEST_F(Objectives, RingsNearTheBorderStayOnTheMap) {
    // On so small a map a ring of up to 6 hexes easily reaches past the border; the allowed
    // columns and rows are 1 to 18.
    MakeMap(20, 20);
    for (int mission : {MISSION_DEFEND, MISSION_ADVANCE})
        for (uint32_t seed = 1; seed <= 200; ++seed) {
            gScenario.mission[1] = static_cast<uint8_t>(mission);
            // Side 0 must match the defender's mission: advance against advance is the meeting
            // engagement, anything else here is an assault.
            gScenario.mission[0] =
                static_cast<uint8_t>(mission == MISSION_ADVANCE ? MISSION_ADVANCE : MISSION_ASSAULT);
            gShotgunPercent = 0;
            SeedRandom(seed);
            PlaceVictoryObjectives();
            ExpectAllOnTheMap("20 x 20");
        }
}

TEST_F(Objectives, EveryPlacementClearsThePreRegisteredTargets) {
    // Marks all targets as used and shown at (5, 6), so that a record the placement skips is
    // noticed.
    for (auto& side : gPri)
        for (PriRec& p : side)
            p = PriRec{1, 1, 5, 6};
    // Layout 0 is the assault with clusters, 1 the assault with the scatter, 2 the meeting
    // engagement with clusters.
    for (int layout = 0; layout < 3; ++layout) {
        gScenario.mission[0] = layout == 2 ? MISSION_ADVANCE : MISSION_ASSAULT;
        gScenario.mission[1] = layout == 2 ? MISSION_ADVANCE : MISSION_DEFEND;
        gShotgunPercent = layout == 1 ? 101 : 0;
        PlaceVictoryObjectives();
        for (auto& side : gPri)
            for (const PriRec& p : side) {
                EXPECT_EQ(+p.used, 0);
                EXPECT_EQ(+p.shown, 0);
                EXPECT_EQ(+p.x, NO_VICTORY_HEX);
                EXPECT_EQ(+p.y, NO_VICTORY_HEX);
            }
        // Filled again, or the next layout would pass on records that this one had cleared.
        for (auto& side : gPri)
            for (PriRec& p : side)
                p = PriRec{1, 1, 5, 6};
    }
}

} // namespace
} // namespace battlegen_test
