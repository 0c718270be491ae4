// Opportunity-fire filters of the units.
#pragma once

// Resets every unit's opportunity-fire filter (before a game file is loaded).
void ClearAllOpFireFilters();
