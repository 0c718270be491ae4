// The terrain painters and the regional base-terrain choice.
#include "mapgen/terrainpainters.h"
#include "mapgen/groundpainters.h"
#include "mapgen/hexfixup.h"
#include "mapgen/hexmap.h"
#include "mapgen/locationsettings.h"
#include "data/mapaccess.h"
#include "data/mapsettings.h"
#include "data/terraintypes.h"
#include <algorithm>
#include <initializer_list>

namespace {

// Paints single hexes with a kind of ground and picks the base terrain a region is built from.
// Most painters take the hex's level from its height, turn a type family and that level into a
// type, lay it, and then write flags, height, obstacle and density to match. Height therefore
// carries state between painters: tens are the level, small remainders are unevenness, and
// negative values mark water, ice or marsh, which DryHex refuses. Climate, month, zone and
// location steer the choices, and gBaseTerrain must be settled before the hill painters run.
bool IsOneOf(int value, std::initializer_list<int> set) {
    return std::find(set.begin(), set.end(), value) != set.end();
}

// Height 25 gives level 2 and 170 is held at 15. Division truncates towards zero, so the small
// negative heights of water give level 0.
int Level(const BlockRec& hex) {
    const int c = hex.height / 10;
    return c < 0 ? 0 : (c > 15 ? 15 : c);
}

// The hex to paint, or null when it lies outside the storage or (for a painter that refuses
// water) holds water.
BlockRec* DryHex(int x, int y) {
    if (!IsStoreHex(x, y)) return nullptr;
    BlockRec& hex = BlockAt(x, y);
    // The test is on height, not on HEX_WATER, so it also refuses marsh at -1 and lake ice at -2.
    return hex.height < 0 ? nullptr : &hex;
}

struct PlainGround {
    int family;
    uint32_t flags;
    int obstacleBase, obstacleRange; // obstacle := base + RandomBelow(range)
    int densityBase, densityRange;
    // Selects RandomBelowLong for the density draw instead of RandomBelow; the base and range mean
    // the same either way.
    bool longDensityDraw;
};

void PaintPlainGround(int x, int y, const PlainGround& g) {
    BlockRec* hex = DryHex(x, y);
    if (hex == nullptr) return;
    // The level must be read before the height is rewritten. The new height adds at most 1, so
    // painting the hex again finds the same level.
    const int L = Level(*hex);
    LayGround(x, y, FamilyTypeAtLevel(g.family, L));
    ClearOverlays(x, y);
    hex->flags = g.flags;
    hex->height = static_cast<int16_t>(L * 10 + RandomBelow(2));
    hex->obstacle = static_cast<int16_t>(g.obstacleBase + RandomBelow(static_cast<int16_t>(g.obstacleRange)));
    const int draw = g.longDensityDraw ? RandomBelowLong(g.densityRange)
                                       : RandomBelow(static_cast<int16_t>(g.densityRange));
    hex->density = static_cast<int16_t>(g.densityBase + draw);
}

// Paving is flat: whatever level the hex had is lost with height 0. gPavementType remembers the
// last type laid and stays unchanged when the hex is refused.
void PaintPaving(int x, int y, int type) {
    BlockRec* hex = DryHex(x, y);
    if (hex == nullptr) return;
    LayGround(x, y, type);
    ClearOverlays(x, y);
    hex->obstacle = 0;
    hex->height = 0;
    hex->density = 0;
    gPavementType = static_cast<int16_t>(type);
}

// Lays family f at the hex's level with flags and a height of level * 10 + 1..3.
void LayGroundWithRise(int x, int y, int f, uint32_t flags) {
    BlockRec& hex = BlockAt(x, y);
    const int L = Level(hex);
    LayGround(x, y, FamilyTypeAtLevel(f, L));
    hex.flags = flags;
    hex.height = static_cast<int16_t>(L * 10 + RollDie(3));
}

bool IsColdMonth(int month) {
    return (month >= 1 && month <= 3) || month == 11 || month == 12;
}

// The desert list here is shorter than that of IsRedDesertLocation: 34, 72 and 174 draw between 32
// and 366 instead of getting 434.
int HillRoughFamily() {
    const int climate = BattleClimate();
    if (climate == kClimateSummer) return RandomBelow(99) < 50 ? 5 : 366;
    if (climate == kClimateWinter) return 22;
    if (IsOneOf(BattleLocation(), {20, 145, 148, 153, 155, 159, 161, 171})) return 434;
    return RandomBelow(99) < 50 ? 32 : 366;
}

bool IsDesertBase(int base) {
    return IsOneOf(base, {36, 334, 350, 285});
}

// L is one below the level of the type returned. Some bases change number range at L 3: base 1
// gives 4 for L 2 but 57 for L 3. Bases numbered without a gap use base + 1 + L throughout, and
// the default serves base 36 among others.
int HillGroundType(int base, int L) {
    if (L < 3) return base + L + 1;
    switch (base) {
    case 1:
        return 54 + L;
    case 18:
        return 90 + L;
    case 285:
    case 334:
    case 350:
    case 383:
    case 450:
    case 484:
    case 500:
    case 534:
        return base + 1 + L;
    default:
        return 126 + L;
    }
}

// Up to L 2 the rough family decides the type, from L 3 the base does. With base 1 and family 366,
// L 2 gives 369 and L 3 gives 69 whatever the family.
int HillRoughType(int base, int family, int L) {
    if (L < 3) return family + L + 1;
    if (IsOneOf(base, {1, 383, 450, 484, 500, 534})) return 66 + L;
    if (base == 18) return 102 + L;
    if (base == 334) return 435 + L;
    if (base == 350) return 367 + L;
    return 138 + L;
}

} // namespace

