// Full-screen text pages with arrow buttons: a scenario's briefing or an outcome text, and a
// campaign battle's introduction or outcome.
#pragma once
#include <cstdint>

enum : int { BRIEFING_PAGES = 30, BRIEFING_DRAW = 1003 };

// A text shown page by page in a box over the backdrop "BIGLCD9.SHP" (or the campaign backdrop of
// battle.shp), with a previous-page arrow (frames from 25 of the button shape) at the arrow spot
// and a next-page arrow (frames from 30) 20 below it, the go-on button (frames from 20) and, when
// offered, Exit 14 below it. At most BRIEFING_PAGES pages are reached.
struct TextPages {
    const char* path;
    int colour;
    int16_t box[4]; // x1, y1, x2, y2 of the 640 x 480 layout
    int goOnX, goOnY;
    const char* goOnLabel;
    bool offerExit;
    bool campaignBackdrop;
    const uint8_t* buttonShape = nullptr; // null: gMenuButtonShape1
    int arrowX = 590, arrowY = 430;
    bool arrowMarks = true;  // the arrows' frames 45 and 46 drawn beside them
    bool escapeEnds = false; // Esc ends the pages (as Exit when it is offered, else as go on)
};
// Runs the page loop; -1 when the text could not be read on the first page, else 1 after the
// go-on button and 0 after Exit.
int RunTextPages(const TextPages& t);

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
