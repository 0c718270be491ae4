// The main menu's modal loop: the reset before each redraw, the buttons and tooltips, the
// dispatch to the game modes and screens, the starts by list kind and the PBEM security check.
#include "shell/mainmenu.h"
#include "data/battlestate.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "flow/battle.h"
#include "data/recorder.h"
#include "campaign/campaign.h"
#include "campaign/pbemcamp.h"
#include "data/pbemsecurity.h"
#include "frontend/slotlists.h"
#include "data/units.h"
#include "data/gamestate.h"
#include "data/oob.h"
#include "data/random.h"
#include "frontend/encyclopaedia.h"
#include "frontend/loadedbattle.h"
#include "frontend/mapsides.h"
#include "frontend/playercontrol.h"
#include "frontend/preferencesscreen.h"
#include "rules/movement/reinforcementsetup.h"
#include "frontend/scenarioeditor.h"
#include "frontend/securitymenu.h"
#include "data/unitcreation.h"
#include "mapgen/hexmap.h"
#include "ui/palette.h"
#include "ui/pictures.h"
#include "ui/resources.h"
#include "ui/soundfx.h"
#include "orders/bombardmenu.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/launch.h"
#include "platform/sys.h"
#include "settings/config.h"
#include "shell/exitsequence.h"
#include "ui/keywait.h"
#include "settings/preferences.h"
#include "shell/reset.h"
#include "ui/hoverhelp.h"
#include "ui/input.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "ui/text.h"
#include "ui/textviewer.h"

// Runs the main menu as a loop that draws, polls and dispatches until EXIT is chosen. gMainMenu
// holds the menu's own state: the list shown, its first slot, the selected entry, the place in the
// description and the redraw flag. A click goes from RunMainMenu to DispatchMainMenu, which
// changes that state or runs a game or screen to its end before it returns. A redraw first wipes
// the game globals, so a game has to be loaded and played within one dispatch. START reaches the
// loaders through StartSelection, which picks by the kind of list.
MainMenuStateRec gMainMenu;

