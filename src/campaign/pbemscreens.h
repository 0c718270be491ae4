// The small full-screen pages of a PBEM campaign: the hand-over message, the password page that
// opens a player's step, and the campaign summary, which after the last battle shows the final
// result.
#pragma once
#include <cstdint>

enum : int {
    PBEM_MSG_SENT = 1,        // "SAVED IN SLOT %d >> now SEND TO OPPONENT!"
    PBEM_MSG_CHOOSE_SLOT = 2, // "CHOOSE A PBEM SAVE SLOT FOR THIS GAME"
    PBEM_MSG_SAVE_FAILED = 3, // the hand-over save could not be written: nothing to send
};

// The message page of the id with its CONTINUE button; an unknown id is named on the page.
void ShowPbemCampaignMessage(int16_t id);
// The campaign summary (final: the result of the whole campaign) with its CONTINUE button.
void ShowPbemCampaignSummary(uint8_t final);
// The password page of the side: 1 when the side's password was typed, 0 when not.
int PbemPasswordScreen(int side);

// The campaign score of player 0 or 1 from the result counts: one point per decisive defeat up
// to five per decisive victory, as a 16-bit value.
uint16_t PbemCampaignScore(int player);
// The name of a battle result -2..+2 ("Decisive defeat" .. "Decisive victory"); "-" for others.
const char* PbemResultName(int result);
