// Stand-ins for the turn-end passes still to be built: nothing changes. Weak, so the real passes
// replace them without a link clash.
#include "rules/movement/engineers.h"
#include "rules/movement/recovery.h"
#include "rules/movement/resupply.h"
#include "rules/movement/retreatphase.h"
#include "rules/movement/turnscore.h"

__attribute__((weak)) void DetectHiddenObstacles(int) {}
__attribute__((weak)) void ClearDemolitions(int) {}
__attribute__((weak)) void ResupplyAmmunition(int) {}
__attribute__((weak)) void ReportTurnScore(int) {}
