// Scrambling of PBEM game and tournament files: an XOR with a key that depends only on the byte's
// position and the slot, so applying it twice gives the original back.
#include "data/scramble.h"
#include <cstdio>
#include "platform/files.h"

const uint8_t gScrambleTable[25] = {
    0x6B, 0xD2, 0x3F, 0x91, 0x4C, 0xA7, 0x18, 0xE5, 0x73, 0xB9, 0x2E, 0x8D, 0x56,
    0xC1, 0x07, 0xF4, 0x39, 0x9A, 0x62, 0xDB, 0x15, 0xAE, 0x47, 0x80, 0x3D,
};

// The fixed values of the transform: the period base, the replacement keys at period positions
// (odd, even), the window offset and bound with its key, and the rule for the signature bytes.
static constexpr uint32_t kPeriodBase = 7;
static constexpr uint8_t kPeriodKeyOdd = 0x5A;
static constexpr uint8_t kPeriodKeyEven = 0xA5;
static constexpr int64_t kWindowOffset = 3;
static constexpr int64_t kWindowBound = 40;
static constexpr uint8_t kWindowKey = 0x3C;
static constexpr uint32_t kHeaderStep = 11;
static constexpr uint32_t kHeaderBase = 29; // 29 + 11 p is never 0 mod 256 for p in 0..19

uint8_t ScrambleByte(uint8_t v, uint32_t p, int slot) {
    const uint32_t s = slot < 0 ? 0u : static_cast<uint32_t>(slot);
    uint8_t k = gScrambleTable[(p % 5) + 5 * (s % 5)];
    const uint32_t period = 2 * s + kPeriodBase;
    if (p % period == 0) k = (p & 1) ? kPeriodKeyOdd : kPeriodKeyEven;
    const int64_t low = static_cast<int64_t>(s) + kWindowOffset;
    const int64_t high = static_cast<int64_t>(k) - static_cast<int64_t>(s) + kWindowBound;
    if (static_cast<int64_t>(p) > low && static_cast<int64_t>(p) < high) k = kWindowKey;
    if (p < 20) return static_cast<uint8_t>(v ^ static_cast<uint8_t>(kHeaderBase + kHeaderStep * p));
    return static_cast<uint8_t>(v ^ k);
}

void ScrambleBuffer(uint8_t* data, size_t size, int slot) {
    for (size_t i = 0; i < size; ++i)
        data[i] = ScrambleByte(data[i], static_cast<uint32_t>(i), slot);
}

int ScrambleFile(int slot, int kind) {
    char path[64];
    if (kind == SCRAMBLE_PBEM)
        std::snprintf(path, sizeof path, "PBEM Games/ZkEml%.3d.dat", slot);
    else
        std::snprintf(path, sizeof path, "Tournaments/ZkTScn%3.3d.dat", slot);
    size_t size = 0;
    uint8_t* data = LoadWholeFile(path, 256u << 20, &size);
    if (data == nullptr) return 0;
    ScrambleBuffer(data, size, slot);
    int written = WriteWholeFileAtomic(path, data, size) == 0;
    FreeFileData(data);
    return written;
}
