// Map locations: every move of anything on the map goes through PlaceLoc, which keeps the
// per-hex stack numbering right and records the change for replays.
#include "data/locations.h"
#include "ui/recorder.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "rules/movement/lineofsight.h"


int RenumberHexStack(int x, int y) {
    if (IsOffMapHex(x, y)) return 0;
    int count = UnitLoopCount();
    int total = 0;
    for (int u = 0; u < count; ++u)
        if (gUnit[u].inUse && gLoc[u].x == x && gLoc[u].y == y) ++total;
    int index = 0;
    for (int u = 0; u < count; ++u) {
        if (gUnit[u].inUse && gLoc[u].x == x && gLoc[u].y == y) {
            gLoc[u].stackIndex = static_cast<uint8_t>(index++);
            gLoc[u].stackCount = static_cast<uint8_t>(total);
        }
    }
    return total;
}

void PlaceLoc(int n, int x, int y) {
    if (!IsLocSlot(n)) return;
    LocRec& loc = gLoc[n];
    int oldX = loc.x, oldY = loc.y;
    loc.x = static_cast<int16_t>(x);
    loc.y = static_cast<int16_t>(y);
    RenumberHexStack(x, y);
    RenumberHexStack(oldX, oldY);
    RecordEvent(EVENT_LOCATION, n);
    if (IsUnitSlot(n) && gUnit[n].status < UNIT_ABANDONED) {
        LocRec& tag = gLoc[LOC_TAG_BASE + n];
        tag.x = loc.x;
        tag.y = loc.y;
        tag.hidden = loc.hidden;
        tag.side = gUnit[n].side;
        SetHelicopterAltitude(n, 1);
        RecordEvent(EVENT_LOCATION, LOC_TAG_BASE + n);
    }
}

void RemoveLoc(int n) {
    PlaceLoc(n, -1, -1);
}
