// Close assault: infantry closing in on an adjacent vehicle instead of firing at it.
#pragma once
#include <cstdint>

// The attacker assaults the target; fromFireOrder 1 when the fire order calls it.
void AssaultUnit(int attacker, int target, int fromFireOrder);

// Until the assault is built its stand-in resolves nothing and notes the call here.
struct AssaultCallRec {
    int16_t attacker;
    int16_t target;
    int16_t fromFireOrder;
};
extern int gAssaultCallCount;
extern AssaultCallRec gAssaultLastCall;
