// The CAMPAIGN SET UP screen of the generated campaign, and the controls it shares with the PBEM
// campaign's set-up: the flag grid judged over the whole campaign period, the player buttons, the
// two date blocks, the difficulty, the timed objectives, the map style and the command buttons.
// Every control takes the 640 x 480 layout's coordinates in the screen pane.
#pragma once
#include <cstdint>

struct MenuRec;

enum : int {
    CAMP_PLAYER_BUTTON = 1000, // 1000 + player slot 0..3
    CAMP_MAP_STYLE_ID = 2000,
    CAMP_PREFERENCES_ID = 197,
    CAMP_EXIT_ID = 198,
    CAMP_CONTINUE_ID = 199,
    // Date buttons of the start and the end date.
    CAMP_START_MONTH_DOWN = 211,
    CAMP_START_MONTH_UP = 212,
    CAMP_START_DECADE_DOWN = 227,
    CAMP_START_DECADE_UP = 228,
    CAMP_START_YEAR_DOWN = 229,
    CAMP_START_YEAR_UP = 230,
    CAMP_END_MONTH_DOWN = 201,
    CAMP_END_MONTH_UP = 202,
    CAMP_END_DECADE_DOWN = 237,
    CAMP_END_DECADE_UP = 238,
    CAMP_END_YEAR_DOWN = 239,
    CAMP_END_YEAR_UP = 240,
    CAMP_BATTLES_UP = 300,
    CAMP_BATTLES_DOWN = 301,
    CAMP_BATTLES_UP_TEN = 302,
    CAMP_BATTLES_DOWN_TEN = 303,
    CAMP_DIFFICULTY_UP = 400,
    CAMP_DIFFICULTY_DOWN = 401,
    CAMP_TIMED_OBJECTIVES_ID = 1404,
    CAMP_MAP_STYLE_DEFAULT = 999, // battle locations chosen from the nations and the date
    CAMP_MAP_STYLE_FIRST_LOCATION = 126,
    CAMP_MAP_STYLES = 5, // 0..4: Plains, Forest, Mountains, Jungle, Desert
};

// What a campaign set-up screen holds of its own while it runs; years as year - 1900.
struct CampaignSetupValues {
    int startMonth, startYear, endMonth, endYear;
    int battles;
    int difficulty; // -3..+3
    int selected;   // player slot whose nation the grid sets
};

// True when the player pressed CONTINUE (the campaign settings are stored), false for EXIT (no
// campaign setting is written; the timed objectives and map style chosen stay).
bool CampaignSetupScreen();

// ---- The shared controls ----
// The grid's hover text of a nation: its table name, or the country name of the nine nations
// whose table name is an army's.
const char* CampaignFlagName(int nation);
// Adds the flag of every nation whose grid window holds the whole campaign period, with the hover
// texts of all ids 2..94. Georgia (93) is judged on the start date alone when georgiaByStart is set.
void AddCampaignFlagGrid(MenuRec* menu, const CampaignSetupValues& v, int georgiaByStart);
// Player slots 0..players-1 from gCampaignNation with their labels; the selected one pressed and
// locked.
void AddCampaignPlayerButtons(MenuRec* menu, int players, int selected);
// "%s 19%d" below year 100, else "%s 20%.2d", into the buffer.
void FormatCampaignDate(char* out, int size, int month, int year);
// The start (end 0) or end (end 1) date block: label, backdrop, date text and its six arrows.
void AddCampaignDateBlock(MenuRec* menu, int end, int month, int year);
// The difficulty text of a level; a level outside -3..+3 is set to 0 ("Normal").
const char* CampaignDifficultyText(int* level);
void AddCampaignDifficulty(MenuRec* menu, int* level);
// The number of battles with +1/-1 and, when tens is set, +10/-10 arrows.
void AddCampaignBattles(MenuRec* menu, int battles, int tens);
// The timed objectives button from ScenarioRec.timedObjValue (on gMenu, the set-up screens' menu),
// and its press: +3, above 30 -> 0.
void AddCampaignTimedObjectives(MenuRec* menu);
void StepCampaignTimedObjectives();
// The map style's name ("Plains" .. "Desert" from the location names; null for the default map),
// its button, and its press: 999 -> 0 -> 1 -> 2 -> 3 -> 4 -> 999 in ScenarioRec.locationPreset.
const char* CampaignMapStyleName(int style);
void AddCampaignMapStyle(MenuRec* menu);
void StepCampaignMapStyle();
// PREFERENCES, EXIT and CONTINUE.
void AddCampaignCommands(MenuRec* menu);
// The date step per battle in hundredths of a month: months x 100 / battles, 0 when the period
// has no months (or battles is not positive).
int CampaignDateStep(int startMonth, int startYear, int endMonth, int endYear, int battles);
// CONTINUE: campSettings 0..6, difficulty, campNation from gCampaignNation, the battle date.
void StoreCampaignSettings(const CampaignSetupValues& v);
// The player control kept in gEmail, so that a loaded game restores it.
void StoreCampaignControl();
