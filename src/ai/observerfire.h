// Observer fire calls of an attacking side, the way-point advance of a formation and the mission
// panel shown while the computer acts.
#pragma once

// An HQ or observer of a side on Assault calls smoke or a bombardment on the ground ahead of its
// side's deployment area in the first ten turns. Draws.
void PlanObserverFire(int unit);
// Drops the formation's first way-point once its counted units (of gOrdersSide) have arrived
// there, or one of them stands on a crop field; the list closes up and its last pair is cleared.
void AdvanceWayPoints(int formation);
// The right-hand panel while the computer acts: "MISSION", the mission, the turn and the side's
// emblem.
void DrawMissionPanel(int side, int mission);
