// The terrain type table, built once from the family layout below, and the tile rules that
// turn a terrain type into base and object tiles.
#include "data/terraintypes.h"
#include "data/mapaccess.h"
#include <cassert>

// Expands compact runs of terrain ids into one record per id and answers lookups from them. The
// table fills itself during static initialisation; after that TerrainType is the range-checked way
// in. TerrainFamilyMember goes from a family and level to an id by the same id layout as the runs,
// so the two must change together. The tile functions add a random variant to a place in the
// type's page, and the remaining tests sort ids into groups by fixed ranges.
TerrainTypeRec gTerrainType[kTerrainTypeCount];

namespace {

// One run of consecutive ids of a family with consecutive levels.
struct TypeRun {
    int16_t firstId;
    int16_t lastId;
    // Level of firstId; each following id of the run is one higher. Ids 45 and 46 carry 45 and 46,
    // so a level can lie outside 0..15.
    int16_t firstLevel;
    int16_t page;
    int16_t variants;
    int16_t priority;
    // The first id of a family may hold -1 here: id 9 does, while its levels 1..15, ids 169..183,
    // hold 9. Comparing this field alone therefore misses such ids.
    int16_t family; // stored family value
};

// Every filled id 0..598. Levels 1..15 of a family use the page after its level-0 page.
constexpr TypeRun kTypeRuns[] = {
    {0, 0, 0, 23, 0, 0, -1},
    // Families holding levels 0..3 in b..b+3 and levels 4..15 in a second run.
    {1, 1, 0, 0, 35, 22, 1},
    {2, 4, 1, 1, 35, 22, 1},
    {57, 68, 4, 1, 35, 22, 1},
    {5, 5, 0, 2, 15, 62, 5},
    {6, 8, 1, 3, 15, 62, 5},
    {69, 80, 4, 3, 15, 62, 5},
    {12, 12, 0, 7, 20, 44, 12},
    {13, 15, 1, 8, 20, 44, 12},
    {81, 92, 4, 8, 20, 44, 12},
    {18, 18, 0, 10, 20, 53, 18},
    {19, 21, 1, 11, 20, 53, 18},
    {93, 104, 4, 11, 20, 53, 18},
    {22, 22, 0, 12, 15, 70, 22},
    {23, 25, 1, 13, 15, 70, 22},
    {105, 116, 4, 13, 15, 70, 22},
    {26, 26, 0, 14, 15, 46, 26},
    {27, 29, 1, 15, 15, 46, 26},
    {117, 128, 4, 15, 15, 46, 26},
    {56, 56, 0, 34, 5, 110, 26},
    {32, 32, 0, 18, 15, 65, 32},
    {33, 35, 1, 19, 15, 65, 32},
    {141, 152, 4, 19, 15, 65, 32},
    {36, 36, 0, 20, 35, 17, 36},
    {37, 39, 1, 21, 35, 17, 36},
    {129, 140, 4, 21, 35, 17, 36},
    // Families holding level 0 in b and levels 1..15 in a run of 15 ids.
    {9, 9, 0, 4, 5, 95, -1},
    {169, 183, 1, 39, 5, 95, 9},
    {31, 31, 0, 17, 5, 85, -1},
    {199, 213, 1, 41, 5, 85, 31},
    {55, 55, 0, 33, 5, 98, -1},
    {184, 198, 1, 40, 5, 98, 55},
    // Single types and one-page families.
    {10, 10, 0, 5, 5, 79, -1},
    {11, 11, 0, 6, 0, -1, -1},
    {16, 16, 0, 24, 0, -1, -1},
    {17, 17, 0, 9, 42, -1, -1},
    {30, 30, 0, 16, 5, 73, -1},
    {40, 43, 0, 22, 5, 120, 40},
    {44, 44, 0, 25, 0, 0, -1},
    {45, 45, 45, 26, 9, -1, -1},
    {46, 46, 46, 27, 23, -1, -1},
    {47, 50, 0, 28, 5, 50, 47},
    {51, 51, 0, 29, 100, -1, -1},
    {52, 52, 0, 30, 36, -1, -1},
    {53, 53, 0, 31, 45, -1, -1},
    {54, 54, 0, 32, 30, -1, 54},
    {262, 262, 0, 46, 18, -1, -1},
    {263, 263, 0, 47, 18, -1, -1},
    {280, 280, 0, 50, 0, -1, -1},
    {281, 281, 0, 51, 0, -1, -1},
    {282, 282, 0, 52, 0, -1, -1},
    {283, 283, 0, 54, 0, -1, -1},
    {284, 284, 0, 53, 0, -1, -1},
    {333, 333, 0, 62, 5, 76, -1},
    {382, 382, 0, 69, 18, -1, -1},
    {431, 431, 0, 76, 10, 119, 431},
    {432, 432, 0, 77, 0, -1, -1},
    {433, 433, 0, 78, 5, 109, 431},
    {482, 482, 0, 85, 5, 48, 482},
    {483, 483, 0, 86, 5, 49, 483},
    {516, 516, 0, 91, 36, -1, -1},
    {517, 517, 0, 92, 18, -1, -1},
    {550, 550, 0, 97, 5, 121, 550},
    // Families of one run b..b+15 with level = id - b.
    {153, 153, 0, 35, 35, 56, 153},
    {154, 167, 1, 36, 35, 56, 153},
    {168, 168, 35, 36, 35, 56, 153},
    {214, 214, 0, 37, 15, 55, 214},
    {215, 229, 1, 38, 15, 55, 214},
    {230, 230, 0, 42, 5, 88, -1},
    {231, 245, 1, 43, 5, 88, 230},
    {246, 246, 0, 44, 15, 26, 246},
    {247, 261, 1, 45, 15, 26, 246},
    {264, 264, 0, 48, 35, 82, 264},
    {265, 279, 1, 49, 35, 82, 264},
    {285, 285, 0, 55, 5, 18, 285},
    {286, 300, 1, 56, 5, 18, 285},
    {301, 301, 0, 58, 5, 92, -1},
    {302, 316, 1, 59, 5, 92, 301},
    {317, 317, 0, 60, 5, 101, -1},
    {318, 332, 1, 61, 5, 101, 317},
    {334, 334, 0, 63, 35, 12, 334},
    {335, 349, 1, 64, 35, 12, 334},
    {350, 350, 0, 65, 35, 14, 350},
    {351, 365, 1, 66, 35, 14, 350},
    {366, 366, 0, 67, 25, 67, 366},
    {367, 381, 1, 68, 25, 67, 366},
    {383, 383, 0, 70, 35, 20, 383},
    {384, 398, 1, 71, 35, 20, 383},
    {399, 399, 0, 72, 20, 59, 399},
    {400, 414, 1, 73, 20, 59, 399},
    {415, 415, 0, 74, 40, 103, -1},
    {416, 430, 1, 75, 30, 103, 415},
    {434, 434, 0, 79, 25, 64, 434},
    {435, 449, 1, 80, 25, 64, 434},
    {450, 450, 0, 81, 35, 11, 450},
    {451, 465, 1, 82, 35, 11, 450},
    {466, 466, 0, 83, 15, 13, 466},
    {467, 481, 1, 84, 15, 13, 466},
    {484, 484, 0, 87, 35, 23, 484},
    {485, 499, 1, 88, 35, 23, 484},
    {500, 500, 0, 89, 35, 24, 500},
    {501, 515, 1, 90, 35, 24, 500},
    {518, 518, 0, 93, 15, 30, 518},
    {519, 533, 1, 94, 15, 30, 518},
    {534, 534, 0, 95, 35, 10, 534},
    {535, 549, 1, 96, 35, 10, 534},
    {551, 551, 0, 4, 5, 102, -1},
    {552, 566, 1, 39, 5, 102, 551},
    {567, 567, 0, 35, 35, 33, 567},
    {568, 582, 1, 36, 35, 33, 567},
    {583, 583, 0, 70, 35, 42, 583},
    {584, 598, 1, 71, 35, 42, 583},
};

// Second runs of the families that do not lay out their levels in one run of ids.
struct FamilyLayout {
    int16_t family;
    int16_t secondRunId;    // id of the first level of the second run
    int16_t secondRunLevel; // level of that id
};
// Must agree with kTypeRuns: family 1 has levels 0..3 at ids 1..4 and levels 4..15 at ids 57..68,
// hence {1, 57, 4}.
constexpr FamilyLayout kSplitFamilies[] = {
    {1, 57, 4},   {5, 69, 4},   {12, 81, 4}, {18, 93, 4},  {22, 105, 4}, {26, 117, 4},
    {32, 141, 4}, {36, 129, 4}, {9, 169, 1}, {31, 199, 1}, {55, 184, 1},
};

// Ids 551..598 share their pages with lower ids: 583 and 383 both use page 70. The base of 80
// keeps their base tiles apart, so within that page 383 counts from tile 31 and 583 from tile 111.
bool HasFrameBase80(int t) {
    return (t >= 551 && t <= 598) || t == 56 || t == 433;
}

} // namespace

