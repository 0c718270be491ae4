// The map clicks of the orders phase: a right click turns the current unit or looks at an enemy,
// a left click selects a unit, walks the current unit (or its whole formation) to the hex, or
// fires at a seen enemy.
#include "view/mapdraw.h"
#include "view/mapinput.h"
#include "view/mapview.h"
#include "rules/movement/overlays.h"
#include "view/overview.h"
#include "ui/recordscreen.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/locations.h"
#include "data/units.h"
#include "ui/pictures.h"
#include "ui/soundfx.h"
#include "flow/ordersloop.h"
#include "data/hexunits.h"
#include "flow/ordersphase.h"
#include "data/orderstate.h"
#include "rules/movement/undo.h"
#include "orders/unitpanel.h"
#include "orders/unitscreens.h"
#include "rules/fire/fireorder.h"
#include "rules/fire/hitchance.h"
#include "rules/fire/ranges.h"
#include "rules/movement/movementcosts.h"
#include "rules/movement/opportunityfire.h"
#include "rules/movement/pathsearch.h"
#include "rules/movement/retreatmoves.h"
#include "rules/movement/shots.h"
#include "rules/movement/spotting.h"
#include "rules/movement/unitmove.h"
#include "settings/preferences.h"
#include "ui/input.h"
#include "ui/screen.h"
#include "ui/text.h"
#include "ui/textviewer.h"

