// Priority target hexes and the plan markers of planned bombardment, smoke and cluster missions.
#include "rules/support/prioritytargets.h"

#include "view/mapview.h"
#include "data/gamestate.h"
#include "data/locations.h"
#include "data/orderstate.h"
#include "data/weaponclasses.h"
#include "data/battlestate.h"
#include "rules/support/bombardment.h"

namespace {

// Keeps each side's table of priority target hexes and puts markers on the map for planned fire
// missions. The mission and the observers set how many entries TogglePriorityTarget may use, while
// lookups read the whole table. Markers live in location slots parallel to the units, one per unit
// from LOC_PLAN_BASE, so ShowPlanMarkers can refresh them at will and RemovePlanMarkers can clear
// them without knowing who planned what.
inline constexpr int kPriorityEntries = 10;

// Any value other than 1 counts as side 0, so the result can always index gPri.
int ActingSide() {
    return gOrdersSide == 1 ? 1 : 0;
}

} // namespace

int PriorityTargetAllowance(int side) {
    if (!IsSide(side)) return 0;
    if (gInEditor) return kPriorityEntries;
    // When both sides have the same mission the base is 1 and an observer adds nothing for merely
    // being there, though its equipment and the year still count.
    const bool sameMission = gScenario.mission[0] == gScenario.mission[1];
    int total = 0;
    if (sameMission) {
        total = 1;
    } else {
        switch (gScenario.mission[side]) {
        case MISSION_ASSAULT:
            total = 5;
            break;
        case MISSION_ADVANCE:
            total = 3;
            break;
        case MISSION_DELAY:
            total = 2;
            break;
        case MISSION_DEFEND:
            total = 4;
            break;
        default:
            total = 0;
            break;
        }
    }
    // For example, an assault with one observer in year 75, with ew 15 and rangeFinder 20, gives 5
    // + 1 + 1 + 2 + 1 = 10; a second such observer would make 15, cut to 10.
    for (int u = 0; u < MAX_UNITS; ++u) {
        const UnitRec& unit = gUnit[u];
        if (!unit.inUse || unit.side != side || !IsObserverClass(unit.unitClass)) continue;
        if (!sameMission) total += 1;
        if (gScenario.year > 69) total += 1;
        if (unit.ew == 15) total += 2;
        if (unit.rangeFinder > 19) total += 1;
    }
    return total > kPriorityEntries ? kPriorityEntries : total;
}

void TogglePriorityTarget(int side) {
    if (!IsSide(side)) return;
    const int n = PriorityTargetAllowance(side);
    PriRec* entry = gPri[side];
    int freeEntry = -1;
    bool removed = false;
    // The scan goes on past a free entry, since the cursor hex may be registered further along and
    // must then be freed, not entered twice. If no entry is free, nothing is added.
    for (int i = 0; i < n; ++i) {
        if (entry[i].used && entry[i].x == gCursorX && entry[i].y == gCursorY) {
            entry[i].used = 0;
            removed = true;
            break;
        }
        if (!entry[i].used && freeEntry < 0) freeEntry = i;
    }
    if (!removed && freeEntry >= 0) {
        entry[freeEntry].used = 1;
        entry[freeEntry].x = gCursorX;
        entry[freeEntry].y = gCursorY;
    }
    ShowPlanMarkers();
}

int IsPriorityTargetHex(int side, int x, int y) {
    if (!IsSide(side)) return 0;
    for (int i = 0; i < kPriorityEntries; ++i)
        if (gPri[side][i].used && gPri[side][i].x == x && gPri[side][i].y == y) return 1;
    return 0;
}

int PlanMarkerIcon(int unitClass, int order) {
    // Smoke is tested before the class, so every smoke mission gets the same marker.
    if (order == ORDER_SMOKE) return 1803;
    if (order != ORDER_BOMBARD && order != ORDER_CLUSTER) return 0;
    if (IsClassIn(unitClass, {47, 60, 61})) return 1816;
    if (unitClass == 50) return 1817;
    return 1800;
}

void ShowPlanMarkers() {
    const int side = ActingSide();
    for (int u = 0; u < UnitLoopCount(); ++u) {
        const UnitRec& unit = gUnit[u];
        const int n = LOC_PLAN_BASE + u;
        const int icon = PlanMarkerIcon(unit.unitClass, unit.target);
        // Removing the slot here also clears a marker left from an order the unit no longer has.
        if (!unit.inUse || unit.side != side || unit.unitClass == 0 || icon == 0) {
            RemoveLoc(n);
            continue;
        }
        PlaceLoc(n, unit.targetX, unit.targetY);
        LocRec& loc = gLoc[n];
        loc.icon = static_cast<int16_t>(icon);
        loc.facing = 5;
        loc.icon2 = -1;
        loc.turretFacing = -1;
        loc.side = gLoc[u].side;
        loc.hidden = 1;
    }
    for (int i = 0; i < kPriorityEntries; ++i)
        gPri[side][i].shown = 1;
}

void RemovePlanMarkers() {
    // Goes through every possible slot, whichever side the unit belongs to.
    for (int u = 0; u < MAX_UNITS; ++u)
        RemoveLoc(LOC_PLAN_BASE + u);
    for (int i = 0; i < kPriorityEntries; ++i)
        gPri[ActingSide()][i].shown = 0;
}
