// The headers of the artillery and air-mission services, for the battle, orders and fire code
// that reaches them through this one include.
#pragma once
#include <cstdint>
#include "rules/support/battlestart.h"
#include "rules/support/bombardment.h"
#include "rules/support/bombardphase.h"
#include "rules/support/counterbattery.h"
#include "rules/support/minelets.h"
#include "rules/support/prioritytargets.h"
#include "rules/support/smokefire.h"
#include "rules/support/airmissions.h"

