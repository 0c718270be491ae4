// Running a user campaign: node after node against the computer, each battle set up from the
// node's battle file with the carried core force, its result choosing the next node through the
// node's branches, and the campaign's state kept in the battle header so that a saved game
// resumes where it stopped.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "ai/autodeploy.h"
#include "ai/computerturn.h"
#include "ui/keywait.h"
#include "ai/openingplan.h"
#include "data/emblems.h"
#include "flow/endtest.h"
#include "data/battlestate.h"
#include "view/mapdraw.h"
#include "rules/movement/overlays.h"
#include "flow/tally.h"
#include "flow/turnmenus.h"
#include "campaign/campaign.h"
#include "campaign/campsummary.h"
#include "campaign/specialbattle.h"
#include "campaign/usercamp.h"
#include "campaign/corerefit.h"
#include "campaign/rebuildscreen.h"
#include "campaign/coreforce.h"
#include "frontend/usercampfile.h"
#include "data/gamefiles.h"
#include "data/gamestate.h"
#include "frontend/slotlists.h"
#include "frontend/airstrikes.h"
#include "frontend/loadedbattle.h"
#include "frontend/purchasescreen.h"
#include "rules/movement/reinforcementsetup.h"
#include "frontend/startplacement.h"
#include "flow/turnend.h"
#include "settings/cursors.h"
#include "settings/preferences.h"
#include "rules/support/battlestart.h"
#include "ui/input.h"
#include "ui/screen.h"

