// Campaign briefing pages.
#pragma once

// Shows part p of battle b's briefing of campaign c with one button labelled as given.
void RunCampaignBriefing(int campaign, int battle, int part, const char* label, int exitFlag);
