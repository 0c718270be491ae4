// The PBEM CAMPAIGN SET UP screen: player 1 chooses both players' nations on the campaign flag
// grid, the start and end dates, 3..21 battles, the difficulty, timed objectives and the map
// style; CONTINUE stores them in the battle header. Both sides are human.
#include "campaign/pbemsetup.h"

#include <cstring>

#include "battle/emblems.h"
#include "battle/flowstate.h"
#include "campaign/pbemcamp_standins.h"
#include "data/gamestate.h"
#include "data/random.h"
#include "data/units.h"
#include "frontend/battlesetup.h"
#include "frontend/preferencesscreen.h"
#include "frontend/purchasestate.h"
#include "frontend/screenloop.h"
#include "mapgen/locationtables.h"
#include "media/pictures.h"
#include "media/resources.h"
#include "rules/fire/firewords.h"
#include "shell/config.h"
#include "ui/hoverhelp.h"
#include "ui/input.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace {

constexpr int kFirstYear = 46, kLastYear = 125;
constexpr int kMinBattles = 3, kMaxBattles = 21;
constexpr int kDefaultMapStyle = 999;
constexpr int kFirstStyleLocation = 126; // map styles 0..4 are the locations 126..130
constexpr int kTextButtonFrame = 8;
constexpr int kUpFrame = 275, kDownFrame = 280;
constexpr int kDateBackdrop = 292, kNumberBackdrop = 285;
constexpr int kTimedFrame = 40;

constexpr const char* kMonthNames[12] = {"January",   "February", "March",    "April",
                                         "May",       "June",     "July",     "August",
                                         "September", "October",  "November", "December"};
constexpr const char* kDifficultyTexts[7] = {
    "Easiest=repair+20%", "Easier=repair+10%", "Easy=repair+5%",    "Normal",
    "Hard=repair-5%",     "Harder=repair-10%", "Hardest=repair-20%"};

struct SetupState {
    PbemCampaignDates dates{5, 74, 6, 74};
    int player = 0;
    int battles = 3;
    int difficulty = 0;
    int timed = 0;
};

int WrapMonth(int month) {
    return month > 12 ? 1 : (month < 1 ? 12 : month);
}

int WrapYear(int year) {
    return year > kLastYear ? kFirstYear : (year < kFirstYear ? kLastYear : year);
}

const char* MonthName(int month) {
    return month >= 1 && month <= 12 ? kMonthNames[month - 1] : "";
}

void PrintDate(int x, int y, int month, int year) {
    if (year < 100)
        PrintTextCentred(x - 60, y - 5, x + 60, y + 5, "%s 19%d", MonthName(month), year);
    else
        PrintTextCentred(x - 60, y - 5, x + 60, y + 5, "%s 20%.2d", MonthName(month), year - 100);
}

void AddArrowButton(int id, int x, int y, int frame, const char* tooltip) {
    AddButton(&gMenu, id, x, y, gCurrentShape, frame, "%s", "");
    SetTooltip(id, "%s", tooltip);
}

void AddTextButton(int id, int x, int y, const char* label, const char* tooltip) {
    AddButton(&gMenu, id, x, y, gCurrentShape, kTextButtonFrame, "%s", label);
    SetButtonDrawHook(&gMenu, id, SetColourScheme4);
    SetTooltip(id, "%s", tooltip);
}

const char* MapStyleName() {
    const int style = gScenario.locationPreset;
    if (style < 0 || style > 4) return nullptr;
    return gLocationName[kFirstStyleLocation + style];
}

// The six buttons of one date: month, decade and year, each up and down.
void AddDateButtons(int y, int monthDown, int decadeDown, int yearDown) {
    AddArrowButton(monthDown + 1, 299, y, kUpFrame, "Next Month");
    AddArrowButton(monthDown, 299, y + 11, kDownFrame, "Previous Month");
    AddArrowButton(decadeDown + 1, 418, y, kUpFrame, "Next Decade");
    AddArrowButton(decadeDown, 418, y + 11, kDownFrame, "Previous Decade");
    AddArrowButton(yearDown + 1, 430, y, kUpFrame, "Next Year");
    AddArrowButton(yearDown, 430, y + 11, kDownFrame, "Previous Year");
}

