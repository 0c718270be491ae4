// Services of the generated campaign that the PBEM campaign calls (weak stand-ins until their
// real definitions land).
#pragma once

// The after-battle update of one side's core force, reading that side's own result word.
void UpdateSideCoreForceAfterBattle(int side);
// Refits side 0's core units between battles.
void RefitCoreForce();
// The SELECT UNIT TO REBUILD screen of the side.
void RunRebuildScreen(int side);
