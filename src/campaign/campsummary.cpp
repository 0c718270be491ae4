// The campaign summary page: the record rows, the score, the last result, the user campaign's
// verdict, and two columns of unit pictures.
#include "campaign/campsummary.h"

#include "ui/fullscreen.h"
#include "frontend/usercampfile.h"
#include "data/gamestate.h"
#include "data/random.h"
#include "mapgen/locationsettings.h"
#include "mapgen/mapgenerator.h"
#include "ui/listpictures.h"
#include "ui/palette.h"
#include "ui/pictures.h"
#include "ui/resources.h"
#include "ui/hoverhelp.h"
#include "ui/input.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace {

// Shows the campaign record of gScenario as a page that waits for CONTINUE. ShowCampaignSummary
// computes the score and picks the picture rows once, then runs frames that call DrawSummary with
// them whenever a redraw is due. After the button it clears the map settings, so they don't reach
// the next battle.
constexpr int kUserCampaign = 3;
// Years count from 1900, so the marker is one past the last campaign year, 125.
constexpr int kEndMarkerYear = 126;
constexpr int kContinueId = 1;

constexpr const char* kResultTexts[5] = {"Decisive defeat", "Marginal defeat", "Draw", "Marginal victory",
                                         "Decisive victory"};

// Passed to DrawSummary as an untyped pointer. Score and rows are fixed before the first frame, so
// a redraw shows the same page.
struct SummaryState {
    int final;
    uint16_t score;
    int leftRow, rightRow; // rows of the picture table, drawn once per screen
};

// Draws the whole page and its menu anew on each call. The font and left margin are shared
// globals, saved here and put back before it returns.
void DrawSummary(void* context) {
    const SummaryState& st = *static_cast<const SummaryState*>(context);
    const ScenarioRec& s = gScenario;
    int dx = 0, dy = 0;
    SetStandardRegions(&dx, &dy);
    ClearActiveMenus();
    ClearTooltips();
    gCurrentPane = PANE_SCREEN;
    DrawScreenShape("biglcd11.shp");
    gTextBackground = -1;
    const uint8_t* kept = SelectFont(gTextFont);
    const int16_t keptMargin = gLeftMargin;
    gLeftMargin = 230;
    gTextColour = 14;
    if (st.final) {
        PrintTextAt(237, 95, "%s", "THE CAMPAIGN IS FINISHED !!");
        PrintTextAt(259, 105, "%s", "Here is your final score:");
    } else {
        gTextColour = 13;
        PrintTextAt(268, 95, "%s", "CAMPAIGN SUMMARY\n");
        // After the battle that ended the campaign the year holds the end marker: the summary
        // shows the campaign's last date instead.
        int month = s.month, year = s.year;
        if (year >= kEndMarkerYear) {
            month = s.campSettings[3];
            year = s.campSettings[4];
        }
        // Month and year as numbers: "4/1976" for year 76, "4/2005" for year 105.
        if (year < 100)
            PrintTextAt(288, 105, "Date: %d/19%.2d\n", month, year);
        else
            PrintTextAt(288, 105, "Date: %d/20%.2d\n", month, year - 100);
    }
    gTextColour = 13;
    // The result counters lie two apart, from 4 for decisive defeats to 12 for decisive victories,
    // the same slots CountResult in the core force code raises.
    struct Row {
        const char* label;
        int value;
    } const rows[6] = {
        {"Decisive Defeats", s.results[4]},    {"Marginal Defeats", s.results[6]},
        {"Drawn Battles", s.results[8]},       {"Marginal Victories", s.results[10]},
        {"Decisive Victories", s.results[12]}, {"Battles Fought", static_cast<uint16_t>(s.results[3])}};
    for (int k = 0; k < 6; ++k) {
        PrintTextAt(230, 144 + 10 * k, "%s", rows[k].label);
        PrintTextAt(400, 144 + 10 * k, "%d", rows[k].value);
    }
    PrintTextAt(230, 245, "%s", "Campaign Score");
    PrintTextAt(350, 245, "%u", static_cast<unsigned>(st.score));
    PrintTextAt(230, 255, "%s", "Last Result:");
    const int last = s.results[0];
    // The last result runs from -2 to +2 and is shifted by 2 to index the texts; any other value
    // leaves the line empty.
    if (last >= -2 && last <= 2) PrintTextAt(330, 255, "%s", kResultTexts[last + 2]);
    if (st.final && gCampNum == kUserCampaign) {
        PrintTextAt(230, 265, "%s", "Campaign Result");
        PrintTextAt(330, 265, "%s", UserCampaignVerdictText(JudgeUserCampaign(gUserCamp, st.score)));
    }
    gLeftMargin = keptMargin;
    SetHelpLinePane(dx + 66, dy + 4, dx + 572, dy + 20);
    OpenMenu(&gMenu, 124, 378, -1, "");
    SetActiveMenu(&gMenu);
    AddButton(&gMenu, kContinueId, 270, 400, gMenuButtonShape1, 5, "%s", "CONTINUE");
    SetTooltip(kContinueId, "%s", "Press this button to continue");
    // Three pictures per column, 100 rows apart: 95, 195 and 295 before the screen offset.
    for (int k = 0; k < 3; ++k) {
        DrawPicture(ListPictureNumber(st.leftRow, k), 50 + dx, 95 + 100 * k + dy);
        DrawPicture(ListPictureNumber(st.rightRow, k), 430 + dx, 95 + 100 * k + dy);
    }
    gCurrentPane = PANE_SCREEN;
    SelectFont(kept);
    gTextColour = 10;
    RefreshScreenForPane(PANE_SCREEN);
}

} // namespace

