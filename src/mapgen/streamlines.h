// Stream lines drawn from one hex to another, the single river of a river-crossing map, and the
// stepping shared with the hedgerow and trench lines: the turn towards the goal, the sector mark
// and the barrier tiles that stop a line.
#pragma once
#include <cstdint>

// A line stops, answering -1, after this many steps.
constexpr int kLineStepLimit = 500;

// Lays a stream from (x0, y0) towards (x1, y1), turning at most one direction per hex, with
// stream beds and bank ground. Answers the direction of the last step, or -1 when the line left
// the map, met a barrier, ran past the step limit, or starts or ends outside the map. The last
// argument is not used.
int DrawStreamLine(int x0, int y0, int x1, int y1, int prev);
// The river of a river-crossing map: from the top row through a middle point to the bottom row.
void DrawCrossingRiver();

// The walk of a line drawer from its start towards its goal, one hex at a time.
struct LineWalk {
    int x0, y0, x1, y1; // start and goal
    int x, y;           // the hex reached
    int dir;            // the direction of travel
    int steps;
};
// At the start, heading for the goal; StepLine takes the first step.
LineWalk StartLineWalk(int x0, int y0, int x1, int y1);
bool IsAtLineGoal(const LineWalk& w);
// The turn at the hex reached; false when that hex lies outside the map or the line has run
// past the step limit.
bool ChooseWalkTurn(LineWalk& w, int* turn);
// Turns, steps on, and answers whether the new hex lies in the map's interior. A border hex is
// drawn by the next pass of the drawer's loop, without the tests the drawer makes after a step.
bool StepLine(LineWalk& w, int turn);
// Re-picks the goal's piece, then the start's, and answers the direction of travel; -1 when the
// goal lies outside the map.
int RepickLineEnds(const LineWalk& w, int16_t (*pick)(int x, int y, int* joinDir));

// The turn (kTurnLeft, kTurnStraight, kTurnRight) of a line travelling in direction dir whose
// goal lies in direction nd: one step the shorter way; straight behind turns left when nd > dir.
int ChooseLineTurn(int dir, int nd);
// Marks with 3 the gTownGrid sector one sector column before the hex's own.
void MarkLineSector(int x, int y);
// Tiles 117..120 stop a line.
bool IsLineBarrierTile(int16_t tile);
// The hex lies in columns 0..gMaxX-1 and rows 0..gMaxY-1.
bool IsLineHex(int x, int y);
