// The commands of the orders phase: every button of the command bar and every key of the key
// table, in the order of steps each one takes.
#include <cstdio>

#include "rules/fire/reactionfire.h"
#include "rules/fire/enemyawareness.h"
#include "data/passwords.h"
#include "ui/helpscreens.h"
#include "view/mapdraw.h"
#include "view/mapview.h"
#include "rules/movement/overlays.h"
#include "view/overview.h"
#include "flow/replay.h"
#include "data/gamestate.h"
#include "ui/pauses.h"
#include "data/pbemsecurity.h"
#include "data/random.h"
#include "frontend/slotlists.h"
#include "data/units.h"
#include "frontend/battleconditions.h"
#include "frontend/encyclopaedia.h"
#include "frontend/preferencesscreen.h"
#include "ui/palette.h"
#include "ui/pictures.h"
#include "flow/ordersloop.h"
#include "orders/bombardmenu.h"
#include "orders/hqmenu.h"
#include "orders/navigation.h"
#include "data/orderstate.h"
#include "orders/standorders.h"
#include "rules/movement/undo.h"
#include "orders/unitlist.h"
#include "orders/unitpanel.h"
#include "orders/unitscreens.h"
#include "rules/support/prioritytargets.h"
#include "rules/fire/fireorder.h"
#include "rules/fire/destroy.h"
#include "rules/fire/smoke.h"
#include "rules/movement/crews.h"
#include "rules/movement/engineers.h"
#include "rules/movement/rally.h"
#include "rules/movement/shots.h"
#include "rules/movement/spotting.h"
#include "rules/movement/transport.h"
#include "settings/config.h"
#include "ui/keywait.h"
#include "settings/preferences.h"
#include "ui/input.h"
#include "ui/screen.h"
#include "ui/text.h"
#include "ui/textviewer.h"

