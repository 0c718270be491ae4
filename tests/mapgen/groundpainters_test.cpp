// Bank scatter, building removal and the small ground painters.
#include <utility>
#include <vector>
#include "data/random.h"
#include "mapgen/groundpainters.h"
#include "mapfixture.h"

namespace {

using PainterTest = MapTest;

// Gives a hex something in every field and layer that a painter may clear. Height and terrain are
// left alone, so the caller sets the height itself, which decides both the level painted and
// whether the hex is refused.
void FillHex(int x, int y) {
    BlockRec& h = BlockAt(x, y);
    h.flags = HEX_TREES | HEX_ROUGH;
    h.obstacle = 7;
    h.density = 30;
    h.smoke = 40;
    SmokeTileAt(x, y) = RiverAt(x, y) = RoadAt(x, y) = PavedAt(x, y) = FieldAt(x, y) = 321;
}

// The counterpart of FillHex for smoke and the five tile layers, where -1 stands for no tile.
// Flags, obstacle and density are left to the caller because the painters differ in them. The
// unary plus hands gtest a promoted copy of the field instead of the field itself.
void ExpectOverlaysCleared(int x, int y) {
    EXPECT_EQ(+BlockAt(x, y).smoke, 0);
    EXPECT_EQ(SmokeTileAt(x, y), -1);
    EXPECT_EQ(RiverAt(x, y), -1);
    EXPECT_EQ(RoadAt(x, y), -1);
    EXPECT_EQ(PavedAt(x, y), -1);
    EXPECT_EQ(FieldAt(x, y), -1);
}

TEST_F(PainterTest, ClearHexBuildingTakesBothKindsOff) {
    BlockRec& h = BlockAt(5, 5);
    h.flags = HEX_BUILDING | HEX_WOOD_BUILDING | HEX_STREAM;
    h.obstacle = 20;
    h.density = 110;
    RoadAt(5, 5) = PavedAt(5, 5) = FieldAt(5, 5) = 400;
    // Road and paved tiles go together with the building, but the field tile and the stream flag
    // have to survive.
    ClearHexBuilding(5, 5);
    EXPECT_EQ(+h.flags, HEX_STREAM);
    EXPECT_EQ(+h.obstacle, 0);
    EXPECT_EQ(+h.density, 0);
    EXPECT_EQ(RoadAt(5, 5), -1);
    EXPECT_EQ(PavedAt(5, 5), -1);
    EXPECT_EQ(FieldAt(5, 5), 400);

    // A hex without either building flag must come through unchanged, including a road tile that
    // would be cleared beside a building.
    BlockRec& open = BlockAt(6, 5);
    open.flags = HEX_TREES;
    open.obstacle = 9;
    RoadAt(6, 5) = 401;
    ClearHexBuilding(6, 5);
    EXPECT_EQ(+open.flags, HEX_TREES);
    EXPECT_EQ(+open.obstacle, 9);
    EXPECT_EQ(RoadAt(6, 5), 401);
}

TEST_F(PainterTest, LightGroundKeepsTheHillLevel) {
    for (int kind : {2, 3}) {
        // The height holds the level in its tens, so 37 is level 3 and the painter leaves 30 or
        // 31. It has to be set again for each kind, since the pass before has changed it.
        BlockAt(5, 5).height = 37;
        FillHex(5, 5);
        PaintLightGroundHex(5, 5, kind);
        const int want = kind == 2 ? 570 : 586;
        EXPECT_EQ(TerIdAt(5, 5), want);
        EXPECT_EQ(PageOf(TerrainAt(5, 5)), TerrainType(want).page);
        EXPECT_GE(FrameOf(TerrainAt(5, 5)), 111);
        EXPECT_TRUE(BlockAt(5, 5).height == 30 || BlockAt(5, 5).height == 31);
        EXPECT_EQ(+BlockAt(5, 5).flags, 0u);
        EXPECT_EQ(+BlockAt(5, 5).obstacle, 1);
        EXPECT_GE(+BlockAt(5, 5).density, 13);
        EXPECT_LE(+BlockAt(5, 5).density, 15);
        ExpectOverlaysCleared(5, 5);
    }
    // Water and kinds below 2 are refused.
    BlockAt(6, 6).height = -1;
    FillHex(6, 6);
    PaintLightGroundHex(6, 6, 2);
    EXPECT_EQ(RiverAt(6, 6), 321);
    BlockAt(7, 6).height = 10;
    FillHex(7, 6);
    PaintLightGroundHex(7, 6, 1);
    EXPECT_EQ(TerIdAt(7, 6), 1);
    EXPECT_EQ(+BlockAt(7, 6).flags, HEX_TREES | HEX_ROUGH);
}

// Every per-hex layer as bytes, to see that a call changed nothing anywhere in the storage.
std::vector<uint8_t> MapLayerBytes() {
    std::vector<uint8_t> bytes;
    // Copies raw bytes, so layers of different element types fit into one vector. The sizeof in
    // the calls below covers the whole storage only as long as these globals are arrays; for a
    // pointer it would give just the pointer's size.
    auto add = [&bytes](const void* p, size_t n) {
        const uint8_t* b = static_cast<const uint8_t*>(p);
        bytes.insert(bytes.end(), b, b + n);
    };
    add(gTerrain, sizeof gTerrain);
    add(gTerId, sizeof gTerId);
    add(gBlock, sizeof gBlock);
    add(gRiver, sizeof gRiver);
    add(gRoad, sizeof gRoad);
    add(gPaved, sizeof gPaved);
    add(gField, sizeof gField);
    add(gSmoke, sizeof gSmoke);
    add(gEdge, sizeof gEdge);
    return bytes;
}

TEST_F(PainterTest, PaintersIgnoreHexesOutsideTheStorage) {
    // The storage hexes beside each outside point carry everything a painter would clear, so a
    // write through a wrapped index (x * 200 + y of x = 160 is hex (0, y + ...)) would show.
    for (const auto& h : {std::pair{0, 3}, {159, 3}, {3, 199}, {0, 0}, {159, 0}, {4, 0}, {0, 2}}) {
        // Height 25 keeps these hexes from being refused as water, so a stray write would really
        // take effect on them.
        BlockAt(h.first, h.second).height = 25;
        FillHex(h.first, h.second);
    }
    const std::vector<uint8_t> before = MapLayerBytes();
    // Worked through the index: (3, 200) gives 3 * 200 + 200 = 800, which is hex (4, 0), and (4,
    // -1) gives 799, which is hex (3, 199). Both are among the hexes filled above.
    const struct {
        const char* name;
        void (*paint)();
    } calls[] = {
        {"mud left of column 0", [] { PaintMudGroundHex(-1, 3); }},
        {"scrub right of column 159", [] { PaintScrubGroundHex(160, 3); }},
        {"light ground below row 199", [] { PaintLightGroundHex(3, 200, 2); }},
        {"woodland above and left", [] { PaintWoodlandGroundHex(-5, -5); }},
        {"building far right", [] { ClearHexBuilding(170, 0); }},
        {"mud above row 0", [] { PaintMudGroundHex(4, -1); }},
        {"woodland past the storage", [] { PaintWoodlandGroundHex(0, 200 * 160); }},
    };
    for (const auto& c : calls) {
        c.paint();
        // Each call is compared with the one image taken before the first, so a stray write can
        // make the later cases fail too. The first name reported is the one to look at.
        EXPECT_TRUE(MapLayerBytes() == before) << c.name << " changed the storage";
    }
}

TEST_F(PainterTest, MudGround) {
    BlockAt(5, 5).height = 164; // levels stop at 15
    FillHex(5, 5);
    PaintMudGroundHex(5, 5);
    EXPECT_EQ(TerIdAt(5, 5), 261);
    EXPECT_EQ(+BlockAt(5, 5).flags, HEX_MUD);
    // 164 would be level 16; the cap makes it 15, hence 150 or 151.
    EXPECT_TRUE(BlockAt(5, 5).height == 150 || BlockAt(5, 5).height == 151);
    EXPECT_EQ(+BlockAt(5, 5).obstacle, 0);
    EXPECT_EQ(+BlockAt(5, 5).density, 0);
    ExpectOverlaysCleared(5, 5);
    BlockAt(6, 5).height = -2;
    PaintMudGroundHex(6, 5);
    EXPECT_EQ(TerIdAt(6, 5), 1);
}

// The summer ground is drawn: family 484 (grass) when the first draw of RandomBelow(99) is below
// 40, then 500 (green grass) when a second is above 39 and a third below 70, else 450 (earth).
// The draws are replayed from a copy of the generator, after the density draw.
int ExpectedSummerScrubFamily() {
    // The generator is put back before returning, so the painter called next sees the same draws
    // as this replay.
    const RandomState kept = gRandomState;
    // The value is not needed, but the draw must be taken first or all the following ones would be
    // shifted by one.
    RandomBelow(2); // density 9 or 10
    int family = RandomBelow(99) < 40 ? 484 : 450;
    // The second test overrides the first: draws of 20, 50 and 60 pick 484 and then 500, while 20
    // and 30 stay at 484 without a third draw.
    if (RandomBelow(99) > 39 && RandomBelow(99) < 70) family = 500;
    gRandomState = kept;
    return family;
}

TEST_F(PainterTest, SummerScrubGroundFollowsItsDraws) {
    ResetBattleSettings(kClimateSummer, 7);
    int seen[3] = {0, 0, 0};
    for (uint32_t seed = 1; seed <= 120; ++seed) {
        BlockAt(5, 5).height = 25;
        FillHex(5, 5);
        SeedRandom(seed);
        // This must stand between seeding and painting, since it reads the generator's state at
        // that moment.
        const int family = ExpectedSummerScrubFamily();
        PaintScrubGroundHex(5, 5);
        const BlockRec& h = BlockAt(5, 5);
        // Height 25 is level 2, so the terrain is the family's number plus 2 and the new height
        // lies between 21 and 23.
        EXPECT_EQ(TerIdAt(5, 5), family + 2) << "seed " << seed << ": level 2 of family " << family;
        EXPECT_GE(+h.height, 21);
        EXPECT_LE(+h.height, 23);
        EXPECT_EQ(+h.flags, 0u);
        EXPECT_EQ(+h.obstacle, 0);
        EXPECT_EQ(+h.density, 0);
        ExpectOverlaysCleared(5, 5);
        // By the draw limits about 41 of 120 maps should give 450, 28 give 484 and 51 give 500, so
        // the bound of 10 leaves wide room.
        seen[family == 450 ? 0 : family == 484 ? 1 : 2]++;
    }
    for (int k = 0; k < 3; ++k)
        EXPECT_GT(seen[k], 10) << "every ground comes up in 120 battles";
}

TEST_F(PainterTest, ScrubGroundByClimate) {
    struct Row {
        int climate, month;
        std::vector<int> families; // 0: the ground is kept
    };
    const Row rows[] = {
        {kClimateDesert, 6, {450}},
        {kClimateWinter, 5, {484}},
        {kClimateWinter, 12, {0}},
        {kClimateWinter, 2, {0}},
    };
    for (const Row& r : rows) {
        ResetBattleSettings(r.climate, r.month);
        for (int i = 0; i < 40; ++i) {
            MakeClearMap(20, 20);
            BlockAt(5, 5).height = 25;
            FillHex(5, 5);
            PaintScrubGroundHex(5, 5);
            const BlockRec& h = BlockAt(5, 5);
            EXPECT_EQ(+h.flags, 0u);
            ExpectOverlaysCleared(5, 5);
            const int t = TerIdAt(5, 5);
            // In the winter months 12 and 2 the terrain and height stay as they were, but flags
            // and overlays are still cleared and the hex gets obstacle 2 and the drawn density.
            // Where the ground is repainted, both end at 0.
            if (r.families[0] == 0) {
                EXPECT_EQ(t, 1);
                EXPECT_EQ(+h.obstacle, 2);
                EXPECT_TRUE(h.density == 9 || h.density == 10);
                EXPECT_EQ(+h.height, 25);
            } else {
                bool known = false;
                for (int f : r.families)
                    known |= t == f + 2;
                EXPECT_TRUE(known) << t;
                EXPECT_GE(+h.height, 21);
                EXPECT_LE(+h.height, 23);
                EXPECT_EQ(+h.obstacle, 0);
                EXPECT_EQ(+h.density, 0);
            }
        }
    }
}

TEST_F(PainterTest, WoodlandGround) {
    struct Row {
        int climate, month, zone, arid, family; // -1: nothing happens
    };
    // In winter the early months give 153 even in zone 3 with arid ground, while in May either of
    // these alone stops the painter. In summer zone 3 gives 534 instead, and arid ground again
    // stops it, as the desert does.
    const Row rows[] = {
        {kClimateWinter, 5, 1, 0, 518}, {kClimateWinter, 1, 1, 0, 153}, {kClimateWinter, 2, 3, 1, 153},
        {kClimateWinter, 5, 1, 1, -1},  {kClimateWinter, 5, 3, 0, -1},  {kClimateDesert, 5, 1, 0, -1},
        {kClimateSummer, 5, 1, 1, -1},  {kClimateSummer, 5, 1, 0, 518}, {kClimateSummer, 5, 3, 0, 534},
    };
    for (const Row& r : rows) {
        MakeClearMap(20, 20);
        ResetBattleSettings(r.climate, r.month);
        // Zone and aridity are set after the reset, so that it cannot overwrite them.
        gScenario.zone = static_cast<uint8_t>(r.zone);
        gAridTerrain = static_cast<uint8_t>(r.arid);
        BlockAt(5, 5).height = 47;
        BlockAt(5, 5).flags = HEX_TREES;
        BlockAt(5, 5).obstacle = 6;
        PaintWoodlandGroundHex(5, 5);
        if (r.family < 0) {
            EXPECT_EQ(TerIdAt(5, 5), 1);
            EXPECT_EQ(+BlockAt(5, 5).height, 47);
        } else {
            // Height 47 is level 4, so the family's fifth terrain is expected and the height
            // becomes 41. Unlike the mud and light ground painters, this one leaves the obstacle
            // as it was.
            EXPECT_EQ(TerIdAt(5, 5), r.family + 4);
            EXPECT_EQ(+BlockAt(5, 5).height, 41);
            EXPECT_EQ(+BlockAt(5, 5).flags, 0u);
            EXPECT_EQ(+BlockAt(5, 5).obstacle, 6);
        }
    }
    ResetBattleSettings(kClimateSummer, 5);
    // A river tile, a secondary road flag and a paved road flag are each tried alone, and each is
    // enough to keep the painter off.
    RiverAt(6, 6) = 1500;
    PaintWoodlandGroundHex(6, 6);
    BlockAt(7, 6).flags = HEX_SECONDARY_ROAD;
    PaintWoodlandGroundHex(7, 6);
    BlockAt(8, 6).flags = HEX_PAVED_ROAD;
    PaintWoodlandGroundHex(8, 6);
    EXPECT_EQ(TerIdAt(6, 6), 1);
    EXPECT_EQ(TerIdAt(7, 6), 1);
    EXPECT_EQ(TerIdAt(8, 6), 1);
}

TEST_F(PainterTest, BankScatterStaysOffWaterAndInsideItsColumns) {
    gGenStreams = 20; // every draw succeeds
    BlockAt(5, 4).flags = HEX_WATER;
    BlockAt(6, 5).flags = HEX_STREAM;
    RiverAt(6, 5) = 1501;
    // This hex has a river piece but no stream flag, so it loses the piece, while its counterpart
    // at (6, 5) keeps 1501.
    RiverAt(4, 5) = 1502;
    // The third argument is the terrain to scatter. Type 10 sinks the hex to -2 and marks it as
    // swamp; type 5, used further down, leaves it at 0 and marks it rough.
    ScatterBankTerrain(5, 5, 10, 10, 5);
    int nx, ny;
    for (int d = 0; d < 6; ++d) {
        NeighbourHex(d, 5, 5, &nx, &ny);
        if (HasFlag(nx, ny, HEX_WATER)) {
            EXPECT_EQ(TerIdAt(nx, ny), 1);
            continue;
        }
        EXPECT_EQ(TerIdAt(nx, ny), 10);
        EXPECT_EQ(+BlockAt(nx, ny).height, -2);
        EXPECT_TRUE(HasFlag(nx, ny, HEX_SWAMP));
    }
    EXPECT_EQ(RiverAt(6, 5), 1501); // stream hexes keep their piece
    EXPECT_EQ(RiverAt(4, 5), -1);

    MakeClearMap(20, 20);
    // The painted east neighbour proves that the draws still succeed, so column 0 stays bare
    // because of its position and not by chance.
    ScatterBankTerrain(1, 6, 5, 10, 5); // west neighbour is column 0
    EXPECT_EQ(TerIdAt(0, 6), 1);
    EXPECT_EQ(TerIdAt(2, 6), 5);
    EXPECT_TRUE(HasFlag(2, 6, HEX_ROUGH));
    EXPECT_EQ(+BlockAt(2, 6).height, 0);

    MakeClearMap(20, 20);
    gGenStreams = 0; // no draw succeeds
    ScatterBankTerrain(5, 5, 5, 10, 5);
    for (int d = 0; d < 6; ++d) {
        NeighbourHex(d, 5, 5, &nx, &ny);
        EXPECT_EQ(TerIdAt(nx, ny), 1);
    }
}

} // namespace
