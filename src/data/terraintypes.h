// The terrain type table: what each terrain type id of gTerId draws and how it ranks in the
// edge overlays, the family layout of hill levels, and the base and object tile rules.
#pragma once
#include <cstdint>

#pragma pack(push, 1)
struct TerrainTypeRec {
    int16_t edgePriority;  // -1: the type neither casts nor receives edges
    int32_t edgeFrameBase; // first frame of the edge graphics when above 0
    int16_t variantCount;  // whole-hex variants (0 for line graphics)
    int16_t family;        // level-0 id of the family, -1 none
    int16_t level;         // hill level within the family
    int16_t page;          // shape page of the graphics
};
#pragma pack(pop)
static_assert(sizeof(TerrainTypeRec) == 14);

constexpr int kTerrainTypeCount = 700;
constexpr int kLastFilledTerrainType = 598;
constexpr int kTilesPerPage = 250;

extern TerrainTypeRec gTerrainType[kTerrainTypeCount];

// Puts the compiled values back and applies the start-up rule for edgeFrameBase: every value
// above 0 becomes -1, then the types whose edges lie in frames 80..110 get 80 (551..598 and the
// two stream-mouth types 56 and 433, whose frames 0..30 hold the mouth tiles).
void ResetTerrainTypeTable();

// The record of terrain type t; an id outside the table reads as the empty type 0.
const TerrainTypeRec& TerrainType(int t);
bool IsValidTerrainType(int t); // 0..598

// Id of hill level 0..15 of the family whose level-0 id is family, following the family's
// layout; -1 when the family has no such level.
int TerrainFamilyMember(int family, int level);

// Base tile of type t: page * 250 + 31 + a random variant, plus edgeFrameBase when above 0.
int16_t RandomBaseTile(int t);
// The same without the edgeFrameBase term, for the passes that lay whole-hex variants only.
int16_t RandomPlainBaseTile(int t);
// Object tile of set t: page * 250 + a random variant.
int16_t RandomObjectTile(int t);

// Rough ground (families 5, 22, 32, 366, 434) and the paddy group (230..279 without 262, 263).
bool IsRoughTypeId(int t);
bool IsPaddyGroupTypeId(int t);
int IsRoughTerrainType(int x, int y);
int IsPaddyGroupType(int x, int y);