namespace {

// RunOrdersCommand takes button ids and RunOrdersKey takes keys; both work on the OrdersLoopRec,
// whose unit may change and whose redraw and done flags steer the loop that called them. Commands
// that need a unit run after an IsLoopUnit test, because the helpers use loop.unit as an index
// into gUnit and gLoc. The fire commands share one order of steps: clear missionState, execute the
// fire order, read gFireOrderFired, update the spotting and set kMissionFired. A command that ends
// the phase sets gOrdersPhaseOver together with loop.done.
constexpr int kCrewEntry = 249;
constexpr int kMissionFired = 222;
constexpr int kMissionCleared = 6;

const char kOffMap[] = "Not available if off map! ..";

// A line in the cleared message panel at (16, 8), then a key or a click is awaited; the key is
// given back (lower-cased), the click forgotten.
int AskInMessagePanel(const char* question, int colour = 13) {
    ShowPanelLine(16, 8, question, colour);
    WaitForKeyOrClick();
    // The key is cut to its low byte and capitals are lowered, 'Y' (89) to 'y' (121), so callers
    // need to compare with lower case letters alone.
    int key = gKey & 0xFF;
    if (key >= 'A' && key <= 'Z') key += 'a' - 'A';
    gKey = 0;
    ClearMessagePanel();
    gTextColour = 10;
    return key;
}

// A message at (5, 5) of the cleared message panel for 1000 ms.
void ShowToggleMessage(const char* text) {
    ShowPanelLine(5, 5, text);
    DelayMs(1000);
    gTextColour = 10;
}

// The fire order with the mission state around it and the spotting update when a slot fired;
// true when a slot fired.
bool FireWithMissionState(int unit) {
    gUnit[unit].missionState = 0;
    ExecuteFireOrder(unit, -1);
    const bool fired = gFireOrderFired != 0;
    if (fired) UpdateSpotting(unit, 2, 0);
    // The shooter may be lost during its own fire order, so the index is tested again before the
    // state is written.
    if (IsLoopUnit(unit)) gUnit[unit].missionState = kMissionFired;
    return fired;
}

bool IsSupportCategory(int unit) {
    const int c = UnitCategory(unit);
    return c == CAT_GUN || c == CAT_INFANTRY || c == CAT_INFANTRY_SUPPORT;
}

// The enemy's artillery may answer a unit that fired, at a hex near it.
void InviteCounterFire(int unit, int side, int chance) {
    // Two draws below 3 are subtracted, so the column shifts by -2 to 2, with 0 the likeliest: a
    // unit at column 10 that draws 2 and 0 gets the answer at column 12. The row does not shift.
    const int a = RandomBelow(3);
    const int b = RandomBelow(3);
    CallFireOnHex(static_cast<int16_t>(gLoc[unit].x + a - b), gLoc[unit].y, static_cast<int16_t>(chance),
                  static_cast<int16_t>(side));
}

void SnapshotAndShow(OrdersLoopRec& loop, int unit) {
    MakeCurrentUnit(loop, unit);
    SaveUndoSnapshot(loop.unit);
    CentreOnUnit(loop.unit);
    ShowMoveRadius(loop.unit);
}

void FireCommand(OrdersLoopRec& loop) {
    const int unit = loop.unit;
    if (!gCanFire || gUnit[unit].status >= UNIT_RETREATING) return;
    if (IsUnitOffMap(unit)) {
        ShowRefusal(kOffMap);
        return;
    }
    // Read before firing, since the chance of an answer at the end depends on the order the unit
    // had: 10 below ORDER_BOMBARD, 15 from it on.
    const int order = gUnit[unit].target;
    gUnit[unit].missionState = 0;
    // gCommandedFire is raised for an area order alone and lowered after the fire whatever the
    // order was, so that later fire does not run under it.
    if (order == ORDER_AREA_FIRE) gCommandedFire = 1;
    ExecuteFireOrder(unit, -1);
    const bool fired = gFireOrderFired != 0;
    if (fired) UpdateSpotting(unit, 2, 0);
    gCommandedFire = 0;
    gUnit[unit].missionState = kMissionFired;
    ShowMoveRadius(unit);
    if (fired) InviteCounterFire(unit, loop.side, order < ORDER_BOMBARD ? 10 : 15);
}

void AreaFireCommand(OrdersLoopRec& loop) {
    const int unit = loop.unit;
    if (IsUnitOffMap(unit)) {
        ShowRefusal(kOffMap);
        return;
    }
    if (gUnit[unit].status > UNIT_PINNED) return;
    ShadeHexesOutsideArc(unit);
    CentreOnUnit(unit);
    gPickingAreaTarget = 1;
    const int range = RunBombardMenu(unit, 0);
    gPickingAreaTarget = 0;
    UnitRec& u = gUnit[unit];
    // A range from 1 to 98 is a picked target; 0, 99 and beyond drop the order. The target hex is
    // then put past gMaxX and gMaxY, so that no old target stays behind: with gMaxX at 40, targetX
    // becomes 41.
    if (range < 1 || range > 98) {
        u.target = ORDER_NONE;
        u.missionState = kMissionCleared;
        u.targetX = static_cast<uint8_t>(gMaxX + 1);
        u.targetY = static_cast<uint8_t>(gMaxY + 1);
        return;
    }
    u.target = ORDER_AREA_FIRE;
    u.missionState = 0;
    gCommandedFire = 1;
    ExecuteFireOrder(unit, -1);
    gCommandedFire = 0;
    const bool fired = gFireOrderFired != 0;
    if (fired) UpdateSpotting(unit, 2, 0);
    u.missionState = kMissionFired;
    if (!fired) return;
    InviteCounterFire(unit, loop.side, IsSupportCategory(unit) ? 15 : 10);
    if (gLoc[unit].hidden) {
        int16_t enemy = -1;
        const int d = FindNearestEnemy(unit, &enemy);
        // A hidden unit may show itself by firing: with the nearest enemy at 15 or closer it takes
        // a draw above 90, from 16 to 30 one above 95, and farther away it stays hidden. At
        // distance 20, a draw of 93 keeps it hidden.
        if ((d <= 15 && RandomBelow(99) > 90) || (d > 15 && d <= 30 && RandomBelow(99) > 95))
            gLoc[unit].hidden = 0;
    }
}

void DirectSmokeCommand(OrdersLoopRec& loop) {
    const int unit = loop.unit;
    if (IsUnitOffMap(unit)) {
        ShowRefusal(kOffMap);
        return;
    }
    if (ShotsAvailable(unit, 0, 0) == 0 || gUnit[unit].status >= UNIT_RETREATING) return;
    const int range = RunBombardMenu(unit, 0);
    // A range of 99 or more leaves the unit's present order untouched, because the new one is
    // written after this test.
    if (range >= 99) return;
    gUnit[unit].target = ORDER_DIRECT_SMOKE;
    // The answer is called on the unit's own hex, without the scatter of InviteCounterFire, and
    // with a chance of 33 for the support categories and 10 for the others.
    if (FireWithMissionState(unit))
        CallFireOnHex(gLoc[unit].x, gLoc[unit].y, static_cast<int16_t>(IsSupportCategory(unit) ? 33 : 10),
                      static_cast<int16_t>(loop.side));
}

void BombardCommand(OrdersLoopRec& loop) {
    // This command is reached without a test for a current unit, so it finds one itself: the
    // side's first unit when none is valid or the current one belongs to the other side.
    if (!IsLoopUnit(loop.unit) || !IsLoopUnit(gCurrentUnit) || gUnit[loop.unit].side != loop.side)
        MakeCurrentUnit(loop, FirstSideUnit(loop.side));
    const int unit = loop.unit;
    if (!IsLoopUnit(unit)) return;
    if (CanCallArtillery(unit)) {
        // The markers are there just while the menu is open, so they are removed before the view
        // is centred again.
        ShowPlanMarkers();
        RunBombardMenu(unit, 1);
        RemovePlanMarkers();
        CentreViewOnHex(gLoc[unit].x, gLoc[unit].y, 1, gOrdersSide);
        return;
    }
    ClearMessagePanel();
    PrintTextAt(16, 16, "%.15s cannot assign artillery", gUnit[unit].name);
    RefreshScreenForPane(PANE_MESSAGE);
    WaitMessageDelay();
}

void UnitListCommand(OrdersLoopRec& loop) {
    const int picked = RunUnitListScreen(loop.side, 1);
    if (!IsLoopUnit(picked)) return;
    // A picked passenger is replaced by the unit that carries it, the outermost one if carriers
    // are nested, and the status test looks at that unit.
    const int u = OutermostCarrier(picked);
    if (!IsLoopUnit(u) || gUnit[u].status >= UNIT_ABANDONED) return;
    MakeCurrentUnit(loop, u);
    SaveUndoSnapshot(u);
    if (gLoc[u].x < gMaxX) ShowMoveRadius(u);
    CentreOnUnit(u);
    // A unit at or past column gMaxX is not on the map, so it gets no move radius and its info
    // screen opens instead.
    if (gLoc[u].x < gMaxX) return;
    RestoreBattleScreen();
    RedrawMapView(1, loop.side);
    if (RunUnitInfoScreen(u)) UpdateSpotting(u, 1, 0);
}

void HeadquartersCommand(OrdersLoopRec& loop) {
    if (!IsLoopUnit(loop.unit)) return;
    const int formation = RunHeadquartersMenu(gCurrentFormation);
    gCurrentFormation = static_cast<int16_t>(formation);
    LayOutScreen();
    // The menu is cleared before the map is centred, whose overview presents a frame.
    RestoreBattleScreen();
    // The menu may have changed gCurrentUnit, so a valid value there comes before the unit the
    // loop knew.
    int u = IsLoopUnit(gCurrentUnit) ? gCurrentUnit : loop.unit;
    u = OutermostCarrier(u);
    if (!IsLoopUnit(u)) return;
    loop.unit = u;
    SaveUndoSnapshot(u);
    ShowMoveRadius(u);
    CentreOnUnit(u);
}

void EndTurnCommand(OrdersLoopRec& loop) {
    DrawRegionBackdrop(PANE_MESSAGE, 0, 0);
    if (AskInMessagePanel("Do you want to end your turn now? Y/N") != 'y') return;
    // The phase is set before the save so that the saved game carries it: 3 for side 1, 4 for side
    // 0. EndGameCommand pairs them the other way round, for a turn that is not finished yet.
    if (IsPbemGame()) gScenario.phase = static_cast<uint8_t>(loop.side == 1 ? 3 : 4);
    AutoSaveGame(loop.side);
    // gTurnEnded tells the two ways out apart: it is 1 here and 0 in EndGameCommand, while both
    // set gOrdersPhaseOver and loop.done.
    gTurnEnded = 1;
    gOrdersPhaseOver = 1;
    loop.done = true;
}

void EndGameCommand(OrdersLoopRec& loop) {
    const bool pbem = IsPbemGame();
    const char* question =
        pbem ? "SAVE this turn now and finish it later? Y/N " : "Do you really want to end the game  Y/N ";
    if (AskInMessagePanel(question, 11) != 'y') return;
    if (pbem) {
        ClearMessagePanel();
        gTextColour = 14;
        PrintTextAt(
            16, 8,
            "REMEMBER! - this is NOT YET a finished PBEM turn so DO NOT send it to your PBEM Opponent");
        PrintTextAt(16, 17,
                    "UNTIL you have come back and COMPLETED it with the end turn button (BLUE > triangle)");
        RefreshScreenForPane(PANE_MESSAGE);
        DelayMs(2000);
        gTextColour = 11;
        PrintTextAt(16, 27, "(press any key to continue..)");
        RefreshScreenForPane(PANE_MESSAGE);
        WaitForKeyOrClick();
        gKey = 0;
        gScenario.phase = static_cast<uint8_t>(loop.side == 0 ? 3 : 4);
        gPbemTurnPaused = 1;
    }
    gTextColour = 11;
    gGameEndedByPlayer = 0;
    if (!pbem) {
        // Outside email play the turn number jumps to 99 and gGameEndedByPlayer is set; a paused
        // email turn keeps its turn number and leaves that flag at 0.
        gScenario.turn = 99;
        gGameEndedByPlayer = 1;
    }
    gTurnEnded = 0;
    gOrdersPhaseOver = 1;
    loop.done = true;
    gTextColour = 10;
}

void ReplayCommand(OrdersLoopRec& loop) {
    // Here 'n' alone calls it off and another key starts the replay, whereas the questions for
    // ending the turn or game and for bailing out need a 'y' to go ahead.
    if (AskInMessagePanel("Replay last player's Turn? (Y/N)") == 'n') return;
    if (!ReplayLastTurn(loop.side)) ShowRefusal("Replay not available");
}

// Ask first: the passengers get out only when the crew really leaves.
void BailOutCommand(OrdersLoopRec& loop) {
    const int unit = loop.unit;
    if (IsUnitOffMap(unit)) {
        ShowRefusal("Not available if off map!");
        return;
    }
    if (gUnit[unit].status > UNIT_PINNED) {
        ShowRefusal("Not available if fleeing!");
        return;
    }
    if (AskInMessagePanel("Really bail out the crew (Y/N) ? ..") != 'y') return;
    const int out = EjectPassengers(unit, 1, 0, 0, 0);
    // With -2 or -3 the passengers could not get out here, and the crew then stays as well. Other
    // answers go on to the crew.
    if (out == -2 || out == -3) {
        if (out == -2)
            ShowUnitMessage(unit, "<<< %.15s CANNOT UNLOAD HERE>>>", gUnit[unit].name);
        else
            ShowUnitMessage(unit, "<<<YOU CANNOT UNLOAD HERE>>>");
        DelayMs(1000);
        return;
    }
    const int crew = BailOutCrew(unit, 1, 0);
    if (!IsLoopUnit(crew)) return;
    MakeCurrentUnit(loop, crew);
    UpdateSpotting(crew, 1, 0);
}

void DebugCommand(OrdersLoopRec& loop, int id) {
    if (!gCheatOn || IsPbemGame()) return;
    if (id <= 781) {
        // Ids 777 to 781 become the end codes 1 to 5, so 779 gives 3. The turn number 99 goes with
        // them, as when the player ends the game.
        gEndBattleCode = static_cast<int8_t>(id - 776);
        gScenario.turn = 99;
        gOrdersPhaseOver = 1;
        loop.done = true;
        return;
    }
    const int unit = loop.unit;
    if (!IsLoopUnit(unit)) return;
    if (id == 782) {
        DestroyUnit(unit, 1, -1);
        MakeCurrentUnit(loop, NextUnit(unit, loop.side, 0));
        return;
    }
    if (id == 784) {
        // The command works from either side: a selected crew goes in as the second argument, a
        // selected vehicle as the first, and -1 takes the place of the partner that is not given.
        const bool crew = gUnit[unit].oobEntry == kCrewEntry;
        const int vehicle = crew ? RemanVehicle(-1, unit, 0) : RemanVehicle(unit, -1, 0);
        if (IsLoopUnit(vehicle)) MakeCurrentUnit(loop, vehicle);
    }
}

// Commands that need a current unit; false when the id is none of them.
bool RunUnitCommand(OrdersLoopRec& loop, int id) {
    // RunOrdersCommand tests loop.unit before it calls this, so the cases may use it as an index
    // without a test of their own.
    const int side = loop.side;
    const int unit = loop.unit;
    switch (id) {
    case 5:
        ClearDarkHexes();
        SnapshotAndShow(loop, PreviousUnit(unit));
        return true;
    case 4:
        ClearDarkHexes();
        SnapshotAndShow(loop, NextUnit(unit, side, 0));
        return true;
    case 3:
        SnapshotAndShow(loop, NextFormationHQ(unit));
        return true;
    case 12: {
        if (IsUnitOffMap(unit)) {
            ShowRefusal(kOffMap);
            return true;
        }
        ClearDarkHexes();
        const int next = RunLoadUnloadScreen(unit);
        if (next != unit && IsLoopUnit(next)) {
            MakeCurrentUnit(loop, next);
            ShowMoveRadius(next);
            SaveUndoSnapshot(next);
        }
        PlaceUnitIdTags();
        return true;
    }
    case 25:
        RunFireRangeScreen(unit);
        return true;
    case 9:
        AttemptRally(unit, 1);
        return true;
    case 15:
        FireCommand(loop);
        return true;
    case 14:
        if (IsUnitOffMap(unit)) {
            ShowRefusal(kOffMap);
            return true;
        }
        UpdateSpotting(unit, 3, 1);
        RunTargetScreen(unit, gUnit[unit].target);
        return true;
    case 20:
        AreaFireCommand(loop);
        return true;
    case 21:
        DirectSmokeCommand(loop);
        return true;
    case 910:
        UnitListCommand(loop);
        return true;
    case 6:
        HeadquartersCommand(loop);
        return true;
    case 783:
        BailOutCommand(loop);
        return true;
    case 202:
        ShadeHexesOutOfSight(unit);
        return true;
    case 221: {
        int16_t chosen = static_cast<int16_t>(unit);
        RunSetRallyPointScreen(&chosen);
        if (IsLoopUnit(chosen)) MakeCurrentUnit(loop, chosen);
        return true;
    }
    default:
        return false;
    }
}

void ZoomBy(int side, int step) {
    const int level = gZoom + step;
    // Levels run from 0 to 5. A step past either end keeps the zoom but still centres the view on
    // the cursor hex.
    if (level >= 0 && level <= 5) SetZoomLevel(level);
    CentreViewOnHex(gCursorX, gCursorY, 0, side);
    DrawOverviewMap(side, 1);
}

// A note that waits for a key or a click.
void ShowNoteUntilKey(const char* text) {
    ShowPanelLine(16, 8, text);
    WaitForKeyOrClick();
    gKey = 0;
    gTextColour = 10;
}

void SmokeDischargersKey(int unit) {
    const UnitRec& u = gUnit[unit];
    if (!IsUnitOffMap(unit) && u.status < UNIT_RETREATING && u.airState != 4 && u.airState != 5) {
        FireSmokeDischargers(unit);
        return;
    }
    // The refusals take the conditions of the test above one after the other, so what remains for
    // the last one is the retreating status.
    if (IsUnitOffMap(unit))
        ShowRefusal(kOffMap);
    else if (u.airState == 4)
        ShowRefusal("Not available to swimming DD tank! ..");
    else if (u.airState == 5)
        ShowRefusal("Not available to snorkelling tank! ..");
    else
        ShowRefusal("Not available if fleeing! ..");
}

bool IsObserverClass(int c) {
    return c == 63 || c == 229 || c == 243 || c == 57 || c == 204 || c == 55;
}

void NlosKey(int unit) {
    const UnitRec& u = gUnit[unit];
    if (u.status >= UNIT_RETREATING) {
        ShowRefusal("NLOS not available if fleeing! ..");
    } else if (!IsObserverClass(u.unitClass)) {
        ShowRefusal("Not an Observer! ..");
    } else if (IsUnitOffMap(unit)) {
        ShowRefusal(kOffMap);
    } else {
        UpdateSpotting(unit, 3, 1);
        RunNlosTargeting(unit);
    }
}

void FireOneWeaponKey(int unit) {
    const UnitRec& u = gUnit[unit];
    if (!gCanFire || u.status >= UNIT_RETREATING) return;
    if (u.target < 0 || u.target > 1000) {
        ShowRefusal("Unit has no direct fire target selected! ..");
    } else if (IsUnitOffMap(unit)) {
        ShowRefusal(kOffMap);
    } else {
        ShowWeaponChoice(unit);
        RefreshScreen();
        WaitForKeyOrClick();
        // The digit gives the slot counted from 1: '3' gives 3, while Escape (27 - 48 = -21) falls
        // outside 1 to 4 and fires nothing.
        const int n = (gKey & 0xFF) - '0';
        gKey = 0;
        if (n >= 1 && n <= 4) {
            gChosenSlot = static_cast<uint8_t>(n);
            gUnit[unit].missionState = 0;
            ExecuteFireOrder(unit, -1);
            // The choice must go back to 0, or a later fire order would still find the slot picked
            // here.
            gChosenSlot = 0;
            if (gFireOrderFired) UpdateSpotting(unit, 2, 0);
            if (IsLoopUnit(unit)) gUnit[unit].missionState = kMissionFired;
        }
        gChosenSlot = 0;
    }
    ShowMoveRadius(unit);
}

} // namespace

