// libFuzzer target for the game-file loader: any bytes, read as a saved game with every chunk
// asked for, must be refused or loaded without touching memory outside the blocks.
#include <cstddef>
#include <cstdint>
#include "data/gamefiles.h"
#include "data/gamestate.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = false;
    if (!ready) {
        ResetGameState();
        ready = true;
    }
    gMaxX = 160;
    gMaxY = 200;
    int32_t list[CHUNK_LIST_LEN];
    MakeSavedGameList(list, 1);
    const int type = size > 0 && (data[size - 1] & 1) ? GAMEFILE_PBEM : GAMEFILE_SAVED;
    LoadGameFileImage(type, data, size, list);
    return 0;
}
