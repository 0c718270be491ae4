// Extra turns of a generated battle: more turns for a large map, a defence or a delay, and
// difficult terrain, never more than 85 turns in all.
#pragma once

// The turns to add to ScenarioRec.length (may be negative) for the location id; an id outside
// 0..349 adds no location value.
int ComputeExtraTurns(int location);
