// Checks and repairs of the campaign state a game file brought in.
#include "data/campaignfields.h"

#include <algorithm>

#include "campaign/pbemcamp.h"
#include "data/gamestate.h"

namespace {

int16_t ClampWord(int value, int low, int high) {
    return static_cast<int16_t>(std::clamp(value, low, high));
}

} // namespace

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
