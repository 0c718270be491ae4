// The commands of the DEPLOY screen: every button of the deploy mode and of the two map viewers,
// and the keys without a button.
#include <cstdio>

#include "ai/autodeploy.h"
#include "data/battlestate.h"
#include "data/emblems.h"
#include "ui/helpscreens.h"
#include "view/mapdraw.h"
#include "view/mapinput.h"
#include "view/mapview.h"
#include "rules/movement/overlays.h"
#include "data/formations.h"
#include "orders/auxstatus.h"
#include "data/gamestate.h"
#include "data/passwords.h"
#include "ui/pauses.h"
#include "data/pbemsecurity.h"
#include "frontend/slotlists.h"
#include "data/units.h"
#include "frontend/buildmenu.h"
#include "rules/movement/deployatcursor.h"
#include "frontend/deployloop.h"
#include "frontend/deployscreen.h"
#include "frontend/changeunit.h"
#include "frontend/objectiveeditor.h"
#include "frontend/uniteditor.h"
#include "frontend/battleconditions.h"
#include "frontend/encyclopaedia.h"
#include "mapgen/objectives.h"
#include "frontend/playercontrol.h"
#include "frontend/preferencesscreen.h"
#include "rules/movement/reinforcementsetup.h"
#include "frontend/securitymenu.h"
#include "frontend/landingcraft.h"
#include "frontend/newhq.h"
#include "mapgen/locationpreset.h"
#include "mapgen/locationsettings.h"
#include "mapgen/locationtables.h"
#include "mapgen/mapedit.h"
#include "frontend/mapgenscreen.h"
#include "data/mapsettings.h"
#include "mapgen/terraintools.h"
#include "ui/palette.h"
#include "ui/pictures.h"
#include "orders/mapscreenhelpers.h"
#include "orders/bombardmenu.h"
#include "orders/hqmenu.h"
#include "orders/navigation.h"
#include "data/orderstate.h"
#include "orders/standorders.h"
#include "rules/movement/undo.h"
#include "orders/unitlist.h"
#include "orders/unitscreens.h"
#include "rules/movement/spotting.h"
#include "rules/movement/transport.h"
#include "ui/keywait.h"
#include "settings/preferences.h"
#include "ui/hoverhelp.h"
#include "ui/input.h"
#include "ui/prompts.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace {

// The highest region number accepted, and so the highest index used here in gLocationName.
constexpr int kTopLocation = 250;
constexpr int kLongestGame = 90;
constexpr int kFarthestVisibility = 90;
// Bounds the climb from a loaded unit to its carriers, so that a chain that loops back on itself
// still ends.
constexpr int kCarrierSteps = 10;

// Only the low byte of the key is looked at, so 'U' and 'u' give the same answer and any higher
// bits are dropped.
int LowerKey(int key) {
    key &= 0xFF;
    return key >= 'A' && key <= 'Z' ? key + ('a' - 'A') : key;
}

// A line at (5, 5) of the cleared message panel, held for 1000 ms.
void ShowToggleLine(const char* text) {
    ClearMessagePanel();
    gTextColour = 13;
    PrintTextAt(5, 5, "%s", text);
    RefreshScreenForPane(PANE_MESSAGE);
    DelayMs(1000);
    gTextColour = 10;
}

// The typed game length, kept within 1..90; Esc changes nothing.
void AskGameLength() {
    const int n = PromptNumber(PANE_MESSAGE, "Enter Game Length ");
    if (n == PROMPT_ABORTED) return;
    // Bounded before the narrowing to one byte: 300 is stored as 90, where a bare cast would have
    // made it 44.
    gScenario.length = static_cast<uint8_t>(n < 1 ? 1 : (n > kLongestGame ? kLongestGame : n));
}

// An aborted prompt keeps the old value; otherwise the number is pulled into range before it is
// stored, so 120 becomes 90 and a negative number 0.
void AskVisibility() {
    const int n = PromptNumber(PANE_MESSAGE, "Set Visibility [0..90] : ");
    if (n == PROMPT_ABORTED) return;
    gScenario.visibility =
        static_cast<uint8_t>(n < 0 ? 0 : (n > kFarthestVisibility ? kFarthestVisibility : n));
}

