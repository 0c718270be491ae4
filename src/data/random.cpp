// The one 64-bit random generator of the game and the battle-date window test. The order of
// the draws decides the course of a game, so a draw is made only where a rule reaches it.
#include "data/random.h"

#include <cstdio>
#include <vector>

#include "data/gamestate.h"

// Turns a 64-bit linear congruential state into bounded draws, or answers the same calls from a
// list of values while a script is set. RollDie passes through RandomBelow and RandomBelowLong to
// NextRandom31, so one unscripted call with n other than 0 advances the state once. Each of the
// three checks for a script before it calls the next, so a scripted call is logged once, under the
// name its caller used. The date window test uses neither.
RandomState gRandomState;

namespace {

// An empty script differs from no script, hence the separate flag. The log and the fault count
// outlive ClearRandomScript, so a test can still read them afterwards.
struct RandomScript {
    bool set = false;
    std::vector<int32_t> values;
    size_t next = 0;
    std::vector<RandomCallRec> log;
    int faults = 0;
    RandomScriptFaultHook hook = nullptr;
};
RandomScript gScript;

const char* CallName(RandomCallKind kind) {
    switch (kind) {
    case CALL_ROLL_DIE:
        return "RollDie";
    case CALL_RANDOM_BELOW_LONG:
        return "RandomBelowLong";
    default:
        return "RandomBelow";
    }
}

void ReportScriptFault(const char* message) {
    ++gScript.faults;
    if (gScript.hook != nullptr)
        gScript.hook(message);
    else
        std::fprintf(stderr, "random script: %s\n", message);
}

// The scripted answer of one call whose results run from low to high.
int32_t TakeScriptedValue(RandomCallKind kind, int32_t n, int64_t low, int64_t high) {
    RandomCallRec call{kind, n, 0, 0};
    char message[160];
    // Tested before the script's end, so a call with n 0 never counts as a fault.
    if (n == 0) {
        gScript.log.push_back(call);
        return 0;
    }
    if (gScript.next >= gScript.values.size()) {
        std::snprintf(message, sizeof message, "call %zu, %s(%d), runs past the script's %zu values",
                      gScript.log.size() + 1, CallName(kind), n, gScript.values.size());
        ReportScriptFault(message);
        call.value = static_cast<int32_t>(low);
        gScript.log.push_back(call);
        return call.value;
    }
    // The value is used up even when it is out of range, so later calls keep their places in the
    // script.
    int64_t v = gScript.values[gScript.next++];
    if (v < low || v > high) {
        std::snprintf(message, sizeof message, "call %zu, %s(%d), was given %lld outside %lld..%lld",
                      gScript.log.size() + 1, CallName(kind), n, static_cast<long long>(v),
                      static_cast<long long>(low), static_cast<long long>(high));
        ReportScriptFault(message);
        // RollDie(6) given 9 answers 6, and given 0 answers 1.
        v = v < low ? low : high;
    }
    call.value = static_cast<int32_t>(v);
    call.scripted = 1;
    gScript.log.push_back(call);
    return call.value;
}

// |n| without overflow for the most negative n.
int64_t Magnitude(int32_t n) {
    return n < 0 ? -static_cast<int64_t>(n) : n;
}

} // namespace

void SeedRandom(uint32_t seed) {
    // Seed 0 gives the low word 1 and seed 1 gives 22695478; the same seed repeats the same draws.
    gRandomState.low = seed * 22695477u + 1u;
    gRandomState.high = 0;
}

int32_t NextRandom31() {
    uint64_t s = (static_cast<uint64_t>(gRandomState.high) << 32) | gRandomState.low;
    s = s * ((346ull << 32) + 20021ull) + 1ull;
    gRandomState.low = static_cast<uint32_t>(s);
    gRandomState.high = static_cast<uint32_t>(s >> 32);
    // The result is bits 32 to 62 of the state, as the low bits of such a generator repeat after
    // short periods.
    return static_cast<int32_t>(gRandomState.high & 0x7FFFFFFFu);
}

int32_t RandomBelowLong(int32_t n) {
    if (gScript.set) return TakeScriptedValue(CALL_RANDOM_BELOW_LONG, n, 0, Magnitude(n) - 1);
    if (n == 0) return 0;
    int32_t r = NextRandom31();
    if (n == INT32_MIN) return r; // |n| exceeds every draw
    // The draw is never negative, so the remainder is not either: a draw of 20 gives 2 for n 6 and
    // for n -6.
    return r % n;
}

int16_t RandomBelow(int16_t n) {
    if (gScript.set)
        return static_cast<int16_t>(TakeScriptedValue(CALL_RANDOM_BELOW, n, 0, Magnitude(n) - 1));
    return static_cast<int16_t>(RandomBelowLong(n));
}

int16_t RollDie(int16_t n) {
    if (gScript.set) return static_cast<int16_t>(TakeScriptedValue(CALL_ROLL_DIE, n, 1, Magnitude(n)));
    if (n == 0) return 0;
    return static_cast<int16_t>(RandomBelow(n) + 1);
}

int IsDateInWindow(int m1, int y1, int m2, int y2) {
    return IsDateInWindowAt(gScenario.month, gScenario.year, m1, y1, m2, y2);
}

int IsDateInWindowAt(int month, int year, int m1, int y1, int m2, int y2) {
    // The months count only in the two border years: for 9/39 to 5/40, 8/39 and 6/40 fail while
    // 9/39 and 5/40 pass.
    if (year > y2 || year < y1) return 0;
    if (year == y1 && month < m1) return 0;
    if (year == y2 && month > m2) return 0;
    return 1;
}

void SetRandomScript(const int32_t* values, int count) {
    gScript.set = true;
    // A null pointer or a count below 1 sets an empty script, under which each call with n other
    // than 0 is a fault.
    gScript.values.assign(values, values + (values != nullptr && count > 0 ? count : 0));
    gScript.next = 0;
    gScript.log.clear();
    gScript.faults = 0;
}

void ClearRandomScript() {
    gScript.set = false;
    gScript.values.clear();
    gScript.next = 0;
}

int IsRandomScriptSet() {
    return gScript.set ? 1 : 0;
}

int RandomScriptValuesLeft() {
    return static_cast<int>(gScript.values.size() - gScript.next);
}

int RandomCallCount() {
    return static_cast<int>(gScript.log.size());
}

const RandomCallRec* RandomCallAt(int i) {
    if (i < 0 || i >= RandomCallCount()) return nullptr;
    // The pointer goes into a growing vector, so use it before the next scripted call or script.
    return &gScript.log[static_cast<size_t>(i)];
}

int RandomScriptFaultCount() {
    return gScript.faults;
}

RandomScriptFaultHook SetRandomScriptFaultHook(RandomScriptFaultHook hook) {
    RandomScriptFaultHook previous = gScript.hook;
    gScript.hook = hook;
    return previous;
}