bool IsRedDesertLocation(int location) {
    return IsOneOf(location, {20, 34, 72, 145, 148, 153, 155, 159, 161, 171, 174});
}

// No location is in both this list and the red one, so the order in which callers test them does
// not matter.
bool IsGreyDesertLocation(int location) {
    return IsOneOf(location, {140, 143, 146, 150, 151, 154, 162});
}

// desertBound is the number of draws out of 99 that give 32 in an ordinary desert: 50 makes draws
// 0..49 give 32 and the rest 366. The other climates ignore it.
int ChooseRegionRoughType(int desertBound) {
    const int climate = BattleClimate();
    if (climate == kClimateSummer) return RandomBelow(99) >= 50 ? 366 : 5;
    if (climate == kClimateWinter) return 22;
    if (IsRedDesertLocation(BattleLocation())) return 434;
    return RandomBelow(99) >= desertBound ? 366 : 32;
}

// The listed families are looked up through TerrainFamilyMember; the others are numbered in
// sequence, so 383 at level 4 is 387. Levels outside 0..15 are clamped.
int FamilyTypeAtLevel(int family, int level) {
    const int L = std::clamp(level, 0, 15);
    if (IsOneOf(family, {1, 5, 12, 18, 22, 26, 32, 36})) return TerrainFamilyMember(family, L);
    return family + L;
}

void PaintSnowHex(int x, int y, int family) {
    BlockRec* hex = DryHex(x, y);
    if (hex == nullptr) return;
    // Any family other than 153 is painted as 214, with the drift flag.
    const int f = family == 153 ? 153 : 214;
    const int L = Level(*hex);
    LayGround(x, y, FamilyTypeAtLevel(f, L));
    ClearOverlays(x, y);
    hex->flags = f == 153 ? HEX_CLEAR : HEX_SNOWDRIFTS;
    hex->height = static_cast<int16_t>(L * 10 + 1);
    hex->obstacle = 2;
    hex->density = static_cast<int16_t>(10 + RandomBelow(2));
}

void PaintImpassableHex(int x, int y) {
    BlockRec* hex = DryHex(x, y);
    if (hex == nullptr) return;
    const int L = Level(*hex);
    LayGround(x, y, FamilyTypeAtLevel(264, L));
    ClearOverlays(x, y);
    hex->flags = HEX_IMPASSABLE;
    hex->height = static_cast<int16_t>(L * 10 + RandomBelow(2));
    hex->obstacle = RandomBelow(3);
    hex->density = static_cast<int16_t>(9 + RandomBelow(3));
}

