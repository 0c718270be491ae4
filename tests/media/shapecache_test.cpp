// The shape cache over the arena: loading, stamps, locks, block registration and eviction of
// the least recently used shape when an allocation does not fit.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "data/arena.h"
#include "ui/datafiles.h"
#include "ui/resources.h"
#include "data/shapecache.h"
#include "platform/gfx.h"
#include "support/toolkitfixture.h"

namespace {

using toolkit_test::WriteFile;

constexpr int kShapeBytes = 1000;

class ShapeCacheTest : public toolkit_test::ToolkitTest {
  protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        ReleaseArena(); // a small arena of its own
        for (int i = 0; i < 10; ++i) {
            char path[64];
            snprintf(path, sizeof path, "game data/graphics/icon%4.4d.shp", i);
            WriteFile(path, std::vector<uint8_t>(kShapeBytes, (uint8_t)i));
        }
        for (uint8_t*& cell : gIconShape)
            cell = nullptr;
    }
    // An arena with room for the slot table, `shapes` shape files and `spare` bytes more.
    void StartCache(int slots, int shapes, int spare) {
        const int table = slots * (int)sizeof(VxrSlotRec) + 13;
        ASSERT_TRUE(InitArena((size_t)(table + shapes * (kShapeBytes + 13) + spare)));
        ASSERT_EQ(
            InitVxrCache(slots, AllocFromArena, FreeToArena, GetDataFileSize, BuildShapePath, ReadWholeFile),
            slots);
        SetArenaOutOfMemoryHook(HandleArenaOutOfMemory);
        gIconVxrBase = RegisterVxrBlock(ICON_SHAPES, -1, gIconShape, 1);
        ASSERT_EQ(gIconVxrBase, 0);
    }
    uint32_t Stamp(int slot) {
        VxrSlotRec rec{};
        EXPECT_TRUE(GetVxrSlot(slot, &rec));
        return rec.stamp;
    }
};

TEST_F(ShapeCacheTest, LoadsOnDemandAndRenewsTheStampOnly) {
    StartCache(400, 3, 0);
    ASSERT_TRUE(LoadVxrSlot(gIconVxrBase, 2));
    ASSERT_NE(gIconShape[2], nullptr);
    EXPECT_EQ(gIconShape[2][0], 2);
    uint8_t* data = gIconShape[2];
    const uint32_t first = Stamp(2);
    ASSERT_TRUE(LoadVxrSlot(gIconVxrBase, 2));
    EXPECT_EQ(gIconShape[2], data);
    EXPECT_GT(Stamp(2), first);
    EXPECT_FALSE(LoadVxrSlot(gIconVxrBase, 50)); // no such file
    EXPECT_EQ(gIconShape[50], nullptr);
    EXPECT_FALSE(LoadVxrSlot(gIconVxrBase, 300)); // past the block, although slot 300 exists
    EXPECT_FALSE(LoadVxrSlot(gIconVxrBase, -1));
}