void RunOrdersCommand(OrdersLoopRec& loop, int id) {
    const int side = loop.side;
    bool known = true;
    switch (id) {
    case 2:
        StopPaletteCycling();
        ShowHelpScreen(2);
        break;
    case 7:
        BombardCommand(loop);
        break;
    case 18:
        ZoomBy(side, 1);
        break;
    case 19:
        ZoomBy(side, -1);
        break;
    case 17:
        gShowSmoke = static_cast<uint8_t>(1 - gShowSmoke);
        ClearDarkHexes();
        break;
    case 13:
        if (IsPbemGame())
            ShowNoteUntilKey("Undo may not be used in email games.  Press a key to continue...");
        else
            UndoLastMove();
        break;
    case 401:
        RunEncyclopaediaScreen();
        break;
    case 219:
        EndGameCommand(loop);
        break;
    case 22:
        if (IsPbemGame())
            ShowNoteUntilKey("Email Games are auto-saved.  Press any key to continue game...");
        else
            RunSaveGameList(0);
        break;
    case 26:
        EndTurnCommand(loop);
        break;
    case 201:
        RunPreferencesScreen(0, 0);
        break;
    case 222:
        ShowBattleSummary(side);
        break;
    case 786:
        ReplayCommand(loop);
        break;
    default:
        // 783 lies within the debug range but is the bail-out command, so it goes on to
        // RunUnitCommand. A debug id that DebugCommand refuses still counts as known and causes a
        // redraw.
        if (id >= 777 && id <= 784 && id != 783)
            DebugCommand(loop, id);
        else
            known = IsLoopUnit(loop.unit) && RunUnitCommand(loop, id);
        break;
    }
    // An id that nothing handled, or a unit command without a valid unit, asks for no redraw.
    if (known) loop.redraw = true;
}