void PaintVolcanicSandHex(int x, int y) {
    // The values are family, flags, obstacle base and range, density base and range, and the
    // long-draw switch.
    PaintPlainGround(x, y, {285, HEX_VOLCANIC_SAND, 0, 0, 0, 0, false});
}
void PaintRedSandHex(int x, int y) {
    PaintPlainGround(x, y, {334, 0, 0, 0, 0, 0, false});
}
void PaintGreySandHex(int x, int y) {
    PaintPlainGround(x, y, {350, 0, 0, 0, 0, 0, false});
}
void PaintBareEarthHex(int x, int y) {
    PaintPlainGround(x, y, {450, 0, 0, 0, 0, 0, false});
}
void PaintBeachSandHex(int x, int y) {
    PaintPlainGround(x, y, {466, 0, 0, 0, 0, 0, false});
}
void PaintRedEarthHex(int x, int y) {
    PaintPlainGround(x, y, {534, 0, 0, 0, 0, 0, false});
}
void PaintForestFloorHex(int x, int y) {
    // Obstacle comes out as 0..1 and density as 6..9.
    PaintPlainGround(x, y, {518, 0, 0, 2, 6, 4, false});
}
void PaintShortGrassHex(int x, int y) {
    PaintPlainGround(x, y, {484, 0, 1, 0, 13, 3, true});
}
void PaintShortGrassHex2(int x, int y) {
    PaintPlainGround(x, y, {500, 0, 1, 0, 13, 3, true});
}

void PaintBrickPavingHex(int x, int y) {
    PaintPaving(x, y, 482);
}
void PaintStonePavingHex(int x, int y) {
    PaintPaving(x, y, 483);
}

// Lays only the ground type, from the level passed in and not from the height. Height and flags
// stay as they are, so the caller has to keep them in step, and water is not refused.
void PaintHighHillHex(int x, int y, int levelCode) {
    if (!IsStoreHex(x, y)) return;
    const int L = std::clamp(levelCode, 0, 15);
    const int base = gBaseTerrain;
    const int family = IsOneOf(base, {1, 18, 285, 334, 350, 383, 450, 484, 500, 534}) ? base : 36;
    LayGround(x, y, FamilyTypeAtLevel(family, L));
}

// Does not refuse water: a negative height counts as level 0 and is replaced by 0..2, so callers
// that must spare water check first, as the verge code does. The rough flag is added to the flags
// already there.
void PaintRoughHex(int x, int y, int family) {
    if (!IsStoreHex(x, y)) return;
    BlockRec& hex = BlockAt(x, y);
    const int L = Level(hex);
    hex.height = static_cast<int16_t>(L * 10 + RandomBelow(3));
    hex.obstacle = RandomBelow(3);
    hex.density = static_cast<int16_t>(17 + RandomBelow(4));
    hex.flags |= HEX_ROUGH;
    // Any other family keeps its ground type but still gets the rough values above.
    if (IsOneOf(family, {5, 22, 32, 366, 434})) LayGround(x, y, FamilyTypeAtLevel(family, L));
}

void PaintClearHex(int x, int y) {
    BlockRec* hex = DryHex(x, y);
    if (hex == nullptr) return;
    const int climate = BattleClimate();
    int f = 1;
    if (climate == kClimateDesert)
        f = 36;
    else if (climate == kClimateWinter)
        f = 18;
    else if (climate == kClimateSummer && BattleZone() < kZoneJungle && IsColdMonth(BattleMonth()))
        f = 383;
    // Taken before the height is rewritten below; level 3 ends at height 31..33.
    const int L = Level(*hex);
    LayGround(x, y, FamilyTypeAtLevel(f, L));
    hex->flags = 0;
    hex->height = static_cast<int16_t>(L * 10 + RollDie(3));
    hex->obstacle = RandomBelow(2);
    hex->density = 1;
    ClearOverlays(x, y);
}

