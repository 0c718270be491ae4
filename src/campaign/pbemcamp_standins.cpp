// Stand-ins for the generated campaign's core-force services and the campaign missions: each
// does nothing, so a PBEM campaign keeps its forces and missions as they stand.
#include "campaign/pbemcamp_standins.h"

__attribute__((weak)) void UpdateSideCoreForceAfterBattle(int) {}
__attribute__((weak)) void RefitCoreForce() {}
__attribute__((weak)) void RunRebuildScreen(int) {}
__attribute__((weak)) void ChooseCampaignMissions() {}
__attribute__((weak)) int16_t gAnnounceSpecialBattle = 0;
__attribute__((weak)) int16_t gCampaignNation[4] = {0, 0, 0, 0};
__attribute__((weak)) void ClampCampaignDates(int*, int*, int*, int*) {}
__attribute__((weak)) void AddCampaignFlagGrid(int, int, int, int, int) {}