namespace {

// Redraw puts the help line in the menu's own strip; this moves it to region 4 before a game or an
// editor takes the screen.
void DefaultHelpLine() {
    SetHelpLinePane(gRegion[4].x1, gRegion[4].y1, gRegion[4].x2, gRegion[4].y2);
}

void RollRoadPreferences() {
    for (int s = 0; s < 2; ++s)
        gMech[s] = (uint8_t)(RandomBelow(99) > 20 ? 1 : 0);
}

void ClearFireMissionMarks() {
    for (FireMissionRec& r : gExtraBlock.fireMission)
        r.active = 0;
}

bool IsSide0PasswordSet() {
    return gEmail.password[0][0] != 0;
}

// Resets what a previous game left, so that every game starts clean.
void ResetBeforeRedraw() {
    // This runs at each redraw, also after a mere change of list, so what an earlier load left in
    // these globals is gone before the next START.
    memset(&gExtraBlock, 0, sizeof gExtraBlock);
    ClearScenarioBytes(484, 492); // the timed-objective points byte and both sides' points
    ResetFireRanges();
    SetStandardRegions(nullptr, nullptr);
    gGameQuit = 0;
    ZeroPbemSecurityCounters();
    gTournamentGame = 0;
    gPlanEntryTurn = 1;
    gPlanBombardTurn = 0;
    gScenario.isScenario = 0;
    ClearScenarioBytes(472, 474);
    gMapSidesLocked = 0;
    gCampNum = 0;
    gCamp = 0;
    ClearScenarioBytes(467, 470);
    // While a password stands, ReadPreferences and WritePreferences do nothing; with both cleared
    // the preferences file can be used again.
    memset(gEmail.password, 0, sizeof gEmail.password);
    ClearMap();
    RemoveSideUnits(0);
    RemoveSideUnits(1);
    memset(&gUserCamp, 0, sizeof gUserCamp);
    gUsrCampNum = 0;
    gOverviewX = gOverviewY = 0;
    CloseRecChannel(0);
    CloseRecChannel(1);
    StopPaletteCycling();
    // The tooltips have to go before Redraw sets those of the new buttons; cleared afterwards, the
    // menu would have none.
    ClearTooltips();
    memset(&gEmail, 0, sizeof gEmail);
    // StartSelection takes a turn above 98 to mean that the security menu was left for the main
    // menu; zero drops that mark before the next start.
    gScenario.turn = 0;
    ResetLeaderNames();
}

void AddMenuButton(int id, int x, int y, const char* label, const char* tooltip) {
    // A label wider than the button's face takes the screen's smaller text font.
    const int face = (int)(ShapeFrameSize(gCurrentShape, 0) >> 16);
    // SelectFont hands back the font it replaces, so the call after AddButton restores the
    // caller's font in both cases. On a face 120 wide, a label of 116 keeps the current font and
    // one of 117 takes gTextFont.
    const uint8_t* font = TextWidth(label) > face - 4 ? SelectFont(gTextFont) : gFont;
    AddButton(&gMenu, id, x, y, gCurrentShape, 0, "%s", label);
    SelectFont(font);
    SetButtonDrawHook(&gMenu, id, SetColourScheme4);
    SetTooltip(id, "%s", tooltip);
}

void AddDescriptionButton(int id, int x, int y, const char* label, const char* tooltip) {
    AddTextButtonAt(id, x, y, &gMenu, "%s", label);
    SetButtonDrawHook(&gMenu, id, SetColourScheme2);
    SetTooltip(id, "%s", tooltip);
}

// Rebuilds the picture and the buttons from gMainMenu, so a change to the menu takes no more than
// new state and the redraw flag.
void Redraw(int dx, int dy) {
    MainMenuStateRec& m = gMainMenu;
    SetActiveMenu(&gMenu);
    SelectShapeFile("kvlopen.shp");
    DrawScreenShape("BIGLCD6.SHP");
    SetHelpLinePane(dx + 66, dy + 4, dx + 572, dy + 20);
    gCurrentPane = PANE_SCREEN;
    gLeftMargin = 110;
    gMinButtonWidth = 120;
    OpenMenu(&gMenu, 210, 330, -1, "");
    SelectFont(gTextFont);
    gTextBackground = -1;
    gTextColour = 58;
    PrintTextAt(250, 442, "WinZKKVL ");
    SelectFont(gZkFont1);
    gTextColour = 13;
    AddMainMenuButtons(dx, dy);
    gButtonStyle = ButtonStyleRec{1, 0, 0, 0, 0, 0, nullptr};
    SelectFont(gTextFont);
    gTextColour = 13;
    DrawFileListPage(m.listKind, m.firstSlot);
    char file[64] = "";
    int x1 = dx + 345;
    // Scenarios and user campaigns have a description file, numbered by slot; for the other lists
    // the name stays empty and no text is shown. With firstSlot at 25, the third entry on the page
    // is slot 27 and reads zkscn027.txt.
    if (m.listKind == 1 && m.selection >= 0) {
        snprintf(file, sizeof file, "scenarios\\zkscn%3.3d.txt",
                 m.selection + m.firstSlot - MENU_ID_ENTRY_FIRST);
    } else if (m.listKind == 2 && m.campaignMode && m.selection >= 0) {
        snprintf(file, sizeof file, "campaigns/Ucamp%.3d.txt",
                 m.selection + m.firstSlot - MENU_ID_ENTRY_FIRST);
        x1 = dx + 320;
    }
    if (file[0] != '\0') {
        if (m.offset < 0) m.offset = 0;
        m.nextOffset = ShowTextFilePage(file, (int16_t)x1, (int16_t)(dy + 55), (int16_t)(dx + 580),
                                        (int16_t)(dy + 335), 0, m.offset);
        // BEGINNING appears on the last page of a text that has been paged through, MORE while a
        // further page follows. A text that fits on one page starts at 0 and ends at once, so it
        // gets neither.
        if (m.offset > 0 && m.nextOffset == TEXT_PAGE_END)
            AddDescriptionButton(MENU_ID_BEGINNING, 420, 330, "BEGINNING", "Show text from the start");
        if (m.nextOffset >= 0 && m.nextOffset < TEXT_PAGE_END)
            AddDescriptionButton(MENU_ID_MORE, 380, 330, "MORE", "Show more text");
    }
    gButtonStyle.on = 0;
    // The menu was opened anew above, so the kept selection is put back on its button. The pressed
    // look and the lock go together, and RunMainMenu undoes both when the selection is dropped.
    if (m.selection >= 0) {
        SetButtonState(&gMenu, m.selection, BUTTON_STATE_PRESSED);
        SetButtonLocked(&gMenu, m.selection, 1);
    }
    RefreshPaneFive();
    SelectFont(gTextFont);
    gTextColour = 10;
    m.redraw = 0;
}

// Shows a framed message pop-up and waits for a key or a click; the key stays in gKey.
void ShowMessagePopup(int x1, int y1, int x2, int y2, int w, int h, int c, const char* text) {
    int slot = OpenPopupPane(x1, y1, x2, y2);
    // When no pane can be opened, the message is skipped without a wait and gKey stays as it was.
    if (slot < 0) return;
    int previousPane = gCurrentPane;
    gCurrentPane = slot;
    PaneRec* pane = PaneAt(slot);
    FillPane(pane, 15);
    DrawLine(pane, 0, 0, w, 0, 14);
    DrawLine(pane, w, 0, w, h, 14);
    DrawLine(pane, w, h, 0, h, 14);
    DrawLine(pane, 0, h, 0, 0, 14);
    PrintTextCentred(1, 1, c, 12, "%s", text);
    RefreshScreen();
    WaitForKeyOrClick();
    ClosePopupPane(slot);
    gCurrentPane = previousPane;
}

// The security check of a PBEM game being opened; true when the game may start.
bool PassesPbemSecurity(int slot, int dx, int dy) {
    int result = CheckPbemSecurity(slot);
    if (result <= 0) return true;
    // In this mode no result stops the game: 4 and 5 show a warning that names player 1 or 2, the
    // others pass silently.
    if (gPBEMMode == 333) {
        if (result == 4 || result == 5) {
            char text[160];
            snprintf(text, sizeof text,
                     "SECURITY WARNING! - Changes have been detected in Player %d's Obat file.\n Press any "
                     "key to continue\n",
                     result == 4 ? 1 : 2);
            ShowMessagePopup(dx + 100, dy + 41, dx + 500, dy + 65, 400, 24, 510, text);
            gKey = 0;
        }
        return true;
    }
    // Indexed by the result itself, 1 to 10; the first slot is not reached, as 0 has already
    // returned above. Results over 10 share one common text.
    static const char* const kMessages[] = {
        nullptr,
        "Security - Quits and Saves do not agree!\n",
        "Security - Executable corrupt - Reinstall Game\n",
        "Security - Player 1 Obat file not found\n",
        "Security - Player 1 Obat file different or corrupt\n",
        "Security - Player 2 Obat file different or corrupt\n",
        "Security - Player 2 Obat file not found\n",
        "Security - Player 1 - Path to Game has Changed!\n",
        "Security - Player 2 - Path to Game has Changed!\n",
        "Security - Wrong Savegame Slot!\n",
        "Security - Has opponent reloaded?\n",
    };
    const char* text = result <= 10 ? kMessages[result] : "Security - Cause unknown\n";
    ShowMessagePopup(dx + 190, dy + 41, dx + 450, dy + 55, 259, 13, 260, text);
    // The key that closed the message is dropped, so that it is not taken as input by what comes
    // next.
    gKey = 0;
    // Results 1 and 10 only warn, and the game may still start; any other result that gets here
    // stops it.
    return result == 1 || result == 10;
}

void ResumeCampaignGame(bool pbemGame) {
    gComputerSide = 1;
    DefaultHelpLine();
    // A PBEM campaign opened from the PBEM list skips the player control screen; the same campaign
    // opened from the saved games goes through it.
    if (!(pbemGame && gCampNum == 5)) SetPlayerControlScreen(-1);
    PrepareLoadedBattle();
    switch (gCampNum) {
    case 1:
        RunGeneratedCampaign();
        break;
    case 4:
        RunLongCampaign();
        break;
    case 3:
        // The reset before the redraw zeroed gUsrCampNum, so the number is taken from the scenario
        // record.
        gUsrCampNum = gScenario.userCampNumber;
        RunUserCampaign(gUsrCampNum);
        break;
    case 5:
        RunPbemCampaign();
        break;
    default:
        break;
    }
}

void StartLoadedGame(int slot, bool pbemGame) {
    if (gScenario.campStarted) {
        ResumeCampaignGame(pbemGame);
        return;
    }
    gPbemSlot = (int16_t)slot;
    bool anyPassword = gEmail.password[0][0] != 0 || gEmail.password[1][0] != 0;
    // Taken apart, the player control screen comes up in one case: no password is set on either
    // side and at least one gCompDeploy entry is not zero. A password on either side is enough to
    // skip it.
    if ((!IsSide0PasswordSet() && !gCompDeploy[0] && !gCompDeploy[1]) || anyPassword)
        gComputerSide = 2;
    else
        SetPlayerControlScreen(-1);
    PrepareLoadedBattle();
    DefaultHelpLine();
    RunNewBattle();
}

// START with a selection: starts the entry by the kind of list shown; true when a game ran.
bool StartSelection(int slot, int dx, int dy) {
    // True makes DispatchMainMenu paint the background again, also when a start was given up in
    // the security menu; false means that no game was started.
    switch (gMainMenu.listKind) {
    case 0:
        if (!LoadSavedGame(slot, 0)) return false;
        StartLoadedGame(slot, false);
        return true;
    case 1:
        if (!LoadScenarioFile(slot)) return false;
        SetPlayerControlScreen(-11);
        if (gScenario.turn > 98) return true; // the first player left the security menu to the main menu
        gScenario.isScenario = 1;
        PrepareLoadedBattle();
        PrepareReinforcements();
        DefaultHelpLine();
        RunNewBattle();
        gScenario.isScenario = 0;
        return true;
    case 2:
        gScenario.campStarted = 0;
        gScenario.phase = 0;
        RunUserCampaign(slot);
        gCamp = 0;
        return true;
    case 3:
        if (!LoadSavedGame(slot, 1)) return false;
        gPbemSlot = (int16_t)slot;
        // The check has to follow the load: the reset zeroed gEmail, so a password can stand here
        // only if the load brought it in.
        if (IsPbemPasswordSet() && !PassesPbemSecurity(slot, dx, dy)) return false;
        StartLoadedGame(slot, true);
        return true;
    case 4:
        if (!LoadTournamentFile(slot)) return false;
        gScenario.isScenario = 1;
        gSideIsComputer[0] = gSideIsComputer[1] = 0;
        gTournamentGame = 1;
        gScenario.phase = 222;
        gEmail.savedComputerSide = 2;
        gEmail.savedSideIsComputer[0] = gSideIsComputer[0];
        gEmail.savedSideIsComputer[1] = gSideIsComputer[1];
        gEmail.savedValid = 1;
        gComputerSide = 2;
        gScenario.p2PasswordMark[0] = gScenario.p2PasswordMark[1] = 9788;
        CountUnits(-1);
        PrepareLoadedBattle();
        PrepareReinforcements();
        // The security menu can be left to the main menu (turn above 98); the loop ends then too.
        while (!IsSide0PasswordSet() && gScenario.turn <= 98)
            SecurityMenu(0);
        // Leaving the security menu without a password for side 0 gives up the start before the
        // slot's security record is updated or a battle runs.
        if (!IsSide0PasswordSet()) {
            gScenario.isScenario = 0;
            return true;
        }
        gPbemSlot = (int16_t)slot;
        UpdatePbemSecurity(slot, 0, 0, 0);
        RunSaveGameList(1);
        DefaultHelpLine();
        RunNewBattle();
        gScenario.isScenario = 0;
        return true;
    default:
        return false;
    }
}

void StartCampaign(int campNum) {
    gGameRunning = 1;
    gCamp = 1;
    gCampNum = (uint8_t)campNum;
    gScenario.phase = 0;
    gScenario.campStarted = 0;
    memset(&gUserCamp, 0, sizeof gUserCamp);
    gUsrCampNum = 0;
    // gPref is saved with each game, so the words of a game loaded earlier may still stand; a new
    // campaign takes the player's own file instead. The read works because the reset has cleared
    // the PBEM passwords.
    ReadPreferences();
    if (campNum == 5)
        RunPbemCampaign();
    else
        RunGeneratedCampaign();
    DrawBackground(0);
    StopMusic();
    gGameRunning = 0;
}

// The separate map-editor program when it stands beside the game, else the built-in map editor
// on a new map; a program that is there but does not start is reported.
void OpenMapEditor() {
    char path[PROGRAM_FOLDER_SIZE + 32];
    snprintf(path, sizeof path, "%s\\teskmapedit.exe", gProgramFolder);
    if (GameFileExists(path)) {
        if (LaunchProgram(path) != 0)
            ShowMessageBox("The map editor program could not be started.", "MAP EDITOR",
                           BOX_OK | BOX_ICONERROR);
        // The built-in editor opens only when the program is absent; after a failed launch the
        // message is shown and the menu comes back.
        return;
    }
    gInEditor = 1;
    DefaultHelpLine();
    MapEditorScreen();
    gInEditor = 0;
}

} // namespace

