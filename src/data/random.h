// The game's one random generator and the battle-date window (pauses: data/pauses.h).
#pragma once
#include <cstdint>

// The generator's 64-bit state as a low and a high 32-bit word.
struct RandomState {
    uint32_t low;
    uint32_t high;
};
extern RandomState gRandomState;

void SeedRandom(uint32_t seed);
// Seeds the generator with the program's clock (ticks since start).
void SeedRandomFromClock();
int32_t NextRandom31();
// 0 .. |n| - 1; 0 without a draw when n is 0.
int32_t RandomBelowLong(int32_t n);
int16_t RandomBelow(int16_t n);
// 1 .. |n|; 0 without a draw when n is 0.
int16_t RollDie(int16_t n);
// 1 when the battle's month and year lie inside the window (both ends inclusive).
int IsDateInWindow(int firstMonth, int firstYear, int lastMonth, int lastYear);
// The same window test for any date (month, year - 1900).
int IsDateInWindowAt(int month, int year, int firstMonth, int firstYear, int lastMonth, int lastYear);

// ---- Scripted draws, for the rule tests ----
// While a script is set, RandomBelow, RollDie and RandomBelowLong draw nothing from the
// generator: each call takes the script's next value as its result (a die face 1..|n| for
// RollDie, 0..|n| - 1 for the others) and is logged with its n. A value outside the call's range
// and a call past the script's end are faults: the fault hook gets a message (the test fixture
// turns it into a test failure) and the call answers the nearest value in range (the lowest when
// the script is used up). Calls with n 0 take no value, as they draw nothing, but are logged.
enum RandomCallKind : uint8_t { CALL_RANDOM_BELOW = 0, CALL_ROLL_DIE = 1, CALL_RANDOM_BELOW_LONG = 2 };
struct RandomCallRec {
    RandomCallKind kind;
    int32_t n;
    int32_t value;    // what the call answered
    uint8_t scripted; // 1 when it took a script value (0 for n 0 and for a call past the end)
};
using RandomScriptFaultHook = void (*)(const char* message);

// Starts a script of count values (replacing one set before) and empties the log.
void SetRandomScript(const int32_t* values, int count);
// Ends the script: the generator draws again. The log stays until the next script.
void ClearRandomScript();
int IsRandomScriptSet();
int RandomScriptValuesLeft();
int RandomCallCount();
const RandomCallRec* RandomCallAt(int i); // null outside 0 .. RandomCallCount() - 1
int RandomScriptFaultCount();             // faults since the script was set
// Returns the previous hook; without one a fault is printed on stderr.
RandomScriptFaultHook SetRandomScriptFaultHook(RandomScriptFaultHook hook);
