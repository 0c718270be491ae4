// The random-walk ground patches: what each walk paints, where it starts and stops, and the
// limits of the rough and mud walks.
#include "mapgen/groundpatches.h"
#include "mapfixture.h"
#include <functional>
#include <set>
#include <utility>

namespace {

// The tests clear a map, set the generator's globals, run a scatter function and gather the
// changed hexes with Where. As the walks are random, most checks bound that set by a count, a box
// or the ring round the start hex; an exact set is expected only where the map leaves a single
// start.
class GroundPatchTest : public MapTest {
  protected:
    using Hexes = std::set<std::pair<int, int>>;
    // The hexes of the whole storage for which the test holds.
    static Hexes Where(const std::function<bool(int, int)>& test) {
        Hexes found;
        // The scan covers the full storage and not just gMaxX by gMaxY, so a hex painted past the
        // edge of a small map is found too.
        for (int x = 0; x < MAP_STORE_X; ++x)
            for (int y = 0; y < MAP_STORE_Y; ++y)
                if (test(x, y)) found.insert({x, y});
        return found;
    }
    // Both ends are inclusive. A 40 x 40 map gives 4 to 35 on each axis, while a 9 x 9 map gives 4
    // to 4, which is why MakeOneStartMap leaves a single start.
    static bool InStartBox(int x, int y) { return x >= 4 && x <= gMaxX - 5 && y >= 4 && y <= gMaxY - 5; }
    // A 9 x 9 map: every walk starts on (4, 4).
    static void MakeOneStartMap() { MakeClearMap(9, 9); }
    static bool IsNeighbourOf(int x, int y, int cx, int cy) {
        for (int d = 0; d < 6; ++d) {
            int nx, ny;
            NeighbourHex(d, cx, cy, &nx, &ny);
            if (nx == x && ny == y) return true;
        }
        return false;
    }
};

bool IsGrassHex(int x, int y) {
    return (BlockAt(x, y).flags & HEX_TALL_GRASS) != 0;
}

TEST_F(GroundPatchTest, GrassOfLevelZeroPaintsNothingAndLevelOneOnlyTheStartHexes) {
    ScatterGrassPatches(0);
    ScatterGrassPatches(-4);
    EXPECT_TRUE(Where(IsGrassHex).empty());
    for (uint32_t seed : {1u, 2u, 3u}) {
        SeedRandom(seed);
        MakeClearMap(40, 40);
        ScatterGrassPatches(1);
        const Hexes painted = Where(IsGrassHex);
        // A set holds a hex once however many walks start on it, so these bounds are on distinct
        // hexes and not on the number of walks.
        EXPECT_GE(painted.size(), 15u);
        EXPECT_LE(painted.size(), 20u);
        for (auto [x, y] : painted)
            EXPECT_TRUE(InStartBox(x, y)) << x << "," << y;
    }
    MakeOneStartMap();
    ScatterGrassPatches(1);
    // The walks of level 1 now share one start, so together they paint one hex.
    EXPECT_EQ(Where(IsGrassHex), (Hexes{{4, 4}}));
    // Longer walks stay inside the map and end when they leave the inner hexes.
    MakeClearMap(40, 40);
    ScatterGrassPatches(300);
    for (auto [x, y] : Where(IsGrassHex)) {
        // The bounds 1 and 38 on a map numbered 0 to 39 mean that the outermost row and column on
        // each side stay free of grass even with very long walks.
        EXPECT_GE(x, 1);
        EXPECT_LE(x, 38);
        EXPECT_GE(y, 1);
        EXPECT_LE(y, 38);
    }
}

TEST_F(GroundPatchTest, ScrubWalksPaintTheirStartHexToo) {
    ResetBattleSettings(kClimateDesert, 6);
    MakeOneStartMap();
    ScatterScrubPatches(1);
    const Hexes painted = Where([](int x, int y) { return TerIdAt(x, y) == 450; });
    EXPECT_EQ(painted, (Hexes{{4, 4}}));
}

TEST_F(GroundPatchTest, LakeAndMarshWalksNeverPaintTheirStartHex) {
    MakeOneStartMap();
    ScatterLakes(1);
    const Hexes lakes = Where([](int x, int y) { return TerIdAt(x, y) == 40; });
    EXPECT_FALSE(lakes.empty());
    // At level 1 no water lies further than one step from the start, and the start itself is left
    // out.
    for (auto [x, y] : lakes)
        EXPECT_TRUE(IsNeighbourOf(x, y, 4, 4)) << x << "," << y;
    EXPECT_EQ(lakes.count({4, 4}), 0u);
    // The shore was laid round the water: the start hex is shore now.
    EXPECT_EQ(+BlockAt(4, 4).height, -1);

    MakeOneStartMap();
    ScatterMarshes(1);
    const Hexes marsh = Where([](int x, int y) { return TerIdAt(x, y) == 333; });
    EXPECT_FALSE(marsh.empty());
    for (auto [x, y] : marsh)
        EXPECT_TRUE(IsNeighbourOf(x, y, 4, 4)) << x << "," << y;
    EXPECT_EQ(+BlockAt(4, 4).height, 0);
    // Marsh refuses the water a second walk would step on.
    MakeOneStartMap();
    // All six neighbours of the only start are made deep water. Whichever way the first step goes
    // it meets water, so the result does not depend on the random direction.
    for (int d = 0; d < 6; ++d) {
        int nx, ny;
        NeighbourHex(d, 4, 4, &nx, &ny);
        BlockAt(nx, ny).height = -3;
        BlockAt(nx, ny).flags = HEX_WATER;
    }
    ScatterMarshes(1);
    EXPECT_TRUE(Where([](int x, int y) { return TerIdAt(x, y) == 333; }).empty());
}

TEST_F(GroundPatchTest, LakeWalksEndInsideTheMap) {
    for (uint32_t seed : {4u, 5u}) {
        SeedRandom(seed);
        MakeClearMap(30, 24);
        ScatterLakes(200);
        const Hexes water = Where([](int x, int y) { return TerIdAt(x, y) == 40; });
        EXPECT_FALSE(water.empty());
        for (auto [x, y] : water) {
            // Only the upper limits need a check, since Where scans from index 0 and cannot return
            // a negative coordinate.
            EXPECT_LT(x, 30);
            EXPECT_LT(y, 24);
        }
    }
}

TEST_F(GroundPatchTest, RoughWalksByUrbanisationAndRoughLevel) {
    auto rough = [](int x, int y) { return (BlockAt(x, y).flags & HEX_ROUGH) != 0; };
    gGenRough = 100;
    // The largest count over the eight seeds, for gGenUrban 0 and 1. A single seed could give
    // short or overlapping walks, so the lower bound below is tested on this maximum.
    size_t most[2] = {0, 0};
    for (int urban : {0, 1}) {
        for (uint32_t seed = 1; seed <= 8; ++seed) {
            SeedRandom(seed);
            MakeClearMap(80, 80);
            gGenUrban = static_cast<int16_t>(urban);
            ScatterRoughGround(3);
            const size_t n = Where(rough).size();
            // With gGenUrban 1, level 3 allows 3 walks of 12 hexes, or 36. With 0 both factors
            // double, giving 6 walks of 24 hexes, or 144.
            EXPECT_LE(n, urban == 0 ? 6u * 24u : 3u * 12u);
            most[urban] = std::max(most[urban], n);
        }
    }
    // More than 36 hexes cannot come from the smaller limit, so at least one seed must have used
    // the doubled one.
    EXPECT_GT(most[0], 36u) << "doubled walks of doubled length";
    // No rough level: the walks paint nothing.
    gGenRough = 0;
    MakeClearMap(80, 80);
    ScatterRoughGround(20);
    EXPECT_TRUE(Where(rough).empty());
}

TEST_F(GroundPatchTest, RoughStepByHexHeight) {
    ResetBattleSettings(kClimateWinter, 6);
    gGenRough = 100;
    gGenUrban = 1;
    struct Row {
        int height;
        uint32_t flags;
        // Lowest and highest height accepted, both inclusive; equal values demand an exact result.
        int heightAfter[2];
        int type; // -1: the hex is left as it was
    };
    // The low wooded hex drops from 4 to 2, the hex at 30 may rise by up to 2, and the water hex
    // must come through unchanged. The first two also end with different terrain ids, 22 and 25.
    const Row rows[] = {{4, HEX_TREES, {2, 2}, 22}, {30, 0, {30, 32}, 25}, {-3, HEX_WATER, {-3, -3}, -1}};
    for (const Row& r : rows) {
        MakeOneStartMap();
        BlockRec& h = BlockAt(4, 4);
        h.height = static_cast<int16_t>(r.height);
        h.flags = r.flags;
        ScatterRoughGround(1);
        EXPECT_GE(+h.height, r.heightAfter[0]) << r.height;
        EXPECT_LE(+h.height, r.heightAfter[1]) << r.height;
        if (r.type < 0) {
            EXPECT_EQ(+h.flags, HEX_WATER);
            EXPECT_EQ(TerIdAt(4, 4), 1);
            continue;
        }
        EXPECT_EQ(TerIdAt(4, 4), r.type);
        // HEX_ROUGH is added to the flags already there, so the wooded hex keeps its trees.
        EXPECT_EQ(+h.flags, r.flags | HEX_ROUGH);
        EXPECT_EQ(+h.obstacle, 2);
        EXPECT_GE(+h.density, 18);
        EXPECT_LE(+h.density, 20);
    }
}

TEST_F(GroundPatchTest, MudLevelAndMapHeight) {
    auto mud = [](int x, int y) { return (BlockAt(x, y).flags & HEX_MUD) != 0; };
    // Level 0 draws nothing at all.
    ScriptDraws({});
    ScatterMudPatches(0);
    EXPECT_EQ(RandomCallCount(), 0);
    // The empty script has to go before the next calls, because those walks need real random
    // draws.
    ClearRandomScript();
    // Level 1: no steps on a map of 100 rows, five on one of 200.
    MakeClearMap(60, 100);
    ScatterMudPatches(1);
    EXPECT_TRUE(Where(mud).empty());
    MakeClearMap(60, 200);
    ScatterMudPatches(1);
    EXPECT_GT(Where(mud).size(), 20u);
}

TEST_F(GroundPatchTest, MudRingsStayInsideTheMap) {
    for (uint32_t seed : {7u, 8u, 9u}) {
        SeedRandom(seed);
        MakeClearMap(20, 20);
        // The very high level on a small map drives the walks against the edges, where a ring
        // round a hex could reach outside.
        ScatterMudPatches(999);
        const Hexes painted = Where([](int x, int y) { return (BlockAt(x, y).flags & HEX_MUD) != 0; });
        EXPECT_FALSE(painted.empty());
        for (auto [x, y] : painted) {
            EXPECT_LT(x, 20);
            EXPECT_LT(y, 20);
        }
    }
}

} // namespace
