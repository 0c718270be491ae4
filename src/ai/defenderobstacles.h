// Obstacles of a defending computer side: its obstacle points spent on barbed wire, minefield
// belts (dragon's teeth on a beach), mines on bridges and roads, mines on and near the objectives
// and a wandering line of mines. Each obstacle is a map object and a byte of its hex layer.
#pragma once

// Works for gOrdersSide and its points gMineBuy2.
void PlaceDefenderObstacles();
// Lays up to count wire obstacles in two or three lines; edge is the side's map edge.
void LayWireLines(int count, int edge);
bool TryPlaceWire(int x, int y);
// One wire object on the hex, one obstacle point spent; false when the hex already holds a wire
// or minefield object or no object slot is free.
bool PlaceWireObject(int x, int y);
// The hex may take wire: in the interior, no wire, mine or unit, no building, and not water
// unless it carries a bridge or a road. The BUILD menu's hand-laid wire asks the same.
bool CanPlaceWire(int x, int y);

// What a mine or dragon's teeth placement did.
enum ObstacleResult : int {
    OBSTACLE_PLACED = 0,
    OBSTACLE_REFUSED = 1,    // the hex holds wire, is off the map or is at the top strength
    OBSTACLE_RANGE_FULL = 2, // no object on the hex and no free slot in the range
};
// One mine on the hex for the side: a new minefield (strength 10) or one more on the minefield
// there (+10, at most 40).
ObstacleResult PlaceMineObject(int x, int y, int side);
// Dragon's teeth on the hex for the side: new (strength 10) or 10 more.
ObstacleResult PlaceDragonObject(int x, int y, int side);
