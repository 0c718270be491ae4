// Loaded-battle preparation and force clearing.
#include "frontend/loadedbattle.h"
#include <cstring>
#include <initializer_list>
#include "data/emblems.h"
#include "data/battlestate.h"
#include "ui/helpscreens.h"
#include "view/mapdraw.h"
#include "rules/movement/overlays.h"
#include "data/formations.h"
#include "data/gamestate.h"
#include "data/locations.h"
#include "data/oob.h"
#include "data/units.h"
#include "rules/purchase/artilleryshare.h"
#include "mapgen/hexfixup.h"
#include "mapgen/hexmap.h"
#include "view/terrainedges.h"

namespace {

// Puts the shared battle tables in order around a battle. PrepareLoadedBattle first repairs the
// map layers, then refreshes units, and then rebuilds object icons, on which the pruning of wire
// depends. The removal functions clear the units or formations of one side.
// ResetUnitsForNextBattle works on core units and leaves other units alone, but clears formations
// that do not carry over.
constexpr int16_t kWireIcon = 1491;
constexpr int16_t kObstacleIcon = 1426; // + strength step 0..3
constexpr int kCrewClass = 54;

bool IsAirStrikeClass(int c) {
    for (int v : {44, 62, 214, 215, 223, 253})
        if (v == c) return true;
    return false;
}

// At turn 0 the unit's armour and icons come from the current order of battle; a unit changed in
// the unit editor keeps its icons and only gets those it lacks.
void RefreshUnitFromType(int u) {
    UnitRec& unit = gUnit[u];
    if (!IsOobUnitSlot(unit.unitType)) return;
    const OobUnitRec& type = gOobUnit[unit.unitType];
    if (unit.edited == 0) {
        CopyArmourFromOob(u);
        unit.iconNormal = type.icon;
        unit.iconDesert = type.iconDesert;
        unit.iconWinter = type.iconWinter;
        return;
    }
    if (unit.iconNormal == 0) unit.iconNormal = type.icon;
    if (unit.iconDesert == 0) unit.iconDesert = type.iconDesert;
    // The fallback is the unit's own normal icon, so that one has to be filled in first. Winter
    // follows the same steps: own icon, type icon, normal icon.
    if (unit.iconDesert == 0) unit.iconDesert = unit.iconNormal;
    if (unit.iconWinter == 0) unit.iconWinter = type.iconWinter;
    if (unit.iconWinter == 0) unit.iconWinter = unit.iconNormal;
}

} // namespace

void PrepareLoadedBattle() {
    PaintMapBorder();
    NormaliseMapHexes();
    BuildTerrainEdges();
    SyncBuildingHexes();
    const int count = UnitLoopCount();
    for (int u = 0; u < count; ++u) {
        UnitRec& unit = gUnit[u];
        if (!unit.inUse) continue;
        if (IsAirStrikeClass(unit.unitClass)) RemoveLoc(u); // they come in by air missions
        // After turn 0 the armour and icon numbers saved with the battle are left as they are.
        if (gScenario.turn == 0) RefreshUnitFromType(u);
        SetUnitMapIcon(unit.side, u);
        SetUnitIcon(u);
    }
    // Old tags are emptied here and placed anew by PlaceUnitIdTags further down.
    for (int n = LOC_TAG_BASE; n < LOC_OBSTACLE_BASE; ++n) {
        gLoc[n].icon = -1;
        gLoc[n].icon2 = -1;
        RemoveLoc(n);
    }
    for (int n = LOC_TAG_BASE; n <= LOC_LAST; ++n)
        VaryObjectIcon(n);
    for (int n = LOC_OBSTACLE_BASE; n <= LOC_OBSTACLE_LAST; ++n) {
        LocRec& obstacle = gLoc[n];
        // An obstacle keeps its strength in turretFacing; 1001 and above means wire. Below that,
        // tens give the icon step, held to 0..3: strength 5 gives icon 1426, 25 gives 1427 and 60
        // gives 1429.
        const int strength = obstacle.turretFacing;
        if (strength < 1001) {
            int step = strength / 10 - 1;
            step = step < 0 ? 0 : (step > 3 ? 3 : step);
            obstacle.icon = static_cast<int16_t>(kObstacleIcon + step);
        } else {
            obstacle.icon = kWireIcon;
            obstacle.hidden = 0;
        }
    }
    PlaceUnitIdTags();
    ClearStaleDigInFlags();
    // This must follow the obstacle loop, because wire is recognised by the icon set there.
    PruneWireLayer();
    for (int side = 0; side < 2; ++side) {
        int32_t points = 0;
        CheckArtilleryShare(side, &points);
        gScenario.artilleryOverload[side] = points;
    }
}

