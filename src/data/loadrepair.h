// Checks and repairs of what a game file brought in: the map size decides whether a file can be
// loaded at all; out-of-range links, codes, hexes and texts are repaired after the load, since
// files come from other players.
#pragma once
#include <cstdint>

struct LoadedBlocks {
    bool id[64] = {};
    int32_t recorderBytes[2] = {0, 0}; // bytes chunks 49 and 50 brought into channels 0 and 1
    void Mark(int32_t n) {
        if (n >= 0 && n < 64) id[n] = true;
    }
    bool Has(int32_t n) const { return n >= 0 && n < 64 && id[n]; }
};

// A map of 20..160 columns and 20..200 rows.
bool IsLoadableMapSize(int32_t maxX, int32_t maxY);
// Repairs the blocks a load replaced so that every index in them is safe to use.
void RepairLoadedState(const LoadedBlocks& loaded);
