// Fuzz target: any bytes as one nation's order-of-battle image, then units of its entries set
// up from it. Whatever the columns hold, setting up a unit must stay inside every table.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include "data/gamestate.h"
#include "data/oob.h"
#include "data/random.h"
#include "data/unitinit.h"
#include "data/units.h"
#include "platform/files.h"

// Every unit here uses the image in memory; no file is read. Weak, so that the platform's
// reader takes its place where it is linked.
__attribute__((weak)) long ReadWholeFile(const char*, void*, size_t) {
    return -1;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = false;
    if (!ready) {
        ResetGameState();
        gMaxX = 160;
        gMaxY = 200;
        ready = true;
    }
    std::memset(gOobFile, 0, sizeof gOobFile);
    std::memcpy(gOobFile, data, size < sizeof gOobFile ? size : sizeof gOobFile);
    gOobFileNum = 12;
    std::memset(gOobUnit, 0, sizeof gOobUnit);
    std::memset(gWeapon, 0, sizeof gWeapon);
    std::memset(gUnit, 0, 32 * sizeof(UnitRec));
    SeedRandom(static_cast<uint32_t>(size));
    gWideRiver = size > 0 ? data[0] & 1 : 0;
    for (int i = 0; i < 32; ++i) {
        UnitRec& unit = gUnit[i];
        unit.inUse = 1;
        unit.side = static_cast<uint8_t>(i & 1);
        unit.carrier = -1;
        unit.oobNation = 12;
        unit.oobEntry = static_cast<uint16_t>(
            size > static_cast<size_t>(i * 2 + 1) ? (data[i * 2] | (data[i * 2 + 1] << 8)) % 1000 : i);
        unit.formPos = static_cast<uint8_t>(i % 3);
        unit.edited = static_cast<uint8_t>(i & 2);
        for (int s = 0; s < 4; ++s)
            unit.weapon[s] = -1;
        InitUnitFromOob(i, 1, 1);
        FormatUnitStatus(i, 1);
    }
    gUnitCount = 32;
    return 0;
}
