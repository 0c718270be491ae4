// The SET PLAYER CONTROL screen and the control word shared with the new-battle screen.
#include "frontend/playercontrol.h"

#include "data/emblems.h"
#include "data/gamestate.h"
#include "data/passwords.h"
#include "data/pbemsecurity.h"
#include "data/random.h"
#include "frontend/slotlists.h"
#include "data/units.h"
#include "frontend/screenloop.h"
#include "frontend/securitymenu.h"
#include "ui/listpictures.h"
#include "ui/pictures.h"
#include "ui/resources.h"
#include "platform/clock.h"
#include "platform/sys.h"
#include "ui/hoverhelp.h"
#include "ui/input.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace {

// Lets the players choose who plays each side and keeps that choice in one control word.
// SetPlayerControlScreen starts from SavedControl, flips a bit of the word for each accepted click
// and redraws, and Leave then sets the game phase and saves the choice. ApplyControl derives the
// global flags from the word, so they are not edited separately. The table turns a word into
// gComputerSide, and ControlOfComputerSide searches it for the way back.
constexpr int kComputerSideOfControl[4] = {2, 0, 1, 3};
// Only bit 1 is set: side 0 is human, side 1 the computer.
constexpr int kHumanVComputer = 2;

enum : int {
    ID_SIDE0 = 180,
    ID_SIDE1 = 182,
    ID_CONTINUE = 199,
    PHASE_SIDE0_MOVES = 3,
    PHASE_SIDE1_BUYS = 6,
    PHASE_PBEM_SETUP = 222,
};

struct ControlState {
    bool redraw = true;
    bool quit = false;
    int control = kHumanVComputer;
    int dx = 0, dy = 0;
};

// Writes all three globals from one word so that they cannot disagree. Word 2 gives flags 0 and 1
// and gComputerSide 1; word 0, two humans, gives 0 and 0 and gComputerSide 2.
void ApplyControl(int control) {
    gSideIsComputer[0] = static_cast<uint8_t>(control & 1);
    gSideIsComputer[1] = static_cast<uint8_t>((control >> 1) & 1);
    gComputerSide = static_cast<int16_t>(ComputerSideOfControl(control));
}

// The settings saved by an earlier set-up screen; a value outside the table gives human v computer.
int SavedControl() {
    if (gEmail.savedValid == 0) return kHumanVComputer;
    const int control = ControlOfComputerSide(gEmail.savedComputerSide);
    return control < 0 ? kHumanVComputer : control;
}

void DrawSideRow(int side, int control) {
    const int y = side == 0 ? 186 : 286;
    const int id = side == 0 ? ID_SIDE0 : ID_SIDE1;
    const int nation = gScenario.nation[side];
    const bool computer = ((control >> side) & 1) != 0;
    PaneRec* pane = PaneAt(PANE_SCREEN);
    DrawShapeFrame(pane, gCurrentShape, computer ? 7 : 6, 130, y);
    DrawShapeFrame(pane, gCurrentShape, GetNationEmblemFrame(nation, 1), 75, y);
    gTextColour = 13;
    PrintTextCentred(115, y - 26, 160, y - 16, "%s", NationName(nation));
    // The hot spot covers the switch picture, and its id is what flips the side's bit in the main
    // loop.
    AddHotSpot(&gMenu, id, 130, y, 200, y + 28);
    if (side == 1 && computer && gCamp != 0)
        SetTooltip(id, "%s", "This Option is NOT AVAILABLE in Campaign Games");
    else
        SetTooltip(id, "%s %s", computer ? "Computer" : "Human", NationName(nation));
}

// The three pictures of one triple, top to bottom; upwards reverses them, so picture 2 stands in
// the top row.
void DrawPictureColumn(int x, int triple, bool upwards) {
    constexpr int kRows[3] = {95, 195, 295};
    for (int k = 0; k < 3; ++k)
        DrawPicture(ListPictureNumber(triple, upwards ? 2 - k : k), x, kRows[k]);
}