// Works in layers: the climate lays a first ground, then the cold-month and location rules may lay
// another over it. Later layers replace type, flags and height, but obstacle and density stay from
// the earlier step. On a red desert location, for example, the hex ends as family 450 without
// flags and keeps the zero obstacle and density of the soft sand.
void PaintGrassHex(int x, int y) {
    BlockRec* hex = DryHex(x, y);
    if (hex == nullptr) return;
    hex->flags = 0;
    hex->obstacle = 2;
    hex->density = static_cast<int16_t>(9 + RandomBelow(2));
    ClearOverlays(x, y);
    const int climate = BattleClimate();
    const int month = BattleMonth();
    const int zone = BattleZone();
    const int location = BattleLocation();
    const int L = Level(*hex);
    if (climate == kClimateDesert) {
        LayGround(x, y, FamilyTypeAtLevel(26, L));
        hex->flags = HEX_SOFT_SAND;
        hex->height = static_cast<int16_t>(L * 10 + RandomBelow(5));
        hex->obstacle = 0;
        hex->density = 0;
    } else if (climate == kClimateSummer) {
        LayGroundWithRise(x, y, 12, HEX_TALL_GRASS);
        if (zone == kZoneJungle) {
            // Jungle grass stands one higher, at level * 10 + 2..4, which is still within the
            // level.
            hex->height = static_cast<int16_t>(hex->height + 1);
            hex->obstacle = static_cast<int16_t>(3 + RandomBelow(2));
            hex->density = static_cast<int16_t>(10 + RandomBelow(2));
        }
    } else if (climate == kClimateWinter) {
        if (month == 1 || month == 2)
            LayGroundWithRise(x, y, 214, HEX_SNOWDRIFTS);
        else if (month == 3 || month == 11 || month == 12)
            LayGroundWithRise(x, y, 153, HEX_CLEAR);
        else
            LayGroundWithRise(x, y, 399, HEX_GRASS);
    }
    // Must come after the climate branch, because it replaces the summer grass just laid.
    if (climate == kClimateSummer && zone < kZoneJungle && IsColdMonth(month)) {
        LayGroundWithRise(x, y, 399, HEX_TALL_GRASS);
        return;
    }
    if (location == 100 && zone > 2) LayGroundWithRise(x, y, 285, HEX_VOLCANIC_SAND);
    if (climate == kClimateDesert && IsGreyDesertLocation(location)) {
        LayGroundWithRise(x, y, 484, 0);
        return;
    }
    if (climate == kClimateDesert && IsRedDesertLocation(location)) LayGroundWithRise(x, y, 450, 0);
}

void PaintMeadowHex(int x, int y) {
    BlockRec* hex = DryHex(x, y);
    if (hex == nullptr) return;
    hex->flags = HEX_TALL_GRASS;
    hex->obstacle = 2;
    hex->density = static_cast<int16_t>(9 + RandomBelow(2));
    ClearOverlays(x, y);
    const int climate = BattleClimate();
    const int month = BattleMonth();
    const int zone = BattleZone();
    const bool summer = climate == kClimateSummer;
    const bool winter = climate == kClimateWinter;
    const bool temperate = zone < kZoneJungle;
    // The first matching branch wins, and no branch is a valid outcome: the hex then keeps its
    // ground and height and only has the meadow values set above. In a moist temperate summer in
    // March, 70 of 99 draws lay family 18 and the others change no ground.
    if (gSavannahTerrain == 1)
        LayGroundWithRise(x, y, 399, HEX_TALL_GRASS);
    else if (summer && temperate && IsOneOf(month, {1, 2, 8, 9, 10}))
        LayGroundWithRise(x, y, 399, HEX_TALL_GRASS);
    else if (summer && temperate && gAridTerrain == 0 && RandomBelow(99) < 70 && IsOneOf(month, {3, 11, 12}))
        LayGroundWithRise(x, y, 18, 0);
    else if (summer && temperate && month == 4)
        LayGroundWithRise(x, y, 383, 0);
    else if (BattleLocation() == 100 && zone > 2)
        LayGroundWithRise(x, y, 285, HEX_VOLCANIC_SAND);
    else if (winter && temperate && gAridTerrain == 0 && month >= 3 && month <= 11)
        LayGroundWithRise(x, y, 383, HEX_GRASS);
    else if (winter && temperate && gAridTerrain == 0 && IsOneOf(month, {12, 1, 2}))
        LayGroundWithRise(x, y, 18, 0);
    else if (temperate && gAridTerrain == 1)
        LayGroundWithRise(x, y, 1, HEX_GRASS);
}

