// The turn menu (START TURN, SAVE GAME, QUIT ORDERS, EXIT GAME) and the deployment menu (AUTO
// DEPLOY, HUMAN DEPLOY, QUIT DEPLOY, SAVE GAME, Mission, EXIT GAME) with the side's nation,
// emblem, decoration pictures and PBEM password check.
#include "flow/turnmenus.h"
#include <cctype>
#include "ai/autodeploy.h"
#include "data/emblems.h"
#include "ui/fullscreen.h"
#include "data/battlestate.h"
#include "data/passwords.h"
#include "frontend/slotlists.h"
#include "data/gamestate.h"
#include "data/pbemsecurity.h"
#include "data/random.h"
#include "data/units.h"
#include "frontend/battleconditions.h"
#include "frontend/deployscreen.h"
#include "frontend/securitymenu.h"
#include "ui/palette.h"
#include "ui/pictures.h"
#include "ui/resources.h"
#include "ui/soundfx.h"
#include "flow/ordersphase.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/sys.h"
#include "ui/keywait.h"
#include "ui/hoverhelp.h"
#include "ui/input.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace {

// Both menus share one state record and one drawing routine, and differ in their button tables and
// in the switch that acts on the id pressed. Each entry point rolls the pictures, draws the screen
// once, checks the password, then polls frames until a case sets done. Work that paints over the
// menu sets redraw, so the next pass rebuilds the screen from the state record. A confirmed EXIT
// GAME travels through globals: gScenario.turn becomes 99 and gGameQuit 1, while the orders menu
// still returns 1.
enum class MenuKind { Turn, Deploy };

// The id is what the menu loop's switch receives, and y is a fixed screen row, so a button left
// out leaves a gap and the others stay put.
struct MenuButtonRec {
    int id;
    const char* label;
    int y;
    const char* tooltip;
};

const MenuButtonRec kTurnButtons[] = {
    {2, "START TURN", 144, "Go to Map - Give Orders to Units\n"},
    {3, "SAVE GAME", 186, "Save the Game in Progress\n"},
    {4, "QUIT ORDERS", 228, "End the Orders Phase - Go to the Execution Phase\n"},
    {5, "EXIT GAME", 336, "Exit the Game and go to the Start Menu\n"},
};
// Ids belong to this table alone and do not follow screen order: 5 saves here but exits in the
// turn menu, where 3 saves. Mission, id 11, is added separately because it uses another shape.
const MenuButtonRec kDeployButtons[] = {
    {2, "AUTO DEPLOY", 108, "Your units will be deployed by the computer\n"},
    {3, "HUMAN DEPLOY", 150, "Go to Map - Deploy Your Units\n"},
    {6, "QUIT DEPLOY", 192, "Quit the Deploy Phase - Start the Game\n"},
    {5, "SAVE GAME", 234, "Save the Game in Progress\n"},
    {7, "EXIT GAME", 336, "Exit the Game and go to the Start Menu\n"},
};

// Lives on the stack of the running menu and is handed to the redraw callback by pointer. The
// picture rows are kept here so that a redraw shows the same pictures instead of rolling new ones.
struct MenuStateRec {
    MenuKind kind;
    int side;
    int leftRow;
    int rightRow;
    bool passwordShown;
};

// A PBEM game keeps only START TURN of the turn buttons and loses SAVE GAME when deploying;
// campaign number 3 loses AUTO DEPLOY. The switch cases test the same conditions again, so change
// both together.
bool IsButtonShown(const MenuStateRec& m, int id) {
    const bool pbem = IsPbemGame();
    if (m.kind == MenuKind::Turn) return id == 2 || !pbem;
    if (id == 2) return gCampNum != 3;
    if (id == 5) return !pbem;
    return true;
}

void DrawEmblem(const MenuStateRec& m) {
    const int nation = gScenario.nation[m.side];
    int frame = GetNationEmblemFrame(nation, 3);
    int x = 317, y = 85;
    // When both sides play the same nation, side 1 gets the shared emblem instead, so the two
    // players' screens can be told apart.
    if (m.side == 1 && gScenario.nation[0] == gScenario.nation[1]) {
        frame = GetNationEmblemFrame(SHARED_NATION_EMBLEM, 3); // the emblem code both menus share
        x = 320;
        y = m.kind == MenuKind::Turn ? 95 : 85;
    }
    if (SelectShapeFile("Icon0095.shp")) DrawShapeFrame(PaneAt(PANE_SCREEN), gCurrentShape, frame, x, y);
    // Selecting the icon file replaced the current shape, and the buttons added after this call
    // draw from gCurrentShape, so battle.shp has to be selected again.
    SelectShapeFile("battle.shp");
}

