// The load and unload screen: a carrier with passengers unloads at once; any other unit loads
// with the unit clicked on the map, or mounts its platoon into its transports.
#include "orders/unitscreens.h"

#include "view/mapdraw.h"
#include "view/mapinput.h"
#include "view/mapview.h"
#include "view/overview.h"
#include "orders/auxstatus.h"
#include "data/gamestate.h"
#include "data/units.h"
#include "ui/resources.h"
#include "orders/navigation.h"
#include "data/hexunits.h"
#include "orders/unitpanel.h"
#include "data/orderstate.h"
#include "orders/targetpicking.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/sys.h"
#include "rules/fire/ranges.h"
#include "rules/movement/pathsearch.h"
#include "rules/movement/transport.h"
#include "data/battlestate.h"
#include "ui/hoverhelp.h"
#include "ui/input.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace {

// The ids are what PollMenus hands back, and the switch in RunLoadUnloadScreen tests them as plain
// numbers, so a changed id must change in both places. The table feeds both the buttons and the
// hover texts, which keeps the two in step.
const TargetButtonRec kLoadButtons[] = {
    {2, 18, 73, 810, '+', "Zoom the Map\n"},
    {3, 53, 73, 815, '-', "Unzoom the Map\n"},
    {6, 18, 103, 770, 'l', "Mount up all units into platoon transport(s) - ONLY for this hex"},
    {7, 53, 103, 470, 'd', "Mount up ALL units into platoon transport(s) - ENTIRE platoon"},
    {4, 18, 133, 455, 'f', "Centre on the unit"},
    {5, 53, 133, 835, 'q', "Cancel Load Order\n"},
};
constexpr int kLoadButtonCount = sizeof kLoadButtons / sizeof kLoadButtons[0];

// TryLoad lets a pair with at least one unit of these classes load from the neighbouring hex.
bool IsBoatClass(int c) {
    return c == 41 || c == 42;
}

// While this holds, TryLoad skips its distance check and button 7 mounts the formation at once.
bool IsSetUp() {
    return gInEditor != 0 || gScenario.turn == 0;
}

void DrawLoadPanel() {
    FillPane(PaneAt(PANE_RIGHT_PANEL), 0);
    SetActiveMenu(&gMenu);
    SelectShapeFile("newbut.shp");
    gCurrentPane = PANE_RIGHT_PANEL;
    gMinButtonWidth = 50;
    gLeftMargin = 4;
    OpenMenu(&gMenu, 18, 43, -1, "Load Unit");
    // The buttons have no text of their own; the shape file chosen above supplies their frames, so
    // SelectShapeFile has to run first.
    for (const TargetButtonRec& b : kLoadButtons)
        AddButtonWithKey(&gMenu, b.id, b.x, b.y, gCurrentShape, b.firstFrame, b.key, "%s", "");
    DrawOverviewMap(gOrdersSide, 1);
    RefreshScreenForPane(PANE_RIGHT_PANEL);
    SetTargetTooltips(kLoadButtons, kLoadButtonCount);
}

// The load with the clicked unit, checked in order; the carrier when it loaded, else -1.
int TryLoad(int unit, int c) {
    const UnitRec& u = gUnit[unit];
    // An unused slot is refused without a message, and before the reference to gUnit[c] is taken,
    // because the caller resets the clicked unit to -1 before each pick.
    if (!IsUnitInUse(c)) return -1;
    const UnitRec& other = gUnit[c];
    if (c == unit) {
        ShowUnitMessage(unit, "<<<CANNOT LOAD SELF>>>");
        return -1;
    }
    if (other.side != u.side) {
        ShowUnitMessage(unit, "<<<WRONG PLAYER>>>");
        return -1;
    }
    // This applies only to turn 0 of a game outside the editor; the editor may load such a unit.
    if (gScenario.turn == 0 && gInEditor == 0 && other.auxMark == 2) {
        ShowAuxiliaryMessage(1);
        return -1;
    }
    if (!IsSetUp()) {
        const int d = UnitDistance(unit, c);
        // At distance 1, a boat class on either side gives a reach of 1 and the load goes on,
        // since 1 > 1 is false. Two other units have a reach of 0 and must share the hex.
        const int reach = IsBoatClass(u.unitClass) || IsBoatClass(other.unitClass) ? 1 : 0;
        if (d > reach) {
            ShowUnitMessage(unit, "<<< %.15s IS TOO FAR AWAY>>>", other.name);
            return -1;
        }
    }
    // The status values are compared by order, so every status from UNIT_RETREATING upwards
    // refuses the load.
    if (other.status >= UNIT_RETREATING) {
        ShowUnitMessage(unit, "<<< %.15s IS FLEEING>>>", other.name);
        return -1;
    }
    // The unit with the larger capacity carries, whichever of the two was clicked. With 8 for the
    // ordering unit and 0 for the clicked one, 0 < 8 swaps the roles; on a tie the clicked unit
    // stays the carrier.
    int carrier = c, passenger = unit;
    if (other.carryCapacity < u.carryCapacity) {
        carrier = unit;
        passenger = c;
    }
    const int r = LoadPassenger(carrier, passenger);
    if (r >= 0) return carrier;
    // Any negative result is a refusal. Three codes have their own message and the others share
    // the last one. The name printed is the passenger's, which may be the ordering unit itself
    // after the choice above.
    if (r == -2)
        ShowUnitMessage(unit, "<<< %.15s IS TOO HEAVY>>>", gUnit[passenger].name);
    else if (r == -5)
        ShowUnitMessage(unit, "<<<YOU CANNOT LOAD TROOPS HERE>>>");
    else if (r == -6)
        ShowUnitMessage(unit, "<<<ONE VEHICLE ALREADY LOADED>>>");
    else
        ShowUnitMessage(unit, "<<< %.15s NOT LOADED>>>", gUnit[passenger].name);
    return -1;
}

} // namespace

