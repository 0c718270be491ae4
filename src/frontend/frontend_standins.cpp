// Front-end stand-ins: each does the least its callers rely on.
#include "frontend/frontend_standins.h"
#include <cstring>
#include "battle/battle_standins.h"
#include "data/gamestate.h"
#include "data/locations.h"
#include "rules/fire/fire_standins.h"

__attribute__((weak)) uint8_t gHumanBuyMode = 1;
__attribute__((weak)) uint8_t gUseCustomMap = 0;
__attribute__((weak)) int16_t gArtyMode = 0;
__attribute__((weak)) uint8_t gMapSidesLocked = 0;
__attribute__((weak)) uint8_t gSpotFreeze = 0;
__attribute__((weak)) uint8_t gTimedObjSetting = 0;
__attribute__((weak)) uint8_t gScenarioEditorChoice = 0;
__attribute__((weak)) int16_t gSetupWordA = 1, gSetupWordB = 0;
__attribute__((weak)) void BattleSetupScreen() { gStopAction = 1; }
__attribute__((weak)) int SelectFormationScreen(int) { return 0; }
__attribute__((weak)) void BuyComputerForce(int) {}
__attribute__((weak)) int DrawUnitListPanel(int, int firstUnit, int, int, int) { return firstUnit; }
__attribute__((weak)) void SecurityMenu(int side) {
    if (side == 0 || side == 1) {
        memset(gEmail.password[side], 0, sizeof gEmail.password[side]);
        gEmail.passwordEntered[side] = 0;
    }
    gScenario.turn = 99;
    gGameQuit = 1;
}
__attribute__((weak)) int AskPlayerPassword(int) { return 0; }
__attribute__((weak)) bool P2InitialPasswordScreen(int) { return false; }
__attribute__((weak)) void AutoSavePbemGame(int, int) {}
__attribute__((weak)) void DeployScreen(int) {}
__attribute__((weak)) void ShowBattleSummary(int) {}
__attribute__((weak)) void AssignMapSides() {}
__attribute__((weak)) void GenerateBattleConditions() {}
__attribute__((weak)) void AllotAirStrikes() {}
__attribute__((weak)) int ComputeExtraTurns(int) { return 0; }
__attribute__((weak)) void PlaceVictoryObjectives() {}
__attribute__((weak)) void PlaceUnitsAtStart(int) {}
__attribute__((weak)) void RemoveSideUnits(int side) {
    for (int u = 0; u < MAX_UNITS; ++u) {
        if (!gUnit[u].inUse || gUnit[u].side != side) continue;
        RemoveLoc(u);
        gUnit[u].inUse = 0;
    }
}
__attribute__((weak)) void RemoveSideFormations(int side) {
    for (FormRec& f : gForm)
        if (f.inUse && f.side == side) f.inUse = 0;
}
__attribute__((weak)) int SetPlayerControlScreen(int) { return 0; }
__attribute__((weak)) void ScenarioEditorScreen() {}
__attribute__((weak)) void RunPreferencesScreen(int, int) {}
__attribute__((weak)) void RunEncyclopaediaScreen() {}
__attribute__((weak)) int PrepareLoadedBattle() { return 0; }
__attribute__((weak)) void PrepareReinforcements() {}
__attribute__((weak)) void ResetLeaderNames() { memset(gNameUsed, 0, sizeof gNameUsed); }
__attribute__((weak)) void AssignSideFigureStyles() {}
__attribute__((weak)) void CreateUnit(int, int, int, int) {}
