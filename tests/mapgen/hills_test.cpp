// Hills, rises and terraces: what the relief passes raise and never raise, the provisional
// objectives of the first hills, and the terrace rings round a hill hex of height 20.
#include "mapgen/hills.h"
#include "mapfixture.h"
#include <string>

namespace {

// Adds a scenario with a single placed objective, and a count over the storage, to the map
// fixture.
class HillsTest : public MapTest {
  protected:
    // Objective 0 in the middle of the map, the others not placed.
    static void SetFirstObjective(int x, int y, int owner) {
        // All slots are emptied first because the scenario is shared and RaiseHills writes into
        // it; objectives from the previous seed would otherwise be counted again.
        for (int v = 0; v < MAX_VICTORY_HEXES; ++v) {
            gScenario.vhX[v] = NO_VICTORY_HEX;
            gScenario.vhY[v] = NO_VICTORY_HEX;
            gScenario.vhOwner[v] = 2;
        }
        gScenario.vhX[0] = static_cast<uint8_t>(x);
        gScenario.vhY[0] = static_cast<uint8_t>(y);
        gScenario.vhOwner[0] = static_cast<uint8_t>(owner);
    }
    // Walks the whole storage, not just the map, so a hex raised outside the map size is counted
    // too. The test is a plain function pointer, which lambdas without captures convert to.
    static int CountHexes(bool (*test)(const BlockRec&)) {
        int n = 0;
        for (int x = 0; x < MAP_STORE_X; ++x)
            for (int y = 0; y < MAP_STORE_Y; ++y)
                n += test(BlockAt(x, y)) ? 1 : 0;
        return n;
    }
};

// Only heights above 0 count; sunken ground with a negative height is not raised.
bool IsRaised(const BlockRec& h) {
    return h.height > 0;
}

TEST_F(HillsTest, NoHillsOrNoHeightRaisesNothing) {
    struct Row {
        int hills, height, base;
    };
    // Either the number of hills or the height is zero or negative, each with a usable other
    // value, so each must stop the pass by itself.
    for (const Row& r : {Row{0, 5, 2}, Row{-3, 5, 2}, Row{4, 0, 3}, Row{6, 0, 1}, Row{5, -2, 2}}) {
        for (uint32_t seed : {1u, 2u, 3u}) {
            SeedRandom(seed);
            MakeClearMap(60, 60);
            SetFirstObjective(30, 30, 0);
            RaiseHills(static_cast<int16_t>(r.hills), static_cast<int16_t>(r.height),
                       static_cast<int16_t>(r.base));
            // Rows with 0 hills ask for 0 rises, the others for -1; neither may lift a hex.
            ScatterRises(static_cast<int16_t>(r.hills == 0 ? 0 : -1));
            EXPECT_EQ(CountHexes(IsRaised), 0) << r.hills << " " << r.height;
            EXPECT_EQ(+gScenario.vhX[0], 30);
            // A pass that raises nothing must not record objectives either.
            EXPECT_EQ(+gScenario.vhX[1], NO_VICTORY_HEX);
        }
    }
}

TEST_F(HillsTest, HeightOneBaseOneGivesLevelZeroRidgesAndNoObjectives) {
    for (uint32_t seed : {4u, 5u, 6u}) {
        SeedRandom(seed);
        MakeClearMap(60, 60);
        SetFirstObjective(30, 30, 1);
        RaiseHills(4, 1, 1);
        EXPECT_GT(CountHexes(IsRaised), 0);
        // One level is 10 height units, so with height and base 1 a hex is either untouched at 0
        // or exactly 10.
        EXPECT_EQ(CountHexes([](const BlockRec& h) { return h.height != 0 && h.height != 10; }), 0);
        // Starts at 1 because slot 0 was placed by the setup and keeps its place.
        for (int v = 1; v < MAX_VICTORY_HEXES; ++v)
            EXPECT_EQ(+gScenario.vhX[v], NO_VICTORY_HEX) << v;
        EXPECT_EQ(+gScenario.vhX[0], 30);
    }
}

TEST_F(HillsTest, FirstHillsRecordTheObjectivesOnTheirHexes) {
    for (uint32_t seed : {7u, 8u, 9u}) {
        SeedRandom(seed);
        MakeClearMap(100, 100);
        SetFirstObjective(50, 40, 1);
        RaiseHills(3, 4, 2);
        int recorded = 0;
        for (int v = 0; v < MAX_VICTORY_HEXES; ++v) {
            // The slots are filled from 0 without gaps, so the first empty one ends the list.
            if (gScenario.vhX[v] == NO_VICTORY_HEX) break;
            ++recorded;
            const int x = gScenario.vhX[v], y = gScenario.vhY[v];
            EXPECT_GE(x, 1);
            // 1 to 98 is the interior of a 100 wide map; no objective may land on the border ring.
            EXPECT_LE(x, 98);
            EXPECT_GE(y, 1);
            EXPECT_LE(y, 98);
            EXPECT_GE(+BlockAt(x, y).height, 20) << "objective " << v << " lies on a hill";
            // The setup gave the other slots owner 2, so a 1 here was written along with the
            // position and matches the owner of objective 0.
            EXPECT_EQ(+gScenario.vhOwner[v], 1);
        }
        EXPECT_GE(recorded, 7) << "the first hill fills its seven";
        EXPECT_LE(recorded, MAX_VICTORY_HEXES);
        // The first hill stands just north of objective 0.
        EXPECT_LE(std::abs(gScenario.vhY[0] - (40 - 5)), 8 * 2 + 9);
    }
}

TEST_F(HillsTest, StreamsWaterAndTheBorderNeverRiseAndNothingIsLowered) {
    for (uint32_t seed : {10u, 11u}) {
        SeedRandom(seed);
        MakeClearMap(60, 60);
        SetFirstObjective(30, 30, 0);
        // Three columns run through the objective, near which the first hill stands, so the hills
        // are bound to meet them.
        for (int y = 1; y < 59; ++y) {
            BlockAt(30, y).flags = HEX_STREAM;
            BlockAt(31, y).flags = HEX_WATER;
            BlockAt(32, y).height = 25;
        }
        RaiseHills(8, 6, 2);
        ScatterRises(8);
        for (int y = 1; y < 59; ++y) {
            EXPECT_EQ(+BlockAt(30, y).height, 0) << y;
            // Still the clear type: a stream hex may not take the type of raised ground either.
            EXPECT_EQ(TerIdAt(30, y), 1);
            EXPECT_EQ(+BlockAt(31, y).height, 0) << y;
            // At least 25, not exactly: a higher ridge may lift the hex further, but a lower one
            // may not pull it down.
            EXPECT_GE(+BlockAt(32, y).height, 25) << y;
        }
        // One index walks all four sides of the 60 by 60 map.
        for (int i = 0; i < 60; ++i) {
            EXPECT_EQ(+BlockAt(i, 0).height, 0);
            EXPECT_EQ(+BlockAt(i, 59).height, 0);
            EXPECT_EQ(+BlockAt(0, i).height, 0);
            EXPECT_EQ(+BlockAt(59, i).height, 0);
        }
        // Guards the checks above: they would also pass if the passes had raised nothing at all.
        EXPECT_GT(CountHexes([](const BlockRec& h) { return h.height >= 40; }), 0);
    }
}

TEST_F(HillsTest, AnExistingHighHexIsNotLoweredByALowRidge) {
    MakeClearMap(40, 40);
    SetFirstObjective(20, 20, 0);
    for (int x = 0; x < 40; ++x)
        for (int y = 0; y < 40; ++y)
            BlockAt(x, y).height = 25;
    RaiseHills(6, 1, 1);
    // Such a ridge would write 10, which is what the count looks for. Height 0 is allowed because
    // the count also covers the storage outside the 40 by 40 map.
    EXPECT_EQ(CountHexes([](const BlockRec& h) { return h.height != 0 && h.height != 25; }), 0);
}

TEST_F(HillsTest, RisesLiftLevelGroundOneStepButNeverSwampOrStreams) {
    for (uint32_t seed : {12u, 13u}) {
        SeedRandom(seed);
        MakeClearMap(40, 40);
        for (int x = 1; x < 39; ++x) {
            for (int y = 1; y < 39; ++y) {
                // Diagonal stripes put all five kinds side by side, so any rise of some width
                // meets them. Only kind 4 is left as level clear ground.
                const int kind = (x + y) % 5;
                if (kind == 0) TerIdAt(x, y) = 10;
                if (kind == 1) TerIdAt(x, y) = 333;
                if (kind == 2) BlockAt(x, y).flags = HEX_STREAM;
                if (kind == 3) BlockAt(x, y).height = 5;
            }
        }
        ScatterRises(6);
        int risen = 0;
        for (int x = 0; x < 40; ++x) {
            for (int y = 0; y < 40; ++y) {
                const BlockRec& h = BlockAt(x, y);
                const int kind = (x + y) % 5;
                // The setup uses only heights 0 and 5, so a 10 can only come from ScatterRises.
                if (h.height == 10) {
                    ++risen;
                    EXPECT_EQ(kind, 4) << x << "," << y;
                    EXPECT_EQ(TerIdAt(x, y), 2);
                    EXPECT_EQ(+h.obstacle, 0);
                }
            }
        }
        // Without a single rise the loop above would have checked nothing.
        EXPECT_GT(risen, 0);
    }
}

TEST_F(HillsTest, TerraceRingsRoundOneHillHex) {
    MakeClearMap(40, 40);
    gGenHills = 8;
    gGenRough = 0;
    BlockAt(20, 20).height = 20;
    // This hex is 7 away, in the outermost ring, and gets trees and a line piece in each layer to
    // show what a terrace removes from the hexes it takes.
    BlockAt(27, 20).flags = HEX_TREES;
    RiverAt(27, 20) = FieldAt(27, 20) = RoadAt(27, 20) = PavedAt(27, 20) = 99;
    TerraceHills(8);
    struct Row {
        int x, y, height, type;
    };
    // Distance 0..2: the third terrace; 4 and 5 (outside the inner square of half-size 2): the
    // second; 6 and 7: the first; 9 and more: untouched.
    const Row rows[] = {{20, 20, 30, 4}, {22, 20, 30, 4}, {24, 20, 20, 3}, {20, 24, 20, 3}, {26, 20, 10, 2},
                        {27, 20, 10, 2}, {29, 20, 0, 1},  {20, 29, 0, 1},  {11, 20, 0, 1}};
    // Height and type go together: type = height / 10 + 1, so 30 gives 4 and untouched ground at 0
    // gives 1. The hill hex itself goes from 20 to 30.
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.x) + "," + std::to_string(r.y));
        EXPECT_EQ(+BlockAt(r.x, r.y).height, r.height);
        EXPECT_EQ(TerIdAt(r.x, r.y), r.type);
    }
    EXPECT_EQ(+BlockAt(27, 20).flags, 0u) << "a taken hex is cleared";
    EXPECT_EQ(RiverAt(27, 20), -1);
    EXPECT_EQ(FieldAt(27, 20), -1);
    EXPECT_EQ(RoadAt(27, 20), -1);
    EXPECT_EQ(PavedAt(27, 20), -1);
    // With a high rough level every taken hex is rough ground of the climate's rough type.
    MakeClearMap(40, 40);
    gGenRough = 10000;
    BlockAt(20, 20).height = 20;
    TerraceHills(8);
    // One hex from each terrace, from the inside out.
    for (auto [x, type] : {std::pair{20, 3}, std::pair{24, 2}, std::pair{26, 1}}) {
        // Two runs of types are accepted, for the climates: the inner hex at x 20 may be 5 + 3 = 8
        // or 366 + 3 = 369.
        EXPECT_TRUE(TerIdAt(x, 20) == 5 + type || TerIdAt(x, 20) == 366 + type) << TerIdAt(x, 20);
        // Compared as a whole, so no other flag may be left beside the rough one.
        EXPECT_EQ(+BlockAt(x, 20).flags, HEX_ROUGH);
    }
}