// Accepts water as well as land. Ice gets no water flag but a height of -2, so painters that go
// through DryHex refuse it just like open water at -3.
void PaintLakeHexOnly(int x, int y) {
    if (!IsStoreHex(x, y)) return;
    BlockRec& hex = BlockAt(x, y);
    hex.flags = 0;
    hex.obstacle = 2;
    hex.density = 10;
    ClearOverlays(x, y);
    const int month = BattleMonth();
    if (BattleClimate() == kClimateWinter && BattleZone() != kZoneJungle && (month == 1 || month == 2)) {
        LayGround(x, y, 431);
        hex.height = -2;
    } else {
        LayGround(x, y, 40);
        hex.height = -3;
        hex.flags = HEX_WATER;
        hex.obstacle = 0;
        hex.density = 0;
    }
}

// The two calls after the painting take no coordinates and run for each hex painted.
// PaintLakeHexOnly leaves them out, for a caller that paints many hexes and runs them once at the
// end.
void PaintLakeHex(int x, int y) {
    if (!IsStoreHex(x, y)) return;
    PaintLakeHexOnly(x, y);
    NormaliseMapHexes();
    SyncBuildingHexes();
}

void PaintMarshHex(int x, int y) {
    BlockRec* hex = DryHex(x, y);
    if (hex == nullptr) return;
    hex->flags = 0;
    hex->obstacle = -1;
    hex->density = 10;
    ClearOverlays(x, y);
    // Outside summer the hex keeps its ground and height and loses only its flags, overlays and
    // old obstacle and density.
    if (BattleClimate() != kClimateSummer) return;
    LayGround(x, y, 333);
    // From here on DryHex refuses the hex, so a second call changes nothing.
    hex->height = -1;
    hex->flags |= HEX_SWAMP;
}

void PaintMudHex(int x, int y) {
    BlockRec* hex = DryHex(x, y);
    if (hex == nullptr) return;
    const int L = Level(*hex);
    // Uses the level taken before the first call. It writes level * 10 + 0..1, so calling it again
    // keeps the hex on the same level.
    auto lay = [&](int family, uint32_t flags) {
        LayGround(x, y, FamilyTypeAtLevel(family, L));
        hex->flags = flags;
        ClearOverlays(x, y);
        hex->height = static_cast<int16_t>(L * 10 + RandomBelow(2));
        hex->obstacle = 0;
        hex->density = 0;
    };
    // Arid terrain is tested first and so overrides the climate.
    if (gAridTerrain == 1) {
        lay(450, 0);
    } else if (BattleClimate() == kClimateDesert) {
        if (RandomBelow(99) < 30) lay(450, 0);
        if (RandomBelow(99) > 29) lay(534, 0);
    } else {
        lay(246, HEX_MUD);
    }
}

void PaintFieldHex(int fieldType, int x, int y) {
    if (!IsStoreHex(x, y) || !IsValidTerrainType(fieldType)) return;
    // These types are left to the grass painter, which chooses the ground by climate and season
    // and does not set HEX_FIELD.
    if (IsOneOf(fieldType, {1, 26, 153})) {
        PaintGrassHex(x, y);
        return;
    }
    BlockRec& hex = BlockAt(x, y);
    int type = fieldType;
    int L = 0;
    if (hex.height > 9) {
        // Pairs of flat field type and its level-1 hill type; higher levels follow in sequence.
        // Field 9 at height 25 is level 2, which gives 169 + 1 = 170.
        static constexpr int kHillFields[][2] = {{9, 169},   {31, 199},  {55, 184},  {230, 231},
                                                 {301, 302}, {317, 318}, {415, 416}, {551, 552}};
        int levelOne = -1;
        for (const auto& f : kHillFields)
            if (f[0] == fieldType) levelOne = f[1];
        // A field without a hill type leaves the hill hex untouched.
        if (levelOne < 0) return;
        L = Level(hex);
        type = levelOne + std::min(L - 1, 15);
    }
    TerrainAt(x, y) = RandomBaseTile(type);
    TerIdAt(x, y) = static_cast<int16_t>(type);
    ClearOverlays(x, y);
    hex.treeKind = 0;
    hex.height = static_cast<int16_t>(L * 10 + 1);
    if (fieldType == 55) {
        hex.obstacle = 2;
        hex.density = static_cast<int16_t>(14 + RandomBelow(2));
    } else {
        hex.obstacle = 1;
        hex.density = static_cast<int16_t>(12 + RandomBelow(5));
    }
    hex.flags = HEX_FIELD;
}

