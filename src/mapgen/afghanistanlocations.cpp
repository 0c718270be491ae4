// Afghanistan and the Mujahideen: the wars of the Mujahideen in Arabia, the Sahel, Syria and Iraq
// and northern Kenya, the Soviet war in Afghanistan as a calendar of operations from December
// 1979 to March 1988, and the open Afghan country outside it (with Helmand towns against
// Britain). The rule always ends the choice.
#include "mapgen/locationrules.h"

using namespace locations;

namespace {

// --- The war calendar: each month window is a short program of steps ---

enum class Op : uint8_t {
    Name,        // name := text
    Id,          // id := a
    Level,       // level a..b
    Arid,        //
    NotArid,     //
    Savannah,    //
    Valley,      // id 59; RandomBelow(99) < 33: id 72; RandomBelow(99) < a: arid, else not arid
    Mountain,    // RandomBelow(100) < 60: id 239 and not arid
    DrawX,       // x := RandomBelow(100)
    Discard,     // a draw of RandomBelow(99) that decides nothing
    IfR99Below,  // the steps up to the matching Else or End run when RandomBelow(99) < a
    IfR100Below, // ... when RandomBelow(100) < a
    IfR2Is1,     // ... when RandomBelow(2) == 1
    IfXBelow,    // ... when x < a
    IfDates,     // ... when the battle date lies in months a..b (counted from January 1900)
    Else,
    End,
};

// One instruction of a window. What a and b mean depends on op: an id, a draw limit, a level range
// or two month indices. The text is read for Op::Name alone and is null in the other steps.
struct Step {
    Op op;
    int16_t a;
    int16_t b;
    const char* text;
};

constexpr Step N(const char* name) {
    return {Op::Name, 0, 0, name};
}
constexpr Step Id(int id) {
    return {Op::Id, static_cast<int16_t>(id), 0, nullptr};
}
constexpr Step Lv(int lo, int hi) {
    return {Op::Level, static_cast<int16_t>(lo), static_cast<int16_t>(hi), nullptr};
}
// Equal bounds make RunSteps use the one-argument Level call instead of the range call.
constexpr Step Lv(int level) {
    return Lv(level, level);
}
constexpr Step kArid{Op::Arid, 0, 0, nullptr};
constexpr Step kNotArid{Op::NotArid, 0, 0, nullptr};
constexpr Step kSavannah{Op::Savannah, 0, 0, nullptr};
// The parameter is the limit of the dryness draw, not of the id draw: Valley(80) turns out arid
// far more often than the default of 50.
constexpr Step Valley(int aridBelow = 50) {
    return {Op::Valley, static_cast<int16_t>(aridBelow), 0, nullptr};
}
constexpr Step kMountain{Op::Mountain, 0, 0, nullptr};
constexpr Step kDrawX{Op::DrawX, 0, 0, nullptr};
constexpr Step kDiscard{Op::Discard, 0, 0, nullptr};
// Opens a block that must be closed by kEnd, with at most one kElse of its own between. The draw
// is taken when the step is reached, so moving a test changes which random number the later steps
// get.
constexpr Step If99(int below) {
    return {Op::IfR99Below, static_cast<int16_t>(below), 0, nullptr};
}
constexpr Step If100(int below) {
    return {Op::IfR100Below, static_cast<int16_t>(below), 0, nullptr};
}
constexpr Step kIfR2Is1{Op::IfR2Is1, 0, 0, nullptr};
// Compares the number kept by the last kDrawX and takes no draw itself, so several tests can split
// one draw into ranges.
constexpr Step IfX(int below) {
    return {Op::IfXBelow, static_cast<int16_t>(below), 0, nullptr};
}
// Numbers the months in one row so that a window can cross a year: December 1979 is 79 * 12 + 11 =
// 959 and January 1980 is 960.
constexpr int16_t MonthIndex(int month, int year) {
    return static_cast<int16_t>((year - 1900) * 12 + month - 1);
}
// Both end months belong to the range, so giving the same month twice tests for that single month.
constexpr Step IfDates(int m1, int y1, int m2, int y2) {
    return {Op::IfDates, MonthIndex(m1, y1), MonthIndex(m2, y2), nullptr};
}
constexpr Step kElse{Op::Else, 0, 0, nullptr};
// Does nothing when it is run; it marks the end of a block for SkipBlock. One too few makes a
// failed test skip steps that belong after the block.
constexpr Step kEnd{Op::End, 0, 0, nullptr};

// The town steps. A short step: RandomBelow(99) < 33 level 4, otherwise RandomBelow(99) < 25
// a town (id 148 on a draw below 60, or the given steps instead) at level 5. A long step draws
// x := RandomBelow(100): below 33 level 4, 33..44 the town. Cities follow the town's name and
// belong inside the step, so each step is closed by its own END macro.
#define SHORT_TOWN_WITH(town, ...)                                                                           \
    If99(33), Lv(4), kElse, If99(25), If99(60), __VA_ARGS__, kEnd, Lv(5), N(town)
// Draws of 50, 10 and 70 trace as follows: 50 misses level 4, 10 enters the town, 70 leaves the id
// alone, and the place gets level 5 and the town's name. A second draw of 25 or more leaves level
// and name as they were.
#define SHORT_TOWN(town) SHORT_TOWN_WITH(town, Id(148))
// Closes the two blocks the town step leaves open: the town's own and the outer level 4 choice.
// Steps placed before it belong to the town, steps after it run for the whole window.
#define SHORT_END kEnd, kEnd
// Both tests read the same x: 20 gives level 4, 40 gives the town, and 60 gives neither, so the
// level set earlier remains.
#define LONG_TOWN_ON_X(town) IfX(33), Lv(4), kElse, IfX(45), If99(60), Id(148), kEnd, Lv(5), N(town)
// The draw is kept apart from the tests so that a window can take x early, put other draws
// between, and then use LONG_TOWN_ON_X.
#define LONG_TOWN(town) kDrawX, LONG_TOWN_ON_X(town)
#define LONG_END kEnd, kEnd
// Placed after the town's name so that a hit replaces the town's level and name. CITY("Kandahar
// City", 15, 6, 9) on a draw of 10 sets id 148 and a level of 6..9. Extra steps run inside the
// city's block, and __VA_OPT__ drops the comma when there are none.
#define CITY(city, below, lo, hi, ...)                                                                       \
    If99(below), Id(148), Lv(lo, hi), N(city) __VA_OPT__(, ) __VA_ARGS__, kEnd
// Sets the dryness on both outcomes, so it replaces whatever an earlier step chose.
#define ARID_DRAW If99(50), kArid, kElse, kNotArid, kEnd
// Leaves its block open on purpose: the user adds further steps for the city and must close it
// with kEnd.
#define KHOST_CITY If99(20), Id(148), Lv(6, 10), N("Khost City, Paktia Province")
// Gardez is tested inside the Khost block, so it changes just the name and keeps Khost's id and
// level. The first kEnd closes Gardez, the second Khost.
#define PAKTIA_CITIES KHOST_CITY, If99(33), N("Gardez City, Paktia Province"), kEnd, kEnd
// Gardez and Zawahr are drawn one after the other, not as alternatives; when both draws pass, the
// later name, Zawahr, stays.
#define PAKTIA_CITIES_ZAWAHR                                                                                 \
    KHOST_CITY, If99(33), N("Gardez City, Paktia Province"), kEnd, If99(33),                                 \
        N("Zawahr City, Paktia Province"), kEnd, kEnd
// The given steps run for either city, before the draw that may rename Herat to Islam Qala, and
// they are skipped with the whole block when the first draw is 20 or more.
#define HERAT_CITIES_WITH(...)                                                                               \
    If99(20), Id(148), Lv(6, 10), N("Herat City") __VA_OPT__(, ) __VA_ARGS__, If99(30),                      \
        N("Islam Qala City, Herat Prov."), kEnd, kEnd
#define HERAT_CITIES HERAT_CITIES_WITH()

struct WarMonths {
    int16_t first; // month index, see MonthIndex
    int16_t last;
    // The list refers to its steps and does not own a copy. They last as long as the table entry
    // they were written in, so a WarMonths copied out of a shorter-lived one would point at steps
    // that are gone.
    std::initializer_list<Step> steps;
};

// Each window gives its place, its ground and ids, then its levels, towns and cities. The first
// window that holds the battle month applies.
const WarMonths kAfghanWar[] = {
    {MonthIndex(12, 1979),
     MonthIndex(12, 1979),
     {kIfR2Is1, N("Kabul"), Id(19), If99(60), Id(231), kEnd, kSavannah, Lv(6, 9), kElse,
      N("Salang Tunnel Area"), Id(59), If99(33), Id(72), kEnd, If100(60), Id(239), kEnd, Lv(3), kEnd}},
    {MonthIndex(1, 1980), MonthIndex(1, 1980), {N("Kandahar"), Id(12), If99(60), Id(231), kEnd, Lv(6, 9)}},
    {MonthIndex(2, 1980),
     MonthIndex(2, 1980),
     {N("Kunar Valley"),
      Id(59),
      If99(33),
      Id(72),
      kEnd,
      If100(60),
      Id(239),
      kEnd,
      If99(33),
      Lv(4),
      kElse,
      If99(15),
      Id(148),
      Lv(5),
      N("Kunar Valley (Town)"),
      If99(15),
      N("Shindand"),
      kEnd,
      kEnd,
      kEnd}},
    // The choice of the month draws, but compares a constant with 70: Paktia is always taken.
    {MonthIndex(3, 1980),
     MonthIndex(3, 1980),
     {kDiscard, N("Paktia Province"), Valley(), If99(33), Lv(4), kElse, If99(15), Id(148), Lv(5),
      N("Paktia Province (Town)"), If99(33), Lv(6, 10), N("Khost City"), kEnd, kEnd, kEnd}},
    {MonthIndex(4, 1980),
     MonthIndex(5, 1980),
     {N("Pandshir Valley"), Valley(60), SHORT_TOWN("Pandshir Valley (Town)"), SHORT_END}},
    {MonthIndex(6, 1980),
     MonthIndex(8, 1980),
     {N("Ghazni Province"), Valley(80), LONG_TOWN("Ghazni Province (Town)"), LONG_END}},
    // The names of the second Pandshir operation are tied to this same window and never show.
    {MonthIndex(9, 1980),
     MonthIndex(10, 1980),
     {N("Pandshir I Operation"), Valley(), SHORT_TOWN("Pandshir I - Town"), SHORT_END}},
    {MonthIndex(11, 1980),
     MonthIndex(12, 1980),
     {N("Lowgar Valley Offensive"), Valley(), kMountain, LONG_TOWN("Lowgar Valley (Town)"), If99(50), Id(231),
      kEnd, LONG_END}},
    {MonthIndex(1, 1981),
     MonthIndex(3, 1981),
     {N("Kandahar Province"), Valley(), IfDates(1, 1981, 1, 1981), If100(60), Id(239), kNotArid, kEnd, kEnd,
      LONG_TOWN("Kandahar Province (Town)"), IfDates(1, 1981, 1, 1981), Id(231), kNotArid, kEnd,
      CITY("Kandahar City", 15, 6, 9), LONG_END}},
    {MonthIndex(4, 1981),
     MonthIndex(4, 1981),
     {N("Pandshir III Operation"), Valley(), SHORT_TOWN("Pandshir III - Town"), SHORT_END}},
    {MonthIndex(5, 1981),
     MonthIndex(5, 1981),
     {N("Kandahar Province"), Valley(), LONG_TOWN("Kandahar Province (Town)"),
      CITY("Kandahar City", 15, 6, 9, kArid), LONG_END}},
    {MonthIndex(6, 1981),
     MonthIndex(7, 1981),
     {N("Nangarhar Province"), Valley(), LONG_TOWN("Nangarhar Province (Town)"),
      CITY("Jalalabad City", 15, 6, 9, kArid), LONG_END}},
    {MonthIndex(8, 1981),
     MonthIndex(8, 1981),
     {N("Pandshir IV Operation"), Valley(), SHORT_TOWN("Pandshir IV - Town"), SHORT_END}},
    {MonthIndex(9, 1981),
     MonthIndex(9, 1981),
     {N("Farah Province"), Valley(), SHORT_TOWN("Farah Province - Town"),
      CITY("Farah City", 20, 6, 10, kNotArid), SHORT_END}},
    {MonthIndex(10, 1981),
     MonthIndex(11, 1981),
     {N("Herat Province"), Valley(), kMountain, SHORT_TOWN("Herat Province - Town"), If99(33), Id(231),
      kNotArid, kEnd, HERAT_CITIES_WITH(If99(33), Id(231), kNotArid, kEnd), SHORT_END}},
    {MonthIndex(12, 1981),
     MonthIndex(12, 1981),
     {N("Nangarhar Province"), Valley(), If100(60), Id(239), kEnd,
      SHORT_TOWN_WITH("Nangarhar Province - Town", Id(220), kNotArid),
      CITY("Jalalabad City", 20, 6, 10, kArid), SHORT_END}},
    {MonthIndex(1, 1982),
     MonthIndex(1, 1982),
     {N("Herat Province"), Valley(), kMountain, SHORT_TOWN_WITH("Herat Province - Town", Id(220), kArid),
      HERAT_CITIES, SHORT_END}},
    {MonthIndex(2, 1982), MonthIndex(2, 1982), {N("Kandahar City"), Id(148), kArid, Lv(6, 10)}},
    {MonthIndex(3, 1982),
     MonthIndex(4, 1982),
     {N("Kandahar Province"), Valley(), LONG_TOWN("Kandahar Province (Town)"), kArid,
      CITY("Kandahar City", 15, 6, 9), LONG_END}},
    {MonthIndex(5, 1982),
     MonthIndex(6, 1982),
     {N("Pandshir V Operation"), Valley(), SHORT_TOWN("Pandshir V - Town"), kArid, SHORT_END}},
    {MonthIndex(7, 1982),
     MonthIndex(7, 1982),
     {N("Paghman Hills"), Id(59), If99(33), Id(72), kEnd, kArid, If99(33), Lv(4), kEnd}},
    {MonthIndex(8, 1982),
     MonthIndex(10, 1982),
     {N("Pandshir VI Operation"), Valley(), SHORT_TOWN("Pandshir VI - Town"), SHORT_END}},
    {MonthIndex(11, 1982),
     MonthIndex(12, 1982),
     {N("Laghman Valley"), Valley(), If99(33), Lv(4), kArid, kEnd}},
    {MonthIndex(1, 1983),
     MonthIndex(3, 1983),
     {N("Lowgar Valley"), Id(59), ARID_DRAW, If99(33), Id(72), kEnd, kMountain, If99(33), Lv(4), kEnd}},
    {MonthIndex(4, 1983),
     MonthIndex(5, 1983),
     {N("Herat Province"), Valley(), SHORT_TOWN("Herat Province - Town"), kArid, HERAT_CITIES, SHORT_END}},
    {MonthIndex(6, 1983),
     MonthIndex(7, 1983),
     {N("Ghazni Province"), Id(59), If99(33), Id(72), kEnd, kArid, LONG_TOWN("Ghazni Province (Town)"),
      LONG_END}},
    {MonthIndex(8, 1983),
     MonthIndex(10, 1983),
     {N("Paktia Province"), Id(59), If99(33), Id(72), kEnd, kDrawX, ARID_DRAW,
      LONG_TOWN_ON_X("Paktia Province (Town)"), kArid, PAKTIA_CITIES, LONG_END}},
    {MonthIndex(11, 1983),
     MonthIndex(3, 1984),
     {N("Shomali Valley"), Id(239), kNotArid, If99(33), Lv(4), kEnd}},
    {MonthIndex(4, 1984),
     MonthIndex(5, 1984),
     {N("Pandshir VII Operation"),
      Valley(),
      If99(33),
      Lv(4),
      If99(45),
      N("Alishang Valley"),
      kEnd,
      If99(45),
      N("Andarab Valley"),
      kEnd,
      kElse,
      If99(25),
      kArid,
      If99(60),
      Id(148),
      kEnd,
      Lv(5),
      N("Pandshir VII - Town"),
      kEnd,
      kEnd}},
    {MonthIndex(6, 1984),
     MonthIndex(6, 1984),
     {N("Herat Province"), Id(59), If99(33), Id(72), kEnd, kNotArid, kSavannah,
      SHORT_TOWN("Herat Province - Town"), HERAT_CITIES, SHORT_END}},
    {MonthIndex(7, 1984),
     MonthIndex(7, 1984),
     {N("Shomali Valley"), If99(40), N("Lowgar Valley"), kEnd, Valley(), If99(33), Lv(4), kEnd}},
    {MonthIndex(8, 1984),
     MonthIndex(8, 1984),
     {N("Paktia Province"), Valley(), LONG_TOWN("Paktia Province (Town)"), KHOST_CITY, If99(33),
      N("Gardez City, Paktia Province"), kNotArid, kSavannah, kEnd, kEnd, LONG_END}},
    {MonthIndex(9, 1984),
     MonthIndex(9, 1984),
     {N("Pandshir VIII Operation"), Valley(), SHORT_TOWN("Pandshir VIII - Town"), SHORT_END}},
    {MonthIndex(10, 1984),
     MonthIndex(10, 1984),
     {N("Herat Province"), Valley(), SHORT_TOWN("Herat Province - Town"), HERAT_CITIES, SHORT_END}},
    {MonthIndex(11, 1984),
     MonthIndex(11, 1984),
     {N("Paktia Province"), Valley(), kMountain, LONG_TOWN("Paktia Province (Town)"), PAKTIA_CITIES,
      LONG_END}},
    {MonthIndex(12, 1984),
     MonthIndex(3, 1985),
     {N("Kunar Valley"), Id(59), If99(33), Id(72), kEnd, IfDates(12, 1984, 1, 1985), If100(60), Id(239),
      kElse, ARID_DRAW, kEnd, kElse, ARID_DRAW, kEnd, If99(33), Lv(4), kEnd}},
    {MonthIndex(4, 1985), MonthIndex(4, 1985), {N("Maidan Valley"), Valley(), If99(33), Lv(4), kEnd}},
    {MonthIndex(5, 1985),
     MonthIndex(5, 1985),
     {N("Kunar"), Valley(), If99(33), Lv(4), If99(20), Lv(5, 9), N("Asadabad City, Kunar Province"), kArid,
      kEnd, kEnd}},
    {MonthIndex(6, 1985),
     MonthIndex(6, 1985),
     {N("Pandshir IX Operation"), Valley(), SHORT_TOWN("Pandshir IX - Town"), SHORT_END}},
    {MonthIndex(7, 1985),
     MonthIndex(7, 1985),
     {N("Kandahar Province"), Id(59), If99(33), Id(72), kEnd, kDrawX, ARID_DRAW,
      LONG_TOWN_ON_X("Kandahar Province (Town)"), CITY("Kandahar City", 15, 6, 9), LONG_END}},
    {MonthIndex(8, 1985),
     MonthIndex(10, 1985),
     {N("Paktia Province"), Valley(), LONG_TOWN("Paktia Province (Town)"), PAKTIA_CITIES_ZAWAHR, LONG_END}},
    {MonthIndex(3, 1986), MonthIndex(3, 1986), {N("Andkhoy"), kArid, Lv(5)}},
    {MonthIndex(4, 1986),
     MonthIndex(4, 1986),
     {N("Paktia Province"), Valley(), LONG_TOWN("Paktia Province (Town)"), PAKTIA_CITIES_ZAWAHR, LONG_END}},
    {MonthIndex(5, 1986), MonthIndex(5, 1986), {N("Arghandab Area"), ARID_DRAW, Lv(4)}},
    {MonthIndex(6, 1986), MonthIndex(6, 1986), {N("Khejob Valley"), ARID_DRAW, Lv(4)}},
    {MonthIndex(8, 1986), MonthIndex(8, 1986), {N("Lowgar Valley"), ARID_DRAW, Lv(4)}},
    {MonthIndex(11, 1986), MonthIndex(12, 1986), {N("Naizan Valley"), If100(70), Id(239), kEnd, kNotArid}},
    {MonthIndex(5, 1987),
     MonthIndex(6, 1987),
     {N("Paktia Province"), Valley(), LONG_TOWN("Paktia Province (Town)"), PAKTIA_CITIES_ZAWAHR, LONG_END}},
    {MonthIndex(11, 1987),
     MonthIndex(1, 1988),
     {N("Operation Magistral (Paktia)"), Valley(), If100(70), Id(239), kNotArid, kEnd,
      LONG_TOWN("Paktia Province (Town)"), If100(70), Id(231), kNotArid, kEnd, PAKTIA_CITIES_ZAWAHR,
      LONG_END}},
    {MonthIndex(3, 1988), MonthIndex(3, 1988), {N("Urgun, Paktia Province"), kArid, Lv(5)}},
    // Beyond the calendar's last month (March 1988), so never reached.
    {MonthIndex(4, 1988),
     MonthIndex(5, 1988),
     {N("Kandahar Province"), Valley(), LONG_TOWN("Kandahar Province (Town)"),
      CITY("Kandahar City", 15, 6, 9), LONG_END}},
};

#undef SHORT_TOWN_WITH
#undef SHORT_TOWN
#undef SHORT_END
#undef LONG_TOWN_ON_X
#undef LONG_TOWN
#undef LONG_END
#undef CITY
#undef ARID_DRAW
#undef KHOST_CITY
#undef PAKTIA_CITIES
#undef PAKTIA_CITIES_ZAWAHR
#undef HERAT_CITIES_WITH
#undef HERAT_CITIES

// Names the ops that open a block. A new conditional op has to be added here as well, or SkipBlock
// would take that op's End for the end of the block around it.
bool IsTest(Op op) {
    return op == Op::IfR99Below || op == Op::IfR100Below || op == Op::IfR2Is1 || op == Op::IfXBelow ||
           op == Op::IfDates;
}

// Past the block that starts at p: after its Else (when stopAtElse) or after its End.
const Step* SkipBlock(const Step* p, const Step* end, bool stopAtElse) {
    // Counts the blocks opened since p. An Else or End belongs to the block being skipped while
    // this is 0, and to a nested one otherwise.
    int depth = 0;
    for (; p < end; ++p) {
        if (IsTest(p->op)) {
            ++depth;
        } else if (p->op == Op::End) {
            // Returns the step after the End. In a town step whose second draw fails, the nested
            // If99(60) raises the depth to 1 and its End lowers it again, so the next End is the
            // one that stops the skip.
            if (depth == 0) return p + 1;
            --depth;
        } else if (p->op == Op::Else && depth == 0 && stopAtElse) {
            // The step after Else is the first of the other branch, which RunSteps then runs as
            // ordinary steps.
            return p + 1;
        }
    }
    // A block without its End skips to the end of the list, which also ends the loop in RunSteps.
    return end;
}

// Undoes MonthIndex for InDates: 959 gives month 959 % 12 + 1 = 12 and year 959 / 12 + 1900 =
// 1979.
bool IsBattleMonthIn(int first, int last) {
    return InDates(first % 12 + 1, first / 12 + 1900, last % 12 + 1, last / 12 + 1900);
}

// Runs one window from left to right. Later steps overwrite earlier ones, so a window gives the
// general place first and the town or city after it. The id goes back through the reference, while
// name, level and ground go through the shared location setters.
void RunSteps(const std::initializer_list<Step>& steps, int& id) {
    // Stays 0 until a DrawX step runs, so an IfXBelow ahead of it would pass for any positive
    // limit.
    int x = 0;
    const Step* const end = steps.end();
    const Step* p = steps.begin();
    while (p < end) {
        // The pointer moves on before the step is run, so a skip starts inside the block just
        // opened and does not count the test itself as a nested one.
        const Step& s = *p++;
        // Stays true for steps that are not tests, so the skip after the switch applies to failed
        // tests alone.
        bool passed = true;
        switch (s.op) {
        case Op::Name:
            Name(s.text);
            break;
        case Op::Id:
            id = s.a;
            break;
        case Op::Level:
            // A range picks the two-argument call; a step made by Lv(level) has equal bounds and
            // sets that level.
            if (s.b > s.a)
                Level(s.a, s.b);
            else
                Level(s.a);
            break;
        case Op::Arid:
            Arid();
            break;
        case Op::NotArid:
            Arid(false);
            break;
        case Op::Savannah:
            Savannah();
            break;
        case Op::Valley:
            id = 59;
            // The id and the dryness take a draw each, in this order and whatever the first
            // result, so a valley uses up two draws every time.
            if (R99() < 33) id = 72;
            Arid(R99() < s.a);
            break;
        case Op::Mountain:
            // A miss leaves both id and dryness as the earlier steps set them.
            if (R100() < 60) {
                id = 239;
                Arid(false);
            }
            break;
        case Op::DrawX:
            x = R100();
            break;
        case Op::Discard:
            // The result is dropped, but the call still moves the random sequence on, so the later
            // draws of the window depend on it.
            R99();
            break;
        case Op::IfR99Below:
            passed = R99() < s.a;
            break;
        case Op::IfR100Below:
            passed = R100() < s.a;
            break;
        case Op::IfR2Is1:
            passed = RandomBelow(2) == 1;
            break;
        case Op::IfXBelow:
            passed = x < s.a;
            break;
        case Op::IfDates:
            passed = IsBattleMonthIn(s.a, s.b);
            break;
        case Op::Else: // the block before it ran: skip its other branch
            // An Else is reached in sequence just when the first branch has run, as a failed test
            // jumps past it. The skip therefore goes on to the End and ignores any Else.
            p = SkipBlock(p, end, false);
            break;
        case Op::End:
            break;
        }
        // A failed test continues after its Else, or after its End when it has none.
        if (!passed) p = SkipBlock(p, end, true);
    }
}

// December 1979 - March 1988: id 59 (or 72 with dry ground), then the month's window.
void ChooseWarMonth(int& id) {
    // This start matters for windows that set no id, such as May 1986: they keep 59 or 72 from
    // here. The draw comes before the window is looked up, so it is taken in all months of the
    // war.
    id = 59;
    if (R99() < 33) {
        id = 72;
        Name("Afghanistan");
        Arid();
        Savannah(false);
    }
    // Some months have no window, for example November 1985 to February 1986 or July 1986. The
    // loop then ends without a match and the general Afghan setting stands.
    for (const WarMonths& w : kAfghanWar) {
        if (!IsBattleMonthIn(w.first, w.last)) continue;
        RunSteps(w.steps, id);
        return;
    }
}

// Outside the war: the open country, its green zone, villages and towns.
void ChooseOpenCountry(int& id, int other) {
    // The other tenth keeps the rule's start; its cities (Kandahar, Khost, Kabul) wait for a rule
    // that has chosen nothing, which never holds here, so they draw nothing.
    if (R99() >= 90) return;
    id = 59;
    // The draw is taken for Britain too, where both outcomes give 59, so the draws that follow
    // keep their place in the sequence.
    if (R99() < 33) id = other == kBritain ? 59 : 72;
    Arid(R99() < 50);
    if (R99() < 30) {
        id = 74;
        Name("Afghanistan (green zone)");
        Arid();
        Level(3);
        // Two separate draws, with the later one winning: if both pass the level is 5, and if
        // neither does it stays 3.
        if (R99() < 33) Level(4);
        if (R99() < 20) Level(5);
        SetSummerSavannah();
        MiddleEastBuildings();
    }
    // The draw stands first in the condition, so it is taken even when a level has already been
    // set. Settlements are added just where the level is still 0.
    if (!(R99() < 30 && gSettlementLevel == 0)) return;
    Level(3);
    // From here on the place grows in steps, and each return keeps what was reached: level 3 here,
    // villages at level 4, a town at level 5.
    if (R100() >= 70) return;
    Level(4);
    Name("Afghanistan (villages)");
    if (R99() < 45) Arid();
    if (id == 74) {
        Name("Afghan green zone (villages)");
        SetSummerSavannah();
    }
    if (R99() >= 50) return;
    Level(5);
    Arid();
    // Against other opponents the draw after && is not taken. A British battle that draws 30 or
    // less gets the plain town name below.
    if (other == kBritain && R99() > 30) {
        Name("Sangin");
        // Each name has its own draw, and the last to pass stays: if Musa Qala and Nawzad both
        // pass, the place is Nawzad; if none does, it remains Sangin.
        for (const char* town : {"Musa Qala", "Kajaki", "Nawzad"})
            if (R99() > 80) Name(town);
    } else {
        Name("Afghanistan (town)");
    }
}

// Decides on winter from the month first and the ground second. May to September return without a
// draw, while November to February go straight to the ground test.
void ApplyAfghanWinter(int id, int other) {
    const int month = BattleMonth();
    if (month > 4 && month < 10) return;
    // The months at the edge of winter must pass an extra draw: 51 or more ends the matter, 50 or
    // less goes on to the same test as midwinter.
    if ((month == 10 || month == 3 || month == 4) && R99() > 50) return;
    // The ground is tested before the opponent, so ids 72 and 239 use the limit of 40 even against
    // Britain, Denmark or Georgia. On other ground these three need a draw above 95, the rest one
    // above 70.
    if (id == 72 || id == 239) {
        if (R99() > 40) Code(kClimateCodeWinter);
    } else if (IsOneOf(other, {kBritain, kDenmark, kGeorgia})) {
        if (R99() > 95) Code(kClimateCodeWinter);
    } else if (R99() > 70) {
        Code(kClimateCodeWinter);
    }
}

// Names of a civil war's places: the country and its villages, farmland, town and city.
struct WarNames {
    // Kept at level 2; the other names replace it when the drawn level is 4, 5 or 8.
    const char* country;
    const char* villages;
    const char* farmland;
    const char* town;
    const char* city;
};
constexpr WarNames kSyrianNames{"Syria", "Syria - Villages", "Syria - Farmland", "Syria - Town",
                                "Syria - City"};
constexpr WarNames kIraqiNames{"Iraq", "Iraq - Villages", "Iraq - Farmland", "Iraq - Town", "Iraq - City"};

void ChooseCivilWar(int& id, const WarNames& names) {
    Level(2);
    Rail(0);
    MiddleEastBuildings();
    id = PickMiddleEastLocation(0);
    // Three separate draws, where the last to pass decides: draws of 60, 40 and 50 set level 4,
    // then 5, then miss the city, so the result is a town.
    if (R99() < 70) Level(4);
    if (R99() < 50) Level(5);
    if (R99() < 30) Level(8);
    Name(names.country);
    // The name is chosen after all level draws, from the level that remains, so the two agree.
    if (gSettlementLevel == 4) {
        Name(names.villages);
        // Farmland comes from the villages alone and keeps their level 4; it replaces the id
        // picked above and the name.
        if (R99() < 40) {
            id = 74;
            Name(names.farmland);
            Arid();
            SetSummerSavannah();
        }
    } else if (gSettlementLevel == 5) {
        Name(names.town);
    } else if (gSettlementLevel == 8) {
        Name(names.city);
    }
}

// Villages at level 4 on a draw below 45, a town at level 5 on a draw below 25.
void ClimbSettlementDraws(const char* villages, const char* town) {
    // The town does not depend on the villages: the second draw is taken either way, and a hit
    // replaces level 4 and the villages' name.
    if (R99() < 45) {
        Level(4);
        Name(villages);
    }
    if (R99() < 25) {
        Level(5);
        Name(town);
    }
}

// Green farmland in dry country: id 74, arid, level 4 or 5 and summer savannah.
void ChooseFarmland(int& id, const char* name) {
    id = 74;
    Name(name);
    Arid();
    // Replaces any level set earlier, so a city that turns into farmland drops to 4 or 5. That is
    // why the callers choose farmland last.
    Level(4);
    if (R99() < 30) Level(5);
    SetSummerSavannah();
    MiddleEastBuildings();
}

void ChooseSahel(int& id) {
    id = 148;
    MiddleEastBuildings();
    Pines(0);
    Name("Sahel");
    Level(2);
    ClimbSettlementDraws("Sahel (Villages)", "Sahel (Town)");
    // On a hit the place moves on to West Africa, with a new id and name but the settlement level
    // drawn for the Sahel. A draw of 80 or more keeps the Sahel.
    if (R99() < 80) {
        if (R99() > 70) {
            Arid();
            Savannah(false);
        } else {
            SetSeasonalSavannah();
        }
        id = Chain(77, {{78, 50}, {93, 70}, {238, 90}});
        // Reads the level left by ClimbSettlementDraws, so villages or a town drawn under the
        // Sahel's name stay what they were under the new one.
        Name(gSettlementLevel == 5   ? "West Africa (Town)"
             : gSettlementLevel == 4 ? "West Africa (Villages)"
                                     : "West Africa");
        if (R99() < 10) {
            Level(6);
            Name("West Africa (City)");
        }
    }
    // Drawn last and for both regions, so it can replace even a West African city.
    if (R99() < 15) ChooseFarmland(id, "W. Africa (agricultural)");
}

// The id changes just in the South Sudan and farmland branches; otherwise it keeps the caller's
// value, which is 59 from RuleAfghanistan.
void ChooseNorthernKenya(int& id) {
    SetSeasonalSavannah();
    MiddleEastBuildings();
    Name("Northern Kenya");
    Level(2);
    ClimbSettlementDraws("Northern Kenya (Villages)", "Northern Kenya (Town)");
    if (R99() < 33) {
        id = 148;
        NoTropicalCrops();
        Rail(0);
        if (R99() < 33) id = 72;
        Name("South Sudan");
        // Starts the settlement over, so the level drawn for Kenya is dropped and the draws are
        // taken again under the new names.
        Level(2);
        ClimbSettlementDraws("S. Sudan (Villages)", "S. Sudan (Town)");
    } else if (R99() < 15) {
        ChooseFarmland(id, "Kenya (agricultural)");
    }
}

} // namespace

