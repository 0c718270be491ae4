// The PBEM campaign driver. Player 1 commands side 0, player 2 side 1. Each call carries out the
// steps of the player who holds the file (the phase says which), asks that player's password
// before anything that changes the player's force or saves, writes the PBEM game and tells the
// player to send it on; the opponent's next load calls the driver again.
#include "campaign/pbemcamp.h"

#include <algorithm>
#include <cstring>

#include "ai/computerturn.h"
#include "ai/openingplan.h"
#include "flow/endtest.h"
#include "data/battlestate.h"
#include "flow/tally.h"
#include "flow/turnmenus.h"
#include "campaign/campmissions.h"
#include "rules/purchase/firstformation.h"
#include "campaign/coreforce.h"
#include "campaign/corerefit.h"
#include "campaign/rebuildscreen.h"
#include "campaign/pbemscreens.h"
#include "campaign/pbemsetup.h"
#include "campaign/specialbattle.h"
#include "data/gamestate.h"
#include "data/passwords.h"
#include "data/pbemsecurity.h"
#include "data/random.h"
#include "frontend/slotlists.h"
#include "frontend/airstrikes.h"
#include "frontend/battleconditions.h"
#include "frontend/loadedbattle.h"
#include "frontend/mapsides.h"
#include "frontend/purchasescreen.h"
#include "data/purchasestate.h"
#include "frontend/securitymenu.h"
#include "frontend/startplacement.h"
#include "data/unitcost.h"
#include "frontend/unitlistpanel.h"
#include "mapgen/hexmap.h"
#include "mapgen/locationpreset.h"
#include "mapgen/locationsettings.h"
#include "data/orderstate.h"
#include "flow/turnend.h"
#include "settings/cursors.h"
#include "settings/preferences.h"
#include "rules/support/battlestart.h"

