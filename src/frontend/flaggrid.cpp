// The flag grid of the set-up screens and the date steppers with their two clamps.
#include "frontend/flaggrid.h"

#include "data/emblems.h"
#include "data/nationdates.h"
#include "data/gamestate.h"
#include "data/random.h"
#include "ui/resources.h"
#include "ui/hoverhelp.h"
#include "ui/menus.h"

namespace {

// One button of the grid: its nation, place, tooltip and the window (month/year - 1900) in
// which it is shown; firstYear 0 = always shown.
struct FlagRec {
    uint8_t nation;
    int16_t x, y;
    const char* name;
    uint8_t firstMonth, firstYear, lastMonth, lastYear;
};

constexpr int16_t kColumnX[12] = {50, 95, 140, 185, 230, 275, 320, 365, 410, 455, 500, 545};
constexpr int16_t kRowY[8] = {36, 65, 94, 123, 152, 182, 211, 240};

// Leaves the four window fields 0; the zero firstYear is what IsShown and GetFlagButtonWindow read
// as "no window".
#define FLAG(n, col, row, name)                                                                              \
    { n, kColumnX[col], kRowY[row], name, 0, 0, 0, 0 }
#define DATED(n, col, row, name, m1, y1, m2, y2)                                                             \
    { n, kColumnX[col], kRowY[row], name, m1, y1, m2, y2 }

constexpr FlagRec kFlags[] = {
    FLAG(12, 0, 0, "USA"),
    FLAG(13, 1, 0, "USMC"),
    FLAG(7, 2, 0, "Great Britain"),
    FLAG(6, 3, 0, "France"),
    DATED(44, 4, 0, "Germany", 5, 49, 12, 125),
    FLAG(11, 5, 0, "Russia"),
    FLAG(30, 6, 0, "Canada"),
    FLAG(41, 7, 0, "Yugoslavia"),
    FLAG(34, 8, 0, "Italy"),
    FLAG(35, 9, 0, "Denmark"),
    FLAG(29, 10, 0, "Norway"),
    FLAG(31, 11, 0, "Greece"),

    FLAG(28, 0, 1, "Netherlands"),
    FLAG(27, 1, 1, "Belgium"),
    FLAG(33, 2, 1, "Spain"),
    FLAG(53, 3, 1, "Switzerland"),
    DATED(36, 4, 1, "East Germany", 10, 49, 9, 90),
    DATED(57, 5, 1, "Bosnia-Herzegovina", 3, 92, 12, 125),
    FLAG(46, 6, 1, "Austria"),
    FLAG(39, 7, 1, "Romania"),
    FLAG(2, 8, 1, "Poland"),
    FLAG(37, 9, 1, "Czechoslovakia"),
    FLAG(38, 10, 1, "Hungary"),
    FLAG(32, 11, 1, "Turkey"),

    FLAG(65, 0, 2, "Finland"),
    FLAG(66, 1, 2, "Sweden"),
    FLAG(87, 2, 2, "Bulgaria"),
    FLAG(73, 3, 2, "Portugal"),
    DATED(51, 4, 2, "Slovakia", 1, 93, 12, 125),
    DATED(79, 5, 2, "Ukraine", 8, 91, 12, 125),
    DATED(60, 6, 2, "Croatia", 6, 91, 12, 125),
    FLAG(55, 7, 2, "Albania"),
    FLAG(9, 8, 2, "Jordan"),
    FLAG(10, 9, 2, "Iran"),
    FLAG(16, 10, 2, "Gulf States"),
    DATED(47, 11, 2, "Cyprus", 8, 60, 12, 125),

    FLAG(21, 0, 3, "Taiwan"),
    DATED(23, 1, 3, "North Vietnam", 1, 48, 12, 125),
    DATED(72, 2, 3, "Viet Cong", 12, 46, 4, 75),
    DATED(24, 3, 3, "South Vietnam", 1, 48, 4, 75),
    DATED(25, 4, 3, "Pakistan", 8, 47, 12, 125),
    DATED(18, 5, 3, "India", 8, 47, 12, 125),
    FLAG(26, 6, 3, "Afghanistan"),
    DATED(70, 7, 3, "Chechnya", 11, 90, 5, 100),
    FLAG(17, 8, 3, "Iraq"),
    FLAG(3, 9, 3, "Syria"),
    DATED(67, 10, 3, "Sudan", 1, 56, 12, 125),
    DATED(50, 11, 3, "Algeria", 11, 54, 12, 125),

    DATED(19, 0, 4, "North Korea", 2, 48, 12, 125),
    DATED(20, 1, 4, "South Korea", 9, 48, 12, 125),
    FLAG(15, 2, 4, "Australia"),
    FLAG(54, 3, 4, "Thailand"),
    DATED(81, 4, 4, "Mozambique", 9, 74, 12, 125),
    DATED(56, 5, 4, "Angola", 11, 75, 12, 125),
    DATED(86, 6, 4, "Rhodesia", 1, 48, 4, 80), // the slot is shared with Georgia
    DATED(93, 6, 4, "Georgia", 5, 91, 12, 125),
    FLAG(63, 7, 4, "Ethiopia"),
    FLAG(68, 8, 4, "Lebanon"),
    DATED(4, 9, 4, "Israel", 5, 48, 12, 125),
    FLAG(8, 10, 4, "PLO"),
    FLAG(80, 11, 4, "United Nations"),

    FLAG(58, 0, 5, "Cambodia"),
    FLAG(74, 1, 5, "Malaysia"),
    FLAG(14, 2, 5, "China"),
    FLAG(49, 3, 5, "Cuba"),
    DATED(75, 4, 5, "Zimbabwe", 5, 80, 12, 125),
    FLAG(69, 5, 5, "Kenya"),
    DATED(88, 6, 5, "Somalia", 7, 60, 12, 125),
    DATED(78, 7, 5, "Eritrea", 1, 63, 12, 125),
    FLAG(40, 8, 5, "Libya"),
    FLAG(22, 9, 5, "Mujahideen"),
    FLAG(1, 10, 5, "Egypt"),
    FLAG(64, 11, 5, "Saudi Arabia"),

    FLAG(71, 0, 6, "Indonesia"),
    DATED(5, 1, 6, "Japan", 7, 54, 12, 125),
    FLAG(52, 2, 6, "South Africa"),
    DATED(90, 3, 6, "Uganda", 10, 62, 12, 125),
    DATED(61, 4, 6, "Nigeria", 10, 60, 12, 125),
    FLAG(45, 5, 6, "Argentina"),
    FLAG(48, 6, 6, "Brazil"),
    FLAG(82, 7, 6, "Ecuador"),
    FLAG(83, 8, 6, "El Salvador"),
    FLAG(84, 9, 6, "Nicaragua"),
    DATED(76, 10, 6, "South Yemen", 11, 67, 4, 90),
    FLAG(77, 11, 6, "Yemen"),

    FLAG(42, 0, 7, "Green"),
    DATED(62, 1, 7, "Chad", 8, 60, 12, 125),
    DATED(89, 2, 7, "Tanzania", 4, 64, 12, 125),
    FLAG(85, 3, 7, "Peru"),
    FLAG(59, 8, 7, "Chile"),
    {91, 454, kRowY[7], "Uruguay", 0, 0, 0, 0}, // one pixel left of its column
    FLAG(92, 10, 7, "Paraguay"),
    FLAG(43, 11, 7, "Red"),
};

#undef FLAG
#undef DATED

constexpr int kFlagCount = static_cast<int>(sizeof kFlags / sizeof kFlags[0]);
// Only the number of rows is checked here. FindFlag returns the first match, so each nation needs
// a row of its own.
static_assert(kFlagCount == 93, "one button for every nation 1..93");

constexpr int kGeorgia = 93;

// Linear search by nation number, since the rows stand in grid order. The pointer leads into the
// constant table and stays valid; callers must handle null.
const FlagRec* FindFlag(int nation) {
    for (const FlagRec& f : kFlags)
        if (f.nation == nation) return &f;
    return nullptr;
}

bool IsShown(const FlagRec& f) {
    // The zero test comes first because an undated row has no real window to hand to
    // IsDateInWindow.
    return f.firstYear == 0 || IsDateInWindow(f.firstMonth, f.firstYear, f.lastMonth, f.lastYear) != 0;
}

struct Period {
    int firstMonth, firstYear, lastMonth, lastYear;
};

// The clamps take their periods from GetNationDateWindow, not from the windows in kFlags, which
// only decide whether a button is shown.
Period NationPeriod(int nation) {
    Period p{};
    GetNationDateWindow(nation, &p.firstMonth, &p.firstYear, &p.lastMonth, &p.lastYear);
    return p;
}

bool BothNationsServe() {
    const ScenarioRec& s = gScenario;
    return IsNationAvailableAt(s.nation[0], s.month, s.year) &&
           IsNationAvailableAt(s.nation[1], s.month, s.year);
}

void SetDate(int month, int year) {
    gScenario.month = static_cast<uint8_t>(month);
    gScenario.year = static_cast<uint8_t>(year);
}

// Works in int, so a step past either end is seen before the caller narrows the year to uint8_t.
// Wrapping goes to the opposite end and drops the remainder: 120 + 10 = 130 gives 46 with
// wrapYears, 125 without; 48 - 10 = 38 gives 125 or 46.
int StepYear(int year, int step, int wrapYears) {
    year += step;
    if (wrapYears) {
        if (year < DATE_FIRST_YEAR) return DATE_LAST_YEAR;
        if (year > DATE_LAST_YEAR) return DATE_FIRST_YEAR;
        return year;
    }
    return year < DATE_FIRST_YEAR ? DATE_FIRST_YEAR : year > DATE_LAST_YEAR ? DATE_LAST_YEAR : year;
}

} // namespace

