// The CAMPAIGN SET UP screen and the controls the PBEM campaign's set-up draws with it. The screen
// keeps the dates, battles and difficulty to itself until CONTINUE; the nations live in
// gCampaignNation, the timed objectives and map style in the battle header from the first press.
#include "campaign/campsetup.h"

#include <cstdio>
#include <cstring>

#include "data/emblems.h"
#include "data/nationdates.h"
#include "data/gamestate.h"
#include "data/random.h"
#include "data/units.h"
#include "frontend/flaggrid.h"
#include "frontend/preferencesscreen.h"
#include "data/purchasestate.h"
#include "frontend/screenloop.h"
#include "frontend/setupwidgets.h"
#include "mapgen/locationtables.h"
#include "ui/resources.h"
#include "ui/pictures.h"
#include "platform/sys.h"
#include "settings/config.h"
#include "ui/hoverhelp.h"
#include "ui/input.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace {

// Runs the set-up loop: EnterScreen sets the defaults, each pass redraws the page if asked and
// hands a pressed button's id to Act, and LeaveScreen tidies up once a result is set. Act changes
// CampaignSetupValues, gCampaignNation or gScenario, and the next redraw builds the controls anew
// from them. The Add functions draw with gCurrentShape, so the caller has to select the shape file
// and open the menu first. CONTINUE copies the values into gScenario, where campSettings carries
// them on.
constexpr int kFirstYear = 46; // 1946
constexpr int kLastYear = 125; // 2025
// Also the upper bound of the flag grid's loop, so a nation numbered above it would get neither
// flag nor hover text.
constexpr int kGeorgia = 93;
// With at least 5 battles the longest period, January 1946 to December 2025, gives 959 x 100 / 5 =
// 19180 hundredths of a month per battle, which still fits the 16-bit campaign setting.
constexpr int kMinBattles = 5, kMaxBattles = 200;

// Month 1 stands at index 0, so readers subtract one.
constexpr const char* kMonthNames[12] = {"January",   "February", "March",    "April",
                                         "May",       "June",     "July",     "August",
                                         "September", "October",  "November", "December"};

// As shown, each with one percent sign.
constexpr const char* kDifficultyTexts[7] = {
    "Easiest=repair+20%", "Easier=repair+10%", "Easy=repair+5%",    "Normal",
    "Hard=repair-5%",     "Harder=repair-10%", "Hardest=repair-20%"};

// The nations whose table name is an army's: the grid names the country.
struct CountryNameRec {
    int nation;
    const char* name;
};
// Searched by nation number, so the order of the rows is free; a nation without a row keeps its
// NationName.
constexpr CountryNameRec kCountryNames[] = {
    {7, "Great Britain"},  {11, "Soviet Union"},  {12, "USA"},
    {13, "USMC"},          {19, "North Korea"},   {20, "South Korea"},
    {23, "North Vietnam"}, {24, "South Vietnam"}, {36, "East Germany"}};

// Places of the player buttons and their labels.
constexpr int16_t kPlayerX[4] = {40, 90, 90, 90};
constexpr int16_t kPlayerY[4] = {320, 320, 360, 400};

// A negative result keeps the screen's loop running, and redraw starts true so that the first pass
// draws the page.
struct ScreenState {
    CampaignSetupValues v{};
    bool redraw = true;
    int result = -1; // 0 EXIT, 1 CONTINUE
    int dx = 0, dy = 0;
};

// The arrow is a frame of gCurrentShape with an empty label. The hover text goes through "%s", so
// a percent sign in it is not read as a format.
void AddArrow(MenuRec* menu, int id, int x, int y, bool up, const char* tooltip) {
    AddButton(menu, id, x, y, gCurrentShape, up ? 275 : 280, "%s", "");
    SetTooltip(id, "%s", tooltip);
}

void AddTextCommand(MenuRec* menu, int id, int x, int y, const char* label, const char* tooltip) {
    AddButton(menu, id, x, y, gCurrentShape, 8, "%s", label);
    SetButtonDrawHook(menu, id, SetColourScheme4);
    SetTooltip(id, "%s", tooltip);
}

