// The PBEM campaign's message, password and summary pages: each draws the display-panel backdrop
// with columns of unit pictures and waits for its one button or for the password prompt.
#include "campaign/pbemscreens.h"

#include <algorithm>

#include "battle/flowstate.h"
#include "data/gamestate.h"
#include "data/pbemsecurity.h"
#include "data/random.h"
#include "frontend/screenloop.h"
#include "frontend/securitymenu.h"
#include "media/listpictures.h"
#include "media/palette.h"
#include "media/pictures.h"
#include "media/resources.h"
#include "media/soundfx.h"
#include "ui/hoverhelp.h"
#include "ui/input.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace {

// Draws three full-screen pages and hands control back once the player is done with them. The
// message and summary pages take one path: the public function picks its random picture rows, then
// RunPage calls a draw lambda that rebuilds backdrop, button and texts on each redraw until
// CONTINUE is pressed. The password page instead draws itself once and takes its result from
// AskPlayerPassword. Scores and result names come from the words of gScenario.results, which the
// pages only read. The pages share gMenu and close it on their way out.
constexpr int kContinueId = 1;
constexpr int kButtonFrame = 253; // the framed text button of "battle.shp"

enum class Column { Left, Right };
constexpr int kRightColumnX = 430;
constexpr int kColumnGap = 4; // pixels kept between a text and a column of pictures

// One strip of three unit pictures from the decoration table, as a column of the page.
void DrawPictureStrip(int row, Column column, int dx, int dy) {
    constexpr int kRows[3] = {95, 195, 295};
    // dx and dy are the centring offsets from SetStandardRegions, so the strip moves with the
    // centred page.
    const int x = dx + (column == Column::Left ? 50 : kRightColumnX);
    for (int k = 0; k < 3; ++k)
        DrawPicture(ListPictureNumber(row, k), x, dy + kRows[k]);
}

// What the message and the summary share: the backdrop, the help line and the CONTINUE button.
void DrawPageFrame(const char* backdrop, int dx, int dy) {
    StopPaletteCycling();
    // The frame is rebuilt on every redraw, so the menu from the previous draw is closed before
    // OpenMenu fills it again.
    CloseMenu(&gMenu);
    // Has to come before AddButton, which is given gCurrentShape together with kButtonFrame, a
    // frame number of this shape file.
    SelectShapeFile("battle.shp");
    DrawScreenShape(backdrop);
    gTextBackground = -1;
    gCurrentPane = PANE_SCREEN;
    SetHelpLinePane(dx + 66, dy + 4, dx + 572, dy + 20);
    SetActiveMenu(&gMenu);
    ClearTooltips();
    OpenMenu(&gMenu, 124, 378, -1, "");
    AddButton(&gMenu, kContinueId, 270, 400, gCurrentShape, kButtonFrame, "CONTINUE");
    SetTooltip(kContinueId, "Press this button to continue");
}

// Runs the page until CONTINUE: draw is called for every redraw with the centring offsets.
template <typename Draw> void RunPage(Draw&& draw) {
    int dx = 0, dy = 0;
    SetStandardRegions(&dx, &dy);
    bool redraw = true;
    auto drawAll = [&] {
        draw(dx, dy);
        RefreshScreenForPane(PANE_SCREEN);
    };
    drawAll();
    // The page has just been drawn, so the first pass need not draw it again.
    redraw = false;
    PresentFrame();
    for (;;) {
        const int id = RunScreenPass(redraw, drawAll);
        PresentFrame();
        // Other ids are ignored, so CONTINUE is the one way off the page.
        if (id == kContinueId) break;
    }
    CloseMenu(&gMenu);
    // Drops clicks still waiting, so that they do not act on the next screen.
    ClearClicks();
}

// Reads a result word as unsigned 16 bits: a stored -1 would count as 65535 in the score.
uint16_t Word(int k) {
    return static_cast<uint16_t>(gScenario.results[k]);
}

// The counts lie in pairs, player 1's word first: firstWord 6 prints results[6] / results[7].
void PrintCountRow(int y, const char* label, int firstWord) {
    PrintTextAt(230, y, "%s", label);
    PrintTextAt(390, y, "%d / %d", gScenario.results[firstWord], gScenario.results[firstWord + 1]);
}

