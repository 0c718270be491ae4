// Who plays each side: the two-bit control word of the set-up screens (bit 0 = the computer plays
// side 0, bit 1 = side 1) and the "SET PLAYER CONTROL" screen of a game that already exists.
#pragma once

enum : int {
    PLAYER_CONTROL_SCENARIO_START = -11, // a scenario loaded from the main menu to be played
    PLAYER_CONTROL_OTHER = -1,           // a loaded saved game, the scenario editor
};

// gComputerSide for a control word 0..3 through {2, 0, 1, 3}; 1 (human v computer) for any other.
int ComputerSideOfControl(int control);
// The control word of a gComputerSide value (its index in {2, 0, 1, 3}); -1 for any other value.
int ControlOfComputerSide(int computerSide);

// Lets the players choose human or computer for each side (side 1 is fixed in a campaign); a
// scenario started by two humans goes on into the first player's security menu and, with a
// password, the PBEM save list.
void SetPlayerControlScreen(int mode);
