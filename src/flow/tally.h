// The battle tally, the battle report and the campaigns' clean-up after a battle.
#pragma once
#include <cstdint>

// Loss category of a unit: its class category, 8 for combat aircraft, 9 for other air units.
int LossCategory(int unit);
// Losses and scores from the map at the end of a battle, then the battle report.
void TallyBattleResult();
// The result codes (-2..+2) of both sides from the two total scores.
void ComputeBattleResults(uint32_t total0, uint32_t total1, int16_t* result0, int16_t* result1);
void ShowBattleReport();
void RecoverCrewsAfterBattle();
