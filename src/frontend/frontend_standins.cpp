// Front-end stand-ins: each does the least its callers rely on.
#include "frontend/frontend_standins.h"
#include <cstring>
#include <initializer_list>
#include "battle/battle_standins.h"
#include "data/gamestate.h"
#include "data/gamefiles.h"
#include "data/pbemsecurity.h"
#include "rules/fire/fireorder.h"

__attribute__((weak)) uint8_t gHumanBuyMode = 1;
__attribute__((weak)) uint8_t gUseCustomMap = 0;
__attribute__((weak)) int16_t gArtyMode = 0;
__attribute__((weak)) uint8_t gTimedObjSetting = 0;
__attribute__((weak)) uint8_t gScenarioEditorChoice = 0;
__attribute__((weak)) int16_t gSetupWordA = 1, gSetupWordB = 0;
// "Build this battle" with the settings as they stand.
__attribute__((weak)) void BattleSetupScreen() {
    gStopAction = 0;
    gHumanBuyMode = 1;
}
__attribute__((weak)) int SelectFormationScreen(int) {
    return 1;
}
__attribute__((weak)) void BuyComputerForce(int) {}
__attribute__((weak)) int DrawUnitListPanel(int, int firstUnit, int, int, int) {
    return firstUnit;
}
__attribute__((weak)) void SecurityMenu(int side) {
    if (side == 0 || side == 1) {
        if (side == 1 && gTournamentGame == 1) return;
        memset(gEmail.password[side], 0, sizeof gEmail.password[side]);
        gEmail.passwordEntered[side] = 0;
    }
}
__attribute__((weak)) int AskPlayerPassword(int) {
    return 1;
}
// Writes the PBEM game of slot gPbemSlot when forced or in a PBEM game; 1 written, else 0.
__attribute__((weak)) int AutoSavePbemGame(int side, int force) {
    if (force == 0 && !IsPbemGame()) return 0;
    if (gPbemSlot < 0 || gPbemSlot >= PBEM_SLOTS) return 0;
    int32_t list[CHUNK_LIST_LEN];
    memcpy(list, gChunkListAll, sizeof list);
    for (int32_t id : {48, 49, 50, 55, 58, 60, 61})
        AddChunkId(id, list);
    UpdatePbemSecurity(gPbemSlot, side, 0, 0);
    return WriteGameFile(GAMEFILE_PBEM, gPbemSlot, 0, list);
}
__attribute__((weak)) void DeployScreen(int) {}
__attribute__((weak)) int SetPlayerControlScreen(int) {
    return 0;
}
__attribute__((weak)) void ScenarioEditorScreen() {}
__attribute__((weak)) void RunPreferencesScreen(int, int) {}
__attribute__((weak)) void ShowUnitTypeCard(int, int) {}