// Only 0 (the computed line) or a column inside the map's border becomes the stored line.
void AskDeploymentLine() {
    char prompt[96];
    std::snprintf(prompt, sizeof prompt, "Deployment line for player 1 (%s) in linked campaign > ",
                  NationName(gScenario.nation[0]));
    const int n = PromptNumber(PANE_MESSAGE, prompt);
    // With gMaxX at 100 the accepted columns are 1..98. Other numbers leave the stored line as it
    // was, without a message.
    if (n == 0 || (n >= 1 && n <= gMaxX - 2)) gScenario.userCampValues[0] = static_cast<int16_t>(n);
}

// Palette cycling is halted while the help screen is up and must be started again afterwards.
void ShowHelp() {
    StopPaletteCycling();
    ShowHelpScreen(3);
    StartPaletteCycling();
}

// The outermost carrier of the unit, the unit itself when that chain is broken.
int TopCarrierOf(int unit) {
    const int top = FindTopCarrier(unit);
    return IsDeployUnit(top) ? top : unit;
}

// In the editor the formation goes down at the cursor with no regard to the deployment line.
// Otherwise the cursor only proves that the player points at the side's own ground, and the
// formation is then placed within the zone's columns. Unit 0 is refused.
void DeployWholeFormation(DeployRec& d) {
    const int unit = d.unit;
    if (!IsDeployUnit(unit) || unit == 0) return;
    const int formation = gUnit[unit].formation;
    gCurrentFormation = static_cast<int16_t>(formation);
    if (gInEditor == 1) {
        DeployFormationAtCursor(formation);
        return;
    }
    const int line = DeploymentLine(d.side);
    // The line's own column belongs to neither side. With the line at 40, a side whose map edge is
    // 1 needs column 41 or more, the other 39 or less.
    const bool onOwnSide = gScenario.mapEdge[d.side] == 1 ? gCursorX > line : gCursorX < line;
    if (!onOwnSide) return;
    int first = 0, last = 0;
    GetDeployZone(d.side, &first, &last);
    DeployFormationInZone(formation, first, last);
}

void RosterCommand(DeployRec& d) {
    if (!IsDeployUnit(d.unit)) return;
    // Cleared first, so that a valid number after the menu can only have been set while it ran. If
    // there is none, the former unit stays the choice.
    gCurrentUnit = -1;
    const int formation = RunHeadquartersMenu(gUnit[d.unit].formation);
    LayOutScreen();
    gCurrentFormation = static_cast<int16_t>(formation);
    const int chosen = IsDeployUnit(gCurrentUnit) ? gCurrentUnit : d.unit;
    // A loaded unit is represented by its outermost carrier, so the undo snapshot, the move radius
    // and the centring below all apply to that carrier.
    const int u = TopCarrierOf(chosen);
    if (!IsDeployUnit(u)) return;
    d.unit = u;
    SaveUndoSnapshot(u);
    ShowMoveRadius(u);
    CentreOnUnit(u);
}

// Expects a valid current unit, which the caller has checked. Units with auxiliary mark 2 are
// refused before the first turn, except in the editor.
void LoadCommand(DeployRec& d) {
    const int unit = d.unit;
    if (gUnit[unit].auxMark == 2 && gScenario.turn == 0 && gInEditor != 1) {
        ShowAuxiliaryMessage(1);
        return;
    }
    const int result = RunLoadUnloadScreen(unit);
    // Loading can put the unit inside another, so the current unit moves up to the outermost
    // carrier. A result that is no valid unit falls back to the one the command began with.
    d.unit = TopCarrierOf(IsDeployUnit(result) ? result : unit);
    PlaceUnitIdTags();
}

