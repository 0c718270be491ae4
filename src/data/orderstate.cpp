// The orders-phase words: what the phase publishes for the map, the hover help, the screens it
// opens and the battle driver.
#include "data/orderstate.h"


int16_t gOrdersSide = 0;
int16_t gCurrentUnit = 0;
int16_t gCurrentFormation = -1;
int16_t gOrdersUnit = -1;
uint8_t gFormationMoveOn = 0;
uint8_t gCanFire = 0;
uint8_t gOrdersPhaseOver = 0;
int32_t gTurnEnded = 0;
uint8_t gGameEndedByPlayer = 0;
uint8_t gPbemTurnPaused = 0;
int8_t gEndBattleCode = 0;
uint8_t gHexPickMode = 0;
uint8_t gHexPickNeedsSight = 0;
uint8_t gPickingAreaTarget = 0;
UndoSnapshotRec gUndoSnapshot = {-1, 0, 0, 0, 0, 0, 0, 0};
