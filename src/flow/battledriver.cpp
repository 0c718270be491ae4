// The battle driver: a state machine on ScenarioRec.phase and ScenarioRec.turn. Set-up, map,
// both purchases, PBEM security, placement and both deployments, then the turn loop with the
// turn menus, the execution steps, the end test and the turn-end phases, and at the end the
// tally and the battle report. Every hand-over between players saves the game with the phase
// the next player starts in and returns to the main menu.
#include "flow/battledriver.h"
#include "rules/purchase/firstformation.h"
#include <algorithm>
#include <cstring>
#include <initializer_list>
#include "ai/autodeploy.h"
#include "ai/computerturn.h"
#include "ui/keywait.h"
#include "ai/openingplan.h"
#include "ai/focalpoint.h"
#include "data/emblems.h"
#include "flow/endtest.h"
#include "data/passwords.h"
#include "flow/linkexchange.h"
#include "rules/movement/overlays.h"
#include "flow/tally.h"
#include "flow/turnmenus.h"
#include "data/chunks.h"
#include "data/gamefiles.h"
#include "frontend/slotlists.h"
#include "data/gamestate.h"
#include "data/pbemsecurity.h"
#include "data/random.h"
#include "data/units.h"
#include "frontend/airstrikes.h"
#include "frontend/battleconditions.h"
#include "frontend/battlesetup.h"
#include "frontend/extraturns.h"
#include "frontend/loadedbattle.h"
#include "frontend/mapsides.h"
#include "mapgen/objectives.h"
#include "frontend/purchasescreen.h"
#include "frontend/securitymenu.h"
#include "frontend/startplacement.h"
#include "frontend/unitlistpanel.h"
#include "mapgen/locationpreset.h"
#include "data/orderstate.h"
#include "rules/fire/fireorder.h"
#include "flow/turnend.h"
#include "settings/cursors.h"
#include "data/battlestate.h"
#include "settings/preferences.h"
#include "rules/support/battlestart.h"
#include "rules/support/airmissions.h"
#include "ui/hoverhelp.h"
#include "ui/menus.h"
#include "ui/text.h"

