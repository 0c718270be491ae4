// The PBEM CAMPAIGN SET UP screen: player 1 chooses both players' nations on the campaign flag
// grid, the start and end dates, 3..21 battles, the difficulty, timed objectives and the map
// style; CONTINUE stores them in the battle header. Both sides are human.
#include "campaign/pbemsetup.h"

#include <cstring>

#include "data/battlestate.h"
#include "campaign/campsetup.h"
#include "data/nationdates.h"
#include "data/gamestate.h"
#include "data/random.h"
#include "frontend/battlesetup.h"
#include "frontend/flaggrid.h"
#include "frontend/preferencesscreen.h"
#include "data/purchasestate.h"
#include "frontend/screenloop.h"
#include "ui/pictures.h"
#include "ui/resources.h"
#include "rules/fire/firewords.h"
#include "settings/config.h"
#include "ui/hoverhelp.h"
#include "ui/input.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace {

// Runs the set-up page as a loop of drawing and button handling. PbemCampaignSetupScreen sets the
// defaults, then each pass yields a button id that HandleButton applies, until CONTINUE gives 1 or
// EXIT gives 0. Dates, battles, difficulty and the chosen player live in a local SetupState and
// reach the battle header through StoreCampaignSettings on CONTINUE. The nations are kept in the
// global gCampaignNation and change at once. Years count from 1900, so the limits here are 1946
// and 2025.
constexpr int kFirstYear = 46, kLastYear = 125;
constexpr int kMinBattles = 3, kMaxBattles = 21;
constexpr int kPlayers = 2;

// The choices not yet stored; player is the index (0 or 1) whose nation the next flag click sets.
struct SetupState {
    PbemCampaignDates dates{5, 74, 6, 74};
    int player = 0;
    int battles = 3;
    int difficulty = 0;
};

// Handles a single step past either end: 13 becomes 1 and 0 becomes 12. The year is not carried
// along.
int WrapMonth(int month) {
    return month > 12 ? 1 : (month < 1 ? 12 : month);
}

// Jumps to the opposite limit instead of carrying the excess: 120 + 10 gives 46, and 50 - 10 gives
// 125.
int WrapYear(int year) {
    return year > kLastYear ? kFirstYear : (year < kFirstYear ? kLastYear : year);
}

// The values are given by position, so their order must match the fields of CampaignSetupValues.
CampaignSetupValues Values(const SetupState& st) {
    const PbemCampaignDates& d = st.dates;
    return CampaignSetupValues{d.startMonth, d.startYear,   d.endMonth, d.endYear,
                               st.battles,   st.difficulty, st.player};
}

// Besides drawing, this clears campaign arrays in gScenario and writes the start date there on
// every redraw. StoreCampaignSettings must therefore run after the last draw, which holds because
// CONTINUE ends the loop.
void DrawSetupScreen(SetupState& st) {
    ScenarioRec& s = gScenario;
    // Only the settings CONTINUE writes are kept: the campaign words of an earlier game go.
    std::memset(s.campSettings, 0, sizeof s.campSettings);
    std::memset(s.campNation, 0, sizeof s.campNation);
    std::memset(s.menLost, 0, sizeof s.menLost);
    std::memset(s.lossesTotal, 0, sizeof s.lossesTotal);
    s.month = static_cast<uint8_t>(st.dates.startMonth);
    s.year = static_cast<uint8_t>(st.dates.startYear);
    int dx = 0, dy = 0;
    SetStandardRegions(&dx, &dy);
    ClearActiveMenus();
    ClearTooltips();
    gCurrentPane = PANE_SCREEN;
    gTextBackground = -1;
    DrawScreenShape("BIGLCD2.SHP");
    SelectShapeFile("battle.shp");
    SetHelpLinePane(dx + 66, dy + 4, dx + 572, dy + 20);
    OpenMenu(&gMenu, 110, 330, -1, "");
    SetActiveMenu(&gMenu);
    // The previous font is remembered here and put back once the controls have been added.
    const uint8_t* kept = SelectFont(gZkFont1);
    gTextColour = 14;
    PrintTextAt(237, 280, "%s", "PBEM CAMPAIGN SET UP");
    SelectFont(gTextFont);
    // Words 2 and 3 mirror player 2, so every rule over the four nations sees the two players only.
    gCampaignNation[2] = gCampaignNation[3] = gCampaignNation[1];
    const CampaignSetupValues v = Values(st);
    AddCampaignFlagGrid(&gMenu, v, 1);
    AddCampaignPlayerButtons(&gMenu, kPlayers, st.player);
    AddCampaignMapStyle(&gMenu);
    AddCampaignCommands(&gMenu);
    AddCampaignDateBlock(&gMenu, 0, st.dates.startMonth, st.dates.startYear);
    AddCampaignDateBlock(&gMenu, 1, st.dates.endMonth, st.dates.endYear);
    AddCampaignBattles(&gMenu, st.battles, 0);
    AddCampaignDifficulty(&gMenu, &st.difficulty);
    AddCampaignTimedObjectives(&gMenu);
    SelectFont(kept);
    gTextColour = 10;
    RefreshScreenForPane(PANE_SCREEN);
}

