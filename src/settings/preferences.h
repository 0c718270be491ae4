// The player's preferences: the 100 words of gPref (saved with every game) and the file
// "\game data\Game Preferences.ini", section PREFERENCES, one PREF_ key per word. Also the
// Shift-key option of the map and orders screens.
#pragma once
#include <cstdint>

#include "data/prefwords.h"


extern int16_t gPref[PREF_WORDS]; // block 41 of the game state
extern uint8_t gShiftOption;

// A preference word can be overridden for the length of one action (the pace of an air strike,
// the animation of a helicopter's evasive manoeuvre) without the word itself changing: a game
// saved and the preferences file written meanwhile keep the player's own setting. The rules that
// read a word which is ever overridden ask PreferenceInEffect.
int16_t PreferenceInEffect(int word); // the override when one is set, else gPref[word]; 0 outside
// Overrides the word for the guard's lifetime; the override before it (or none) comes back after.
// Words outside 0..99 are ignored.
class PreferenceOverride {
  public:
    PreferenceOverride(int word, int16_t value);
    ~PreferenceOverride();
    PreferenceOverride(const PreferenceOverride&) = delete;
    PreferenceOverride& operator=(const PreferenceOverride&) = delete;

  private:
    int word_;
    bool hadOverride_ = false;
    int16_t previous_ = 0;
};

// One key of the file: its name, word, default and how the value read is clamped.
enum PrefClamp : uint8_t { CLAMP_SWITCH, CLAMP_NOT_NEGATIVE, CLAMP_AT_LEAST_ONE, CLAMP_RANGE, CLAMP_POINTS };
struct PrefKeyRec {
    const char* key;
    int16_t word;
    int32_t defaultValue;
    PrefClamp clamp;
    int16_t low, high; // CLAMP_RANGE: values below low give low, above high give high
};
extern const PrefKeyRec gPrefKeys[PREF_KEY_COUNT]; // in the order they are read

// Does nothing while a PBEM password is set; otherwise reads every key with its default and clamp.
void ReadPreferences();
// Writes every key as one change of the file, and only when a value differs from the file's
// (skipped while a PBEM password is set: a game's settings stay out of the file).
void WritePreferences();
// The word the file's value gives after the key's clamp; values saturate, they never wrap.
int16_t ClampPreference(const PrefKeyRec& key, int value);
bool IsPbemPasswordSet();

void EnableShiftOption();
bool IsShiftHeld();