TEST_F(HillsTest, NoOddPositiveHeightInsideTheBorderAfterTheTerraces) {
    for (int hills : {0, 2, 5, 9, 40}) {
        SeedRandom(static_cast<uint32_t>(hills + 1));
        MakeClearMap(50, 50);
        SetFirstObjective(25, 25, 0);
        gGenHills = static_cast<int16_t>(hills);
        gGenRough = 50;
        RaiseHills(static_cast<int16_t>(hills), 4, 2);
        // Adds 3 on every seventh diagonal to make odd heights, such as 20 to 23 or 0 to 3, which
        // the terraces must turn into even ones. Sunken hexes are left out.
        for (int x = 0; x < 50; ++x)
            for (int y = 0; y < 50; ++y)
                if ((x + y) % 7 == 0 && BlockAt(x, y).height >= 0) BlockAt(x, y).height += 3;
        // An odd height on the border, set after the loop above so that its value is known; it
        // must come through unchanged.
        BlockAt(0, 10).height = 13;
        TerraceHills(static_cast<int16_t>(hills));
        for (int x = 1; x < 49; ++x)
            for (int y = 1; y < 49; ++y)
                if (BlockAt(x, y).height > 0) {
                    EXPECT_EQ(BlockAt(x, y).height % 2, 0) << x << "," << y;
                }
        EXPECT_EQ(+BlockAt(0, 10).height, 13) << "the border is not touched";
    }
}

} // namespace