void DrawMenuScreen(const MenuStateRec& m) {
    int dx = 0, dy = 0;
    SetStandardRegions(&dx, &dy);
    SetHelpLinePane(dx + 66, dy + 4, dx + 572, dy + 20);
    ClearTooltips();
    SelectShapeFile("battle.shp");
    DrawBackground(0);
    DrawScreenShape("BIGLCD2.Shp");
    SetActiveMenu(&gMenu);
    gCurrentPane = PANE_SCREEN;
    gTextBackground = -1;
    OpenMenu(&gMenu, 240, 90, -1, "");
    const bool turn = m.kind == MenuKind::Turn;
    gLeftMargin = static_cast<int16_t>(turn ? 260 : 240);
    gMinButtonWidth = static_cast<int16_t>(turn ? 120 : 160);
    gTextColour = 10;
    PrintTextCentred(200, 60, 439, 70, "%s Player", NationName(gScenario.nation[m.side]));
    DrawEmblem(m);

    const MenuButtonRec* buttons = turn ? kTurnButtons : kDeployButtons;
    // Written by hand to match the lengths of the two tables; a button added to a table needs its
    // count raised here too.
    const int count = turn ? 4 : 5;
    for (int k = 0; k < count; ++k) {
        if (!IsButtonShown(m, buttons[k].id)) continue;
        AddButton(&gMenu, buttons[k].id, 256, buttons[k].y, gCurrentShape, 8, "%s", buttons[k].label);
        SetButtonDrawHook(&gMenu, buttons[k].id, SetColourScheme4);
        SetTooltip(buttons[k].id, "%s", buttons[k].tooltip);
    }
    if (!turn) {
        AddButton(&gMenu, 11, 256, 414, gMenuButtonShape1, 0, "Mission");
        SetButtonDrawHook(&gMenu, 11, SetColourScheme4);
        SetTooltip(11, "Show Mission Data");
    }
    // Three pictures stand in a column on either side of the buttons, 100 apart: at dy + 95, dy +
    // 195 and dy + 295.
    for (int k = 0; k < 3; ++k) {
        DrawPicture(gListPictureTriples[m.leftRow][k], dx + 50, dy + 95 + 100 * k);
        DrawPicture(gListPictureTriples[m.rightRow][k], dx + 430, dy + 95 + 100 * k);
    }
    if (m.passwordShown) {
        // The stars are a constant text, so they do not reveal the length of the password.
        gTextColour = 10;
        PrintTextAt(270, 400, "PASSWORD: %s", "*****");
    }
    RefreshPaneFive();
}

// Up to three tries at the side's password; true when it was given right (or none is set).
bool CheckSidePassword(MenuStateRec& m) {
    // A side without a password passes with passwordShown still false, so no password line is
    // drawn for it.
    if (!IsPasswordSet(m.side)) return true;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int right = AskPlayerPassword(m.side);
        TraceFlowCall("AskPlayerPassword", m.side);
        if (right == 1) {
            m.passwordShown = true;
            return true;
        }
    }
    // After the third wrong answer the menu is taken down here, because both callers return at
    // once and skip their own closing steps.
    DrawBackground(0);
    ClearClicks();
    ClearActiveMenus();
    CloseMenu(&gMenu);
    return false;
}

// The end-game question on the help line; true when answered 'y'.
bool ConfirmEndGame(const char* question, bool turnMenuColour) {
    // Cleared before asking, so that a refusal leaves no earlier quit request standing.
    gGameQuit = 0;
    if (turnMenuColour) gTextColour = 240;
    PaneRec* line = PaneAt(PANE_HELP_LINE);
    if (line != nullptr) FillPane(line, 0);
    // The question is printed into the current pane, so the help line is made current for that one
    // call and the old pane put back.
    const int keptPane = gCurrentPane;
    gCurrentPane = PANE_HELP_LINE;
    PrintTextAt(16, 2, "%s", question);
    gCurrentPane = keptPane;
    RefreshScreen();
    // Emptied before the wait so that an earlier key cannot answer; a click that leaves it at 0
    // counts as no.
    gKey = 0;
    WaitForKeyOrClick();
    const bool yes = std::tolower(gKey & 0xFF) == 'y';
    gKey = 0;
    ClearClicks();
    gTextColour = 10;
    if (!yes) return false;
    // Turn 99 is the exit signal for callers, which test for a turn above 98.
    gScenario.turn = 99;
    gGameQuit = 1;
    gSpecialBattle = 0;
    return true;
}

void StartMenuState(MenuStateRec& m, MenuKind kind, int side) {
    m.kind = kind;
    m.side = side;
    m.leftRow = RandomBelow(LIST_PICTURE_TRIPLES);
    // Drawing from one row fewer and stepping over the left row makes the two columns differ
    // without rolling again: with leftRow 2, a draw of 1 stays 1 and a draw of 2 becomes 3.
    m.rightRow = RandomBelow(LIST_PICTURE_TRIPLES - 1);
    if (m.rightRow >= m.leftRow) ++m.rightRow;
    m.passwordShown = false;
}

void DrawMenuScreenOf(void* context) {
    DrawMenuScreen(*static_cast<MenuStateRec*>(context));
}

