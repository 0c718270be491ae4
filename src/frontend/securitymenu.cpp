// The security menu, the password prompt, player 2's initial tournament password and the PBEM
// auto-save. Typed passwords live only in local buffers that are wiped as soon as they are
// hashed; the screens draw one asterisk per typed character and "*****" for a stored password.
#include "frontend/securitymenu.h"

#include <cctype>
#include <cstring>

#include "data/battlestate.h"
#include "data/chunks.h"
#include "data/gamefiles.h"
#include "data/gamestate.h"
#include "data/passwords.h"
#include "ui/pauses.h"
#include "data/pbemsecurity.h"
#include "data/random.h"
#include "data/units.h"
#include "frontend/noticepane.h"
#include "frontend/screenloop.h"
#include "ui/listpictures.h"
#include "ui/palette.h"
#include "ui/pictures.h"
#include "ui/resources.h"
#include "platform/clock.h"
#include "platform/sys.h"
#include "ui/keywait.h"
#include "ui/hoverhelp.h"
#include "ui/input.h"
#include "ui/menus.h"
#include "ui/prompts.h"
#include "ui/screen.h"
#include "ui/text.h"

// Puts up the screens and prompts on which the players of a two-human game set or prove PBEM
// passwords, and writes the game file after a side's step. SecurityMenu and
// P2InitialPasswordScreen are modal loops over RunScreenPass: the polled button id picks a step,
// and a step that drew over the screen sets redraw. AskPlayerPassword has no loop and blocks in
// the line editor. The steps share gScenario.p2PasswordMark, gEmail.passwordEntered and
// gQuitToMenu, and a password must be proved before ForgetPassword empties it.
uint8_t gPbemGame = 0;
uint8_t gQuitToMenu = 0;

