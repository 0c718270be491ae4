// The scenario editor's home screen. Its choices go straight into the shared tables, as on the
// new-battle screen; unlike that screen it regenerates the battle conditions at the next redraw
// after every nation or date change, has no play-control rows, buys and deploys both forces
// itself, and backs the scenario up into slot 999 when the designer leaves.
#include "frontend/scenarioeditor.h"

#include <cstdio>
#include <cstring>

#include "ai/autodeploy.h"
#include "data/emblems.h"
#include "view/mapdraw.h"
#include "ui/recordscreen.h"
#include "rules/purchase/firstformation.h"
#include "data/gamefiles.h"
#include "data/gamestate.h"
#include "data/locations.h"
#include "ui/pauses.h"
#include "data/random.h"
#include "frontend/slotlists.h"
#include "data/units.h"
#include "frontend/battleconditions.h"
#include "frontend/battlesetup.h"
#include "data/figurestyles.h"
#include "frontend/flaggrid.h"
#include "frontend/deployscreen.h"
#include "frontend/loadedbattle.h"
#include "frontend/mapsides.h"
#include "frontend/playercontrol.h"
#include "frontend/preferencesscreen.h"
#include "frontend/purchasescreen.h"
#include "data/purchasestate.h"
#include "frontend/screenloop.h"
#include "frontend/setupwidgets.h"
#include "frontend/startplacement.h"
#include "mapgen/hexmap.h"
#include "mapgen/locationpreset.h"
#include "mapgen/locationsettings.h"
#include "mapgen/mapedit.h"
#include "ui/palette.h"
#include "ui/resources.h"
#include "orders/bombardmenu.h"
#include "data/opfirefilters.h"
#include "rules/fire/firewords.h"
#include "settings/config.h"
#include "settings/cursors.h"
#include "settings/preferences.h"
#include "ui/hoverhelp.h"
#include "ui/input.h"
#include "ui/menus.h"
#include "ui/prompts.h"
#include "ui/screen.h"
#include "ui/text.h"
#include "ui/textviewer.h"

