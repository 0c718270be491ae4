// Known answers of the random generator, the date window and the pauses.
#include <string>
#include <vector>

#include "ui/pauses.h"
#include "data/random.h"
#include "platform/clock.h"
#include "statefixture.h"
#include "ui/input.h"
#include "ui/screen.h"

// Pins down the random generator, the scripted replacement for its draws, the scenario date window
// and the timed waits. All of them work on global state: a seed or a script fixes the draws that
// follow, so the order of calls inside a test is part of what it checks. The plain tests compare
// exact numbers, while the scripted ones compare the answers, the call log and the reported
// faults.
class RandomNumbers : public GameStateTest {};

TEST_F(RandomNumbers, SeedTakesOneStepOfTheLowWord) {
    SeedRandom(1);
    // The product is taken in unsigned 32 bits and wraps on overflow. Seed 1 gives 22695478, and
    // seed 0 leaves just the added 1, so the state does not get stuck at zero.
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
    // The three calls use up successive draws, so swapping them changes the results. The long draw
    // gives 308141128 % 1000000 = 141128.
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
    // One possible answer still costs a draw, unlike n = 0, so such a call shifts the draws that
    // come after it.
    EXPECT_EQ(RandomBelow(1), 0); // draws once
    EXPECT_NE(gRandomState.high, before.high);
    int seen[6] = {};
    for (int i = 0; i < 2000; ++i) {
        // A negative n counts by its magnitude: -5 gives 0 to 4 here, and RollDie(-3) gives 1 to 3
        // below.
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
    // 2000 rolls give about 333 for each face, so 200 leaves wide room. The seed is fixed, so the
    // counts are the same on each run.
    for (int c : seen)
        EXPECT_GT(c, 200);
}

TEST_F(RandomNumbers, DateWindowIsInclusive) {
    struct Case {
        int month, year, inside;
    };
    // January 83 is inside although month 1 is below the first month 5: month and year are
    // compared together as one date, not separately.
    const Case cases[] = {{5, 80, 1}, {4, 80, 0}, {12, 85, 1}, {1, 86, 0}, {1, 83, 1}, {12, 79, 0}};
    for (const Case& c : cases) {
        gScenario.month = static_cast<uint8_t>(c.month);
        gScenario.year = static_cast<uint8_t>(c.year);
        EXPECT_EQ(IsDateInWindow(5, 80, 12, 85), c.inside) << c.month << "/" << c.year;
    }
    // Years count from 1900, so 125 is 2025 and the window crosses the century without wrapping.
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
    // With the display off both waits return at once. The clock is compared for equality, so even
    // one millisecond of waiting would fail.
    gDisplayOn = 0;
    start = ClockMs();
    DelayMs(500);
    WaitInputOrTimeout(500);
    EXPECT_EQ(ClockMs(), start);
    gDisplayOn = 1;
}

TEST_F(RandomNumbers, WaitTimesOutAndForgetsAnOldKey) {
    // A key pressed before the wait must not end it. It is dropped, the full 30 ms pass, and gKey
    // reads 0 afterwards.
    gKey = 'k';
    uint32_t start = ClockMs();
    WaitInputOrTimeout(30);
    EXPECT_GE(ClockMs() - start, 30u);
    EXPECT_EQ(gKey, 0);
}

// Scripted draws: each call answers the next value and is logged with its n; faults go to the hook.
namespace {
// Global because the hook receives the message and nothing else, so it has no other way to reach
// the test.
std::vector<std::string> gScriptFaults;
void KeepScriptFault(const char* message) {
    gScriptFaults.push_back(message);
}
} // namespace

// Installs a hook that collects faults for the length of a test. The previous hook and an empty
// script are put back afterwards, since both are global and would affect later tests.
class ScriptedRandom : public GameStateTest {
  protected:
    void SetUp() override {
        GameStateTest::SetUp();
        gScriptFaults.clear();
        previous_ = SetRandomScriptFaultHook(KeepScriptFault);
    }
    void TearDown() override {
        ClearRandomScript();
        SetRandomScriptFaultHook(previous_);
    }
    void Script(std::vector<int32_t> v) { SetRandomScript(v.data(), (int)v.size()); }
    RandomScriptFaultHook previous_ = nullptr;
};

TEST_F(ScriptedRandom, CallsAnswerTheScriptInOrderAndLeaveTheGeneratorAlone) {
    SeedRandom(5);
    const RandomState before = gRandomState;
    // Four values serve five calls: RollDie(0) takes none, so the final 0 goes to RandomBelow(-2).
    Script({3, 6, 999999, 0});
    EXPECT_EQ(IsRandomScriptSet(), 1);
    EXPECT_EQ(RandomBelow(4), 3);
    EXPECT_EQ(RollDie(6), 6);
    EXPECT_EQ(RandomBelowLong(1000000), 999999);
    EXPECT_EQ(RollDie(0), 0); // draws nothing, takes no value
    EXPECT_EQ(RandomBelow(-2), 0);
    EXPECT_EQ(RandomScriptValuesLeft(), 0);
    EXPECT_TRUE(gScriptFaults.empty());
    EXPECT_EQ(gRandomState.low, before.low);
    EXPECT_EQ(gRandomState.high, before.high);

    struct Logged {
        RandomCallKind kind;
        int n, value, scripted;
    };
    // RollDie(0) is logged too, but with scripted 0 because its answer did not come from the
    // script.
    const Logged expected[] = {{CALL_RANDOM_BELOW, 4, 3, 1},
                               {CALL_ROLL_DIE, 6, 6, 1},
                               {CALL_RANDOM_BELOW_LONG, 1000000, 999999, 1},
                               {CALL_ROLL_DIE, 0, 0, 0},
                               {CALL_RANDOM_BELOW, -2, 0, 1}};
    ASSERT_EQ(RandomCallCount(), 5);
    for (int i = 0; i < 5; ++i) {
        const RandomCallRec* call = RandomCallAt(i);
        EXPECT_EQ(call->kind, expected[i].kind) << i;
        EXPECT_EQ(call->n, expected[i].n) << i;
        EXPECT_EQ(call->value, expected[i].value) << i;
        EXPECT_EQ(call->scripted, expected[i].scripted) << i;
    }
    EXPECT_EQ(RandomCallAt(5), nullptr);
    EXPECT_EQ(RandomCallAt(-1), nullptr);

    // Without the script the generator draws again, from where it was.
    ClearRandomScript();
    SeedRandom(5);
    const int16_t fromSeed = RandomBelow(1000);
    // Seeding again and running one scripted draw must leave the generator where the seed put it,
    // so the next real draw equals fromSeed.
    SeedRandom(5);
    Script({1});
    RandomBelow(10);
    ClearRandomScript();
    EXPECT_EQ(RandomBelow(1000), fromSeed);
    EXPECT_EQ(RandomCallCount(), 1); // the log stays until the next script
}

TEST_F(ScriptedRandom, OutOfRangeValuesAndDrawsPastTheEndAreFaults) {
    // An out-of-range value is moved to the nearest end of the range and reported once. For
    // example 7 on a six-sided die answers 6, and 4 for RollDie(-3) answers 3. INT32_MIN is
    // included because its magnitude does not fit in an int32_t.
    const struct {
        int kind, n;
        int32_t value, answer;
    } cases[] = {
        {CALL_RANDOM_BELOW, 6, 6, 5}, {CALL_RANDOM_BELOW, 6, -1, 0},
        {CALL_ROLL_DIE, 6, 0, 1},     {CALL_ROLL_DIE, 6, 7, 6},
        {CALL_ROLL_DIE, -3, 4, 3},    {CALL_RANDOM_BELOW_LONG, 100, 100, 99},
        {CALL_RANDOM_BELOW, 1, 1, 0}, {CALL_RANDOM_BELOW_LONG, INT32_MIN, -1, 0},
    };
    for (const auto& c : cases) {
        gScriptFaults.clear();
        Script({c.value});
        int32_t got = c.kind == CALL_RANDOM_BELOW ? RandomBelow((int16_t)c.n)
                      : c.kind == CALL_ROLL_DIE   ? RollDie((int16_t)c.n)
                                                  : RandomBelowLong(c.n);
        EXPECT_EQ(got, c.answer) << c.kind << " " << c.n << " " << c.value;
        ASSERT_EQ(gScriptFaults.size(), 1u) << c.kind << " " << c.n << " " << c.value;
        EXPECT_NE(gScriptFaults[0].find("outside"), std::string::npos) << gScriptFaults[0];
        EXPECT_EQ(RandomScriptFaultCount(), 1);
    }
    // Past the end: a fault naming the call, and the lowest value of the range.
    gScriptFaults.clear();
    // One value for three calls: the first roll takes it, and the other two answer the low end of
    // their ranges, 1 for a die and 0 for RandomBelow.
    Script({2});
    EXPECT_EQ(RollDie(6), 2);
    EXPECT_EQ(RollDie(6), 1);
    EXPECT_EQ(RandomBelow(9), 0);
    ASSERT_EQ(gScriptFaults.size(), 2u);
    // Messages count calls from 1 while RandomCallAt counts from 0, so "call 2" is the record at
    // index 1.
    EXPECT_NE(gScriptFaults[0].find("call 2, RollDie(6), runs past"), std::string::npos) << gScriptFaults[0];
    EXPECT_NE(gScriptFaults[1].find("RandomBelow(9)"), std::string::npos) << gScriptFaults[1];
    EXPECT_EQ(RandomCallAt(1)->scripted, 0);
    // A new script starts over.
    Script({});
    EXPECT_EQ(RandomScriptFaultCount(), 0);
    EXPECT_EQ(RandomCallCount(), 0);
}