namespace {

// A click is first turned into a hex in gCursorX and gCursorY and a unit in gUnitUnderCursor; the
// handlers then compare that pick with loop.unit to choose between looking, turning, selecting,
// walking and firing. Walks refresh the hex counts, search with FindPath and take the steps of
// gPath from the last entry to the first through MoveUnitOneHex. A unit can be lost while it turns
// or steps, so its state is read again after such calls. gStopAction is cleared before a walk and,
// once it is 1, ends it.
struct OffsetRec {
    int8_t dx, dy;
};

// Where each position of a formation goes round the clicked hex, by the side's map edge.
constexpr OffsetRec kFormationMoveOffsets[2][10] = {
    {{0, 0}, {0, -1}, {0, 1}, {0, -2}, {-1, 0}, {-1, -1}, {-1, 1}, {-1, -2}, {0, 2}, {-1, 2}},
    {{0, 0}, {0, -1}, {0, 1}, {0, -2}, {1, 0}, {1, -1}, {1, 1}, {1, -2}, {0, 2}, {1, 2}},
};

constexpr int kFortificationClass = 0;
constexpr int kDemolitionClass = 134;
constexpr int kAssaultBoatClass = 42;
constexpr int kLandingBargeClass = 41;
constexpr int kPathBudget = 32000;

// The kind makes a difference for infantry alone: TowardsHex leaves its turretAngle as it was,
// TowardsEnemy sets it.
enum class TurnKind { TowardsHex, TowardsEnemy };

// Turns the unit towards the hex; bearing -1 takes the bearing to the hex.
void TurnUnit(int unit, int x, int y, TurnKind kind, int bearing = -1) {
    UnitRec& u = gUnit[unit];
    LocRec& loc = gLoc[unit];
    const int d = DirectionTowards(loc.x, loc.y, x, y);
    const int b = bearing >= 0 ? bearing : HexBearing(loc.x, loc.y, x, y);
    const int category = gClassCategory[u.unitClass];
    // A unit of another category with speed 0 keeps its facing and hullAngle, while its turret may
    // still turn below.
    if (category == CAT_GUN || u.speed > 0) {
        loc.facing = static_cast<int16_t>(d);
        u.hullAngle = static_cast<int16_t>(b);
    }
    if (category != CAT_INFANTRY) loc.turretFacing = static_cast<int16_t>(d);
    if (kind == TurnKind::TowardsEnemy || category != CAT_INFANTRY) u.turretAngle = static_cast<int16_t>(b);
}

bool IsSeenBy(int observer, int target) {
    return gLosList[static_cast<size_t>(observer) * MAX_UNITS + static_cast<size_t>(target)] != 0;
}

// Enemies may react to the current unit; it and the cursor hex are kept across their fire.
void LetEnemiesReact(int unit) {
    // TurnAfterRightClick aims at gCursorX and gCursorY after this call, so a cursor moved by the
    // enemy's fire would turn the unit to the wrong hex.
    const int16_t x = gCursorX, y = gCursorY;
    TriggerReactionFire(unit);
    gCursorX = x;
    gCursorY = y;
}

void TurnAfterRightClick(int unit, TurnKind kind) {
    LetEnemiesReact(unit);
    // The reaction fire has already run, so the unit may be gone or abandoned by now; this test
    // must stay behind the call.
    if (!IsLoopUnit(unit) || gUnit[unit].status >= UNIT_ABANDONED) return;
    if (gUnit[unit].unitClass == kFortificationClass && gLoc[unit].icon2 == -1) return;
    TurnUnit(unit, gCursorX, gCursorY, kind);
    UpdateSpotting(unit, 3, 1);
    ShadeHexesOutsideArc(unit);
    gUndoSnapshot.unit = -1;
}

void ShowRangeAndHitChance(int unit, int enemy) {
    const int range = UnitDistance(unit, enemy);
    gHitPreview = 1;
    int chance = ComputeHitChance(unit, gUnit[unit].weapon[0], enemy, range, 0);
    gHitPreview = 0;
    if (chance < 0) chance = 0;
    DrawUnitPanel(enemy, 1);
    const int keptPane = gCurrentPane;
    gCurrentPane = PANE_MESSAGE;
    gTextColour = 13;
    PrintTextAt(200, 2, "RANGE: %u", static_cast<unsigned>(range));
    PrintTextAt(200, 12, "HIT CHANCE: %d%%", chance);
    gTextColour = 10;
    gCurrentPane = keptPane;
    RefreshScreenForPane(PANE_MESSAGE);
}

bool CanMove(int unit) {
    const UnitRec& u = gUnit[unit];
    return u.status == UNIT_READY || (u.status == UNIT_PINNED && gClassMobility[u.unitClass] != MOVE_FOOT);
}

bool StandsOn(int unit, int x, int y) {
    return gLoc[unit].x == x && gLoc[unit].y == y;
}

// The unit leaves the battle over the map's edge columns.
void LeaveOverMapEdge(int unit) {
    RemoveLoc(unit);
    gUnit[unit].offMapNow = 1;
    ClearMessagePanel();
    gTextColour = 13;
    PrintTextAt(18, 4, "%.15s EXITS MAP", gUnit[unit].name);
    RefreshScreenForPane(PANE_MESSAGE);
    WaitMessageDelay();
    gTextColour = 10;
}

void WalkToCursor(OrdersLoopRec& loop) {
    const int side = loop.side;
    const int mover = loop.unit;
    UnitRec& u = gUnit[mover];
    const int gx = gCursorX, gy = gCursorY;
    if (u.movesUsed == 0 && u.status < UNIT_RETREATING) u.retreatDir = 9;
    ClearMessagePanel();
    DrawUnitPanel(mover, 1);
    DrawTurnHeader();
    RefreshScreenForPane(PANE_MESSAGE);
    gStopAction = 0;
    CountUnitsPerHex(side);
    int s = FindPath(mover, kPathBudget, gLoc[mover].x, gLoc[mover].y, gx, gy);
    const int d = HexDistance(gLoc[mover].x, gLoc[mover].y, gx, gy);
    // Without a path the walk is given up when the goal is two or more hexes away; an adjacent
    // goal is still tried directly. Returning here keeps the previous undo snapshot.
    if (s <= 0 && d >= 2) return;
    SaveUndoSnapshot(mover);
    gStepsMoved = 0;
    // A step that moves without reaching an adjacent goal tries again; the walk is bounded.
    for (int guard = 0; guard < MAP_HEXES; ++guard) {
        int nx = gx, ny = gy;
        if (d >= 2) {
            if (s <= 0) break;
            // The path lies in reverse: with s at 3 the steps read entries 2, 1 and 0, and the
            // test above ends the walk when s reaches 0. An adjacent goal skips the path and keeps
            // nx, ny on the goal.
            nx = gPath[s - 1].x;
            ny = gPath[s - 1].y;
        }
        const int m = MoveUnitOneHex(nx, ny, mover, 2, 1, 0, 0);
        --s;
        if (m == 1) {
            gStepsMoved = static_cast<int16_t>(gStepsMoved + 1);
            if (gStepsMoved == 1) PlayUnitMoveSound(mover);
        }
        // u refers to the live record, so this sees a unit lost during the step. The side's next
        // unit then becomes current, with a snapshot of its own.
        if (!u.inUse) {
            const int next = NextSideUnit(side, mover, 0);
            if (IsLoopUnit(next)) {
                MakeCurrentUnit(loop, next);
                SaveUndoSnapshot(next);
                ShowMoveRadius(next);
            }
            break;
        }
        if (IsLoopUnit(u.carrier)) {
            MakeCurrentUnit(loop, u.carrier);
            SaveUndoSnapshot(u.carrier);
            ShowMoveRadius(u.carrier);
            break;
        }
        if (u.status < UNIT_DESTROYED) KeepHexInView(gLoc[mover].x, gLoc[mover].y);
        if (gStopAction == 1 || m != 1 || StandsOn(mover, gx, gy)) break;
    }
    const int category = gClassCategory[u.unitClass];
    if ((category == CAT_INFANTRY || category == CAT_INFANTRY_SUPPORT || u.unitClass == kAssaultBoatClass) &&
        u.carrier >= 0)
        PlayBattleSound(1);
    // Columns up to 1 and from gMaxX - 1 on count as the edge: with gMaxX at 40, a unit in column
    // 1 or 39 leaves, one in 2 or 38 stays. A negative x is no place on the map, and a carried
    // unit does not leave by itself.
    if (u.inUse && u.carrier < 0 && u.status >= UNIT_RETREATING && gLoc[mover].x >= 0 &&
        (gLoc[mover].x <= 1 || gLoc[mover].x >= gMaxX - 1))
        LeaveOverMapEdge(mover);
    // This takes loop.unit, not mover, because the walk may have made a carrier or the next unit
    // current.
    if (gPref[PREF_MOVE_RADIUS] == 1) ShowMoveRadius(loop.unit);
}

void FireAtClickedEnemy(int unit, int enemy) {
    UnitRec& u = gUnit[unit];
    // Read before the target is changed below, so the later tests can tell a second click on the
    // same enemy from a new choice.
    const int order = u.target;
    if (u.unitClass != kFortificationClass) {
        // Within one hex there is no bearing to take, so the present turretAngle is passed in
        // instead.
        const bool sameHex = StandsOn(unit, gLoc[enemy].x, gLoc[enemy].y);
        TurnUnit(unit, gLoc[enemy].x, gLoc[enemy].y, TurnKind::TowardsEnemy, sameHex ? u.turretAngle : -1);
    }
    UpdateSpotting(unit, 3, 1);
    // best is the largest shot count among the slots with a hit chance above 0: slot 0 with 3
    // shots at 0% and slot 1 with 2 shots at 40% give 2. With 0 the unit does not fire.
    int best = 0;
    for (int slot = 0; slot < 4; ++slot) {
        const int shots = ShotsAvailable(unit, slot, 0);
        if (shots > best &&
            ComputeHitChance(unit, u.weapon[slot], enemy, UnitDistance(unit, enemy), slot) > 0)
            best = shots;
    }
    const int c = u.unitClass;
    // This pairing of shooter and target classes may open fire without seeing the enemy, but it
    // still needs best above 0.
    const bool sniper = gUnit[enemy].unitClass == kDemolitionClass &&
                        (c == 45 || c == 235 || c == 242 || c == 249 || c == 164 || c == 147 || c == 143);
    if (sniper) u.target = static_cast<int16_t>(enemy);
    const bool sees = IsSeenBy(unit, enemy);
    if (order == enemy && best > 0 && sees) {
        ExecuteFireOrder(unit, -1);
        if (gFireOrderFired) UpdateSpotting(unit, 2, 0);
    } else if (best > 0 && ((order != enemy && sees) || sniper)) {
        u.target = static_cast<int16_t>(enemy);
        u.shotsAtTarget = 0;
        const int range = UnitDistance(unit, enemy);
        // fireRange is widened to one hex past the target and capped to fit its byte: range 12
        // makes it 13, range 255 would make 256 and is held at 255.
        if (range > u.fireRange) u.fireRange = static_cast<uint8_t>(range + 1 > 255 ? 255 : range + 1);
        ExecuteFireOrder(unit, -1);
        if (gFireOrderFired) UpdateSpotting(unit, 2, 0);
    }
    ShowMoveRadius(unit);
}

} // namespace