namespace {

// Carries one battle through its stages, with the phase in gScenario deciding where play enters.
// RunNewBattle picks the entry point, and each stage stores the phase that the next one tests, so
// a new battle falls through the chain while a resumed one joins it midway. RunTurnLoop then
// alternates the halves of side 0 and side 1 until the end test stops it. Helpers that return
// false or HalfResult::Return mean that the driver must go back to its caller at once. A turn
// above 98 is the shared signal that the battle was left.
ScenarioRec& S() {
    return gScenario;
}

// Turn values above 98 double as an exit marker: BuySideByHand stores 100 on a cancel and
// PlaySide1Half stores 99 when a PBEM battle ends. Test this after each menu before changing the
// phase, or an abandoned battle would move on a stage.
bool IsBattleLeft() {
    return gScenario.turn > 98;
}

// The cast reads the word as unsigned, so a stored -1 becomes 65535 and passes the > 0 tests of
// the point functions.
uint16_t PreferencePoints(int word) {
    return static_cast<uint16_t>(gPref[word]);
}

// gComputerSide is 0 or 1 for the side the computer plays and 3 for both, so 2 leaves both sides
// to people.
bool IsTwoHumansWithoutPbem() {
    return gComputerSide == 2 && !IsPbemGame();
}

void SetDefaultHelpLine() {
    SetHelpLinePane(1, 2, 534, 16);
}

// In a tournament game neither the computer nor the player deploys here, and the caller simply
// carries on.
void DeploySide(int side) {
    if (gTournamentGame != 0) return;
    if (gCompDeploy[side]) {
        AutoDeploySide(side);
        TraceFlowCall("AutoDeploySide", side);
    } else {
        RunDeployPhaseMenu(side);
    }
}

// False when the purchase screen was cancelled (turn 100).
bool BuySideByHand(int side) {
    BuyFirstFormation(side);
    TraceFlowCall("BuyFirstFormation", side);
    // gMineBuy is shared by both sides. RunNewBattleSetup clears it ahead of side 0's purchase, so
    // only side 1 has to drop the other side's amount here.
    if (side == 1) gMineBuy = 0;
    const int done = SelectFormationScreen(side);
    TraceFlowCall("SelectFormationScreen", side);
    if (done == 0) {
        // Makes IsBattleLeft true, so the cancel is still visible after the false return.
        S().turn = 100;
        return false;
    }
    gMineBuy2[side] = gMineBuy;
    return true;
}

void BuySideByComputer(int side) {
    gMineBuy = 0;
    BuyComputerForce(side);
    TraceFlowCall("BuyComputerForce", side);
    gMineBuy2[side] = gMineBuy;
    DrawUnitListPanel(1, FirstSideUnit(side), 0, 0, -1);
}

void PlaceForces() {
    SetMouseCursor(nullptr, CURSOR_HOURGLASS);
    gTextBackground = -1;
    PlaceUnitsAtStart(-1);
    TraceFlowCall("PlaceUnitsAtStart", -1);
    SetMouseCursor(nullptr, CURSOR_ARROW);
}

void DigInBothSides() {
    DigInUnits(0);
    TraceFlowCall("DigInUnits", 0);
    DigInUnits(1);
    TraceFlowCall("DigInUnits", 1);
}

void AutoSavePbem(int side, int force) {
    AutoSavePbemGame(side, force);
    TraceFlowCall("AutoSavePbemGame", side);
}

// A hand-over between players keeps what was bought only in the saved file: leaving the list
// without saving offers it again unless the player confirms that the purchase is dropped.
void SaveGameList(int pbem) {
    for (;;) {
        const int saved = RunSaveGameList(pbem);
        TraceFlowCall("RunSaveGameList", pbem);
        // The question is asked only when the list came back without a save; any answer but a
        // confirmation opens the list again.
        if (saved || AskFileQuestion("Leave without saving? The forces bought are lost. Y/N")) return;
    }
}

// The PBEM hand-over save: every block plus the given chunks, one more quit counted for the player.
void SavePbemHandOver(int player, std::initializer_list<int32_t> extra) {
    // A local copy, so the added chunk ids stay out of the shared gChunkListAll and do not pile up
    // from one save to the next.
    int32_t list[CHUNK_LIST_LEN];
    std::memcpy(list, gChunkListAll, sizeof list);
    for (int32_t id : extra)
        AddChunkId(id, list);
    // Comes before the write, so whatever the file stores of the security record already counts
    // this quit.
    UpdatePbemSecurity(gPbemSlot, player, 0, 1);
    WriteGameFile(GAMEFILE_PBEM, gPbemSlot, 0, list);
    TraceFlowCall("WriteGameFile", GAMEFILE_PBEM, list);
}

void RunTurnEnd(int side) {
    RunTurnEndPhase(side);
    TraceFlowCall("RunTurnEndPhase", side);
}

// Not a plain query: the test resets and sets gBrokenSide and may draw random numbers and lengthen
// the game, so an additional call can change the outcome.
uint8_t TestBattleContinues() {
    const uint8_t continues = CheckBattleContinues();
    TraceFlowCall("CheckBattleContinues", continues);
    return continues;
}

// Runs for a side played by a person too; the orders menu before it is the only part that depends
// on who plays.
void RunExecution(int side) {
    RunComputerTurn(side);
    TraceFlowCall("RunComputerTurn", side);
}

// With gComputerSide 1, side 0 gets the menu and side 1 does not. With 3 neither does, until
// gKeyInterrupt is 1, which brings the menu up for both.
bool IsMenuShownFor(int side) {
    const bool computerPlays = gComputerSide == side || gComputerSide == 3;
    return !computerPlays || (gComputerSide == 3 && gKeyInterrupt == 1);
}

// Runs once, while the turn is still 0. Both sides plan their bombardment and fly their spotting
// runs before either turn end is processed. Setting the turn to 1 at the end keeps a game resumed
// later in phase 3 from repeating the opening.
void PlayOpening() {
    gViewSide = static_cast<int16_t>(gComputerSide == 0 ? 1 : 0);
    PrepareUnitsForBattle();
    TraceFlowCall("PrepareUnitsForBattle");
    for (int side = 0; side < 2; ++side) {
        PlanOpeningBombardment(side);
        TraceFlowCall("PlanOpeningBombardment", side);
        FlySpottingRuns(side);
        TraceFlowCall("FlySpottingRuns", side);
    }
    RunTurnEnd(0);
    RunTurnEnd(1);
    S().turn = 1;
}

void EndBattle() {
    // Set before the tally; a battle stored with phase 5 comes back here through RunNewBattle.
    S().phase = 5;
    TallyBattleResult();
    TraceFlowCall("TallyBattleResult");
}

// GoOn lets RunTurnLoop continue, Return leaves the driver without a tally because the game was
// handed over or the menu was quit, and EndBattle goes straight to the tally.
enum class HalfResult { GoOn, Return, EndBattle, SkipToEndTest };

// Order matters: opening, menu, execution, end test, turn end. A PBEM game leaves through a save
// on each path after the menu, while other games return GoOn and let the phase say whether side 1
// moves.
HalfResult PlaySide0Half() {
    ScenarioRec& s = S();
    const bool pbem = IsPbemGame();
    if (s.turn == 0) PlayOpening();
    if (IsMenuShownFor(0) && RunOrdersPhaseMenu(0) == 0) return HalfResult::Return;
    if (IsBattleLeft() && !pbem) return HalfResult::EndBattle;
    if (pbem && gTurnEnded == 0) {
        // A turn saved to be finished later is stored with the same phase, whatever the end test would say.
        SavePbemHandOver(0, {48, 49, 50, 55, 58, 60, 61});
        return HalfResult::Return;
    }
    // A battle left from the menu skips the execution but still goes through the end test, which
    // answers 0 for any turn above 98.
    if (!IsBattleLeft()) RunExecution(0);
    const uint8_t continues = TestBattleContinues();
    if (pbem && continues == 1) {
        RunTurnEnd(0);
        s.phase = 4;
        SavePbemHandOver(0, {48, 49, 50, 55, 58, 60, 61});
        return HalfResult::Return;
    }
    if (pbem) {
        RunTurnEnd(0);
        // The end test said stop. If the turn is above 98, the result is tallied and phase 9 makes
        // the next player open on the report. Otherwise phase 4 still gives side 1 its half of the
        // turn.
        if (IsBattleLeft()) {
            s.phase = 8;
            TallyBattleResult();
            TraceFlowCall("TallyBattleResult");
            s.phase = 9;
        } else {
            s.phase = 4;
        }
        SavePbemHandOver(0, {48, 49, 50, 55, 58});
        return HalfResult::Return;
    }
    // When the battle is over the phase stays 3, and RunTurnLoop reads that as the sign to skip
    // side 1.
    if (continues == 1) {
        RunTurnEnd(0);
        s.phase = 4;
    }
    return HalfResult::GoOn;
}

// Mirrors side 0's half, but returns only GoOn or Return; after GoOn the loop raises the turn and
// makes the final test.
HalfResult PlaySide1Half(bool menu) {
    ScenarioRec& s = S();
    const bool pbem = IsPbemGame();
    if (menu && IsMenuShownFor(1) && RunOrdersPhaseMenu(1) == 0) return HalfResult::Return;
    if (pbem && gTurnEnded == 0 && !IsBattleLeft()) {
        SavePbemHandOver(1, {48, 49, 50, 55, 58});
        return HalfResult::Return;
    }
    // A PBEM turn is executed only once the player has ended it; other games execute it whatever
    // gTurnEnded holds.
    if (!pbem || gTurnEnded == 1) RunExecution(1);
    const uint8_t continues = TestBattleContinues();
    if (pbem && continues == 1) {
        RunTurnEnd(1);
        s.phase = 3;
        // The Return below bypasses the increment in RunTurnLoop, so the turn has to go up here,
        // before the save.
        s.turn = static_cast<uint8_t>(s.turn + 1);
        SavePbemHandOver(1, {48, 49, 50, 55, 58});
        return HalfResult::Return;
    }
    if (pbem) {
        s.phase = 9;
        TallyBattleResult();
        TraceFlowCall("TallyBattleResult");
        s.phase = 8;
        // Set after the tally, so that TallyBattleResult still sees the turn the battle really
        // ended on.
        s.turn = 99;
        SavePbemHandOver(1, {48, 49, 50, 55, 58});
        return HalfResult::Return;
    }
    if (continues == 1) {
        RunTurnEnd(1);
        s.phase = 3;
    }
    return HalfResult::GoOn;
}

// Each pass is one game turn. A game resumed in phase 4 skips side 0's half on the first pass and
// starts with side 1.
void RunTurnLoop(bool resetKeyInterrupt) {
    if (resetKeyInterrupt) gKeyInterrupt = 0;
    ScenarioRec& s = S();
    for (;;) {
        bool side1Menu = true;
        if (s.phase == 3) {
            const HalfResult r = PlaySide0Half();
            if (r == HalfResult::Return) return;
            if (r == HalfResult::EndBattle) break;
            if (IsBattleLeft()) break;
            if (s.phase == 3) side1Menu = false; // side 0's half ended the battle: side 1 does not move
        }
        if (s.phase == 4 && side1Menu) {
            if (PlaySide1Half(true) == HalfResult::Return) return;
        }
        // The turn goes up before the end-of-turn test, so that side 0 gets no extra half-turn.
        if (s.turn < 99) s.turn = static_cast<uint8_t>(s.turn + 1);
        const uint8_t continues = TestBattleContinues();
        if (continues != 1 || s.turn >= 99) break;
    }
    EndBattle();
}

// The side-0 purchase and the first hand-over of a new battle; false when the driver returns.
bool RunNewBattleSetup() {
    ScenarioRec& s = S();
    gBrokenSide[0] = gBrokenSide[1] = 0;
    gWideRiver = 0;
    gBeach = 0;
    gMineBuy = 0;
    for (int side = 0; side < 2; ++side) {
        RemoveSideFormations(side);
        RemoveSideUnits(side);
    }
    // Draws of 1 and 2, for example, give a length of 18 turns before the extra turns of the
    // location are added.
    s.length = static_cast<uint8_t>(RandomBelow(4) + RandomBelow(4) + 15);
    gStopAction = 0;
    BattleSetupScreen();
    TraceFlowCall("BattleSetupScreen");
    gFigureStyle[0] = NationFigureStyle(s.nation[0]);
    gFigureStyle[1] = NationFigureStyle(s.nation[1]);
    // Two nations that share a figure style would look alike on the map, so side 1 switches to
    // style 3.
    if (gFigureStyle[0] == gFigureStyle[1]) gFigureStyle[1] = 3;
    // gStopAction was cleared just before the set-up screen, so a 1 here was set since then and
    // ends the set-up.
    if (gStopAction == 1) return false;

    SetDefaultHelpLine();
    AssignMapSides();
    // Kept aside and put back, so the value present after the set-up screen survives whatever
    // GenerateBattleConditions writes.
    const uint8_t visibility = s.visibility;
    GenerateBattleConditions();
    s.visibility = visibility;
    AllotAirStrikes();
    // The sum is capped before the cast: 250 plus 10 gives 255, where the byte alone would wrap
    // round to 4.
    s.length = static_cast<uint8_t>(std::min(255, s.length + ComputeExtraTurns(s.location)));
    s.wind = static_cast<uint8_t>(RandomBelow(6));
    std::memset(gLosList, 0, sizeof gLosList);

    // Marks a generated battle, for which CheckBattleContinues may add turns at random instead of
    // ending at a fixed length.
    s.isScenario = 0;
    if (gUseCustomMap) {
        RunLoadMapList();
        PlaceVictoryObjectives();
    } else {
        SetMouseCursor(nullptr, CURSOR_HOURGLASS);
        GenerateMapFromPreset(s.location);
        SetMouseCursor(nullptr, CURSOR_ARROW);
    }
    TraceFlowCall("MapReady", gUseCustomMap);

    // Must be zero before side 0 buys, since ComputeSide1Points later works from the amount found
    // here.
    gSpent = 0;
    gAllowed = ComputeSide0Points();
    // Mode 2 buys by hand whatever gCompBuy says, and mode 1 only when side 0 is not set to
    // computer buying. In the remaining cases the computer buys, and only then does the point
    // floor apply.
    if ((gHumanBuyMode == 1 && gCompBuy[0] == 0) || gHumanBuyMode == 2) {
        if (!BuySideByHand(0)) return false;
    } else {
        gAllowed = ApplyComputerPointFloor(gAllowed);
        BuySideByComputer(0);
    }

    // Stored before the security menu and the saves, so a game handed over here resumes with side
    // 1's purchase.
    s.phase = 6;
    // A tournament game has no hand-over at this point and goes directly on to the next stage.
    if (gTournamentGame == 0) {
        SecurityMenu(0);
        TraceFlowCall("SecurityMenu", 0);
        if (IsBattleLeft()) return false;
        if (IsPbemGame()) {
            SaveGameList(1);
            return false;
        }
        if (gComputerSide == 2) {
            SaveGameList(0);
            return false;
        }
    }
    return true;
}

// Step B: side 1's purchase; false when the driver returns.
bool RunSide1Purchase() {
    ScenarioRec& s = S();
    if (gComputerSide != 3) gTextBackground = -1;
    gAllowed = ComputeSide1Points();
    if (gTournamentGame == 0) {
        if (IsTwoHumansWithoutPbem()) {
            if (!BuySideByHand(1)) return false;
            // Phase 10 holds only during side 1's deployment: a game stored meanwhile re-enters
            // there through RunNewBattle. It becomes 7 before the hand-over save, which takes the
            // next player to placement and side 0's deployment.
            s.phase = 10;
            PlaceForces();
            RunDeployPhaseMenu(1);
            if (IsBattleLeft()) return false;
            s.phase = 7;
            SaveGameList(0);
            return false;
        }
        if (gCompBuy[1] == 0) {
            if (!BuySideByHand(1)) return false;
        } else {
            BuySideByComputer(1);
        }
    }
    s.phase = 7;
    SecurityMenu(1);
    TraceFlowCall("SecurityMenu", 1);
    return !IsBattleLeft();
}

} // namespace