namespace {

// Paired commands use base plus side, so AUTO takes 1300 and 1301 and DEPLOY starts at 1302 right
// behind it. Act tests the flag, mission and date ids before its switch, so a new id must stay
// clear of those ranges as well.
enum : int {
    ID_NAME = 199,
    ID_PREFERENCES = 197,
    ID_EXIT = 198,
    ID_BUY = 1200, // 1200 side 0, 1201 side 1
    ID_AUTO = 1300,
    ID_DEPLOY = 1302,
    ID_RANDOM = 1400,
    ID_CUSTOM = 1401,
    ID_EDIT = 1402,
    ID_TIMED_OBJECTIVES = 1404,
    ID_LOAD = 1500,
    ID_SAVE = 1501,
    ID_DESERT = 1600, // 1600 Desert, 1601 Summer, 1602 Winter
    ID_LOCK = 1902,
    ID_SWAP = 1903,
    ID_TOURNEY = 1906,
};

// The climate codes double as offsets from ID_DESERT and as indexes into the terrain label table
// and the table of next climates, so their values and order must not change on their own.
enum : int {
    CLIMATE_DESERT = 0,
    CLIMATE_SUMMER = 1,
    CLIMATE_WINTER = 2,
    CONTROL_HUMAN_V_COMPUTER = 2,
    LIGHT_NOON = 5,
    LOCATION_PINE_WOODS = 20,
    PHASE_SIDE0_TO_MOVE = 3,
    FIRST_DUG_IN_MARKER = 2221,
    LAST_DUG_IN_MARKER = 3220,
    NAME_BYTES = 30,
};

// What one visit to the screen remembers beyond the shared tables. Both redraw and regenerate are
// requests: Act raises them and a later pass serves them. loadedSlot is -1 until a scenario has
// been loaded.
struct EditorState {
    bool redraw = true;
    bool quit = false;
    bool regenerate = false;
    int gridSide = 0;
    int control = CONTROL_HUMAN_V_COMPUTER; // who plays: side 1 by the computer, not changeable here
    int mission = SETUP_MISSION_MEETING;
    int terrain = CLIMATE_SUMMER; // the climate as this screen last set it
    int loadedSlot = -1;
    char name[NAME_BYTES] = {};
    int dx = 0, dy = 0;
};

const char* Nation(int side) {
    return NationName(gScenario.nation[side]);
}

// The map-build options that a location leaves for the generator: the summer request (the
// climate code) and the arid and savannah ground; with frost a third.
void ClearLocationOptions(bool withFrost) {
    gClimateZoneCode = 0;
    gAridTerrain = 0;
    gSavannahTerrain = 0;
    // Only the reset at entry clears this one. The later callers pass false, so whatever it holds
    // by then survives a redraw, a random map and a visit to the map editor.
    if (withFrost) gFreezeRivers = 0;
}

// Writes the flag to each unit slot, in use or not, and to the marker locations, both ends
// included: 3220 - 2221 + 1 = 1000 of them. Saving passes 1; buying, loading and the tournament
// save pass 0 to show them again.
void SetUnitsHidden(uint8_t hidden) {
    for (int n = 0; n < MAX_UNITS; ++n)
        LocAt(n).hidden = hidden;
    for (int n = FIRST_DUG_IN_MARKER; n <= LAST_DUG_IN_MARKER; ++n)
        LocAt(n).hidden = hidden;
}

// Moves the help line to where the purchase and deploy screens want it. Redraw puts it back at the
// top of this screen, so callers need not restore it.
void HelpLineToRegion4() {
    SetHelpLinePane(gRegion[4].x1, gRegion[4].y1, gRegion[4].x2, gRegion[4].y2);
}

// Leaves the help line as the current pane so that the caller can print at once. The caller must
// set gCurrentPane back to PANE_SCREEN afterwards, or later text lands in the help line.
void StartHelpLineText() {
    gCurrentPane = PANE_HELP_LINE;
    ClearPane(PaneAt(PANE_HELP_LINE), 12);
    gTextColour = 10;
}

// Puts the shared tables into a known starting state for both entry points. The settings are read
// early, so the values assigned after that call hold whatever it brought in.
void ResetAtEntry(EditorState& st) {
    for (int s = 0; s < 2; ++s)
        gMech[s] = static_cast<uint8_t>(RandomBelow(99) > 20 ? 1 : 0);
    SetStandardRegions(&st.dx, &st.dy);
    gMaxX = gPref[PREF_MAP_WIDTH];
    gMaxY = gPref[PREF_MAP_HEIGHT];
    ClearActiveMenus();
    gMapSidesLocked = 0;
    gPlanEntryTurn = 1;
    gPlanBombardTurn = 0;
    gShowMapText = 1;

    ScenarioRec& s = gScenario;
    ReadGameSettings();
    s.wind = static_cast<uint8_t>(RandomBelow(6));
    SetSetupMission(SETUP_MISSION_MEETING);
    s.visibility = EDITOR_START_VISIBILITY;
    gNoAmmoUse = 0;
    gUseCustomMap = 0;
    // A starting value only: the first Redraw replaces it with the side derived from st.control.
    // MapEditorScreen never calls Redraw, so there it stays until LeaveScreen.
    gComputerSide = 3;
    for (int side = 0; side < 2; ++side) {
        // The side number serves as the flag: side 0 gets 0 and is human, side 1 gets 1 and is the
        // computer, which agrees with the control setting in EditorState.
        gSideIsComputer[side] = static_cast<uint8_t>(side);
        gCompBuy[side] = static_cast<uint8_t>(side);
        gCompDeploy[side] = static_cast<uint8_t>(side);
    }
    gHumanBuyMode = 1;
    gCoreStartPurchase = 0;
    gRiverRandomCourse = 0;
    gWaterCondition = 0;
    gLightCondition = LIGHT_NOON;

    // Both sides start without units, which is what makes the first BuySide call buy a first
    // formation.
    RemoveSideFormations(0);
    RemoveSideUnits(0);
    RemoveSideFormations(1);
    RemoveSideUnits(1);
    gMineBuy2[0] = gMineBuy2[1] = 0;
    s.isScenario = 1;
    std::memset(s.vhX, 0, sizeof s.vhX);
    std::memset(s.vhY, 0, sizeof s.vhY);

    ClearClicks();
    gBaseTerrain = 1;
    s.climate = CLIMATE_SUMMER;
    s.length = EDITOR_START_LENGTH;
    gSettlementLevel = 0;
    gPineWoodPercent = LOCATION_PINE_WOODS;
    ClearLocationOptions(true);
    s.timedObjValue = 0;
    s.timedObjPoints[0] = s.timedObjPoints[1] = 0;

    GenerateBattleConditions();
    AssignMapSides();
    // Read back after the conditions are generated, so the terrain button starts from the climate
    // the scenario holds then.
    st.terrain = s.climate;
    std::memset(s.locationName, 0, sizeof s.locationName);
    std::memset(st.name, 0, sizeof st.name);

    ClearMap();
    SetOverviewMapFlag();
    gRatingsNation[0] = s.nation[0];
    gRatingsNation[1] = s.nation[1];
    gCapturedMode = 0;
    DrawBackground(0);
    ClampYearToNations(0);
    ClearAllOpFireFilters();
}

// The two emblem buttons choose whose nation the flag grid sets. The chosen side's button is shown
// pressed and locked, so with gridSide 1 only player 1's emblem can be clicked.
void AddSideButtons(const EditorState& st) {
    for (int side = 0; side < 2; ++side) {
        const int id = FLAG_SIDE_BUTTON + side;
        AddButton(&gMenu, id, side == 0 ? 233 : 360, 310, gCurrentShape,
                  GetNationEmblemFrame(gScenario.nation[side], 1), "%s", "");
        SetTooltip(id, "Set player %d nationality (%s)", side + 1, Nation(side));
        if (side == st.gridSide) {
            SetButtonState(&gMenu, id, BUTTON_STATE_PRESSED);
            SetButtonLocked(&gMenu, id, 1);
            RedrawButton(&gMenu, id, 0);
        }
    }
    // Only side 0's edge is looked at and player 2 is labelled with the opposite one, so the
    // headings are right only while the two edges differ.
    const bool leftFirst = gScenario.mapEdge[0] == 0;
    // One row above the BUY buttons at 350, so that the headings' lowest glyph rows stay clear.
    PrintSetupLabel(230, 339, 240, leftFirst ? "PLAYER 1 (LEFT)" : "PLAYER 1 (RIGHT)");
    PrintSetupLabel(326, 339, 240, leftFirst ? "PLAYER 2 (RIGHT)" : "PLAYER 2 (LEFT)");
}

// Takes its picture from gCurrentShape, so the shape file must be selected before this is called;
// Redraw does that first. Label and tooltip go through "%s", so a percent sign in them is printed
// as it stands.
void AddShapeButton(int id, int x, int y, int frame, ButtonDrawHook hook, const char* label,
                    const char* tooltip) {
    AddButton(&gMenu, id, x, y, gCurrentShape, frame, "%s", label);
    SetButtonDrawHook(&gMenu, id, hook);
    SetTooltip(id, "%s", tooltip);
}

void AddMenuShapeButton(int id, int x, int y, const char* label, const char* tooltip) {
    AddButton(&gMenu, id, x, y, gMenuButtonShape1, 40, "%s", label);
    SetTooltip(id, "%s", tooltip);
}

// The buttons of the screen's own commands.
void AddCommandButtons(const EditorState& st) {
    static const char* const kSideBuy[2] = {"Buy Units for Player 1", "Buy Units for Player 2"};
    static const char* const kSideDeploy[2] = {"Deploy Units for Player 1", "Deploy Units for Player 2"};
    static const char* const kSideAuto[2] = {"Auto-Deploy Units for Player 1",
                                             "Auto-Deploy Units for Player 2"};
    for (int side = 0; side < 2; ++side) {
        const int x = side == 0 ? 233 : 332;
        AddShapeButton(ID_BUY + side, x, 350, 258, SetColourScheme1, "BUY", kSideBuy[side]);
        AddShapeButton(ID_DEPLOY + side, x, 385, 258, SetColourScheme1, "DEPLOY", kSideDeploy[side]);
        AddShapeButton(ID_AUTO + side, x, 420, 258, SetColourScheme1, "AUTO", kSideAuto[side]);
    }

    static const struct {
        const char* label;
        const char* tooltip;
    } kTerrain[3] = {
        {"Desert", "Use Desert Terrain for map Builds-- Press once for Winter, Press twice for Summert"},
        {"Summer", "Use Summer Terrain for map Builds-- Press once for Desert, Press twice for Winter"},
        {"Winter", "Use Winter Terrain for map Builds- Press once for Summer, Press twice for Desert"},
    };
    // A climate outside 0..2 is shown as Summer. The button id uses the corrected value too, so a
    // click then steps from Summer to Desert rather than indexing past a table.
    const int terrain = st.terrain >= 0 && st.terrain <= 2 ? st.terrain : CLIMATE_SUMMER;
    PrintSetupLabel(55, 330, 11, "TERRAIN TYPE");
    // Only one of the three terrain ids is on the menu at a time. The id itself tells Act which
    // climate was showing when the button was pressed.
    AddShapeButton(ID_DESERT + terrain, 52, 340, 258, SetColourScheme1, kTerrain[terrain].label,
                   kTerrain[terrain].tooltip);

    PrintSetupLabel(119, 270, 11, "MAP");
    AddMenuShapeButton(ID_CUSTOM, 50, 280, "CUSTOM", "Load a saved Map");
    AddMenuShapeButton(ID_RANDOM, 50, 295, "RANDOM", "Let the Computer Generate a Random Map");
    AddMenuShapeButton(ID_EDIT, 50, 310, "EDIT", "Go to the Map Editor and Build a Map");
    AddTimedObjectivesButton(ID_TIMED_OBJECTIVES, 422, 270);

    PrintSetupLabel(152, 330, 11, "MAP SIZE");
    AddMapSizeButton(132, 340);
    PrintSetupLabel(145, 375, 11, "SCENARIO");
    AddShapeButton(ID_LOAD, 132, 385, 258, SetColourScheme1, "Load", "Load a Scenario File");
    AddShapeButton(ID_SAVE, 132, 420, 258, SetColourScheme1, "Save", "Save a Scenario File");

    PrintSetupLabel(64, 375, 11, "MAP SIDES");
    // The lower button depends on the lock: a tournament save is offered only while the sides are
    // locked, and a swap only while they are free. ID_LOCK is present in both cases.
    if (gMapSidesLocked == 1) {
        AddShapeButton(ID_LOCK, 52, 385, 258, SetColourScheme1, "Locked",
                       "Scenario Map Sides are LOCKED - press to allow exchange");
        AddShapeButton(ID_TOURNEY, 52, 420, 258, SetColourScheme1, "Tourney",
                       "Save this scenario as a Tournament Game Scenario");
    } else {
        AddShapeButton(ID_LOCK, 52, 385, 258, SetColourScheme1, "Free",
                       "Scenario Map Sides are UNLOCKED - press to LOCK map sides");
        AddShapeButton(ID_SWAP, 52, 420, 258, SetColourScheme1, "Swap",
                       "Exchange player map sides for the scenario");
    }

    // The stored name may fill all 30 bytes without a terminating zero, so it is copied into a
    // buffer one byte longer and closed there before it is printed.
    char name[NAME_BYTES + 1];
    std::memcpy(name, gScenario.locationName, NAME_BYTES);
    name[NAME_BYTES] = 0;
    AddButton(&gMenu, ID_NAME, 440, 350, gCurrentShape, 8, "%s", "NAME");
    SetButtonDrawHook(&gMenu, ID_NAME, SetColourScheme4);
    SetTooltip(ID_NAME, "Name battle location (= %.30s)\n", name);
    AddShapeButton(ID_PREFERENCES, 440, 385, 8, SetColourScheme4, "PREFERENCES", "Go to the Preference Menu");
    AddShapeButton(ID_EXIT, 440, 420, 8, SetColourScheme4, "EXIT", "Cancel this battle");
}

// Rebuilds the menu and paints the whole screen from the shared tables, so an action only has to
// change the data and ask for a redraw. New conditions are generated before any button is added,
// so the widgets show the new values.
void Redraw(EditorState& st) {
    SeedRandomFromClock();
    SetStandardRegions(&st.dx, &st.dy);
    // The mission is worked out from both sides' entries, which a loaded scenario may have
    // changed. A negative result means the pair matches no state, and the last choice is kept.
    const int state = SetupMissionStateOf(gScenario.mission[0], gScenario.mission[1]);
    if (state >= 0) st.mission = state;
    StopPaletteCycling();
    gComputerSide = static_cast<int16_t>(ComputerSideOfControl(st.control));
    SetActiveMenu(&gMenu);
    SelectShapeFile("battle.shp");
    gTextBackground = -1;
    if (st.regenerate) {
        gSettlementLevel = -1;
        ClearLocationOptions(false);
        GenerateBattleConditions();
        AssignMapSides();
    }

    // The buttons added below register their tooltips anew on each redraw, so the old ones go
    // first.
    ClearTooltips();
    SetHelpLinePane(st.dx + 66, st.dy + 4, st.dx + 572, st.dy + 20);
    gCurrentPane = PANE_SCREEN;
    SelectFont(gTextFont);
    OpenMenu(&gMenu, 110, 330, -1, "");
    DrawShapeFrame(PaneAt(PANE_SCREEN), gCurrentShape, 0, 0, 0);
    AddFlagGridButtons(&gMenu);
    AddSideButtons(st);
    AddCommandButtons(st);
    PrintSetupLabel(473, 288, 11, "BATTLE DATE");
    AddSetupBattleDate();
    AddSetupVisibility();
    static constexpr MissionSpotsRec kSpots = {
        {228, 263, 297, 331, 367}, {262, 296, 330, 366, 398}, 280, 310};
    AddSetupMission(st.mission, kSpots);
    // The comment is read again at each redraw because gScenarioComment is a shared buffer. The
    // slot is padded to three digits: slot 7 shows as 007.
    if (st.loadedSlot >= 0) {
        ReadScenarioComment(st.loadedSlot);
        gTextColour = 13;
        PrintTextAt(440, 330, "Scenario Loaded: %3.3d", st.loadedSlot);
        PrintTextAt(440, 340, "%.30s", gScenarioComment);
    }
    gTextColour = 10;
    RefreshScreenForPane(PANE_SCREEN);
    // Cleared once served, so that a redraw for some other reason does not generate the conditions
    // again and overwrite the designer's choices.
    st.regenerate = false;
    SetCursorShape(gArrowCursor);
}

// Runs one side's purchase with its own allowance. gMineBuy counts the mines of this visit alone
// and is added to the side's total at the end: 3 on one visit and 2 on the next make 5.
void BuySide(int side) {
    gSpent = 0;
    gMineBuy = 0;
    gAllowed = EDITOR_PURCHASE_POINTS;
    HelpLineToRegion4();
    // The first formation is bought only for a side that has no units, so coming back to buy more
    // does not add another.
    if (FirstSideUnit(side) < 0) BuyFirstFormation(side);
    gRatingsNation[side] = gScenario.nation[side];
    gCapturedMode = 0;
    // Holds for this one call of the purchase screen and must be cleared again below, or purchases
    // made elsewhere would run with it set.
    gHidePurchaseExit = 1;
    // Units are placed and shown only after DONE. The mine total further down is updated whichever
    // way the screen ended.
    if (SelectFormationScreen(side)) {
        PlaceUnitsAtStart(side);
        SetUnitsHidden(0);
        gMoney = 100;
    }
    gMineBuy2[side] = static_cast<int16_t>(gMineBuy2[side] + gMineBuy);
    DrawBackground(0);
    gHidePurchaseExit = 0;
}

// With automatic set, the computer places the side first and the deploy screen opens all the same,
// so the designer can still adjust the result.
void DeploySide(int side, bool automatic) {
    // A side without units gets a one-second message instead of the deploy screen. The pane is set
    // back before returning because the message was printed in the help line.
    if (CountUnits(side) < 1) {
        StartHelpLineText();
        PrintTextAt(8, 4, "%s", "You cannot deploy this player until you buy him some troops!");
        RefreshScreen();
        DelayMs(1000);
        gCurrentPane = PANE_SCREEN;
        return;
    }
    AssignSideFigureStyles();
    // gUnitCount bounds the slots to visit, not the units alive, so gaps are skipped by inUse. The
    // icons of both sides are set, not just those of the side being deployed.
    for (int u = 0; u < gUnitCount && u < MAX_UNITS; ++u) {
        if (!gUnit[u].inUse) continue;
        SetUnitMapIcon(gUnit[u].side, u);
        SetUnitIcon(u);
    }
    if (automatic) AutoDeploySide(side);
    HelpLineToRegion4();
    DeployScreen(side);
    DrawBackground(0);
}

// The order matters: the options are cleared, the conditions generated, and only then are the last
// overrides made, just before the map is built from them.
void MakeRandomMap(const EditorState& st) {
    ScenarioRec& s = gScenario;
    gSettlementLevel = 0;
    ClearLocationOptions(false);
    gPineWoodPercent = LOCATION_PINE_WOODS;
    GenerateBattleConditions();
    AssignMapSides();
    // Set after GenerateBattleConditions, so the map build sees 0 here whatever that call chose.
    // The winter case below clears two options a second time for the same reason.
    gWideRiver = 0;
    gBeach = 0;
    if (st.terrain == CLIMATE_WINTER) {
        gClimateZoneCode = 0;
        gAridTerrain = 0;
    }
    GenerateMapForRegion(0);
    // The objectives of the previous map do not carry over. Each entry loses its hex and value,
    // gets owner 2, which is neither side 0 nor side 1, and has its flag put at 0, 0.
    for (int i = 0; i < MAX_VICTORY_HEXES; ++i) {
        s.vhX[i] = NO_VICTORY_HEX;
        s.vhY[i] = NO_VICTORY_HEX;
        s.vhValue[i] = 0;
        s.vhOwner[i] = 2;
        PlaceLoc(LOC_FLAG_BASE + i, 0, 0);
    }
}

// The settlement and pine wood settings are put back before the list opens. Its result is not
// looked at: the overview flag and the background are renewed even if no map was picked.
void LoadMap() {
    gShowMapText = 1;
    gSettlementLevel = 0;
    gPineWoodPercent = LOCATION_PINE_WOODS;
    RunLoadMapList();
    SetOverviewMapFlag();
    DrawBackground(0);
}

void LoadScenario(EditorState& st) {
    int slot = -1;
    // Backing out of the list changes nothing but the background, so a slot loaded earlier stays
    // on display.
    if (RunScenarioList(&slot)) {
        PrepareLoadedBattle();
        SetOverviewMapFlag();
        // PrepareScenarioSave hides the units before a save, so a loaded scenario has to have them
        // shown again here.
        SetUnitsHidden(0);
        gShowMapText = 1;
        // A loaded scenario starts with its sides locked, so the screen offers Tourney rather than
        // Swap until the designer frees them.
        gMapSidesLocked = 1;
        PaintMapBorder();
        gScenario.isScenario = 1;
        st.loadedSlot = slot;
    }
    DrawBackground(0);
}

// What every save does first: all units and markers hidden, turn 0 with side 0 to move.
void PrepareScenarioSave() {
    SetUnitsHidden(1);
    gScenario.turn = 0;
    gScenario.phase = PHASE_SIDE0_TO_MOVE;
    gScenario.isScenario = 1;
}

void NameLocation(EditorState& st) {
    StartHelpLineText();
    PrintTextAt(8, 4, "%s", "Location Name >");
    RefreshScreen();
    // Zeroed in full because all 30 bytes are copied to st.name, not just the typed part.
    char typed[NAME_BYTES] = {};
    // Esc keeps the name the location had; Enter, even on an empty line, sets the typed one.
    if (EditTextAtCursorEnded(PANE_HELP_LINE, typed, 1, NAME_BYTES)) {
        std::memcpy(st.name, typed, sizeof st.name);
        CopyLocationName(gScenario.locationName, st.name);
    }
    gCurrentPane = PANE_SCREEN;
}

// Shared by the EDIT button and MapEditorScreen. For winter the climate request and both
// dry-ground options are cleared before the editor opens; the river frost setting is left alone.
void EditMap(const EditorState& st) {
    if (st.terrain == CLIMATE_WINTER) ClearLocationOptions(false);
    MapEditScreen();
}

void BackUpAndLeave() {
    int dx = 0, dy = 0;
    GetCentringOffsets(&dx, &dy);
    const int pane = OpenPopupPane(170 + dx, 5 + dy, 470 + dx, 19 + dy);
    // The pop-up is only a notice. If no pane can be opened, the backup is still written.
    if (pane >= 0) {
        const int kept = gCurrentPane;
        gCurrentPane = pane;
        PaneRec* p = PaneAt(pane);
        FillPane(p, 12);
        DrawLine(p, 0, 0, 299, 0, 14);
        DrawLine(p, 0, 14, 299, 14, 14);
        DrawLine(p, 0, 0, 0, 14, 14);
        DrawLine(p, 299, 0, 299, 14, 14);
        gTextColour = 11;
        PrintTextCentred(0, 2, 300, 13, "%s", "Backing up Scenario to Auto-Save Slot no. 999");
        RefreshScreen();
        WaitMessageDelay();
        // Drops a key pressed during the message, so that it does not carry over as input to what
        // comes next.
        gKey = 0;
        ClosePopupPane(pane);
        gCurrentPane = kept;
    }
    PrepareScenarioSave();
    std::memset(gScenarioComment, 0, sizeof gScenarioComment);
    std::snprintf(gScenarioComment, sizeof gScenarioComment, "%s", "AUTOSAVED SCENARIO");
    // The comment is written only after the game file was. The screen is left either way, as Act
    // sets quit without asking how the backup went.
    if (WriteGameFile(GAMEFILE_SCENARIO, EDITOR_BACKUP_SLOT, 0, nullptr))
        WriteScenarioComment(EDITOR_BACKUP_SLOT);
}

// Carries out one click. The id ranges are tested first, then the single commands. A case that
// breaks out of the switch asks for a redraw; one that returns decides for itself, so nothing is
// repainted for an unknown id.
void Act(EditorState& st, int id) {
    ScenarioRec& s = gScenario;
    // Kept for the swap, which overwrites side 0's edge before side 1 receives the old one.
    const int edgeBefore = s.mapEdge[0];
    if (id >= FLAG_ID_FIRST && id <= FLAG_ID_LAST) {
        const int nation = NationOfFlagClick(id, 0);
        // A click that gives no nation leaves the side's nation as it was, though the conditions
        // are still generated again at the next redraw.
        if (nation >= 0) s.nation[st.gridSide] = static_cast<uint8_t>(nation);
        st.regenerate = true;
        st.redraw = true;
        return;
    }
    if (id >= SETUP_MISSION_FIRST_ID && id < SETUP_MISSION_FIRST_ID + SETUP_MISSION_STATES) {
        st.mission = id - SETUP_MISSION_FIRST_ID;
        SetSetupMission(st.mission);
        st.redraw = true;
        return;
    }
    if (StepBattleDate(id, 1)) {
        st.regenerate = true;
        st.redraw = true;
        return;
    }
    switch (id) {
    case FLAG_SIDE_BUTTON:
    case FLAG_SIDE_BUTTON + 1:
        st.gridSide = id - FLAG_SIDE_BUTTON;
        break;
    case SETUP_VISIBILITY_UP_ID:
    case SETUP_VISIBILITY_DOWN_ID:
        if (!StepSetupVisibility(id, EDITOR_VISIBILITY_MAX)) return; // redrawn only when it changed
        break;
    case ID_TIMED_OBJECTIVES:
        s.timedObjValue = NextTimedObjectivePoints(s.timedObjValue);
        break;
    case ID_DESERT:
    case ID_DESERT + 1:
    case ID_DESERT + 2: {
        // Indexed by the climate on show: Desert leads to Winter, Winter to Summer and Summer to
        // Desert. Id 1602, for example, gives index 2 and so Summer.
        static constexpr int kNext[3] = {CLIMATE_WINTER, CLIMATE_DESERT, CLIMATE_SUMMER};
        s.climate = static_cast<uint8_t>(kNext[id - ID_DESERT]);
        st.terrain = s.climate;
        AssignSideFigureStyles();
        break;
    }
    case ID_PREFERENCES:
    case SETUP_MAP_SIZE_ID:
        RunPreferencesScreen(1, 1);
        DrawBackground(0);
        break;
    case ID_BUY:
    case ID_BUY + 1:
        BuySide(id - ID_BUY);
        break;
    case ID_AUTO:
    case ID_AUTO + 1:
        DeploySide(id - ID_AUTO, true);
        break;
    case ID_DEPLOY:
    case ID_DEPLOY + 1:
        DeploySide(id - ID_DEPLOY, false);
        break;
    case ID_RANDOM:
        MakeRandomMap(st);
        break;
    case ID_CUSTOM:
        LoadMap();
        break;
    case ID_EDIT:
        EditMap(st);
        break;
    case ID_LOAD:
        LoadScenario(st);
        break;
    case ID_SAVE:
        PrepareScenarioSave();
        RunScenarioSaveList();
        DrawBackground(0);
        break;
    case ID_TOURNEY:
        PrepareScenarioSave();
        RunTournamentSaveList();
        // PrepareScenarioSave hid the units in the live tables, not in a copy, so they are shown
        // again once the list has closed.
        SetUnitsHidden(0);
        DrawBackground(0);
        break;
    case ID_LOCK:
        gMapSidesLocked = gMapSidesLocked != 1 ? 1 : 0;
        break;
    case ID_SWAP:
        // Edges 0 and 1 become 1 and 0. The sides are locked straight after, so the Swap button
        // disappears and a second swap needs the lock released first.
        s.mapEdge[0] = s.mapEdge[1];
        s.mapEdge[1] = static_cast<uint8_t>(edgeBefore);
        gMapSidesLocked = 1;
        break;
    case ID_NAME:
        NameLocation(st);
        break;
    case ID_EXIT:
        BackUpAndLeave();
        st.quit = true;
        return;
    default:
        return; // nothing else, Esc included
    }
    st.redraw = true;
}

// Hands the shared state back. The computer side and both player flags are also copied to gEmail
// and marked valid there.
void LeaveScreen(const EditorState& st) {
    CloseMenu(&gMenu);
    ClearClicks();
    ClearActiveMenus();
    gCurrentPane = PANE_SCREEN;
    gComputerSide = static_cast<int16_t>(ComputerSideOfControl(st.control));
    gEmail.savedComputerSide = gComputerSide;
    gEmail.savedSideIsComputer[0] = gSideIsComputer[0];
    gEmail.savedSideIsComputer[1] = gSideIsComputer[1];
    gEmail.savedValid = 1;
    gMapSidesLocked = 0;
    // Must come after the backup, which stores the scenario with this flag at 1. BackUpAndLeave
    // has already run by the time the loop ends.
    gScenario.isScenario = 0;
    DrawBackground(0);
    // The map height goes back to the full store size; at entry it was set from the preferences.
    gMaxY = MAP_STORE_Y;
}

} // namespace

void ScenarioEditorScreen() {
    EditorState st;
    ResetAtEntry(st);
    while (!st.quit) {
        bool redraw = st.redraw;
        const int id = RunScreenPass(redraw, [&st] { Redraw(st); });
        // Written back before Act runs, so that a redraw Act asks for is kept for the next pass.
        // The other way round, the older value would wipe out the request.
        st.redraw = redraw;
        if (id != -1) Act(st, id);
        PresentFrame();
    }
    LeaveScreen(st);
}

// Goes straight to the map editor between the same reset and leave steps. The home screen is not
// drawn and no backup is written to slot 999.
void MapEditorScreen() {
    EditorState st;
    ResetAtEntry(st);
    EditMap(st);
    LeaveScreen(st);
}
