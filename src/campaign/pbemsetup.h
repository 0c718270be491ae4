// The PBEM CAMPAIGN SET UP screen: the two players' nations, the campaign dates, the number of
// battles, the difficulty, timed objectives and the map style.
#pragma once
#include <cstdint>

// Its controls are the campaign set-up's (campaign/campsetup.h): players 1000 and 1001 only,
// battles +1/-1 only.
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
