// Computer-opponent stand-ins: the reserves and the opening fire programme that the drivers call,
// until they are built.
#include "ai/ai_standins.h"

__attribute__((weak)) void PlanReserveArrivals(int) {}
__attribute__((weak)) void PlanOpeningFire(int, int, int, int) {}