namespace {

constexpr int kPasswordLimit = PASSWORD_MAX_CHARS + 1; // the line editor keeps a byte for the zero

// What the three screens share: the centring offsets and the two picture columns.
struct SecurityFrame {
    int dx = 0, dy = 0;
    int leftTriple = 0, rightTriple = 1;
};

SecurityFrame StartFrame() {
    SecurityFrame f;
    SetStandardRegions(&f.dx, &f.dy);
    f.leftTriple = RandomBelow(LIST_PICTURE_ROWS);
    // The second draw has one value fewer and is moved past the first: with left 2, a draw of 2
    // becomes 3 and a draw of 1 stays 1. The two differ without drawing again.
    f.rightTriple = RandomBelow(LIST_PICTURE_ROWS - 1);
    if (f.rightTriple >= f.leftTriple) ++f.rightTriple; // never the same triple twice
    return f;
}

void DrawPictureColumns(const SecurityFrame& f) {
    constexpr int kRows[3] = {95, 195, 295};
    for (int k = 0; k < 3; ++k) {
        DrawPicture(ListPictureNumber(f.leftTriple, k), f.dx + 50, f.dy + kRows[k]);
        DrawPicture(ListPictureNumber(f.rightTriple, k), f.dx + 430, f.dy + kRows[k]);
    }
}

// The backdrop, the title and the "%s Player" line of the side, and the menu opened for buttons.
void DrawFrame(const SecurityFrame& f, const char* title, int titleLeft, int side) {
    // EnterPassword and AskOnHelpLine use this pane for typing and questions, so it has to be in
    // place before a button can be pressed. LeaveFrame moves it again at the end.
    SetHelpLinePane(f.dx + 66, f.dy + 4, f.dx + 572, f.dy + 20);
    StopPaletteCycling();
    SelectShapeFile("BATTLE.SHP");
    DrawScreenShape("BIGLCD2.Shp");
    gCurrentPane = PANE_SCREEN;
    gTextBackground = -1;
    SetActiveMenu(&gMenu);
    ClearTooltips();
    SelectFont(gTextFont);
    OpenMenu(&gMenu, 240, 90, -1, "");
    SelectFont(gZkFont1);
    gTextColour = 14;
    PrintTextCentred(titleLeft, 70, 390, 80, "%s", title);
    SelectFont(gTextFont);
    gTextColour = 13;
    PrintTextCentred(250, 82, 390, 92, "%s Player", NationName(gScenario.nation[side]));
}

// Needs the menu that DrawFrame opened. Label and tooltip go through "%s", so a percent sign in
// them is printed and not read as a format.
void AddFrameButton(int id, int y, const char* label, const char* tooltip) {
    AddButton(&gMenu, id, 270, y, gCurrentShape, 253, "%s", label);
    SetTooltip(id, "%s", tooltip);
}

// The stored password is never shown: five asterisks when one is set.
void DrawPasswordLine(const SecurityFrame& f, int side) {
    const int slot = OpenPopupPane(f.dx + 170, f.dy + 400, f.dx + 470, f.dy + 414);
    if (slot < 0) return;
    const PaneRec* pane = PaneAt(slot);
    FillPane(pane, 1);
    DrawLine(pane, 0, 0, 299, 0, 8);
    DrawLine(pane, 299, 0, 299, 13, 8);
    DrawLine(pane, 299, 13, 0, 13, 8);
    DrawLine(pane, 0, 13, 0, 0, 8);
    // PrintTextAt writes to gCurrentPane, so the pane is switched for one line and put back before
    // the pop-up closes; text printed later by the caller must land on the screen pane.
    const int keptPane = gCurrentPane;
    gCurrentPane = slot;
    gTextColour = 13;
    PrintTextAt(4, 1, "PASSWORD: %s", IsPasswordSet(side) ? "*****" : "");
    gCurrentPane = keptPane;
    ClosePopupPane(slot);
}

void ShowNotice(const SecurityFrame&, const char* text, uint32_t ms) {
    ShowNoticePane(text, ms);
}

void ClearHelpLine(int colour) {
    if (PaneAt(PANE_HELP_LINE) != nullptr) FillPane(PaneAt(PANE_HELP_LINE), colour);
}

// Types a password on the help line, masked, into a local buffer and stores only its hash.
void EnterPassword(const SecurityFrame& f, int side, const char* notice) {
    const int slot = OpenNoticePane(notice);
    if (slot >= 0) WriteNoticePane(slot, true, notice);
    ClearHelpLine(12);
    // Zeroed and one byte longer than the editor's limit, so the text stays terminated, and
    // leaving the editor without typing gives an empty password.
    char typed[kPasswordLimit + 1] = {};
    gKey = 0;
    EditText(PANE_HELP_LINE, typed, 1, kPasswordLimit, 3, 3, 1);
    // Noted before the wipe destroys the text. An empty entry is the way to clear a password, as
    // ForgetPassword does, so only a non-empty text that was not stored brings up the failure
    // notice.
    const bool wanted = typed[0] != 0;
    const bool stored = SetPbemPassword(side, typed) != 0;
    // Wiped before the notice below, so the plain text does not stay in memory while that is on
    // screen.
    WipeSecret(typed, sizeof typed);
    gKey = 0;
    if (slot >= 0) ClosePopupPane(slot);
    if (wanted && !stored) ShowNotice(f, "The password could not be set", 1500);
}

// A question on the help line answered by a key; true for 'y'.
bool AskOnHelpLine(int x, int y, const char* question) {
    ClearHelpLine(12);
    const int keptPane = gCurrentPane;
    gCurrentPane = PANE_HELP_LINE;
    gTextColour = 10;
    PrintTextAt(x, y, "%s", question);
    gCurrentPane = keptPane;
    RefreshScreen();
    // A key pressed before the question must not answer it. If the wait ends by a click that
    // leaves gKey at 0, the answer is no.
    gKey = 0;
    WaitForKeyOrClick();
    const bool yes = std::tolower(gKey & 0xFF) == 'y';
    gKey = 0;
    // The click that ended the wait would otherwise be taken by the menu under the question.
    ClearClicks();
    return yes;
}

// Only sets the two marks. The screen's own loop does not look at them, so whoever calls this must
// also end the loop through done.
void LeaveToMainMenu() {
    gScenario.turn = 99;
    gGameQuit = 1;
}

void LeaveFrame() {
    SetHelpLinePane(66, 9, 454, 24);
    DrawRegionBackdrop(PANE_SCREEN, 3, 0);
    CloseMenu(&gMenu);
    ClearClicks();
}

// Hash and flag are cleared together, because P2InitialPasswordScreen reads both: the flag for its
// result and both to decide whether a password may be typed again.
void ForgetPassword(int side) {
    SetPbemPassword(side, "");
    gEmail.passwordEntered[side] = 0;
}

bool IsPbemCampaign() {
    return gCampNum == PBEM_CAMPAIGN;
}

void DrawSecurityMenu(const SecurityFrame& f, int side) {
    DrawFrame(f, "SECURITY MENU", 250, side);
    // The mode matters only once player 1 has a password, and not while the tournament mark
    // stands. Player 1 gets a button, player 2 only reads the choice. In a PBEM campaign the
    // button is still drawn, but SecurityMenu ignores a press.
    if (gScenario.p2PasswordMark[1] != TOURNAMENT_P2_MARK && IsPasswordSet(0)) {
        if (side == 0) {
            if (IsPbemCampaign())
                AddFrameButton(SECURITY_ID_MODE, 220, "Basic Security\n",
                               "PBEM Security Mode is BASIC in PBEM Campaigns\n");
            else if (gPBEMMode == PBEM_BASIC_SECURITY)
                AddFrameButton(SECURITY_ID_MODE, 220, "Basic Security\n",
                               "PBEM Security Mode is BASIC - press to change\n");
            else
                AddFrameButton(SECURITY_ID_MODE, 220, "Full Security\n",
                               "PBEM Security Mode is FULL - press to change\n");
        } else {
            gTextColour = 13;
            PrintTextAt(260, 220, "%s",
                        gPBEMMode == PBEM_BASIC_SECURITY ? "Basic PBEM Security" : "Full  PBEM Security");
        }
    }
    DrawPasswordLine(f, side);
    DrawPictureColumns(f);
    AddFrameButton(SECURITY_ID_PASSWORD, 178, "Password",
                   "Enter a Security Password (+ENTER) THEN press Continue for a SECURE PBEM game\n");
    AddFrameButton(SECURITY_ID_CONTINUE, 288, "Continue",
                   side == 1 ? "Go to the Deployment Menu\n"
                             : "Press Continue then select one of the email save slots IF a SECURE "
                               "PBEM game\n");
    AddFrameButton(SECURITY_ID_MAIN_MENU, 330, "Main Menu", "Leave this game and return to the Main Menu");
    gTextColour = 10;
    gHelpShownId = -1;
    gHoverMouseX = -1;
    RefreshScreenForPane(PANE_SCREEN);
}

// Player 2's proof of the initial tournament password: asked until it is right or the player
// abandons it. True after a good proof.
bool ProveP2Password() {
    // Leaves only by a right password or a 'y' to the abort question; another answer brings the
    // prompt back, with no limit on the number of tries.
    for (;;) {
        if (AskPlayerPassword(1)) return true;
        if (AskOnHelpLine(16, 1, "Abort setting password ? [Y/N]")) return false;
    }
}

void DrawP2Screen(const SecurityFrame& f, int stage, bool setting) {
    if (stage == 1)
        DrawFrame(f, "PLAYER 2 INITIAL PASSWORD", 230, 1);
    else
        DrawFrame(f, "SETTING P2 INITIAL PASSWORD", 230, 1);
    // Before the proof no buttons are drawn, as the password prompt follows the first pass at
    // once.
    if (setting) {
        AddFrameButton(SECURITY_ID_CONTINUE, 288, "Continue", "continue to next stage");
        AddFrameButton(SECURITY_ID_PASSWORD, 178, "Password",
                       "Enter a Security Password (+ENTER) THEN press Continue for a SECURE PBEM game\n");
        DrawPasswordLine(f, 1);
    }
    DrawPictureColumns(f);
    gTextColour = 10;
    gHelpShownId = -1;
    gHoverMouseX = -1;
    RefreshScreenForPane(PANE_SCREEN);
}

} // namespace

