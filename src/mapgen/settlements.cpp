// The building placer, yards, villages and towns.
#include "mapgen/settlements.h"
#include "mapgen/groundpainters.h"
#include "mapgen/hexfixup.h"
#include "mapgen/hexmap.h"
#include "mapgen/linepieces.h"
#include "mapgen/locationsettings.h"
#include "data/mapaccess.h"
#include "mapgen/mapgenerator.h"
#include "mapgen/streamlines.h"
#include "view/terrainedges.h"
#include "data/terraintypes.h"
#include "data/battlestate.h"

// clang-format off
const uint8_t gBuildingClass[kMultiHexBuildingIds] = {
    2, 2, 2, 2, 2, 2, 2, 2, 2,
    3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,
    1, 1, 1, 1, 1, 1,
    0, 0, 0, 0, 0,
    4, 4, 4, 4, 4, 4, 4,
    5, 5, 5, 5, 5, 5, 5, 5,
    6, 6, 6, 6, 6, 6, 6, 6, 6,
};
// clang-format on

int16_t gLockedHouseType = -1;
// Holds the last id drawn, not always the one placed: a locked type leaves it alone in
// ChooseMultiHexId and replaces only the placed id in PlaceHouse.
int16_t gLastHouseType = -1;

namespace {

constexpr uint32_t kLineBits = HEX_PAVED_ROAD | HEX_SECONDARY_ROAD | HEX_RAILWAY;
constexpr uint32_t kBuildingBits = HEX_BUILDING | HEX_WOOD_BUILDING;
constexpr int kWoodenPage = 26;
constexpr int kStonePage = 27;
constexpr int kHousePage = 29;
constexpr int kEasternHouseTile = 6250;
constexpr int kFirstWoodenHouse = 30;
// One above the 109 that both free-hex tests allow, so hexes covered by a multi-hex building
// refuse another one.
constexpr int kAnchorDensity = 110;
constexpr int kVillageCentreRedraws = 250;
constexpr int kTownTries = 1000;

// The cells are three rows of four, read from the anchor hex: cell c lies c % 4 columns right and
// c / 4 rows down. Id 6 thus covers the anchor, the hex to its right, and columns 1 and 2 of the
// next row.
struct FootprintRow {
    int id;
    uint8_t cells[12];
};
// The ids whose placement covers other hexes than their graphic's footprint.
constexpr FootprintRow kPlacementRows[] = {
    {6, {1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0}},  {12, {1, 1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0}},
    {16, {1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0}}, {17, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}},
    {19, {1, 1, 0, 0, 1, 1, 1, 0, 1, 1, 0, 0}}, {21, {1, 1, 1, 0, 0, 1, 1, 1, 0, 1, 0, 0}},
    {23, {1, 1, 0, 0, 0, 1, 1, 0, 1, 1, 1, 0}},
};

// 10, 30 and 333 are the swamp bank types WidenRiver lays, and 40 is its deep water; its dry bank
// types are not listed and can be built on.
bool IsWetOrIceType(int t) {
    return t == 10 || t == 30 || t == 333 || t == 431 || t == 40 || t == 550;
}

bool IsRoughOrPaddy(int x, int y) {
    return IsRoughTerrainType(x, y) != 0 || IsPaddyGroupType(x, y) != 0;
}

bool IsFreeBuildingHex(int x, int y) {
    const BlockRec& hex = BlockAt(x, y);
    if (FieldAt(x, y) != -1 || RiverAt(x, y) != -1 || hex.density > 109 || (hex.flags & kLineBits))
        return false;
    // The building flag counts only together with a piece in gPaved, so a flag left on a hex
    // without one does not block it.
    if ((hex.flags & kBuildingBits) && PavedAt(x, y) == -1) return false;
    return !IsWetOrIceType(TerIdAt(x, y)) && !IsRoughOrPaddy(x, y);
}

