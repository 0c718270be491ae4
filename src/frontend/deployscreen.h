// The DEPLOY screen: a human side places, faces, stacks, loads and regroups its units on its part
// of the map before the first turn; the scenario editor's unit set-up on the same screen; and
// the map viewer of the purchase and set-up screens, with or without the map commands.
#pragma once
#include <cstdint>

extern uint8_t gMapChangeAllowed; // 1: the map viewer opened from the purchase may change the map

// Side 0 or 1 deploys that side (the editor's set-up while gInEditor is 1); side 2 is the map
// viewer, which may change the map when gMapChangeAllowed is 1.
void DeployScreen(int side);

// The column that divides the map for the side: the half column moved back by 0.4 of it towards
// the side's own edge for an attacker (Assault or Advance); in a user-campaign battle a stored
// line in 1..gMaxX - 2 replaces it. -1 for a side other than 0 or 1.
int DeploymentLine(int side);
// Whether the side may put the unit in column x: left of the line on map edge 0, right of it on
// edge 1 (a demolition charge up to the half column inclusive); any column while the editor
// runs. Off-map kinds and units abandoned or worse never.
bool IsDeployColumn(int side, int unit, int x);
// The first and last column of the side's deployment zone (the whole map in the editor).
void GetDeployZone(int side, int* firstColumn, int* lastColumn);
