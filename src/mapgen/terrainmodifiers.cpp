// Road verges, field edges, raised roads and war damage.
#include "mapgen/terrainmodifiers.h"
#include "mapgen/fieldswoods.h"
#include "mapgen/groundpainters.h"
#include "mapgen/hedgerownetworks.h"
#include "mapgen/hexmap.h"
#include "mapgen/locationsettings.h"
#include "data/mapaccess.h"
#include "mapgen/terrainpainters.h"
#include "data/terraintypes.h"
#include "rules/fire/shellburst.h"

namespace {

// Changes a map whose roads and fields already stand, driven by the global road, roadside and
// modifier codes. ApplyTerrainModifier plants the road verges first and then runs the effect of
// gTerrainMod, which may rebuild hexes the verges have dressed. The verge and field passes walk
// the interior, look at the six neighbours of each road or field hex and dress the free ones with
// a cover chosen once per pass from climate, month and zone. Raised roads and war damage work on
// the hexes themselves.
constexpr uint32_t kRoadBits = HEX_PAVED_ROAD | HEX_SECONDARY_ROAD;
constexpr uint32_t kBuildingBits = HEX_BUILDING | HEX_WOOD_BUILDING;
constexpr uint32_t kDamageBits = kBuildingBits | kRoadBits | HEX_WOOD_BRIDGE | HEX_STONE_BRIDGE | HEX_TREES;

// The trees T and rough family R of the verges and field edges.
struct VergeCover {
    int trees, rough;
};

// The first match wins, so the order of the tests matters. A moist winter map in June gets trees
// 382 and rough 22; an arid one falls through to the last line, or to the jungle line before it.
VergeCover ChooseVergeCover() {
    const int climate = BattleClimate();
    const int month = BattleMonth();
    const int zone = BattleZone();
    const bool moist = gAridTerrain == 0;
    if (gSavannahTerrain == 1) return {17, 5};
    if (climate == kClimateWinter) {
        if (moist && month >= 3 && month <= 11) return {382, 22};
        if (month == 12 || month == 1 || month == 2) return {52, 22};
    }
    if (climate == kClimateSummer && moist) {
        if (zone != kZoneJungle && month >= 1 && month <= 3) return {382, 5};
        if (zone < kZoneJungle && month == 10) return {516, 5};
        if (zone != kZoneJungle && (month == 11 || month == 12)) return {382, 5};
    }
    if (climate == kClimateDesert || zone == kZoneJungle) return {53, 5};
    return {17, 5};
}

// A hex verge work may change: inside the interior, without line pieces, water, stream or swamp.
bool IsFreeForVerge(int x, int y) {
    // The bounds test must stay first, because it keeps the map lookups after it from running on a
    // hex off the map.
    return !IsOffMapHex(x, y) && RoadAt(x, y) == -1 && PavedAt(x, y) == -1 && RiverAt(x, y) == -1 &&
           !HasFlag(x, y, HEX_WATER | HEX_STREAM | HEX_SWAMP);
}

// These are the field types of flat ground. PaintFieldHex gives a field on a hill another number
// (9 becomes 169 at level 1), so hill fields get no edges.
bool IsFieldType(int t) {
    switch (t) {
    case 9:
    case 26:
    case 31:
    case 55:
    case 301:
    case 317:
    case 415:
    case 551:
        return true;
    default:
        return false;
    }
}

// Rough ground of the family with its obstacle raised and a density of densityBase plus a draw
// below densitySpread (none when that is 0).
void RoughenVergeHex(int x, int y, int family, int densityBase, int densitySpread) {
    PaintRoughHex(x, y, family);
    BlockRec& hex = BlockAt(x, y);
    // PaintRoughHex has just set the obstacle to 0..2, so this ends at 2..5 and does not build up
    // when a hex is dressed twice.
    hex.obstacle = static_cast<int16_t>(hex.obstacle + RollDie(2) + 1);
    hex.density = static_cast<int16_t>(densityBase + (densitySpread > 0 ? RandomBelow(densitySpread) : 0));
    hex.flags |= HEX_ROUGH;
}

// Bare ground of hill level 1 at height 10.
void RaiseFieldEdgeHex(int x, int y) {
    const int t = gBaseTerrain + 1;
    TerrainAt(x, y) = RandomPlainBaseTile(t);
    TerIdAt(x, y) = static_cast<int16_t>(t);
    BlockRec& hex = BlockAt(x, y);
    hex.flags = 0;
    hex.smoke = 0;
    SmokeTileAt(x, y) = -1;
    ClearLinePieces(x, y);
    hex.obstacle = 0;
    // Height 10 matches the level-1 type, so a painter that works out the level from the height
    // keeps the hex on level 1.
    hex.height = 10;
}

void DressFieldEdgeHex(int x, int y, int style, const VergeCover& cover) {
    static constexpr int kRoughChance[4] = {100, 30, 10, 0};
    static constexpr int kTreeChance[4] = {80, 60, 66, 0};
    const bool rises = style == 1 || style == 2 || style == 4;
    const bool covers = style >= 1 && style <= 3;
    // An unknown style shares the last row, whose chances are 0, and neither rises nor gets cover.
    const int row = (style >= 1 && style <= 4) ? style - 1 : 3;
    // The rise must come before the rough ground and the trees, since it clears flags and obstacle
    // and sets the level that PaintRoughHex reads. Once raised, the hex fails the height test and
    // is not raised again.
    if (BlockAt(x, y).height < 10 && RandomBelow(20) < 18 && rises) RaiseFieldEdgeHex(x, y);
    if (RandomBelow(99) < 96 && covers && RandomBelow(100) < kRoughChance[row])
        RoughenVergeHex(x, y, cover.rough, 20, 0);
    if (RandomBelow(99) < kTreeChance[row] && covers) PlantTreeObject(x, y, cover.trees, 28);
}

bool CarriesRoad(int x, int y) {
    const uint32_t f = BlockAt(x, y).flags;
    // A paved piece under a building does not count by itself; a road flag or road piece does.
    return (f & kRoadBits) || RoadAt(x, y) != -1 || (PavedAt(x, y) != -1 && !(f & kBuildingBits));
}

} // namespace

