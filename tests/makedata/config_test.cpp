// The generated configuration files read through the game's profile reader with every key at
// its default, the colour cycles, and the sound list with playable WAV files.
#include <gtest/gtest.h>
#include <cstdlib>
#include <cstring>
#include "generated_folder.h"

namespace {

// One expected entry of a configuration file. The section counts as well as the key, since the
// lookup is made inside that section.
struct KeyDefault {
    const char* section;
    const char* key;
    int value;
};

// The fallback is returned only when the key is absent. A value that is present but does not start
// with a number becomes 0 through atoi, so callers choose a fallback that no valid value can
// equal.
int IniInt(const std::string& file, const char* section, const char* key, int missing) {
    std::string value;
    if (!ReadIniValue(file, section, key, &value)) return missing;
    return std::atoi(value.c_str());
}

// Presence and value are checked separately because many defaults are 0, which is also what atoi
// gives for text. The fallback -12345 equals no default in the tables, which go down to -600 and
// include -1, so a missing key cannot pass as its default. EXPECT lets the loop go on, so one run
// names every wrong key.
void ExpectKeys(const std::string& file, const std::vector<KeyDefault>& keys) {
    for (const KeyDefault& k : keys) {
        std::string value;
        EXPECT_TRUE(ReadIniValue(file, k.section, k.key, &value))
            << file << " [" << k.section << "] " << k.key;
        EXPECT_EQ(IniInt(file, k.section, k.key, -12345), k.value) << k.key;
    }
}

// Covers 33 keys in four sections. The comparison runs from this table to the file, so a changed
// default must be changed here too, while an additional key in the file goes unnoticed.
TEST(GeneratedIni, GameSettingsCarryEveryKeyAtItsDefault) {
    ExpectKeys("game data/teskgame.ini", {{"game", "AIAdjustPercent", 0},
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
                                          {"debug", "FLAGCheatOn", 0}});
}

// The table has 14 rows of three keys, which makes the 42. Keys ending in 0 and 1 come in pairs
// with equal defaults, except PREF_POINT0 and PREF_POINT1 with 10000 and 0. The value -1 is a real
// default for PREF_AIR0 and PREF_AIR1, so it cannot serve as the sign of a missing key here.
TEST(GeneratedIni, PreferencesCarryAll42Keys) {
    const char* s = "PREFERENCES";
    ExpectKeys("game data/game preferences.ini",
               {{s, "PREF_MUSIC", 1},        {s, "PREF_OBJ_FLAGS", 1},     {s, "PREF_SOUND", 1},
                {s, "PREF_ID_TAG", 0},       {s, "PREF_HEX_SIDE", 0},      {s, "PREF_AUTO_RALLY", 1},
                {s, "PREF_ANIMATION", 1},    {s, "PREF_MOVE_RADIUS", 1},   {s, "PREF_USER_PREF", 1},
                {s, "PREF_BREAK", 0},        {s, "PREF_AMMO", 1},          {s, "PREF_COMMAND", 1},
                {s, "PREF_MORALE", 1},       {s, "PREF_SPOTTER", 1},       {s, "PREF_MOVE_SHOOT", 1},
                {s, "PREF_MINES", 1},        {s, "PREF_COUNTRY_EXP", 1},   {s, "PREF_SOUND_VOL", 2},
                {s, "PREF_ANIM_LEVEL", 4},   {s, "PREF_DELAY", 0},         {s, "PREF_SPOT0", 100},
                {s, "PREF_SPOT1", 100},      {s, "PREF_HIT0", 100},        {s, "PREF_HIT1", 100},
                {s, "PREF_ROUT0", 100},      {s, "PREF_ROUT1", 100},       {s, "PREF_TROOP_QUAL0", 70},
                {s, "PREF_TROOP_QUAL1", 70}, {s, "PREF_TANK_TOUGH0", 100}, {s, "PREF_TANK_TOUGH1", 100},
                {s, "PREF_INF_TOUGH0", 100}, {s, "PREF_INF_TOUGH1", 100},  {s, "PREF_ARTY_EFFECT", 100},
                {s, "PREF_MAP_WIDTH", 100},  {s, "PREF_FAST_ART", 0},      {s, "PREF_HIDDEN_FIRE", 1},
                {s, "PREF_AIR0", -1},        {s, "PREF_AIR1", -1},         {s, "PREF_AITKHVY", 0},
                {s, "PREF_MAP_HEIGHT", 80},  {s, "PREF_POINT0", 10000},    {s, "PREF_POINT1", 0}});
}

// The first scheme is fixed value by value. The other two may hold any numbers from 0 to 255, so
// they can be tuned without touching this test as long as all eleven keys stay present.
TEST(GeneratedIni, OpFireHoldsThreeSchemesOfElevenKeys) {
    ExpectKeys("game data/opfire.ini", {{"opfire1", "AFVArmourMin", 0},
                                        {"opfire1", "AFVArmourMax", 255},
                                        {"opfire1", "AFVEngagementRange", 66},
                                        {"opfire1", "InfEngagementRange", 9},
                                        {"opfire1", "SoftVehicleEngagementRange", 11},
                                        {"opfire1", "ATGEngagementRange", 0},
                                        {"opfire1", "CircleEngageAFV", 0},
                                        {"opfire1", "CircleEngageInfantry", 0},
                                        {"opfire1", "CircleEngageSoftVehicles", 0},
                                        {"opfire1", "CircleEngageATG", 0},
                                        {"opfire1", "AAAHold", 0}});
    for (const char* section : {"opfire2", "opfire3"})
        for (const char* key :
             {"AFVArmourMin", "AFVArmourMax", "AFVEngagementRange", "InfEngagementRange",
              "SoftVehicleEngagementRange", "ATGEngagementRange", "CircleEngageAFV", "CircleEngageInfantry",
              "CircleEngageSoftVehicles", "CircleEngageATG", "AAAHold"}) {
            // Here -1 works as the fallback because valid values start at 0: a missing key fails
            // the lower bound, and the message names its section and key.
            int value = IniInt("game data/opfire.ini", section, key, -1);
            EXPECT_GE(value, 0) << section << " " << key;
            EXPECT_LE(value, 255) << section << " " << key;
        }
}

// Each line holds first, last, count and phase. Both ends of the range are included, so a line "16
// 23 8 3" is valid: 23 - 16 + 1 = 8, and the phase 3 lies between 0 and 7. A phase of 8 would
// already be one step outside the cycle.
TEST(GeneratedIni, ColourCyclesAreNineValidRecords) {
    std::vector<std::string> lines = ReadLines("game data/cycle.dat");
    ASSERT_EQ(lines.size(), 9u);
    for (const std::string& line : lines) {
        int first, last, count, phase;
        // This has to be an ASSERT: if fewer than four numbers are read, the remaining variables
        // are uninitialised and the checks below would use them.
        ASSERT_EQ(std::sscanf(line.c_str(), "%d %d %d %d", &first, &last, &count, &phase), 4) << line;
        EXPECT_TRUE(0 <= first && first <= last && last <= 255) << line;
        EXPECT_EQ(count, last - first + 1) << line;
        EXPECT_TRUE(0 <= phase && phase < count) << line;
    }
}

// A playable 16-bit PCM WAV whose data chunk matches the file.
void ExpectWav(const std::string& name) {
    std::vector<uint8_t> wav = ReadGenerated("game data/sounds/" + name);
    // The fixed offsets below reach up to byte 43, so a shorter file must end the check here
    // before anything is read past its end.
    ASSERT_GE(wav.size(), 44u) << name;
    EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0) << name;
    EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVEfmt ", 8), 0) << name;
    uint16_t format, channels, bits;
    uint32_t rate, riffSize, dataSize;
    // The fields are copied with memcpy because the byte buffer promises no alignment for wider
    // types. WAV stores them little-endian, so the values come out right on a little-endian
    // machine.
    std::memcpy(&riffSize, wav.data() + 4, 4);
    std::memcpy(&format, wav.data() + 20, 2);
    std::memcpy(&channels, wav.data() + 22, 2);
    std::memcpy(&rate, wav.data() + 24, 4);
    std::memcpy(&bits, wav.data() + 34, 2);
    std::memcpy(&dataSize, wav.data() + 40, 4);
    EXPECT_EQ(format, 1) << name;
    EXPECT_EQ(bits, 16) << name;
    EXPECT_TRUE(channels == 1 || channels == 2) << name;
    EXPECT_GE(rate, 11025u) << name;
    // The data chunk is expected at byte 36: 12 bytes of RIFF header, 8 of chunk header and a
    // 16-byte format block. A file with another chunk in between would be valid WAV but fails
    // here.
    EXPECT_EQ(std::memcmp(wav.data() + 36, "data", 4), 0) << name;
    // The RIFF size leaves out its own first 8 bytes, and the data size leaves out the whole
    // 44-byte header. With 1000 bytes of samples the file has 1044 bytes, riffSize is 1036 and
    // dataSize is 1000.
    EXPECT_EQ(riffSize + 8, wav.size()) << name;
    EXPECT_EQ(dataSize + 44, wav.size()) << name;
    EXPECT_GT(dataSize, 200u) << name;
}