// The six arrow ids of the start (0) and end (1) date: month, decade and year, down then up.
struct DateIdsRec {
    int monthDown, monthUp, decadeDown, decadeUp, yearDown, yearUp;
};
// The rows are filled by position: each must list its ids in the field order of DateIdsRec, down
// before up, or the arrows work in reverse.
constexpr DateIdsRec kDateIds[2] = {{CAMP_START_MONTH_DOWN, CAMP_START_MONTH_UP, CAMP_START_DECADE_DOWN,
                                     CAMP_START_DECADE_UP, CAMP_START_YEAR_DOWN, CAMP_START_YEAR_UP},
                                    {CAMP_END_MONTH_DOWN, CAMP_END_MONTH_UP, CAMP_END_DECADE_DOWN,
                                     CAMP_END_DECADE_UP, CAMP_END_YEAR_DOWN, CAMP_END_YEAR_UP}};

// A date id moves the start or end date; a year stops at the nations' common period and, landing
// on its first or last year, takes that year's month of the period.
bool StepDate(CampaignSetupValues& v, int id) {
    for (int end = 0; end < 2; ++end) {
        const DateIdsRec& ids = kDateIds[end];
        int& month = end ? v.endMonth : v.startMonth;
        int& year = end ? v.endYear : v.startYear;
        int wm1, wy1, wm2, wy2;
        // Read on each press, because the nations, and with them the common period, may have
        // changed since the last one.
        GetCommonDateWindow(gCampaignNation, &wm1, &wy1, &wm2, &wy2);
        if (id == ids.monthDown) {
            // The month wraps within its year: down from January gives December of the same year.
            // A month outside 1..12 is also brought back into range here.
            month = month <= 1 || month > 12 ? 12 : month - 1;
        } else if (id == ids.monthUp) {
            month = month >= 12 || month < 1 ? 1 : month + 1;
        } else if (id == ids.decadeDown || id == ids.yearDown) {
            year -= id == ids.decadeDown ? 10 : 1;
            // Reaching the limit counts as well as passing it. If the period starts in May 1967, a
            // decade down from 1976 gives 1966, which becomes May 1967; a year down from 1968
            // lands on May 1967 too.
            if (year <= wy1) {
                year = wy1;
                month = wm1;
            }
        } else if (id == ids.decadeUp || id == ids.yearUp) {
            year += id == ids.decadeUp ? 10 : 1;
            if (year >= wy2) {
                year = wy2;
                month = wm2;
            }
        } else {
            // The id belongs to no arrow of this date, so the end date's ids are tried next.
            continue;
        }
        // Both dates go in together, since moving one can break its order with the other or leave
        // the period by month alone.
        ClampCampaignDates(&v.startMonth, &v.startYear, &v.endMonth, &v.endYear);
        return true;
    }
    // Tells Act that the id is no date arrow and still has to be looked up in its switch.
    return false;
}

// Every entry starts from the same nations, dates and control flags, whatever the last campaign
// left behind. The assignments after ReadGameSettings have the last word on the fields they set.
void EnterScreen(ScreenState& st) {
    SetStandardRegions(&st.dx, &st.dy);
    ClearActiveMenus();
    ClearClicks();
    ClearTooltips();
    ReadGameSettings();
    gCampaignNation[0] = 11;
    gCampaignNation[1] = 7;
    gCampaignNation[2] = 12;
    gCampaignNation[3] = 30;
    // In field order: April 1976 to September 1976, 10 battles, difficulty 0 and player slot 0
    // selected. CampaignDateStep makes 5 x 100 / 10 = 50 of it, half a month per battle.
    st.v = {4, 76, 9, 76, 10, 0, 0};
    gScenario.timedObjValue = 0;
    gScenario.locationPreset = CAMP_MAP_STYLE_DEFAULT;
    gComputerSide = 1;
    gSideIsComputer[0] = 0;
    gSideIsComputer[1] = 1;
    gCompBuy[0] = 0;
    gCompBuy[1] = 1;
    gCompDeploy[0] = 0;
    gCompDeploy[1] = 1;
    gCoreStartPurchase = 0;
    gScenario.timedObjPoints[0] = 0;
    gScenario.timedObjPoints[1] = 0;
    for (int side = 0; side < 2; ++side)
        gMech[side] = static_cast<uint8_t>(RandomBelow(99) > 20 ? 1 : 0);
}