namespace locations {

void RuleAfghanistan(RuleContext& c) {
    // Set before any of the returns below, so each path through the rule ends the choice of
    // location.
    c.finished = true;
    c.id = ResetLocationSettings();
    MiddleEastBuildings();
    Level(0);
    Pines(5);
    Name("Afghanistan");
    // Replaces the id the reset returned. The branches that set no id of their own keep this one.
    c.id = 59;
    NoTropicalCrops();
    Rail(0);
    // Finds the opponent whichever side the Mujahideen or Afghanistan hold. When both sides are
    // one of the two, the second nation counts as the opponent.
    const bool firstSide = c.nation[0] == kMujahideen || c.nation[0] == kAfghanistan;
    const int other = firstSide ? c.nation[1] : c.nation[0];
    const bool mujahideen = Fields(c, kMujahideen);

    // The tests run from here down and the first that fits returns, so their order decides. These
    // branches lie outside Afghanistan and return before the winter step at the end.
    if (IsOneOf(other, {kSaudiArabia, kGulfStates, kEgypt})) {
        // A second reset clears the Afghan name, pines, crops and rail set above before the new
        // region is described.
        c.id = ResetLocationSettings();
        MiddleEastBuildings();
        Level(0);
        if (R99() > 70)
            c.id = PickMiddleEastLocation(0);
        else
            c.id = Chain(32, {{3, 50}, {34, 50}, {151, 50}, {33, 50}});
        Name("Middle East");
        if (R99() > 55) {
            Level(4);
            Name("Middle East - Urban");
        }
        // The town draw does not depend on the urban one, but the city draw is taken only inside
        // the town. Draws of 20, 80 and 90 skip the urban area and end at level 7.
        if (R99() > 55) {
            Level(5);
            Name("Middle East - Town");
            if (R99() > 60) {
                Level(7);
                Name("Middle East - City");
            }
        }
        return;
    }
    // The date limit applies to France alone; against Nigeria the Sahel is taken at any date. A
    // French battle outside these years goes on to the tests below.
    if ((other == kFrance && InDates(1, 2013, 12, 2025)) || other == kNigeria) {
        ChooseSahel(c.id);
        return;
    }
    if (other == kMujahideen && InDates(1, 2011, 12, 2050)) {
        ChooseCivilWar(c.id, kSyrianNames);
        return;
    }
    // The flag is needed because the opponent alone does not tell whether the Mujahideen or
    // Afghanistan are fighting; without the Mujahideen the battle falls through to Afghanistan.
    if (IsOneOf(other, {kSyria, kIraq, kTurkey, kJordan, kLebanon}) && mujahideen) {
        // Iraq has its own names; Syria, Turkey, Jordan and Lebanon share the Syrian ones.
        ChooseCivilWar(c.id, other == kIraq ? kIraqiNames : kSyrianNames);
        return;
    }
    if (other == kKenya && mujahideen) {
        ChooseNorthernKenya(c.id);
        return;
    }
    if (InDates(12, 1979, 3, 1988))
        ChooseWarMonth(c.id);
    else
        ChooseOpenCountry(c.id, other);
    // Must come after the choice, because the chance of winter depends on the final id, for
    // example 239 from a mountain step.
    ApplyAfghanWinter(c.id, other);
}

} // namespace locations
