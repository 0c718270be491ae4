// The configuration files of "game data" with every key at its default, and cycle.dat.
#include "makedata.h"
#include <cstdio>
#include <string>

namespace {

// Builds three ini texts and a colour-cycle table in memory and hands each finished text to
// WriteDataText. Two of the ini files come from flat tables of IniKey rows, which FormatIni turns
// into sections. The third is assembled in GenerateIniFiles from a list of key names and a matrix
// of values, because its three sections repeat the same eleven keys. GenerateColourCycles uses
// none of these tables, so the two generators can run in either order.
struct IniKey {
    const char* section;
    const char* key;
    int value;
};

// Rows are written in table order, so the rows of one section must stay together. The caller takes
// the count from sizeof, so adding a row needs no other change.
const IniKey kGameSettings[] = {
    {"game", "AIAdjustPercent", 0},
    {"game", "ShowBlastCircles", 0},
    {"game", "ScrollSensitivity", 12},
    {"game", "ScrollSpeed", 500},
    {"game", "ZKCShotgunpercent", 50},
    {"game", "ZKCShowIDNos", 0},
    {"game", "ZKCInterfaceClick", 1},
    {"game", "DelayAdjust", 0},
    {"game", "ZKCRangeCode", 0},
    {"game", "ZKCPlayer0", 7},
    {"game", "ZKCPlayer1", 11},
    {"game", "ZKCScenarioMonth", 5},
    {"game", "ZKCScenarioYear", 70},
    {"graphics", "UnitMoveDelay", 50},
    {"graphics", "Graphdelay", 20},
    {"graphics", "ShellExpDelay", 25},
    {"graphics", "ShellExpDelayMulti", 3},
    {"graphics", "Defaultspeed", 30},
    {"graphics", "DefaultshotDelay", 5},
    {"graphics", "MissilesSpeed", 7},
    {"graphics", "MGspeed", 45},
    {"graphics", "MGshotDelay", 2},
    {"graphics", "BattleSoundsLevel", -600},
    {"graphics", "UseWindowsCrossHairIcon", 0},
    {"screen", "CheckForTaskbar", 1},
    {"screen", "ScreenWidth", 640},
    {"screen", "UseDXInWindows", 0},
    {"screen", "LaunchInFullScreen", 0},
    {"screen", "ShowIntro", 0},
    {"screen", "UseLargeFont", 0},
    {"debug", "FLAGBuildAllTer", 0},
    {"debug", "FLAGDebugFileOn", 0},
    {"debug", "FLAGCheatOn", 0},
};

const IniKey kPreferences[] = {
    {"PREFERENCES", "PREF_MUSIC", 1},         {"PREFERENCES", "PREF_OBJ_FLAGS", 1},
    {"PREFERENCES", "PREF_SOUND", 1},         {"PREFERENCES", "PREF_ID_TAG", 0},
    {"PREFERENCES", "PREF_HEX_SIDE", 0},      {"PREFERENCES", "PREF_AUTO_RALLY", 1},
    {"PREFERENCES", "PREF_ANIMATION", 1},     {"PREFERENCES", "PREF_MOVE_RADIUS", 1},
    {"PREFERENCES", "PREF_USER_PREF", 1},     {"PREFERENCES", "PREF_BREAK", 0},
    {"PREFERENCES", "PREF_AMMO", 1},          {"PREFERENCES", "PREF_COMMAND", 1},
    {"PREFERENCES", "PREF_MORALE", 1},        {"PREFERENCES", "PREF_SPOTTER", 1},
    {"PREFERENCES", "PREF_MOVE_SHOOT", 1},    {"PREFERENCES", "PREF_MINES", 1},
    {"PREFERENCES", "PREF_COUNTRY_EXP", 1},   {"PREFERENCES", "PREF_SOUND_VOL", 2},
    {"PREFERENCES", "PREF_ANIM_LEVEL", 4},    {"PREFERENCES", "PREF_DELAY", 0},
    {"PREFERENCES", "PREF_SPOT0", 100},       {"PREFERENCES", "PREF_SPOT1", 100},
    {"PREFERENCES", "PREF_HIT0", 100},        {"PREFERENCES", "PREF_HIT1", 100},
    {"PREFERENCES", "PREF_ROUT0", 100},       {"PREFERENCES", "PREF_ROUT1", 100},
    {"PREFERENCES", "PREF_TROOP_QUAL0", 70},  {"PREFERENCES", "PREF_TROOP_QUAL1", 70},
    {"PREFERENCES", "PREF_TANK_TOUGH0", 100}, {"PREFERENCES", "PREF_TANK_TOUGH1", 100},
    {"PREFERENCES", "PREF_INF_TOUGH0", 100},  {"PREFERENCES", "PREF_INF_TOUGH1", 100},
    {"PREFERENCES", "PREF_ARTY_EFFECT", 100}, {"PREFERENCES", "PREF_MAP_WIDTH", 100},
    {"PREFERENCES", "PREF_FAST_ART", 0},      {"PREFERENCES", "PREF_HIDDEN_FIRE", 1},
    {"PREFERENCES", "PREF_AIR0", -1},         {"PREFERENCES", "PREF_AIR1", -1},
    {"PREFERENCES", "PREF_AITKHVY", 0},       {"PREFERENCES", "PREF_MAP_HEIGHT", 80},
    {"PREFERENCES", "PREF_POINT0", 10000},    {"PREFERENCES", "PREF_POINT1", 0},
};
// Pins the table's size: adding or dropping a row stops the build until this number is changed
// too.
static_assert(sizeof(kPreferences) / sizeof(kPreferences[0]) == 42);

// Entry k names column k of kOpFireSchemes, so reordering one without the other puts values under
// the wrong keys. The fixed size accepts too few names and would leave a null pointer at the end.
const char* const kOpFireKeys[11] = {"AFVArmourMin",
                                     "AFVArmourMax",
                                     "AFVEngagementRange",
                                     "InfEngagementRange",
                                     "SoftVehicleEngagementRange",
                                     "ATGEngagementRange",
                                     "CircleEngageAFV",
                                     "CircleEngageInfantry",
                                     "CircleEngageSoftVehicles",
                                     "CircleEngageATG",
                                     "AAAHold"};
// Scheme 1 is the default filter; 2 an anti-armour ambush that holds fire on infantry at range;
// 3 a close defence that engages everything near and keeps air defence silent.
const int kOpFireSchemes[3][11] = {
    {0, 255, 66, 9, 11, 0, 0, 0, 0, 0, 0},
    {0, 255, 30, 3, 6, 10, 1, 0, 0, 1, 0},
    {0, 255, 8, 5, 5, 5, 1, 1, 1, 1, 1},
};

std::string FormatIni(const IniKey* keys, int count) {
    std::string text;
    const char* current = nullptr;
    char line[128];
    for (int i = 0; i < count; i++) {
        // Compares the text, since equal literals need not share an address. A header is written
        // at each change of section, so a section that came back later in the table would get a
        // second header.
        if (!current || std::string(current) != keys[i].section) {
            if (current) text += "\n";
            current = keys[i].section;
            std::snprintf(line, sizeof line, "[%s]\n", current);
            text += line;
        }
        // snprintf keeps at most 127 characters here; a longer row would lose its newline and run
        // into the next one.
        std::snprintf(line, sizeof line, "%s=%d\n", keys[i].key, keys[i].value);
        text += line;
    }
    return text;
}

} // namespace