void ResetTerrainTypeTable() {
    for (auto& rec : gTerrainType)
        rec = TerrainTypeRec{};
    for (const TypeRun& run : kTypeRuns) {
        for (int id = run.firstId; id <= run.lastId; ++id) {
            TerrainTypeRec& rec = gTerrainType[id];
            rec.edgePriority = run.priority;
            rec.edgeFrameBase = 0;
            rec.variantCount = run.variants;
            rec.family = run.family;
            // Id 60 lies in the run that starts at id 57 with level 4, so its level is 4 + (60 -
            // 57) = 7.
            rec.level = static_cast<int16_t>(run.firstLevel + (id - run.firstId));
            rec.page = run.page;
        }
    }
    // Comes after the runs, which set edgeFrameBase to 0 and would wipe out the 80.
    for (int t = 0; t < kTerrainTypeCount; ++t) {
        if (gTerrainType[t].edgeFrameBase > 0) gTerrainType[t].edgeFrameBase = -1;
        if (HasFrameBase80(t)) gTerrainType[t].edgeFrameBase = 80;
    }
}

namespace {
// The comma expression fills the table as a side effect of initialising this constant. It must
// stay below gTerrainType; static objects in other source files have no guaranteed order against
// it.
const bool kTableReady = (ResetTerrainTypeTable(), true);
}