bool IsFreeBlockHex(int x, int y) {
    const BlockRec& hex = BlockAt(x, y);
    if (RoadAt(x, y) != -1 || PavedAt(x, y) != -1 || FieldAt(x, y) != -1 || RiverAt(x, y) != -1) return false;
    // LayOutTownSquare fills a block before it lays the street at the next multiple of ten, so the
    // empty layers give no sign of that street. Refusing column and row 9 holds the anchor to
    // column 6 at most, whose four-wide footprint then ends at column 9, just short of the street.
    if (x % 10 > 8 || y % 10 > 8 || hex.density > 109 || (hex.flags & (kBuildingBits | HEX_RAILWAY)))
        return false;
    return !IsWetOrIceType(TerIdAt(x, y)) && !IsRoughOrPaddy(x, y);
}

// Code 1 is a mixture of all classes but the wooden class 2; the other codes take just their own
// class.
bool ClassFitsCode(int id, int code) {
    const int c = gBuildingClass[id];
    return code == 1 ? c != 2 : c == code;
}

// Whether the square of storage hexes has a hex for which the test holds.
template <typename Test> bool AnyStoreHex(int x0, int y0, int x1, int y1, Test test) {
    for (int i = x0; i <= x1; ++i)
        for (int j = y0; j <= y1; ++j)
            if (IsStoreHex(i, j) && test(i, j)) return true;
    return false;
}

// The redraw ends because codes 0 to 6 each have fitting ids in gBuildingClass; another code would
// loop for ever. A lock is returned as it is, without the class test, but code 2 refuses ids from
// 18 on because the caller can map only 9 to 17 onto wooden rows.
int ChooseMultiHexId(int code) {
    const int lock = gLockedHouseType;
    if (lock >= 0 && lock < kMultiHexBuildingIds && !(code == 2 && lock >= 18)) return lock;
    int id;
    do {
        id = RandomBelow(kMultiHexBuildingIds);
        gLastHouseType = static_cast<int16_t>(id);
    } while (!ClassFitsCode(id, code));
    return id;
}

void PlaceMultiHexBuilding(int x, int y, int code) {
    // The railway test holds for every gBuildingSize, while the test for free ground below is
    // waived at 2. Hexes off the map do not count in either.
    if (AnyStoreHex(x - 2, y - 2, x + 4, y + 4, [](int i, int j) { return HasFlag(i, j, HEX_RAILWAY); }))
        return;
    if (AnyStoreHex(x - 1, y - 1, x + 2, y + 2, [](int i, int j) { return !IsFreeBlockHex(i, j); }) &&
        gBuildingSize != 2)
        return;
    const int id = ChooseMultiHexId(code);
    // Wooden buildings lie on their own page; code 2 takes locked ids 9..17 as wooden 0..8.
    const int row = code == 2 && id >= 9 ? id - 9 : id;
    const bool wooden = row < 9;
    const int page = wooden ? kWoodenPage : kStonePage;
    const int frame = wooden ? row : row - 9;
    int rise = 12;
    if (wooden)
        rise = 10;
    else if (code == 1)
        rise = 13;
    else if (code == 3)
        rise = 11;
    // The anchor gets its tile before the footprint loop, so the loop finds it filled and leaves
    // it.
    PavedAt(x, y) = static_cast<int16_t>(page * kTilesPerPage + frame);
    BlockAt(x, y).density = kAnchorDensity;
    RoadAt(x, y) = -1;
    const uint8_t* cells = PlacementFootprint(row);
    for (int c = 0; c < 12; ++c) {
        const int hx = x + c % 4, hy = y + c / 4;
        // Cells over the map's edge are skipped, so a building there is cut off and not refused.
        if (cells[c] == 0 || !IsLineHex(hx, hy)) continue;
        BlockRec& hex = BlockAt(hx, hy);
        hex.flags |= wooden ? HEX_WOOD_BUILDING : HEX_BUILDING;
        hex.obstacle = static_cast<int16_t>(hex.obstacle + (wooden ? 15 : 20) + RandomShift(6, 6));
        hex.height = static_cast<int16_t>(hex.height + rise);
        // The density tells the place within the building: row 2, column 1 gives 110 + 20 + 1 =
        // 131.
        hex.density = static_cast<int16_t>(kAnchorDensity + 10 * (c / 4) + c % 4);
        RoadAt(hx, hy) = -1;
        FieldAt(hx, hy) = -1;
        // -2 marks a covered hex without a graphic of its own; being other than -1, it reads as
        // occupied in the free-hex tests.
        if (PavedAt(hx, hy) == -1) PavedAt(hx, hy) = -2;
    }
    // Both draws come before the test of gBuildingSize, so they use up random numbers even when no
    // yard is laid.
    const int yardX = x + RandomBelow(3) - 1;
    const int yardY = y + RandomBelow(3) - 1;
    if (gBuildingSize != 0) return;
    PaveYardHex(yardX, yardY);
    for (int d = 0; d < 6; ++d) {
        int nx, ny;
        NeighbourHex(d, yardX, yardY, &nx, &ny);
        if (IsInnerHex(nx, ny)) PaveYardHex(nx, ny);
    }
}

