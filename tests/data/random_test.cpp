// Known answers of the random generator, the date window and the pauses.
#include "data/pauses.h"
#include "data/random.h"
#include "platform/clock.h"
#include "statefixture.h"
#include "ui/input.h"
#include "ui/screen.h"

class RandomNumbers : public GameStateTest {};

TEST_F(RandomNumbers, SeedTakesOneStepOfTheLowWord) {
    SeedRandom(1);
    EXPECT_EQ(gRandomState.low, 1u * 22695477u + 1u);
    EXPECT_EQ(gRandomState.high, 0u);
    SeedRandom(0);
    EXPECT_EQ(gRandomState.low, 1u);
}

TEST_F(RandomNumbers, FirstDrawsAfterASeed) {
    SeedRandom(1);
    const int32_t expected[] = {1410184549, 672584604, 1915668986, 576821944, 167078712};
    for (int32_t e : expected)
        EXPECT_EQ(NextRandom31(), e);
    SeedRandom(12345);
    EXPECT_EQ(RandomBelow(6), 4); // 1220244142 % 6
    EXPECT_EQ(RollDie(6), 4);     // 1374406965 % 6 + 1
    EXPECT_EQ(RandomBelowLong(1000000), 308141128 % 1000000);
}

TEST_F(RandomNumbers, ZeroDrawsNothingAndRangesHold) {
    SeedRandom(7);
    RandomState before = gRandomState;
    EXPECT_EQ(RandomBelow(0), 0);
    EXPECT_EQ(RollDie(0), 0);
    EXPECT_EQ(RandomBelowLong(0), 0);
    EXPECT_EQ(gRandomState.low, before.low);
    EXPECT_EQ(gRandomState.high, before.high);
    EXPECT_EQ(RandomBelow(1), 0); // draws once
    EXPECT_NE(gRandomState.high, before.high);
    int seen[6] = {};
    for (int i = 0; i < 2000; ++i) {
        int r = RandomBelow(-5);
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 4);
        int d = RollDie(6);
        ASSERT_GE(d, 1);
        ASSERT_LE(d, 6);
        seen[d - 1]++;
        int n = RollDie(-3);
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 3);
    }
    for (int c : seen)
        EXPECT_GT(c, 200);
}

TEST_F(RandomNumbers, DateWindowIsInclusive) {
    struct Case {
        int month, year, inside;
    };
    const Case cases[] = {{5, 80, 1}, {4, 80, 0}, {12, 85, 1}, {1, 86, 0}, {1, 83, 1}, {12, 79, 0}};
    for (const Case& c : cases) {
        gScenario.month = static_cast<uint8_t>(c.month);
        gScenario.year = static_cast<uint8_t>(c.year);
        EXPECT_EQ(IsDateInWindow(5, 80, 12, 85), c.inside) << c.month << "/" << c.year;
    }
    gScenario.year = 125;
    gScenario.month = 6;
    EXPECT_EQ(IsDateInWindow(1, 100, 12, 125), 1);
}

TEST_F(RandomNumbers, DelaysRunOnTheClockAndRespectTheDisplaySwitch) {
    uint32_t start = ClockMs();
    DelayMs(0);
    EXPECT_LT(ClockMs() - start, 5u);
    DelayMs(40);
    EXPECT_GE(ClockMs() - start, 40u);
    gDisplayOn = 0;
    start = ClockMs();
    DelayMs(500);
    WaitInputOrTimeout(500);
    EXPECT_EQ(ClockMs(), start);
    gDisplayOn = 1;
}

TEST_F(RandomNumbers, WaitTimesOutAndForgetsAnOldKey) {
    gKey = 'k';
    uint32_t start = ClockMs();
    WaitInputOrTimeout(30);
    EXPECT_GE(ClockMs() - start, 30u);
    EXPECT_EQ(gKey, 0);
}
