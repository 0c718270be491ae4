// Battle-start placement of the units: start column by map edge, a row counter that wraps (so
// large forces stack), the edge's facing, dug-in defenders, river-crossing rafts, and no unit
// left standing in water when its column has dry ground.
#include "frontend/startplacement.h"
#include <initializer_list>
#include "data/emblems.h"
#include "view/mapdraw.h"
#include "rules/movement/overlays.h"
#include "data/formations.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/locations.h"
#include "data/units.h"
#include "frontend/landingcraft.h"
#include "data/battlestate.h"

// Two entry points put units in their battle-start state: PlaceUnitsAtStart handles both sides in
// one pass, PlaceSideUnitsAtStart one side while sorting out damaged core units. Both may buy
// landing craft first, then give each uncarried unit either an off-map state or a hex, facing,
// icons and dug-in flag. FinishStartFlags comes last for a placed unit because its water check
// reads the final position. Row counters live in the callers, so each call starts again at row 1.
// Id tags and way points are dealt with after the unit loops.
uint8_t gPlayingScenario = 0;

namespace {

constexpr int kDemolitionClass = 134;
constexpr int kLightAircraftClass = 50;

bool InList(int c, std::initializer_list<int> list) {
    for (int v : list)
        if (v == c) return true;
    return false;
}

int EdgeOf(int side) {
    return gScenario.mapEdge[side] == 1 ? 1 : 0;
}

int StartColumn(int side) {
    // Both start columns lie one hex inside the map: with gMaxX 50, edge 0 gives column 1 and edge
    // 1 gives column 48.
    return EdgeOf(side) == 0 ? 1 : gMaxX - 2;
}

// The next row of a side's start column: 1 .. gMaxY - 2, then 1 again.
int TakeRow(int& counter) {
    // With gMaxY 40 the 38th call returns 38 and resets the counter, so the 39th unit shares row 1
    // with the first.
    const int row = counter;
    if (++counter > gMaxY - 2) counter = 1;
    return row;
}

void FaceEdge(int u, int edge) {
    // Edge 0 gives direction 0 and edge 1 direction 3, the opposite hex side. Facing and angle are
    // stored separately, so hull and turret are set in both forms to agree.
    const int direction = 3 * edge;
    gLoc[u].facing = gLoc[u].turretFacing = static_cast<int16_t>(direction);
    gUnit[u].hullAngle = gUnit[u].turretAngle = static_cast<int16_t>(DirectionBearing(direction));
}

void SetIcons(int side, int u) {
    SetUnitMapIcon(side, u);
    SetUnitIcon(u);
}

bool IsOnMap(int u) {
    const LocRec& loc = gLoc[u];
    // An unplaced unit has x -1 and fails here, which keeps MoveOutOfWater from looking up a block
    // outside the map.
    return loc.x >= 0 && loc.x < gMaxX && loc.y >= 0 && loc.y < gMaxY;
}

bool IsSideAttacking(int side) {
    const uint8_t m = gScenario.mission[side];
    return m == MISSION_ASSAULT || m == MISSION_ADVANCE;
}

// Units that cannot cross a wide river by themselves get a raft.
void GiveCrossingRaft(int u) {
    UnitRec& unit = gUnit[u];
    if (!IsSideAttacking(0) || gWideRiver != 1 || unit.hasCrew != 0 || unit.isAir != 0) return;
    if (InList(unit.unitClass, {3, 150, 182, 49, 187, 188})) return;
    unit.boat = 1;
}

// A land unit standing in water moves to the first dry row of its column; on a column that is
// water from end to end it stays.
void MoveOutOfWater(int u) {
    const UnitRec& unit = gUnit[u];
    // Carried units, later reinforcements and units that can move in water or fly are left where
    // they are.
    if (!IsOnMap(u) || unit.reinforceTurn != 0 || unit.waterSpeed != 0 || unit.carrier != -1 ||
        unit.isAir != 0)
        return;
    const int x = gLoc[u].x;
    if ((BlockAt(x, gLoc[u].y).flags & HEX_WATER) == 0) return;
    // The search starts at row 1, not at the unit's own row, so several wet units of one column
    // end up stacked on the same dry hex.
    for (int y = 1; y <= gMaxY - 2; ++y) {
        if ((BlockAt(x, y).flags & HEX_WATER) == 0) {
            PlaceLoc(u, x, y);
            return;
        }
    }
}

void FinishStartFlags(int u) {
    GiveCrossingRaft(u);
    gLoc[u].hidden = 1;
    MoveOutOfWater(u);
}

void ClearWayPointsUnlessScenario() {
    // In a designed scenario the stored way points are kept; otherwise -1, -1 marks each point as
    // unset.
    if (gPlayingScenario == 1) return;
    for (WayRec& way : gWay)
        for (WayPoint& p : way.point)
            p = WayPoint{-1, -1};
}

bool IsStartingUnit(int u) {
    const UnitRec& unit = gUnit[u];
    return unit.inUse && IsSide(unit.side) && (unit.men > 0 || unit.unitClass == kDemolitionClass) &&
           unit.status < UNIT_ABANDONED;
}

// An off-map unit of PlaceUnitsAtStart: artillery and aircraft wait off the map.
void SendOffMap(int u) {
    UnitRec& unit = gUnit[u];
    unit.offMapNow = 1;
    if (unit.unitClass == kLightAircraftClass) unit.canIndirect = 1;
    if (unit.unitClass == 44 || unit.unitClass == 223) SetUnitMapIcon(gLoc[u].side, u);
    gLoc[u].side = unit.side;
}

void LineUpUnit(int u, int (&row)[2]) {
    UnitRec& unit = gUnit[u];
    const int side = unit.side;
    // Only a unit without a position takes a row; one already placed keeps its hex, and a later
    // reinforcement stays unplaced.
    if (gLoc[u].x == -1 && unit.reinforceTurn == 0) PlaceLoc(u, StartColumn(side), TakeRow(row[side]));
    // A scenario being played keeps its stored facings; in the editor or any other battle the unit
    // turns to its edge's direction.
    if (!(gPlayingScenario == 1 && gInEditor == 0)) FaceEdge(u, EdgeOf(side));
    SetIcons(side, u);
    if (unit.reinforceTurn == 0) unit.offMapNow = 0;
    unit.status = UNIT_READY;
    const uint8_t m = gScenario.mission[0];
    if (side == 1 && (m == MISSION_ASSAULT || m == MISSION_DEFEND) &&
        gClassMobility[unit.unitClass] < MOVE_BOAT)
        unit.dugIn = 1;
}

bool IsCrippledCoreVehicle(const UnitRec& unit) {
    // Doubling the damage avoids rounding half the cost down: at cost 9, damage 5 counts (10 >= 9)
    // but 4 does not (8). The non-zero test keeps an undamaged unit of cost 0 out.
    return unit.isCore == 1 && unit.isVehicle && !unit.isOffMapKind && unit.damage != 0 &&
           2 * static_cast<int>(unit.damage) >= unit.cost;
}

bool IsOffMapClass(int c) {
    return InList(c, {10, 155, 156, 31, 44, 223, 62, 253, 214, 210, 211, 215, 50});
}
// A subset of IsOffMapClass, tested only after that list has matched, so a class added here alone
// would have no effect.
bool IsAircraftOffMapClass(int c) {
    return InList(c, {44, 223, 62, 253, 214, 215, 50});
}

void KeepOutOfBattle(int u) {
    UnitRec& unit = gUnit[u];
    unit.repairMark = 1;
    unit.offMapNow = 1;
    // This mark also makes the first loop of PlaceSideUnitsAtStart pass the unit over when it
    // clears offMapNow.
    unit.isOffMapKind = 1;
    unit.status = UNIT_READY;
    unit.suppression = 0;
    unit.bombardCount = 0;
    gLoc[u].hidden = 1;
    RemoveLoc(u);
}

} // namespace

