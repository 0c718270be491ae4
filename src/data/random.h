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
