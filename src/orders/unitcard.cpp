// Stand-in for the unit-type data card.
#include "orders/unitcard.h"

void DrawUnitTypeData(int, int, int) {}
