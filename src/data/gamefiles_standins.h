// Game-file services of the main menu: the file list page, loading saved games, scenarios and
// tournaments, and the PBEM security records (stand-ins until the game-file screens are
// built, weak so the real ones replace them).
#pragma once
#include <cstdint>
#include "data/pbemsecurity.h"
#include "data/units.h"


// Adds the file entries 500.. of the page and PREVIOUS / NEXT (600, 601) to gMenu.
void DrawFileListPage(int listKind, int firstSlot);
int LoadSavedGame(int slot, int pbem);        // 1 = loaded
int LoadScenarioFile(int slot);
int LoadTournamentFile(int slot);
void RunSaveGameList(int pbem);
void ZeroPbemSecurityCounters();              // the loads, quits and fails of both players
