// The Bombard menu: the spotter's screen that calls and plans artillery, air strikes, air
// landings and observation flights (plan mode), and the map loop that picks the hex of area fire
// and direct smoke (pick mode).
#pragma once
#include <cstdint>

extern int16_t gPlanEntryTurn;   // arrival turn of air missions planned before the battle, 1..40
extern int16_t gPlanBombardTurn; // the battle turn whose programme slot is shown and written, 0..40
extern int16_t gAirEntryZone;    // air entry and exit zones 0..7 round the overview box
extern int16_t gAirExitZone;

// Plan mode (plan 1) always answers 2000. Pick mode (plan 0): the distance from the unit to the
// picked hex, or 2000 when the menu was left with Exit or Esc.
int16_t RunBombardMenu(int unit, int plan);
// The planning turns and zones at the program and main-menu resets: turns 1 and 0, zones 2 and 6.
void ResetBombardPlanning();