void HandleRightClick(OrdersLoopRec& loop) {
    if (!PickHexOnRightClick(loop.side)) return;
    loop.redraw = true;
    const int unit = loop.unit;
    CountUnitsPerHex(loop.side);
    const int n = CountUnitsAtHex(gCursorX, gCursorY);
    const int v = CountVisibleUnitsAtHex(gCursorX, gCursorY);
    // With no unit in the hex the picked index could be left from an earlier click, so it is
    // cleared before it is read.
    if (n == 0) gUnitUnderCursor = -1;
    if (!IsLoopUnit(unit)) return;
    const int picked = gUnitUnderCursor;
    if (StandsOn(unit, gCursorX, gCursorY)) {
        if (RunUnitInfoScreen(unit)) {
            ClearScreen(0);
            RedrawMapView(0, loop.side);
            RefreshScreenForPane(PANE_SCREEN);
            UpdateSpotting(unit, 1, 0);
        }
    } else if (v == 0 || (IsLoopUnit(picked) && gLoc[picked].side == gOrdersSide)) {
        // v counts visible units, so a hex that holds just hidden enemies is treated like an empty
        // one and does not give them away.
        TurnAfterRightClick(unit, TurnKind::TowardsHex);
    } else if (n > 0 && IsLoopUnit(picked) && gLoc[picked].side != gOrdersSide) {
        // With Shift held the unit looks without turning, which also spares it the reaction fire.
        // The unit is tested again below because that fire may have removed it.
        if (!IsShiftHeld()) TurnAfterRightClick(unit, TurnKind::TowardsEnemy);
        if (IsLoopUnit(unit) && IsSeenBy(unit, picked)) ShowRangeAndHitChance(unit, picked);
        ShowEnemyUnitCard(picked);
    }
}