// Nation 44 takes the first id, which pushes 1..43 up by two and 45..93 up by one: 43 becomes 45,
// 45 becomes 46, 93 becomes 94. FlagButtonNation is the exact inverse, so the two must change
// together.
int FlagButtonId(int nation) {
    if (nation == 44) return 2;
    if (nation >= 1 && nation <= 43) return nation + 2;
    if (nation >= 45 && nation <= 93) return nation + 1;
    return -1;
}

int FlagButtonNation(int id) {
    if (id == 2) return 44;
    if (id >= 3 && id <= 45) return id - 2;
    if (id >= 46 && id <= FLAG_ID_LAST) return id - 1;
    return -1;
}

bool IsFlagButtonShown(int nation) {
    const FlagRec* f = FindFlag(nation);
    return f != nullptr && IsShown(*f);
}

const char* FlagButtonName(int nation) {
    const FlagRec* f = FindFlag(nation);
    return f != nullptr ? f->name : "";
}

bool GetFlagButtonWindow(int nation, int* firstMonth, int* firstYear, int* lastMonth, int* lastYear) {
    const FlagRec* f = FindFlag(nation);
    // On false the four outputs are left untouched, so the caller must test the result before
    // reading them.
    if (f == nullptr || f->firstYear == 0) return false;
    *firstMonth = f->firstMonth;
    *firstYear = f->firstYear;
    *lastMonth = f->lastMonth;
    *lastYear = f->lastYear;
    return true;
}