TEST_F(ShapeCacheTest, RegistrationIsFirstFitOverFreeRuns) {
    StartCache(400, 0, 0); // slots 0..299 hold the icon block
    uint8_t* cells[100] = {};
    struct Case {
        int count, size;
        uint8_t** cells;
        int expected;
    };
    const Case cases[] = {
        {50, -1, cells, 300}, {60, -1, cells, -1}, // only 50 slots are left
        {50, -1, cells, 350}, {1, -1, cells, -1},   {0, -1, cells, -1},
        {1, 0, cells, -1},    {1, -1, nullptr, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RegisterVxrBlock(c.count, c.size, c.cells, 1), c.expected);
}

TEST_F(ShapeCacheTest, RefusesASecondSetUpAndMissingCallbacks) {
    StartCache(400, 0, 0);
    EXPECT_EQ(InitVxrCache(10, AllocFromArena, FreeToArena, GetDataFileSize, BuildShapePath, nullptr), -1);
    ReleaseVxrCache();
    EXPECT_EQ(InitVxrCache(10, nullptr, FreeToArena, GetDataFileSize, BuildShapePath, nullptr), -1);
    EXPECT_EQ(InitVxrCache(10, AllocFromArena, FreeToArena, GetDataFileSize, nullptr, nullptr), -1);
    EXPECT_EQ(InitVxrCache(10, AllocFromArena, FreeToArena, GetDataFileSize, BuildShapePath, nullptr), 10);
}

TEST_F(ShapeCacheTest, AFullArenaEvictsTheLeastRecentlyUsedUnlockedShape) {
    StartCache(400, 4, 0); // exactly four shapes fit
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(LoadVxrSlot(gIconVxrBase, i));
    LoadVxrSlot(gIconVxrBase, 0); // 0 is now the newest; 1 the oldest
    LockVxrSlot(gIconVxrBase, 1); // but 1 is locked: 2 goes first
    ASSERT_TRUE(LoadVxrSlot(gIconVxrBase, 4));
    EXPECT_NE(gIconShape[1], nullptr);
    EXPECT_EQ(gIconShape[2], nullptr);
    EXPECT_NE(gIconShape[4], nullptr);
    // A plain allocation evicts too: 3 is the oldest unlocked shape now.
    uint8_t* block = AllocFromArena(kShapeBytes);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(gIconShape[3], nullptr);
    EXPECT_NE(gIconShape[0], nullptr);
    EXPECT_TRUE(CheckArenaGuards());
    // With everything left locked nothing can go, and the allocation fails.
    LockVxrSlot(gIconVxrBase, 0);
    LockVxrSlot(gIconVxrBase, 4);
    EXPECT_EQ(AllocFromArena(kShapeBytes), nullptr);
    EXPECT_NE(gIconShape[0], nullptr);
    EXPECT_NE(gIconShape[1], nullptr);
    EXPECT_NE(gIconShape[4], nullptr);
    UnlockVxrSlot(gIconVxrBase, 1);
    EXPECT_NE(AllocFromArena(kShapeBytes), nullptr);
    EXPECT_EQ(gIconShape[1], nullptr);
}

TEST_F(ShapeCacheTest, EvictionWithNothingLoadedReportsFalse) {
    StartCache(400, 0, 0);
    EXPECT_FALSE(EvictOldestVxrSlot(-1));
    int16_t failures = 0;
    EXPECT_EQ(HandleArenaOutOfMemory(&failures), 0);
    EXPECT_EQ(failures, 1);
}

// The game's own cache checks every file it reads as a shape file, so that no caller can draw
// from a malformed one: such a file counts as missing and its block goes back to the arena.
TEST_F(ShapeCacheTest, TheGamesCacheHandsOutCheckedShapesOnly) {
    ASSERT_TRUE(InitArena(400 * sizeof(VxrSlotRec) + 200000));
    ASSERT_EQ(gVxrInit(400), 400);
    gIconVxrBase = RegisterVxrBlock(ICON_SHAPES, -1, gIconShape, 1);
    ASSERT_EQ(gIconVxrBase, 0);
    WriteFile("game data/graphics/icon0001.shp", toolkit_test::MakeShapeFile(3, 8, 6, 20));
    std::vector<uint8_t> cut = toolkit_test::MakeShapeFile(3, 8, 6, 20);
    cut.resize(cut.size() - 5);
    WriteFile("game data/graphics/icon0003.shp", cut);
    const struct {
        int index;
        bool loads;
    } rows[] = {{1, true}, {2, false}, {3, false}, {50, false}}; // a shape, junk, a cut shape, none
    for (const auto& r : rows) {
        const int used = SumUsedArena();
        EXPECT_EQ(LoadVxrSlot(gIconVxrBase, r.index), r.loads) << r.index;
        EXPECT_EQ(gIconShape[r.index] != nullptr, r.loads) << r.index;
        if (!r.loads) {
            EXPECT_EQ(SumUsedArena(), used) << r.index << ": nothing kept of a refused file";
        }
    }
    ASSERT_NE(gIconShape[1], nullptr);
    EXPECT_EQ(ShapeFrameCount(gIconShape[1]), 3);
}

TEST_F(ShapeCacheTest, ShapePathsFollowTheBlockBase) {
    StartCache(4550, 0, 0);
    RegisterShapeCaches();
    char path[VXR_PATH_SIZE] = "unchanged";
    BuildShapePath(path, gIconVxrBase, 7);
    EXPECT_STREQ(path, "Game Data\\Graphics\\icon0007.shp");
    BuildShapePath(path, gTerrainVxrBase[3], 42);
    EXPECT_STREQ(path, "Game Data\\Graphics\\ter42z3.shp");
    snprintf(path, sizeof path, "unchanged");
    BuildShapePath(path, 4000, 1);
    EXPECT_STREQ(path, "unchanged");
}

} // namespace
