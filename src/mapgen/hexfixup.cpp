// Whole-map fix-ups: the water and building-cover pass and the building-flag pass.
#include "mapgen/hexfixup.h"
#include "data/mapaccess.h"
#include "data/mapsettings.h"
#include "data/terraintypes.h"

// Each row is the ground plan of one building graphic: twelve cells in three lines of four, where
// cell c lies in column c % 4 of line c / 4. BuildingOfTile chooses the row and ClaimFootprint
// places it with its top left cell at the hex holding the graphic. Row 59, a single cell, serves
// the single houses.
const uint8_t gBuildingFootprint[60][12] = {
    {0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0}, // 0 .... .##. ....
    {0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0}, // 1 .... .##. ....
    {1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0}, // 2 ##.. .##. ....
    {0, 0, 0, 0, 0, 1, 1, 0, 0, 1, 1, 0}, // 3 .... .##. .##.
    {0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0}, // 4 .... .##. ....
    {0, 1, 0, 0, 0, 1, 1, 0, 0, 1, 0, 0}, // 5 .#.. .##. .#..
    {1, 1, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0}, // 6 ##.. .### ....
    {1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0}, // 7 ##.. .##. ....
    {1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}, // 8 ##.. .#.. ....
    {0, 1, 0, 0, 0, 1, 1, 0, 0, 1, 0, 0}, // 9 .#.. .##. .#..
    {1, 1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0}, // 10 ###. .##. ....
    {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, // 11 ##.. .... ....
    {0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0}, // 12 .... .##. ....
    {0, 1, 0, 0, 0, 1, 1, 0, 0, 1, 0, 0}, // 13 .#.. .##. .#..
    {0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0}, // 14 .... .##. ....
    {0, 1, 0, 0, 0, 1, 1, 0, 0, 1, 0, 0}, // 15 .#.. .##. .#..
    {1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}, // 16 ##.. .#.. ....
    {0, 0, 0, 0, 0, 1, 1, 0, 1, 1, 1, 0}, // 17 .... .##. ###.
    {0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}, // 18 .#.. .#.. ....
    {1, 1, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0}, // 19 ##.. ###. ....
    {0, 1, 0, 0, 1, 1, 1, 0, 1, 1, 1, 0}, // 20 .#.. ###. ###.
    {1, 1, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0}, // 21 ##.. .### ....
    {0, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 0}, // 22 .#.. #### ###.
    {1, 1, 0, 0, 1, 1, 1, 0, 1, 1, 0, 0}, // 23 ##.. ###. ##..
    {0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0}, // 24 .... .##. ....
    {0, 0, 0, 0, 0, 1, 1, 0, 1, 1, 0, 0}, // 25 .... .##. ##..
    {1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0}, // 26 #... .##. ....
    {0, 1, 0, 0, 0, 1, 1, 0, 0, 1, 0, 0}, // 27 .#.. .##. .#..
    {0, 1, 1, 0, 0, 1, 1, 1, 0, 1, 1, 0}, // 28 .##. .### .##.
    {1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 0}, // 29 ###. #### ###.
    {0, 1, 0, 0, 0, 1, 1, 0, 1, 1, 1, 0}, // 30 .#.. .##. ###.
    {1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 0}, // 31 ###. #### ###.
    {1, 1, 1, 0, 0, 1, 1, 0, 1, 1, 1, 0}, // 32 ###. .##. ###.
    {1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 0}, // 33 ###. #### ###.
    {1, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1}, // 34 #... #### ####
    {1, 1, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0}, // 35 ##.. #### #...
    {0, 1, 0, 0, 0, 1, 1, 0, 0, 1, 0, 0}, // 36 .#.. .##. .#..
    {1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 0}, // 37 #### ###. ###.
    {1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 0}, // 38 ###. #### ###.
    {1, 1, 1, 0, 1, 1, 1, 1, 0, 0, 0, 0}, // 39 ###. #### ....
    {1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0}, // 40 ##.. .##. ....
    {1, 1, 0, 0, 0, 1, 1, 0, 1, 1, 0, 0}, // 41 ##.. .##. ##..
    {1, 1, 1, 0, 0, 1, 1, 0, 1, 1, 1, 0}, // 42 ###. .##. ###.
    {1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 0}, // 43 ###. #### ###.
    {1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 0}, // 44 ###. #### ###.
    {1, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1, 0}, // 45 ###. ###. ###.
    {1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 0}, // 46 ###. #### ###.
    {1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0}, // 47 ##.. .##. ....
    {1, 1, 1, 0, 0, 1, 1, 0, 1, 1, 1, 0}, // 48 ###. .##. ###.
    {0, 0, 0, 0, 1, 1, 1, 0, 1, 1, 0, 0}, // 49 .... ###. ##..
    {1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0}, // 50 ##.. ##.. ##..
    {1, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1, 0}, // 51 ###. ###. ###.
    {1, 1, 0, 0, 0, 1, 1, 0, 1, 1, 0, 0}, // 52 ##.. .##. ##..
    {0, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 0}, // 53 .##. #### ###.
    {1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 0}, // 54 ###. #### ###.
    {1, 1, 0, 0, 1, 1, 1, 0, 1, 1, 0, 0}, // 55 ##.. ###. ##..
    {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, // 56 #... .... ....
    {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, // 57 #... .... ....
    {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, // 58 #... .... ....
    {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, // 59 #... .... ....
};

namespace {

constexpr int kWaterType = 40;
constexpr int kStreamMouthType = 56;
constexpr int kThickIceType = 431;
constexpr int kFrozenMouthType = 433;
constexpr int kOpenWaterType = 550;
constexpr int kStreamPage = 6;
constexpr int kFrozenStreamPage = 77;
constexpr int kMouthPage = 34;
constexpr int kFrozenMouthPage = 78;

constexpr uint32_t kBuildingBits = HEX_BUILDING | HEX_WOOD_BUILDING;

// December counts as winter for stream mouths, but DoesWaterFreeze takes only January and
// February, so in December a frozen mouth type can meet open water.
bool IsWinterMonth(int month) {
    return month == 12 || month == 1 || month == 2;
}

// Picks the ground type of the hexes round deep water, starting from a default of 466. The desert
// list comes last and overrides the earlier choice: desert at location 140 gives 366, while desert
// at a location that is not listed keeps what it had.
int ChooseShoreType() {
    const int climate = BattleClimate();
    const int month = BattleMonth();
    const int location = BattleLocation();
    int shore = 466;
    if (climate == kClimateWinter && !gJungle && (month == 1 || month == 2))
        shore = kThickIceType;
    else if (location == 100 && gJungle)
        shore = 285;
    else if (location == 84)
        shore = 366;
    if (climate == kClimateDesert) {
        switch (location) {
        case 148:
        case 153:
        case 171:
        case 145:
        case 20:
        case 34:
        case 72:
        case 159:
        case 174:
            shore = 434;
            break;
        case 140:
        case 143:
        case 146:
        case 150:
        case 151:
        case 154:
        case 162:
            shore = 366;
            break;
        case 155:
        case 161:
            shore = 350;
            break;
        default:
            break;
        }
    }
    return shore;
}

bool DoesWaterFreeze() {
    const int month = BattleMonth();
    if (BattleClimate() != kClimateWinter || gJungle || BattleZone() == kZoneJungle) return false;
    if (month != 1 && month != 2) return false;
    // A wide river stays open in these months unless IsRiverFrozen says otherwise.
    return !(gWideRiver == 1 && IsRiverFrozen() == 0);
}

// gRiver also holds hedgerow and trench pieces, so the page decides whether a piece is really a
// stream.
bool IsStreamPieceTile(int16_t tile) {
    if (tile < 0) return false;
    const int page = tile / kTilesPerPage;
    return page == kStreamPage || page == kFrozenStreamPage;
}

// A hex that has become water carries no slope.
void DropWaterSlope(BlockRec& hex, int terId) {
    // Frozen hexes have lost HEX_WATER, so the ice type and the height are tested as well as the
    // flags.
    if ((hex.flags & (HEX_STREAM | HEX_WATER)) || terId == kThickIceType || hex.height < 0)
        hex.flags &= ~HEX_SLOPE;
}

void MakeShore(int x, int y, int shoreType) {
    BlockRec& hex = BlockAt(x, y);
    // -1 puts the shore below dry ground but above the depth at which SettleHex starts deep water.
    // As the shore types are not 40 either, a shore hex does not grow a shore of its own when the
    // scan reaches it, and the water stops spreading.
    hex.height = -1;
    TerrainAt(x, y) = RandomBaseTile(shoreType);
    TerIdAt(x, y) = static_cast<int16_t>(shoreType);
    DropWaterSlope(hex, shoreType);
}

// The choices that depend on climate, month and location, made once per run so that all water of
// the run is treated alike.
struct WaterRun {
    int shoreType;
    bool freezes;
    int mouthType;
};

void MakeStreamMouth(int nx, int ny, const WaterRun& run) {
    // The water tile is derived from the stream piece, so this must happen before the piece is
    // removed in the next line.
    TerrainAt(nx, ny) = StreamTileToWaterTile(RiverAt(nx, ny));
    RiverAt(nx, ny) = -1;
    TerIdAt(nx, ny) = static_cast<int16_t>(run.mouthType);
    BlockAt(nx, ny).height = -1;
    DropWaterSlope(BlockAt(nx, ny), run.mouthType);
    for (int d = 0; d < 6; ++d) {
        int mx, my;
        NeighbourHex(d, nx, ny, &mx, &my);
        if (IsOffMapHex(mx, my)) continue;
        const int t = TerIdAt(mx, my);
        // Hexes below 0 that are already type 40 water or a frozen mouth are kept; the other
        // neighbours become shore, which surrounds the mouth.
        if (BlockAt(mx, my).height < 0 && (t == kWaterType || t == kFrozenMouthType)) continue;
        MakeShore(mx, my, run.shoreType);
    }
}

void SettleDeepWater(int x, int y, const WaterRun& run) {
    BlockRec& hex = BlockAt(x, y);
    // Bridges and rails are remembered first, because open water replaces all flags further down.
    // A hex with both bridge flags counts as a wooden bridge.
    const bool woodBridge = (hex.flags & HEX_WOOD_BRIDGE) != 0;
    const bool stoneBridge = !woodBridge && (hex.flags & HEX_STONE_BRIDGE) != 0;
    const bool rails = (hex.flags & (HEX_RAILWAY | HEX_TRAMLINES)) != 0;
    if (TerIdAt(x, y) == kWaterType && hex.height < -3) hex.height = -3;
    hex.density = 0;
    hex.obstacle = 0;
    if (run.freezes) {
        // How deep the ice reaches depends on the river: at -2 the hex freezes, at -3 only with a
        // wide river, and deeper hexes that are not type 40 stay as they are. Type 40 was brought
        // up to -3 just before.
        if (hex.height > -3 || (hex.height == -3 && gWideRiver)) {
            TerrainAt(x, y) = RandomBaseTile(kThickIceType);
            TerIdAt(x, y) = kThickIceType;
            hex.flags &= ~HEX_WATER;
            // With the ice type and height -2 the hex no longer passes the deep water test, so a
            // later run leaves it alone.
            hex.height = -2;
        }
    } else {
        TerrainAt(x, y) = RandomBaseTile(kWaterType);
        TerIdAt(x, y) = kWaterType;
        hex.flags = HEX_WATER;
        // Whatever ground it was, water of this type never lies below -3.
        if (hex.height < -3) hex.height = -3;
    }
    // A bridge flag comes back on open water only if its road or pavement piece is still there;
    // without the piece the hex ends up as plain water.
    const bool roadPiece = RoadAt(x, y) >= 0;
    const bool pavedPiece = PavedAt(x, y) >= 0;
    if (woodBridge && roadPiece) hex.flags |= HEX_WOOD_BRIDGE | (rails ? HEX_RAILWAY : 0u);
    // Tramlines count as rails here, so on open water a stone bridge with tramlines comes back
    // with HEX_RAILWAY.
    if (stoneBridge && rails && (roadPiece || pavedPiece)) hex.flags |= HEX_STONE_BRIDGE | HEX_RAILWAY;
    if (stoneBridge && !rails && pavedPiece) hex.flags |= HEX_STONE_BRIDGE;
    DropWaterSlope(hex, TerIdAt(x, y));

    for (int d = 0; d < 6; ++d) {
        int nx, ny;
        NeighbourHex(d, x, y, &nx, &ny);
        if (IsOffMapHex(nx, ny)) continue;
        const int16_t piece = RiverAt(nx, ny);
        // Stream pieces are tested before the height, so a stream that runs into deep water
        // becomes a mouth and not plain shore.
        if (IsStreamPieceTile(piece)) {
            MakeStreamMouth(nx, ny, run);
        } else if (BlockAt(nx, ny).height >= 0) {
            // Dry ground, with no line or with a hedgerow or trench piece, becomes shore.
            MakeShore(nx, ny, run.shoreType);
        }
        if (!run.freezes) {
            BlockRec& n = BlockAt(nx, ny);
            // Beside open water all neighbours on the map get the water flag, shore and mouths
            // included. Beside water in a freezing month they do not.
            n.flags |= HEX_WATER;
            DropWaterSlope(n, TerIdAt(nx, ny));
        }
    }
}

void SettleHex(int x, int y, const WaterRun& run) {
    BlockRec& hex = BlockAt(x, y);
    // Sinking comes first, so that the slope and depth tests below see the final height of a
    // stream hex. One that was at 5 goes to -1, which is not deep enough to be settled as deep
    // water.
    if ((hex.flags & HEX_STREAM) && hex.height >= 0) {
        hex.height = -1;
        hex.obstacle = 0;
        hex.density = 0;
    }
    DropWaterSlope(hex, TerIdAt(x, y));
    if (hex.flags & HEX_WOOD_BUILDING) {
        // The cover of a building is drawn anew on each run, from 14 up for wood and from 19 up
        // for stone, so it can change slightly when the pass is repeated.
        hex.obstacle = static_cast<int16_t>(14 + RandomBelow(5));
    } else if (hex.flags & HEX_BUILDING) {
        hex.obstacle = static_cast<int16_t>(19 + RandomBelow(5));
    }
    if ((hex.flags & kBuildingBits) && hex.density < 100) hex.density = 100;
    // Deep water is anything at -3 or lower, whatever its ground, and type 40 at any height.
    if (TerIdAt(x, y) == kWaterType || hex.height < -2) SettleDeepWater(x, y, run);
}

bool IsOpenWaterCentre(int x, int y) {
    // The hex must be type 40 at -3 or lower and its neighbours exactly at -3. Neighbours off the
    // map are ignored, so water at the map edge can pass too.
    if (TerIdAt(x, y) != kWaterType || BlockAt(x, y).height > -3) return false;
    for (int d = 0; d < 6; ++d) {
        int nx, ny;
        NeighbourHex(d, x, y, &nx, &ny);
        if (IsOffMapHex(nx, ny)) continue;
        if (BlockAt(nx, ny).height != -3) return false;
    }
    return true;
}

uint8_t gOpenWaterMark[MAP_HEXES];
// Building kind claimed for each hex: 0 none, 1 wooden, 2 stone. LevelHex sets an entry back to 0
// when the hex is done, so a value above 0 also means that its height is still to be settled.
int16_t gBuildingKind[MAP_HEXES];

// Kind of building (1 wooden, 2 stone) and footprint row of a gPaved tile; false for no building.
bool BuildingOfTile(int16_t tile, int* row, int* kind) {
    if (tile < 0) return false;
    const int page = tile / kTilesPerPage;
    // The frame within the page gives the plan row. Wooden page 26 uses it directly, stone page 27
    // starts nine rows later, so its frame 0 is row 9 and its frame 50 is row 59.
    const int frame = tile % kTilesPerPage;
    switch (page) {
    case 26:
        *row = frame;
        *kind = 1;
        break;
    case 27:
        *row = frame + 9;
        *kind = 2;
        break;
    case 25:
    case 29:
        *row = 59;
        *kind = frame < 30 ? 2 : 1;
        break; // single houses 0..29 are stone
    default:
        return false;
    }
    // Frames that would run past the table are refused. The outputs may already be written then,
    // so callers must look at the answer first.
    return *row < 60;
}

int16_t& KindAt(int x, int y) {
    return gBuildingKind[HexIndex(x, y)];
}

void ClaimFootprint(int x, int y, int row, int kind) {
    for (int c = 0; c < 12; ++c) {
        if (!gBuildingFootprint[row][c]) continue;
        // Hex rows are staggered, so the middle line moves one column left when the top line is on
        // an even row. Cell 5 of a plan at (10, 4) falls on (10, 5), and at (10, 5) it falls on
        // (11, 6).
        const int s = (c >= 4 && c <= 7 && (y & 1) == 0) ? -1 : 0;
        const int cx = x + c % 4 + s;
        const int cy = y + c / 4;
        if (IsOffMapHex(cx, cy)) continue;
        // The first claim stands. Where two plans overlap, the graphic met earlier in the column
        // by column scan decides the kind.
        if (KindAt(cx, cy) == 0) KindAt(cx, cy) = static_cast<int16_t>(kind);
    }
}

// Height of a hex levelled to the open ground round it.
void LevelHex(int x, int y) {
    int sum = 0, count = 0;
    for (int d = 0; d < 6; ++d) {
        int nx, ny;
        NeighbourHex(d, x, y, &nx, &ny);
        // Neighbours still waiting as building hexes are left out, as their heights are not
        // settled yet.
        if (IsOffMapHex(nx, ny) || KindAt(nx, ny) != 0) continue;
        sum += BlockAt(nx, ny).height;
        ++count;
    }
    // Whole-number division drops the fraction: 12, 13 and 15 give 13. With no open neighbour the
    // hex goes to 0.
    BlockAt(x, y).height = static_cast<int16_t>(count ? sum / count : 0);
    // From here on the hex counts as open ground, so the next building hex can take its level from
    // it. A large block is levelled inwards from hexes already done.
    KindAt(x, y) = 0;
}

} // namespace

int16_t StreamTileToWaterTile(int16_t tile) {
    if (tile < 0) return tile;
    const int page = tile / kTilesPerPage;
    // Moves the tile 28 pages on and keeps its frame, so the mouth has the same shape as the
    // stream piece it replaces.
    if (page == kStreamPage) return static_cast<int16_t>(tile + (kMouthPage - kStreamPage) * kTilesPerPage);
    if (page == kFrozenStreamPage)
        return static_cast<int16_t>(tile + (kFrozenMouthPage - kFrozenStreamPage) * kTilesPerPage);
    return tile;
}

void NormaliseMapHexes() {
    NormaliseMapHexesIn(0, 0, MapCols() - 1, MapRows() - 1);
}

// The range is cut to the map, so any corner values will do. Changes can reach beyond it: deep
// water on its edge alters its neighbours, and a stream mouth there alters hexes two steps away.
void NormaliseMapHexesIn(int x0, int y0, int x1, int y1) {
    x0 = x0 < 0 ? 0 : x0;
    y0 = y0 < 0 ? 0 : y0;
    x1 = x1 > MapCols() - 1 ? MapCols() - 1 : x1;
    y1 = y1 > MapRows() - 1 ? MapRows() - 1 : y1;
    WaterRun run;
    run.shoreType = ChooseShoreType();
    run.freezes = DoesWaterFreeze();
    // A beach or jungle map never gets the frozen mouth type.
    run.mouthType = (BattleClimate() == kClimateWinter && !gJungle && !gBeach && IsWinterMonth(BattleMonth()))
                        ? kFrozenMouthType
                        : kStreamMouthType;
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y)
            if (HasFlag(x, y, HEX_FIELD)) BlockAt(x, y).treeKind = 0;
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y)
            SettleHex(x, y, run);
    // The open water test compares heights with the neighbours, so it has to wait until the whole
    // range is settled.
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y)
            gOpenWaterMark[HexIndex(x, y)] = IsOpenWaterCentre(x, y) ? 1 : 0;
    for (int x = x0; x <= x1; ++x) {
        for (int y = y0; y <= y1; ++y) {
            if (!gOpenWaterMark[HexIndex(x, y)] || TerIdAt(x, y) != kWaterType) continue;
            TerrainAt(x, y) = RandomBaseTile(kOpenWaterType);
            // Only the type and picture change; the height stays at -3. When the water does not
            // freeze, a later run therefore turns the hex back to type 40 first and then judges it
            // again.
            TerIdAt(x, y) = kOpenWaterType;
        }
    }
}

void SyncBuildingHexes() {
    // Makes the building flags follow the graphics in gPaved. The order matters: claim the plans,
    // take rough ground out, drop flags with no graphic, then flag and level what was claimed.
    // Kinds start from 0 because a first claim is not overwritten.
    for (int x = 0; x < MapCols(); ++x)
        for (int y = 0; y < MapRows(); ++y)
            KindAt(x, y) = 0;
    for (int x = 0; x < MapCols(); ++x) {
        for (int y = 0; y < MapRows(); ++y) {
            int row, kind;
            // A graphic is stored at one hex but may cover several, so a hex without a tile of its
            // own can still be claimed here.
            if (BuildingOfTile(PavedAt(x, y), &row, &kind)) ClaimFootprint(x, y, row, kind);
        }
    }
    // Rough ground holds no building whatever its graphic; it counts as open ground.
    for (int x = 0; x < MapCols(); ++x)
        for (int y = 0; y < MapRows(); ++y)
            if (HasFlag(x, y, HEX_ROUGH)) KindAt(x, y) = 0;
    // Flags without a building first, so that the buildings are levelled to settled ground and
    // a second run finds nothing to change.
    for (int x = 0; x < MapCols(); ++x) {
        for (int y = 0; y < MapRows(); ++y) {
            BlockRec& hex = BlockAt(x, y);
            // Such a hex has the flag but no plan covers it. It loses flag and cover and takes the
            // mean height of the open hexes around it.
            if (KindAt(x, y) != 0 || !(hex.flags & kBuildingBits)) continue;
            hex.flags &= ~kBuildingBits;
            hex.obstacle = 0;
            hex.density = 0;
            LevelHex(x, y);
        }
    }
    for (int x = 0; x < MapCols(); ++x) {
        for (int y = 0; y < MapRows(); ++y) {
            const int kind = KindAt(x, y);
            if (kind == 0) continue;
            BlockRec& hex = BlockAt(x, y);
            // A hex that already has either flag keeps it, with its cover, even if the graphic is
            // of the other kind. Only its height is settled.
            if (!(hex.flags & kBuildingBits)) {
                if (kind == 1) {
                    hex.flags |= HEX_WOOD_BUILDING;
                    hex.obstacle = static_cast<int16_t>(14 + RandomBelow(5));
                } else {
                    hex.flags |= HEX_BUILDING;
                    hex.obstacle = 20;
                }
                hex.density = 110;
            }
            LevelHex(x, y);
        }
    }
    for (int x = 0; x < MapCols(); ++x) {
        for (int y = 0; y < MapRows(); ++y) {
            BlockRec& hex = BlockAt(x, y);
            // Stone wins when both flags are set; obstacle and density stay as they are.
            if ((hex.flags & kBuildingBits) == kBuildingBits) hex.flags &= ~HEX_WOOD_BUILDING;
        }
    }
}

int16_t FindFreeMapTextSlot() {
    // A slot is free when its text is empty. Slot 0 is never offered, and -1 tells the caller that
    // 1 to 99 are all taken.
    for (int slot = 1; slot <= 99; ++slot)
        if (gMapText[slot][0] == '\0') return static_cast<int16_t>(slot);
    return -1;
}