// Refusals and a cancel answer the unit itself, a load answers the carrier, and the unload path
// answers whatever EjectPassengers returned, which may be a negative code.
int RunLoadUnloadScreen(int unit) {
    // The range tests stand before the inUse test so that gUnit is never indexed with a bad slot.
    if (unit < 0 || unit >= UnitLoopCount() || !gUnit[unit].inUse) {
        CloseMenu(&gMenu);
        return unit;
    }
    UnitRec& u = gUnit[unit];
    if (u.status >= UNIT_RETREATING) {
        ShowUnitMessage(unit, "<<< %.15s IS FLEEING>>>", u.name);
        return unit;
    }
    // Slot 0 is a valid passenger, so the test is >= 0. A carrier with passengers never reaches
    // the loop below.
    if (u.passenger >= 0) {
        const int r = EjectPassengers(unit, 1, 0, 0, 0);
        if (r == -2) ShowUnitMessage(unit, "<<< %.15s CANNOT UNLOAD HERE>>>", u.name);
        if (r == -3) ShowUnitMessage(unit, "<<<YOU CANNOT UNLOAD HERE>>>");
        return r;
    }
    int result = unit;
    bool redraw = true, done = false;
    while (!done) {
        PumpMessages();
        SleepMs(5);
        if (redraw || gRepaintRequest) {
            // The request is cleared before drawing, so one request causes one redraw.
            gRepaintRequest = 0;
            DrawLoadPanel();
            gLastPick.x = -1; // a click on the hex of the last one picks again
            redraw = false;
        }
        int id = -1;
        if (ClickOverviewMap(gOrdersSide, 1)) {
            // The click is used up here; otherwise the hex pick further down would take the same
            // click as a choice of unit. The menu is not polled in this pass and id stays -1.
            gLeftButton = 0;
            DrawOverviewMap(gOrdersSide, 0);
            CentreViewOnHex(gCursorX, gCursorY, 0, gOrdersSide);
            RefreshScreenForPane(PANE_RIGHT_PANEL);
            RefreshScreenForPane(PANE_MAP);
        } else {
            id = PollMenus(1);
        }
        ShowHoverHelp(15, 1);
        const LocRec& here = gLoc[unit];
        switch (id) {
        case 2:
        case 3:
            ZoomAndRecentre(id == 2);
            break;
        case 6:
            // Nothing is mounted in this case: the transport found on the unit's own hex becomes
            // the result, and a failed search falls back to the unit.
            result = FindFormationTransportAtHex(gOrdersSide, u.formation, here.x, here.y);
            if (result < 0) result = unit;
            done = true;
            break;
        case 7:
            // During set-up the whole formation is mounted here and the result is looked up
            // afterwards, as the unit may now ride in something. In play only a transport is
            // looked for, with -1, -1 in place of a hex.
            if (IsSetUp()) {
                MountFormationIntoTransports(gOrdersSide, u.formation, 0);
                result = FindTopCarrier(unit);
            } else {
                result = FindFormationTransportAtHex(gOrdersSide, u.formation, -1, -1);
            }
            if (result < 0) result = unit;
            done = true;
            break;
        case 4:
            CentreOnUnit(unit);
            RefreshScreenForPane(PANE_MAP);
            break;
        case 5:
        // Escape shares the cancel button's path, and result still holds the unit.
        case ID_ESCAPE:
            CentreViewOnHex(gCursorX, gCursorY, 1, gOrdersSide);
            done = true;
            break;
        default:
            break;
        }
        // A finished screen leaves before the map is scrolled or a pending click is read as a
        // pick.
        if (done) break;
        if (ScrollMapView()) {
            RedrawMapView(1, gOrdersSide);
            redraw = true;
        } else if (gLeftButton) {
            // Forgets the unit of an earlier click, so that TryLoad cannot be given a stale one.
            gUnitUnderCursor = -1;
            if (PickHexOnLeftClick()) {
                // The counts are refreshed before UnitsInHexAt reads them for the picked hex.
                CountUnitsPerHex(gOrdersSide);
                const bool someone = IsStoreHex(gCursorX, gCursorY) && UnitsInHexAt(gCursorX, gCursorY) > 0 &&
                                     UnitAtHex(gCursorX, gCursorY) >= 0;
                if (someone) {
                    const int carrier = TryLoad(unit, gUnitUnderCursor);
                    // A refused load keeps the screen open, so the player can click another unit.
                    if (carrier >= 0) {
                        result = carrier;
                        done = true;
                    }
                }
                redraw = true;
            }
        }
        PresentFrame();
    }
    CloseMenu(&gMenu);
    return result;
}
