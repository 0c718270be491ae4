// The unit-type data card of the orders and purchase screens (stand-in until the orders
// subsystem is built: same name and arguments, draws nothing yet).
#pragma once

void DrawUnitTypeData(int unitType, int side, int purchaseFlag);
