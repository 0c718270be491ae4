// Services around the battle screens: the help screen, the auto-save of a game without PBEM
// passwords, the end-of-battle map review and small map helpers.
#pragma once
#include <cstdint>

enum { HELP_TOPICS = 6, HELP_PAGE_LIST = 1000 };

// The help screen opened at the topic (0..5).
void ShowHelpScreen(int topic);
// Saves the game into saved-game slot 0 unless a PBEM password is set; 1 saved, else 0.
int AutoSaveGame(int side);
// The map review of the end-of-battle positions; answers the turn value (unchanged on return).
int RunMapReview();
// The next unit slot in use after the unit (wrapping to 0 when asked), -1 when none.
int NextUnitInUse(int unit, int wrap);
// After a load: dig-in and wake marks without a marker object on the hex are cleared.
void ClearStaleDigInFlags();
// A road or bridge row of the map column, chosen at random among them; -1 when none.
int PickRoadHexInColumn(int x);
// Media-panel hooks: there is no media panel, so each answers 0.
int OpenPanelPlayer(int pane, int id, int duration, int x, int y);
int PollPanelPlayer(int pane, int handle);
int ClosePanelPlayer();
void UnitPlacedHook();
