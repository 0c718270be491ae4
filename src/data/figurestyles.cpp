// The figure set each nation's infantry wears, and the choice of the two sides' sets.
#include "data/figurestyles.h"
#include <array>
#include <cstdint>
#include <span>
#include "data/emblems.h"
#include "data/gamestate.h"

namespace {

// The size of the style table and the limit NationFigureStyle checks a code against.
constexpr int kStyledNations = 94;

// Nation codes 0..93 by figure style 0..4; every code appears exactly once.
constexpr int kStyle0[] = {0,  16, 33, 34, 35, 44, 45, 50, 53, 55, 60, 61, 62,
                           65, 70, 72, 75, 79, 83, 85, 86, 90, 91, 92, 93};
constexpr int kStyle1[] = {2,  4,  6,  7,  12, 13, 15, 18, 20, 21, 24, 27, 28, 29, 30, 32, 36,
                           38, 39, 41, 42, 46, 48, 51, 52, 58, 63, 66, 68, 71, 73, 76, 84, 88};
constexpr int kStyle2[] = {1, 3, 9, 10, 11, 14, 22, 26, 37, 43, 47, 49, 54, 57, 67, 69, 77, 82};
constexpr int kStyle3[] = {5, 40, 64, 78, 80};
constexpr int kStyle4[] = {8, 17, 19, 23, 25, 31, 56, 59, 74, 81, 87, 89};

// Turns the five lists into one table indexed by nation. Entries start at 255, so a code left out
// of the lists stays above 4 and the static_assert below stops the build. A code put in two lists
// would take the later style without any error.
constexpr std::array<uint8_t, kStyledNations> MakeFigureStyleTable() {
    const std::span<const int> byStyle[5] = {kStyle0, kStyle1, kStyle2, kStyle3, kStyle4};
    std::array<uint8_t, kStyledNations> table{};
    for (auto& entry : table)
        entry = 255;
    for (int style = 0; style < 5; ++style)
        for (int nation : byStyle[style])
            table[nation] = static_cast<uint8_t>(style);
    return table;
}

constexpr std::array<uint8_t, kStyledNations> kNationFigureStyle = MakeFigureStyleTable();

constexpr bool EveryNationHasAStyle() {
    for (uint8_t style : kNationFigureStyle)
        if (style > 4) return false;
    return true;
}
static_assert(EveryNationHasAStyle());

} // namespace

// A code outside 0 to 93 gets the style of nation 0.
uint8_t NationFigureStyle(int nation) {
    return kNationFigureStyle[nation >= 0 && nation < kStyledNations ? nation : 0];
}

void AssignSideFigureStyles() {
    for (int side = 0; side < 2; ++side)
        gFigureStyle[side] = NationFigureStyle(gScenario.nation[side]);
    // The clash is settled before the climate rule, which then works on the result. With two
    // nations of style 1, side 1 becomes 3 here, and in climate 0 side 0 keeps 1 because the other
    // side already wears 3. With styles 1 and 2 in climate 0, side 0 changes to 3.
    if (gFigureStyle[0] == gFigureStyle[1]) gFigureStyle[1] = 3;
    if (gScenario.climate == 0) {
        if (gFigureStyle[0] == 1 && gFigureStyle[1] != 3) gFigureStyle[0] = 3;
        if (gFigureStyle[1] == 1 && gFigureStyle[0] != 3) gFigureStyle[1] = 3;
    }
}