namespace {

using namespace pbemcampaign;

ScenarioRec& S() {
    return gScenario;
}

// Who has given the password in this call: each player is asked at most once per call.
struct CallState {
    bool proved[2] = {false, false};
};

// The player's password, up to three tries; false after the third refusal.
bool ProvePassword(CallState& call, int player) {
    if (call.proved[player]) return true;
    for (int attempt = 0; attempt < 3; ++attempt)
        if (PbemPasswordScreen(player) == 1) {
            call.proved[player] = true;
            return true;
        }
    SetMouseCursor(nullptr, CURSOR_ARROW);
    return false;
}

// The save after a step; on a failed write the player is told that there is nothing to send.
bool SaveStep(int side) {
    TraceFlowCall("AutoSavePbemGame", side);
    if (AutoSavePbemGame(side, 1) == 1) return true;
    ShowPbemCampaignMessage(PBEM_MSG_SAVE_FAILED);
    return false;
}

void SaveAndHandOver(int side) {
    if (SaveStep(side)) ShowPbemCampaignMessage(PBEM_MSG_SENT);
}

void Arrow() {
    SetMouseCursor(nullptr, CURSOR_ARROW);
}

void UpdateSide(int side) {
    UpdatePbemSideAfterBattle(static_cast<int16_t>(side));
}

void Refit() {
    TraceFlowCall("RefitCoreForce");
    RefitCoreForce();
}

void Rebuild(int side) {
    TraceFlowCall("RunRebuildScreen", side);
    RunRebuildScreen(side);
}

void TurnEnd(int side) {
    RunTurnEndPhase(side);
    TraceFlowCall("RunTurnEndPhase", side);
}

// The records are packed: their 16-bit words are read and written by value, never by reference.
int16_t PlusOneSaturated(int16_t word) {
    return word < INT16_MAX ? static_cast<int16_t>(word + 1) : word;
}

// A player's starting core force: the headquarters, then the purchase screen. 1 after DONE.
int BuyFirstCoreForce(int side) {
    gCoreStartPurchase = 1;
    BuyFirstFormation(side);
    TraceFlowCall("BuyFirstFormation", side);
    TraceFlowCall("SelectFormationScreen", side);
    const int bought = SelectFormationScreen(side);
    gCoreStartPurchase = 0;
    return bought;
}

// The set-up of a new campaign: the set-up screen, player 1's first force, player 1's password
// and the choice of a PBEM slot. Nothing is saved when the player leaves on the way.
void RunSetUp() {
    ScenarioRec& s = S();
    SetPbemPassword(0, "");
    for (int side = 0; side < 2; ++side) {
        RemoveSideFormations(side);
        RemoveSideUnits(side);
    }
    gComputerSide = 2;
    gCampNum = PBEM_CAMPAIGN;
    gGameQuit = 0;
    s.turn = 0; // a turn left above 98 by an earlier game would end the security loop below
    s.timedObjPoints[0] = s.timedObjPoints[1] = 0;
    s.timedObjValue = 0;
    const uint8_t airControl[2] = {gAirControl[0], gAirControl[1]};
    gAirControl[0] = gAirControl[1] = 0;
    auto restoreAir = [&] {
        gAirControl[0] = airControl[0];
        gAirControl[1] = airControl[1];
    };
    gCamp = 1;
    gSpent = 0;
    gMineBuy = 0;
    gMoney = 0;
    gMoney2[0] = gMoney2[1] = 0;
    for (int k = 3; k <= 13; ++k)
        s.results[k] = 0;
    s.pbemResult = 0;

    TraceFlowCall("PbemCampaignSetupScreen");
    if (PbemCampaignSetupScreen() == 0) {
        restoreAir();
        return;
    }
    s.nation[0] = static_cast<uint8_t>(s.campNation[0]);
    s.nation[1] = static_cast<uint8_t>(s.campNation[1]);
    s.menLost[0] = s.menLost[1] = 0;
    std::memset(s.lossesTotal, 0, sizeof s.lossesTotal);
    gSpecialBattle = 0;
    gSettlementLevel = 0;
    gWideRiver = 0;
    gBeach = 0;
    SetPlaceName(nullptr);

    TraceFlowCall("ChooseCampaignMissions");
    ChooseCampaignMissions();
    gSpecialBattle = 0; // no special battle opens a PBEM campaign
    gAnnounceSpecialBattle = 0;
    GenerateBattleConditions();
    TraceFlowCall("GenerateBattleConditions");

    gAllowed = RandomBelow(250) + (static_cast<int32_t>(s.campSettings[2]) - kFirstYear) * 50 + 450;
    const uint16_t override0 = static_cast<uint16_t>(gPref[PREF_POINT0]);
    if (override0 > 0) gAllowed = override0;

    const int bought = BuyFirstCoreForce(0);
    restoreAir();
    if (bought == 0) return;
    s.campStarted = 1;
    gSpecialBattle = 0;
    gAnnounceSpecialBattle = 0;
    s.phase = 11;
    Arrow();
    gComputerSide = 2;

    // Player 1 cannot go on without a password; leaving for the main menu saves nothing.
    do {
        gPBEMMode = PBEM_BASIC_SECURITY;
        TraceFlowCall("SecurityMenu", 0);
        SecurityMenu(0);
    } while (!IsPasswordSet(0) && s.turn <= 98);
    if (!IsPasswordSet(0)) return;
    gPBEMMode = PBEM_BASIC_SECURITY;

    ShowPbemCampaignMessage(PBEM_MSG_CHOOSE_SLOT);
    gPbemSlot = -1;
    for (;;) {
        TraceFlowCall("RunSaveGameList", 1);
        if (RunSaveGameList(1) == 1) break;
        if (AskFileQuestion("Leave without saving? The new campaign is lost. Y/N")) return;
    }
    if (gPbemSlot >= 0) ShowPbemCampaignMessage(PBEM_MSG_SENT);
}

// Phase 11: player 2 sets a password and buys a first force worth player 1's.
void RunPlayer2FirstPurchase() {
    ScenarioRec& s = S();
    TraceFlowCall("SecurityMenu", 1);
    SecurityMenu(1);
    if (s.turn > 98 || !IsPasswordSet(1)) return; // left for the main menu
    gAllowed = ComputeForceValue(0, 0);
    gSpent = 0;
    const int bought = BuyFirstCoreForce(1);
    Arrow();
    if (bought == 0) return;
    s.phase = 0;
    SaveAndHandOver(1);
}

// Phase 12: player 1's side of the battle's aftermath. False when the call ends here.
bool RunPlayer1Aftermath(CallState& call) {
    if (!ProvePassword(call, 0)) return false;
    ShowBattleReport();
    ShowPbemCampaignSummary(0);
    UpdateSide(0);
    Refit();
    S().phase = 0;
    return SaveStep(1);
}

// Phase 0: the next battle's conditions, map and player 1's purchase. False when the call ends.
bool RunNextBattle(CallState& call) {
    ScenarioRec& s = S();
    if (!ProvePassword(call, 0)) return false;
    RecoverCrewsAfterBattle();
    ResetUnitsForNextBattle();
    s.length = static_cast<uint8_t>(RandomBelow(7) + RandomBelow(7) + 22);
    gPineWoodPercent = 20;
    gSettlementLevel = 0;
    s.turn = 0;
    SetPlaceName(nullptr);
    if (s.results[3] > 0) {
        s.nation[1] = static_cast<uint8_t>(s.campNation[1]);
        TraceFlowCall("ChooseCampaignMissions");
        ChooseCampaignMissions();
        GenerateBattleConditions();
        TraceFlowCall("GenerateBattleConditions");
        Refit();
        Rebuild(0);
    }
    AllotAirStrikes();
    SetMouseCursor(nullptr, CURSOR_HOURGLASS);
    s.wind = static_cast<uint8_t>(RandomBelow(6));
    AssignMapSides();
    ClearMapForCampaign();
    GenerateMapFromPreset(s.location);
    TraceFlowCall("GenerateMapFromPreset", s.location);
    Arrow();
    gMineBuy = 0;
    TraceFlowCall("BuyCampaignBattleForces", 1);
    const int bought = BuyCampaignBattleForces(1);
    if (bought == 0) {
        Arrow();
        return false;
    }
    s.phase = 1;
    return SaveStep(0);
}

// Phases 1 and 2: a player deploys (player 2 buys first); the file then goes to the opponent.
void RunDeployment(CallState& call, int player) {
    ScenarioRec& s = S();
    if (!ProvePassword(call, player)) return;
    if (player == 1 && BuyPbemPlayer2Forces() == 0) {
        Arrow();
        return;
    }
    s.turn = 0;
    Arrow();
    PlaceSideUnitsAtStart(player);
    TraceFlowCall("PlaceSideUnitsAtStart", player);
    RunDeployPhaseMenu(player);
    if (s.turn > 98) return; // EXIT GAME
    s.phase = static_cast<uint8_t>(player == 0 ? 2 : 3);
    SaveAndHandOver(player);
}

enum class TurnOutcome { Returned, BattleOver };

// The orders phase of the side and what follows it; the battle may end in side 1's half.
TurnOutcome RunSideTurn(CallState& call, int side) {
    ScenarioRec& s = S();
    if (RunOrdersPhaseMenu(side) == 0) return TurnOutcome::Returned;
    call.proved[side] = true; // the START TURN screen asked the password
    if (gPbemTurnPaused) {
        // An unfinished turn is saved with its phase; the same player finishes it next time.
        SaveStep(side);
        return TurnOutcome::Returned;
    }
    if (s.turn > 98) {
        // Ended during the orders phase: the file keeps the state from before this turn.
        gGameQuit = 1;
        return TurnOutcome::Returned;
    }
    RunComputerTurn(side);
    TraceFlowCall("RunComputerTurn", side);
    TurnEnd(side);
    if (side == 0) {
        s.phase = 4;
        SaveAndHandOver(0);
        return TurnOutcome::Returned;
    }
    s.phase = 3;
    s.turn = static_cast<uint8_t>(s.turn + 1);
    if (s.turn > s.length) {
        s.phase = 13;
    } else {
        const uint8_t continues = CheckBattleContinues();
        TraceFlowCall("CheckBattleContinues", continues);
        if (continues == 0) s.phase = 13;
    }
    if (!SaveStep(1)) return TurnOutcome::Returned;
    if (s.phase == 3) {
        ShowPbemCampaignMessage(PBEM_MSG_SENT);
        return TurnOutcome::Returned;
    }
    return TurnOutcome::BattleOver;
}

// Phase 3: side 0's turn; at turn 0 the battle opens first.
void RunSide0Turn(CallState& call) {
    ScenarioRec& s = S();
    if (s.turn == 0) {
        if (!ProvePassword(call, 0)) return;
        PrepareUnitsForBattle();
        TraceFlowCall("PrepareUnitsForBattle");
        gOrdersSide = 0;
        for (int side = 0; side < 2; ++side) {
            PlanOpeningBombardment(side);
            TraceFlowCall("PlanOpeningBombardment", side);
        }
        TurnEnd(0);
        TurnEnd(1);
        s.turn = 1;
    }
    RunSideTurn(call, 0);
}

// Phase 4: side 1's turn. True when the battle is over and the tally follows in this call.
bool RunSide1Turn(CallState& call) {
    ScenarioRec& s = S();
    if (s.turn > 98) {
        // A battle left without a result is dropped untallied; the next call starts a new one.
        if (!ProvePassword(call, 1)) return false;
        gGameQuit = 1;
        s.phase = 0;
        SaveStep(1);
        return false;
    }
    return RunSideTurn(call, 1) == TurnOutcome::BattleOver;
}

// Phase 13: the tally, the count, the date, then player 2's side of the aftermath.
void RunBattleOver(CallState& call) {
    ScenarioRec& s = S();
    // Forced results are not offered in a PBEM campaign: a result held in the file counts as none.
    s.pbemResult = 0;
    s.results[3] = PlusOneSaturated(s.results[3]);
    TallyBattleResult();
    TraceFlowCall("TallyBattleResult");
    CountPbemBattleResult(1);
    AdvancePbemCampaignDate();
    if (s.results[3] >= s.campSettings[0]) s.year = kYearAllFought;
    const bool over = s.year >= kYearPastEnd;
    ShowPbemCampaignSummary(over ? 1 : 0);
    if (!ProvePassword(call, 1)) return;
    if (over) {
        s.phase = 8;
    } else {
        RecoverCrewsAfterBattle();
        ResetUnitsForNextBattle();
        UpdateSide(1);
        Refit();
        Rebuild(1);
        s.phase = 12;
    }
    SaveAndHandOver(1);
}

} // namespace

