// One computer unit's move: hold, fire from where it stands, call smoke, or take a step (or a
// way-point walk) towards its destination.
#pragma once

// 1 when the unit moved at least one hex, 0 otherwise. Draws.
int MoveComputerUnit(int unit);