// Year 50 with a draw of 1200 gives 1200 + 400 + 500 = 2100 points. A preference above 0 replaces
// that sum, and the mission caps are applied last, so they limit the preference too: 30000 becomes
// 26000 for a defender.
int32_t ComputeSide0Points() {
    const ScenarioRec& s = gScenario;
    int32_t allowed = RandomBelow(2500) + (static_cast<int32_t>(s.year) - 46) * 100 + 500;
    if (PreferencePoints(PREF_POINT0) > 0) allowed = PreferencePoints(PREF_POINT0);
    if (s.mission[0] == MISSION_DEFEND)
        allowed = std::min<int32_t>(allowed, 26000);
    else if (s.mission[0] == MISSION_DELAY)
        allowed = std::min<int32_t>(allowed, 32500);
    return allowed;
}

int32_t ApplyComputerPointFloor(int32_t allowed) {
    const uint8_t mission = gScenario.mission[0];
    const int32_t floor = (mission == MISSION_ASSAULT || mission == MISSION_ADVANCE) ? 300 : 150;
    return std::max(allowed, floor);
}

// Takes its percentage from side 1's own mission: 1000 points spent against an entry of 278 give
// 2780, and against 36 give 360, with fractions dropped. When both sides advance they get equal
// points. A preference above 0 overrides either result. Call it once per purchase, because it
// clears gSpent.
int32_t ComputeSide1Points() {
    const ScenarioRec& s = gScenario;
    // Spending beyond the allowance must not raise side 1's share.
    gSpent = std::min(gSpent, gAllowed);
    int32_t allowed;
    if (s.mission[0] == MISSION_ADVANCE && s.mission[1] == MISSION_ADVANCE)
        allowed = gSpent;
    else if (s.mission[1] <= MISSION_DEFEND)
        allowed = static_cast<int32_t>(gMissionPointPercent[s.mission[1]]) * gSpent / 100;
    else
        allowed = gSpent; // a mission code outside the table buys what side 0 spent
    if (PreferencePoints(PREF_POINT1) > 0) allowed = PreferencePoints(PREF_POINT1);
    gSpent = 0;
    gAllowed = allowed;
    return allowed;
}

