// Nation emblems and unit icons: which flag or emblem stands for a nation at the battle's date,
// the soldier figure of a foot, gun or support unit by its men left, neutral object icons.
#include "data/emblems.h"

#include "data/gamestate.h"
#include "data/random.h"
#include "data/units.h"

// Each side's index into kFigureSets, written by AssignSideFigureStyles and read by SetUnitIcon,
// which takes set 0 for a value above 4. The emblem lookup below does not use it: that works from
// the nation and the battle date alone.
uint8_t gFigureStyle[2];

namespace {

// A nation whose numbers stay the same at every date but do not follow the formula used for
// kRegular.
struct FixedEmblemRec {
    uint8_t nation;
    int16_t flag, emblem;
};
constexpr FixedEmblemRec kFixed[] = {
    {44, 13, 0},    {45, 295, 44},  {46, 300, 45},  {47, 642, 113}, {48, 310, 47},  {49, 315, 48},
    {50, 647, 114}, {51, 325, 50},  {53, 340, 53},  {54, 345, 54},  {55, 350, 55},  {56, 355, 56},
    {58, 365, 58},  {59, 370, 59},  {60, 375, 60},  {61, 380, 61},  {62, 652, 115}, {63, 390, 63},
    {64, 395, 64},  {65, 400, 65},  {66, 405, 66},  {68, 415, 68},  {70, 597, 71},  {71, 435, 72},
    {72, 440, 73},  {73, 445, 74},  {75, 460, 82},  {76, 465, 77},  {78, 476, 79},  {79, 481, 80},
    {80, 486, 81},  {81, 496, 84},  {82, 501, 85},  {83, 506, 86},  {84, 516, 88},  {85, 521, 89},
    {87, 592, 103}, {88, 617, 107}, {89, 622, 108}, {90, 627, 109}, {91, 687, 122}, {92, 692, 123},
};

// Nations whose numbers are computed: the flag is 5 * nation + 13 and the emblem is the nation
// code, so nation 2 has flag 23 and emblem 2.
constexpr uint8_t kRegular[] = {2,  4,  5,  6,  7,  8,  9,  12, 13, 14, 15, 16, 18, 19, 20, 21,
                                22, 23, 24, 25, 27, 28, 29, 31, 32, 34, 35, 36, 37, 38, 42, 43};

// A date window (first month, first year, last month, last year) and the numbers it gives.
struct DatedEmblemRec {
    // Nation code; the rows of one nation must stay in order, with the base row first, because a
    // later match replaces an earlier one.
    uint8_t nation;
    uint8_t m1, y1, m2, y2;
    int16_t flag, emblem;
};
// For each nation: a row with an empty window holds the base numbers, then its windows in
// order; the last window that holds the battle date wins.
constexpr DatedEmblemRec kDated[] = {
    {1, 0, 0, 0, 0, 712, 127},       {1, 7, 53, 1, 58, 717, 128},    {1, 2, 58, 12, 125, 18, 3},
    {3, 0, 0, 0, 0, 702, 125},       {3, 4, 58, 9, 61, 28, 1},       {3, 10, 61, 2, 63, 702, 125},
    {3, 3, 63, 12, 125, 28, 1},      {10, 0, 0, 0, 0, 697, 124},     {10, 1, 79, 12, 125, 63, 10},
    {11, 0, 0, 0, 0, 68, 11},        {11, 8, 91, 12, 125, 320, 49},  {17, 0, 0, 0, 0, 727, 130},
    {17, 1, 59, 7, 63, 722, 129},    {17, 8, 63, 12, 107, 248, 17},  {17, 1, 108, 12, 125, 707, 126},
    {26, 0, 0, 0, 0, 552, 95},       {26, 1, 74, 12, 77, 557, 96},   {26, 1, 78, 12, 79, 562, 97},
    {26, 1, 80, 12, 86, 567, 98},    {26, 1, 87, 12, 91, 572, 99},   {26, 1, 92, 12, 94, 577, 100},
    {26, 1, 95, 12, 96, 582, 101},   {26, 1, 97, 1, 102, 587, 102},  {26, 2, 102, 12, 125, 552, 95},
    {30, 0, 0, 0, 0, 602, 104},      {30, 2, 65, 12, 125, 163, 30},  {33, 0, 0, 0, 0, 178, 33},
    {33, 1, 81, 12, 125, 335, 52},   {39, 0, 0, 0, 0, 208, 39},      {39, 12, 89, 12, 125, 637, 112},
    {40, 0, 0, 0, 0, 213, 40},       {40, 1, 77, 10, 111, 420, 69},  {40, 11, 111, 12, 125, 213, 40},
    {41, 0, 0, 0, 0, 218, 41},       {41, 4, 92, 12, 125, 632, 110}, {52, 0, 0, 0, 0, 330, 51},
    {52, 1, 95, 12, 125, 455, 76},   {57, 0, 0, 0, 0, 607, 106},     {57, 2, 98, 12, 125, 360, 57},
    {67, 0, 0, 0, 0, 657, 116},      {67, 5, 70, 12, 125, 662, 117}, {69, 0, 0, 0, 0, 667, 118},
    {69, 12, 63, 12, 125, 672, 119}, {74, 0, 0, 0, 0, 677, 120},     {74, 5, 50, 12, 125, 682, 121},
    {77, 0, 0, 0, 0, 470, 78},       {77, 4, 90, 12, 125, 491, 83},  {86, 0, 0, 0, 0, 527, 90},
    {86, 1, 53, 12, 63, 532, 91},    {86, 1, 64, 4, 65, 537, 92},    {86, 5, 65, 4, 79, 542, 93},
    {86, 5, 79, 4, 80, 547, 94},     {93, 0, 0, 0, 0, 733, 131},     {93, 5, 91, 12, 103, 738, 132},
};

// Used for a nation found in none of the three tables, such as 0. They equal the numbers of nation
// 43: 5 * 43 + 13 = 228.
constexpr int16_t kDefaultFlag = 228, kDefaultEmblem = 43;

// Flag (kind 1) or emblem (kind 3) number of the nation at the battle's date.
int LookUpEmblem(int nation, bool flag) {
    // The shared code stands for no nation in the tables, so it is answered before they are
    // searched: flag 228, emblem 105.
    if (nation == SHARED_NATION_EMBLEM) return flag ? kDefaultFlag : 105;
    for (uint8_t n : kRegular)
        if (n == nation) return flag ? 5 * nation + 13 : nation;
    for (const FixedEmblemRec& r : kFixed)
        if (r.nation == nation) return flag ? r.flag : r.emblem;
    int found = -1;
    // The scan does not stop at the first match. For nation 17 in month 6 of year 60 the base row
    // gives flag 727, then the window from 1/59 to 7/63 replaces it with 722. A date outside all
    // windows keeps the base row, as for nation 86 after 4/80.
    for (const DatedEmblemRec& r : kDated) {
        if (r.nation != nation) continue;
        // Month 0 marks the base row and is tested first, so the date check is not called with an
        // empty window.
        if (r.m1 == 0 || IsDateInWindow(r.m1, r.y1, r.m2, r.y2)) found = flag ? r.flag : r.emblem;
    }
    if (found >= 0) return found;
    return flag ? kDefaultFlag : kDefaultEmblem;
}

// Icon numbers of one figure set. base is the picture for 13 or more men and counts upward as men
// are lost; cavalry and gunCrew are starting points from which SetUnitIcon subtracts as men
// increase; the other two are used unchanged.
struct FigureSetRec {
    int16_t base, cavalry, gunCrew, antiTank, machineGun;
};
constexpr FigureSetRec kFigureSets[5] = {
    {1000, 1057, 2812, 1042, 1060}, {1100, 1157, 2912, 1142, 1160}, {1200, 1257, 3012, 1242, 1260},
    {1300, 1357, 3112, 1342, 1360}, {5500, 5557, 5612, 5542, 5560},
};

bool IsClassIn(int c, std::initializer_list<int> list) {
    for (int v : list)
        if (v == c) return true;
    return false;
}

} // namespace