// Experience and morale are saved before the menu and written back after it, so a change of type
// here alters neither for this unit. Other units changed through the menu are not restored. Both
// icons are set again because they depend on the type.
void ChangeTypeCommand(int unit) {
    const uint8_t experience = gUnit[unit].experience;
    const uint8_t morale = gUnit[unit].morale;
    const int side = gLoc[unit].side;
    ChangeUnitMenu(unit);
    SetUnitMapIcon(side, unit);
    SetUnitIcon(unit);
    gUnit[unit].experience = experience;
    gUnit[unit].morale = morale;
}

// With no password on either side the player picks a slot from the list. One password is enough to
// make it a PBEM game, which is written to gPbemSlot without asking.
void SaveCommand(int side) {
    if (!IsPasswordSet(0) && !IsPasswordSet(1)) {
        RunSaveGameList(0);
        return;
    }
    ClearMessagePanel();
    PrintTextAt(5, 5, "Saving PBEM Game to slot %d ...\n", static_cast<int>(gPbemSlot));
    RefreshScreenForPane(PANE_MESSAGE);
    // A failed write is said as such: the player must not send a turn that was never written.
    if (AutoSavePbemGame(side, 0))
        PrintTextAtCursor("PBEM Game saved to slot %d\n", static_cast<int>(gPbemSlot));
    else
        PrintTextAtCursor("PBEM Game NOT saved to slot %d - the file could not be written!\n",
                          static_cast<int>(gPbemSlot));
    RefreshScreenForPane(PANE_MESSAGE);
    DelayMs(2000);
}

void ClearHelpLine(int colour) {
    if (PaneAt(PANE_HELP_LINE) != nullptr) FillPane(PaneAt(PANE_HELP_LINE), colour);
}

// Asks on the help line and acts on L or U; any other key or a click does nothing. The current
// pane is put back on every path.
void LoadOrUnloadAll(DeployRec& d) {
    ClearHelpLine(0);
    const int kept = gCurrentPane;
    gCurrentPane = PANE_HELP_LINE;
    gTextColour = 13;
    PrintTextAt(2, 2, "%s", "[L]oad all or [U]nload all? L/U      Press Esc to cancel");
    RefreshScreenForPane(PANE_HELP_LINE);
    // Cleared before the wait so that an earlier key cannot answer, and again after it so that the
    // answer is not taken for a further command.
    gKey = 0;
    WaitForKeyOrClick();
    const int key = LowerKey(gKey);
    gKey = 0;
    if (key == 'u') {
        PrintTextAt(2, 2, "%s", "Unloading all transports, please wait...");
        RefreshScreenForPane(PANE_HELP_LINE);
        UnloadAllTransports(d.side);
    } else if (key == 'l') {
        MountUpInfantry(d.side, 0, 0);
        // Mounting up may have put the current unit aboard something, so the selection climbs to
        // its carrier, at most ten steps.
        int u = d.unit;
        for (int step = 0; step < kCarrierSteps && IsDeployUnit(u) && IsDeployUnit(gUnit[u].carrier); ++step)
            u = gUnit[u].carrier;
        if (IsDeployUnit(u)) d.unit = u;
        if (gBeach == 1 && gScenario.mission[d.side] == MISSION_ASSAULT) BuyLandingCraft(d.side);
    }
    gCurrentPane = kept;
    gTextColour = 10;
    ClearHelpLine(0);
}

// A picked passenger is replaced by its outermost carrier, and a carrier with status
// UNIT_ABANDONED or above is ignored. Cancelling the list leaves the current unit alone.
void UnitListCommand(DeployRec& d) {
    const int picked = RunUnitListScreen(d.side, 1);
    if (!IsDeployUnit(picked)) return;
    const int u = TopCarrierOf(picked);
    if (gUnit[u].status >= UNIT_ABANDONED) return;
    SetDeployUnit(d, u);
    SaveUndoSnapshot(u);
    // Only the column is tested. A unit outside 0..gMaxX-1 gets no move radius and has its
    // information page opened instead.
    const bool onMap = gLoc[u].x >= 0 && gLoc[u].x < gMaxX;
    if (onMap) ShowMoveRadius(u);
    CentreOnUnit(u);
    if (onMap) return;
    // A unit off the map is only shown: its page over a freshly drawn map.
    ClearScreen(0);
    RedrawMapView(0, d.side);
    RefreshScreen();
    if (RunUnitInfoScreen(u)) UpdateSpotting(u, 1, 0);
}