void DrawPlayerButton(const SetupState& st, int player) {
    const int id = PBEM_SETUP_PLAYER_ID + player;
    const int nation = gCampaignNation[player];
    SelectShapeFile("Icon0095.shp");
    AddButton(&gMenu, id, player == 0 ? 40 : 90, 320, gCurrentShape, GetNationEmblemFrame(nation, 1), "%s",
              "");
    SetTooltip(id, "Set player %d nationality (%s)", player + 1, NationName(nation));
    if (st.player == player) {
        SetButtonState(&gMenu, id, 1);
        SetButtonLocked(&gMenu, id, 1);
    }
    SelectShapeFile("battle.shp");
    gTextColour = 10;
    PrintTextAt(player == 0 ? 40 : 90, 310, "PLAYER %d", player + 1);
}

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
    CloseMenu(&gMenu);
    SelectShapeFile("battle.shp");
    DrawScreenShape("BIGLCD2.SHP");
    gCurrentPane = PANE_SCREEN;
    gTextBackground = -1;
    SetHelpLinePane(dx + 66, dy + 4, dx + 572, dy + 20);
    SetActiveMenu(&gMenu);
    ClearTooltips();
    OpenMenu(&gMenu, 110, 330, -1, "");
    SelectFont(gZkFont1);
    gTextColour = 14;
    PrintTextAt(237, 280, "PBEM CAMPAIGN SET UP");
    SelectFont(gTextFont);
    // Words 2 and 3 mirror player 2, so every rule over the four nations sees the two players only.
    gCampaignNation[2] = gCampaignNation[3] = gCampaignNation[1];

    AddCampaignFlagGrid(st.dates.startMonth, st.dates.startYear, st.dates.endMonth, st.dates.endYear, 1);
    SelectShapeFile("battle.shp");
    DrawPlayerButton(st, 0);
    DrawPlayerButton(st, 1);

    const char* style = MapStyleName();
    AddTextButton(PBEM_SETUP_MAP_STYLE_ID, 477, 310, style != nullptr ? style : "DEFAULT MAP", "");
    SetTooltip(PBEM_SETUP_MAP_STYLE_ID, "Battle location is : %s", style != nullptr ? style : "Default Map");
    AddTextButton(PBEM_SETUP_PREFERENCES_ID, 477, 345, "PREFERENCES", "Go to the Preference Menu");
    AddTextButton(PBEM_SETUP_EXIT_ID, 477, 380, "EXIT", "Cancel this campaign");
    AddTextButton(PBEM_SETUP_CONTINUE_ID, 477, 415, "CONTINUE", "Start this campaign");

    PaneRec* screen = PaneAt(PANE_SCREEN);
    DrawShapeFrame(screen, gCurrentShape, kDateBackdrop, 310, 324);
    DrawShapeFrame(screen, gCurrentShape, kDateBackdrop, 310, 384);
    DrawShapeFrame(screen, gCurrentShape, kNumberBackdrop, 170, 384);
    DrawShapeFrame(screen, gCurrentShape, kDateBackdrop, 150, 324);
    AddDateButtons(326, 211, 227, 229);
    AddDateButtons(386, 201, 237, 239);
    AddArrowButton(PBEM_SETUP_BATTLES_UP_ID, 220, 386, kUpFrame, "Increase number of battles.");
    AddArrowButton(PBEM_SETUP_BATTLES_DOWN_ID, 220, 397, kDownFrame, "Decrease number of battles.");
    AddArrowButton(PBEM_SETUP_DIFFICULTY_UP_ID, 257, 326, kUpFrame, "Increase campaign difficulty level");
    AddArrowButton(PBEM_SETUP_DIFFICULTY_DOWN_ID, 257, 337, kDownFrame, "Decrease campaign difficulty level");
    if (st.timed == 0) {
        AddButton(&gMenu, PBEM_SETUP_TIMED_ID, 220, 430, gCurrentShape, kTimedFrame, "Timed Objectives OFF");
        SetTooltip(PBEM_SETUP_TIMED_ID, "Timed Objectives are OFF.  Press to change settings.");
    } else {
        AddButton(&gMenu, PBEM_SETUP_TIMED_ID, 220, 430, gCurrentShape, kTimedFrame, "Timed Objectives - %d",
                  st.timed);
        SetTooltip(PBEM_SETUP_TIMED_ID, "Timed Objectives are worth %d points.  Press to change settings.",
                   st.timed);
    }

    gTextColour = 242;
    PrintTextAt(335, 310, "START DATE");
    PrintTextAt(337, 370, "END DATE");
    PrintTextAt(175, 370, "BATTLES");
    PrintTextAt(164, 310, "DIFFICULTY LEVEL");
    gTextColour = 13;
    PrintDate(362, 337, st.dates.startMonth, st.dates.startYear);
    PrintDate(362, 397, st.dates.endMonth, st.dates.endYear);
    PrintTextCentred(183, 392, 203, 402, "%d", st.battles);
    if (st.difficulty < -3 || st.difficulty > 3) st.difficulty = 0;
    PrintTextCentred(142, 332, 262, 342, "%s", kDifficultyTexts[st.difficulty + 3]);
    RefreshScreenForPane(PANE_SCREEN);
}