void RunPbemCampaign() {
    ScenarioRec& s = S();
    TraceFlowCall("RunPbemCampaign", s.phase);
    CallState call;
    gPbemTurnPaused = 0;
    gMech[0] = gMech[1] = 0;
    gComputerSide = 2;
    gPineWoodPercent = 20;
    if (s.phase == 8) {
        ShowPbemCampaignSummary(1);
        return;
    }
    if (s.phase == 12 && !RunPlayer1Aftermath(call)) return;
    if (s.campStarted == 0) {
        RunSetUp();
        return;
    }
    gPref[PREF_POINT0] = gPref[PREF_POINT1] = 0;
    gSpecialBattle = 0;
    gAnnounceSpecialBattle = 0;
    switch (s.phase) {
    case 0:
        if (RunNextBattle(call)) RunDeployment(call, 0);
        return;
    case 1:
        RunDeployment(call, 0);
        return;
    case 2:
        RunDeployment(call, 1);
        return;
    case 3:
        RunSide0Turn(call);
        return;
    case 4:
        if (!RunSide1Turn(call)) return;
        break;
    case 11:
        RunPlayer2FirstPurchase();
        return;
    default:
        break;
    }
    if (s.phase == 13) RunBattleOver(call);
}

int32_t PbemPlayer2BattlePoints(int32_t a, int32_t b, int mission0, int mission1) {
    const int64_t force1 = std::max<int64_t>(a, 0);
    const int64_t force2 = std::max<int64_t>(b, 0);
    int64_t p = force1;
    if (!(mission0 == MISSION_ADVANCE && mission1 == MISSION_ADVANCE)) {
        const int64_t percent = mission1 >= 0 && mission1 < 4 ? gMissionPointPercent[mission1] : 100;
        p = force1 * percent / 100;
    }
    if (force2 > p) return 100;
    return static_cast<int32_t>(std::min<int64_t>(p - force2, INT32_MAX));
}