// The first button changes its label with toggleCounter and names the list it leads to, not the
// one on show. At 0 it offers saved games, at 1 PBEM games and at 2 tournaments.
void AddMainMenuButtons(int, int) {
    const MainMenuStateRec& m = gMainMenu;
    if (!m.campaignMode) {
        if (m.toggleCounter == 0)
            AddMenuButton(MENU_ID_SAVED_GAMES, 58, 348, "SAVED GAMES", "Switch to saved games");
        if (m.toggleCounter == 1)
            AddMenuButton(MENU_ID_PBEM_GAMES, 58, 348, "PBEM GAMES", "Switch to PBEM games");
        if (m.toggleCounter == 2)
            AddMenuButton(MENU_ID_TOURNAMENTS, 58, 348, "TOURNAMENTS", "Switch to tournaments");
        AddMenuButton(MENU_ID_SCENARIOS, 190, 348, "SCENARIOS", "Switch to scenarios");
        AddMenuButton(MENU_ID_CAMPAIGNS, 322, 348, "CAMPAIGNS", "Switch to campaigns");
        AddMenuButton(MENU_ID_BATTLE, 58, 381, "BATTLE", "Build and play a battle");
        AddMenuButton(MENU_ID_EDITOR, 454, 381, "EDITOR", "Build, Edit and Save Custom Scenarios");
    }
    AddMenuButton(MENU_ID_PREFERENCES, 190, 381, "PREFERENCES", "Set game preferences");
    AddMenuButton(MENU_ID_ENCYCLOPAEDIA, 322, 381, "ENCYCLOPAEDIA", "Go to the Encyclopaedia");
    if (!m.campaignMode)
        AddMenuButton(MENU_ID_EXIT, 454, 413, "EXIT", "Exit the Game and Return to your Desktop");
    AddMenuButton(MENU_ID_HELP, 454, 348, "HELP", "Go to the help screen");
    // The counter is already one step ahead of the list: 1 means that saved games are on show, 2
    // that PBEM games are. Campaign mode and the scenario list put it back to 0, so neither offers
    // DELETE.
    if (m.toggleCounter == 1 && !m.campaignMode)
        AddMenuButton(MENU_ID_DELETE_SAVE, 322, 413, "DELETE", "Delete the selected save game file");
    if (m.toggleCounter == 2)
        AddMenuButton(MENU_ID_DELETE_PBEM, 322, 413, "DELETE", "Delete the selected PBEM save game file");
    if (!gFullScreen)
        AddMenuButton(MENU_ID_MAP_EDITOR, 190, 413, "MAP EDITOR", "launch the Extended Map Editor");
    AddMenuButton(MENU_ID_START, 58, 413, "START",
                  m.campaignMode ? "Start the selected User Campaign" : "Start selection");
    // These take the places of buttons left out above, EDIT CAMPAIGN that of the toggle button and
    // CANCEL that of EXIT, so the two sets must not be added together.
    if (m.campaignMode) {
        AddMenuButton(MENU_ID_GENERATE, 322, 348, "GENERATE", "Generate a campaign against the AI");
        AddMenuButton(MENU_ID_PBEM_CAMPAIGN, 190, 348, "PBEM CAMPAIGN",
                      "Generate a PBEM campaign against a human opponent");
        AddMenuButton(MENU_ID_EDIT_CAMPAIGN, 58, 348, "EDIT CAMPAIGN", "Edit the selected User campaign");
        AddMenuButton(MENU_ID_CANCEL, 454, 413, "CANCEL", "Cancel Campaign mode and return to main screen");
    }
}