namespace {

constexpr uint8_t kUserCampaign = 3;
constexpr int kLastTurn = 98; // a turn byte above it: the player left the battle

ScenarioRec& S() {
    return gScenario;
}

void Trace(const char* name, int arg = -1) {
    TraceFlowCall(name, arg);
}

// The pop-up naming a file the campaign cannot use; waits for a key or a click.
void ShowFileError(const char* path) {
    char text[120];
    std::snprintf(text, sizeof text, "Error loading %s [enter]!", path);
    ShowFilePopup(120, 520, text, 0);
    gKey = 0;
    ClearClicks();
}

uint8_t Byte(int v) {
    return static_cast<uint8_t>(std::clamp(v, 0, 255));
}

// The battle header takes the node's date, enemy, missions, visibility and deployment lines.
void SetNodeHeader(int slot, int n) {
    const UserCampRec& c = gUserCamp;
    ScenarioRec& s = S();
    s.location = static_cast<uint16_t>(n);
    s.nation[1] = Byte(c.nodeEnemyNation[n]);
    s.month = Byte(c.nodeMonth[n]);
    s.year = Byte(c.nodeYear[n]);
    s.mission[0] = Byte(c.nodeMissions[n][0]);
    s.mission[1] = Byte(c.nodeMissions[n][1]);
    s.visibility = Byte(c.nodeVisibility[n]);
    s.userCampValues[0] = c.nodeDeployLine[n][0];
    s.userCampValues[1] = c.nodeDeployLine[n][1];
    gWideRiver = c.nodeWideRiver[n];
    gBeach = c.nodeBeach[n];
    s.userCampNumber = static_cast<int16_t>(slot);
    s.turn = 0;
}

void SetNodeMapFlags(int n) {
    gWideRiver = gUserCamp.nodeWideRiver[n];
    gBeach = gUserCamp.nodeBeach[n];
}

// The campaign's opening: node 0's intro and, in an OPEN core campaign, the first purchase.
// False when the player leaves it (the opening runs again next time).
bool RunOpening(int slot) {
    const UserCampRec& c = gUserCamp;
    ScenarioRec& s = S();
    if (!ShowUserCampaignText(slot, 0, UCAMP_PAGE_INTRO, "Start", 1)) return false;
    for (int side = 0; side < 2; ++side) {
        RemoveSideFormations(side);
        RemoveSideUnits(side);
    }
    gComputerSide = 1;
    gCamp = 1;
    gSpent = 0;
    gMineBuy = 0;
    gMineBuy2[0] = gMineBuy2[1] = 0;
    gMoney = 0;
    gAllowed = std::abs(c.buildPoints[0]);
    if (gAllowed == 0 && gPref[PREF_POINT0] > 0) gAllowed = gPref[PREF_POINT0];
    gUsrCampNum = static_cast<int16_t>(slot);
    s.userCampNumber = static_cast<int16_t>(slot);
    s.nation[0] = c.nation;
    s.nation[1] = Byte(c.nodeEnemyNation[0]);
    s.year = Byte(c.nodeYear[0]);
    s.month = Byte(c.nodeMonth[0]);
    s.mission[0] = Byte(c.nodeMissions[0][0]);
    s.mission[1] = Byte(c.nodeMissions[0][1]);
    s.location = 0;
    for (int k = 2; k < 14; ++k)
        s.results[k] = 0;
    for (int side = 0; side < 2; ++side) {
        s.menLost[side] = 0;
        s.menLostBattle[side] = 0;
        for (int k = 0; k < 10; ++k) {
            s.lossesTotal[side][k] = 0;
            s.lossesBattle[side][k] = 0;
        }
    }
    if (c.coreType != UCAMP_FIXED_CORE) {
        BuyFirstFormation(0);
        Trace("BuyFirstFormation", 0);
        const uint8_t air[2] = {gAirControl[0], gAirControl[1]};
        gAirControl[0] = gAirControl[1] = 0;
        const int bought = SelectFormationScreen(0);
        Trace("SelectFormationScreen", 0);
        gAirControl[0] = air[0];
        gAirControl[1] = air[1];
        if (bought == 0) return false;
    }
    s.results[0] = 0;
    s.campStarted = 1;
    s.location = 0;
    s.isScenario = 1;
    return true;
}

bool CarryOver(int slot, int n, bool fixedStart) {
    const bool carried = CarryOverUserCampaignForce(slot, n, fixedStart ? 1 : 0);
    Trace("CarryOverUserCampaignForce", fixedStart ? 1 : 0);
    gCampNum = kUserCampaign;
    return carried;
}

// Phase 0: the node's battle up to its deployment. False when the campaign returns to the main menu.
bool SetUpNode(int slot, int n, bool fixedStart) {
    ScenarioRec& s = S();
    SetNodeHeader(slot, n);
    SetMouseCursor(nullptr, CURSOR_HOURGLASS);
    gMineBuy = 0;
    gMineBuy2[0] = gMineBuy2[1] = 0;
    if (ReadGameFile(GAMEFILE_CAMPAIGN, slot, n, gChunkListCampBattle) != 1) {
        char path[64];
        GameFileName(path, sizeof path, GAMEFILE_CAMPAIGN, slot, n);
        SetMouseCursor(nullptr, CURSOR_ARROW);
        ShowFileError(path);
        return false;
    }
    if (n > 0) {
        if (!ShowUserCampaignText(slot, n, UCAMP_PAGE_INTRO, "Start", 1)) return false;
        RefitCoreForce();
        Trace("RefitCoreForce");
        RecoverCrewsAfterBattle();
        ResetUnitsForNextBattle();
        RunRebuildScreen(0);
        Trace("RunRebuildScreen", 0);
    }
    CarryOver(slot, n, fixedStart);
    const int flights = gUserCamp.flights[n];
    if (flights < 0) {
        AllotAirStrikes();
    } else {
        gAirControl[0] = static_cast<uint8_t>(flights);
        gAirControl[1] = 0;
    }
    PlaceAuxiliaryUnits(1);
    const int bought = BuyCampaignBattleForces(1);
    Trace("BuyCampaignBattleForces", 1);
    if (bought == 0) return false;
    PlaceAuxiliaryUnits(0);
    gSkipAuxCarry = 1;
    const bool carried = CarryOver(slot, n, false);
    gSkipAuxCarry = 0;
    if (!carried) {
        PlaceUnitsAtStart(-1);
        AutoDeploySide(1);
    } else {
        PlaceSideUnitsAtStart(0);
    }
    RemoveCrewsAndWrecks(0);
    s.year = Byte(gUserCamp.nodeYear[n]);
    s.month = Byte(gUserCamp.nodeMonth[n]);
    s.campStarted = 1;
    gCamp = 1;
    s.length = Byte(gUserCamp.nodeLength[n]);
    SetMouseCursor(nullptr, CURSOR_ARROW);
    s.phase = 1;
    PrepareReinforcements();
    return true;
}

// Phase 1: side 0 deploys. False when the player ended the game there.
bool RunNodeDeployment(int n) {
    ScenarioRec& s = S();
    SetNodeMapFlags(n);
    s.turn = 0;
    PlaceUnitsAtStart(-1);
    PrepareReinforcements();
    RunDeployPhaseMenu(0);
    if (s.turn > kLastTurn) return false;
    s.phase = 2;
    return true;
}

bool IsMenuShownFor(int side) {
    const bool computerPlays = gComputerSide == side || gComputerSide == 3;
    return !computerPlays || (gComputerSide == 3 && gKeyInterrupt == 1);
}

void PlaySideExecution(int side) {
    if (S().turn > kLastTurn) return;
    RunComputerTurn(side);
    Trace("RunComputerTurn", side);
    RunTurnEndPhase(side);
    Trace("RunTurnEndPhase", side);
}

// Phases 3 and 4: the turns of the battle. False when a side's turn menu sends the player back
// to the main menu.
bool RunNodeBattle(int n) {
    ScenarioRec& s = S();
    if (s.phase == 3 && s.turn == 0)
        for (int side = 0; side < 2; ++side)
            if (gComputerSide != side && gComputerSide != 3) DigInUnits(side);
    PlaceUnitIdTags();
    for (int u = 0; u < UnitLoopCount(); ++u) {
        if (!gUnit[u].inUse) continue;
        SetUnitMapIcon(gUnit[u].side, u);
        SetUnitIcon(u);
    }
    for (;;) {
        SetNodeMapFlags(n);
        if (s.phase == 3) {
            if (s.turn == 0) {
                PrepareUnitsForBattle();
                for (int side = 0; side < 2; ++side)
                    PlanOpeningBombardment(side);
                RunTurnEndPhase(0);
                RunTurnEndPhase(1);
                s.turn = 1;
            }
            if (IsMenuShownFor(0) && RunOrdersPhaseMenu(0) == 0) return false;
            PlaySideExecution(0);
            if (s.turn > kLastTurn) return true;
            s.phase = 4;
        }
        if (s.phase == 4) {
            const uint8_t interrupted = gKeyInterrupt;
            if (IsMenuShownFor(1) && RunOrdersPhaseMenu(1) == 0) return false;
            PlaySideExecution(1);
            if (interrupted == 1) gKeyInterrupt = 1;
            if (s.turn > kLastTurn) return true;
            s.phase = 3;
            s.turn = static_cast<uint8_t>(s.turn + 1);
        }
        if (CheckBattleContinues() != 1 || s.turn > s.length || s.turn > kLastTurn) return true;
    }
}

// The tally and the branch of the battle just fought: the result's page and the save list.
// False when the force commander was lost, which ends the campaign at once.
bool BranchOnResult(int slot, int n) {
    ScenarioRec& s = S();
    TallyBattleResult();
    Trace("TallyBattleResult");
    if (IsForceCommanderLost(0)) {
        ShowSpecialBattleScreen(99);
        Trace("ShowSpecialBattleScreen", 99);
        return false;
    }
    s.phase = 5;
    const int result = s.results[0];
    if (result >= -2 && result <= 2) {
        ShowUserCampaignText(slot, n, result + 2, "Go On", 0);
        s.results[2] = static_cast<int16_t>(UserCampaignNextNode(gUserCamp, n, result));
    }
    RunSaveGameList(0);
    Trace("RunSaveGameList", 0);
    return true;
}

} // namespace

