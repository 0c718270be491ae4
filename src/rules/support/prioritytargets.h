// Priority target hexes (registered by a side before the battle, answered faster by its
// artillery) and the plan markers the Bombard menu shows on planned missions' target hexes.
#pragma once

// How many priority target hexes the side may hold: by mission and observers, at most 10; 10 in
// the scenario editor.
int PriorityTargetAllowance(int side);
// Adds the cursor hex as a priority target of the side or frees it, then shows the plan markers.
void TogglePriorityTarget(int side);
// 1 when one of the side's ten entries is used and holds (x, y), else 0.
int IsPriorityTargetHex(int side, int x, int y);
// Markers on the target hexes of the acting side's planned missions; its priority targets shown.
void ShowPlanMarkers();
// Every plan marker off the map; the acting side's priority targets no longer shown.
void RemovePlanMarkers();
// The marker graphic of a planned mission of the unit class: 1803 smoke, 1816 air transport,
// 1817 spotter plane, 1800 any other; 0 for an order that is no planned mission.
int PlanMarkerIcon(int unitClass, int order);