void HandleOverviewClick(OrdersLoopRec& loop) {
    if (!ClickOverviewMap(loop.side, 1)) return;
    gLeftButton = 0;
    loop.redraw = true;
}

void HandleLeftClick(OrdersLoopRec& loop) {
    if (!PickHexOnLeftClick()) return;
    loop.redraw = true;
    CountUnitsPerHex(loop.side);
    const int n = IsStoreHex(gCursorX, gCursorY) ? UnitsInHexAt(gCursorX, gCursorY) : 0;
    if (n == 0) gUnitUnderCursor = -1;
    const int unit = loop.unit;
    const int picked = gUnitUnderCursor;
    if (n >= 1 && picked == unit) {
        if (IsLoopUnit(unit) && gUnit[unit].status < UNIT_RETREATING && gPref[PREF_MOVE_RADIUS] == 1)
            ShowMoveRadius(unit);
    } else if (IsLoopUnit(picked) && gUnit[picked].status <= UNIT_ROUTED &&
               gLoc[picked].side == gOrdersSide) {
        MakeCurrentUnit(loop, picked);
        gCurrentUnit = static_cast<int16_t>(picked);
        SaveUndoSnapshot(picked);
        ShowMoveRadius(picked);
    } else if (picked == -1 && IsLoopUnit(unit) && CanMove(unit)) {
        if (gUnit[unit].movesUsed > 199) return;
        if (gFormationMoveOn) {
            gCurrentFormation = gUnit[unit].formation;
            PlayUnitMoveSound(unit);
            MoveFormationTo(gCurrentFormation, gCursorX, gCursorY);
        } else {
            WalkToCursor(loop);
        }
    } else if (IsLoopUnit(picked) && IsLoopUnit(unit) && gLoc[picked].side != gLoc[unit].side) {
        FireAtClickedEnemy(unit, picked);
    }
}