// The screen sets the range of one unit. While gFormationMoveOn is set, that range is then copied
// to each unit in use with the same side and formation number; the side is compared too, so an
// equal number on the other side does not match. Slot 0 is left out.
void FireRangeCommand(int unit) {
    RunFireRangeScreen(unit);
    if (!gFormationMoveOn) return;
    const UnitRec& u = gUnit[unit];
    for (int v = 1; v < UnitLoopCount(); ++v)
        if (gUnit[v].inUse && gUnit[v].side == u.side && gUnit[v].formation == u.formation)
            gUnit[v].fireRange = u.fireRange;
}

// The commands that need a current unit; false when the id is none of them.
bool RunUnitCommand(DeployRec& d, int id) {
    const int unit = d.unit;
    // Editor commands given outside the editor do nothing but still count as handled, so the
    // answer is true for them.
    const bool editor = gInEditor == 1;
    switch (id) {
    case 2:
        DeployWholeFormation(d);
        break;
    case 8:
        // Shading from commands 3 and 100 belongs to the unit it was made for, so each step to
        // another unit clears it.
        SetDeployUnit(d, NextFormationHQ(unit));
        ClearDarkHexes();
        break;
    case 19:
        RosterCommand(d);
        break;
    case 7:
        SetDeployUnit(d, NextUnit(unit, d.side, 0));
        ClearDarkHexes();
        break;
    case 11:
        SetDeployUnit(d, PreviousUnit(unit));
        ClearDarkHexes();
        break;
    case 17:
        RunBombardMenu(static_cast<int16_t>(unit), 1);
        break;
    case 5:
        LoadCommand(d);
        break;
    case 20:
        // Any auxiliary mark bars the unit from becoming a headquarters. Otherwise the formations
        // are renumbered after the screen, even if nothing was changed there.
        if (gUnit[unit].auxMark != 0) {
            ShowAuxiliaryMessage(2);
            break;
        }
        RunNewHqScreen(unit);
        RenumberFormations();
        break;
    case 23:
        if (editor) ChangeTypeCommand(unit);
        break;
    case 24:
        if (editor) RunEditUnitScreen(unit);
        break;
    case 198:
        if (editor) EditReinforcement(unit);
        break;
    case 200:
        if (editor) CycleAuxiliaryStatus(unit);
        break;
    case 3:
        ShadeHexesOutsideArc(unit);
        break;
    case 100:
        ShadeHexesOutOfSight(unit);
        break;
    case 221: {
        // The screen works on a copy, so a unit it puts there does not become the current one.
        int16_t chosen = static_cast<int16_t>(unit);
        RunSetRallyPointScreen(&chosen);
        break;
    }
    case 25:
        FireRangeCommand(unit);
        break;
    case 222:
        JoinSplitCrews(unit);
        break;
    default:
        return false;
    }
    return true;
}

} // namespace

