// Spotting: which enemy units each unit sees, kept up to date after every move and shot, and the
// opportunity fire that a unit coming into sight may draw.
#pragma once
#include <cstdint>

extern uint8_t gSpottingUpdateActive; // 1 while a spotting update (and the reaction fire it brings) runs
extern uint8_t gSpotFreeze;           // set while the deploy screen places units: no spotting updates
// 1 (the normal state): pairs beyond the observer's visibility range skip the sight trace and the
// detection and concealment values, making only their writes. 0 evaluates every pair in full;
// the result is the same either way.
extern uint8_t gSpotShortcut;

// Brings the spotting matrix up to date around the unit. mode 1: it moved (enemies look at it,
// with opportunity fire, then it looks at them); 2: it fired; 3: its own look only.
void UpdateSpotting(int unit, int mode, int includeRouted);
// Shows the unit and its markers to the enemy and records the change for the replay.
void RevealUnit(int u);

// The call the update makes when an enemy may fire at a unit it sees: TryOpportunityFire unless
// replaced (tests record the calls). nullptr puts TryOpportunityFire back; the previous is returned.
using OpportunityFireHandler = int (*)(int firer, int target);
OpportunityFireHandler SetOpportunityFireHandler(OpportunityFireHandler handler);