// Words 0 and 1 hold the players' last results, word 3 the battles fought, and words 4 to 13 the
// five pairs of counts from decisive defeats up to decisive victories. PbemCampaignScore reads the
// same pairs, so a change of this layout must be made in both places. The final page replaces the
// date with a closing title and adds the verdict.
void DrawSummary(bool final, int dx, int dy, int leftRow, int rightRow) {
    DrawPageFrame("biglcd11.shp", dx, dy);
    const ScenarioRec& s = gScenario;
    const uint16_t score1 = PbemCampaignScore(0);
    const uint16_t score2 = PbemCampaignScore(1);
    gLeftMargin = 230;
    gTextColour = 14;
    if (final) {
        // The title ends clear of the right-hand column of pictures.
        const char* title = "THE PBEM CAMPAIGN IS FINISHED !!";
        // The title starts at 250 unless it would run into the pictures: at 200 pixels wide it
        // starts at 430 - 4 - 200 = 226, while up to 176 pixels it stays at 250.
        PrintTextAt(std::min(250, kRightColumnX - kColumnGap - TextWidth(title)), 95, "%s", title);
        PrintTextAt(259, 105, "Here is your final score:");
    } else {
        PrintTextAt(268, 95, "PBEM CAMPAIGN SUMMARY");
        // The year is counted from 1900: 74 prints as 1974, and 105 takes the other branch and
        // prints as 2005.
        if (s.year < 100)
            PrintTextAt(288, 105, "Date: %d/19%.2d\n", s.month, s.year);
        else
            PrintTextAt(288, 105, "Date: %d/20%.2d\n", s.month, s.year - 100);
    }
    gTextColour = 13;
    PrintCountRow(144, "Decisive Defeats (P1/P2)", 4);
    PrintCountRow(154, "Marginal Defeats", 6);
    PrintCountRow(164, "Drawn Battles", 8);
    PrintCountRow(174, "Marginal Victories", 10);
    PrintCountRow(184, "Decisive Victories", 12);
    PrintTextAt(230, 194, "Battles Fought");
    PrintTextAt(390, 194, "%d", s.results[3]);
    PrintTextAt(230, 214, "Campaign Score  [P1] :");
    PrintTextAt(390, 214, "%d", score1);
    PrintTextAt(230, 224, "Campaign Score  [P2] :");
    PrintTextAt(390, 224, "%d", score2);
    PrintTextAt(230, 234, "Last Result [P1] :");
    PrintTextAt(330, 234, "%s", PbemResultName(s.results[0]));
    PrintTextAt(230, 244, "Last Result [P2] :");
    PrintTextAt(330, 244, "%s", PbemResultName(s.results[1]));
    if (final) {
        PrintTextAt(230, 254, "Campaign Result");
        // Both scores are unsigned 16-bit values; the higher one wins and equal scores are a draw.
        const char* verdict =
            score1 < score2 ? "- Player 2 Wins!" : (score1 == score2 ? "- A draw" : "- Player 1 Wins!");
        PrintTextAt(340, 254, "%s", verdict);
    }
    DrawPictureStrip(leftRow, Column::Left, dx, dy);
    DrawPictureStrip(rightRow, Column::Right, dx, dy);
}

} // namespace

// Each weight picks the pair at word 2 + 2 * weight, and player selects the half: weight 1 reads
// word 4 or 5, weight 5 reads word 12 or 13. One decisive defeat and two marginal victories give 1
// * 1 + 4 * 2 = 9. The sum is cut to 16 bits at every step, so it wraps past 65535. Any other
// player number scores 0.
uint16_t PbemCampaignScore(int player) {
    if (player != 0 && player != 1) return 0;
    uint16_t score = 0;
    for (int weight = 1; weight <= 5; ++weight)
        score = static_cast<uint16_t>(score + weight * Word(2 + 2 * weight + player));
    return score;
}

