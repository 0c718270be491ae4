// Units from the order of battle for the screen tests.
#include "oobunits.h"

#include <gtest/gtest.h>

#include <cstring>

#include "data/formations.h"
#include "data/gamestate.h"
#include "data/locations.h"
#include "data/oob.h"
#include "data/oobformat.h"
#include "data/unitinit.h"
#include "data/units.h"
#include "view/mapdraw.h"
#include "platform/gfx.h"
#include "ui/screen.h"
#include "settings/config.h"

namespace oob_units {

// Turns a name from a nation's order of battle into a live unit in the global tables. The name is
// looked up first, then a slot is allocated, filled from the entry, placed on the map and, at
// position 0, made head of its formation. A separate reader returns single pixels of the drawing
// window.
int FindOobEntry(int nation, const char* name) {
    const uint8_t* oob = LoadOobFile(nation);
    EXPECT_NE(oob, nullptr) << LastOobLoadError();
    if (oob == nullptr) return -1;
    // The comparison covers the length of the given name, so "T-7" would match "T-72" if that came
    // first; entry 0 is skipped.
    for (int entry = 1; entry < OOB_ENTRIES; ++entry)
        if (std::strncmp((const char*)oob + OobUnitNameAt(entry), name, std::strlen(name)) == 0) return entry;
    ADD_FAILURE() << "no entry " << name;
    return -1;
}

int AddOobUnit(int side, int nation, int formation, const char* entryName, int position, int x, int y) {
    const int entry = FindOobEntry(nation, entryName);
    const int u = AllocateUnit(side);
    EXPECT_GE(u, 0);
    if (entry < 0 || u < 0) return -1;
    UnitRec& unit = gUnit[u];
    unit.inUse = 1;
    unit.side = (uint8_t)side;
    unit.formation = (int16_t)formation;
    unit.formPos = (uint8_t)position;
    unit.oobNation = (uint8_t)nation;
    unit.oobEntry = (uint16_t)entry;
    unit.emblemNation = (uint8_t)nation;
    // The count is one past the highest slot: slot 7 raises it to at least 8.
    if (gUnitCount <= u) gUnitCount = (int16_t)(u + 1);
    EXPECT_GE(InitUnitFromOob(u, 1, 1), 0) << u;
    unit.hullAngle = unit.turretAngle = (int16_t)(side == 0 ? 0 : 180);
    unit.fireRange = 10;
    SetUnitMapIcon(side, u);
    gLoc[u].hidden = 0;
    // The same heading in hex sides: 3 sides of 60 degrees are the 180 degrees of the hull.
    gLoc[u].facing = gLoc[u].turretFacing = (int16_t)(side == 0 ? 0 : 3);
    PlaceLoc(u, x, y);
    // Position 0 is both first unit and headquarters; a negative formation has no record to
    // update.
    if (position == 0 && formation >= 0) gForm[formation].firstUnit = gForm[formation].hqUnit = (int16_t)u;
    return u;
}

int DrawWindowPixel(int x, int y) {
    const uint8_t* p = GfxWindowPixels(gDrawWindow);
    if (p == nullptr || x < 0 || y < 0 || x >= gScreenWidth || y >= gScreenHeight) return -1;
    return p[(size_t)y * (size_t)gScreenWidth + (size_t)x];
}

} // namespace oob_units
