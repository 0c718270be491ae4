// The unit lists of the Bombard menu: the flags that say which order each unit of the caller's
// side may take now, the rows of buttons with their delays, and the air zone buttons.
#include "orders/bombardlists.h"

#include <cstdio>
#include <cstring>

#include "view/mapview.h"
#include "view/overview.h"
#include "data/formations.h"
#include "data/gamestate.h"
#include "data/units.h"
#include "ui/resources.h"
#include "orders/bombardmenu.h"
#include "rules/fire/ranges.h"
#include "data/weaponclasses.h"
#include "data/battlestate.h"
#include "rules/support/bombardphase.h"
#include "ui/hoverhelp.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "ui/text.h"

// Works out which units of the caller's side may take an order now and draws a page of button rows
// for them. A list call clears the three flag arrays, fills them for its kind of unit, then reads
// and draws the flagged units one by one. The flags outlive the call: the menu tests them before
// it accepts a bombard, smoke or cluster button, so they must match the rows last drawn. Reading a
// row can also change the unit's order, because finished orders are dropped and programmed ones
// are copied in.
uint8_t gCanPlotBombard[MAX_UNITS];
uint8_t gCanPlotSmoke[MAX_UNITS];
uint8_t gCanPlotCluster[MAX_UNITS];

namespace {

// Frames of "menubut3.shp" for the rows: the label, the row buttons and the zone arrows.
constexpr int kLabelFrame = 80;
constexpr int kDataFrame = 50, kBombardFrame = 55, kSmokeFrame = 60, kCancelFrame = 65;
constexpr int kLandingFrame = 70, kObserveFrame = 75, kShiftFrame = 10, kClusterFrame = 15;
constexpr int kRowX = 14, kRowTop = 30, kLabelLength = 19;

// Bombardment rows have smoke and cluster buttons and range tests. The two air kinds share the
// bombard flag, button id and order for their landing zone or observation area.
enum ListKind { LIST_BOMBARDMENT, LIST_AIR_TRANSPORT, LIST_SPOTTER_PLANE };

bool IsAirStrikeClass(int c) {
    return IsClassIn(c, {44, 223, 253, 62, 215});
}

bool IsCarried(const UnitRec& u) {
    return u.carrier >= 0;
}

bool IsBattle() {
    return gScenario.turn > 0;
}

// Kept on the unit's own slots: an off-map kind that arrives with no reinforcement turn and
// stands off the map now fires from beyond the map edge.
bool IsOffMapFirer(int u) {
    const UnitRec& unit = gUnit[u];
    return unit.isOffMapKind && unit.reinforceTurn == 0 && unit.offMapNow;
}

void ClearFlags(int u) {
    gCanPlotBombard[u] = gCanPlotSmoke[u] = gCanPlotCluster[u] = 0;
}

bool HasAnyFlag(int u) {
    return gCanPlotBombard[u] || gCanPlotSmoke[u] || gCanPlotCluster[u];
}

// In use, able to fire indirectly, of the side, unmoved, not carried, steady and on hand now.
bool IsReadyFirer(const UnitRec& unit, int side) {
    return unit.inUse && unit.canIndirect && unit.side == side && unit.hexesMoved == 0 && !IsCarried(unit) &&
           unit.status < UNIT_RETREATING && unit.reinforceTurn == 0;
}

// One slot is enough: it needs a valid weapon, HE rounds left and a weapon class outside the
// excluded ones.
bool HasHighExplosiveSlot(const UnitRec& unit) {
    for (int k = 0; k < 4; ++k) {
        const int w = unit.weapon[k];
        if (unit.ammo[k][AMMO_HE] == 0 || !IsWeaponSlot(w)) continue;
        if (!IsClassIn(gWeapon[w].weaponClass, {1, 2, 4, 5, 12, 13, 15, 19, 20, 21, 27})) return true;
    }
    return false;
}

// The last slot with AP rounds decides; minelets only for the off-map minelet classes and not
// before turn 3 outside the editor.
uint8_t ClusterFlag(const UnitRec& unit) {
    uint8_t flag = 0;
    for (int k = 0; k < 4; ++k) {
        const int w = unit.weapon[k];
        if (unit.ammo[k][AMMO_AP] == 0 || !IsWeaponSlot(w) || gWeapon[w].weaponClass == 1) continue;
        flag = 1;
        if (gWeapon[w].weaponClass == 15) {
            const bool early = gScenario.turn <= 2 && !gInEditor;
            flag = !early && (unit.unitClass == 210 || unit.unitClass == 211) ? 1 : 0;
        }
    }
    return flag;
}

// Grants first and takes away after: the ClearFlags tests must follow the assignments, or a barred
// unit would get its flags back. Units that are not ready firers are not written in the first
// step, so this relies on DrawList having zeroed the arrays.
void BuildBombardmentFlags(int side) {
    const int count = UnitLoopCount();
    const bool barred = IsPlottingBarred(side);
    for (int u = 0; u < count; ++u) {
        const UnitRec& unit = gUnit[u];
        if (IsReadyFirer(unit, side)) {
            const bool aircraft = IsAircraftClass(unit.unitClass);
            gCanPlotSmoke[u] = unit.smokeAmmo > 0 && !aircraft;
            // A damaged aircraft is refused here, while a damaged ground unit may still fire.
            gCanPlotBombard[u] = (!aircraft || unit.damage == 0) && HasHighExplosiveSlot(unit);
            gCanPlotCluster[u] = aircraft ? 0 : ClusterFlag(unit);
        }
        if (IsBattle() && !gInEditor && unit.side == side && unit.chqLink == 0) ClearFlags(u);
        // During the battle a running programme keeps its unit out of the list. Before the battle
        // the unit stays listed, so that its programme can still be edited.
        if (IsBattle() && FireMissionAt(u).active) ClearFlags(u);
        const bool ownIndirect = unit.inUse && unit.canIndirect && unit.side == side;
        // Negative coordinates mean the unit is not on the map. Off-map kinds are exempt, as they
        // can fire from there.
        if (ownIndirect && !unit.isOffMapKind && gLoc[u].x < 0 && gLoc[u].y < 0) ClearFlags(u);
        if (ownIndirect && barred) ClearFlags(u);
    }
}

// Writes just the bombard flag; smoke and cluster stay 0 from DrawList's clearing. Unlike in the
// bombardment list, a chqLink of 0 refuses the unit before the battle and in the editor too. Being
// carried rules out a spotter plane but not a transport.
void BuildAirFlags(int side, ListKind kind) {
    const int count = UnitLoopCount();
    const bool barred = IsPlottingBarred(side);
    for (int u = 0; u < count; ++u) {
        const UnitRec& unit = gUnit[u];
        const bool classMatch =
            kind == LIST_AIR_TRANSPORT ? IsClassIn(unit.unitClass, {47, 60, 61}) : unit.unitClass == 50;
        if (!unit.inUse || !classMatch || unit.side != side) continue;
        bool ok = unit.status < UNIT_RETREATING && unit.reinforceTurn == 0 && unit.damage == 0;
        if (kind == LIST_SPOTTER_PLANE && IsCarried(unit)) ok = false;
        if (unit.chqLink == 0 || barred) ok = false;
        gCanPlotBombard[u] = ok ? 1 : 0;
    }
}

// "%s%d> %.15s" with the support prefix, padded with spaces to 19 characters and cut there.
void FormatRowLabel(const UnitRec& unit, bool withSupport, char* out) {
    const char* prefix = "";
    if (withSupport && unit.artySupport == 1) prefix = "D/S: ";
    if (withSupport && unit.artySupport == 2) prefix = "G/S: ";
    char text[64];
    std::snprintf(text, sizeof text, "%s%s%d> %.15s", prefix, GetFormationLetters(unit.formation),
                  unit.formPos, unit.name);
    text[kLabelLength] = 0;
    std::snprintf(out, kLabelLength + 1, "%-19.19s", text);
}

struct RowRec {
    int unit;
    int marked; // the row button shown pressed, 0 none
    int delay;
};

// What the row shows as chosen, and its delay; a unit whose order is done loses it first.
RowRec ReadRow(int u, int caller, ListKind kind) {
    UnitRec& unit = gUnit[u];
    RowRec row{u, 0, unit.missionState};
    if (kind == LIST_BOMBARDMENT) {
        // Equality counts as done, so a unit with a rate of fire of 0 meets this test even before
        // its first shot.
        if (unit.shotsAtTarget >= unit.rateOfFire) {
            unit.target = ORDER_NONE;
            unit.shotsAtTarget = 0;
        }
        const FireMissionRec& programme = FireMissionAt(u);
        const int turn = gPlanBombardTurn;
        // Before the battle the programme slot of the planning turn on display replaces the unit's
        // order, so stepping the turn changes what the rows show. An empty slot gives ORDER_NONE.
        // Programmed smoke turns into bombardment once the unit has no smoke rounds. The kinds 1,
        // 2 and 3 are those PlotMission writes.
        if (!IsBattle() && !IsAirMissionClass(unit.unitClass) && programme.active && turn >= 0 && turn < 48) {
            const int k = programme.slot[turn].kind;
            int order = ORDER_NONE;
            if (k == 1) order = ORDER_BOMBARD;
            if (k == 2) order = unit.smokeAmmo > 0 ? ORDER_SMOKE : ORDER_BOMBARD;
            if (k == 3) order = ORDER_CLUSTER;
            unit.target = static_cast<int16_t>(order);
        }
    }
    if (unit.target == ORDER_BOMBARD) row.marked = BOMBARD_ROW_BOMBARD;
    if (kind != LIST_BOMBARDMENT) return row;
    if (unit.target == ORDER_SMOKE) row.marked = BOMBARD_ROW_SMOKE;
    if (unit.target == ORDER_CLUSTER) row.marked = BOMBARD_ROW_CLUSTER;
    if (row.marked != 0) return row;
    row.delay = ArtilleryResponseDelay(u, caller, 0);
    const int w = unit.weapon[0];
    int range = IsWeaponSlot(w) ? gWeapon[w].maxRange : 0;
    // A maximum range of 200 or more is treated as 1000. An invalid first weapon gives range 0, so
    // any hex but the unit's own is then too far.
    if (range > 199) range = 1000;
    // The distance runs to the caller's target hex, not the unit's own, so picking another hex
    // changes which rows can take an order.
    const int d = HexRange(gLoc[u].x, gLoc[u].y, gUnit[caller].targetX, gUnit[caller].targetY);
    const bool offMap = IsOffMapFirer(u);
    if (!IsAirStrikeClass(unit.unitClass)) {
        if (d > range && !offMap) row.marked = BOMBARD_ROW_CANCEL;
        int minimum;
        if (IsMortarClass(unit.unitClass)) {
            minimum = IsWeaponSlot(w) ? gWeapon[w].minRange : 0;
            if (minimum < 2) minimum = 2;
        } else {
            // The minimum is a fifth of the range, held between 5 and 20: range 15 gives 3 and so
            // 5, range 60 gives 12, range 150 gives 30 and so 20. Mortars use their weapon's own
            // minimum instead, but at least 2.
            minimum = range / 5;
            minimum = minimum < 5 ? 5 : (minimum > 20 ? 20 : minimum);
            if (offMap) minimum = 0;
        }
        if (d < minimum) row.marked = BOMBARD_ROW_CANCEL;
    } else if (unit.damage != 0) {
        row.marked = BOMBARD_ROW_CANCEL;
    }
    return row;
}

// A locked button shows the choice already in force.
void PressAndLock(int id) {
    SetButtonState(&gMenu, id, BUTTON_STATE_PRESSED);
    SetButtonLocked(&gMenu, id, 1);
    RedrawButton(&gMenu, id, 0);
}

void GreyAndLock(int id) {
    SetButtonState(&gMenu, id, BUTTON_STATE_LABEL);
    SetButtonLocked(&gMenu, id, 1);
    RedrawButton(&gMenu, id, 0);
}

// ShapeFrameSize packs the width into the high 16 bits and the height into the low 16, so
// 0x0012000E is 18 wide and 14 high.
int FrameWidth(int frame) {
    return static_cast<int>(ShapeFrameSize(gMenuButtonShape3, frame) >> 16);
}

// Adds the icon button at *x and moves *x past it.
void AddRowButton(int id, int* x, int y, int frame) {
    AddButton(&gMenu, id, *x, y, gMenuButtonShape3, frame, "%s", "");
    *x += FrameWidth(frame);
}

// Button ids are a command base plus the unit's slot. The bases lie 1000 apart, so slots must stay
// below 1000 or one command's ids would run into the next. The buttons are added first because the
// later steps press, grey and lock them by id.
void DrawRow(const RowRec& row, int i, int caller, ListKind kind, int shifting) {
    const int u = row.unit;
    const UnitRec& unit = gUnit[u];
    const int y = kRowTop + i * BombardRowHeight();
    const char* letters = GetFormationLetters(unit.formation);
    char label[kLabelLength + 1];
    FormatRowLabel(unit, kind == LIST_BOMBARDMENT, label);
    int x = kRowX;
    gButtonStyle = ButtonStyleRec{1, 0, 0, 0, 3, 1, nullptr};
    AddButton(&gMenu, BOMBARD_ROW_TARGET + u, x, y, gMenuButtonShape3, kLabelFrame, "%s", label);
    gButtonStyle.on = 0;
    x += FrameWidth(kLabelFrame);
    AddRowButton(BOMBARD_ROW_DATA + u, &x, y, kDataFrame);
    const int orderFrame = kind == LIST_BOMBARDMENT     ? kBombardFrame
                           : kind == LIST_AIR_TRANSPORT ? kLandingFrame
                                                        : kObserveFrame;
    AddRowButton(BOMBARD_ROW_BOMBARD + u, &x, y, orderFrame);
    if (kind == LIST_BOMBARDMENT) AddRowButton(BOMBARD_ROW_SMOKE + u, &x, y, kSmokeFrame);
    AddRowButton(BOMBARD_ROW_CANCEL + u, &x, y, kCancelFrame);
    AddRowButton(BOMBARD_ROW_SHIFT + u, &x, y, kShiftFrame);
    if (kind == LIST_BOMBARDMENT) AddRowButton(BOMBARD_ROW_CLUSTER + u, &x, y, kClusterFrame);
    // The map cursor is already on this unit's target, so there is nowhere to go and the button is
    // locked.
    if (unit.targetX == gCursorX && unit.targetY == gCursorY) PressAndLock(BOMBARD_ROW_TARGET + u);
    const int pos = unit.formPos;
    const char* name = unit.name;
    switch (kind) {
    case LIST_BOMBARDMENT:
        SetTooltip(BOMBARD_ROW_TARGET + u, "Goto target hex of %.15s", name);
        SetTooltip(BOMBARD_ROW_DATA + u, "Show data for %.15s", name);
        SetTooltip(BOMBARD_ROW_BOMBARD + u, "%s%d> %.15s bombard the target hex", letters, pos, name);
        SetTooltip(BOMBARD_ROW_SMOKE + u, "%s%d> %.15s fire smoke at the target hex", letters, pos, name);
        SetTooltip(BOMBARD_ROW_CANCEL + u, "%s%d> %.15s Cancel bombard or smoke mission", letters, pos, name);
        SetTooltip(BOMBARD_ROW_CLUSTER + u, "%s%d> %.15s Bombard target hex with Cluster munitions", letters,
                   pos, name);
        break;
    case LIST_AIR_TRANSPORT:
        SetTooltip(BOMBARD_ROW_TARGET + u, "Goto Landing Zone hex of %.15s", name);
        SetTooltip(BOMBARD_ROW_DATA + u, "Show information about %.15s", name);
        SetTooltip(BOMBARD_ROW_BOMBARD + u, "%s%d> %.15s pick a Landing Zone", letters, pos, name);
        SetTooltip(BOMBARD_ROW_CANCEL + u, "%s%d> %.15s Cancel this Landing Zone", letters, pos, name);
        break;
    case LIST_SPOTTER_PLANE:
        SetTooltip(BOMBARD_ROW_TARGET + u, "Goto Observation Area of %.15s", name);
        SetTooltip(BOMBARD_ROW_DATA + u, "Show information about %.15s", name);
        SetTooltip(BOMBARD_ROW_BOMBARD + u, "%s%d> %.15s pick an area to Observe", letters, pos, name);
        SetTooltip(BOMBARD_ROW_CANCEL + u, "%s%d> %.15s Cancel this Observation Pass", letters, pos, name);
        break;
    }
    if (u == shifting)
        SetTooltip(BOMBARD_ROW_SHIFT + u, "%s%d> %.15s press to cancel shift fire mission", letters, pos,
                   name);
    else
        SetTooltip(BOMBARD_ROW_SHIFT + u, "%s%d> %.15s press to shift the fire mission", letters, pos, name);
    if (row.marked == BOMBARD_ROW_CANCEL)
        SetTooltip(BOMBARD_ROW_CANCEL + u, "%.15s Can not target this hex", name);
    // A marked order stands until it is cancelled: no other order is offered meanwhile.
    if (row.marked != 0) {
        // Clearing the flags does two jobs: the lines below grey the other order buttons, and the
        // menu refuses those orders if their ids still arrive. The flags come back when the list
        // is next built.
        gCanPlotBombard[u] = gCanPlotSmoke[u] = 0;
        if (kind == LIST_BOMBARDMENT) gCanPlotCluster[u] = 0;
        PressAndLock(row.marked + u);
    }
    if (!gCanPlotBombard[u] && row.marked != BOMBARD_ROW_BOMBARD) GreyAndLock(BOMBARD_ROW_BOMBARD + u);
    if (kind == LIST_BOMBARDMENT) {
        if (!gCanPlotSmoke[u] && row.marked != BOMBARD_ROW_SMOKE) GreyAndLock(BOMBARD_ROW_SMOKE + u);
        if (!gCanPlotCluster[u] && row.marked != BOMBARD_ROW_CLUSTER) GreyAndLock(BOMBARD_ROW_CLUSTER + u);
    }
    if (u == shifting) PressAndLock(BOMBARD_ROW_SHIFT + u);
    (void)caller;
    // Delays count sixths of a turn: 14 prints as "2.2", two turns and two sixths.
    PrintTextAt(x + 17, y + 3, "%d.%d", row.delay / 6, row.delay % 6);
}

void AddZoneButtons() {
    const RegionRec box = gRegion[OVERVIEW_REGION];
    const PaneRec* panel = PaneAt(PANE_RIGHT_PANEL);
    if (panel == nullptr) return;
    // The eight zones run clockwise from the top middle, so zone 2 is the right side and zone 6
    // the left. Zones 0 and 4 have frame -1 and get no buttons. A zone's entry arrow is the exit
    // arrow of the zone opposite: frame 30 serves entry 2 and exit 6.
    const int midX = (box.x1 + box.x2) / 2, midY = (box.y1 + box.y2) / 2 - 7;
    const int zoneX[8] = {midX, box.x2, box.x2, box.x2, midX, box.x1, box.x1, box.x1};
    const int zoneY[8] = {box.y1, box.y1, midY, box.y2 - 15, box.y2 - 15, box.y2 - 15, midY, box.y1};
    const int entryFrame[8] = {-1, 35, 30, 40, -1, 45, 20, 25};
    const int exitFrame[8] = {-1, 45, 20, 25, -1, 35, 30, 40};
    const int shiftEntry = FrameWidth(0), shiftExit = FrameWidth(5);
    for (int z = 0; z < 8; ++z) {
        if (entryFrame[z] < 0) continue;
        int x = zoneX[z];
        // Box coordinates are on the screen, while buttons are placed from the panel's corner. The
        // entry button stands at the outer edge of the box, and the exit button is moved inwards
        // to leave room for it.
        if (x != box.x1) x -= shiftEntry;
        const int entryId = BOMBARD_ENTRY_ZONE + z;
        AddButton(&gMenu, entryId, x - panel->x1, zoneY[z] - panel->y1, gMenuButtonShape3, entryFrame[z],
                  "%s", "");
        if (z == gAirEntryZone) {
            PressAndLock(entryId);
            SetTooltip(entryId, "%s", "Current air entry zone");
        } else {
            SetTooltip(entryId, "%s", "Choose this to be the air entry zone");
        }
        x = zoneX[z];
        if (x == box.x1) x += shiftExit;
        if (x == box.x2) x -= 2 * shiftExit;
        const int exitId = BOMBARD_EXIT_ZONE + z;
        AddButton(&gMenu, exitId, x - panel->x1, zoneY[z] - panel->y1, gMenuButtonShape3, exitFrame[z], "%s",
                  "");
        if (z == gAirExitZone) {
            PressAndLock(exitId);
            SetTooltip(exitId, "%s", "Current air exit zone");
        } else {
            SetTooltip(exitId, "%s", "Choose this to be the air exit zone");
        }
    }
}

int DrawList(int caller, int zonesShown, int shifting, int firstRow, ListKind kind) {
    // The flags are cleared before the caller is checked, so a refused call leaves no flags of an
    // earlier list behind.
    std::memset(gCanPlotBombard, 0, sizeof gCanPlotBombard);
    std::memset(gCanPlotSmoke, 0, sizeof gCanPlotSmoke);
    std::memset(gCanPlotCluster, 0, sizeof gCanPlotCluster);
    if (!IsUnitInUse(caller)) return 0;
    const int side = gLoc[caller].side;
    if (kind == LIST_BOMBARDMENT)
        BuildBombardmentFlags(side);
    else
        BuildAirFlags(side, kind);
    const int h = BombardRowHeight();
    const int count = UnitLoopCount();
    int listed = 0, drawn = 0;
    for (int u = 0; u < count; ++u) {
        if (!HasAnyFlag(u)) continue;
        // listed counts flagged units and drawn counts rows on this page. With firstRow 20, the
        // first twenty flagged units are skipped without being read or drawn.
        if (listed++ < firstRow) continue;
        // Tested when a further flagged unit turns up after a full page, so "Next page" appears
        // just when there is something to show. It sits one row lower than needed to leave that
        // row for "First page".
        if (drawn == BOMBARD_PAGE_ROWS) {
            AddButton(&gMenu, BOMBARD_NEXT_PAGE, kRowX, kRowTop + (drawn + 1) * h, gMenuButtonShape3,
                      kLabelFrame, "%s", "Next page");
            SetTooltip(BOMBARD_NEXT_PAGE, "%s", "Show the next page of units");
            break;
        }
        DrawRow(ReadRow(u, caller, kind), drawn, caller, kind, shifting);
        ++drawn;
    }
    if (firstRow > 0) {
        AddButton(&gMenu, BOMBARD_FIRST_PAGE, kRowX, kRowTop + drawn * h, gMenuButtonShape3, kLabelFrame,
                  "%s", "First page");
        SetTooltip(BOMBARD_FIRST_PAGE, "%s", "Show the first page of units");
    }
    if (zonesShown) AddZoneButtons();
    gButtonStyle.on = 0;
    return drawn;
}

} // namespace

