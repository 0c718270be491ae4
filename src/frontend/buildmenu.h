// The BUILD screen of deployment: a side's build points spent on minefields, dragon's teeth,
// barbed wire and fire trenches on its own half of the map, and taken back for a refund; and the
// mine ban that keeps a nation from laying mines after 2000.
#pragma once
#include "data/mineban.h"

// The BUILD screen for gOrdersSide (nothing for a side other than 0 or 1).
void RunBuildMenu();

// What one build step did.
enum BuildResult : int {
    BUILD_DONE = 0,
    BUILD_REFUSED = 1,  // outside the zone, no points, a hex that does not take it, nothing to take back
    BUILD_MINE_BAN = 2, // the side's nation may not lay mines at the battle's date
    BUILD_NO_SLOT = 3,  // every obstacle record of the range is in use
};

// The column that bounds the side's build zone: the half column, or a stored user-campaign line,
// kept within 5..gMaxX - 5.
int BuildZoneColumn(int side);
// Edge 0 builds in columns up to that column, edge 1 from it on; the editor anywhere on the map.
bool IsInBuildZone(int side, int x);

// The steps of the screen's commands on one hex for the side; each spends or refunds the side's
// points (one per 10 of strength, per wire hex, per trench hex).
BuildResult AddMinefield(int side, int x, int y);
BuildResult SubtractMinefield(int side, int x, int y);
BuildResult AddDragonsTeeth(int side, int x, int y);
BuildResult SubtractDragonsTeeth(int side, int x, int y);
BuildResult AddWire(int side, int x, int y);
BuildResult RemoveWire(int side, int x, int y);
// One trench hex dug (the screen's second click on the start hex).
BuildResult DigTrenchHexAt(int side, int x, int y);
// A trench line from the start to the end hex; outside the editor the whole line must stay in
// the zone, else nothing changes. BUILD_REFUSED also when the line could not be drawn (what was
// dug stays dug and paid for).
BuildResult DigTrenchLineTo(int side, int x0, int y0, int x1, int y1);
// Fills a trench hex in; a point comes back only for a trench this side dug on the screen since
// it was last opened (ForgetDugTrenches), so a refund never exceeds what was spent.
BuildResult RemoveTrench(int side, int x, int y);
void ForgetDugTrenches();
