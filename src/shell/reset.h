// The whole-program reset at start: every game table in its start condition, the resources
// loaded, the default order of battle and an empty map.
#pragma once

void ResetProgramState();
// The part of the reset before the resources load (steps that only clear tables and flags).
void ClearProgramTables();
// ScenarioRec bytes first .. last (offsets of the stored record) := 0.
void ClearScenarioBytes(int first, int last);
// The loads, quits and fails of both players in the live PBEM security record := 0.
void ZeroPbemSecurityCounters();
