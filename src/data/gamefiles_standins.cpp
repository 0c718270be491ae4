// Game-file stand-ins: no file is listed or loaded, security checks pass.
#include "data/gamefiles_standins.h"
#include "data/gamestate.h"

// These weak definitions do nothing or return 0 for not loaded, and the linker prefers any strong
// definition of the same name.
__attribute__((weak)) void DrawFileListPage(int, int) {}
__attribute__((weak)) int LoadSavedGame(int, int) { return 0; }
__attribute__((weak)) int LoadScenarioFile(int) { return 0; }
__attribute__((weak)) int LoadTournamentFile(int) { return 0; }
__attribute__((weak)) void RunSaveGameList(int) {}
__attribute__((weak)) void ZeroPbemSecurityCounters() {
    // Only these six counters change; the rest of gPbemBlock keeps its values.
    gPbemBlock.loads[0] = gPbemBlock.loads[1] = 0;
    gPbemBlock.quitsP1 = gPbemBlock.quitsP2 = 0;
    gPbemBlock.failsP1 = gPbemBlock.failsP2 = 0;
}
