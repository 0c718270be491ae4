// Game-file stand-ins: no file is listed or loaded, security checks pass.
#include "data/gamefiles_standins.h"
#include "data/gamestate.h"
#include "platform/files.h"

__attribute__((weak)) int32_t gTournamentGame = 0;
__attribute__((weak)) int16_t gPbemSlot = -1;
__attribute__((weak)) void DrawFileListPage(int, int) {}
__attribute__((weak)) int LoadSavedGame(int, int) {
    return 0;
}
__attribute__((weak)) int LoadScenarioFile(int) {
    return 0;
}
__attribute__((weak)) int LoadTournamentFile(int) {
    return 0;
}
__attribute__((weak)) int CheckPbemSecurity(int) {
    return 0;
}
__attribute__((weak)) void StampPbemSideFile() {}
__attribute__((weak)) void CreatePbemSideFile() {}
__attribute__((weak)) void CreateEmptyFile(const char* path) {
    WriteWholeFileAtomic(path, "", 0);
}
__attribute__((weak)) int UpdatePbemSecurity(int, int, int, int) {
    return 0;
}
__attribute__((weak)) void RunSaveGameList(int) {}
__attribute__((weak)) void ZeroPbemSecurityCounters() {
    gPbemBlock.loads[0] = gPbemBlock.loads[1] = 0;
    gPbemBlock.quitsP1 = gPbemBlock.quitsP2 = 0;
    gPbemBlock.failsP1 = gPbemBlock.failsP2 = 0;
}
__attribute__((weak)) int CountUnits(int) {
    return gUnitCount;
}