// Does not look at the date: the button is added even outside its window, and AddFlagGridButtons
// makes that test itself. The label is empty, so the button shows just the emblem frame.
bool AddFlagButton(MenuRec* menu, int nation) {
    const FlagRec* f = FindFlag(nation);
    if (f == nullptr) return false;
    AddButton(menu, FlagButtonId(f->nation), f->x, f->y, gCurrentShape, GetNationEmblemFrame(f->nation, 1),
              "%s", "");
    return true;
}

void AddFlagGridButtons(MenuRec* menu) {
    for (const FlagRec& f : kFlags) {
        // Rhodesia and Georgia share one slot, but the first window ends 4/80 and the second
        // starts 5/91, so at most one of them is added.
        if (IsShown(f)) AddFlagButton(menu, f.nation);
        SetTooltip(FlagButtonId(f.nation), "%s", f.name);
    }
}

int NationOfFlagClick(int id, int newBattle) {
    const int nation = FlagButtonNation(id);
    if (nation < 0) return -1;
    // Tests the button id, not the nation, and only for a new battle: in 6/2000 id 71 gives 93
    // with newBattle set and 70 without.
    if (newBattle && id == CHECHNYA_BUTTON && IsDateInWindow(5, 100, 12, DATE_LAST_YEAR)) return kGeorgia;
    return nation;
}

// The ids are the ones StepBattleDate handles. Up arrows share frame 275 and down arrows frame
// 280, with each pair stacked in one column.
void AddDateSteppers(MenuRec* menu) {
    struct Stepper {
        int id, x, y, frame;
        const char* tooltip;
    } const steppers[] = {
        {DATE_MONTH_UP, 432, 302, 275, "Next Month"},   {DATE_MONTH_DOWN, 432, 314, 280, "Previous Month"},
        {DATE_DECADE_UP, 551, 302, 275, "Next Decade"}, {DATE_DECADE_DOWN, 551, 314, 280, "Previous Decade"},
        {DATE_YEAR_UP, 563, 302, 275, "Next Year"},     {DATE_YEAR_DOWN, 563, 314, 280, "Previous Year"},
    };
    for (const Stepper& s : steppers) {
        AddButton(menu, s.id, s.x, s.y, gCurrentShape, s.frame, "%s", "");
        SetTooltip(s.id, "%s", s.tooltip);
    }
}