void SecurityMenu(int side) {
    if (!IsSide(side)) return;
    // Has to come before ForgetPassword, which would empty the initial password that player 2 is
    // about to prove. After an abandoned proof nothing more is changed here.
    if (side == 1 && gScenario.p2PasswordMark[1] == TOURNAMENT_P2_MARK && !P2InitialPasswordScreen(1)) return;
    // Done before the test for two humans, so a side's old password is dropped even when the menu
    // is not shown.
    ForgetPassword(side);
    if (gComputerSide != 2) return;
    const SecurityFrame f = StartFrame();
    bool redraw = true, done = false;
    while (!done) {
        // Set again on each pass, so a PBEM campaign cannot keep full security from an earlier
        // setting.
        if (IsPbemCampaign()) gPBEMMode = PBEM_BASIC_SECURITY;
        const int id = RunScreenPass(redraw, [&] { DrawSecurityMenu(f, side); });
        switch (id) {
        case SECURITY_ID_CONTINUE:
            // Once player 1 has a password, player 2 may not go on without one. If neither has set
            // any, Continue simply leaves and the game runs unprotected; player 1 is never held
            // back.
            if (side == 1 && IsPasswordSet(0) && !IsPasswordSet(1)) {
                ShowNotice(f, " A Password is Required! ", 1500);
                redraw = true;
            } else {
                done = true;
            }
            break;
        case SECURITY_ID_MODE:
            // Switches between PBEM_BASIC_SECURITY (333) and 0; a value other than 333 counts as
            // full security.
            if (!IsPbemCampaign()) gPBEMMode = gPBEMMode == PBEM_BASIC_SECURITY ? 0 : PBEM_BASIC_SECURITY;
            redraw = true;
            break;
        case SECURITY_ID_PASSWORD:
            EnterPassword(f, side, "Enter Password Now");
            // Records the attempt, even an empty or refused one. Whether a password exists is
            // asked with IsPasswordSet.
            gEmail.passwordEntered[side] = 1;
            redraw = true;
            break;
        case SECURITY_ID_MAIN_MENU:
        case ID_ESCAPE:
            if (AskOnHelpLine(16, 2, "DO YOU REALLY WANT TO RETURN TO THE MAIN MENU  Y/N ")) {
                LeaveToMainMenu();
                done = true;
            } else {
                // The question was written over the help line, so a refusal draws the screen
                // afresh.
                redraw = true;
            }
            break;
        default:
            break;
        }
        PresentFrame();
    }
    LeaveFrame();
}

