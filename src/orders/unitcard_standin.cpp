// Stand-in for the unit-type data card (weak: the orders subsystem's definition replaces it).
#include "orders/unitcard.h"

__attribute__((weak)) void DrawUnitTypeData(int, int, int) {}
