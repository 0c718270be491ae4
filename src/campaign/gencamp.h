// The generated campaign: one human player (side 0) leads a core force, bought once, through a
// chain of generated battles against the computer until the battles are fought, the end date
// passes or the force commander falls. A resumable state machine on the battle header's phase.
#pragma once

// The year byte from which the campaign is over.
inline constexpr int CAMPAIGN_END_YEAR = 126;

// The driver, started by GENERATE (campStarted 0) or for a loaded generated campaign game.
void RunGeneratedCampaign();

// The opening after the set-up screen: the player's nation, the running totals, the first enemy
// (with its 1950 rule), the missions, the battle conditions, side 0's result counters and the
// start points of the core purchase (gAllowed).
void OpenGeneratedCampaign();
// Moves the campaign date on by one battle's step and writes the end marker when the end date
// has passed; then the end by the number of battles.
void AdvanceCampaignDate();