// Handles the commands that work without a unit and passes the remaining ids to RunUnitCommand,
// provided there is a valid current unit. A redraw is requested for every id, including those that
// turn out to do nothing.
void RunDeployCommand(DeployRec& d, int id) {
    const bool editor = gInEditor == 1;
    d.redraw = true;
    switch (id) {
    case 6:
        // With no valid current unit the side's first one is taken; a side without units ends the
        // command here, before gUnit is indexed.
        if (!IsDeployUnit(d.unit)) SetDeployUnit(d, FirstSideUnit(d.side));
        if (!IsDeployUnit(d.unit)) break;
        CentreOnUnit(d.unit);
        gCurrentFormation = gUnit[d.unit].formation;
        ClearDarkHexes();
        break;
    case 13:
        if (!editor) break;
        RunObjectiveEditor();
        LayOutScreen();
        break;
    case 203:
        if (editor) AskGameLength();
        break;
    case 999:
        if (!editor) break;
        StopPaletteCycling();
        SetPlayerControlScreen(-1);
        StartPaletteCycling();
        break;
    case 14:
        ShowObjectiveFlags(0, 1);
        break;
    case 16:
        DigInUnits(gOrdersSide);
        break;
    case 15:
        RunBuildMenu();
        break;
    case 9:
    case 10:
        StepMapZoom(id == 9 ? 1 : -1);
        break;
    case 4:
        ClearDarkHexes();
        break;
    case 22:
        if (!editor) SaveCommand(d.side);
        break;
    case 401:
        RunEncyclopaediaScreen();
        LayOutScreen();
        break;
    case 215:
        // Switches between 0 and 1, and relies on the setting holding one of the two.
        gPref[PREF_HEX_SIDE] = static_cast<int16_t>(1 - gPref[PREF_HEX_SIDE]);
        break;
    case 810:
        LoadOrUnloadAll(d);
        break;
    case 21:
        d.quit = true;
        gCurrentPane = PANE_RIGHT_PANEL;
        break;
    case 197:
        RunPreferencesScreen(1, 0);
        break;
    case 199:
        ShowHelp();
        break;
    case 910:
        UnitListCommand(d);
        break;
    default:
        if (IsDeployUnit(d.unit)) RunUnitCommand(d, id);
        break;
    }
}

// Zoom and exit work in both viewers. The remaining commands change the map or scenario, or belong
// to that mode, and need gMapChangeAllowed at 1; without it only the redraw is requested.
void RunViewerCommand(DeployRec& d, int id) {
    d.redraw = true;
    const bool change = gMapChangeAllowed == 1;
    switch (id) {
    case 9:
    case 10:
        StepMapZoom(id == 9 ? 1 : -1);
        return;
    case 21:
        d.quit = true;
        gCurrentPane = PANE_RIGHT_PANEL;
        return;
    default:
        break;
    }
    if (!change) return;
    switch (id) {
    case 207:
        // The viewer works on its own options in d.options: they are handed back before the
        // generator screen and taken again after it, so that changes made there are not lost.
        HandMapOptionsBack(d.options);
        MapGeneratorScreen();
        TakeMapOptions(d.options);
        break;
    case 208:
        RunLoadMapList();
        RefreshScreen();
        SetOverviewMapFlag();
        PlaceVictoryObjectives();
        ShowObjectiveFlags(0, 0);
        break;
    case 206:
        // These two settings and the new battle conditions must be in place before the map is
        // generated. The options are taken only afterwards, without being handed back first, so
        // the viewer's earlier choices give way to the new ones.
        gSettlementLevel = 0;
        gPineWoodPercent = 20;
        GenerateBattleConditions();
        GenerateMapForRegion(1);
        TakeMapOptions(d.options);
        ShowObjectiveFlags(0, 0);
        break;
    case 202: {
        ClearMessagePanel();
        gTextColour = 13;
        PrintTextAt(5, 5, "Rebuild location ID %d -> %s\n", static_cast<int>(gScenario.location),
                    d.options.locationName);
        RefreshScreenForPane(PANE_MESSAGE);
        HandMapOptionsBack(d.options);
        // -1 stands for no typed width. The question comes only for a wide river, and the answer
        // is bounded to 0..9, so 12 becomes 9.
        gRiverWidthPreset = -1;
        if (gWideRiver == 1) {
            // Leaves the rebuild line readable for a second before the prompt uses the same pane.
            DelayMs(1000);
            const int n = PromptNumber(PANE_MESSAGE, " How wide should the river be? (0-9 (x2)) ");
            gRiverWidthPreset = static_cast<int16_t>(n < 0 ? 0 : (n > 9 ? 9 : n));
        }
        GenerateMapForRegion(1);
        gRiverWidthPreset = -1; // the width typed serves this map alone
        ShowObjectiveFlags(0, 0);
        gTextColour = 10;
        break;
    }
    case 201: {
        char prompt[48];
        std::snprintf(prompt, sizeof prompt, "Enter map region (0..%d) : ", kTopLocation);
        const int n = PromptNumber(PANE_MESSAGE, prompt);
        // A negative answer leaves the region and the map as they are. Larger numbers are cut to
        // the top region, so 300 becomes 250 and the name lookup stays within the accepted range.
        if (n < 0) {
            ClearMessagePanel();
            break;
        }
        const int location = n > kTopLocation ? kTopLocation : n;
        gScenario.location = static_cast<uint16_t>(location);
        ClearMessagePanel();
        gTextColour = 13;
        PrintTextAt(5, 5, "using ZK Tesk map location ID %d -> %s \n", location, gLocationName[location]);
        RefreshScreenForPane(PANE_MESSAGE);
        // The new region is stored first, then its settings are reset, and only then is the map
        // generated. The name is copied to the scenario and to the viewer's options so that the
        // two agree.
        ResetLocationSettings();
        GenerateMapForRegion(1);
        CopyLocationName(gScenario.locationName, gLocationName[location]);
        CopyLocationName(d.options.locationName, gLocationName[location]);
        ShowObjectiveFlags(0, 0);
        DelayMs(2000);
        ClearMessagePanel();
        gTextColour = 10;
        break;
    }
    case 204:
        PlaceVictoryObjectives();
        ShowObjectiveFlags(0, 0);
        break;
    case 205:
        ShowHelp();
        break;
    case 203:
        AskGameLength();
        break;
    case 209:
        AskVisibility();
        break;
    case 33:
        RunSaveMapList();
        ClearHelpLine(2);
        KeepCursorInView();
        break;
    case 13:
        RunObjectiveEditor();
        LayOutScreen();
        break;
    case 14:
        ShowObjectiveFlags(0, 1);
        break;
    case 223:
        MapEditScreen();
        break;
    default:
        break;
    }
}

