// The long campaign driver. Nothing in its loop moves the battle date, so the loop ends on its own
// flag: when the force commander falls, or when the player leaves.
#include "campaign/longcamp.h"

#include <cstring>

#include "data/battlestate.h"
#include "view/mapdraw.h"
#include "flow/tally.h"
#include "campaign/campmissions.h"
#include "campaign/campsummary.h"
#include "campaign/specialbattle.h"
#include "campaign/campaignbattle.h"
#include "campaign/corerefit.h"
#include "campaign/rebuildscreen.h"
#include "data/gamestate.h"
#include "data/random.h"
#include "frontend/airstrikes.h"
#include "frontend/battleconditions.h"
#include "mapgen/locationsettings.h"
#include "data/mapsettings.h"
#include "platform/gfx.h"
#include "ui/screen.h"
#include "settings/config.h"

namespace {

ScenarioRec& S() {
    return gScenario;
}

void DropSpecialBattle() {
    gSpecialBattle = 0;
    gAnnounceSpecialBattle = 0;
}

void Rebuild() {
    RunRebuildScreen(0);
    TraceFlowCall("RunRebuildScreen", 0);
}

// Steps 1 to 5 of a new battle; false when the player left the purchase.
bool PrepareLongCampaignBattle() {
    ScenarioRec& s = S();
    s.length = static_cast<uint8_t>(15 + RandomBelow(4) + RandomBelow(4));
    s.turn = 0;
    std::memset(gPlaceName, 0, sizeof gPlaceName);
    // No special battle follows a landing or a river crossing.
    if (gBeach == 1 || gWideRiver == 1) DropSpecialBattle();
    if (gSpecialBattle == 0 && CampaignBattlesFought() > 0) {
        ResetCampaignMapSettings();
        ChooseCampaignMissions();
        TraceFlowCall("ChooseCampaignMissions");
        RefitCoreForce();
        TraceFlowCall("RefitCoreForce");
        if (gSpecialBattle == 0) Rebuild();
    } else {
        TraceFlowCall("ShowSpecialBattleScreen", gSpecialBattle);
        const int answer = ShowSpecialBattleScreen(gSpecialBattle);
        if (answer == 2) {
            DropSpecialBattle();
            Rebuild();
        }
    }
    GenerateBattleConditions();
    TraceFlowCall("GenerateBattleConditions");
    AllotAirStrikes();
    TraceFlowCall("AllotAirStrikes");
    MakeCampaignBattleMap();
    return BuyCampaignForces(false);
}

void RedrawBackdrop() {
    if (gScreenWidth == 640)
        DrawRegionBackdrop(PANE_SCREEN, 0, 1);
    else if (PaneAt(PANE_SCREEN) != nullptr)
        FillPane(PaneAt(PANE_SCREEN), 0);
}

} // namespace

void ResetCampaignMapSettings() {
    gBeach = 0;
    gWideRiver = 0;
    gRiverAsStreams = 0;
    gSettlementLevel = 0;
    gPineWoodPercent = 20;
    std::memset(gPlaceName, 0, sizeof gPlaceName);
}

void RunLongCampaign() {
    ScenarioRec& s = S();
    if (s.campStarted == 0 || s.phase > 5) return; // only a campaign past its opening is resumed
    for (bool ended = false; !ended;) {
        SetOverviewMapFlag();
        ClearPointOverrides();
        if (s.phase == 0 && !PrepareLongCampaignBattle()) return;
        if ((s.phase == 1 || s.phase == 2) && !DeployCampaignForces()) return;
        RunCampaignTurns(true);
        if (WasCampaignBattleLeft()) return;
        if (ScoreCampaignBattle() == CampaignBattleEnd::CommanderLost) {
            ended = true;
            continue;
        }
        RedrawBackdrop();
        RunBetweenBattleSteps();
        TraceFlowCall("ShowCampaignSummary", 0);
        ShowCampaignSummary(0);
    }
    TraceFlowCall("ShowCampaignSummary", 1);
    ShowCampaignSummary(1);
    ShowBattleReport();
}
