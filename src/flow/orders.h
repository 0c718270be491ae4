// The headers of the orders interface that the battle, movement and fire code reach through this
// one include: the orders phase and its state, the unit panel and screens, the navigation, the
// undo, standing orders, the command screens and the plan markers.
#pragma once
#include <cstdint>
#include "orders/armourpanels.h"
#include "orders/bombardmenu.h"
#include "orders/company.h"
#include "orders/hqmenu.h"
#include "orders/navigation.h"
#include "data/opfirefilters.h"
#include "flow/ordersphase.h"
#include "data/orderstate.h"
#include "orders/standorders.h"
#include "rules/movement/undo.h"
#include "orders/unitlist.h"
#include "orders/waypoints.h"
#include "orders/unitpanel.h"
#include "orders/unitscreens.h"
#include "rules/support/prioritytargets.h"