void PlaceUnitsAtStart(int editorSide) {
    ScenarioRec& s = gScenario;
    for (int side : {1, 0})
        if (s.mission[side] == MISSION_ASSAULT && gBeach == 1 && (gInEditor == 0 || editorSide == side))
            BuyLandingCraft(side);
    int row[2] = {1, 1};
    const int count = UnitLoopCount();
    // Icons are set in a separate pass because the placement loop skips carried units, which need
    // them too.
    for (int u = 0; u < count; ++u)
        if (IsStartingUnit(u)) SetIcons(gUnit[u].side, u);
    for (int u = 0; u < count; ++u) {
        if (!IsStartingUnit(u) || gUnit[u].carrier != -1) continue;
        UnitRec& unit = gUnit[u];
        unit.chqLink = 2;
        if (IsCrippledCoreVehicle(unit)) unit.speed = unit.waterSpeed = 0;
        if (unit.isOffMapKind || unit.unitClass == kLightAircraftClass)
            SendOffMap(u);
        else
            LineUpUnit(u, row);
        FinishStartFlags(u);
    }
    PlaceUnitIdTags();
    RenumberFormations();
    ClearWayPointsUnlessScenario();
}

void PlaceSideUnitsAtStart(int side) {
    if (!IsSide(side)) return;
    ScenarioRec& s = gScenario;
    const int count = UnitLoopCount();
    for (int u = 0; u < count; ++u) {
        UnitRec& unit = gUnit[u];
        if (unit.inUse && unit.side == side && !unit.isOffMapKind && unit.reinforceTurn == 0)
            unit.offMapNow = 0;
    }
    if (gCampNum != 3) {
        for (int craftSide : {1, 0})
            if (IsSideAttacking(craftSide) && gBeach == 1) BuyLandingCraft(craftSide);
    }
    uint8_t m = gCampNum == 3 ? s.mission[1] : s.mission[0];
    // Assault is folded into defend so that the single test further down digs units in for either
    // mission.
    if (m == MISSION_ASSAULT) m = MISSION_DEFEND;
    int row = 1;
    for (int u = 0; u < count; ++u) {
        UnitRec& unit = gUnit[u];
        if (!unit.inUse || unit.side != side) continue;
        if (unit.isCore && unit.damage == 0) unit.repairMark = 0;
        if (unit.isCore && unit.status >= UNIT_DESTROYED) {
            unit.offMapNow = 1;
            continue;
        }
        if (unit.damage < unit.cost && unit.carrier == -1 && unit.status < UNIT_ABANDONED) {
            unit.chqLink = 2;
            if (IsOffMapClass(unit.unitClass)) {
                unit.offMapNow = 1;
                if (IsAircraftOffMapClass(unit.unitClass)) {
                    SetUnitMapIcon(gLoc[u].side, u);
                    gLoc[u].side = unit.side;
                }
                continue;
            }
            const bool fixedAuxiliary = side == 0 && unit.auxMark == 2;
            // A fixed auxiliary goes to its own stored hex, keeps its facing and uses up no row of
            // the start column.
            if (fixedAuxiliary && unit.reinforceX < gMaxX && unit.reinforceY < gMaxY) {
                PlaceLoc(u, unit.reinforceX, unit.reinforceY);
            } else {
                PlaceLoc(u, StartColumn(side), TakeRow(row));
                FaceEdge(u, EdgeOf(side));
            }
            SetIcons(side, u);
            unit.offMapNow = 0;
            if (m == MISSION_DEFEND && gClassMobility[unit.unitClass] < MOVE_BOAT) {
                unit.dugIn = 1;
            } else {
                unit.status = UNIT_READY;
                if (side == 0) unit.dugIn = 0;
            }
            FinishStartFlags(u);
        } else if (unit.isCore && 2 * static_cast<int>(unit.damage) >= unit.cost) {
            KeepOutOfBattle(u);
        }
    }
    PlaceUnitIdTags();
    ClearWayPointsUnlessScenario();
}
