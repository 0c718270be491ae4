// Briefing and outcome text screens.
#pragma once

// Shows briefing or outcome text n (1001..1005: the five end-of-battle texts).
void RunBriefingScreen(int n);
