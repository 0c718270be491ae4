// Stand-in for the turn-end phase until the turn-end rules are built: with no rules there is
// nothing to resolve at the end of a side's turn.
#include "rules/movement/turnend.h"

void RunTurnEndPhase(int) {}
