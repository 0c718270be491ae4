// The generated campaign driver. The campaign keeps all of its state in the battle header and
// the named blocks, so a game loaded from a file resumes at the step it was saved in.
#include "campaign/gencamp.h"

#include <algorithm>
#include <cstring>

#include "data/battlestate.h"
#include "campaign/campaign.h"
#include "campaign/campmissions.h"
#include "campaign/campsetup.h"
#include "campaign/campsummary.h"
#include "campaign/specialbattle.h"
#include "campaign/campaignbattle.h"
#include "campaign/corerefit.h"
#include "campaign/longcamp.h"
#include "campaign/rebuildscreen.h"
#include "data/gamestate.h"
#include "data/random.h"
#include "frontend/airstrikes.h"
#include "frontend/battleconditions.h"
#include "frontend/loadedbattle.h"
#include "frontend/purchasescreen.h"
#include "data/purchasestate.h"
#include "mapgen/locationsettings.h"
#include "platform/clock.h"
#include "platform/sys.h"
#include "settings/cursors.h"
#include "settings/preferences.h"

namespace {

constexpr int kChina = 14;
constexpr int kNorthKorea = 19;

ScenarioRec& S() {
    return gScenario;
}

uint8_t CampaignNation(int k) {
    const int n = gScenario.campNation[k];
    return static_cast<uint8_t>(n >= 0 && n <= 93 ? n : 0);
}

void ClearPlaceSettings() {
    gSettlementLevel = 0;
    gPineWoodPercent = 20;
    std::memset(gPlaceName, 0, sizeof gPlaceName);
}

// The date the campaign reached, kept while the end marker stands in the year byte, so that the
// summaries after the last battle show it.
struct ReachedDate {
    uint8_t month = 0, year = 0;
    bool kept = false;
};
ReachedDate gReached;

void EndCampaign() {
    if (!gReached.kept && S().year < CAMPAIGN_END_YEAR) {
        gReached = {S().month, S().year, true};
    }
    S().year = CAMPAIGN_END_YEAR;
}

void ShowSummary(int final) {
    ScenarioRec& s = S();
    const uint8_t month = s.month, year = s.year;
    if (gReached.kept) {
        s.month = gReached.month;
        s.year = gReached.year;
    }
    TraceFlowCall("ShowCampaignSummary", final);
    ShowCampaignSummary(static_cast<uint8_t>(final));
    s.month = month;
    s.year = year;
}

// Steps 1 to 4 and 11, 12 of a new campaign; false when the set-up or the core purchase was
// left (campStarted stays 0).
bool StartNewCampaign() {
    ScenarioRec& s = S();
    for (int side = 0; side < 2; ++side) {
        RemoveSideFormations(side);
        RemoveSideUnits(side);
    }
    gComputerSide = 1;
    gCampNum = 1;
    gGameQuit = 0;
    // The air sorties are held at 0 until the core force is bought.
    uint8_t air[2] = {gAirControl[0], gAirControl[1]};
    gAirControl[0] = gAirControl[1] = 0;
    auto restoreAir = [&air] {
        gAirControl[0] = air[0];
        gAirControl[1] = air[1];
    };
    gCamp = 1;
    gSpent = 0;
    gMineBuy = 0;
    gMoney = 0;
    s.results[3] = 0;
    TraceFlowCall("CampaignSetupScreen");
    const bool go = CampaignSetupScreen();
    if (!go) {
        restoreAir();
        return false;
    }
    OpenGeneratedCampaign();
    gCoreStartPurchase = 1;
    BuyFirstFormation(0);
    TraceFlowCall("BuyFirstFormation", 0);
    const int bought = SelectFormationScreen(0);
    TraceFlowCall("SelectFormationScreen", 0);
    gCoreStartPurchase = 0;
    restoreAir();
    if (bought == 0) return false;
    s.campStarted = 1;
    s.phase = 0;
    return true;
}

// The choices of the next battle: a new enemy, missions, conditions, the refit and the rebuild
// screen or the special battle's page.
void ChooseNextBattle() {
    ScenarioRec& s = S();
    s.nation[1] = CampaignNation(RollDie(3));
    ChooseCampaignMissions();
    TraceFlowCall("ChooseCampaignMissions");
    GenerateBattleConditions();
    TraceFlowCall("GenerateBattleConditions");
    RefitCoreForce();
    TraceFlowCall("RefitCoreForce");
    if (gSpecialBattle != 0) {
        TraceFlowCall("ShowSpecialBattleScreen", gSpecialBattle);
        const int answer = ShowSpecialBattleScreen(gSpecialBattle);
        if (answer != 2) return;
        gSpecialBattle = 0;
        gAnnounceSpecialBattle = 0;
    }
    RunRebuildScreen(0);
    TraceFlowCall("RunRebuildScreen", 0);
}

// Phase 0; false when the player left the battle purchase.
bool PrepareNextBattle() {
    ScenarioRec& s = S();
    s.length = static_cast<uint8_t>(RandomBelow(4) + RandomBelow(4) + 15);
    ClearPlaceSettings();
    s.turn = 0;
    if (gSpecialBattle == 0 && CampaignBattlesFought() > 0) ChooseNextBattle();
    AllotAirStrikes();
    TraceFlowCall("AllotAirStrikes");
    MakeCampaignBattleMap();
    return BuyCampaignForces(true);
}

// One pass of the campaign loop; false when the driver returns to the main menu.
bool RunCampaignPass() {
    ScenarioRec& s = S();
    PumpMessages();
    SleepMs(5);
    ClearPointOverrides();
    if (s.phase == 0 && !PrepareNextBattle()) return false;
    if (s.phase == 1 || s.phase == 2) {
        if (!DeployCampaignForces()) return false;
        if (gAnnounceSpecialBattle != 0) {
            TraceFlowCall("ShowSpecialBattleScreen", gSpecialBattle);
            ShowSpecialBattleScreen(gSpecialBattle);
        }
    }
    RunCampaignTurns(false);
    if (WasCampaignBattleLeft()) return false;
    if (ScoreCampaignBattle() == CampaignBattleEnd::CommanderLost) {
        EndCampaign();
        return true;
    }
    RunBetweenBattleSteps();
    const bool special = RollSpecialBattle();
    TraceFlowCall("RollSpecialBattle", special ? 1 : 0);
    if (!special) AdvanceCampaignDate();
    ShowSummary(0);
    return true;
}

} // namespace

