// Full-screen text pages with arrow buttons: a scenario's briefing or an outcome text, and a
// campaign battle's introduction or outcome.
#pragma once
#include <cstdint>

enum : int { BRIEFING_PAGES = 30, BRIEFING_DRAW = 1003 };

// n 0..1000: the scenario's text; 1001..1005: the outcome texts. 1 to go on (or when the text
// cannot be read), 0 after Exit.
int RunBriefingScreen(int16_t n);
// The text of campaign c, battle b, part 0 "in", 1 "lo", 2 "mv", 3 "dv". 1 after the go-on
// button, 0 after Exit; a missing or empty text gives at once 1 without Exit and 0 with it.
int RunCampaignBriefing(int campaign, int battle, int part, const char* goOnLabel, int offerExit);
// The text of campaign c, battle b, part p: "campaigns/camp%c%c%s.txt" with the characters of codes
// c + 64 and b + 64. False for a part outside 0..3 or a number below 1 or whose character a file
// name cannot hold (past '~', '\\' and '|').
bool CampaignBriefingPath(int campaign, int battle, int part, char* path, int pathSize);
// The text file a briefing number shows and its colour; false for a number without one.
bool BriefingTextFor(int n, char* path, int pathSize, int* colour);