// An id out of range gets record 0 instead of an error, so a caller that must tell the difference
// has to check the id first.
const TerrainTypeRec& TerrainType(int t) {
    assert(kTableReady);
    if (t < 0 || t >= kTerrainTypeCount) return gTerrainType[0];
    return gTerrainType[t];
}

bool IsValidTerrainType(int t) {
    return t >= 0 && t <= kLastFilledTerrainType;
}

// Returns -1 when no id is found for the level. Family 5 gives 5 + 2 = 7 at level 2 and 69 + (6 -
// 4) = 71 at level 6.
int TerrainFamilyMember(int family, int level) {
    if (level < 0 || level > 15) return -1;
    for (const FamilyLayout& f : kSplitFamilies) {
        if (f.family != family) continue;
        if (level < f.secondRunLevel) return family + level;
        return f.secondRunId + (level - f.secondRunLevel);
    }
    if (family == 40 || family == 47) return level <= 3 ? family + level : -1;
    if (family >= 153 && family <= kLastFilledTerrainType - 15) {
        const int id = family + level;
        // The family's own id is accepted by itself because some first ids store -1, as 230 does.
        // The stored family turns away neighbours: 262 at level 1 reaches 263, which stores -1, so
        // the result is -1.
        if (TerrainType(id).family == family || id == family) return id;
    }
    return -1;
}

int16_t RandomPlainBaseTile(int t) {
    const TerrainTypeRec& rec = TerrainType(t);
    return static_cast<int16_t>(rec.page * kTilesPerPage + 31 + RandomBelow(rec.variantCount));
}

// Differs from RandomPlainBaseTile only for ids with a positive frame base: 551, on page 4, gets 4
// * kTilesPerPage + 31 + 80 plus the variant.
int16_t RandomBaseTile(int t) {
    const TerrainTypeRec& rec = TerrainType(t);
    const int tile = RandomPlainBaseTile(t);
    return static_cast<int16_t>(rec.edgeFrameBase > 0 ? tile + rec.edgeFrameBase : tile);
}

// Object tiles count from the start of the page, without the 31 of the base tiles, and ignore
// edgeFrameBase.
int16_t RandomObjectTile(int t) {
    const TerrainTypeRec& rec = TerrainType(t);
    return static_cast<int16_t>(rec.page * kTilesPerPage + RandomBelow(rec.variantCount));
}

// Takes in whole families, so a split one needs both of its id runs: family 5 is 5..8 and 69..80.
bool IsRoughTypeId(int t) {
    return (t >= 5 && t <= 8) || (t >= 22 && t <= 25) || (t >= 32 && t <= 35) || (t >= 69 && t <= 80) ||
           (t >= 105 && t <= 116) || (t >= 141 && t <= 152) || (t >= 366 && t <= 381) ||
           (t >= 434 && t <= 449);
}

// The span holds families 230, 246 and 264; 262 and 263 are single types that lie between them.
bool IsPaddyGroupTypeId(int t) {
    return t >= 230 && t <= 279 && t != 262 && t != 263;
}

// The coordinates go to TerIdAt as they come, with no range check here.
int IsRoughTerrainType(int x, int y) {
    return IsRoughTypeId(TerIdAt(x, y)) ? 1 : 0;
}
int IsPaddyGroupType(int x, int y) {
    return IsPaddyGroupTypeId(TerIdAt(x, y)) ? 1 : 0;
}
