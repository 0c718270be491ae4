// The whole-program reset at start: every game table in its start condition, the resources
// loaded, the default order of battle and an empty map.
#pragma once

void ResetProgramState();
// The part of the reset before the resources load (steps that only clear tables and flags).
void ClearProgramTables();
