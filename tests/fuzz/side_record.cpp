// Fuzz target for the PBEM side-record file: any bytes as "DxScreens.dll", then the turn checks
// of both players, a counter update and a rewrite, as a PBEM game runs them. A file that cannot be
// read whole must be left exactly as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "data/gamestate.h"
#include "data/passwords.h"
#include "data/pbemsecurity.h"
#include "fuzz/fuzzsupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Begin(true, true);
    // The side file a game folder starts with.
    ResetGameState();
    CreatePbemSideFile();
    fuzz::PutSeed("fresh", fuzz::GetFile(kPbemSideFile));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::PutFile(kPbemSideFile, data, size);
    ResetGameState();
    gMaxX = 60;
    gMaxY = 60;
    gComputerSide = 2;
    gEmail.password[0][0] = 1; // marked as set: the checks run for a PBEM game
    gEmail.password[1][0] = 1;
    const uint8_t pick = size > 0 ? data[0] : 0;
    const int slot = size > 1 ? data[1] % 250 : 0;
    gPBEMMode = pick & 1 ? PBEM_BASIC_MODE : 0;
    gScenario.phase = static_cast<uint8_t>(pick & 2 ? 4 : 3);
    gScenario.nation[0] = 1;
    gScenario.nation[1] = static_cast<uint8_t>(size > 2 ? data[2] % 100 : 2);
    gPbemBlock.slot = slot;
    fuzz::SupplyKeys();
    ReadSideRecord(slot);
    CheckPbemSecurity(slot);
    CheckPbemSecurity(slot + 250); // a bad slot
    const std::vector<uint8_t> before = fuzz::GetFile(kPbemSideFile);
    const bool readable = before.size() <= PBEM_SLOTS * static_cast<size_t>(PBEM_SIDE_REC_BYTES);
    UpdatePbemSecurity(slot, pick & 4 ? 1 : 0, 1, 0);
    if (WriteSideRecord(slot) == 0 && !readable && fuzz::GetFile(kPbemSideFile) != before) std::abort();
    return 0;
}