int BuyPbemPlayer2Forces() {
    ScenarioRec& s = S();
    const int32_t a = ComputeForceValue(0, 0);
    const int32_t b = ComputeForceValue(1, 0);
    gOrdersSide = 1;
    DrawUnitListPanel(1, FirstListedUnit(1), 0, 0, -1);
    gSpent = 0;
    gAllowed = PbemPlayer2BattlePoints(a, b, s.mission[0], s.mission[1]);
    gMineBuy = 0;
    TraceFlowCall("SelectFormationScreen", 1);
    const int bought = SelectFormationScreen(1);
    gMineBuy2[1] = gMineBuy;
    return bought;
}

void CountPbemBattleResult(int flag) {
    if (flag == 0) return;
    // By player 1's result + 2: player 1's counter and the mirror counter of player 2.
    static constexpr int kPlayer1Word[5] = {4, 6, 8, 10, 12};
    static constexpr int kPlayer2Word[5] = {13, 11, 9, 7, 5};
    const int r = S().results[0];
    if (r < -2 || r > 2) return;
    S().results[kPlayer1Word[r + 2]] = PlusOneSaturated(S().results[kPlayer1Word[r + 2]]);
    S().results[kPlayer2Word[r + 2]] = PlusOneSaturated(S().results[kPlayer2Word[r + 2]]);
}

void AdvancePbemCampaignDate() {
    ScenarioRec& s = S();
    int32_t accumulator = static_cast<int32_t>(s.campSettings[6]) + s.campSettings[5];
    if (accumulator < 100) {
        s.campSettings[6] = static_cast<int16_t>(std::max(accumulator, 0));
        return; // a step of 0 never moves the date
    }
    int month = s.month, year = s.year;
    while (accumulator >= 100) {
        accumulator -= 100;
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
    s.campSettings[6] = static_cast<int16_t>(accumulator);
    const int endMonth = s.campSettings[3], endYear = s.campSettings[4];
    if (year > endYear || year > kLastYear || (year == endYear && month > endMonth)) year = kYearPastEnd;
    s.month = static_cast<uint8_t>(month);
    s.year = static_cast<uint8_t>(std::min(year, 255));
}

void UpdatePbemSideAfterBattle(int16_t side) {
    TraceFlowCall("UpdatePbemSideAfterBattle", side);
    if (!IsSide(side)) return;
    UpdateSideCoreForceAfterBattle(side);
}