int GenerateIniFiles(const char* outDir) {
    // OR-ing the results lets the remaining files be written after one fails, while the failure
    // still reaches the return value.
    int result = 0;
    result |= WriteDataText(outDir, "teskgame.ini",
                            FormatIni(kGameSettings, (int)(sizeof kGameSettings / sizeof kGameSettings[0])));
    result |= WriteDataText(outDir, "game preferences.ini",
                            FormatIni(kPreferences, (int)(sizeof kPreferences / sizeof kPreferences[0])));
    std::string opfire;
    char line[128];
    for (int s = 0; s < 3; s++) {
        // Sections count from 1 but rows from 0: s = 1 writes a blank line and [opfire2], and its
        // k = 2 line is AFVEngagementRange=30.
        std::snprintf(line, sizeof line, "%s[opfire%d]\n", s ? "\n" : "", s + 1);
        opfire += line;
        for (int k = 0; k < 11; k++) {
            std::snprintf(line, sizeof line, "%s=%d\n", kOpFireKeys[k], kOpFireSchemes[s][k]);
            opfire += line;
        }
    }
    result |= WriteDataText(outDir, "opfire.ini", opfire);
    return result ? -1 : 0;
}

// Nine cycle records matching the palette: 240..243 and 250..255 hold interface colours and
// stay still (one-entry records); fire 244..249, glow 112..116 and the water ranges turn.
int GenerateColourCycles(const char* outDir) {
    // Each row holds the first index, the last index, the number of entries and a 0. The number
    // must agree with the ends: 244 to 249 gives 249 - 244 + 1 = 6.
    const char* text = "240 240 1 0\n"
                       "244 249 6 0\n"
                       "250 250 1 0\n"
                       "112 116 5 0\n"
                       "224 228 5 0\n"
                       "117 119 3 0\n"
                       "229 231 3 0\n"
                       "120 127 8 0\n"
                       "232 239 8 0\n";
    return WriteDataText(outDir, "cycle.dat", text);
}