void RunUserCampaign(int slot) {
    ScenarioRec& s = S();
    // A saved game names its campaign's slot: one outside 0..1000 is a damaged file.
    if (s.campStarted != 0 && slot != ClampUserCampSlot(slot)) {
        ShowLoadFailure();
        return;
    }
    slot = ClampUserCampSlot(slot);
    if (!ReadUserCampaign(slot, 1)) return;
    if (gUserCamp.name[0] == 0) {
        char path[64];
        UserCampaignPath(path, sizeof path, slot);
        ShowFileError(path);
        return;
    }
    gCampNum = kUserCampaign;
    gGameQuit = 0;
    bool fixedStart = false;
    if (s.campStarted == 0) {
        if (!RunOpening(slot)) return;
        fixedStart = gUserCamp.coreType == UCAMP_FIXED_CORE;
    }
    // A saved game's node must be one of the campaign's, or the end mark its last branch left.
    if (s.results[2] < 0 || s.results[2] > USER_CAMP_END) {
        ShowLoadFailure();
        return;
    }
    while (s.results[2] < USER_CAMP_NODES) {
        SetOverviewMapFlag();
        gPref[PREF_POINT0] = 0;
        gPref[PREF_POINT1] = 0;
        const int n = s.results[2];
        if (s.phase == 0) {
            if (!SetUpNode(slot, n, fixedStart)) return;
            fixedStart = false;
        }
        if (s.phase == 1 && !RunNodeDeployment(n)) return;
        if (s.phase == 2) {
            s.turn = 0;
            s.phase = 3;
        }
        if ((s.phase == 3 || s.phase == 4) && !RunNodeBattle(n)) return;
        if (s.turn > kLastTurn || gGameQuit == 1) return;
        if (s.phase != 5 && !BranchOnResult(slot, n)) break;
        const int next = s.results[2];
        if (next < USER_CAMP_NODES) {
            s.phase = 0;
            s.year = Byte(gUserCamp.nodeYear[next]);
            s.month = Byte(gUserCamp.nodeMonth[next]);
            RefreshScreen();
            RecoverCrewsAfterBattle();
            ResetUnitsForNextBattle();
            UpdateCoreForceAfterBattle();
            Trace("UpdateCoreForceAfterBattle");
            RefitCoreForce();
            Trace("RefitCoreForce");
            s.results[3] = static_cast<int16_t>(s.results[3] + 1);
            ShowCampaignSummary(0);
            Trace("ShowCampaignSummary", 0);
        } else {
            UpdateCoreForceAfterBattle();
            Trace("UpdateCoreForceAfterBattle");
            s.results[3] = static_cast<int16_t>(s.results[3] + 1);
        }
    }
    ShowCampaignSummary(1);
    Trace("ShowCampaignSummary", 1);
}