// Ids below 30 are stone and the rest wooden, so code 8 forces stone and code 9 wood. Otherwise
// the level decides: level 1 draws 25 to 94, nearly all wooden, while cities and levels from 5 on
// draw stone, with wood in 18 of 99 cases and more often in the jungle.
int ChooseHouseId(int code) {
    if (code == 8) return RandomBelow(30);
    if (code == 9) return 30 + RandomBelow(70);
    int id = RandomBelow(99);
    if (gSettlementLevel == 1) {
        id = 25 + RandomBelow(70);
    } else if (gCityMap == 1 || gSettlementLevel >= 5) {
        id = RandomBelow(30);
        if (RandomBelow(99) > 80) id = 30 + RandomBelow(70);
        if (BattleZone() == kZoneJungle && RandomBelow(99) > 66) id = 30 + RandomBelow(70);
    }
    return id;
}

void PlaceHouse(int x, int y, int code) {
    int id = ChooseHouseId(code);
    gLastHouseType = static_cast<int16_t>(id);
    if (gLockedHouseType >= 0 && gLockedHouseType < kHouseIds) id = gLockedHouseType;
    PavedAt(x, y) = static_cast<int16_t>(
        (gMiddleEastBuildings == 1 ? kEasternHouseTile : kHousePage * kTilesPerPage) + id);
    BlockRec& hex = BlockAt(x, y);
    hex.obstacle = static_cast<int16_t>(hex.obstacle + 10 + RandomShift(4, 4));
    hex.density = 100;
    RoadAt(x, y) = -1;
    FieldAt(x, y) = -1;
    // Decided by the final id, after the lock, so that flag and ground type agree with the tile.
    const bool stone = id < kFirstWoodenHouse;
    hex.flags |= stone ? HEX_BUILDING : HEX_WOOD_BUILDING;
    TerIdAt(x, y) = stone ? 46 : 45;
}

// Puts a street or bridge piece on a hex: into gPaved when that is empty or holds it, else into
// gRoad likewise, else in place of gRoad's piece, which moves to gField.
void PlaceStreetPiece(int x, int y, int16_t tile) {
    if (PavedAt(x, y) == -1 || PavedAt(x, y) == tile) {
        PavedAt(x, y) = tile;
    } else if (RoadAt(x, y) == -1 || RoadAt(x, y) == tile) {
        RoadAt(x, y) = tile;
    } else {
        FieldAt(x, y) = RoadAt(x, y);
        RoadAt(x, y) = tile;
    }
}