// The switch handles the phases that need special entry. Those that break, and phases without a
// case, reach the chain below, where every stage checks the phase for itself.
void RunNewBattle() {
    ScenarioRec& s = S();
    ClearActiveMenus();
    ResetFocalPoints(); // a new battle, or a saved one resumed, chooses its focal hexes afresh
    gCamp = 0;
    gGameQuit = 0;
    gInEditor = 0;
    s.campStarted = 0;
    s.menLost[0] = s.menLost[1] = 0;
    std::memset(s.lossesTotal, 0, sizeof s.lossesTotal);
    TraceFlowCall("RunNewBattle", s.phase);

    switch (s.phase) {
    case 3:
        RunTurnLoop(false);
        return;
    case 8:
    case 9:
        ShowBattleReport();
        return;
    case 10:
        s.turn = 0;
        DeploySide(1);
        if (IsBattleLeft()) return;
        s.phase = 1;
        break;
    case 5:
        // Counts the turn forward without playing it until the end test gives in or 99 is reached,
        // then tallies.
        while (TestBattleContinues() == 1 && s.turn < 99)
            s.turn = static_cast<uint8_t>(s.turn + 1);
        EndBattle();
        return;
    case 222:
        // Phase 222 only turns into 6 and is autosaved; side 1's purchase waits for the next
        // entry.
        s.phase = 6;
        AutoSavePbem(0, 1);
        return;
    default:
        break;
    }

    // The station in link mode 2 takes its battle from the other one, so it skips the set-up even
    // though its phase may have been 0.
    const bool linkReceived = ReceiveLinkData(2);
    if (!linkReceived && s.phase == 0 && !RunNewBattleSetup()) return;

    // On the first link station this sends the set-up and skips phases 6, 7 and 1, which the
    // second station works through. The first then waits in ReceiveLinkData(1) for the result.
    if (!SendLinkSetup()) {
        if (s.phase == 6 && !RunSide1Purchase()) return;
        if (s.phase == 7) {
            PlaceForces();
            s.phase = 1;
            if (IsPbemGame()) AutoSavePbem(1, 0);
        }
        if (s.phase == 1) {
            // Turn 0 is what makes PlaySide0Half play the opening.
            s.turn = 0;
            if (IsTwoHumansWithoutPbem()) {
                PlaceForces();
                RunDeployPhaseMenu(0);
                if (IsBattleLeft()) return;
                s.phase = 3;
                DigInBothSides();
                RunTurnLoop(false);
                return;
            }
            DeploySide(1);
            if (IsBattleLeft()) return;
            s.phase = 2;
            if (IsPbemGame()) {
                // The PBEM game stops here with phase 2, so side 0 deploys on the next entry.
                AutoSavePbem(0, 0);
                return;
            }
        }
    }
    ReceiveLinkData(1);
    // The second station sends its state here and leaves side 0's deployment to the first, where
    // SendLinkState returns false.
    if (s.phase == 2 && !SendLinkState()) {
        s.turn = 0;
        DeploySide(0);
        if (IsBattleLeft()) return;
        s.phase = 3;
        DigInBothSides();
        // Unlike the autosave after side 1's deployment, this one does not return: side 0 goes
        // straight on into its first turn.
        if (IsPbemGame()) AutoSavePbem(1, 0);
    }
    if (s.phase == 3 || s.phase == 4) RunTurnLoop(true);
}
