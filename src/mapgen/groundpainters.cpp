// Bank scatter, building removal and the small ground painters.
#include "mapgen/groundpainters.h"
#include "data/mapaccess.h"
#include "data/mapsettings.h"
#include "data/terraintypes.h"
#include <initializer_list>

namespace {

// Each family number is the type of its level 0 ground, and the painters add the hill level to it:
// earth at level 2 is type 452.
constexpr int kEarthFamily = 450;
constexpr int kGrassFamily = 484;
constexpr int kGreenGrassFamily = 500;
constexpr int kMudFamily = 246;
constexpr int kLightSnowFamily = 567;
constexpr int kScrubGrassFamily = 583;

// Bare ground of family f at level c: no flags, no cover, a fine height step of 1..3.
void PaintGroundFamily(int x, int y, int f, int c) {
    LayGround(x, y, f + c);
    BlockRec& hex = BlockAt(x, y);
    hex.flags = 0;
    // The level goes into the tens, so level 2 gives 21, 22 or 23.
    hex.height = static_cast<int16_t>(c * 10 + RollDie(3));
    hex.obstacle = 0;
    hex.density = 0;
}

// Summer scrub keeps a grass ground in the proportions the draws give, earth otherwise.
int SummerScrubFamily() {
    // The later draws override the earlier one. Green grass needs both of its draws and comes out
    // at about 42 in 100; grass that is not overridden takes about 23 and earth keeps the
    // remaining 35 or so.
    int f = kEarthFamily;
    if (RandomBelow(99) < 40) f = kGrassFamily;
    if (RandomBelow(99) > 39 && RandomBelow(99) < 70) f = kGreenGrassFamily;
    return f;
}

} // namespace

void ClearOverlays(int x, int y) {
    BlockAt(x, y).smoke = 0;
    SmokeTileAt(x, y) = -1;
    RiverAt(x, y) = -1;
    RoadAt(x, y) = -1;
    PavedAt(x, y) = -1;
    FieldAt(x, y) = -1;
}

void ClearLinePieces(int x, int y) {
    RiverAt(x, y) = -1;
    FieldAt(x, y) = -1;
    PavedAt(x, y) = -1;
    RoadAt(x, y) = -1;
}

// The tile is a random picture of the type, while gTerId holds the type that other passes test.
// Both are written together so that the picture and the type agree.
void LayGround(int x, int y, int type) {
    TerrainAt(x, y) = RandomBaseTile(type);
    TerIdAt(x, y) = static_cast<int16_t>(type);
}

void ScatterBankTerrain(int x, int y, int s, int p, int r) {
    for (int d = 0; d < 6; ++d) {
        int nx, ny;
        NeighbourHex(d, x, y, &nx, &ny);
        // Column 0 gets no bank ground, but row 0 does.
        if (nx < 1 || nx > MapCols() - 1 || ny < 0 || ny > MapRows() - 1) continue;
        if (HasFlag(nx, ny, HEX_WATER)) continue;
        // gGenStreams works as a chance in 20: at 5 about a quarter of the neighbours get bank
        // ground, at 0 none.
        if (RandomBelow(20) >= gGenStreams) continue;
        LayGround(nx, ny, s);
        BlockRec& hex = BlockAt(nx, ny);
        // Swamp is tested first, so it wins when p and r are the same type. A type that matches
        // neither changes the ground alone and leaves height and flags as they were.
        if (s == p) {
            hex.height = -2;
            hex.flags |= HEX_SWAMP;
        } else if (s == r) {
            hex.flags |= HEX_ROUGH;
        }
        // A neighbour that is itself a stream keeps its piece so that the stream stays unbroken;
        // any other piece in gRiver goes.
        if (!(hex.flags & HEX_STREAM)) RiverAt(nx, ny) = -1;
    }
}

// Road and pavement pieces are dropped only when a building flag was set, so a call on a plain
// road hex changes nothing.
void ClearHexBuilding(int x, int y) {
    if (!IsStoreHex(x, y)) return;
    BlockRec& hex = BlockAt(x, y);
    for (uint32_t bit : {HEX_BUILDING, HEX_WOOD_BUILDING}) {
        if (!(hex.flags & bit)) continue;
        hex.obstacle = 0;
        hex.density = 0;
        hex.flags &= ~bit;
        RoadAt(x, y) = -1;
        PavedAt(x, y) = -1;
    }
}

