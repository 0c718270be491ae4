// The long campaign: an open-ended chain of generated battles fought by one core force until its
// commander falls. Only a loaded game past its opening runs it; the loop resumes at its phase.
#pragma once

void RunLongCampaign();
// Clears the per-battle map settings before a battle: no beach, no wide river, no river of two
// streams, no settlement level, 20 percent pine woods, no place name.
void ResetCampaignMapSettings();
