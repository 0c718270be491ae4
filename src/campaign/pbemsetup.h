// The PBEM CAMPAIGN SET UP screen: the two players' nations, the campaign dates, the number of
// battles, the difficulty, timed objectives and the map style.
#pragma once
#include <cstdint>

enum : int {
    PBEM_SETUP_PLAYER_ID = 1000, // + player 0 or 1
    PBEM_SETUP_MAP_STYLE_ID = 2000,
    PBEM_SETUP_PREFERENCES_ID = 197,
    PBEM_SETUP_EXIT_ID = 198,
    PBEM_SETUP_CONTINUE_ID = 199,
    PBEM_SETUP_BATTLES_UP_ID = 300,
    PBEM_SETUP_BATTLES_DOWN_ID = 301,
    PBEM_SETUP_DIFFICULTY_UP_ID = 400,
    PBEM_SETUP_DIFFICULTY_DOWN_ID = 401,
    PBEM_SETUP_TIMED_ID = 1404,
};

// 1 after CONTINUE (the campaign settings stored, campStarted 5), 0 after EXIT.
int PbemCampaignSetupScreen();

// The four campaign dates the date buttons change (years as year - 1900).
struct PbemCampaignDates {
    int startMonth, startYear, endMonth, endYear;
};
// What the date button id (201, 202, 211, 212, 227..230, 237..240) does to the dates: the value
// moves and wraps, the dates are clamped to the nations' period (not for end month -), and a
// month button keeps the end month from falling before the start month within one year. False
// for any other id.
bool ApplyPbemDateButton(int id, PbemCampaignDates& dates);
