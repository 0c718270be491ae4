// The memory arena: best fit, splitting, merging, double frees, guards and totals.
#include <gtest/gtest.h>

#include <vector>

#include "data/arena.h"

namespace {

// Each test sizes a small arena to the byte, so the 13 bytes that every block adds to its request
// decide which allocations fit and what the totals must be. Allocations and frees are checked
// through the pointers returned, the used and free sums and the guard checks. The arena and its
// out-of-memory hook are global state, so the fixture clears both after each test, even one cut
// short by a failed assertion.
class ArenaTest : public ::testing::Test {
  protected:
    void SetUp() override { SetArenaOutOfMemoryHook(nullptr); }
    void TearDown() override {
        SetArenaOutOfMemoryHook(nullptr);
        ReleaseArena();
    }
};

TEST_F(ArenaTest, SplitsOnlyWhenTheRemainderCanHoldANode) {
    struct Case {
        size_t request;
        int usedAfter;
        int freeAfter;
    };
    // An arena of 200 bytes; a block needs request + 13 bytes.
    const Case cases[] = {
        {176, 200, 0},  // remainder 11: kept inside the block
        {175, 188, 12}, // remainder 12: split off as a free node
        {100, 113, 87},
        {187, 200, 0}, // exactly fills the arena
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(InitArena(200));
        uint8_t* p = AllocFromArena(c.request);
        ASSERT_NE(p, nullptr) << c.request;
        EXPECT_EQ(SumUsedArena(), c.usedAfter) << c.request;
        EXPECT_EQ(SumFreeArena(), c.freeAfter) << c.request;
        EXPECT_TRUE(CheckArenaGuards());
        FreeToArena(p);
        EXPECT_EQ(SumFreeArena(), 200);
        // InitArena leaves a ready arena as it is, so without this release the next case would run
        // on the old one.
        ReleaseArena();
    }
}

TEST_F(ArenaTest, RefusesWhatCannotBeMet) {
    EXPECT_EQ(AllocFromArena(10), nullptr); // not ready
    ASSERT_TRUE(InitArena(200));
    EXPECT_TRUE(InitArena(999)); // already ready
    EXPECT_EQ(ArenaSize(), 200);
    EXPECT_EQ(AllocFromArena(0), nullptr);
    EXPECT_EQ(AllocFromArena(188), nullptr); // 201 bytes needed
    // Cut to 32 bits this size would become 0, so it has to be judged at full width.
    EXPECT_EQ(AllocFromArena((size_t)1 << 40), nullptr);
    EXPECT_EQ(CallocFromArena((size_t)1 << 33, (size_t)1 << 33), nullptr);
    EXPECT_EQ(SumFreeArena(), 200);
}

TEST_F(ArenaTest, BestFitTakesTheSmallestHoleThatFits) {
    ASSERT_TRUE(InitArena(10000));
    // Holes of 113, 63 and 213 bytes separated by live blocks.
    uint8_t* a = AllocFromArena(100);
    // The keep blocks stop the freed neighbours from merging into one hole of 389 bytes.
    uint8_t* keep1 = AllocFromArena(10);
    uint8_t* b = AllocFromArena(50);
    uint8_t* keep2 = AllocFromArena(10);
    uint8_t* c = AllocFromArena(200);
    uint8_t* keep3 = AllocFromArena(10);
    ASSERT_TRUE(a && b && c && keep1 && keep2 && keep3);
    FreeToArena(a);
    FreeToArena(b);
    FreeToArena(c);
    // The hole at a comes first and would also fit, so getting b shows that size decides and not
    // position.
    EXPECT_EQ(AllocFromArena(40), b);  // 53 needed: the 63-byte hole
    EXPECT_EQ(AllocFromArena(90), a);  // 103 needed: the 113-byte hole
    // 163 bytes are needed; the large free tail would do too, but the 213-byte hole is smaller.
    EXPECT_EQ(AllocFromArena(150), c); // only the 213-byte hole is left of the small ones
    EXPECT_TRUE(CheckArenaGuards());
}

TEST_F(ArenaTest, FreedNeighboursMergeInAnyOrder) {
    // Orders ending in 1 free the middle block last, so that one free has to join both sides.
    const std::vector<std::vector<int>> orders = {{0, 1, 2}, {2, 1, 0}, {1, 0, 2}, {0, 2, 1}, {2, 0, 1}};
    for (const auto& order : orders) {
        ASSERT_TRUE(InitArena(3 * (100 + 13)));
        uint8_t* blocks[3];
        for (uint8_t*& p : blocks)
            p = AllocFromArena(100);
        ASSERT_EQ(SumFreeArena(), 0);
        for (int i : order)
            FreeToArena(blocks[i]);
        // The sum alone proves no merge, since three separate pieces of 113 also make 339; the
        // 326-byte request below needs them as one.
        EXPECT_EQ(SumFreeArena(), 3 * 113);
        // One piece again: the whole arena can be handed out at once.
        uint8_t* whole = AllocFromArena(3 * 113 - 13);
        EXPECT_NE(whole, nullptr) << order[0] << order[1] << order[2];
        EXPECT_TRUE(CheckArenaGuards());
        ReleaseArena();
    }
}

TEST_F(ArenaTest, DoubleAndForeignFreesAreIgnored) {
    ASSERT_TRUE(InitArena(1000));
    uint8_t* a = AllocFromArena(100);
    uint8_t* b = AllocFromArena(100);
    ASSERT_TRUE(a && b);
    FreeToArena(a);
    // Taken after the one valid free, so any later change would come from a free that should be
    // ignored.
    const int freeTotal = SumFreeArena(), usedTotal = SumUsedArena();
    uint8_t local[32] = {};
    uint8_t* const ignored[] = {a, nullptr, local, b + 5, b - 12};
    for (uint8_t* p : ignored) {
        EXPECT_EQ(FreeToArena(p), nullptr);
        EXPECT_EQ(SumFreeArena(), freeTotal);
        EXPECT_EQ(SumUsedArena(), usedTotal);
    }
    EXPECT_TRUE(CheckArenaGuard(b));
    // A freed block has no valid guard of its own, yet the check of the whole arena still passes.
    EXPECT_FALSE(CheckArenaGuard(a));
    EXPECT_TRUE(CheckArenaGuards());
}

TEST_F(ArenaTest, AnOverrunDestroysTheGuardAndStopsAllocation) {
    ASSERT_TRUE(InitArena(1000));
    uint8_t* a = AllocFromArena(100);
    uint8_t* b = AllocFromArena(100);
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(CheckArenaGuards());
    a[100] = 0; // one byte past the data
    EXPECT_FALSE(CheckArenaGuard(a));
    EXPECT_FALSE(CheckArenaGuards());
    // A damaged arena yields -1 instead of a total.
    EXPECT_EQ(SumUsedArena(), -1);
    EXPECT_EQ(AllocFromArena(10), nullptr);
    EXPECT_EQ(AllocFromArena(10), nullptr);
    FreeToArena(a); // ignored: the guard is gone
    EXPECT_FALSE(CheckArenaGuards());
}

TEST_F(ArenaTest, CallocZeroFillsReusedMemory) {
    ASSERT_TRUE(InitArena(1000));
    uint8_t* a = AllocFromArena(50);
    ASSERT_NE(a, nullptr);
    // Dirty the block first, or the zeros found later could be left over from a fresh arena.
    for (int i = 0; i < 50; ++i)
        a[i] = 0xAB;
    FreeToArena(a);
    uint8_t* z = CallocFromArena(5, 10);
    ASSERT_EQ(z, a);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(z[i], 0);
}

int gHookCalls;
// Returning 0 says nothing was freed, so the allocation gives up without asking again.
uint8_t CountingHook(int16_t* failures) {
    ++gHookCalls;
    ++*failures;
    return 0;
}

TEST_F(ArenaTest, TheHookIsAskedOnceWhenItFreesNothing) {
    ASSERT_TRUE(InitArena(200));
    SetArenaOutOfMemoryHook(CountingHook);
    gHookCalls = 0;
    // 203 bytes are needed, more than even the empty arena holds.
    EXPECT_EQ(AllocFromArena(190), nullptr);
    EXPECT_EQ(gHookCalls, 1);
}

} // namespace