// The result is shifted by 2 to index the table: -2 gives entry 0 and +2 gives entry 4. The range
// check keeps other values from reading outside it.
const char* PbemResultName(int result) {
    static constexpr const char* kNames[5] = {"Decisive defeat", "Marginal defeat", "Draw",
                                              "Marginal victory", "Decisive victory"};
    return result >= -2 && result <= 2 ? kNames[result + 2] : "-";
}

// The picture row is picked once, before RunPage, so a redraw shows the same pictures; picking it
// inside the lambda would change them each time.
void ShowPbemCampaignMessage(int16_t id) {
    TraceFlowCall("ShowPbemCampaignMessage", id);
    const int row = RandomBelow(LIST_PICTURE_ROWS);
    RunPage([&](int dx, int dy) {
        DrawPageFrame("biglcd2.shp", dx, dy);
        DrawPictureStrip(row, Column::Right, dx, dy);
        gTextColour = 14;
        PrintTextAt(160, 40, "PBEM CAMPAIGN MESSAGE");
        gTextColour = 11;
        switch (id) {
        case PBEM_MSG_SENT:
            PrintTextAt(60, 95, "SAVED IN SLOT %d >> now SEND TO OPPONENT!\n", gPbemSlot);
            break;
        case PBEM_MSG_CHOOSE_SLOT:
            PrintTextAt(60, 95, "CHOOSE A PBEM SAVE SLOT FOR THIS GAME\n");
            break;
        case PBEM_MSG_SAVE_FAILED:
            PrintTextAt(60, 95, "SAVE IN SLOT %d FAILED >> NOTHING TO SEND!\n", gPbemSlot);
            PrintTextAt(60, 105, "Load the game again and repeat this step.\n");
            break;
        default:
            PrintTextAt(60, 95, "UNHANDLED MSG ID %d\n", id);
            break;
        }
    });
}

// Both rows are picked here rather than in DrawSummary, which runs again on every redraw.
void ShowPbemCampaignSummary(uint8_t final) {
    TraceFlowCall("ShowPbemCampaignSummary", final);
    const int leftRow = RandomBelow(LIST_PICTURE_ROWS);
    const int rightRow = RandomBelow(LIST_PICTURE_ROWS);
    RunPage([&](int dx, int dy) { DrawSummary(final != 0, dx, dy, leftRow, rightRow); });
}

int PbemPasswordScreen(int side) {
    TraceFlowCall("PbemPasswordScreen", side);
    // A side that is not valid counts as a refused password, and nothing is drawn.
    if (!IsSide(side)) return 0;
    ClearActiveMenus();
    UpdateMusic();
    ClearClicks();
    ClearTooltips();
    DrawBackground(0);
    PumpMessages();
    SleepMs(5);
    int dx = 0, dy = 0;
    SetStandardRegions(&dx, &dy);
    SetHelpLinePane(dx + 66, dy + 4, dx + 572, dy + 20);
    SelectShapeFile("battle.shp");
    DrawBackground(0);
    DrawScreenShape("BIGLCD2.Shp");
    gTextBackground = -1;
    gCurrentPane = PANE_SCREEN;
    gLeftMargin = 260;
    gMinButtonWidth = 120;
    OpenMenu(&gMenu, 240, 90, -1, "");
    gTextColour = 10;
    SelectShapeFile("Icon0095.shp");
    // The two columns never show the same strip.
    const int leftRow = RandomBelow(LIST_PICTURE_ROWS);
    // Picks from one row fewer, then skips over leftRow: with leftRow 3, a pick of 2 stays 2 and a
    // pick of 3 becomes 4. Every other row stays possible without a second draw, but the table
    // needs at least two rows.
    int rightRow = RandomBelow(LIST_PICTURE_ROWS - 1);
    if (rightRow >= leftRow) ++rightRow;
    DrawPictureStrip(leftRow, Column::Left, dx, dy);
    DrawPictureStrip(rightRow, Column::Right, dx, dy);
    // The answer is held while the page is taken down, so the menu, clicks, screen and music are
    // cleaned up whether or not the password was right.
    const int result = AskPlayerPassword(side);
    RefreshScreen();
    gTextColour = 10;
    PresentFrame();
    CloseMenu(&gMenu);
    ClearClicks();
    ClearActiveMenus();
    ClearScreen(0);
    StopMusic();
    return result;
}
