// Reading and writing the preferences file, and the Shift-key option.
#include "settings/preferences.h"

#include <cstdint>
#include <cstdio>

#include "data/gamestate.h"
#include "platform/profile.h"
#include "platform/sys.h"
#include "settings/config.h"

// Moves the preference words between gPref and the preferences file, and lets a word be overridden
// for a while. gPrefKeys drives both directions: reading passes each value through ClampPreference
// into gPref, writing turns the words back into text and hands them over in one call. Overrides
// live in two arrays beside gPref, so neither direction sees them; rules get them through
// PreferenceInEffect. A PBEM password on either side makes reading and writing do nothing.
uint8_t gShiftOption = 0;

namespace {

int16_t gOverrideValue[PREF_WORDS];
bool gOverridden[PREF_WORDS];

bool IsPreferenceWord(int word) {
    return word >= 0 && word < PREF_WORDS;
}

} // namespace

int16_t PreferenceInEffect(int word) {
    if (!IsPreferenceWord(word)) return 0;
    return gOverridden[word] ? gOverrideValue[word] : gPref[word];
}

// Saves the override state before replacing it, so guards on one word can nest. With an outer
// guard of 3 and an inner one of 0, PreferenceInEffect gives 0, then 3 again when the inner guard
// ends, then gPref's own value. This holds when guards end in the reverse order of their creation,
// as local objects do.
PreferenceOverride::PreferenceOverride(int word, int16_t value) : word_(word) {
    if (!IsPreferenceWord(word)) return;
    hadOverride_ = gOverridden[word];
    previous_ = gOverrideValue[word];
    gOverridden[word] = true;
    gOverrideValue[word] = value;
}

PreferenceOverride::~PreferenceOverride() {
    if (!IsPreferenceWord(word_)) return;
    gOverridden[word_] = hadOverride_;
    gOverrideValue[word_] = previous_;
}

// Each row carries its own word index, so the rows need not follow the order of the words; a gPref
// word without a row is neither read nor written here. The last two numbers count with CLAMP_RANGE
// alone, as in PREF_DELAY, where 7 in the file gives 4.
const PrefKeyRec gPrefKeys[PREF_KEY_COUNT] = {
    {"PREF_HIDDEN_FIRE", PREF_HIDDEN_FIRE, 1, CLAMP_SWITCH, 0, 0},
    {"PREF_FAST_ART", PREF_FAST_ART, 0, CLAMP_SWITCH, 0, 0},
    {"PREF_MUSIC", PREF_MUSIC, 1, CLAMP_SWITCH, 0, 0},
    {"PREF_ANIMATION", PREF_ANIMATION, 1, CLAMP_SWITCH, 0, 0},
    {"PREF_MOVE_RADIUS", PREF_MOVE_RADIUS, 1, CLAMP_SWITCH, 0, 0},
    {"PREF_HEX_SIDE", PREF_HEX_SIDE, 0, CLAMP_SWITCH, 0, 0},
    {"PREF_ID_TAG", PREF_ID_TAG, 0, CLAMP_SWITCH, 0, 0},
    {"PREF_OBJ_FLAGS", PREF_OBJ_FLAGS, 1, CLAMP_SWITCH, 0, 0},
    {"PREF_AUTO_RALLY", PREF_AUTO_RALLY, 1, CLAMP_SWITCH, 0, 0},
    {"PREF_SOUND", PREF_SOUND, 1, CLAMP_SWITCH, 0, 0},
    {"PREF_AITKHVY", PREF_AITKHVY, 0, CLAMP_SWITCH, 0, 0},
    {"PREF_USER_PREF", PREF_USER_PREF, 1, CLAMP_SWITCH, 0, 0},
    {"PREF_COUNTRY_EXP", PREF_COUNTRY_EXP, 1, CLAMP_SWITCH, 0, 0},
    {"PREF_AMMO", PREF_AMMO, 1, CLAMP_SWITCH, 0, 0},
    {"PREF_COMMAND", PREF_COMMAND, 1, CLAMP_SWITCH, 0, 0},
    {"PREF_MORALE", PREF_MORALE, 1, CLAMP_SWITCH, 0, 0},
    {"PREF_SPOTTER", PREF_SPOTTER, 1, CLAMP_SWITCH, 0, 0},
    {"PREF_MOVE_SHOOT", PREF_MOVE_SHOOT, 1, CLAMP_SWITCH, 0, 0},
    {"PREF_MINES", PREF_MINES, 1, CLAMP_SWITCH, 0, 0},
    {"PREF_BREAK", PREF_BREAK, 0, CLAMP_SWITCH, 0, 0},
    {"PREF_DELAY", PREF_DELAY, 0, CLAMP_RANGE, 0, 4},
    {"PREF_ANIM_LEVEL", PREF_ANIM_LEVEL, 4, CLAMP_NOT_NEGATIVE, 0, 0},
    {"PREF_SOUND_VOL", PREF_SOUND_VOL, 2, CLAMP_NOT_NEGATIVE, 0, 0},
    {"PREF_SPOT0", PREF_SPOT0, 100, CLAMP_AT_LEAST_ONE, 0, 0},
    {"PREF_SPOT1", PREF_SPOT1, 100, CLAMP_AT_LEAST_ONE, 0, 0},
    {"PREF_HIT0", PREF_HIT0, 100, CLAMP_AT_LEAST_ONE, 0, 0},
    {"PREF_HIT1", PREF_HIT1, 100, CLAMP_AT_LEAST_ONE, 0, 0},
    {"PREF_ROUT0", PREF_ROUT0, 100, CLAMP_AT_LEAST_ONE, 0, 0},
    {"PREF_ROUT1", PREF_ROUT1, 100, CLAMP_AT_LEAST_ONE, 0, 0},
    {"PREF_TROOP_QUAL0", PREF_TROOP_QUAL0, 70, CLAMP_AT_LEAST_ONE, 0, 0},
    {"PREF_TROOP_QUAL1", PREF_TROOP_QUAL1, 70, CLAMP_AT_LEAST_ONE, 0, 0},
    {"PREF_TANK_TOUGH0", PREF_TANK_TOUGH0, 100, CLAMP_AT_LEAST_ONE, 0, 0},
    {"PREF_TANK_TOUGH1", PREF_TANK_TOUGH1, 100, CLAMP_AT_LEAST_ONE, 0, 0},
    {"PREF_INF_TOUGH0", PREF_INF_TOUGH0, 100, CLAMP_AT_LEAST_ONE, 0, 0},
    {"PREF_INF_TOUGH1", PREF_INF_TOUGH1, 100, CLAMP_AT_LEAST_ONE, 0, 0},
    {"PREF_ARTY_EFFECT", PREF_ARTY_EFFECT, 100, CLAMP_AT_LEAST_ONE, 0, 0},
    {"PREF_POINT0", PREF_POINT0, 10000, CLAMP_POINTS, 0, 0},
    {"PREF_POINT1", PREF_POINT1, 0, CLAMP_POINTS, 0, 0},
    {"PREF_AIR0", PREF_AIR0, -1, CLAMP_RANGE, -1, 50},
    {"PREF_AIR1", PREF_AIR1, -1, CLAMP_RANGE, -1, 50},
    {"PREF_MAP_WIDTH", PREF_MAP_WIDTH, 100, CLAMP_RANGE, 20, 160},
    {"PREF_MAP_HEIGHT", PREF_MAP_HEIGHT, 80, CLAMP_RANGE, 20, 200},
};

