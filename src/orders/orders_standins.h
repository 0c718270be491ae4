// Services of the orders interface and unit screens that the battle, movement and fire code call:
// the orders phase itself, its state, the unit panel, the navigation and the undo (built), and
// the unit screens of the orders phase that are still stand-ins (same names and arguments, weak
// so the real ones replace them; each leaves the game as it was).
#pragma once
#include <cstdint>
#include "orders/armourpanels.h"
#include "orders/bombardmenu.h"
#include "orders/company.h"
#include "orders/hqmenu.h"
#include "orders/navigation.h"
#include "orders/opfirefilters.h"
#include "orders/ordersphase.h"
#include "orders/orderstate.h"
#include "orders/standingorders.h"
#include "orders/undo.h"
#include "orders/unitlist.h"
#include "orders/waypoints.h"
#include "orders/unitpanel.h"

// 1 when an altitude button acted during the visit.
int RunUnitInfoScreen(int unit);
void RunTargetScreen(int unit, int currentOrder);
void ShowWeaponChoice(int unit);
// The target selected last, -1 without a target, -2 without a free firer.
int RunNlosTargeting(int observer);
// The unit that should become current, or a refusal code of the unloading.
int RunLoadUnloadScreen(int unit);
void ShowPlanMarkers();
void RemovePlanMarkers();