// Rebuilds the page from nothing: old menus and hover texts go first, then the backdrop, and the
// controls are added on top in their current state. Drawing the backdrop later would cover them.
void Redraw(ScreenState& st) {
    gComputerSide = 1;
    // The battle header's date follows the start date at every redraw.
    gScenario.month = static_cast<uint8_t>(st.v.startMonth);
    gScenario.year = static_cast<uint8_t>(st.v.startYear);
    ClearActiveMenus();
    ClearTooltips();
    gCurrentPane = PANE_SCREEN;
    gTextBackground = -1;
    DrawScreenShape("BIGLCD2.SHP");
    // Has to come before the controls, which take their button and box frames from gCurrentShape.
    SelectShapeFile("battle.shp");
    SetHelpLinePane(st.dx + 66, st.dy + 4, st.dx + 572, st.dy + 20);
    OpenMenu(&gMenu, 110, 330, -1, "");
    SetActiveMenu(&gMenu);
    // SelectFont returns the font it replaces; it is kept here and put back once the controls are
    // drawn.
    const uint8_t* kept = SelectFont(gZkFont1);
    PrintSetupLabel(257, 280, 14, "CAMPAIGN SET UP");
    SelectFont(gTextFont);
    AddCampaignFlagGrid(&gMenu, st.v, 0);
    AddCampaignPlayerButtons(&gMenu, 4, st.v.selected);
    AddCampaignMapStyle(&gMenu);
    AddCampaignCommands(&gMenu);
    AddCampaignDateBlock(&gMenu, 0, st.v.startMonth, st.v.startYear);
    AddCampaignDateBlock(&gMenu, 1, st.v.endMonth, st.v.endYear);
    AddCampaignBattles(&gMenu, st.v.battles, 1);
    // Passed by address, because an out-of-range level is corrected in the screen's own value.
    AddCampaignDifficulty(&gMenu, &st.v.difficulty);
    AddCampaignTimedObjectives(&gMenu);
    SelectFont(kept);
    gTextColour = 10;
    RefreshScreenForPane(PANE_SCREEN);
}

// Tries the id ranges first, then the date arrows, then the single commands. A case that changes
// something breaks out to the redraw request at the end; one refused at its limit returns and
// leaves the page as it is.
void Act(ScreenState& st, int id) {
    CampaignSetupValues& v = st.v;
    if (id >= FLAG_ID_FIRST && id <= FLAG_ID_LAST) {
        // The flag goes to the selected player slot, so the player button decides whose nation the
        // grid sets.
        gCampaignNation[v.selected] = static_cast<int16_t>(NationOfFlagClick(id, 0));
    } else if (id >= CAMP_PLAYER_BUTTON && id < CAMP_PLAYER_BUTTON + 4) {
        v.selected = id - CAMP_PLAYER_BUTTON;
    } else if (StepDate(v, id)) {
        // moved and clamped
    } else {
        switch (id) {
        case CAMP_BATTLES_UP:
            if (v.battles >= kMaxBattles) return;
            ++v.battles;
            break;
        case CAMP_BATTLES_DOWN:
            if (v.battles <= kMinBattles) return;
            --v.battles;
            break;
        case CAMP_BATTLES_UP_TEN:
            // A step of ten is refused whole and not cut short: 190 goes to 200, while 191 stays
            // and needs the single arrow.
            if (v.battles > kMaxBattles - 10) return;
            v.battles += 10;
            break;
        case CAMP_BATTLES_DOWN_TEN:
            if (v.battles <= kMinBattles + 10) return;
            v.battles -= 10;
            break;
        case CAMP_DIFFICULTY_UP:
            // The limits match the seven difficulty texts, -3 to +3.
            if (v.difficulty >= 3) return;
            ++v.difficulty;
            break;
        case CAMP_DIFFICULTY_DOWN:
            if (v.difficulty <= -3) return;
            --v.difficulty;
            break;
        case CAMP_TIMED_OBJECTIVES_ID:
            StepCampaignTimedObjectives();
            break;
        case CAMP_MAP_STYLE_ID:
            StepCampaignMapStyle();
            break;
        case CAMP_PREFERENCES_ID:
            RunPreferencesScreen(1, 1);
            // The preferences screen has drawn over this one, so the background is restored before
            // the redraw below.
            DrawBackground(0);
            break;
        case CAMP_EXIT_ID:
            st.result = 0;
            return;
        case CAMP_CONTINUE_ID:
            // Stored before the result is set, while the values still exist; they vanish with the
            // screen's local state.
            StoreCampaignSettings(v);
            st.result = 1;
            return;
        default:
            return; // Esc and anything else change nothing
        }
    }
    st.redraw = true;
}