void RunOrdersKey(OrdersLoopRec& loop, int key) {
    const int side = loop.side;
    const int unit = loop.unit;
    switch (key) {
    case '.':
        gPref[PREF_HEX_SIDE] = static_cast<int16_t>(1 - gPref[PREF_HEX_SIDE]);
        break;
    case '1':
        ShowPbemSecurityReport(1);
        break;
    case '5':
        gShowUnitLabels = static_cast<uint8_t>(1 - gShowUnitLabels);
        break;
    case 13:
        gLeftButton = 1; // Enter clicks where the mouse is
        // This leaves without a redraw of its own, since the key does no more than set the button
        // state.
        return;
    case '\\':
        ShowObjectiveFlags(0, 1);
        // The text is chosen after ShowObjectiveFlags has run, so it reports the preference as it
        // stands then.
        ShowToggleMessage(gPref[PREF_OBJ_FLAGS] == 1 ? "Victory hex display ENABLED"
                                                     : "DISABLED Victory hex display");
        break;
    case 'a':
        // HandleLeftClick reads this switch: at 1 a click on an empty hex moves the whole
        // formation, at 0 just the current unit.
        gFormationMoveOn = static_cast<uint8_t>(1 - gFormationMoveOn);
        break;
    case 'm':
        gShowMapText = static_cast<uint8_t>(1 - gShowMapText);
        ShowToggleMessage(gShowMapText ? "Map text ENABLED" : "Map text OFF");
        break;
    case '|':
        gHideWrecks = static_cast<uint8_t>(1 - gHideWrecks);
        ShowToggleMessage(gHideWrecks ? "DISABLED wrecks display" : "ENABLED wrecks display");
        break;
    default:
        // The keys from here on act on a unit; without a valid one they are ignored and cause no
        // redraw.
        if (!IsLoopUnit(unit)) return;
        switch (key) {
        case ' ':
            if (RunUnitInfoScreen(unit)) {
                RestoreBattleScreen();
                RedrawMapView(0, side);
                RefreshScreenForPane(PANE_SCREEN);
                UpdateSpotting(unit, 1, 0);
            }
            break;
        case '0':
            RunOpFireFilterScreen(unit);
            break;
        case '8':
            ReverseUnit(unit, side, 1);
            ShowMoveRadius(unit);
            break;
        case '`':
        case 'd':
            SmokeDischargersKey(unit);
            break;
        case 'c':
            OrderTakeCover(unit, 0);
            break;
        case 'i':
            NlosKey(unit);
            break;
        case 'w':
            FireOneWeaponKey(unit);
            break;
        default:
            return;
        }
        break;
    }
    loop.redraw = true;
}
