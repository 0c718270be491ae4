// The unit lists of the Bombard menu: which units of the caller's side may take which fire or
// air order now, one row of buttons per such unit with its delay, and the air entry and exit
// zone buttons round the overview box.
#pragma once
#include <cstdint>

#include "data/records.h"

// Per unit slot: may be given the order now. Cleared and built again by every list.
extern uint8_t gCanPlotBombard[MAX_UNITS];
extern uint8_t gCanPlotSmoke[MAX_UNITS];
extern uint8_t gCanPlotCluster[MAX_UNITS];

enum {
    BOMBARD_ROW_TARGET = 1000,
    BOMBARD_ROW_BOMBARD = 2000,
    BOMBARD_ROW_SMOKE = 3000,
    BOMBARD_ROW_CANCEL = 4000,
    BOMBARD_ROW_DATA = 5000,
    BOMBARD_ROW_SHIFT = 6000,
    BOMBARD_ROW_CLUSTER = 7000,
    BOMBARD_FIRST_PAGE = 8000,
    BOMBARD_NEXT_PAGE = 8001,
    BOMBARD_ENTRY_ZONE = 10000,
    BOMBARD_EXIT_ZONE = 10600,
    BOMBARD_PAGE_ROWS = 21,
};

// The rows of the artillery, mortars, rocket launchers and air strikes of the caller's side,
// from the first row on; the number of rows drawn.
int ListBombardmentUnits(int caller, int zonesShown, int shifting, int firstRow);
// The same for the gliders and transport aircraft, and for the spotter planes.
int ListAirTransportUnits(int caller, int zonesShown, int shifting, int firstRow);
int ListSpotterPlaneUnits(int caller, int zonesShown, int shifting, int firstRow);

// In turns 0 and 1 outside the editor, a meeting engagement or a side that delays or defends
// plots no indirect fire yet.
bool IsPlottingBarred(int side);
// The row spacing of the lists in pixels.
int BombardRowHeight();
// Air transport and spotter plane classes: they fly to a hex instead of firing a programme.
bool IsAirMissionClass(int unitClass);