int AskPlayerPassword(int side) {
    if (!IsSide(side)) return 0;
    SecurityFrame f;
    GetCentringOffsets(&f.dx, &f.dy);
    const char* nation = NationName(gScenario.nation[side]);
    char text[80], wrong[80];
    snprintf(text, sizeof text, "%s player enter your password", nation);
    snprintf(wrong, sizeof wrong, "%s player wrong password", nation);
    // The failure text is handed over at opening too, since it may later be written into this same
    // pane. Without a pane the password is still asked for on the help line.
    const int slot = OpenNoticePane(text, wrong);
    if (slot >= 0) WriteNoticePane(slot, true, text);
    SetHelpLinePane(f.dx + 66, f.dy + 4, f.dx + 572, f.dy + 20);
    ClearHelpLine(0);
    RefreshScreenForPane(PANE_SCREEN);
    char typed[kPasswordLimit + 1] = {};
    gKey = 0;
    EditText(PANE_HELP_LINE, typed, 1, kPasswordLimit, 3, 3, 1);
    gKey = 0;
    // The result is kept first, then the typed text is wiped, and only then can the two-second
    // message below hold things up.
    const int right = CheckPbemPassword(side, typed);
    WipeSecret(typed, sizeof typed);
    if (!right) {
        // A stored password whose format is not recognised gets its own message, as no typed text
        // could match it.
        if (IsPbemPasswordUnknown(side))
            snprintf(text, sizeof text, "%s password: unknown format", nation);
        else
            snprintf(text, sizeof text, "%s player wrong password", nation);
        if (slot >= 0) WriteNoticePane(slot, false, text);
        DelayMs(2000);
    }
    if (slot >= 0) ClosePopupPane(slot);
    return right;
}

