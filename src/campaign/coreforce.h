// A campaign core force after a battle: the result is counted, morale drifts with it, the
// experience points earned become experience levels, the units are re-priced, the leaders'
// ratings and promotion points grow, and the commanders of the side's formations are promoted or
// replaced.
#pragma once

// The experience cap: no level or leader rating is raised past it here.
inline constexpr int CORE_EXPERIENCE_CAP = 140;

// The generated, long and user campaigns: side 0's result is counted into its five counters,
// then side 0's core force is updated, with every leader record in use.
void UpdateCoreForceAfterBattle();
// The same update for one side's core force (0 or 1), reading that side's own result word and
// touching only the leaders whose unit belongs to the side; no result is counted. The PBEM
// campaign serves both sides with it. Another side number does nothing.
void UpdateSideCoreForceAfterBattle(int side);
