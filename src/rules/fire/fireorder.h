// The fire order: the one entry point of all fire in a battle. The caller sets the unit's order
// word (UnitRec.target) and calls ExecuteFireOrder; afterwards gFireOrderFired tells whether any
// weapon slot fired.
#pragma once
#include <cstdint>

// Carries out the unit's fire order; shotsPerSlot below 0 lets each slot fire the shots it has
// left this turn. Returns the order's status code.
int16_t ExecuteFireOrder(int unit, int shotsPerSlot);

// Until the fire order is built its stand-in fires nothing: it clears gFireOrderFired and notes
// the call here.
struct FireOrderCallRec {
    int16_t unit;
    int16_t target; // the unit's order word at the call
    int16_t shotsPerSlot;
};
extern int gFireOrderCallCount;
extern FireOrderCallRec gFireOrderLastCall;