// Runs after EXIT and CONTINUE alike. It empties the user campaign record, so that no earlier user
// campaign's data stays in memory.
void LeaveScreen() {
    std::memset(&gUserCamp, 0, sizeof gUserCamp);
    gUsrCampNum = 0;
    ClearClicks();
    CloseMenu(&gMenu);
    ClearActiveMenus();
    gCurrentPane = PANE_SCREEN;
    // Keeps the control flags as EnterScreen set them and the preferences screen may have left
    // them.
    StoreCampaignControl();
    DrawBackground(0);
}

} // namespace

// A linear search, with the nation table as the fallback: 11 gives "Soviet Union" from the rows
// above.
const char* CampaignFlagName(int nation) {
    for (const CountryNameRec& c : kCountryNames)
        if (c.nation == nation) return c.name;
    return NationName(nation);
}

// A flag is shown if its nation's window covers the period from start to end, not just one of the
// dates. A nation available from 1960 to 1980 is thus missing for a campaign from 1975 to 1985.
void AddCampaignFlagGrid(MenuRec* menu, const CampaignSetupValues& v, int georgiaByStart) {
    const bool gridShown =
        IsPeriodInside(1, kFirstYear, 12, kLastYear, v.startMonth, v.startYear, v.endMonth, v.endYear);
    for (int nation = 1; nation <= kGeorgia; ++nation) {
        const int id = FlagButtonId(nation);
        SetTooltip(id, "%s", CampaignFlagName(nation));
        // Placed after the hover text, so that the texts are set even when the period lies outside
        // 1946 to 2025 and no flag is added.
        if (!gridShown) continue;
        // The full range stands as the window until GetFlagButtonWindow writes its own.
        int m1 = 1, y1 = kFirstYear, m2 = 12, y2 = kLastYear;
        GetFlagButtonWindow(nation, &m1, &y1, &m2, &y2);
        const bool shown =
            nation == kGeorgia && georgiaByStart
                ? IsDateInWindowAt(v.startMonth, v.startYear, m1, y1, m2, y2) != 0
                : IsPeriodInside(m1, y1, m2, y2, v.startMonth, v.startYear, v.endMonth, v.endYear);
        if (shown) AddFlagButton(menu, nation);
    }
}

void AddCampaignPlayerButtons(MenuRec* menu, int players, int selected) {
    // The position tables and gCampaignNation are read for four slots, so a larger count is cut to
    // that.
    if (players > 4) players = 4;
    for (int p = 0; p < players; ++p) {
        const int id = CAMP_PLAYER_BUTTON + p;
        const int nation = gCampaignNation[p];
        AddButton(menu, id, kPlayerX[p], kPlayerY[p], gCurrentShape, GetNationEmblemFrame(nation, 1), "%s",
                  "");
        SetTooltip(id, "Set player %d nationality (%s)", p + 1, NationName(nation));
        // Locking the pressed button marks the slot the grid works on. A selected value outside
        // the slots leaves all buttons up.
        if (p == selected) {
            SetButtonState(menu, id, BUTTON_STATE_PRESSED);
            SetButtonLocked(menu, id, 1);
            RedrawButton(menu, id, 0);
        }
    }
    const uint8_t* kept = SelectFont(gFontFile1);
    gTextColour = 10;
    for (int p = 0; p < players; ++p)
        PrintTextAt(kPlayerX[p], kPlayerY[p] - 10, "PLAYER %d", p + 1);
    SelectFont(kept);
}

// The year counts from 1900: month 4 with year 76 gives "April 1976", month 5 with year 105 gives
// "May 2005", the 5 padded to two digits. A month outside 1..12 prints as January, which keeps the
// index inside the table.
void FormatCampaignDate(char* out, int size, int month, int year) {
    const char* name = kMonthNames[month >= 1 && month <= 12 ? month - 1 : 0];
    if (year < 100)
        std::snprintf(out, static_cast<size_t>(size), "%s 19%d", name, year);
    else
        std::snprintf(out, static_cast<size_t>(size), "%s 20%.2d", name, year - 100);
}

