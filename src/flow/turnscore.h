// The timed-objective score of a side's turn end, and its report in the message panel.
#pragma once
#include <cstdint>

extern int32_t gTimedObjFactor; // 1, or 2 while a defender holds on late in the battle
extern int32_t gTimedObjGain;   // the points added by the last scoring

// Adds this turn's points for the objectives the side holds; false when it scores nothing now.
bool ScoreTimedObjectives(int side);
// Centres the view, shows the turn-1 summary of artillery overload and timed objectives, then
// the side's timed-objective points when it scored.
void ReportTurnScore(int side);