void PruneWireLayer() {
    // Mark the hexes that hold a wire obstacle once, then clear every other wire mark.
    static uint8_t wired[MAP_HEXES];
    std::memset(wired, 0, sizeof wired);
    for (int n = LOC_OBSTACLE_BASE; n <= LOC_OBSTACLE_LAST; ++n) {
        const LocRec& obstacle = gLoc[n];
        // The hex test keeps an obstacle that is off the map from indexing outside the array.
        if (obstacle.icon == kWireIcon && IsStoreHex(obstacle.x, obstacle.y))
            wired[HexIndex(obstacle.x, obstacle.y)] = 1;
    }
    for (int x = 0; x < gMaxX && x < MAP_STORE_X; ++x) {
        for (int y = 0; y < gMaxY && y < MAP_STORE_Y; ++y) {
            const int i = HexIndex(x, y);
            // Just the value 1 is cleared; other values in the layer stay.
            if (gWire[i] == 1 && !wired[i]) gWire[i] = 0;
        }
    }
}

void RemoveSideUnits(int side) {
    // The count is taken once, so removals during the loop cannot cut it short.
    const int count = UnitLoopCount();
    for (int u = 0; u < count; ++u) {
        if (!gUnit[u].inUse || gUnit[u].side != side) continue;
        RemoveUnit(u);
        gLoc[LOC_DUGIN_BASE + u].x = -1; // written directly: a marker has no stack to renumber
        gLoc[LOC_DUGIN_BASE + u].y = -1;
    }
}

void RemoveSideFormations(int side) {
    for (int f = 0; f < MAX_FORMS; ++f)
        if (gForm[f].inUse && gForm[f].side == side) ClearFormation(f);
}

void ResetUnitsForNextBattle() {
    gBrokenSide[0] = 0;
    gBrokenSide[1] = 0;
    std::memset(gPri, 0, sizeof gPri);
    for (int u = 0; u < MAX_UNITS; ++u) {
        UnitRec& unit = gUnit[u];
        if (!unit.inUse || !unit.isCore) continue;
        // The unit leaves its hex while its coordinates still stand; they are set to -1 further
        // down.
        RemoveLoc(u);
        unit.passenger = -1;
        unit.carrier = -1;
        if (unit.unitClass == kCrewClass) unit.offMapNow = 1;
        unit.target = ORDER_NONE;
        unit.targetX = 0;
        unit.targetY = 0;
        unit.reinforceTurn = 0;
        gLoc[u].x = -1;
        gLoc[u].y = -1;
        unit.suppression = 0;
        // Units abandoned or worse keep their status, so losses carry over to the next battle.
        if (unit.status < UNIT_ABANDONED) unit.status = UNIT_READY;
        if (unit.oobEntry == OOB_ENTRY_CREW && unit.status >= UNIT_ABANDONED) {
            const int vehicle = unit.crewOf;
            // The vehicle's link is cut only if it points back at this crew, since the slot may be
            // linked to another unit.
            if (vehicle >= 0 && vehicle < UnitLoopCount() && gUnit[vehicle].crewOf == u)
                gUnit[vehicle].crewOf = -1;
            RemoveUnit(u);
        }
    }
    for (int f = 0; f < MAX_FORMS; ++f) {
        const FormRec& form = gForm[f];
        if (!form.inUse) continue;
        // A camp mode above 1 clears a formation of either side. Side 1 also loses the rest,
        // except in campaign 5; with camp mode 1, a formation of side 0 stays.
        const bool boughtWithBattlePoints = form.campMode > 1;
        if (boughtWithBattlePoints || (gCampNum != 5 && form.side == 1)) ClearFormation(f);
    }
    RepairFormations();
    if (gCampNum != 3)
        for (int n = LOC_WRECK_BASE; n <= LOC_LAST; ++n)
            RemoveLoc(n);
}