void LayStreetCrossing(int x, int y, bool insideSquare) {
    if (!insideSquare || PavedAt(x, y) != -1) return;
    // A block corner gets both pieces, the first in gPaved and the second in gRoad when that is
    // free: at (20, 30) first 1026, then 1030.
    if (y % 10 == 0) PlaceStreetPiece(x, y, RailTileId(1026));
    if (x % 10 == 0) PlaceStreetPiece(x, y, RailTileId(y % 2 == 1 ? 1031 : 1030));
    BlockAt(x, y).flags |= HEX_STONE_BRIDGE;
}

void LayStreet(int x, int y) {
    BlockRec& hex = BlockAt(x, y);
    // The street takes over the hex, so trees and buildings lose their flags, obstacle and density
    // along with the piece in gRoad.
    for (uint32_t bit : {HEX_TREES, HEX_BUILDING, HEX_WOOD_BUILDING}) {
        if (!(hex.flags & bit)) continue;
        hex.obstacle = 0;
        hex.density = 0;
        hex.flags &= ~bit;
        RoadAt(x, y) = -1;
    }
    // Corners take 1012 and streets along a row 988; streets down a column alternate by row, so
    // (20, 34) takes 1006 and (20, 35) takes 1007.
    int code = y % 2 == 0 ? 1006 : 1007;
    if (x % 10 == 0 && y % 10 == 0)
        code = 1012;
    else if (y % 10 == 0)
        code = 988;
    // The older pieces move down one layer so that MergeRoadPieces sees the street on top of them.
    // The order matters: gRoad must be saved in gField before gPaved overwrites it.
    FieldAt(x, y) = RoadAt(x, y);
    RoadAt(x, y) = PavedAt(x, y);
    PavedAt(x, y) = RailTileId(code);
    MergeRoadPieces(x, y);
    // Brings the former road piece back from gField and drops what the merge left in gRoad.
    RoadAt(x, y) = FieldAt(x, y);
    FieldAt(x, y) = -1;
    hex.flags |= HEX_PAVED_ROAD;
    PaveYardHex(x, y);
    for (int d = 0; d < 6; ++d) {
        int nx, ny;
        NeighbourHex(d, x, y, &nx, &ny);
        if (IsInnerHex(nx, ny) && RandomBelow(99) < 25) PaveYardHex(nx, ny);
    }
}

// Roughly one town in ten gets code 1, three in ten code 3 and the rest code 2. Code 0 is drawn at
// most once while gGenBigTown is set, since drawing it clears the mark.
int ChooseTownBuildingCode() {
    int b = 2;
    if (RandomBelow(99) < 10)
        b = 1;
    else if (RandomBelow(99) < 33)
        b = 3;
    if (gGenBigTown > 0 && RandomBelow(99) < 50) {
        b = 0;
        gGenBigTown = 0;
    }
    return b;
}

// The centre of a town away from the objectives: a 10-hex block corner on a paved piece, drawn
// near an edge on maps of few towns. False when no such corner turned up.
bool DrawTownCentre(int n, int* x, int* y, int* r) {
    const int cols = MapCols(), rows = MapRows();
    for (int tries = 0; tries < kTownTries;) {
        *x = RandomBelow(static_cast<int16_t>(cols));
        *y = RandomBelow(static_cast<int16_t>(rows));
        // For the first 80 tries on maps of few towns the draw leans to the edges; the rounding
        // below then moves the values to a corner: with 100 columns, 97 becomes 90, and row 1
        // becomes 0.
        if (n < 6 && tries < 80) {
            if (RandomBelow(99) < 25)
                *x = 2;
            else if (RandomBelow(99) < 30)
                *x = cols - 3;
            else if (RandomBelow(99) < 35)
                *y = 1;
            else if (RandomBelow(99) < 40)
                *y = TruncatedShare(rows, 0.78);
        }
        *r = 15 + RandomBelow(5);
        *x = *x / 10 * 10;
        *y = *y / 10 * 10;
        // From the 99th try on, a wet area is accepted too, so that river maps can still get a
        // town.
        ++tries;
        // Dryness draws nothing, so it is asked only of a corner on a paved piece.
        if (IsStoreHex(*x, *y) && PavedAt(*x, *y) != -1 && (tries >= 99 || IsAreaDry(*x, *y, *r)))
            return true;
    }
    return false;
}