bool IsPlottingBarred(int side) {
    // From turn 2 on nothing is barred. Before that, equal missions on both sides bar both of
    // them.
    if (gScenario.turn > 1 || gInEditor || !IsSide(side)) return false;
    const int m = gScenario.mission[side];
    return gScenario.mission[0] == gScenario.mission[1] || m == MISSION_DELAY || m == MISSION_DEFEND;
}

int BombardRowHeight() {
    const uint32_t size = ShapeFrameSize(gMenuButtonShape3, kLabelFrame);
    const int h = static_cast<int>(size & 0xFFFF);
    // The 14 keeps the rows apart when the frame reports no height.
    return h > 0 ? h : 14;
}

// The same classes are named in BuildAirFlags; a class added in one place must be added in the
// other.
bool IsAirMissionClass(int unitClass) {
    return IsClassIn(unitClass, {47, 60, 61, 50});
}

int ListBombardmentUnits(int caller, int zonesShown, int shifting, int firstRow) {
    return DrawList(caller, zonesShown, shifting, firstRow, LIST_BOMBARDMENT);
}

int ListAirTransportUnits(int caller, int zonesShown, int shifting, int firstRow) {
    return DrawList(caller, zonesShown, shifting, firstRow, LIST_AIR_TRANSPORT);
}

int ListSpotterPlaneUnits(int caller, int zonesShown, int shifting, int firstRow) {
    return DrawList(caller, zonesShown, shifting, firstRow, LIST_SPOTTER_PLANE);
}