void MoveFormationTo(int formation, int x, int y) {
    const int count = UnitLoopCount();
    for (int v = 0; v < count; ++v)
        if (gUnit[v].inUse && gUnit[v].formation == formation) gUnit[v].retreatDir = 9;
    const int edge = gScenario.mapEdge[gOrdersSide == 1 ? 1 : 0] == 1 ? 1 : 0;
    gStopAction = 0;
    // Units go from the highest index down. A walk that leaves gStopAction at 1 ends the move of
    // the whole formation, since this test comes before the flag is cleared for the next unit.
    for (int v = count - 1; v >= 0 && gStopAction != 1; --v) {
        UnitRec& u = gUnit[v];
        if (!u.inUse || u.formation != formation) continue;
        // Positions from 50 up share the places that start at 0: 53 takes place 3.
        const int p = u.formPos > 49 ? u.formPos - 50 : u.formPos;
        int gx = x, gy = y;
        // A position beyond the table has no place of its own: it heads for the hex itself.
        if (HexEntryCost(x, y, v, 0) > 1 && p >= 0 && p < 10) {
            // With a click on (10, 10) and row 0 of the table, place 3 has the offset (0, -2) and
            // heads for (10, 8). When the entry cost is 1 or less, the unit heads for the clicked
            // hex itself.
            gx = x + kFormationMoveOffsets[edge][p].dx;
            gy = y + kFormationMoveOffsets[edge][p].dy;
        }
        const int mobility = gClassMobility[u.unitClass];
        int limit = mobility == MOVE_FOOT || mobility == MOVE_WHEELED_SOFT ? 0 : 1;
        // limit is the highest status that may still move: 0 on foot or soft wheels, 1 otherwise.
        // The 9 marks a unit to be left out, which the test for 2 or more below catches.
        if (u.status >= UNIT_RETREATING || (u.unitClass == kLandingBargeClass && u.passenger < 0)) limit = 9;
        if (u.status > limit || u.movesUsed >= u.speed || limit >= 2 || StandsOn(v, gx, gy)) continue;
        CountUnitsPerHex(gOrdersSide);
        gStopAction = 0;
        int s = FindPath(v, kPathBudget, gLoc[v].x, gLoc[v].y, gx, gy);
        if (s <= 0) continue;
        gStepsMoved = 0;
        while (s > 0) {
            const int m = MoveUnitOneHex(gPath[s - 1].x, gPath[s - 1].y, v, 2, 1, 1, 0);
            --s;
            if (m == 1) {
                gStepsMoved = static_cast<int16_t>(gStepsMoved + 1);
                if (gStepsMoved == 1) PlayUnitMoveSound(v);
            }
            if (u.inUse && u.status < UNIT_DESTROYED) KeepHexInView(gLoc[v].x, gLoc[v].y);
            if (gStopAction == 1 || m != 1 || StandsOn(v, gx, gy)) break;
        }
        ClearDarkHexes();
        KeepHexInView(gLoc[v].x, gLoc[v].y);
    }
}
