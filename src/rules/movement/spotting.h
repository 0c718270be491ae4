// Spotting: which enemy units each unit sees, kept up to date after every move and shot.
#pragma once
#include <cstdint>

extern uint8_t gSpottingUpdateActive; // 1 while a spotting update (and the reaction fire it brings) runs

// Brings the spotting matrix up to date around the unit. mode 1: it moved (enemies look at it,
// with opportunity fire, then it looks at them); 2: it fired; 3: its own look only.
void UpdateSpotting(int unit, int mode, int includeRouted);