void ApplyTerrainModifier() {
    if (gRoadCode > 0 || gRoadsideCode > 0) PlantRoadVerges();
    switch (gTerrainMod) {
    case 1:
        PlantFieldEdges(1);
        PlantFieldHedgerows();
        break;
    case 2:
        PlantFieldEdges(4);
        break;
    case 3:
        PlantFieldEdges(3);
        break;
    case 4:
        PlantFieldEdges(2);
        break;
    case 5:
        // The second die is rolled only when the first is not 4, so roads rise in 1/4 + 3/4 * 3/4,
        // or 13 of 16 cases.
        if (RollDie(4) == 4 || RollDie(4) < 4) RaiseRoadHexes(1);
        if (RollDie(4) == 4) PlantFieldEdges(3);
        break;
    case 6:
        if (RollDie(5) >= 4) PlantFieldEdges(3);
        break;
    case 7:
        ScatterWarDamage(3, 40, 60);
        break;
    default:
        break;
    }
}

void PlantRoadVerges() {
    if (gRoadsideCode == kNoRoadVerges) return;
    const VergeCover cover = ChooseVergeCover();
    // Road code 1 gets hedgerows instead of verges, with a first argument of 0 in 5 of 30 draws.
    if (gRoadCode == 1) {
        if (RandomBelow(30) < 5)
            PlantRoadHedgerows(0, 1);
        else
            PlantRoadHedgerows(1, 1);
        return;
    }
    for (int x = 1; x <= MapCols() - 2; ++x) {
        for (int y = 1; y <= MapRows() - 2; ++y) {
            if (!HasFlag(x, y, kRoadBits)) continue;
            for (int d = 0; d < 6; ++d) {
                int nx, ny;
                NeighbourHex(d, x, y, &nx, &ny);
                // A secondary road leaves its paved neighbours alone, even where only the flag
                // marks the paving.
                if (IsStoreHex(nx, ny) && HasFlag(nx, ny, HEX_PAVED_ROAD) &&
                    HasFlag(x, y, HEX_SECONDARY_ROAD))
                    continue;
                if (!IsFreeForVerge(nx, ny)) continue;
                if (RandomBelow(99) < 96 && gRoadCode != 2) RoughenVergeHex(nx, ny, cover.rough, 17, 4);
                int chance = 20;
                // The chance is drawn anew for each neighbour, which gives a patchy row of trees:
                // 15 for draws 51..98, otherwise 75.
                if (gRoadCode != 0) chance = RandomBelow(99) > 50 ? 15 : 75;
                if (RandomBelow(99) < chance) PlantTreeObject(nx, ny, cover.trees, 28);
            }
        }
    }
}

void PlantFieldEdges(int style) {
    const VergeCover cover = ChooseVergeCover();
    for (int x = 1; x <= MapCols() - 2; ++x) {
        for (int y = 1; y <= MapRows() - 2; ++y) {
            if (!IsFieldType(TerIdAt(x, y))) continue;
            for (int d = 0; d < 6; ++d) {
                int nx, ny;
                NeighbourHex(d, x, y, &nx, &ny);
                // A hex beside several field hexes is dressed once for each of them, so its
                // chances of cover add up.
                if (!IsFreeForVerge(nx, ny) || IsFieldType(TerIdAt(nx, ny))) continue;
                DressFieldEdgeHex(nx, ny, style, cover);
            }
        }
    }
}

void RaiseRoadHexes(int pavedOnly) {
    for (int x = 1; x <= MapCols() - 2; ++x) {
        for (int y = 1; y <= MapRows() - 2; ++y) {
            if (!CarriesRoad(x, y) || (pavedOnly == 1 && !HasFlag(x, y, HEX_PAVED_ROAD))) continue;
            BlockRec& hex = BlockAt(x, y);
            if (hex.height < 0 || hex.height > 9) continue;
            LayGround(x, y, gBaseTerrain + 1);
            hex.obstacle = static_cast<int16_t>(hex.obstacle + 5);
            // The type is level 1 but height 5 still counts as level 0 when divided by 10. It also
            // passes the height test above, so a second run would add another 5 to the obstacle.
            hex.height = 5;
        }
    }
}

void ScatterWarDamage(uint16_t passes, uint16_t firstColumn, uint16_t lastColumn) {
    // A band needs two non-zero columns in rising order; otherwise the whole map uses the
    // threshold 80.
    const bool band = firstColumn != 0 && lastColumn != 0 && lastColumn > firstColumn;
    for (int pass = 0; pass < passes; ++pass) {
        for (int x = 0; x < MapCols(); ++x) {
            const int threshold = band && x >= firstColumn && x <= lastColumn ? 60 : 80;
            for (int y = 0; y < MapRows(); ++y) {
                if (HasFlag(x, y, kDamageBits) && RandomBelow(99) > 95) BlastHexTerrain(x, y, 99);
                // With draws of 0..98, a threshold of 60 lets 38 of 99 through and 80 lets 18
                // through. The flags are read again here, after the heavier blast above may have
                // struck the same hex.
                if (RandomBelow(99) > threshold && !HasFlag(x, y, HEX_WATER))
                    BlastHexTerrain(x, y, 5 + RandomBelow(5));
            }
        }
    }
}