// L is one below the level of the ground laid, hence the clamp to 14: L 14 gives the level-15
// type. The height is not written here, so the caller has to set it.
void PaintHillHex(int L, int x, int y, int n) {
    if (!IsStoreHex(x, y)) return;
    L = std::clamp(L, 0, 14);
    BlockRec& hex = BlockAt(x, y);
    const int base = gBaseTerrain;
    LayGround(x, y, base);
    hex.flags = 0;
    const int family = HillRoughFamily();
    // Multiplied before dividing, so little is lost to truncation. With base 1, L 9, n 6 and
    // gGenRough 50 this gives 25 * 50 / 100 = 12, and the step for L above 8 makes it 17 percent.
    int c = (L + n + 10) * gGenRough / 100;
    if (IsDesertBase(base)) c += n;
    // Halves the desert addition too, so its place after that line matters: base 36, L 2, n 3 and
    // gGenRough 100 give 15 + 3 = 18, then 9, and finally 10.
    if (L < 4 || n < 6) c /= 2;
    if (L > 8) c += 5;
    if (L > 12) c += n;
    if (IsDesertBase(base)) c += 1;
    // At least 30 of 100 draws therefore leave plain hill ground.
    c = std::min(c, 70);
    LayGround(x, y, HillGroundType(base, L));
    if (base == 285) hex.flags = HEX_VOLCANIC_SAND;
    if (RandomBelow(100) < c) {
        LayGround(x, y, HillRoughType(base, family, L));
        // Replaces the volcanic sand flag instead of joining it.
        hex.flags = HEX_ROUGH;
        hex.obstacle = RandomBelow(3);
        hex.density = static_cast<int16_t>(17 + RandomBelow(4));
    }
}

// Low means at least 10 below k: k 30 accepts heights 0..20. When k is 10 or less the limit
// becomes 5. Water and hexes outside the storage are never low ground.
bool IsHexLowGround(int x, int y, int k) {
    if (!IsStoreHex(x, y)) return false;
    int limit = k - 10;
    if (limit <= 0) limit = 5;
    const int h = BlockAt(x, y).height;
    return h >= 0 && h <= limit;
}

// Works only on base 36, so a second call leaves a refined base alone. A desert location in
// neither list keeps 36.
void RefineDesertBaseTerrain() {
    if (gBaseTerrain != 36) return;
    const int location = BattleLocation();
    if (IsRedDesertLocation(location))
        gBaseTerrain = RandomBelow(99) < 50 ? 334 : 534;
    else if (IsGreyDesertLocation(location))
        gBaseTerrain = 350;
}

void RefineSummerBaseTerrain() {
    const bool summer = BattleClimate() == kClimateSummer;
    const bool temperate = BattleZone() < kZoneJungle;
    const int month = BattleMonth();
    if (gBaseTerrain == 1) {
        if (summer && temperate && month >= 1 && month <= 3) gBaseTerrain = 383;
        if (summer && temperate && gAridTerrain == 0 && (month == 11 || month == 12)) gBaseTerrain = 383;
        // Comes after the month rules to override them: an arid summer map in February first
        // becomes 383, then 450 for draws 0..69 or 534 for the rest.
        if (gAridTerrain == 1 && summer) gBaseTerrain = RandomBelow(99) >= 70 ? 534 : 450;
    }
    // Savannah wins over whatever was chosen before, including a base other than 1.
    if (gSavannahTerrain == 1) gBaseTerrain = 383;
}