namespace {

void BuildPreferencesPath() {
    BuildIniPath("\\game data\\Game Preferences.ini");
}

} // namespace

bool IsPbemPasswordSet() {
    return gEmail.password[0][0] != 0 || gEmail.password[1][0] != 0;
}

namespace {

// Values are brought into the word's range before they are narrowed, so that a large value in the
// file saturates instead of wrapping (40000 would come back as -25536).
int16_t SaturateToWord(int value) {
    return (int16_t)(value < INT16_MIN ? INT16_MIN : value > INT16_MAX ? INT16_MAX : value);
}

} // namespace

int16_t ClampPreference(const PrefKeyRec& key, int value) {
    switch (key.clamp) {
    case CLAMP_SWITCH:
        return (int16_t)(value == 1 ? 1 : 0);
    case CLAMP_NOT_NEGATIVE:
        return SaturateToWord(value < 0 ? 0 : value);
    case CLAMP_AT_LEAST_ONE:
        return SaturateToWord(value <= 0 ? 1 : value);
    case CLAMP_RANGE:
        return SaturateToWord(value < key.low ? key.low : value > key.high ? key.high : value);
    case CLAMP_POINTS: {
        // An unsigned 16-bit word, as the points are stored: 0..65000.
        const int points = value < 0 ? 0 : value > 65000 ? 65000 : value;
        // 40000 points are kept in gPref as the bit pattern of -25536; code that needs the number
        // must cast back to uint16_t, as WritePreferences does.
        return (int16_t)(uint16_t)points;
    }
    }
    return SaturateToWord(value);
}

void ReadPreferences() {
    if (IsPbemPasswordSet()) return;
    BuildPreferencesPath();
    // A missing key yields the row's default, which then goes through the clamp like a value from
    // the file.
    for (const PrefKeyRec& key : gPrefKeys)
        gPref[key.word] =
            ClampPreference(key, ReadProfileInt("PREFERENCES", key.key, key.defaultValue, gIniPath));
}

void WritePreferences() {
    if (IsPbemPasswordSet()) return;
    BuildPreferencesPath();
    // The values array points into these rows, so the texts must stay alive until the write call
    // below has returned. Sixteen bytes hold the longest one, -32768, with room to spare.
    char text[PREF_KEY_COUNT][16];
    const char* keys[PREF_KEY_COUNT];
    const char* values[PREF_KEY_COUNT];
    for (int i = 0; i < PREF_KEY_COUNT; ++i) {
        const PrefKeyRec& key = gPrefKeys[i];
        // Printed signed, 40000 points would reach the file as -25536 and be clamped to 0 at the
        // next read.
        if (key.clamp == CLAMP_POINTS)
            snprintf(text[i], sizeof text[i], "%u", (unsigned)(uint16_t)gPref[key.word]);
        else
            snprintf(text[i], sizeof text[i], "%d", (int)gPref[key.word]);
        keys[i] = key.key;
        values[i] = text[i];
    }
    // One write for all the keys, and none when the file already holds these values.
    WriteProfileStrings("PREFERENCES", keys, values, PREF_KEY_COUNT, gIniPath);
}

void EnableShiftOption() {
    gShiftOption = 1;
}

bool IsShiftHeld() {
    // The option is tested first: until EnableShiftOption has run, a held Shift key counts as not
    // held.
    return gShiftOption != 0 && AsyncKeyState(KEY_SHIFT) != 0;
}