void LayOutTown(int x, int y, int r) {
    // 3 is over the limit of 2 up to which the road networks take a sector, and being other than 0
    // it also stops road lines from meandering there.
    MarkSectorCell(gTownGrid, x / 10, y / 10, 3);
    LayOutTownSquare(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(r));
    TraceGeneratorStep("LayOutTownSquare", {x, y, r});
}

} // namespace

const uint8_t* PlacementFootprint(int id) {
    for (const FootprintRow& row : kPlacementRows)
        if (row.id == id) return row.cells;
    return gBuildingFootprint[id >= 0 && id < kMultiHexBuildingIds ? id : 0];
}

void PaveYardHex(int x, int y) {
    // The flags are replaced below, not added to, so a road or railway hex must be turned away
    // first or it would lose its line flag.
    if (!IsLineHex(x, y) || RiverAt(x, y) != -1 || HasFlag(x, y, kLineBits)) return;
    const bool plainGround = gCityMap == 0 && (gJungle == 1 || gAridTerrain == 1 || gSavannahTerrain == 1);
    LayGround(x, y, plainGround ? 450 : gPavementType);
    BlockRec& hex = BlockAt(x, y);
    hex.flags = HEX_PAVED_GROUND;
    hex.height = 0;
}

void PlaceBuilding(int x, int y, int code) {
    if (code < 0 || !IsLineHex(x, y)) return;
    // Codes 0 to 6 are multi-hex buildings and 7 upwards single houses; PlaceHouse still gets the
    // full code, because 8 and 9 choose stone or wood.
    const int c = code > 7 ? 7 : code;
    const BlockRec& hex = BlockAt(x, y);
    if (hex.flags & HEX_RAILWAY) return;
    // Only houses in the generator need this: IsFreeBuildingHex does not look at gRoad and lets a
    // piece in gPaved pass when no building flag is set.
    if (gInEditor == 0 && gBuildingSize == 0 && c == 7 &&
        ((hex.flags & kLineBits) || TerIdAt(x, y) == 40 || TerIdAt(x, y) == 431 || PavedAt(x, y) != -1 ||
         RoadAt(x, y) != -1))
        return;
    if (!IsFreeBuildingHex(x, y) && gBuildingSize != 2) return;
    // Has to come before the placers, which both read the lock, so that at size 0 the type is
    // drawn afresh.
    if (gBuildingSize == 0) gLockedHouseType = -1;
    if (c < 7)
        PlaceMultiHexBuilding(x, y, c);
    else
        PlaceHouse(x, y, code);
}

void PlaceVillages(int16_t urbanisation) {
    const int u = urbanisation;
    if (u < 1) return;
    const int villages = u * RollDie(6);
    const int cols = MapCols(), rows = MapRows();
    for (int v = 0; v < villages; ++v) {
        int x = gScenario.vhX[0], y = gScenario.vhY[0];
        // Below urbanisation 4 the first village stands on the first objective, whether or not a
        // road passes there.
        if (!(v == 0 && u < 4)) {
            for (int rejected = 0;; ++rejected) {
                x = 2 + RandomBelow(static_cast<int16_t>(cols - 2));
                y = 2 + RandomBelow(static_cast<int16_t>(rows - 2));
                const bool onRoad = RoadAt(x, y) != -1 || PavedAt(x, y) != -1;
                // A centre needs a road or paved piece outside the towns; after 250 rejected draws
                // the next one is taken as it is.
                if ((onRoad && gTownArea[HexIndex(x, y)] == 0) || rejected >= kVillageCentreRedraws) break;
            }
        }
        // Must be read before the houses are placed, since a house on the centre fills gPaved and
        // would look like a paved road.
        const bool paved = IsStoreHex(x, y) && PavedAt(x, y) != -1;
        auto inVillage = [&](int k, int l) { return k > 1 && k < cols - 2 && l > 1 && l < rows - 2; };
        // Each of the 25 hexes tries a house with a chance of u + 1 in 15: at urbanisation 4 one
        // in three, or about eight tries a village.
        for (int k = x - 2; k <= x + 2; ++k)
            for (int l = y - 2; l <= y + 2; ++l)
                if (inVillage(k, l) && RandomBelow(15) < u + 1) PlaceBuilding(k, l, 7);
        if (!paved) continue;
        for (int k = x - 1; k <= x + 1; ++k)
            for (int l = y - 1; l <= y + 1; ++l)
                if (inVillage(k, l) && RandomBelow(5) < u + 1) PaveYardHex(k, l);
    }
}

