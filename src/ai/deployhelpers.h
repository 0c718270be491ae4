// The placement helpers of the computer's deployment: one formation about a placement point, rear
// and flank zones, barges on water, the best hex next to a unit, crowded hexes, units walked off
// water and off the top and bottom rows, and the force commander with the side's forward line.
#pragma once
#include <cstdint>

// The placement point is gCursorX, gCursorY (clamped into the interior and stored back).
void PlaceFormationNearPoint(int formation, int edge, int setUpColumn, int mission, int nation);
// flank 0 sends the formation to a rear zone, 1 to a flank zone.
void PlaceRearFormation(int formation, int flank);
void PlaceBargeOnWater(int unit);
void MoveToBestNeighbour(int unit);
int16_t RateDeployHex(int unit, int x, int y);
// Unit slots 0..gUnitCount-1 whose map record stands on the hex, 0 outside the playable area.
int CountUnitsOnHexSlots(int unit, int x, int y);
void SpreadCrowdedHexes(int side);
void MoveOffWater(int side);
// direction -1 for map edge 0, +1 for map edge 1.
void MoveOffEdgeRows(int unit, int direction);
bool CanUnitStandAt(int x, int y, int unit);
void PlaceForceCommander(int side, int direction);

// While the deployment tidies its units, the unit slots per hex are kept in a layer of their own
// instead of being counted again for every hex rated: Begin counts every slot once, every move the
// deployment makes goes through SyncHexSlotCount, End drops the layer (the count then scans).
void BeginHexSlotCounts();
void EndHexSlotCounts();
// The unit's map record may have moved: the layer follows it.
void SyncHexSlotCount(int unit);
