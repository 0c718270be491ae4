// River banks, steep slopes and dried-up water.
#include "mapgen/riverbanks.h"
#include "mapgen/fieldswoods.h"
#include "mapgen/groundpainters.h"
#include "mapgen/hexmap.h"
#include "mapgen/locationsettings.h"
#include "data/mapaccess.h"
#include "data/mapsettings.h"
#include "mapgen/terrainpainters.h"
#include "data/terraintypes.h"
#include <cstdlib>

namespace {

constexpr int kSwampType = 10;
constexpr int kDriedSwampType = 333;
constexpr int kNearRings = 4;
constexpr int kWideRings = 6;

enum class RoughPass { kBanks, kSlopes, kDryUp };

// The rough family of a pass, chosen once at its start.
int ChooseRoughFamily(RoughPass pass) {
    const int climate = BattleClimate();
    if (climate == kClimateWinter) return 22;
    if (climate == kClimateDesert) {
        if (IsRedDesertLocation(BattleLocation())) return 434;
        const bool heads = RandomBelow(99) < 50;
        if (pass == RoughPass::kSlopes) return heads ? 32 : 366;
        return heads ? 5 : 366;
    }
    if (pass == RoughPass::kDryUp) return 5;
    return RandomBelow(99) < 50 ? 5 : 366;
}

// A chance of x in 100, drawn afresh.
bool Below(int x) {
    // Strictly less, so Below(20) succeeds on 19 rolls in 100. A chance of 1 or less, which the
    // subtractions in DressRingHex can produce, fails on every roll.
    return RollDie(100) < x;
}

// Bare ground of the base family at level 0..3, with nothing on it.
void LevelBankHex(int x, int y, int level) {
    const int type = gBaseTerrain + level;
    TerrainAt(x, y) = RandomPlainBaseTile(type);
    TerIdAt(x, y) = static_cast<int16_t>(type);
    ClearOverlays(x, y);
    BlockRec& hex = BlockAt(x, y);
    // Wipes all the hex's flags, so mud, marsh, rough ground and trees have to be laid after the
    // levelling.
    hex.flags = 0;
    hex.obstacle = 0;
    hex.height = static_cast<int16_t>(level * 10);
}

struct BankChances {
    // Mud, marsh and rough are tried in turn with a fresh roll each, so a later one gets its
    // chance only when those before it have failed. Trees are rolled separately.
    int trees, marsh, mud, rough;
    int family;
};

// One hex of ring 1..6 round a water or stream hex: only ground above the ring's height is
// levelled and dressed.
void DressRingHex(const BankChances& c, int ring, int x, int y) {
    const int h = BlockAt(x, y).height;
    int treeChance = c.trees;
    switch (ring) {
    case 1:
    case 2:
        // A hex can be visited from several water hexes. Levelling to height 0 puts it below this
        // test for later visits, so finished banks close to the water are not dressed over.
        if (h <= 5) return;
        LevelBankHex(x, y, 0);
        if (Below(c.mud))
            PaintMudHex(x, y);
        else if (Below(c.marsh))
            MakeSwampHex(x, y);
        else if (Below(c.rough))
            PaintRoughHex(x, y, c.family);
        break;
    case 3:
        if (h <= 10) return;
        if (RollDie(2) == 1) {
            LevelBankHex(x, y, 0);
            if (Below(c.mud - 5))
                PaintMudHex(x, y);
            else if (Below(c.marsh - 5))
                MakeSwampHex(x, y);
            else if (Below(c.rough - 5))
                PaintRoughHex(x, y, c.family);
        } else {
            LevelBankHex(x, y, 1);
            if (Below(c.mud - 5))
                PaintMudHex(x, y);
            else if (Below(c.rough - 5))
                PaintRoughHex(x, y, c.family);
        }
        break;
    case 4: {
        if (h <= 10) return;
        // Ground above 20 goes to level 2 on two rolls in three, otherwise to level 1 like the
        // lower ground. Level 2 cuts the chances by 15 instead of 10, so a rough chance of 30
        // becomes 15 rather than 20.
        const bool second = h > 20 && RollDie(3) != 1;
        LevelBankHex(x, y, second ? 2 : 1);
        const int less = second ? 15 : 10;
        if (Below(c.mud - less))
            PaintMudHex(x, y);
        else if (Below(c.rough - less))
            PaintRoughHex(x, y, c.family);
        break;
    }
    case 5: {
        if (h <= 20) return;
        LevelBankHex(x, y, 2);
        const int bound = RollDie(3) == 1 ? c.rough - 15 : c.rough - 25;
        if (Below(bound)) PaintRoughHex(x, y, c.family);
        break;
    }
    default:
        if (h <= 20) return;
        LevelBankHex(x, y, RollDie(5) == 1 ? 2 : 3);
        treeChance = c.trees - 5;
        break;
    }
    // Comes after the ground is laid, so trees can also be planted on a hex just painted as mud,
    // marsh or rough.
    if (Below(treeChance)) MakeTreesHex(x, y);
}

// Rough ground with a little more obstacle, as the slopes pass lays it.
void RoughenHex(int x, int y, int family) {
    // Painting comes first because the extra obstacle is added to the value the hex has
    // afterwards.
    PaintRoughHex(x, y, family);
    BlockRec& hex = BlockAt(x, y);
    hex.obstacle = static_cast<int16_t>(hex.obstacle + RollDie(2));
    hex.density = static_cast<int16_t>(17 + RandomBelow(4));
    hex.flags |= HEX_ROUGH;
}

int TreeSetOfBattle() {
    const int climate = BattleClimate();
    const int month = BattleMonth();
    const int zone = BattleZone();
    // Savannah and arid ground override climate and season. Below, a combination that matches no
    // case ends at 17, such as summer climate in June.
    if (gSavannahTerrain == 1 || gAridTerrain == 1) return 17;
    if (climate == kClimateDesert) return 53;
    if (climate == kClimateWinter) {
        if (month >= 3 && month <= 11) return 382;
        if (month == 12 || month == 1 || month == 2) return 52;
    }
    if (climate == kClimateSummer) {
        if (zone != kZoneJungle && month >= 1 && month <= 3) return 382;
        if (zone < kZoneJungle && month == 10) return 516;
        if (zone != kZoneJungle && (month == 11 || month == 12)) return 382;
    }
    return 17;
}

} // namespace