// False means the key was not used, because it is unknown or does not apply now, and redraw is
// then left as it was. A key that was acted on sets redraw and gives true.
bool RunDeployKey(DeployRec& d, int key) {
    const bool editor = gInEditor == 1;
    // Keys that need a unit are refused in the viewers, even if d.unit holds a valid number there.
    const bool unit = !IsViewer(d) && IsDeployUnit(d.unit);
    switch (key) {
    case ' ':
        if (!unit) return false;
        RunUnitInfoScreen(d.unit);
        break;
    case '!':
        if (!editor || IsViewer(d)) return false;
        AskDeploymentLine();
        break;
    case '0':
        if (!unit) return false;
        RunOpFireFilterScreen(d.unit);
        break;
    case '5':
        gShowUnitLabels = static_cast<uint8_t>(!gShowUnitLabels);
        break;
    case '`':
        // On the deploy screen the editor alone is enough; in a viewer map changes must be allowed
        // as well.
        if (!editor || (IsViewer(d) && gMapChangeAllowed != 1)) return false;
        RemoveAllBridges();
        break;
    case '=':
        // The side comes from the unit's location record and not from d.side, and is checked
        // before it is used.
        if (!unit || !IsSide(gLoc[d.unit].side)) return false;
        AutoDeploySide(gLoc[d.unit].side);
        break;
    case '\\':
        ShowObjectiveFlags(0, 1);
        // Chosen after the call above, so the message tells the setting as that call left it.
        ShowToggleLine(gPref[PREF_OBJ_FLAGS] == 1 ? "Victory hex display ENABLED"
                                                  : "DISABLED Victory hex display");
        break;
    case 'm':
        // Flipped before the message, which therefore names the new state.
        gShowMapText = static_cast<uint8_t>(!gShowMapText);
        ShowToggleLine(gShowMapText ? "Map text ENABLED" : "Map text OFF");
        break;
    default:
        return false;
    }
    d.redraw = true;
    return true;
}
