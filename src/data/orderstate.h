// State the orders phase publishes for the map, the hover help, the other screens and the battle
// driver: the side giving orders, the current unit and formation, what the player may do with it,
// the display switches of the phase and how the phase ended. All reset by ResetOrdersState (orders/ordersphase.h) at the program reset.
#pragma once
#include <cstdint>

extern int16_t gOrdersSide;       // the side giving orders or acting
extern int16_t gCurrentUnit;      // the orders phase's current unit, kept when the phase ends
extern int16_t gCurrentFormation; // formation of the current unit, -1 none
extern int16_t gOrdersUnit;       // the current unit as published every frame
extern uint8_t gFormationMoveOn;  // map clicks move the whole formation (key a)
extern uint8_t gCanFire;          // FIRE is allowed for the current unit
extern uint8_t gOrdersPhaseOver;  // the phase ended by END TURN, END GAME or a debug end button
extern int32_t gTurnEnded;        // 1: the last orders phase ended with the end-turn confirmation
extern uint8_t gGameEndedByPlayer; // END GAME of the orders phase outside PBEM (turn 99)
extern uint8_t gPbemTurnPaused;    // a PBEM turn saved to be finished later
extern int8_t gEndBattleCode;      // debug battle result 1..5, 0 normally
extern uint8_t gHexPickMode;       // a hex-target picking screen runs
extern uint8_t gHexPickNeedsSight; // picking shows the gunsight only on hexes the unit sees
extern uint8_t gPickingAreaTarget; // area-fire targets are picked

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

// Every rule after which a move must stand sets its unit to -1.
extern UndoSnapshotRec gUndoSnapshot;