// Stage 1 has player 2 prove the initial password when a tournament game is taken up; another
// stage sets that password before the scenario is saved, as SaveTournamentRow does with 0.
bool P2InitialPasswordScreen(int stage) {
    if (gComputerSide != 2) gComputerSide = 2;
    bool setting = stage != 1;
    if (stage != 1) {
        ForgetPassword(1);
        // Both marks take 9788. SecurityMenu tests the second one to know that player 2 still owes
        // the proof, so they must be set before the scenario file is written.
        gScenario.p2PasswordMark[0] = gScenario.p2PasswordMark[1] = TOURNAMENT_P2_MARK;
    }
    gQuitToMenu = 0;
    const SecurityFrame f = StartFrame();
    bool redraw = true, done = false;
    while (!done) {
        int id = RunScreenPass(redraw, [&] { DrawP2Screen(f, stage, setting); });
        // Escape becomes the abort question. While the proof is outstanding, whatever else was
        // polled, even -1 for nothing, becomes the proof step, so the prompt starts by itself
        // after the first draw.
        if (id == ID_ESCAPE)
            id = SECURITY_ID_MAIN_MENU;
        else if (!setting)
            id = SECURITY_ID_MODE;
        switch (id) {
        case SECURITY_ID_CONTINUE:
            // Without a stored password Continue has no effect and the screen stays.
            done = IsPasswordSet(1);
            break;
        case SECURITY_ID_MODE:
            if (ProveP2Password()) {
                // The marks change only once the proof is good, so a file saved before it asks again.
                gScenario.p2PasswordMark[1] = static_cast<uint16_t>(RandomBelow(127));
                // The draws stay below 127 and 200, so neither mark can come out as 9788 again and
                // the proof is not asked for a second time.
                gScenario.p2PasswordMark[0] = static_cast<uint16_t>(RandomBelow(200));
                // The initial password has served its purpose; SecurityMenu goes on to let player
                // 2 choose one of their own.
                ForgetPassword(1);
                setting = true;
            } else {
                gQuitToMenu = 1;
                LeaveToMainMenu();
            }
            done = true;
            break;
        case SECURITY_ID_PASSWORD:
            // Typed again only while no password is set, so a failed entry can be repeated.
            if (gEmail.passwordEntered[1] == 0 || !IsPasswordSet(1))
                EnterPassword(f, 1, "Enter Tournament P2 Password Now");
            gEmail.passwordEntered[1] = 1;
            redraw = true;
            break;
        case SECURITY_ID_MAIN_MENU:
            if (AskOnHelpLine(16, 1, "Abort setting password ? [Y/N]")) {
                // gQuitToMenu makes the result false in both stages. Only stage 1 gives up the
                // game; when setting, just the save is called off.
                gQuitToMenu = 1;
                if (stage == 1) LeaveToMainMenu();
                done = true;
            } else {
                redraw = true;
            }
            break;
        default:
            break;
        }
        PresentFrame();
    }
    LeaveFrame();
    if (gQuitToMenu == 1) return false;
    // In stage 1 a good proof ended in ForgetPassword, which left the flag at 0. When setting, the
    // loop ended through Continue, so the flag must be 1 from the entry.
    return stage == 1 ? gEmail.passwordEntered[1] == 0 : gEmail.passwordEntered[1] == 1;
}

int AutoSavePbemGame(int side, int force) {
    // A non-zero force skips only this test; the side and the slot range are still checked.
    if (force == 0 && !IsPbemGame()) return 0;
    if (!IsSide(side) || gPbemSlot < 0 || gPbemSlot >= PBEM_SLOTS) return 0;
    // The extra ids are added to a local copy, so gChunkListAll stays as it is for other users of
    // the list.
    int32_t list[CHUNK_LIST_LEN];
    std::memcpy(list, gChunkListAll, sizeof list);
    for (int32_t id : {48, 49, 50, 55, 58, 60, 61})
        AddChunkId(id, list);
    // The security record is brought up to date before the write, not after, so that the file
    // cannot hold an older state than memory.
    UpdatePbemSecurity(gPbemSlot, side, 0, 0);
    return WriteGameFile(GAMEFILE_PBEM, gPbemSlot, 0, list) == 1 ? 1 : 0;
}