void MakeSwampHex(int x, int y) {
    if (!IsStoreHex(x, y)) return;
    BlockRec& hex = BlockAt(x, y);
    // A swamp is left at height -2, so a second call on the same hex stops here.
    if (hex.height < 0) return;
    LayGround(x, y, kSwampType);
    RiverAt(x, y) = -1;
    hex.height = -2;
    hex.obstacle = 2;
    hex.flags |= HEX_SWAMP;
}

void MakeTreesHex(int x, int y) {
    if (!IsStoreHex(x, y) || HasFlag(x, y, HEX_WATER | HEX_STREAM)) return;
    PlantTreeObject(x, y, TreeSetOfBattle(), 25);
}

void RiverBanks() {
    // Values above 100 carry two meanings: 130 gives a rough chance of 40 here and, in DryUpWater,
    // 30 rolls in 100 that dry the water up.
    const int rough = gRiverRough > 100 ? gRiverRough - 90 : gRiverRough;
    const BankChances c{gRiverTrees, gRiverMarsh, gRiverMud, rough, ChooseRoughFamily(RoughPass::kBanks)};
    const int rings = (gWideRiver != 0 || gBeach != 0) ? kWideRings : kNearRings;
    for (int x = 1; x <= MapCols() - 2; ++x) {
        for (int y = 1; y <= MapRows() - 2; ++y) {
            if (!HasFlag(x, y, HEX_WATER | HEX_STREAM)) continue;
            for (int ring = 1; ring <= rings; ++ring) {
                for (int d = 0; d < 6; ++d) {
                    int u = x, v = y;
                    StepHex(d, ring, u, v);
                    if (IsInnerHex(u, v)) DressRingHex(c, ring, u, v);
                }
            }
        }
    }
    // Runs after the banks because levelling them creates new height steps beside the untouched
    // ground.
    RoughenSteepSlopes();
}

void RoughenSteepSlopes() {
    const int family = ChooseRoughFamily(RoughPass::kSlopes);
    for (int x = 1; x <= MapCols() - 2; ++x) {
        for (int y = 1; y <= MapRows() - 2; ++y) {
            const int h = BlockAt(x, y).height;
            if (h < 1) continue;
            bool cliff = false;
            for (int d = 0; d < 6; ++d) {
                int nx, ny;
                NeighbourHex(d, x, y, &nx, &ny);
                if (!IsInnerHex(nx, ny)) continue;
                const BlockRec& n = BlockAt(nx, ny);
                // Both height tests also need a neighbour that is not too low. From a hex at 30, a
                // neighbour at 10 is roughened and makes this hex a cliff, while one at 0 does
                // neither.
                if (std::abs(n.height - h) >= 11 && n.height >= 1) RoughenHex(nx, ny, family);
                if (std::abs(n.height - h) >= 16 && n.height >= 4) cliff = true;
            }
            if (!cliff) continue;
            // Rows divisible by 5, rows 1 and 2, the last row scanned and about 9 hexes in 100
            // elsewhere get rough ground instead, so a long cliff is not one unbroken impassable
            // wall.
            if (y % 5 != 0 && RandomBelow(100) <= 90 && y >= 3 && y <= MapRows() - 3)
                PaintImpassableHex(x, y);
            else
                RoughenHex(x, y, family);
        }
    }
}

void DryUpWater() {
    if (gRiverRough < 101 || gWideRiver != 0 || gBeach != 0 || RollDie(100) > gRiverRough - 100) return;
    const int family = ChooseRoughFamily(RoughPass::kDryUp);
    for (int x = 1; x <= MapCols() - 2; ++x) {
        for (int y = 1; y <= MapRows() - 2; ++y) {
            BlockRec& hex = BlockAt(x, y);
            // The hex's flags are replaced as a whole below, so the bridge bit is saved first and
            // put back with the new ones.
            uint32_t bridge = 0;
            if (hex.flags & HEX_WOOD_BRIDGE)
                bridge = HEX_WOOD_BRIDGE;
            else if (hex.flags & HEX_STONE_BRIDGE)
                bridge = HEX_STONE_BRIDGE;
            if (hex.flags & HEX_WATER) {
                TerrainAt(x, y) = RandomPlainBaseTile(kDriedSwampType);
                TerIdAt(x, y) = kDriedSwampType;
                RiverAt(x, y) = -1;
                hex.height = static_cast<int16_t>(-1 - RandomBelow(2));
                hex.obstacle = 2;
                hex.flags = HEX_SWAMP | bridge;
            } else if (hex.flags & HEX_STREAM) {
                hex.height = 0;
                PaintRoughHex(x, y, family);
                RiverAt(x, y) = -1;
                // Set after PaintRoughHex, so the stream bed ends at -2 whatever height the
                // painting left.
                hex.height = -2;
                hex.obstacle = 2;
                hex.flags = HEX_ROUGH | bridge;
            }
        }
    }
}