void OpenGeneratedCampaign() {
    ScenarioRec& s = S();
    s.nation[0] = CampaignNation(0);
    s.menLost[0] = s.menLost[1] = 0;
    std::memset(s.lossesTotal, 0, sizeof s.lossesTotal);
    gSpecialBattle = 0;
    ResetCampaignMapSettings();
    s.nation[1] = CampaignNation(RollDie(3));
    // The first battle of a campaign in the summer of 1950 is fought against North Korea.
    const bool northKoreaListed = CampaignNation(1) == kNorthKorea || CampaignNation(2) == kNorthKorea ||
                                  CampaignNation(3) == kNorthKorea;
    if (IsDateInWindow(6, 50, 10, 50) && s.nation[1] == kChina && northKoreaListed) s.nation[1] = kNorthKorea;
    ChooseCampaignMissions();
    TraceFlowCall("ChooseCampaignMissions");
    gSpecialBattle = 0;
    gAnnounceSpecialBattle = 0;
    GenerateBattleConditions();
    TraceFlowCall("GenerateBattleConditions");
    for (int k = 4; k <= 12; k += 2)
        s.results[k] = 0;
    gAllowed = RandomBelow(250) + 50 * (s.campSettings[2] - 46) + 450;
    if (gPref[PREF_POINT0] > 0) gAllowed = gPref[PREF_POINT0];
}

void AdvanceCampaignDate() {
    ScenarioRec& s = S();
    const int battles = s.campSettings[0], endMonth = s.campSettings[3], endYear = s.campSettings[4];
    // The summaries after the last battle show the date it was fought at.
    const ReachedDate last{s.month, s.year, true};
    int accumulator = std::clamp(s.campSettings[6] + s.campSettings[5], 0, 32767);
    while (accumulator >= 100 && s.year < CAMPAIGN_END_YEAR) {
        accumulator -= 100;
        if (s.month >= 12) {
            s.month = 1;
            s.year = static_cast<uint8_t>(s.year + 1);
        } else {
            s.month = static_cast<uint8_t>(s.month + 1);
        }
        if (s.year > endYear || s.year > 125 || (s.year == endYear && s.month > endMonth)) {
            gReached = last;
            EndCampaign();
        }
    }
    s.campSettings[6] = static_cast<int16_t>(accumulator);
    if (static_cast<int>(CampaignBattlesFought()) >= battles) {
        if (!gReached.kept) gReached = last;
        EndCampaign();
    }
}

void RunGeneratedCampaign() {
    ScenarioRec& s = S();
    gReached = {};
    if (s.phase > 5) return; // no step of this driver: a load refuses such a file
    if (s.campStarted == 0 && !StartNewCampaign()) return;
    while (s.year < CAMPAIGN_END_YEAR)
        if (!RunCampaignPass()) return;
    ShowSummary(1);
    gReached = {};
}
