// The one 64-bit random generator of the game and the battle-date window test. The order of
// the draws decides the course of a game, so a draw is made only where a rule reaches it.
#include "data/random.h"
#include "data/gamestate.h"

RandomState gRandomState;

void SeedRandom(uint32_t seed) {
    gRandomState.low = seed * 22695477u + 1u;
    gRandomState.high = 0;
}

int32_t NextRandom31() {
    uint64_t s = (static_cast<uint64_t>(gRandomState.high) << 32) | gRandomState.low;
    s = s * ((346ull << 32) + 20021ull) + 1ull;
    gRandomState.low = static_cast<uint32_t>(s);
    gRandomState.high = static_cast<uint32_t>(s >> 32);
    return static_cast<int32_t>(gRandomState.high & 0x7FFFFFFFu);
}

int32_t RandomBelowLong(int32_t n) {
    if (n == 0) return 0;
    int32_t r = NextRandom31();
    if (n == INT32_MIN) return r; // |n| exceeds every draw
    return r % n;
}

int16_t RandomBelow(int16_t n) {
    return static_cast<int16_t>(RandomBelowLong(n));
}

int16_t RollDie(int16_t n) {
    if (n == 0) return 0;
    return static_cast<int16_t>(RandomBelow(n) + 1);
}

int IsDateInWindow(int m1, int y1, int m2, int y2) {
    return IsDateInWindowAt(gScenario.month, gScenario.year, m1, y1, m2, y2);
}

int IsDateInWindowAt(int month, int year, int m1, int y1, int m2, int y2) {
    if (year > y2 || year < y1) return 0;
    if (year == y1 && month < m1) return 0;
    if (year == y2 && month > m2) return 0;
    return 1;
}
