// The movement sweeps of the computer's turn: in each sweep every computer unit of the side gets
// one turn in which it unloads, assaults, fires a few shots, takes a few steps or is told to hold
// for the rest of the turn, so that the units advance together a few hexes at a time.
#pragma once
#include <cstdint>

#include "data/records.h"

// What the sweeps of one turn carry from unit to unit and from sweep to sweep.
struct SweepState {
    int side = 0;
    int mission = 0;
    int maxSteps = 3; // hexes a unit may move in one sweep: 3, or 99
    int gameLength = 30;
    int sweep = 0;     // the sweep being run, from 0
    int acted = 0;     // actions of the current sweep
    int moved = 0;     // units that moved in the current sweep
    int lastMover = 0; // the last of them
    // The best score of each unit's own latest target choice in these sweeps (0 none yet): the
    // chance an armoured unit waiting for its shot must have.
    int16_t ownChance[MAX_UNITS] = {};
};

// Runs the sweeps of the side's turn: at least six, then more while a sweep saw an action, at
// most 50. The number of sweeps run.
int RunMovementSweeps(int side, int maxSteps);
// One unit's turn in the current sweep of the state.
void TakeSweepTurn(int unit, SweepState& state);
