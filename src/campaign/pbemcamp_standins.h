// Services of the generated campaign and the campaign set-up that the PBEM campaign calls
// (weak stand-ins until their real definitions land).
#pragma once
#include <cstdint>

// The after-battle update of one side's core force, reading that side's own result word.
void UpdateSideCoreForceAfterBattle(int side);
// Refits side 0's core units between battles.
void RefitCoreForce();
// The SELECT UNIT TO REBUILD screen of the side.
void RunRebuildScreen(int side);
// Both sides' missions for the next campaign battle.
void ChooseCampaignMissions();
extern int16_t gAnnounceSpecialBattle; // 1 when the next battle is announced as a special battle

// The nations of players 1..4 on the campaign set-up screens.
extern int16_t gCampaignNation[4];
// Pulls the campaign dates into the common period of the nations of gCampaignNation.
void ClampCampaignDates(int* startMonth, int* startYear, int* endMonth, int* endYear);
// Adds the flag buttons (ids 2..94) of the nations that can fight the whole period to gMenu;
// nation 93 is judged by the battle date of gScenario when byStartDate is set.
void AddCampaignFlagGrid(int startMonth, int startYear, int endMonth, int endYear, int byStartDate);
