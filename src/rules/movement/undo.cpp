// Undo of the last move, reversing and the placing pause of the orders phase.
#include "rules/movement/undo.h"

#include "view/mapdraw.h"
#include "view/mapview.h"
#include "rules/movement/overlays.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/locations.h"
#include "ui/pauses.h"
#include "data/units.h"
#include "ui/pictures.h"
#include "data/orderstate.h"
#include "rules/fire/fireorder.h"
#include "rules/movement/pathsearch.h"
#include "rules/movement/spotting.h"
#include "rules/movement/unitmove.h"
#include "settings/config.h"
#include "ui/screen.h"
#include "ui/text.h"
#include "ui/textviewer.h"


namespace {

// Keeps one earlier state of one unit in gUndoSnapshot, puts it back on request, and backs
// vehicles up through MoveUnitOneHex. The snapshot has to be saved before the move it is meant to
// undo, because the fields are copied as they stand at that moment. A unit number of -1 in it
// fails the in-use test here, which turns the undo into a no-op; the moving code relies on that to
// withdraw an undo.
bool IsCountedUnitInUse(int unit) {
    return unit >= 0 && unit < UnitLoopCount() && gUnit[unit].inUse;
}

void ShowReverseLine(const char* format, const char* name) {
    ClearMessagePanel();
    gTextColour = 13;
    PrintTextAt(10, 12, format, name);
    RefreshScreenForPane(PANE_MESSAGE);
}

} // namespace

void SaveUndoSnapshot(int unit) {
    if (!IsCountedUnitInUse(unit)) return;
    const UnitRec& u = gUnit[unit];
    gUndoSnapshot.unit = static_cast<int16_t>(unit);
    gUndoSnapshot.x = gLoc[unit].x;
    gUndoSnapshot.y = gLoc[unit].y;
    gUndoSnapshot.movesUsed = u.movesUsed;
    gUndoSnapshot.status = u.status;
    gUndoSnapshot.hexesMoved = u.hexesMoved;
    gUndoSnapshot.hullAngle = u.hullAngle;
    gUndoSnapshot.turretAngle = u.turretAngle;
    UpdateSpotting(unit, 3, 1);
}

void UndoLastMove() {
    const int unit = gUndoSnapshot.unit;
    if (!IsCountedUnitInUse(unit)) return;
    UnitRec& u = gUnit[unit];
    PlaceLoc(unit, gUndoSnapshot.x, gUndoSnapshot.y);
    // Men, speed and damage are not in the snapshot, so a step that changes them has to withdraw
    // the undo instead.
    u.status = static_cast<uint8_t>(gUndoSnapshot.status);
    u.movesUsed = static_cast<uint8_t>(gUndoSnapshot.movesUsed);
    u.hexesMoved = static_cast<uint8_t>(gUndoSnapshot.hexesMoved);
    u.hullAngle = gUndoSnapshot.hullAngle;
    u.turretAngle = gUndoSnapshot.turretAngle;
    gCursorX = gUndoSnapshot.x;
    gCursorY = gUndoSnapshot.y;
    ShowMoveRadius(unit);
    CentreViewOnHex(gCursorX, gCursorY, 0, gOrdersSide);
}

void ReverseUnit(int unit, int side, int show) {
    if (!IsCountedUnitInUse(unit)) return;
    const UnitRec& u = gUnit[unit];
    const int category = gClassCategory[u.unitClass];
    if (u.isAir || !u.isVehicle || u.status >= UNIT_RETREATING || u.speed == 0) return;
    if (category == CAT_GUN || category == CAT_INFANTRY || category == CAT_INFANTRY_SUPPORT ||
        category == CAT_OFFMAP_SUPPORT)
        return;
    gStopAction = 0;
    CountUnitsPerHex(side);
    int x = gLoc[unit].x, y = gLoc[unit].y;
    // Three of the six directions round is the opposite one: facing 1 backs towards 4, and facing
    // 4 gives 7, which wraps to 1.
    StepHex(WrapDirection(gLoc[unit].facing + 3), 1, x, y);
    if (x < 1 || x > gMaxX - 1 || y < 1 || y > gMaxY - 1) return;
    if (show == 1) {
        ShowReverseLine("%.15s reversing...\n", u.name);
        WaitMessageDelay();
    }
    // The last argument marks the move as reversing, which leaves facing and hull angle alone. A
    // result of 1 means the hex was accepted, even if a mine or wire then stopped the unit on its
    // start hex.
    const int moved = MoveUnitOneHex(x, y, unit, 1, 1, 1, 1);
    if (show == 1) {
        CentreViewOnHex(x, y, 1, side);
        WaitMessageDelay();
        if (moved == 0) {
            ShowReverseLine("%.15s could not reverse! \n", u.name);
            WaitMessageDelay();
            WaitMessageDelay();
        }
    }
}

int PlaceUnitAndPause(int unit, int x, int y) {
    PlaceLoc(unit, x, y);
    gCursorX = static_cast<int16_t>(x);
    gCursorY = static_cast<int16_t>(y);
    // A configured delay below 5 ms is raised to 5, so a setting of 0 still pauses.
    DelayMs(gUnitMoveDelay < 5 ? 5 : gUnitMoveDelay);
    return 1;
}