int DispatchMainMenu(int id, int dx, int dy) {
    MainMenuStateRec& m = gMainMenu;
    // The fifth entry of a page that begins at slot 50 is slot 54. With no selection the number
    // means nothing, so the cases that use it test m.selection first.
    const int slot = m.selection + m.firstSlot - MENU_ID_ENTRY_FIRST;
    switch (id) {
    case MENU_ID_BATTLE:
        RollRoadPreferences();
        gGameRunning = 1;
        ZeroPbemSecurityCounters();
        gScenario.phase = 0;
        DefaultHelpLine();
        RunNewBattle();
        DrawBackground(0);
        gGameRunning = 0;
        break;
    case MENU_ID_EDITOR:
        gInEditor = 1;
        DefaultHelpLine();
        ScenarioEditorScreen();
        DrawBackground(0);
        gInEditor = 0;
        break;
    case MENU_ID_SAVED_GAMES:
    case MENU_ID_SCENARIOS:
    case MENU_ID_CAMPAIGNS:
        // This relies on the three ids being consecutive in this order: saved games give 0,
        // scenarios 1 and campaigns 2, the kinds StartSelection expects.
        m.listKind = id - MENU_ID_SAVED_GAMES;
        m.firstSlot = 0;
        m.offset = 0;
        m.campaignMode = id == MENU_ID_CAMPAIGNS;
        // SAVED GAMES moves the counter from 0 to 1, PBEM GAMES to 2, and TOURNAMENTS to 3, which
        // wraps to 0 so that the button offers saved games again.
        m.toggleCounter += 1;
        if (id != MENU_ID_SAVED_GAMES || m.toggleCounter > 2) m.toggleCounter = 0;
        break;
    case MENU_ID_PBEM_GAMES:
    case MENU_ID_TOURNAMENTS:
        m.listKind = id == MENU_ID_PBEM_GAMES ? 3 : 4;
        m.firstSlot = 0;
        m.offset = 0;
        m.campaignMode = 0;
        m.toggleCounter += 1;
        if (m.toggleCounter > 2) m.toggleCounter = 0;
        break;
    case MENU_ID_PREFERENCES:
        RunPreferencesScreen(1, 1);
        DrawBackground(0);
        break;
    case MENU_ID_START:
        ClearFireMissionMarks();
        if (m.selection >= 0) {
            gGameRunning = 1;
            if (StartSelection(slot, dx, dy)) DrawBackground(0);
            gGameRunning = 0;
        }
        break;
    case MENU_ID_EDIT_CAMPAIGN:
        if (m.selection >= 0) {
            CampaignEditorScreen(slot);
            DrawBackground(0);
        }
        break;
    case MENU_ID_ENCYCLOPAEDIA:
        RunEncyclopaediaScreen();
        // The order of battle of side 0's nation is loaded again on the way out, whatever was
        // loaded while the encyclopaedia ran.
        LoadOobFile(gScenario.nation[0]);
        DrawBackground(0);
        break;
    case MENU_ID_CANCEL:
        m.listKind = 1;
        m.firstSlot = 0;
        m.offset = 0;
        m.campaignMode = 0;
        break;
    case MENU_ID_PREVIOUS:
        m.firstSlot -= 25;
        break;
    case MENU_ID_NEXT:
        m.firstSlot += 25;
        break;
    case MENU_ID_BEGINNING:
        m.offset = 0;
        break;
    case MENU_ID_MORE:
        m.offset = m.nextOffset;
        break;
    case MENU_ID_GENERATE:
        StartCampaign(1);
        break;
    case MENU_ID_PBEM_CAMPAIGN:
        StartCampaign(5);
        break;
    case MENU_ID_DELETE_PBEM:
    case MENU_ID_DELETE_SAVE:
        if (m.selection >= 0) DeleteSaveSlot(slot, id == MENU_ID_DELETE_PBEM ? 2 : 1);
        DrawBackground(0);
        break;
    case MENU_ID_MAP_EDITOR:
        OpenMapEditor();
        DrawBackground(0);
        break;
    case MENU_ID_HELP:
        ShowHelpScreen(0);
        DrawBackground(0);
        break;
    case MENU_ID_EXIT:
        return 1;
    default:
        break;
    }
    return 0;
}

