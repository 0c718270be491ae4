// Services of the generated campaign and the campaign screens that the user campaign runner calls
// (stand-ins until they are built, weak so the real ones replace them).
#pragma once

// Refits every core unit of side 0 between battles.
void RefitCoreForce();
// The SELECT UNIT TO REBUILD screen of the side; returns when the player presses Continue.
void RunRebuildScreen(int side);
// Turns the last battle into lasting change for side 0's core force.
void UpdateCoreForceAfterBattle();
