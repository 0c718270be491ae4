// Opportunity-fire filters: clearing a unit's record and the three standard schemes of the
// schemes file, read and written through the profile routines.
#include "data/opfirefilters.h"

#include <cstdio>

#include "data/gamestate.h"
#include "platform/profile.h"

namespace {

// The schemes file's keys in the order they are written, with their defaults; the first six
// are byte values, the last five flags.
struct OpFireKeyRec {
    const char* key;
    int defaultValue;
};
// Entry k here and pointer k in SchemeField must name the same value, since the read and write
// loops pair them by index alone.
constexpr OpFireKeyRec kOpFireKeys[OPFIRE_SCHEME_KEYS] = {
    {"AFVArmourMin", 0},
    {"AFVArmourMax", 255},
    {"AFVEngagementRange", 66},
    {"InfEngagementRange", 9},
    {"SoftVehicleEngagementRange", 11},
    {"ATGEngagementRange", 0},
    {"CircleEngageAFV", 0},
    {"CircleEngageInfantry", 0},
    {"CircleEngageSoftVehicles", 0},
    {"CircleEngageATG", 0},
    {"AAAHold", 0},
};
// Keys 0..5 are handled as bytes and 6..10 as flags, so a new byte key has to go in before the
// flags and raise this count.
constexpr int kOpFireByteKeys = 6;

// The record's fields in the keys' order.
uint8_t* SchemeField(OpFireRec* r, int k) {
    // The pointers lead into the caller's own record, so a read or write through the result acts
    // on it directly. k is not checked; both callers loop over 0..10.
    uint8_t* const fields[OPFIRE_SCHEME_KEYS] = {&r->armourMin,  &r->armourMax, &r->afvRange,  &r->infRange,
                                                 &r->softRange,  &r->atgRange,  &r->circleAfv, &r->circleInf,
                                                 &r->circleSoft, &r->circleAtg, &r->aaaHold};
    return fields[k];
}

bool IsScheme(int scheme) {
    return scheme >= OPFIRE_FIRST_SCHEME && scheme <= OPFIRE_LAST_SCHEME;
}

void SchemeSection(int scheme, char* out, size_t outSize) {
    std::snprintf(out, outSize, "opfire%d", scheme);
}

} // namespace

void ClearOpFireFilter(int unit) {
    if (!IsUnitSlot(unit)) return;
    OpFireRec& r = OpFireAt(unit);
    // The assignment of OpFireRec{} below overwrites the whole record, so the spare bytes are set
    // aside here and put back afterwards.
    uint8_t spare[sizeof r.spare];
    static_assert(sizeof spare == 7);
    for (size_t i = 0; i < sizeof spare; ++i)
        spare[i] = r.spare[i];
    r = OpFireRec{};
    // The reset leaves 0, 0 here, while no overwatch hex is -1, -1, so both must be set after it.
    r.overwatchX = -1;
    r.overwatchY = -1;
    for (size_t i = 0; i < sizeof spare; ++i)
        r.spare[i] = spare[i];
}

void ClearAllOpFireFilters() {
    for (int u = 0; u < MAX_UNITS; ++u)
        ClearOpFireFilter(u);
}

void GetOpFireSchemePath(char* out, size_t outSize) {
    std::snprintf(out, outSize, "%s\\game data\\opfire.INI", gProgramFolder);
}

int ReadOpFireScheme(int scheme, OpFireRec* record) {
    if (!IsScheme(scheme) || record == nullptr) return 0;
    // The extra 32 bytes hold the 21 characters that GetOpFireSchemePath adds to the folder, and
    // the terminator.
    char section[16], path[PROGRAM_FOLDER_SIZE + 32];
    SchemeSection(scheme, section, sizeof section);
    GetOpFireSchemePath(path, sizeof path);
    for (int k = 0; k < OPFIRE_SCHEME_KEYS; ++k) {
        const int v = ReadProfileInt(section, kOpFireKeys[k].key, kOpFireKeys[k].defaultValue, path);
        *SchemeField(record, k) = k < kOpFireByteKeys ? static_cast<uint8_t>(v & 0xFF) : (v == 1 ? 1 : 0);
    }
    // These fields have no key in the file, so they are set here instead of keeping what the
    // caller's record held.
    record->active = 0;
    record->overwatchX = -1;
    record->overwatchY = -1;
    record->radius = 0;
    return 1;
}

int WriteOpFireInt(const char* section, const char* key, int value) {
    char path[PROGRAM_FOLDER_SIZE + 32], text[16];
    GetOpFireSchemePath(path, sizeof path);
    std::snprintf(text, sizeof text, "%d", value);
    return WriteProfileString(section, key, text, path);
}

int WriteOpFireFlag(const char* section, const char* key, int flag) {
    char path[PROGRAM_FOLDER_SIZE + 32];
    GetOpFireSchemePath(path, sizeof path);
    return WriteProfileString(section, key, flag != 0 ? "1" : "0", path);
}

int WriteOpFireScheme(int scheme, const OpFireRec* record) {
    if (!IsScheme(scheme) || record == nullptr) return 0;
    char section[16];
    SchemeSection(scheme, section, sizeof section);
    // SchemeField takes a non-const pointer, so the values are read from a copy and the caller's
    // record stays untouched.
    OpFireRec copy = *record;
    int written = 1;
    for (int k = 0; k < OPFIRE_SCHEME_KEYS; ++k) {
        const int v = *SchemeField(&copy, k);
        const int ok = k < kOpFireByteKeys ? WriteOpFireInt(section, kOpFireKeys[k].key, v)
                                           : WriteOpFireFlag(section, kOpFireKeys[k].key, v);
        // A failure does not stop the loop: the later keys are still tried, so a result of 0 can
        // leave the scheme partly rewritten.
        if (!ok) written = 0;
    }
    return written;
}