// Kind 2 is the emblem number moved up by 9700, so nation 2 gives 9702.
uint16_t GetNationEmblemFrame(int nation, int kind) {
    if (kind == 1) return (uint16_t)LookUpEmblem(nation, true);
    if (kind == 3) return (uint16_t)LookUpEmblem(nation, false);
    if (kind == 2) return (uint16_t)(9700 + LookUpEmblem(nation, false));
    return 65535;
}

// Sets the icon fields of the unit's location record from its class, category and men. Call it
// again when the men change, since nothing here is recomputed by itself. The special class lists
// are tested before the category, so a listed class does not reach the gun or infantry rule.
void SetUnitIcon(int unit) {
    if (unit < 0 || unit >= UnitLoopCount() || !gUnit[unit].inUse) return;
    UnitRec& u = gUnit[unit];
    const int c = u.unitClass;
    // These classes keep the icons they already have, whatever their category.
    if (IsClassIn(c, {49, 187, 188, 172, 179})) return;
    const int category = gClassCategory[c];
    if (category != CAT_GUN && category != CAT_INFANTRY && category != CAT_INFANTRY_SUPPORT) return;
    LocRec& loc = gLoc[unit];
    // A class 16 unit with a speed or a move class only loses its second icon; its main icon is
    // left alone.
    if (c == 16 && (u.speed > 0 || u.moveClass > 0)) {
        loc.icon2 = -1;
        return;
    }
    // Men are capped at 13 because the formulas below have pictures for no more than that. With no
    // men left only icon2 is cleared.
    const int m = u.men < 13 ? u.men : 13;
    if (m == 0) {
        loc.icon2 = -1;
        return;
    }
    // A side value of 2 or more borrows side 0's figure set, which keeps the index inside
    // gFigureStyle.
    const int side = u.side < 2 ? u.side : 0;
    const FigureSetRec& set = kFigureSets[gFigureStyle[side] < 5 ? gFigureStyle[side] : 0];
    if (IsClassIn(c, {2, 29, 142, 146, 165, 206, 207, 208, 209, 212, 213, 244})) {
        loc.icon = set.antiTank;
        loc.icon2 = -1;
        loc.turretFacing = 0;
    } else if (IsClassIn(c, {4, 7, 144, 149, 176, 177, 193, 194, 254})) {
        loc.icon = set.machineGun;
        loc.icon2 = -1;
        loc.turretFacing = 0;
    } else if (c == 3 || c == 150) {
        // Steps of four men, at most two: in set 0, 3 men give 1057, 5 men 1054 and 8 or more
        // 1051.
        const int k = m / 4 < 2 ? m / 4 : 2;
        loc.icon = (int16_t)(set.cavalry - 3 * k);
        loc.icon2 = -1;
        loc.turretFacing = 0;
    } else if (category == CAT_GUN) {
        // Guns change icon2 instead of icon and turn it with the unit's facing. In set 0, 1 man
        // gives 2812 - 3 = 2809, and 6 or more reach the cap of 4 steps, 2800.
        const int k = m / 2 + 1 < 4 ? m / 2 + 1 : 4;
        loc.icon2 = (int16_t)(set.gunCrew - 3 * k);
        loc.turretFacing = loc.facing;
    } else {
        // Three icon numbers for each missing man: in set 0, 13 men give 1000 and 1 man gives
        // 1036, which stays below the antiTank number 1042.
        loc.icon = (int16_t)(set.base + 3 * (13 - m));
        loc.icon2 = -1;
        loc.turretFacing = 0;
    }
}

