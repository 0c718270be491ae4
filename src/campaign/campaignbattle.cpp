// One campaign battle from its map to its score, as the generated and the long campaign run it.
#include "campaign/campaignbattle.h"

#include <algorithm>

#include "ai/autodeploy.h"
#include "ai/computerturn.h"
#include "ui/keywait.h"
#include "ai/openingplan.h"
#include "flow/endtest.h"
#include "data/battlestate.h"
#include "rules/movement/overlays.h"
#include "flow/tally.h"
#include "flow/turnmenus.h"
#include "campaign/specialbattle.h"
#include "campaign/corerefit.h"
#include "campaign/coreforce.h"
#include "data/gamestate.h"
#include "data/random.h"
#include "frontend/slotlists.h"
#include "frontend/extraturns.h"
#include "frontend/loadedbattle.h"
#include "frontend/mapsides.h"
#include "frontend/purchasescreen.h"
#include "frontend/startplacement.h"
#include "mapgen/hexmap.h"
#include "mapgen/locationpreset.h"
#include "mapgen/mapgenerator.h"
#include "data/orderstate.h"
#include "flow/turnend.h"
#include "settings/cursors.h"
#include "settings/preferences.h"
#include "rules/support/battlestart.h"
#include "ui/menus.h"
#include "ui/screen.h"

namespace {

ScenarioRec& S() {
    return gScenario;
}

// A turn of 99 doubles as the sign that the battle was left, so the deployment and turn steps test
// it after each menu that may end the game.
bool IsBattleLeft() {
    return gScenario.turn > 98;
}

void TurnEnd(int side) {
    RunTurnEndPhase(side);
    TraceFlowCall("RunTurnEndPhase", side);
}

// Runs once per battle, while the turn is still 0 after the deployments. It ends by setting turn
// 1, so a battle resumed later does not repeat the bombardment plans or the two opening turn-end
// phases.
void OpenBattle() {
    PrepareUnitsForBattle();
    TraceFlowCall("PrepareUnitsForBattle");
    for (int side = 0; side < 2; ++side) {
        PlanOpeningBombardment(side);
        TraceFlowCall("PlanOpeningBombardment", side);
    }
    // Each side's road preference: 78 chances in 99.
    for (uint8_t& mech : gMech)
        mech = RandomBelow(99) > 20 ? 1 : 0;
    RefreshScreenForPane(PANE_SCREEN);
    TurnEnd(0);
    TurnEnd(1);
    S().turn = 1;
}

// With gComputerSide 3 side 0 goes straight to its computer turn, unless a key interrupt of 1 asks
// for the orders menu.
bool IsSide0MenuShown() {
    return gComputerSide != 3 || gKeyInterrupt == 1;
}

// Side 0's half of a turn; false when the player left the battle.
bool PlaySide0Half() {
    if (S().turn == 0) OpenBattle();
    if (IsSide0MenuShown()) {
        RunOrdersPhaseMenu(0);
    }
    if (IsBattleLeft()) {
        // WasCampaignBattleLeft needs this flag besides the turn. Phase 4 is not written on this
        // path, so a resumed battle starts side 0's half again.
        gGameQuit = 1;
        return false;
    }
    RunComputerTurn(0);
    TraceFlowCall("RunComputerTurn", 0);
    TurnEnd(0);
    S().phase = 4;
    return true;
}

void PlaySide1Half(bool dropKey) {
    RunComputerTurn(1);
    TraceFlowCall("RunComputerTurn", 1);
    // Dropped before the next side 0 half, where IsSide0MenuShown would otherwise still see it and
    // open the menu.
    if (dropKey) gKeyInterrupt = 0;
    TurnEnd(1);
    S().phase = 3;
}

} // namespace

void ClearPointOverrides() {
    gPref[PREF_POINT0] = 0;
    gPref[PREF_POINT1] = 0;
}

unsigned CampaignBattlesFought() {
    // The count sits in a signed 16-bit field: 40000 battles are stored as -25536 and read back
    // here as 40000.
    return static_cast<uint16_t>(gScenario.results[3]);
}

void MakeCampaignBattleMap() {
    ScenarioRec& s = S();
    SetMouseCursor(nullptr, CURSOR_HOURGLASS);
    // The length is changed in place, so a second call for the same battle adds extra turns again.
    // The clamp keeps the sum within the byte: 250 + 10 gives 255.
    s.length = static_cast<uint8_t>(std::clamp(s.length + ComputeExtraTurns(s.location), 1, 255));
    const LocationMapRec& m = LoadLocationPreset(s.location);
    s.wind = static_cast<uint8_t>(RandomBelow(6));
    AssignMapSides();
    ClearMapForCampaign();
    GenerateRandomMap(m.streams, m.hills, m.urbanisation, m.trees, m.maxHillHeight, m.hillBaseSize, m.grass,
                      m.rough);
    TraceFlowCall("GenerateRandomMap");
}

