// Services of the orders interface and unit screens that the battle, movement and fire code call.
// The screens are stand-ins until the orders subsystem is built (same names and arguments,
// weak so the real ones replace them); the small hex and undo routines are built for real.
#pragma once
#include <cstdint>
#include "orders/opfirefilters.h"

#pragma pack(push, 1)
// The undo record of the orders phase: the last moved unit before its move (-1 = nothing).
struct UndoSnapshotRec {
    int16_t unit;
    int16_t x, y;
    int16_t movesUsed;
    int16_t status;
    int16_t hexesMoved;
    int16_t hullAngle;
    int16_t turretAngle;
};
#pragma pack(pop)
static_assert(sizeof(UndoSnapshotRec) == 16);

extern int32_t gTurnEnded; // 1: the last orders phase ended with the end-turn confirmation
extern UndoSnapshotRec gUndoSnapshot;
extern int16_t gOrdersSide;        // the side giving orders or acting
extern int16_t gCurrentFormation;  // the formation the map labels and the overview map show
extern uint8_t gGameEndedByPlayer; // END GAME of the orders phase outside PBEM (turn 99)
extern int8_t gEndBattleCode;      // debug battle result 1..5, 0 normally
extern uint8_t gPbemTurnPaused;    // a PBEM turn saved to be finished later
extern int16_t gOrdersUnit;        // the unit whose orders the orders phase shows
extern uint8_t gCanFire;           // the selected unit can fire now
extern uint8_t gHexPickMode;       // a hex-target picking screen runs
extern uint8_t gHexPickNeedsSight; // picking shows the gunsight only on hexes the unit sees
extern uint8_t gPickingAreaTarget; // area-fire targets are picked

void RunOrdersPhase(int side);
void CentreOnUnit(int unit);
int NextUnit(int unit, int side, int all);
int PreviousUnit(int unit);
// The number of live units standing on the hex.
int CountUnitsAtHex(int x, int y);
// The first unit slot in use standing on the hex (wrecks included); -1 for none or a hex off the map.
int UnitAtHex(int x, int y);
// Places the unit on the hex, moves the cursor there and waits the unit move delay; always 1.
int PlaceUnitAndPause(int unit, int x, int y);
void SaveUndoSnapshot(int unit);
void DrawTurnHeader();
void DrawUnitPanel(int unit, int present);
void DrawUnitArmourPanel(int x, int y, int unit, int icon, int armourKind);
int RunUnitInfoScreen(int unit);
void RunUnitListScreen(int side, int selectable);