void RunMainMenu() {
    MainMenuStateRec& m = gMainMenu;
    m = MainMenuStateRec{1, 0, MENU_ID_ENTRY_FIRST, 0, 0, 0, 0, 1}; // the first entry, described
    ApplyGamePalette();
    StampPbemSideFile();
    DrawBackground(0);
    int dx = 0, dy = 0;
    SetStandardRegions(&dx, &dy);
    RollRoadPreferences();
    ClearFireMissionMarks();
    bool done = false;
    while (!done) {
        PumpMessages();
        SleepMs(5);
        if (m.redraw) {
            // The reset must come first, as it clears tooltips and regions that the drawing then
            // relies on.
            ResetBeforeRedraw();
            Redraw(dx, dy);
            StartMenuMusic();
        }
        int id = PollMenus(1);
        ShowHoverHelp(0, 0);
        if (id != -1) SelectFont(gTextFont);
        // Dispatch comes before the selection is dropped below, so START, DELETE and EDIT CAMPAIGN
        // still find the chosen entry.
        done = DispatchMainMenu(id, dx, dy) != 0;
        // An id below MENU_ID_BEGINNING ends the selection. BEGINNING itself keeps it, since the
        // text it turns back belongs to the selected entry.
        if (m.selection >= 0 && id != -1 && id < MENU_ID_BEGINNING) {
            SetButtonState(&gMenu, m.selection, 0);
            SetButtonLocked(&gMenu, m.selection, 0);
            m.selection = -1;
        }
        if (id >= MENU_ID_ENTRY_FIRST && id <= MENU_ID_ENTRY_LAST) {
            m.selection = id;
            m.offset = 0;
            SetButtonState(&gMenu, id, BUTTON_STATE_PRESSED);
            SetButtonLocked(&gMenu, id, 1);
            // These two lists show a description, which needs a full redraw; in the others
            // pressing the button in is enough.
            if (m.listKind == 1 || m.listKind == 2) m.redraw = 1;
        } else if (id != -1) {
            m.redraw = 1;
        }
        PresentFrame();
    }
    CloseMenu(&gMenu);
    RunExitSequence();
    StopAllSounds();
}

void DeleteSaveSlot(int slot, int kind) {
    // Slot 0, the first entry of the first page, cannot be deleted; the call returns without
    // asking.
    if (slot < 1) return;
    int dx = 0, dy = 0;
    GetCentringOffsets(&dx, &dy);
    ShowMessagePopup(dx + 190, dy + 41, dx + 450, dy + 55, 259, 13, 260,
                     kind == 2 ? "Delete this PBEM game file? Y/N" : "Delete this save game file? Y/N");
    if (tolower((unsigned char)(gKey & 0xFF)) == 'y') {
        char path[64];
        const char* folder = kind == 2 ? "PBEM Games/ZkEml" : "Saved Games/ZkSv";
        // A saved game is a pair of files that must go together: slot 7 of kind 1 removes
        // ZkSv007.cmt here and ZkSv007.dat below.
        snprintf(path, sizeof path, "%s%3.3d.cmt", folder, slot);
        RemoveGameFile(path);
        snprintf(path, sizeof path, "%s%3.3d.dat", folder, slot);
        RemoveGameFile(path);
    }
    gKey = 0;
}