// One pass of a menu loop (palette cycling kept off); the button id or -1.
int PollMenuFrame(MenuStateRec& m, bool& redraw) {
    StopPaletteCycling();
    return RunScreenFrame(redraw, DrawMenuScreenOf, &m);
}

} // namespace

uint8_t RunOrdersPhaseMenu(int side) {
    TraceFlowCall("RunOrdersPhaseMenu", side);
    gViewSide = static_cast<int16_t>(side);
    ClearActiveMenus();
    UpdateMusic();
    // With a computer side in the game, the menu and its password check are skipped from turn 2
    // on, whichever side is moving; turn 1 still shows them.
    if ((gComputerSide == 0 || gComputerSide == 1) && gScenario.turn >= 2) {
        RunOrdersPhase(side);
        TraceFlowCall("RunOrdersPhase", side);
        return 1;
    }
    ClearClicks();
    ClearTooltips();
    DrawBackground(0);
    MenuStateRec m;
    StartMenuState(m, MenuKind::Turn, side);
    DrawMenuScreen(m);
    PresentFrame();
    if (!CheckSidePassword(m)) return 0;
    // Starts true so that the first pass draws again, now with the password line if one was
    // entered correctly.
    bool redraw = true;
    for (bool done = false; !done;) {
        const int id = PollMenuFrame(m, redraw);
        switch (id) {
        case 2:
            SetHelpLinePane(1, 2, 534, 16);
            // The block is restored before its security data is updated, and the autosave follows
            // while no orders of this turn have been given yet.
            if (IsPbemGame()) {
                RestorePbemBlock(gPbemSlot);
                UpdatePbemSecurity(gPbemSlot, side, 1, 0);
                AutoSavePbemGame(side, 0);
                TraceFlowCall("AutoSavePbemGame", side);
            }
            RunOrdersPhase(side);
            TraceFlowCall("RunOrdersPhase", side);
            done = true;
            break;
        case 3:
            if (IsPbemGame()) break;
            RunSaveGameList(0);
            TraceFlowCall("RunSaveGameList", 0);
            redraw = true;
            break;
        case 4:
            // Leaves without running the orders phase and still returns 1; in a PBEM game the
            // choice is ignored.
            done = !IsPbemGame();
            break;
        case 5:
            if (IsPbemGame()) break;
            done = ConfirmEndGame("DO YOU REALLY WANT TO END THE GAME?  Y/N ", true);
            // A refusal needs a redraw because the question has overwritten the help line.
            redraw = !done;
            break;
        default:
            break;
        }
    }
    CloseMenu(&gMenu);
    ClearClicks();
    ClearActiveMenus();
    ClearScreen(0);
    StopMusic();
    return 1;
}

// Both deploy choices come back to this menu, so a player can deploy, look at the mission and
// deploy again; only QUIT DEPLOY or a confirmed EXIT GAME ends the loop.
void RunDeployPhaseMenu(int side) {
    TraceFlowCall("RunDeployPhaseMenu", side);
    DrawBackground(0);
    int dx = 0, dy = 0;
    SetStandardRegions(&dx, &dy);
    gViewSide = static_cast<int16_t>(side);
    ClearClicks();
    ClearTooltips();
    MenuStateRec m;
    StartMenuState(m, MenuKind::Deploy, side);
    DrawMenuScreen(m);
    PresentFrame();
    if (!CheckSidePassword(m)) return;
    bool redraw = true;
    for (bool done = false; !done;) {
        const int id = PollMenuFrame(m, redraw);
        switch (id) {
        case 2:
            if (gCampNum == 3) break;
            AutoDeploySide(side);
            TraceFlowCall("AutoDeploySide", side);
            // The deployment screen gets its own help line position; the redraw afterwards sets
            // the menu's position again.
            SetHelpLinePane(1, 2, 534, 16);
            DeployScreen(side);
            TraceFlowCall("DeployScreen", side);
            redraw = true;
            break;
        case 3:
            SetHelpLinePane(1, 2, 534, 16);
            DeployScreen(side);
            TraceFlowCall("DeployScreen", side);
            redraw = true;
            break;
        case 6:
            done = true;
            break;
        case 5:
            if (IsPbemGame()) break;
            RunSaveGameList(0);
            TraceFlowCall("RunSaveGameList", 0);
            redraw = true;
            break;
        case 11:
            ShowBattleSummary(side);
            redraw = true;
            break;
        case 7:
            // Offered in PBEM games too, unlike the turn menu's exit. Passing false prints the
            // question in the text colour already set.
            done = ConfirmEndGame("DO YOU REALLY WANT TO END THE GAME ? Y/N ", false);
            redraw = !done;
            break;
        default:
            break;
        }
    }
    gCurrentPane = PANE_SCREEN;
    CloseMenu(&gMenu);
    ClearClicks();
    ClearActiveMenus();
}