TEST(GeneratedSounds, EveryEffectTheGamePlaysAndNineTracksAreListedAndPlayable) {
    const std::string list = "game data/sounds/sounds.ini";
    // These 60 numbers are not consecutive, so they are listed one by one. A number added to the
    // game needs an entry here to be covered.
    const int effects[] = {255, 1,   2,   4,  5,   7,   84,  201, 9,   10,  16,  17,  21,  22,  23,
                           24,  25,  31,  33, 34,  36,  38,  222, 47,  71,  72,  81,  82,  83,  133,
                           202, 203, 232, 6,  8,   28,  29,  51,  52,  53,  61,  62,  63,  64,  65,
                           66,  73,  74,  80, 100, 101, 200, 206, 208, 209, 210, 211, 212, 213, 221};
    for (int number : effects) {
        char key[16];
        std::string value;
        // The precision pads with zeros to three digits, so 1 gives sound001 and 255 gives
        // sound255. The lookup needs exactly this spelling.
        std::snprintf(key, sizeof key, "sound%3.3d", number);
        ASSERT_TRUE(ReadIniValue(list, "soundeffects", key, &value)) << key;
        // An empty value has to stop the test, because the checks below look at its first
        // character and ExpectWav would otherwise be given the bare folder.
        ASSERT_FALSE(value.empty()) << key;
        // The names are joined to the sounds folder, so they must be relative and must not climb
        // out of it: no parent step, and no slash or backslash in front.
        EXPECT_EQ(value.find(".."), std::string::npos);
        EXPECT_LE(value.size(), 259u);
        EXPECT_NE(value[0], '/');
        EXPECT_NE(value[0], '\\');
        ExpectWav(value);
    }
    for (int track = 1; track <= 9; track++) {
        char key[16];
        std::string value;
        // Track numbers are padded to two digits, not three: track01 to track09.
        std::snprintf(key, sizeof key, "track%2.2d", track);
        ASSERT_TRUE(ReadIniValue(list, "soundtracks", key, &value)) << key;
        ExpectWav(value);
    }
    std::string value;
    // Together with the loop this fixes the number of tracks at nine, since the key after the last
    // one must be absent.
    EXPECT_FALSE(ReadIniValue(list, "soundtracks", "track10", &value));
}

} // namespace