// For objects of side 2, turretFacing holds a variety code and is not changed here. Codes 4 and 5
// draw at random, so a second call on the same object may pick another picture.
void VaryObjectIcon(int object) {
    if (object < 0 || object >= MAX_LOCS) return;
    LocRec& loc = gLoc[object];
    if (loc.side != 2) return;
    static constexpr int16_t kIcons[6] = {1410, 1419, 1416, 1417, 1451, 1459};
    const int v = loc.turretFacing;
    // Other variety codes keep the icon they have.
    if (v < 0 || v > 5) return;
    loc.icon = kIcons[v];
    // A draw of 25 or less keeps 1459; a higher one replaces it with 1460 plus a second draw.
    if (v == 5 && RandomBelow(99) > 25) loc.icon = (int16_t)(1460 + RandomBelow(4));
    if (v == 4 && RandomBelow(99) > 25) loc.icon = (int16_t)(1452 + RandomBelow(4));
}

// Building tiles are 6250 to 6499. Within that block of 250 the first thirty, 6250 to 6279, are
// kind 1 and the rest kind 2. A hex outside the stored map answers 0.
int GetBuildingTileKind(int x, int y) {
    if (!IsStoreHex(x, y)) return 0;
    const int t = PavedAt(x, y);
    if (t < 6250 || t >= 6500) return 0;
    return t % 250 < 30 ? 1 : 2;
}