void StoreSettings(const SetupState& st) {
    ScenarioRec& s = gScenario;
    const PbemCampaignDates& d = st.dates;
    s.campSettings[0] = static_cast<int16_t>(st.battles);
    s.difficulty = static_cast<int8_t>(st.difficulty);
    for (int k = 0; k < 4; ++k)
        s.campNation[k] = gCampaignNation[k];
    s.campSettings[1] = static_cast<int16_t>(d.startMonth);
    s.campSettings[2] = static_cast<int16_t>(d.startYear);
    s.month = static_cast<uint8_t>(d.startMonth);
    s.year = static_cast<uint8_t>(d.startYear);
    s.campSettings[3] = static_cast<int16_t>(d.endMonth);
    s.campSettings[4] = static_cast<int16_t>(d.endYear);
    const int months = (d.endYear - d.startYear) * 12 + (d.endMonth - d.startMonth);
    s.campSettings[5] = static_cast<int16_t>(months > 0 ? months * 100 / st.battles : 0);
    s.campSettings[6] = 0;
    s.campStarted = 5;
}

void CycleMapStyle() {
    const int style = gScenario.locationPreset;
    int next = kDefaultMapStyle;
    if (style == kDefaultMapStyle)
        next = 0;
    else if (style >= 0 && style < 4)
        next = style + 1;
    gScenario.locationPreset = static_cast<int16_t>(next);
}

// The button's effect; 1 CONTINUE, 0 EXIT, -1 the screen goes on.
int HandleButton(SetupState& st, int id) {
    if (id >= 2 && id <= 94) {
        gCampaignNation[st.player] = static_cast<int16_t>(id);
        return -1;
    }
    if (ApplyPbemDateButton(id, st.dates)) return -1;
    switch (id) {
    case PBEM_SETUP_PLAYER_ID:
    case PBEM_SETUP_PLAYER_ID + 1:
        st.player = id - PBEM_SETUP_PLAYER_ID;
        break;
    case PBEM_SETUP_MAP_STYLE_ID:
        CycleMapStyle();
        break;
    case PBEM_SETUP_PREFERENCES_ID:
        RunPreferencesScreen(1, 1);
        DrawBackground(0);
        break;
    case PBEM_SETUP_EXIT_ID:
        gGameQuit = 1;
        return 0;
    case PBEM_SETUP_CONTINUE_ID:
        StoreSettings(st);
        return 1;
    case PBEM_SETUP_BATTLES_UP_ID:
        if (st.battles < kMaxBattles) ++st.battles;
        break;
    case PBEM_SETUP_BATTLES_DOWN_ID:
        if (st.battles > kMinBattles) --st.battles;
        break;
    case PBEM_SETUP_DIFFICULTY_UP_ID:
        if (st.difficulty < 3) ++st.difficulty;
        break;
    case PBEM_SETUP_DIFFICULTY_DOWN_ID:
        if (st.difficulty > -3) --st.difficulty;
        break;
    case PBEM_SETUP_TIMED_ID:
        st.timed += 3;
        if (st.timed > 30) st.timed = 0;
        gScenario.timedObjValue = static_cast<uint8_t>(st.timed);
        break;
    default:
        break;
    }
    return -1;
}

} // namespace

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
    if (id != 201) ClampCampaignDates(&d.startMonth, &d.startYear, &d.endMonth, &d.endYear);
    const bool monthButton = id == 201 || id == 202 || id == 211 || id == 212;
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
    ReadGameSettings();
    SetupState st;
    gCampaignNation[0] = 7;  // GB
    gCampaignNation[1] = 11; // Russia
    gCampaignNation[2] = gCampaignNation[3] = 11;
    gComputerSide = 2;
    for (int side = 0; side < 2; ++side)
        gSideIsComputer[side] = gCompBuy[side] = gCompDeploy[side] = 0;
    gUseCustomMap = 0;
    gNoAmmoUse = 0;
    gHumanBuyMode = 1;
    gCoreStartPurchase = 0;
    gScenario.locationPreset = kDefaultMapStyle;
    gScenario.timedObjValue = 0;
    gScenario.timedObjPoints[0] = gScenario.timedObjPoints[1] = 0;

    bool redraw = true;
    int result = -1;
    while (result < 0) {
        const int id = RunScreenPass(redraw, [&] { DrawSetupScreen(st); });
        SeedRandomFromClock();
        PresentFrame();
        if (id < 0 || id == ID_ESCAPE) continue;
        result = HandleButton(st, id);
        redraw = true;
    }
    ClearClicks();
    CloseMenu(&gMenu);
    ClearActiveMenus();
    gCurrentPane = PANE_SCREEN;
    gEmail.savedComputerSide = gComputerSide;
    gEmail.savedSideIsComputer[0] = gSideIsComputer[0];
    gEmail.savedSideIsComputer[1] = gSideIsComputer[1];
    gEmail.savedValid = 1;
    DrawBackground(0);
    return result;
}
