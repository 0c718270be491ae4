// The PBEM campaign: two players fight a chain of battles by sending the PBEM game file to each
// other, each with a core force that carries over. Every call from the main menu runs only the
// steps of the player holding the file, saves it and says to send it on.
#pragma once
#include <cstdint>
#include "data/campaignfields.h"

// The driver: a resumable state machine on ScenarioRec.phase (set-up, 11, 0, 1, 2, 3, 4, 13, 12,
// and 8 once the campaign is over). Before any step that changes a player's force, and before
// any save, the acting player's password is asked (three tries); a refused password, a cancelled
// purchase or EXIT GAME return with nothing saved.
void RunPbemCampaign();
// Player 2's battle purchase: 1 when left with DONE, 0 when cancelled.
int BuyPbemPlayer2Forces();
// Player 2's battle points from player 1's force value a and player 2's b at the missions.
int32_t PbemPlayer2BattlePoints(int32_t a, int32_t b, int mission0, int mission1);
// With a non-zero flag, counts player 1's last result and its mirror for player 2.
void CountPbemBattleResult(int flag);
// Moves the campaign date on by one battle's step; past the end date the year becomes 126.
void AdvancePbemCampaignDate();
// The after-battle update of one side's core force (0 or 1) from that side's own result.
void UpdatePbemSideAfterBattle(int16_t side);

// IsPbemCampaignPhase, RepairPbemCampaignAfterLoad, RepairPbemCampaignState: data/campaignfields.h.