// Both blocks share one layout and differ in their top row, label and arrow ids; any end other
// than 0 means the end date.
void AddCampaignDateBlock(MenuRec* menu, int end, int month, int year) {
    const int y = end ? 384 : 324; // the backdrop's top
    const DateIdsRec& ids = kDateIds[end ? 1 : 0];
    PrintSetupLabel(end ? 337 : 335, y - 14, 242, end ? "END DATE" : "START DATE");
    DrawShapeFrame(PaneAt(PANE_SCREEN), gCurrentShape, 292, 310, y);
    char text[40];
    FormatCampaignDate(text, sizeof text, month, year);
    gTextColour = 13;
    PrintTextCentred(362, y, 362, y + 19, "%s", text); // on the box's rows: descenders clear its edge
    AddArrow(menu, ids.monthUp, 299, y + 2, true, "Next Month");
    AddArrow(menu, ids.monthDown, 299, y + 13, false, "Previous Month");
    AddArrow(menu, ids.decadeUp, 418, y + 2, true, "Next Decade");
    AddArrow(menu, ids.decadeDown, 418, y + 13, false, "Previous Decade");
    AddArrow(menu, ids.yearUp, 430, y + 2, true, "Next Year");
    AddArrow(menu, ids.yearDown, 430, y + 13, false, "Previous Year");
}

// Writes the correction back through the pointer, so the caller's level and the text agree. Level
// -3 reads entry 0, level 0 entry 3, "Normal".
const char* CampaignDifficultyText(int* level) {
    if (*level < -3 || *level > 3) *level = 0;
    return kDifficultyTexts[*level + 3];
}

void AddCampaignDifficulty(MenuRec* menu, int* level) {
    PrintSetupLabel(164, 310, 242, "DIFFICULTY LEVEL");
    DrawShapeFrame(PaneAt(PANE_SCREEN), gCurrentShape, 292, 150, 324);
    gTextColour = 13;
    const char* text = CampaignDifficultyText(level);
    PrintValueInBox(292, 150, 202, 324, 202, 343, text);
    AddArrow(menu, CAMP_DIFFICULTY_UP, 257, 326, true, "Increase campaign difficulty level");
    AddArrow(menu, CAMP_DIFFICULTY_DOWN, 257, 337, false, "Decrease campaign difficulty level");
}

// Without tens the last two arrows are left out and the hover texts drop the "by 1", which tells
// the two step sizes apart.
void AddCampaignBattles(MenuRec* menu, int battles, int tens) {
    PrintSetupLabel(175, 370, 242, "BATTLES");
    DrawShapeFrame(PaneAt(PANE_SCREEN), gCurrentShape, 285, 170, 384);
    gTextColour = 13;
    PrintTextCentred(193, 397, 193, 397, "%d", battles);
    AddArrow(menu, CAMP_BATTLES_UP, 220, 386, true,
             tens ? "Increase number of battles by 1." : "Increase number of battles.");
    AddArrow(menu, CAMP_BATTLES_DOWN, 220, 397, false,
             tens ? "Decrease number of battles by 1." : "Decrease number of battles.");
    if (!tens) return;
    AddArrow(menu, CAMP_BATTLES_UP_TEN, 232, 386, true, "Increase number of battles by 10.");
    AddArrow(menu, CAMP_BATTLES_DOWN_TEN, 232, 397, false, "Decrease number of battles by 10.");
}

void AddCampaignTimedObjectives(MenuRec* menu) {
    // The shared button is drawn on gMenu, the menu of every set-up screen.
    if (menu == &gMenu) AddTimedObjectivesButton(CAMP_TIMED_OBJECTIVES_ID, 220, 430);
}

void StepCampaignTimedObjectives() {
    gScenario.timedObjValue = NextTimedObjectivePoints(gScenario.timedObjValue);
}

// CAMP_MAP_STYLE_DEFAULT is 999 and fails the range test, so the default map comes back as null
// and callers need their own text for it. Style 2 reads location 126 + 2 = 128.
const char* CampaignMapStyleName(int style) {
    if (style < 0 || style >= CAMP_MAP_STYLES) return nullptr;
    return gLocationName[static_cast<size_t>(CAMP_MAP_STYLE_FIRST_LOCATION + style)];
}