// One walk marks the area, fills the blocks and lays the streets; a second scatters single houses.
// Streets follow the map's own multiples of ten, not the centre, so the streets of towns that
// touch line up.
void LayOutTownSquare(int16_t cx, int16_t cy, int16_t r) {
    const int b = ChooseTownBuildingCode();
    for (int x = cx - r; x <= cx + r; ++x) {
        for (int y = cy - r; y <= cy + r; ++y) {
            if (!IsInnerHex(x, y)) continue;
            gTownArea[HexIndex(x, y)] = 1;
            if (x % 10 != 0 && y % 10 != 0) {
                // Building only from odd rows leaves gaps between the anchors.
                if (y % 2 == 1) PlaceBuilding(x, y, b);
                continue;
            }
            const bool crossing = HasFlag(x, y, HEX_STREAM | HEX_RAILWAY | HEX_WATER) || TerIdAt(x, y) == 431;
            if (crossing)
                LayStreetCrossing(x, y, cx - r < x && x < cx + r && cy - r < y && y < cy + r);
            else
                LayStreet(x, y);
        }
    }
    RefitLineTiles();
    // A town of code 0 keeps its large buildings and gets no houses in between.
    if (b == 0) return;
    // Runs after the streets are laid, so houses fill only what is left. b + 7 makes code 1 stone
    // houses, code 2 wooden ones, and code 3 a choice by settlement level.
    for (int x = cx - r; x <= cx + r; ++x)
        for (int y = cy - r; y <= cy + r; ++y)
            if (IsInnerHex(x, y) && RoadAt(x, y) == -1 && RandomBelow(99) < 15) PlaceBuilding(x, y, b + 7);
}

void PlaceTowns(int16_t urbanisation) {
    const int n = urbanisation;
    if (n < 5) return;
    const bool big = MapCols() > 120 || MapRows() > 120;
    static constexpr int kObjectiveOfTown[3] = {0, 7, 14};
    // Large maps run an extra sweep first, with drawn centres alone. With n = 6 that is up to
    // seven towns, followed by three at the objectives and up to four more drawn ones.
    for (int sweep = big ? 0 : 1; sweep < 2; ++sweep) {
        for (int i = 0; i <= n; ++i) {
            int x, y, r;
            if (i <= 2 && sweep == 1) {
                x = gScenario.vhX[kObjectiveOfTown[i]];
                y = gScenario.vhY[kObjectiveOfTown[i]];
                r = 15 + RandomBelow(5);
            } else if (!DrawTownCentre(n, &x, &y, &r)) {
                continue;
            }
            LayOutTown(x, y, r);
        }
    }
}

// Looks one hex beyond the town's radius, so r = 15 checks a square of 33 by 33. Low river banks
// at height -1 count as wet, and hexes outside the inner map are passed over.
int IsAreaDry(int x, int y, int r) {
    for (int i = x - (r + 1); i <= x + r + 1; ++i)
        for (int j = y - (r + 1); j <= y + r + 1; ++j)
            if (IsInnerHex(i, j) && BlockAt(i, j).height < 0) return 0;
    return 1;
}
