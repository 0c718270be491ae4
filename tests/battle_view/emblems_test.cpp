// Nation emblems by battle date, soldier icons by men left, neutral object icons and the unit
// map icons chosen by the battle's climate.
#include <gtest/gtest.h>

#include "data/emblems.h"
#include "view/mapdraw.h"
#include "data/gamestate.h"
#include "data/random.h"
#include "mapviewfixture.h"

namespace {

using namespace mapview_test;

// The year runs on past 99 (102 and 108 in the cases below) instead of starting again at 0. Both
// values are cut to one byte, so a year has to stay at or below 255.
void SetDate(int month, int year) {
    gScenario.month = (uint8_t)month;
    gScenario.year = (uint8_t)year;
}

TEST_F(MapViewTest, EmblemsFollowTheBattleDate) {
    // Several rows stand on either side of a change of emblem, so a cutoff that is off by a month
    // fails: nation 11 gives 11 in 7/91 and 49 in 8/91. In the kind 2 rows the result is the kind
    // 3 frame plus 9700, as with 43 and 9743 for nation 0. Kinds 0 and 4 give 65535, compared as
    // an int, so -1 would not match.
    const struct {
        int nation, month, year, kind, expected;
    } cases[] = {
        {1, 6, 53, 1, 712},    {1, 7, 53, 1, 717},    {1, 2, 58, 1, 18},    {1, 2, 58, 3, 3},
        {26, 1, 102, 3, 102},  {26, 2, 102, 3, 95},   {26, 6, 75, 1, 557},  {86, 5, 80, 1, 527},
        {86, 4, 80, 1, 547},   {86, 6, 70, 3, 93},    {3, 1, 62, 1, 702},   {3, 1, 70, 3, 1},
        {17, 1, 108, 3, 126},  {11, 7, 91, 3, 11},    {11, 8, 91, 3, 49},   {12, 1, 80, 1, 73},
        {12, 1, 80, 3, 12},    {44, 1, 80, 1, 13},    {44, 1, 80, 3, 0},    {92, 1, 80, 1, 692},
        {0, 1, 80, 1, 228},    {0, 1, 80, 3, 43},     {0, 1, 80, 2, 9743},  {97, 1, 80, 3, 43},
        {100, 1, 80, 3, 105},  {100, 1, 80, 2, 9805}, {100, 1, 80, 1, 228}, {12, 1, 80, 4, 65535},
        {12, 1, 80, 0, 65535},
    };
    for (const auto& c : cases) {
        SetDate(c.month, c.year);
        EXPECT_EQ(GetNationEmblemFrame(c.nation, c.kind), c.expected)
            << "nation " << c.nation << " " << c.month << "/" << c.year << " kind " << c.kind;
    }
}

class UnitIconTest : public MapViewTest {
  protected:
    // Each call reuses unit 10 and overwrites what the last one left. The icons 777 and 778 and
    // the turret facing 2 are markers: finding them afterwards means SetUnitIcon left the field
    // alone.
    int MakeUnit(int unitClass, int men, int side = 0) {
        const int u = 10;
        PlaceUnit(u, side, {5, 5}, 0, 0);
        gUnit[u].unitClass = (uint8_t)unitClass;
        gUnit[u].men = (uint8_t)men;
        gLoc[u].icon = 777;
        gLoc[u].icon2 = 778;
        gLoc[u].facing = 4;
        gLoc[u].turretFacing = 2;
        return u;
    }
};

TEST_F(UnitIconTest, SoldierFiguresByMenLeft) {
    // Class 1 is infantry, 5 a gun, 2 an anti-tank team, 4 a machine gun, 3 and 150 cavalry.
    const struct {
        // Style 0 infantry moves on three icons for each man below 13: 13 men give 1000, 1 man
        // gives 1000 + 12 * 3 = 1036, and 20 men count as 13. A gun keeps its first icon, gets its
        // crew as icon2, and its turret facing becomes the facing, 4.
        int style, unitClass, men, icon, icon2, turretFacing;
    } cases[] = {
        {0, 1, 13, 1000, -1, 0}, {0, 1, 1, 1036, -1, 0},   {0, 1, 20, 1000, -1, 0}, {4, 1, 7, 5518, -1, 0},
        {2, 5, 9, 777, 3000, 4}, {0, 5, 1, 777, 2809, 4},  {1, 2, 5, 1142, -1, 0},  {3, 4, 5, 1360, -1, 0},
        {0, 3, 13, 1051, -1, 0}, {0, 150, 5, 1054, -1, 0}, {0, 0, 0, 777, 778, 2},
    };
    for (const auto& c : cases) {
        gFigureStyle[0] = (uint8_t)c.style;
        const int u = MakeUnit(c.unitClass, c.men);
        SetUnitIcon(u);
        EXPECT_EQ((int)gLoc[u].icon, c.icon) << "class " << c.unitClass << " men " << c.men;
        EXPECT_EQ((int)gLoc[u].icon2, c.icon2) << "class " << c.unitClass << " men " << c.men;
        EXPECT_EQ((int)gLoc[u].turretFacing, c.turretFacing) << "class " << c.unitClass << " men " << c.men;
    }
}

TEST_F(UnitIconTest, NoMenClearsOnlyTheSecondIcon) {
    const int u = MakeUnit(1, 0);
    SetUnitIcon(u);
    EXPECT_EQ((int)gLoc[u].icon, 777);
    EXPECT_EQ((int)gLoc[u].icon2, -1);
    // Motorcycles and vehicles keep their icons.
    const int m = MakeUnit(49, 3);
    // This is the same slot as before, but MakeUnit has put 778 back over the -1, so the value
    // seen below is a fresh marker.
    SetUnitIcon(m);
    EXPECT_EQ((int)gLoc[m].icon2, 778);
}

TEST_F(UnitIconTest, MapIconsByClimate) {
    const int u = MakeUnit(1, 4);
    gUnit[u].iconNormal = 1;
    gUnit[u].iconWinter = 2;
    gUnit[u].iconDesert = 3;
    // An icon number n becomes the pair 2n and 2n + 1, so normal gives 2 and 3, winter 4 and 5,
    // desert 6 and 7. Climate alone does not decide: climate 2 is winter in zone 0 but normal in
    // zone 3, and climate 1 is desert in zone 0 but normal in zone 1.
    const struct {
        int climate, zone, icon, icon2;
    } cases[] = {{2, 0, 4, 5}, {2, 3, 2, 3}, {0, 1, 6, 7}, {1, 0, 6, 7}, {1, 1, 2, 3}};
    for (const auto& c : cases) {
        gScenario.climate = (uint8_t)c.climate;
        gScenario.zone = (uint8_t)c.zone;
        SetUnitMapIcon(1, u);
        EXPECT_EQ((int)gLoc[u].icon, c.icon) << c.climate << "/" << c.zone;
        EXPECT_EQ((int)gLoc[u].icon2, c.icon2) << c.climate << "/" << c.zone;
        // MakeUnit placed the unit on side 0, so the call also moves it to the side it is given.
        EXPECT_EQ((int)gLoc[u].side, 1);
    }
    gUnit[u].iconWinter = 0; // falls back to the normal icon
    gScenario.climate = 2;
    gScenario.zone = 0;
    SetUnitMapIcon(0, u);
    EXPECT_EQ((int)gLoc[u].icon, 2);
    gLoc[u].icon = 55;
    SetUnitMapIcon(2, u); // no such side
    EXPECT_EQ((int)gLoc[u].icon, 55);
}

TEST_F(MapViewTest, NeutralObjectsGetTheirVarietyIcon) {
    SeedRandom(7);
    const int n = 7000;
    gLoc[n].side = 2;
    const int expected[4] = {1410, 1419, 1416, 1417};
    for (int v = 0; v < 4; ++v) {
        gLoc[n].turretFacing = (int16_t)v;
        VaryObjectIcon(n);
        EXPECT_EQ((int)gLoc[n].icon, expected[v]);
    }
    // Variety 5 may give different icons from call to call, so the loop accepts the range 1459 to
    // 1463 and not one fixed value.
    for (int i = 0; i < 50; ++i) {
        gLoc[n].turretFacing = 5;
        VaryObjectIcon(n);
        EXPECT_TRUE((int)gLoc[n].icon == 1459 || (gLoc[n].icon >= 1460 && gLoc[n].icon <= 1463))
            << gLoc[n].icon;
    }
    gLoc[n].icon = 1;
    gLoc[n].turretFacing = 9; // an unknown variety keeps its icon
    VaryObjectIcon(n);
    EXPECT_EQ((int)gLoc[n].icon, 1);
    // Variety 0 gave 1410 above, so the icon staying at 1 here is due to the side alone.
    gLoc[n].side = 0; // only neutral objects
    gLoc[n].turretFacing = 0;
    VaryObjectIcon(n);
    EXPECT_EQ((int)gLoc[n].icon, 1);
}

// Tiles are page * 250 + frame, so 6250 is page 25. Its frames 29 and 30 fall on either side of
// the line between kinds 1 and 2, while page 26, an empty hex and a column off the map all give 0.
TEST_F(MapViewTest, BuildingTileKinds) {
    PavedAt(3, 3) = 6250 + 29;
    PavedAt(3, 4) = 6250 + 30;
    PavedAt(3, 5) = 6500;
    PavedAt(3, 6) = -1;
    EXPECT_EQ(GetBuildingTileKind(3, 3), 1);
    EXPECT_EQ(GetBuildingTileKind(3, 4), 2);
    EXPECT_EQ(GetBuildingTileKind(3, 5), 0);
    EXPECT_EQ(GetBuildingTileKind(3, 6), 0);
    EXPECT_EQ(GetBuildingTileKind(-1, 6), 0);
}

} // namespace
