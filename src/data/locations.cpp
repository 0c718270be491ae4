// Map locations: every move of anything on the map goes through PlaceLoc, which keeps the
// per-hex stack numbering right and records the change for replays.
#include "data/locations.h"

#include <algorithm>
#include "data/recorder.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/emblems.h"
#include "data/battlestate.h"
#include "data/orderstate.h"
#include "data/units.h"


namespace {

// The unsigned comparison rejects negative numbers together with those past the end.
bool IsCountedUnit(int u) {
    return static_cast<unsigned>(u) < static_cast<unsigned>(UnitLoopCount());
}

} // namespace

int RenumberHexStack(int x, int y) {
    // PlaceLoc relies on this when one end of a move is (-1, -1). Units on the outer ring or off
    // the map keep their previous stack numbers.
    if (IsOffMapHex(x, y)) return 0;
    int count = UnitLoopCount();
    int total = 0;
    // The total is counted in a separate pass because each unit's record stores it, including the
    // first one numbered.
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
    // Both hexes are renumbered after the coordinates change, so the old stack closes its gap and
    // the new one includes the arrival. The old position must be saved before it is overwritten.
    RenumberHexStack(x, y);
    RenumberHexStack(oldX, oldY);
    RecordEvent(EVENT_LOCATION, n);
    if (IsUnitSlot(n) && gUnit[n].status < UNIT_ABANDONED) {
        // The ID tag follows its unit and takes over its hidden flag. It is written directly, as
        // stack numbering looks only at unit slots.
        LocRec& tag = gLoc[LOC_TAG_BASE + n];
        tag.x = loc.x;
        tag.y = loc.y;
        tag.hidden = loc.hidden;
        tag.side = gUnit[n].side;
        // Moving a landed helicopter on the map therefore also lifts it and charges the take-off.
        SetHelicopterAltitude(n, 1);
        RecordEvent(EVENT_LOCATION, LOC_TAG_BASE + n);
    }
}

void RemoveLoc(int n) {
    PlaceLoc(n, -1, -1);
}

// The nation whose emblems stand for the side: side 1 of a battle between two armies of the
// same nation shows code 100, so the two sides' markers differ.
int NationShownFor(int side, int nation) {
    if (side == 1 && gScenario.nation[0] == gScenario.nation[1]) return 100;
    return nation;
}

void SetMarkerRecord(int slot, int icon, int side) {
    LocRec& loc = gLoc[slot];
    loc.icon = (int16_t)icon;
    loc.icon2 = -1;
    loc.facing = 5;
    loc.turretFacing = -1;
    loc.side = (int16_t)side;
    // A unit's tag stays hidden in play until PlaceLoc on that unit copies the unit's own flag
    // over this one.
    loc.hidden = gInEditor ? 0 : 1;
}

void PlaceUnitIdTags() {
    const int count = UnitLoopCount();
    for (int u = 0; u < count; ++u) {
        const UnitRec& unit = gUnit[u];
        const LocRec& loc = gLoc[u];
        const int tag = LOC_TAG_BASE + u;
        // Carried units and those flagged off the map lose their tag even if their coordinates are
        // still valid.
        if (loc.x > 0 && loc.y > 0 && unit.inUse && unit.offMapNow == 0 && unit.carrier < 0) {
            const int nation = NationShownFor(unit.side, unit.emblemNation);
            // The marker is filled in before PlaceLoc, so the recorded event follows a complete
            // record.
            SetMarkerRecord(tag, GetNationEmblemFrame(nation, 2), unit.side);
            PlaceLoc(tag, loc.x, loc.y);
        } else {
            gLoc[tag].icon = -1;
            gLoc[tag].icon2 = -1;
            RemoveLoc(tag);
        }
    }
}

void SetHelicopterAltitude(int unit, int takeOff) {
    if (!IsCountedUnit(unit)) return;
    UnitRec& u = gUnit[unit];
    if (!IsHelicopterClass(u.unitClass)) return;
    int x = 0, y = 0;
    if (!UnitHexOnMap(unit, x, y)) return;
    LocRec& loc = gLoc[unit];
    const BlockRec& block = BlockAt(x, y);
    // The higher of the two values counts, not their sum. Height 20 with obstacle 5 puts a landed
    // helicopter at 23 and a flying one at 29.
    const int ground = std::max<int>(block.height, block.obstacle);
    switch (u.altitude) {
    case 0:
        loc.height = static_cast<int16_t>(ground + 3);
        // Lifting costs half the speed in movement and happens once: altitude becomes 1, so the
        // next call only refreshes the height. With takeOff 0 a landed helicopter stays down at no
        // cost.
        if (takeOff) {
            loc.height = static_cast<int16_t>(ground + 9);
            u.altitude = 1;
            u.movesUsed = SaturatingAddU8(u.movesUsed, u.speed / 2);
            gUndoSnapshot.unit = -1;
        }
        break;
    case 1:
        loc.height = static_cast<int16_t>(ground + 9);
        break;
    case 2:
        // This height is fixed and does not follow the ground.
        loc.height = 250;
        break;
    default:
        break;
    }
}