void Redraw(ControlState& st) {
    SetActiveMenu(&gMenu);
    SetHelpLinePane(st.dx + 66, st.dy + 4, st.dx + 572, st.dy + 20);
    DrawScreenShape("BIGLCD2.Shp");
    SelectShapeFile("BATTLE.SHP");
    gCurrentPane = PANE_SCREEN;
    gTextBackground = -1;
    // Applied on each redraw, so the globals follow a click at once.
    ApplyControl(st.control);
    ClearTooltips();
    SelectFont(gTextFont);
    OpenMenu(&gMenu, 230, 90, -1, "");
    SelectFont(gZkFont1);
    gTextColour = 242;
    PrintTextAt(67, 110, "%s", "SET PLAYER CONTROL");
    SelectFont(gTextFont);
    gTextColour = 118;
    PrintTextAt(115, 170, "%s", "PLAYER 1");
    PrintTextAt(115, 270, "%s", "PLAYER 2");
    DrawSideRow(0, st.control);
    DrawSideRow(1, st.control);
    // The triples are drawn at random again here, so the pictures may change with every click.
    DrawPictureColumn(st.dx + 265, RandomBelow(LIST_PICTURE_ROWS), true);
    DrawPictureColumn(st.dx + 430, RandomBelow(LIST_PICTURE_ROWS), false);
    AddButton(&gMenu, ID_CONTINUE, 447, 396, gCurrentShape, 253, "%s", "Continue");
    SetTooltip(ID_CONTINUE, "%s", "Continue with this Set Up");
    gTextColour = 10;
    RefreshScreenForPane(PANE_SCREEN);
}

// A scenario started by two humans: the first player's security menu, then hot-seat play without
// a password or the PBEM list with one. The list is offered again until the game is saved there
// or the player confirms that it is not.
void StartTwoHumanScenario() {
    gPbemGame = 1;
    gScenario.phase = PHASE_PBEM_SETUP;
    SecurityMenu(0);
    // A turn above 98 after the security menu ends the start at once, with the phase still
    // PHASE_PBEM_SETUP.
    if (gScenario.turn > 98) return;
    if (!IsPasswordSet(0)) {
        gScenario.phase = PHASE_SIDE0_MOVES;
        return;
    }
    gPbemSlot = -1; // the list names the slot; until then nothing is stamped or written
    UpdatePbemSecurity(gPbemSlot, 0, 0, 0);
    while (!RunSaveGameList(1))
        if (AskFileQuestion("Leave without saving? The game is not sent. Y/N")) return;
}

// Two humans at turn 0 go either into the scenario start or, in any other mode, to the phase where
// side 1 buys. Later turns and games with a computer player keep their phase.
void Leave(const ControlState& st, int mode) {
    const bool twoHumans = st.control == 0;
    if (twoHumans && gScenario.turn == 0 && mode == PLAYER_CONTROL_SCENARIO_START) {
        StartTwoHumanScenario();
    } else if (twoHumans && gScenario.turn == 0) {
        gScenario.phase = PHASE_SIDE1_BUYS;
        gPbemGame = 0;
    } else {
        gPbemGame = 0;
    }
    ClearClicks();
    CloseMenu(&gMenu);
    // Saved after the choice is final; SavedControl reads savedComputerSide back when the screen
    // next opens, provided savedValid is set.
    gEmail.savedComputerSide = gComputerSide;
    gEmail.savedSideIsComputer[0] = gSideIsComputer[0];
    gEmail.savedSideIsComputer[1] = gSideIsComputer[1];
    gEmail.savedValid = 1;
    DrawBackground(0);
}

} // namespace

// A word outside 0 to 3 gives 1, the same value as human v computer.
int ComputerSideOfControl(int control) {
    return control >= 0 && control < 4 ? kComputerSideOfControl[control] : 1;
}

// The values in the table are distinct, so the search has one answer: 2 gives 0, 0 gives 1, 1
// gives 2 and 3 gives 3.
int ControlOfComputerSide(int computerSide) {
    for (int k = 0; k < 4; ++k)
        if (kComputerSideOfControl[k] == computerSide) return k;
    return -1;
}

void SetPlayerControlScreen(int mode) {
    ControlState st;
    SeedRandomFromClock();
    ClearTooltips();
    ClearActiveMenus();
    ClearClicks();
    DrawBackground(0);
    SetStandardRegions(&st.dx, &st.dy);
    // The saved bytes of a file are not trusted: who plays follows the control word alone.
    st.control = SavedControl();
    ApplyControl(st.control);
    while (!st.quit) {
        bool redraw = st.redraw;
        const int id = RunScreenPass(redraw, [&st] { Redraw(st); });
        // Copied back before the switch, so that a click handled below can ask for the next redraw
        // without being overwritten.
        st.redraw = redraw;
        switch (id) {
        case ID_SIDE0:
            st.control ^= 1;
            st.redraw = true;
            break;
        case ID_SIDE1:
            // In a campaign the bit of side 1 stays as it is; the click merely redraws.
            if (gCamp == 0) st.control ^= 2;
            st.redraw = true;
            break;
        case ID_CONTINUE:
            st.quit = true;
            break;
        default:
            break;
        }
        PresentFrame();
    }
    Leave(st, mode);
}