bool BuyCampaignForces(bool keepObstaclePoints) {
    SetMouseCursor(nullptr, CURSOR_ARROW);
    // Zeroed first, so that the value copied to gMineBuy2[1] after the purchase holds nothing from
    // an earlier one.
    gMineBuy = 0;
    const int bought = BuyCampaignBattleForces(0);
    TraceFlowCall("BuyCampaignBattleForces", bought);
    if (bought == 0) return false;
    if (keepObstaclePoints) gMineBuy2[1] = gMineBuy;
    PlaceUnitsAtStart(-1);
    TraceFlowCall("PlaceUnitsAtStart", -1);
    S().phase = 1;
    return true;
}

bool DeployCampaignForces() {
    ScenarioRec& s = S();
    // The two tests are not alternatives: phase 1 runs on into phase 2, a game resumed in phase 2
    // skips side 0's deployment, and one in phase 3 or later returns true at once.
    if (s.phase == 1) {
        // Turn 0 keeps IsBattleLeft false until the menu changes it, and later makes PlaySide0Half
        // open the battle.
        s.turn = 0;
        RunDeployPhaseMenu(0);
        if (IsBattleLeft()) return false;
        s.phase = 2;
    }
    if (s.phase == 2) {
        s.turn = 0;
        AutoDeploySide(1);
        TraceFlowCall("AutoDeploySide", 1);
        if (IsBattleLeft()) return false;
        s.phase = 3;
        // Both sides are dug in once, after the last deployment.
        for (int side = 0; side < 2; ++side) {
            DigInUnits(side);
            TraceFlowCall("DigInUnits", side);
        }
    }
    return true;
}

void RunCampaignTurns(bool dropKeyAfterSide1) {
    ScenarioRec& s = S();
    gKeyInterrupt = 0;
    // Phase 3 plays both halves, phase 4 only side 1's, which is how a game saved between the
    // halves goes on. PlaySide1Half sets phase 3 again for the next round.
    while (s.phase == 3 || s.phase == 4) {
        if (s.phase == 3 && !PlaySide0Half()) return;
        PlaySide1Half(dropKeyAfterSide1);
        if (s.turn < 99) s.turn = static_cast<uint8_t>(s.turn + 1);
        const uint8_t continues = CheckBattleContinues();
        TraceFlowCall("CheckBattleContinues", continues);
        if (continues != 1) return;
    }
}

bool WasCampaignBattleLeft() {
    // The turn alone is not enough, because RunCampaignTurns can count from 98 to 99 by itself;
    // one of the two flags must be set as well.
    return IsBattleLeft() && (gGameQuit != 0 || gGameEndedByPlayer != 0);
}

CampaignBattleEnd ScoreCampaignBattle() {
    ScenarioRec& s = S();
    // A game resumed after scoring comes through here with phase 5, so its result is not tallied
    // twice.
    if (s.phase == 5) return CampaignBattleEnd::Scored;
    TallyBattleResult();
    TraceFlowCall("TallyBattleResult");
    if (IsForceCommanderLost(0)) {
        TraceFlowCall("IsForceCommanderLost", 1);
        TraceFlowCall("ShowSpecialBattleScreen", SPECIAL_COMMANDER_LOST);
        ShowSpecialBattleScreen(SPECIAL_COMMANDER_LOST);
        return CampaignBattleEnd::CommanderLost;
    }
    CloseMenu(&gMenu);
    // Written before the save list opens, so that a game saved there is already marked as scored.
    // The commander-lost return above does not reach this.
    s.phase = 5;
    RunSaveGameList(0);
    TraceFlowCall("RunSaveGameList", 0);
    return CampaignBattleEnd::Scored;
}

void RunBetweenBattleSteps() {
    ScenarioRec& s = S();
    s.phase = 0;
    RecoverCrewsAfterBattle();
    TraceFlowCall("RecoverCrewsAfterBattle");
    ResetUnitsForNextBattle();
    TraceFlowCall("ResetUnitsForNextBattle");
    UpdateCoreForceAfterBattle();
    TraceFlowCall("UpdateCoreForceAfterBattle", s.results[0]);
    RefitCoreForce();
    TraceFlowCall("RefitCoreForce");
    // Counts as unsigned and stops at 65535 instead of wrapping to 0. 32767 becomes 32768, held in
    // the signed field as -32768.
    if (static_cast<uint16_t>(s.results[3]) < UINT16_MAX)
        s.results[3] = static_cast<int16_t>(static_cast<uint16_t>(s.results[3]) + 1);
}
