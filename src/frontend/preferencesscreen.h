// The preferences screen: every preference word of gPref on one page in three groups (general
// switches, per-side handicaps with battle points and air sorties, realism rules), and the map
// size when a new map is being set up. The file is read on entry and written on leaving.
#pragma once
#include <cstdint>

enum PrefItemKind : uint8_t {
    PREF_ITEM_NONE,
    PREF_ITEM_TOGGLE,
    PREF_ITEM_SELECTOR,
    PREF_ITEM_PERCENT,
    PREF_ITEM_QUALITY,
    PREF_ITEM_ARTILLERY,
    PREF_ITEM_POINTS,
    PREF_ITEM_SORTIES,
    PREF_ITEM_MAP_WIDTH,
    PREF_ITEM_MAP_HEIGHT,
};

enum : int {
    PREF_ITEMS = 42,
    PREF_ID_TOGGLE = 1,     // + item
    PREF_ID_DECREASE = 101, // + item
    PREF_ID_INCREASE = 201, // + item
    PREF_ID_ENTER = 999,    // + item: "Enter a number"
    PREF_ID_EXIT = 9999,
    PREF_POINTS_STEP = 250,
    PREF_POINTS_MAX = 65000,
    PREF_POINTS_LEAST = 100, // fewer points than this mean the default (0)
};

struct PrefItemRec {
    int16_t word;
    const char* label;
    PrefItemKind kind;
    int16_t x, y;
    uint8_t twoPlayer; // 1: may be changed while two humans play
    int8_t side;       // the side a handicap belongs to, -1 for the others
};

extern const PrefItemRec gPrefItems[PREF_ITEMS];
// Set while a battle's set-up screen has the preferences open: the players settle the handicaps
// together there, so nothing is locked for two humans.
extern uint8_t gChoosingBattleSetup;

// Step, least and greatest value of a kind (the same limits clamp typed numbers).
int PrefItemStep(PrefItemKind kind);
int PrefItemMinimum(PrefItemKind kind);
int PrefItemMaximum(PrefItemKind kind);
// The item's value (battle points read as unsigned words 80 and 81).
int PrefItemValue(int item);
// Whether the item cannot be changed now: an item barred for two players while a PBEM password
// is set, or while two humans play a game past its set-up.
bool IsPrefItemLocked(int item);

// outsideBattle 1 from the set-up screens and the main menu, 0 from inside a battle; mapSize 1
// only for callers that set up a new map (the map items are shown only then, and gMaxX, gMaxY
// follow them on leaving).
void RunPreferencesScreen(int outsideBattle, int mapSize);