// Four decisive victories, two marginal ones and a draw give 12 + 4 + 1 = 17. In a user campaign
// with 2500 points left and a divisor of 500, 5 more make 22.
uint16_t ComputeCampaignScore() {
    const ScenarioRec& s = gScenario;
    uint16_t score = static_cast<uint16_t>(3 * s.results[12] + 2 * s.results[10] + s.results[8]);
    if (gCampNum != kUserCampaign) return score;
    uint16_t divisor = gUserCamp.levels[4];
    // A divisor of 0 means no points count, and returning here avoids a division by zero.
    if (divisor == 0) return score;
    if (divisor > USER_CAMP_DIVISOR_MAX) {
        divisor = USER_CAMP_DIVISOR_MAX;
        gUserCamp.levels[4] = divisor;
    }
    // Points left over count; a debt takes nothing away.
    if (gMoney > 0) score = static_cast<uint16_t>(score + gMoney / divisor);
    return score;
}

// Closes the current menu and drops waiting clicks first, so that an earlier press cannot dismiss
// the page.
void ShowCampaignSummary(int final) {
    StopPaletteCycling();
    SetStandardRegions(nullptr, nullptr);
    CloseMenu(&gMenu);
    ClearClicks();
    SummaryState st{final, ComputeCampaignScore(), RandomBelow(LIST_PICTURE_ROWS),
                    RandomBelow(LIST_PICTURE_ROWS)};
    bool redraw = true;
    int id = -1;
    while (id != kContinueId) {
        id = RunScreenFrame(redraw, DrawSummary, &st);
        // Cleared after every frame, so no key press is carried over to the next screen.
        gKey = 0;
    }
    CloseMenu(&gMenu);
    ClearActiveMenus();
    ClearClicks();
    gCurrentPane = PANE_SCREEN;
    gWideRiver = 0;
    gBeach = 0;
    // The settlement level is reset to -1, unlike its neighbours, which go to 0.
    gSettlementLevel = -1;
    gRiverCrossingRequest = 0;
    gClimateZoneCode = 0;
    gBeachRequest = 0;
}
