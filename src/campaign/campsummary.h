// The CAMPAIGN SUMMARY screen: side 0's campaign record between battles and, with the final
// flag, at the end of the campaign; a user campaign's closing verdict from its victory levels.
#pragma once
#include <cstdint>

enum : int { USER_CAMP_DIVISOR_MAX = 9999 };

// 3 x decisive victories + 2 x marginal victories + draws of side 0, and in a user campaign
// (gCampNum 3) the campaign points left over per divisor; the divisor is first limited to 9999
// and written back into the user campaign record.
uint16_t ComputeCampaignScore();
// Returns when the player presses CONTINUE; clears the map requests the last battle left.
void ShowCampaignSummary(int final);
