// Checks and repairs of the campaign state a game file brought in.
#include "data/campaignfields.h"

#include <algorithm>

#include "data/gamestate.h"

namespace {

int16_t ClampWord(int value, int low, int high) {
    return static_cast<int16_t>(std::clamp(value, low, high));
}

} // namespace

// The campaign number picks the set of phases that may be resumed: kinds 1, 3 and 4 take 0 to 5,
// kind 5 has a set of its own with gaps, and an unlisted number is refused whatever its phase.
bool IsResumableGameKind(int campNum, int phase) {
    switch (campNum) {
    case 0:
        return true; // the battle driver starts a new set-up from any phase it has no step for
    case 1:
    case 3:
    case 4:
        return phase >= 0 && phase <= 5;
    case 5:
        return IsPbemCampaignPhase(phase);
    default:
        return false;
    }
}

// Quantities are clamped to the nearest limit, while codes and choices outside their range fall
// back to 0, since the nearest code would be an unrelated choice: nation 94 becomes 0, not 93.
void RepairCampaignFields() {
    gMoney = std::clamp(gMoney, 0, CAMPAIGN_MAX_POINTS);
    for (int32_t& money : gMoney2)
        money = std::clamp(money, 0, CAMPAIGN_MAX_POINTS);
    ScenarioRec& s = gScenario;
    s.campSettings[0] = ClampWord(s.campSettings[0], 0, 200);
    s.campSettings[1] = ClampWord(s.campSettings[1], 1, 12);
    s.campSettings[2] = ClampWord(s.campSettings[2], 46, 125);
    s.campSettings[3] = ClampWord(s.campSettings[3], 1, 12);
    s.campSettings[4] = ClampWord(s.campSettings[4], 46, 125);
    s.campSettings[5] = ClampWord(s.campSettings[5], 0, 32767);
    s.campSettings[6] = ClampWord(s.campSettings[6], 0, 99);
    for (int k = 0; k < 4; ++k)
        if (s.campNation[k] < 0 || s.campNation[k] > 93) s.campNation[k] = 0;
    if (s.difficulty < -3 || s.difficulty > 3) s.difficulty = 0;
    if (gSpecialBattle < 0 || gSpecialBattle > 2) gSpecialBattle = 0;
}

using namespace pbemcampaign;

// Tests gCampNum, so the loaded campaign number must already be in place; other campaigns are left
// untouched.
void RepairPbemCampaignAfterLoad() {
    if (gCampNum == PBEM_CAMPAIGN) RepairPbemCampaignState();
}

// Phases 5 to 7, 9 and 10 lie in the gaps and are refused, as are negative ones and those above
// 13.
bool IsPbemCampaignPhase(int phase) {
    return (phase >= 0 && phase <= 4) || phase == 8 || (phase >= 11 && phase <= 13);
}

// The settings are repaired first because the month and year below fall back on them.
void RepairPbemCampaignState() {
    ScenarioRec& s = gScenario;
    static constexpr int kLow[7] = {kMinBattles, 1, kFirstYear, 1, kFirstYear, 0, 0};
    static constexpr int kHigh[7] = {kMaxBattles, 12, kLastYear, 12, kLastYear, 32000, 99};
    for (int k = 0; k < 7; ++k)
        s.campSettings[k] = Clamped(s.campSettings[k], kLow[k], kHigh[k]);
    // Runs after both values are clamped, so raising setting 4 to setting 2 keeps it within the
    // year limits.
    if (s.campSettings[4] < s.campSettings[2]) s.campSettings[4] = s.campSettings[2];
    // A nation outside the table becomes nation 0, as for every campaign.
    for (int k = 0; k < 4; ++k)
        if (s.campNation[k] < 0 || s.campNation[k] >= kNationCodes) s.campNation[k] = 0;
    for (int side = 0; side < 2; ++side)
        if (s.nation[side] >= kNationCodes) s.nation[side] = 0;
    for (int side = 0; side < 2; ++side)
        if (s.mission[side] > MISSION_DEFEND) s.mission[side] = MISSION_ADVANCE;
    // Setting 1 is already within 1 to 12 here, so a month of 0 or 13 gets a valid replacement.
    if (s.month < 1 || s.month > 12) s.month = static_cast<uint8_t>(s.campSettings[1]);
    // The year byte keeps its end markers 126 and 128; any other value past the last year ends too.
    if (s.year < kFirstYear) s.year = static_cast<uint8_t>(s.campSettings[2]);
    if (s.year > kLastYear && s.year != kYearPastEnd && s.year != kYearAllFought) s.year = kYearPastEnd;
    for (int k = 0; k < 2; ++k)
        s.results[k] = Clamped(s.results[k], -2, 2);
    // Starts at 3: results[2] is covered by neither loop and keeps its loaded value.
    for (int k = 3; k < 14; ++k)
        s.results[k] = Clamped(s.results[k], 0, INT16_MAX);
    for (int32_t& points : gMoney2)
        points = std::clamp(points, 0, kPointsLimit);
    gMoney = std::clamp(gMoney, 0, kPointsLimit);
    if (s.difficulty < -3 || s.difficulty > 3) s.difficulty = 0; // shown as "Normal"
    if (s.timedObjValue > 30) s.timedObjValue = 0;
    // 999 is valid beside 0 to 4 and also replaces bad values, so 5 becomes 999.
    if (s.locationPreset != 999 && (s.locationPreset < 0 || s.locationPreset > 4)) s.locationPreset = 999;
    s.pbemResult = 0;
}
