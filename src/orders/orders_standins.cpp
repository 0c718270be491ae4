// Orders-phase stand-ins and the small unit-on-hex routines.
#include "orders/orders_standins.h"
#include "data/pauses.h"
#include "orders/opfirefilters.h"
#include "battle/battle_standins.h"
#include "data/gamestate.h"
#include "battle/flowstate.h"
#include "battle/helpscreens.h"
#include "battle/recorder.h"
#include "battle/reinforcements.h"
#include "data/locations.h"
#include "data/pauses.h"
#include "data/random.h"
#include "shell/config.h"

__attribute__((weak)) int32_t gTurnEnded = 0;
__attribute__((weak)) UndoSnapshotRec gUndoSnapshot = {-1, 0, 0, 0, 0, 0, 0, 0};
__attribute__((weak)) int16_t gOrdersUnit = -1;
__attribute__((weak)) uint8_t gCanFire = 0;
__attribute__((weak)) uint8_t gHexPickMode = 0;
__attribute__((weak)) uint8_t gHexPickNeedsSight = 0;
__attribute__((weak)) uint8_t gPickingAreaTarget = 0;

__attribute__((weak)) int16_t gOrdersSide = 0;
__attribute__((weak)) int16_t gCurrentFormation = -1;
__attribute__((weak)) uint8_t gGameEndedByPlayer = 0;
__attribute__((weak)) int8_t gEndBattleCode = 0;
__attribute__((weak)) uint8_t gPbemTurnPaused = 0;
// An orders phase in which no order is given: the recording starts, the side's due
// reinforcements arrive, and the player ends the turn at once (in a PBEM game the phase then
// names the other side; the auto-save runs).
__attribute__((weak)) void RunOrdersPhase(int side) {
    gGameEndedByPlayer = 0;
    gOrdersSide = static_cast<int16_t>(side);
    StartTurnRecording(side);
    ArriveReinforcements(side);
    gTurnEnded = 1;
    if (IsPbemGame()) gScenario.phase = static_cast<uint8_t>(side == 0 ? 4 : 3);
    AutoSaveGame(side);
}
__attribute__((weak)) void CentreOnUnit(int) {}
__attribute__((weak)) int NextUnit(int unit, int, int) {
    return unit;
}
__attribute__((weak)) int PreviousUnit(int unit) {
    return unit;
}
__attribute__((weak)) void SaveUndoSnapshot(int) {}
__attribute__((weak)) void DrawTurnHeader() {}
__attribute__((weak)) void DrawUnitPanel(int, int) {}
__attribute__((weak)) void DrawUnitArmourPanel(int, int, int, int, int) {}
__attribute__((weak)) int RunUnitInfoScreen(int) {
    return 0;
}
__attribute__((weak)) void RunUnitListScreen(int, int) {}

int CountUnitsAtHex(int x, int y) {
    int n = 0;
    for (int u = 0; u < UnitLoopCount(); ++u)
        if (gUnit[u].inUse && gUnit[u].status < UNIT_DESTROYED && gLoc[u].x == x && gLoc[u].y == y) ++n;
    return n;
}

int UnitAtHex(int x, int y) {
    if (x < 0 || y < 0 || x >= gMaxX || y >= gMaxY) return -1;
    for (int u = 0; u < UnitLoopCount(); ++u)
        if (gUnit[u].inUse && gLoc[u].x == x && gLoc[u].y == y) return u;
    return -1;
}

int PlaceUnitAndPause(int unit, int x, int y) {
    PlaceLoc(unit, x, y);
    gCursorX = (int16_t)x;
    gCursorY = (int16_t)y;
    DelayMs(gUnitMoveDelay < 5 ? 5 : gUnitMoveDelay);
    return 1;
}
