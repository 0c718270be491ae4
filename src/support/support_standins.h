// Services of the air missions called by the battle and fire code (stand-ins until they are
// built, weak so the real ones replace them), and the headers of the artillery services.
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