void PaintScrubGroundHex(int x, int y) {
    if (!IsStoreHex(x, y)) return;
    BlockRec& hex = BlockAt(x, y);
    if (hex.height < 0) return;
    // The level has to be read before a painter writes the new height.
    const int c = HexLevel(x, y);
    hex.flags = 0;
    // These cover values last only where no ground is painted below, since PaintGroundFamily sets
    // both to 0.
    hex.obstacle = 2;
    hex.density = static_cast<int16_t>(9 + RandomBelow(2));
    ClearOverlays(x, y);
    const int climate = BattleClimate();
    const int month = BattleMonth();
    if (climate == kClimateDesert) {
        PaintGroundFamily(x, y, kEarthFamily, c);
    } else if (climate == kClimateWinter) {
        // From November to February a winter map keeps its ground and height here; only flags,
        // overlays and cover change.
        if (month >= 3 && month <= 10) PaintGroundFamily(x, y, kGrassFamily, c);
    } else {
        PaintGroundFamily(x, y, SummerScrubFamily(), c);
    }
}

void PaintMudGroundHex(int x, int y) {
    if (!IsStoreHex(x, y)) return;
    BlockRec& hex = BlockAt(x, y);
    if (hex.height < 0) return;
    const int c = HexLevel(x, y);
    LayGround(x, y, kMudFamily + c);
    hex.flags = HEX_MUD;
    ClearOverlays(x, y);
    hex.height = static_cast<int16_t>(c * 10 + RandomBelow(2));
    hex.obstacle = 0;
    hex.density = 0;
}

void PaintLightGroundHex(int x, int y, int kind) {
    if (!IsStoreHex(x, y)) return;
    BlockRec& hex = BlockAt(x, y);
    // Hexes below 0 and kinds under 2 are left alone. A kind above 3 keeps its ground tile but
    // still has its flags, overlays, height and cover reset.
    if (hex.height < 0 || kind < 2) return;
    const int c = HexLevel(x, y);
    if (kind == 2)
        LayGround(x, y, kLightSnowFamily + c);
    else if (kind == 3)
        LayGround(x, y, kScrubGrassFamily + c);
    hex.flags = 0;
    ClearOverlays(x, y);
    hex.height = static_cast<int16_t>(c * 10 + RandomBelow(2));
    hex.obstacle = 1;
    hex.density = static_cast<int16_t>(13 + RandomBelowLong(3));
}

void PaintWoodlandGroundHex(int x, int y) {
    if (!IsStoreHex(x, y)) return;
    BlockRec& hex = BlockAt(x, y);
    // Any gRiver piece stops the painter, so streams, hedgerows and trenches are not painted over.
    if (hex.height < 0 || RiverAt(x, y) != -1) return;
    if (hex.flags & (HEX_PAVED_ROAD | HEX_SECONDARY_ROAD)) return;
    const int climate = BattleClimate();
    const int month = BattleMonth();
    const int zone = BattleZone();
    // -1 stands for no woodland ground. The tests run in order: January and February of a winter
    // map give 153 even on arid terrain, while an arid winter map in July gets nothing.
    int f = -1;
    if (climate == kClimateWinter && gAridTerrain == 0 && zone < 3 && month >= 3 && month <= 12)
        f = 518;
    else if (climate == kClimateWinter && (month == 1 || month == 2))
        f = 153;
    else if (climate == kClimateDesert || gAridTerrain == 1)
        f = -1;
    else if (climate == kClimateSummer && zone < 3)
        f = 518;
    else if (climate == kClimateSummer && zone == 3)
        f = 534;
    if (f < 0) return;
    const int c = HexLevel(x, y);
    LayGround(x, y, f + c);
    // Obstacle and density are not touched, unlike in the other ground painters.
    hex.flags = 0;
    hex.height = static_cast<int16_t>(c * 10 + 1);
}
