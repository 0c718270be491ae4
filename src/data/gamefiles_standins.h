// Game-file services of the main menu: the file list page, loading saved games, scenarios and
// tournaments, and the PBEM security records (stand-ins until the game-file screens are
// built, weak so the real ones replace them).
#pragma once
#include <cstdint>

extern int32_t gTournamentGame; // 1: both forces came ready-made
extern int16_t gPbemSlot;

// Adds the file entries 500.. of the page and PREVIOUS / NEXT (600, 601) to gMenu.
void DrawFileListPage(int listKind, int firstSlot);
int LoadSavedGame(int slot, int pbem); // 1 = loaded
int LoadScenarioFile(int slot);
int LoadTournamentFile(int slot);
int CheckPbemSecurity(int slot); // 0 = good, else the failure code
void StampPbemSideFile();
void CreatePbemSideFile();
void CreateEmptyFile(const char* path);
int UpdatePbemSecurity(int slot, int a, int b, int c);
void RunSaveGameList(int pbem);
void ZeroPbemSecurityCounters(); // the loads, quits and fails of both players
int CountUnits(int side);