void AddCampaignMapStyle(MenuRec* menu) {
    const char* name = CampaignMapStyleName(gScenario.locationPreset);
    AddButton(menu, CAMP_MAP_STYLE_ID, 477, 310, gCurrentShape, 8, "%s",
              name != nullptr ? name : "DEFAULT MAP");
    SetButtonDrawHook(menu, CAMP_MAP_STYLE_ID, SetColourScheme4);
    SetTooltip(CAMP_MAP_STYLE_ID, "Battle location is : %s", name != nullptr ? name : "Default Map");
}

void StepCampaignMapStyle() {
    const int style = gScenario.locationPreset;
    // Zero is the answer for 999 and for any value outside the styles, so an unknown preset
    // re-enters the cycle at the first style.
    int next = 0;
    if (style >= 0 && style < CAMP_MAP_STYLES - 1)
        next = style + 1;
    else if (style == CAMP_MAP_STYLES - 1)
        next = CAMP_MAP_STYLE_DEFAULT;
    gScenario.locationPreset = static_cast<int16_t>(next);
}

void AddCampaignCommands(MenuRec* menu) {
    AddTextCommand(menu, CAMP_PREFERENCES_ID, 477, 345, "PREFERENCES", "Go to the Preference Menu");
    AddTextCommand(menu, CAMP_EXIT_ID, 477, 380, "EXIT", "Cancel this campaign");
    AddTextCommand(menu, CAMP_CONTINUE_ID, 477, 415, "CONTINUE", "Start this campaign");
}

// Whole months only, divided as integers: 5 months over 7 battles give 500 / 7 = 71, the remainder
// dropped. The test on battles also guards the division.
int CampaignDateStep(int startMonth, int startYear, int endMonth, int endYear, int battles) {
    const int months = (endYear - startYear) * 12 + (endMonth - startMonth);
    return months > 0 && battles > 0 ? months * 100 / battles : 0;
}

// The slots of campSettings are fixed: 0 battles, 1 and 2 start month and year, 3 and 4 end month
// and year, 5 the date step, 6 zero. The summary page reads 3 and 4 as the campaign's last date,
// so they must not move.
void StoreCampaignSettings(const CampaignSetupValues& v) {
    ScenarioRec& s = gScenario;
    s.campSettings[0] = static_cast<int16_t>(v.battles);
    s.difficulty = static_cast<int8_t>(v.difficulty);
    for (int k = 0; k < 4; ++k)
        s.campNation[k] = gCampaignNation[k];
    s.campSettings[1] = static_cast<int16_t>(v.startMonth);
    s.campSettings[2] = static_cast<int16_t>(v.startYear);
    s.month = static_cast<uint8_t>(v.startMonth);
    s.year = static_cast<uint8_t>(v.startYear);
    s.campSettings[3] = static_cast<int16_t>(v.endMonth);
    s.campSettings[4] = static_cast<int16_t>(v.endYear);
    s.campSettings[5] =
        static_cast<int16_t>(CampaignDateStep(v.startMonth, v.startYear, v.endMonth, v.endYear, v.battles));
    s.campSettings[6] = 0;
}

void StoreCampaignControl() {
    gEmail.savedComputerSide = gComputerSide;
    gEmail.savedSideIsComputer[0] = gSideIsComputer[0];
    gEmail.savedSideIsComputer[1] = gSideIsComputer[1];
    gEmail.savedValid = 1;
}

// Blocks until a result is set; every pass also reseeds the random numbers and presents a frame.
bool CampaignSetupScreen() {
    ScreenState st;
    EnterScreen(st);
    while (st.result < 0) {
        bool redraw = st.redraw;
        const int id = RunScreenPass(redraw, [&st] { Redraw(st); });
        // The flag is handed back before Act runs. Done afterwards, it would overwrite Act's
        // request and the change would not be drawn.
        st.redraw = redraw;
        SeedRandomFromClock();
        // An id of -1 means nothing was pressed in this pass.
        if (id != -1) Act(st, id);
        PresentFrame();
    }
    LeaveScreen();
    return st.result == 1;
}
