// The terrain type table: records the map view and the rules depend on, the family layouts and
// the tile rules.
#include "data/terraintypes.h"
#include "mapfixture.h"

namespace {

using TerrainTypeTest = MapTest;

TEST_F(TerrainTypeTest, RecordsOfNamedTypes) {
    struct Row {
        int id, priority, frameBase, variants, family, level, page;
    };
    const Row rows[] = {
        {0, 0, 0, 0, -1, 0, 23},       {1, 22, 0, 35, 1, 0, 0},        {4, 22, 0, 35, 1, 3, 1},
        {57, 22, 0, 35, 1, 4, 1},      {68, 22, 0, 35, 1, 15, 1},      {9, 95, 0, 5, -1, 0, 4},
        {169, 95, 0, 5, 9, 1, 39},     {11, -1, 0, 0, -1, 0, 6},       {16, -1, 0, 0, -1, 0, 24},
        {40, 120, 0, 5, 40, 0, 22},    {43, 120, 0, 5, 40, 3, 22},     {45, -1, 0, 9, -1, 45, 26},
        {46, -1, 0, 23, -1, 46, 27},   {47, 50, 0, 5, 47, 0, 28},      {51, -1, 0, 100, -1, 0, 29},
        {56, 110, 80, 5, 26, 0, 34},   {168, 56, 0, 35, 153, 35, 36},  {230, 88, 0, 5, -1, 0, 42},
        {245, 88, 0, 5, 230, 15, 43},  {415, 103, 0, 40, -1, 0, 74},   {416, 103, 0, 30, 415, 1, 75},
        {431, 119, 0, 10, 431, 0, 76}, {432, -1, 0, 0, -1, 0, 77},     {433, 109, 80, 5, 431, 0, 78},
        {550, 121, 0, 5, 550, 0, 97},  {551, 102, 80, 5, -1, 0, 4},    {566, 102, 80, 5, 551, 15, 39},
        {583, 42, 80, 35, 583, 0, 70}, {598, 42, 80, 35, 583, 15, 71},
    };
    for (const Row& r : rows) {
        const TerrainTypeRec& t = TerrainType(r.id);
        SCOPED_TRACE(r.id);
        EXPECT_EQ(+t.edgePriority, r.priority);
        EXPECT_EQ(+t.edgeFrameBase, r.frameBase);
        EXPECT_EQ(+t.variantCount, r.variants);
        EXPECT_EQ(+t.family, r.family);
        EXPECT_EQ(+t.level, r.level);
        EXPECT_EQ(+t.page, r.page);
    }
}

TEST_F(TerrainTypeTest, EveryIdUpTo598IsFilledAndTheRestIsEmpty) {
    for (int t = 1; t <= 598; ++t) {
        const TerrainTypeRec& rec = TerrainType(t);
        EXPECT_TRUE(rec.page != 0 || rec.variantCount != 0 || rec.edgePriority != 0) << t;
    }
    for (int t = 599; t < kTerrainTypeCount; ++t) {
        const TerrainTypeRec& rec = TerrainType(t);
        EXPECT_EQ(
            +rec.page | rec.variantCount | rec.edgePriority | rec.family | rec.level | rec.edgeFrameBase, 0)
            << t;
    }
}

TEST_F(TerrainTypeTest, OnlyTheRelocatedEdgeTypesHaveAFrameBase) {
    for (int t = 0; t < kTerrainTypeCount; ++t) {
        const bool relocated = (t >= 551 && t <= 598) || t == 56 || t == 433;
        EXPECT_EQ(+TerrainType(t).edgeFrameBase > 0, relocated) << t;
        if (relocated) {
            EXPECT_EQ(+TerrainType(t).edgeFrameBase, 80) << t;
        }
    }
}

TEST_F(TerrainTypeTest, FamilyMembersFollowEachLayout) {
    struct Row {
        int family, level, id;
    };
    const Row rows[] = {
        {1, 0, 1},     {1, 3, 4},      {1, 4, 57},    {1, 15, 68},    {36, 4, 129}, {32, 4, 141},
        {26, 15, 128}, {9, 0, 9},      {9, 1, 169},   {9, 15, 183},   {31, 1, 199}, {55, 1, 184},
        {55, 15, 198}, {153, 15, 168}, {246, 7, 253}, {583, 15, 598}, {40, 3, 43},  {40, 4, -1},
        {431, 1, -1},  {1, 16, -1},    {17, 0, -1},
    };
    for (const Row& r : rows)
        EXPECT_EQ(TerrainFamilyMember(r.family, r.level), r.id) << r.family << "/" << r.level;
    // Every member found names its family and its level (168 aside, which sits at level 35).
    for (int f : {1, 5, 12, 18, 22, 26, 32, 36, 9, 31, 55, 153, 214, 246, 285, 450, 534, 551, 567, 583}) {
        for (int level = 1; level < 15; ++level) {
            const int id = TerrainFamilyMember(f, level);
            ASSERT_GT(id, 0);
            EXPECT_EQ(+TerrainType(id).family, f) << id;
            EXPECT_EQ(+TerrainType(id).level, level) << id;
            EXPECT_EQ(+TerrainType(id).page, TerrainType(f).page + (f == 9 || f == 551 ? 35
                                                                    : f == 31          ? 24
                                                                    : f == 55          ? 7
                                                                                       : 1))
                << id;
        }
    }
}

TEST_F(TerrainTypeTest, TilesLieInTheirFrames) {
    for (int i = 0; i < 200; ++i) {
        const int base = RandomBaseTile(1);
        EXPECT_EQ(PageOf(base), 0);
        EXPECT_GE(FrameOf(base), 31);
        EXPECT_LE(FrameOf(base), 65);
        const int snow = RandomBaseTile(567);
        EXPECT_EQ(PageOf(snow), 35);
        EXPECT_GE(FrameOf(snow), 111);
        EXPECT_LE(FrameOf(snow), 145);
        const int mouth = RandomBaseTile(56);
        EXPECT_GE(FrameOf(mouth), 111);
        EXPECT_LE(FrameOf(mouth), 115);
        const int tree = RandomObjectTile(17);
        EXPECT_EQ(PageOf(tree), 9);
        EXPECT_LE(FrameOf(tree), 41);
    }
}

TEST_F(TerrainTypeTest, ResetAppliesTheStartUpRuleAgain) {
    gTerrainType[56].edgeFrameBase = 0;
    gTerrainType[12].edgeFrameBase = 7;
    ResetTerrainTypeTable();
    EXPECT_EQ(+TerrainType(56).edgeFrameBase, 80);
    EXPECT_LE(+TerrainType(12).edgeFrameBase, 0);
    EXPECT_EQ(&TerrainType(-5), &TerrainType(0));
    EXPECT_EQ(&TerrainType(700), &TerrainType(0));
}

TEST_F(TerrainTypeTest, RoughAndPaddyClasses) {
    int rough = 0, paddy = 0;
    for (int t = 0; t < kTerrainTypeCount; ++t) {
        rough += IsRoughTypeId(t);
        paddy += IsPaddyGroupTypeId(t);
        if (IsRoughTypeId(t)) {
            const int f = TerrainType(t).family;
            EXPECT_TRUE(f == 5 || f == 22 || f == 32 || f == 366 || f == 434) << t;
        }
    }
    EXPECT_EQ(rough, 80);
    EXPECT_EQ(paddy, 48);
    TerIdAt(5, 5) = 70;
    TerIdAt(6, 5) = 262;
    TerIdAt(7, 5) = 279;
    EXPECT_EQ(IsRoughTerrainType(5, 5), 1);
    EXPECT_EQ(IsRoughTerrainType(6, 5), 0);
    EXPECT_EQ(IsPaddyGroupType(6, 5), 0);
    EXPECT_EQ(IsPaddyGroupType(7, 5), 1);
}

} // namespace
