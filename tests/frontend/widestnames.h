// The widest real names in the current font, for the tests that show the widest text a field can hold.
#pragma once
#include "data/units.h"
#include "mapgen/locationtables.h"
#include "ui/text.h"

namespace screen_test {

// The location whose name is widest.
inline int WidestLocation() {
    int widest = 0;
    for (int k = 0; k < kLocationCount; ++k)
        if (TextWidth(gLocationName[k]) > TextWidth(gLocationName[widest])) widest = k;
    return widest;
}

// The nation code 0..99 whose name is widest.
inline int WidestNation() {
    int widest = 0;
    for (int n = 0; n < 100; ++n)
        if (TextWidth(NationName(n)) > TextWidth(NationName(widest))) widest = n;
    return widest;
}

} // namespace screen_test