// The button's effect; 1 CONTINUE, 0 EXIT, -1 the screen goes on.
int HandleButton(SetupState& st, int id) {
    if (id >= FLAG_ID_FIRST && id <= FLAG_ID_LAST) {
        // A negative nation means the click chose none, and the old choice stays. Only the
        // selected player's word changes here; words 2 and 3 follow player 2 at the next
        // DrawSetupScreen.
        const int nation = NationOfFlagClick(id, 0);
        if (nation >= 0) gCampaignNation[st.player] = static_cast<int16_t>(nation);
        return -1;
    }
    // Date buttons are tried before the switch; true means the id has been dealt with.
    if (ApplyPbemDateButton(id, st.dates)) return -1;
    switch (id) {
    case CAMP_PLAYER_BUTTON:
    case CAMP_PLAYER_BUTTON + 1:
        st.player = id - CAMP_PLAYER_BUTTON;
        break;
    case CAMP_MAP_STYLE_ID:
        StepCampaignMapStyle();
        break;
    case CAMP_PREFERENCES_ID:
        RunPreferencesScreen(1, 1);
        DrawBackground(0);
        break;
    case CAMP_EXIT_ID:
        // Leaves without StoreCampaignSettings, so the choices held in SetupState are dropped.
        gGameQuit = 1;
        return 0;
    case CAMP_CONTINUE_ID:
        StoreCampaignSettings(Values(st));
        gScenario.campStarted = 5;
        return 1;
    case CAMP_BATTLES_UP:
        // Battles and difficulty stop at their limits, unlike months and years, which wrap round.
        if (st.battles < kMaxBattles) ++st.battles;
        break;
    case CAMP_BATTLES_DOWN:
        if (st.battles > kMinBattles) --st.battles;
        break;
    case CAMP_DIFFICULTY_UP:
        if (st.difficulty < 3) ++st.difficulty;
        break;
    case CAMP_DIFFICULTY_DOWN:
        if (st.difficulty > -3) --st.difficulty;
        break;
    case CAMP_TIMED_OBJECTIVES_ID:
        StepCampaignTimedObjectives();
        break;
    default:
        break;
    }
    return -1;
}

} // namespace

// Changes the dates only for a date button and returns false for any other id, so the caller can
// go on looking. The wrap comes first, then the clamp, then the check that months within one year
// stay in order.
bool ApplyPbemDateButton(int id, PbemCampaignDates& d) {
    switch (id) {
    case 211:
    case 212:
        d.startMonth = WrapMonth(d.startMonth + (id == 212 ? 1 : -1));
        break;
    case 201:
    case 202:
        d.endMonth = WrapMonth(d.endMonth + (id == 202 ? 1 : -1));
        break;
    case 227:
    case 228:
    case 229:
    case 230:
        // Even ids step up and odd ones down, the lower pair by ten years: 227 is -10, 228 is +10,
        // 229 is -1 and 230 is +1. The end year's ids follow the same pattern ten higher.
        d.startYear = WrapYear(d.startYear + (id <= 228 ? 10 : 1) * (id % 2 == 0 ? 1 : -1));
        break;
    case 237:
    case 238:
    case 239:
    case 240:
        d.endYear = WrapYear(d.endYear + (id <= 238 ? 10 : 1) * (id % 2 == 0 ? 1 : -1));
        break;
    default:
        return false;
    }
    // The end-month-down button skips the clamp and relies on the month check below alone.
    if (id != 201) ClampCampaignDates(&d.startMonth, &d.startYear, &d.endMonth, &d.endYear);
    const bool monthButton = id == 201 || id == 202 || id == 211 || id == 212;
    // Within one year the end month may not fall before the start month. With start 5 and end 6,
    // the first press of 201 gives 5; the second gives 4, which is put back to 5. For 212 the
    // start month is held at the end month instead, so that button does not push the end date.
    if (monthButton && d.startYear == d.endYear && d.endMonth < d.startMonth) {
        if (id == 212)
            d.startMonth = d.endMonth;
        else
            d.endMonth = d.startMonth;
    }
    return true;
}

int PbemCampaignSetupScreen() {
    ClearActiveMenus();
    ClearClicks();
    ClearTooltips();
    // Read before the assignments below, so that the PBEM defaults have the last word.
    ReadGameSettings();
    SetupState st;
    gCampaignNation[0] = 7;  // GB
    gCampaignNation[1] = 11; // Russia
    gCampaignNation[2] = gCampaignNation[3] = 11;
    // 2 matches neither side index, 0 or 1, so no side is named as the computer's.
    gComputerSide = 2;
    for (int side = 0; side < 2; ++side)
        gSideIsComputer[side] = gCompBuy[side] = gCompDeploy[side] = 0;
    gUseCustomMap = 0;
    gNoAmmoUse = 0;
    gHumanBuyMode = 1;
    gCoreStartPurchase = 0;
    gScenario.locationPreset = CAMP_MAP_STYLE_DEFAULT;
    gScenario.timedObjValue = 0;
    gScenario.timedObjPoints[0] = gScenario.timedObjPoints[1] = 0;

    bool redraw = true;
    int result = -1;
    while (result < 0) {
        const int id = RunScreenPass(redraw, [&] { DrawSetupScreen(st); });
        SeedRandomFromClock();
        PresentFrame();
        // No button, or Escape: the page stays up, and only CONTINUE or EXIT ends the loop.
        if (id < 0 || id == ID_ESCAPE) continue;
        result = HandleButton(st, id);
        redraw = true;
    }
    ClearClicks();
    CloseMenu(&gMenu);
    ClearActiveMenus();
    gCurrentPane = PANE_SCREEN;
    // Runs after EXIT as well as after CONTINUE.
    StoreCampaignControl();
    DrawBackground(0);
    return result;
}
