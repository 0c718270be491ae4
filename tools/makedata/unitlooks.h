// The choice of a unit type's look: the one its catalogue entry names, or one chosen from its
// class, role, maker and era.
#pragma once
#include <cstdint>

#include "data/unitlooks.h"
#include "oob_catalogue.h"

// The look of a unit type standing in a list (its own, or one chosen from its class, role,
// maker and first year).
Look ChooseLook(const UnitSpec& s, Maker maker);
// A short name of each look, for the contact sheet.
const char* LookName(int look);
