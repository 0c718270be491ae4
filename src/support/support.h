// The headers of the artillery and air-mission services, for the battle, orders and fire code
// that reaches them through this one include.
#pragma once
#include <cstdint>
#include "support/battlestart.h"
#include "support/bombardment.h"
#include "support/bombardphase.h"
#include "support/counterbattery.h"
#include "support/minelets.h"
#include "support/prioritytargets.h"
#include "support/smokefire.h"
#include "support/airmissions.h"