// The new value is written to gScenario first and clamped afterwards, because the clamps read the
// date from there. The direction passed on must match the step, as it picks the end of the period
// to which the date jumps.
bool StepBattleDate(int id, int wrapYears) {
    ScenarioRec& s = gScenario;
    switch (id) {
    case DATE_MONTH_DOWN: {
        const int month = s.month - 1;
        // Months wrap within the same year: January steps down to December and the year stays as
        // it is.
        s.month = static_cast<uint8_t>(month < 1 || month > 12 ? 12 : month);
        ClampMonthToNations(0);
        return true;
    }
    case DATE_MONTH_UP: {
        const int month = s.month + 1;
        s.month = static_cast<uint8_t>(month < 1 || month > 12 ? 1 : month);
        ClampMonthToNations(1);
        return true;
    }
    case DATE_DECADE_DOWN:
    case DATE_YEAR_DOWN:
        // The year is held to 46..125 here; the nations' periods are applied by the clamp that
        // follows, which may also change the month.
        s.year = static_cast<uint8_t>(StepYear(s.year, id == DATE_DECADE_DOWN ? -10 : -1, wrapYears));
        ClampYearToNations(0);
        return true;
    case DATE_DECADE_UP:
    case DATE_YEAR_UP:
        s.year = static_cast<uint8_t>(StepYear(s.year, id == DATE_DECADE_UP ? 10 : 1, wrapYears));
        ClampYearToNations(1);
        return true;
    default:
        // Nothing has been changed for a foreign id, so the caller can go on to test it against
        // its other buttons.
        return false;
    }
}

// Changes only the month, and only when a nation does not serve at the date. The jump goes to the
// far end of the allowed months, so stepping cycles through them. With one period starting 5/49
// and the other open all year, stepping down from 5/49 gives month 4, which becomes 12; stepping
// up from 12 gives 1, which becomes 5.
void ClampMonthToNations(int direction) {
    if (BothNationsServe()) return;
    const int year = gScenario.year;
    int lower = 1, upper = 12;
    for (int side = 0; side < 2; ++side) {
        const Period p = NationPeriod(gScenario.nation[side]);
        // A year that is neither the first nor the last of the period leaves all twelve months
        // open.
        int low = 1, high = 12;
        if (year == p.firstYear)
            low = p.firstMonth;
        else if (year == p.lastYear)
            high = p.lastMonth;
        // Keeps the overlap of both sides: the later first month and the earlier last month.
        if (low > lower) lower = low;
        if (high < upper) upper = high;
    }
    gScenario.month = static_cast<uint8_t>(direction == 0 ? upper : lower);
}

// Sets month and year together when a nation does not serve at the new date. The jump goes to the
// opposite end of the common period, so the steps run round it. For periods 5/49 to 12/125 and
// 1/46 to 4/75, a year down from 5/49 gives 5/48 and lands on 4/75; a year up from 4/75 gives 4/76
// and lands on 5/49. In equal years the months decide.
void ClampYearToNations(int direction) {
    if (BothNationsServe()) return;
    const Period a = NationPeriod(gScenario.nation[0]);
    const Period b = NationPeriod(gScenario.nation[1]);
    if (direction == 0) {
        // Down: the earlier of the two end dates.
        if (a.lastYear == b.lastYear)
            SetDate(a.lastMonth < b.lastMonth ? a.lastMonth : b.lastMonth, a.lastYear);
        else if (a.lastYear < b.lastYear)
            SetDate(a.lastMonth, a.lastYear);
        else
            SetDate(b.lastMonth, b.lastYear);
    } else {
        // Up: the later of the two start dates.
        if (a.firstYear == b.firstYear)
            SetDate(a.firstMonth > b.firstMonth ? a.firstMonth : b.firstMonth, a.firstYear);
        else if (b.firstYear < a.firstYear)
            SetDate(a.firstMonth, a.firstYear);
        else
            SetDate(b.firstMonth, b.firstYear);
    }
}
