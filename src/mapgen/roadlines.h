// Paved roads, secondary roads, railways and tramlines drawn from one hex to another: they step
// towards the goal like the stream lines, meander on open country, bridge water, merge with the
// roads they cross, run straight down the goal's column, drain the swamp they enter, plant
// roadside trees and stop at town buildings. Also the preparation of a hex before a line lays its
// piece there, and the measure of the water ahead of a road.
#pragma once

// Each answers -1 when the line left its rows and columns, overshot the goal's column (a line
// from the west edge) or row (a line from the top row), or starts outside the map; prev when it
// started on, or ran into, a town building; otherwise another value (the travel direction, or
// the direction the goal's piece joins). A line stops after 500 steps and is finished there as if
// it had arrived.
int DrawPavedRoad(int x0, int y0, int x1, int y1, int prev);
int DrawSecondaryRoad(int x0, int y0, int x1, int y1, int prev);
int DrawRailway(int x0, int y0, int x1, int y1, int prev);
int DrawTramline(int x0, int y0, int x1, int y1, int prev);

// A hex a line is about to take: a road joins the other road kind's hex; buildings and trees give
// way to the line.
void PreparePavedHex(int x, int y);
void PrepareSecondaryHex(int x, int y);
void PrepareRailwayHex(int x, int y);
void PrepareTramlineHex(int x, int y);

// 1 when the water straight ahead of (x, y) in direction d is too wide to cross, else 0. The
// swamp at the first hex past the water (or at (x, y) itself) is drained to dry ground.
int WaterCrossingTooLong(int d, int x, int y);

// A hex with a building whose settlement square mark is set.
bool IsTownBuildingHex(int x, int y);
