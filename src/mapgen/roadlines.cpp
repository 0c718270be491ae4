// The four road and rail line drawers, one walk with a table of what each kind does.
#include "mapgen/roadlines.h"
#include "mapgen/fieldswoods.h"
#include "mapgen/groundpainters.h"
#include "mapgen/hexmap.h"
#include "mapgen/linepieces.h"
#include "data/mapaccess.h"
#include "data/mapsettings.h"
#include "mapgen/streamlines.h"
#include "view/terrainedges.h"
#include "data/terraintypes.h"
#include "rules/movement/movementcosts.h"

namespace {

constexpr uint32_t kRoadBits = HEX_PAVED_ROAD | HEX_SECONDARY_ROAD;
constexpr uint32_t kBuildingBits = HEX_BUILDING | HEX_WOOD_BUILDING;
constexpr int kMostCrossedPieces = 10;
constexpr int kWideCrossing = 22;

// What one kind of line does.
struct RoadLineKind {
    int kind;                    // RoadKind of the piece tables
    int16_t& (*layer)(int, int); // the layer of its pieces
    uint32_t flag;               // the line flag
    uint32_t bridgeFlags;        // the flags of a bridge hex
    uint32_t joinFlags;          // a hex with one of these is a road the line joins
    int16_t (*pick)(int, int, int*);
    int margin;        // the last column and row walked are gMaxX - margin and gMaxY - margin
    int treeDistance;  // roadside trees where the meander distance is above this; -1 none
    bool paved;        // shifts the layers where it crosses, runs straight pieces down the column
    bool merges;       // joins the pieces it crosses into junctions
    bool stopsAtTowns; // stops at town buildings on the way
};

const RoadLineKind kPavedLine{.kind = kRoadPaved,
                              .layer = PavedAt,
                              .flag = HEX_PAVED_ROAD,
                              .bridgeFlags = HEX_STONE_BRIDGE,
                              .joinFlags = HEX_SECONDARY_ROAD,
                              .pick = PickPavedTile,
                              .margin = 1,
                              .treeDistance = 2,
                              .paved = true,
                              .merges = true,
                              .stopsAtTowns = false};
const RoadLineKind kSecondaryLine{.kind = kRoadSecondary,
                                  .layer = RoadAt,
                                  .flag = HEX_SECONDARY_ROAD,
                                  .bridgeFlags = HEX_WOOD_BRIDGE,
                                  .joinFlags = HEX_PAVED_ROAD,
                                  .pick = PickSecondaryTile,
                                  .margin = 2,
                                  .treeDistance = 3,
                                  .paved = false,
                                  .merges = true,
                                  .stopsAtTowns = true};
const RoadLineKind kRailwayLine{.kind = kRoadRailway,
                                .layer = RoadAt,
                                .flag = HEX_RAILWAY,
                                .bridgeFlags = HEX_STONE_BRIDGE | HEX_RAILWAY,
                                .joinFlags = kRoadBits,
                                .pick = PickRailTile,
                                .margin = 2,
                                .treeDistance = -1,
                                .paved = false,
                                .merges = false,
                                .stopsAtTowns = true};
const RoadLineKind kTramLine{.kind = kRoadTramline,
                             .layer = RoadAt,
                             .flag = HEX_TRAMLINES,
                             .bridgeFlags = HEX_WOOD_BRIDGE | HEX_TRAMLINES,
                             .joinFlags = kRoadBits,
                             .pick = PickTramTile,
                             .margin = 2,
                             .treeDistance = -1,
                             .paved = false,
                             .merges = false,
                             .stopsAtTowns = true};

void PrepareLineHex(const RoadLineKind& k, int x, int y) {
    BlockRec& hex = BlockAt(x, y);
    if (hex.flags & k.joinFlags) {
        hex.flags |= k.flag;
        hex.obstacle = 0;
        hex.density = 0;
        return;
    }
    if (!(hex.flags & (kBuildingBits | HEX_TREES))) return;
    ClearHexBuilding(x, y);
    FieldAt(x, y) = -1;
    RoadAt(x, y) = -1;
    hex.flags = k.flag;
    hex.obstacle = 0;
    hex.density = 0;
}

int16_t PieceTile(const RoadLineKind& k, int code) {
    return RoadPieceTile(k.kind, code);
}

// Crossing water: deep water, ice and stream lines of the stream type.
bool IsCrossingWater(int x, int y) {
    const int t = TerIdAt(x, y);
    return (t == 11 && BlockAt(x, y).height < 0) || t == 432 || t == 431 || t == 40;
}

bool IsDryStoreHex(int x, int y) {
    return IsStoreHex(x, y) && BlockAt(x, y).height >= 0;
}

// The turn at a hex: straight on towards a goal in line and near; a meander (a left turn that
// the next hex undoes) when the goal is in line and 9 or more hexes away; else one step the
// shorter way, right when the line crosses wide water.
int ChooseRoadTurn(int d, int nd, int m, bool crossing) {
    if (nd == d && m < 9) return kTurnStraight;
    const int k = nd - d;
    if (k == 1 || k == 2 || k == -3 || k == -4 || k == -5 || crossing) return kTurnRight;
    return kTurnLeft;
}

struct RoadWalk {
    const RoadLineKind& k;
    int x0, y0, x1, y1;
    int x, y, d, nd, m;
    int steps = 0;
    int crossed = 0;

    bool AtGoal() const { return x == x1 && y == y1; }
    bool OnWalkedHex() const {
        return x >= 0 && y >= 0 && x <= MapCols() - k.margin && y <= MapRows() - k.margin;
    }
    void Aim() {
        m = HexDistance(x, y, x1, y1);
        nd = DirectionTowards(x, y, x1, y1);
    }
    void Step(int turn) {
        d = WrapDirection(d + turn);
        StepHex(d, 1, x, y);
    }
    int16_t& Layer() const { return k.layer(x, y); }
    BlockRec& Hex() const { return BlockAt(x, y); }
    // The meander distance: 0 unless the hex lies in open country away from the edges and a
    // draw allows it.
    void TestMeander() {
        const bool open = x >= 5 && x <= MapCols() - 6 && y >= 5 && y <= MapRows() - 6 &&
                          SectorCell(gTownGrid, x / 10, y / 10) == 0;
        if (!(open && RandomBelow(9) <= 1)) m = 0;
    }
    // Re-picks the two ends; the goal only when it lies on the map.
    int RepickEnds(bool goalFirst) {
        int joinDir = d;
        auto goal = [&] {
            if (!IsLineHex(x1, y1)) return;
            k.layer(x1, y1) = k.pick(x1, y1, &joinDir);
        };
        int unused;
        if (goalFirst) goal();
        k.layer(x0, y0) = k.pick(x0, y0, &unused);
        if (!goalFirst) goal();
        return joinDir;
    }
    // Pieces laid over the pieces already on the hexes the line meets, until it reaches free
    // ground, with the turn of each hex; false when it left its rows and columns, *done when it
    // reached its goal.
    bool CrossPieces(int& turn, bool crossing, bool* done) {
        *done = false;
        while (Layer() != -1 && crossed < kMostCrossedPieces) {
            ++crossed;
            const int16_t piece = PieceTile(k, RoadLinePiece(k.kind, d, turn));
            if (k.paved) {
                FieldAt(x, y) = RoadAt(x, y);
                RoadAt(x, y) = PavedAt(x, y);
                PavedAt(x, y) = piece;
            } else {
                FieldAt(x, y) = piece;
            }
            BlockRec& hex = Hex();
            hex.obstacle = 0;
            hex.density = 0;
            hex.flags |= k.flag;
            if (k.merges) MergeRoadPieces(x, y);
            if (AtGoal()) {
                RepickEnds(false);
                *done = true;
                return true;
            }
            Step(turn);
            if (!OnWalkedHex()) return false;
            Aim();
            turn = ChooseRoadTurn(d, nd, m, crossing);
        }
        return true;
    }
    // The two pieces that run the line straight down the goal's column; false when the hex is not
    // where that happens.
    bool LayColumnPieces() {
        const bool parity = (d == DIR_SOUTH_WEST && y % 2 == 0) || (d == DIR_WEST && y % 2 == 1);
        if (!(x == x1 && y < y1 - 2 && parity && IsDryStoreHex(x, y) && IsDryStoreHex(x, y - 1) &&
              IsDryStoreHex(x, y + 1)))
            return false;
        if (!k.paved && gTownArea[HexIndex(x, y)] != 0) return false;
        Layer() = PieceTile(k, RoadColumnPiece(k.kind, y));
        Hex().flags |= k.flag;
        ++y;
        const int16_t next = PieceTile(k, RoadColumnPiece(k.kind, y));
        if (k.paved) {
            if (PavedAt(x, y) == -1)
                PavedAt(x, y) = next;
            else if (RoadAt(x, y) == -1)
                RoadAt(x, y) = next;
            PrepareLineHex(k, x, y);
            Hex().flags |= k.flag;
        } else {
            Hex().flags |= k.flag;
            PrepareLineHex(k, x, y);
            if (RoadAt(x, y) == -1) {
                RoadAt(x, y) = next;
            } else if (PavedAt(x, y) == -1) {
                PavedAt(x, y) = next;
                Hex().flags |= k.flag;
            }
        }
        return true;
    }
};

int DrawRoadLine(const RoadLineKind& k, int x0, int y0, int x1, int y1, int prev) {
    if (!IsLineHex(x0, y0)) return -1;
    const int start = DirectionTowards(x0, y0, x1, y1);
    RoadWalk w{k, x0, y0, x1, y1, x0, y0, start, start, HexDistance(x0, y0, x1, y1)};
    if (IsTownBuildingHex(x0, y0)) return prev;
    PrepareLineHex(k, x0, y0);
    if (IsWaterGround(x0, y0)) {
        w.Hex().flags |= k.bridgeFlags;
        w.Layer() = PieceTile(k, RoadBridgePiece(k.kind, w.d));
    } else {
        w.Layer() = PieceTile(k, RoadLinePiece(k.kind, w.d, kTurnStraight));
        w.Hex().flags = (w.Hex().flags | k.flag) & ~HEX_IMPASSABLE;
    }
    w.Step(kTurnStraight);
    w.Aim();
    while (!w.AtGoal()) {
        ++w.steps;
        if (!w.OnWalkedHex()) return -1;
        if ((x0 == 0 && w.x > x1) || (y0 == 0 && w.y > y1)) return -1;
        w.TestMeander();
        int turn = ChooseRoadTurn(w.d, w.nd, w.m, false);
        if (k.treeDistance >= 0 && RandomBelow(10) < gGenTrees && w.m > k.treeDistance)
            PlaceRoadsideTrees(w.x, w.y);
        bool crossing;
        if (k.paved) {
            PrepareLineHex(k, w.x, w.y);
            crossing = WaterCrossingTooLong(w.d, w.x, w.y) != 0;
        } else {
            crossing = WaterCrossingTooLong(w.d, w.x, w.y) != 0;
            if (k.stopsAtTowns && IsTownBuildingHex(w.x, w.y)) return prev;
            PrepareLineHex(k, w.x, w.y);
        }
        bool done;
        if (!w.CrossPieces(turn, crossing, &done)) return -1;
        if (done) return w.d;
        PrepareLineHex(k, w.x, w.y);
        if (IsWaterGround(w.x, w.y)) {
            w.Layer() = PieceTile(k, RoadBridgePiece(k.kind, w.d));
            w.Hex().flags |= k.bridgeFlags;
            w.Step(kTurnStraight);
            w.m = HexDistance(w.x, w.y, x1, y1);
            if (k.paved) w.nd = DirectionTowards(w.x, w.y, x1, y1);
            if (w.steps > kLineStepLimit) break;
            continue;
        }
        if (w.LayColumnPieces()) {
            turn = kTurnStraight;
        } else if (k.paved && w.x == x1 && w.y < y1 - 2) {
            turn = kTurnStraight;
            w.Layer() = PieceTile(k, RoadLinePiece(k.kind, w.d, kTurnStraight));
            w.Hex().flags |= k.flag;
        } else {
            if (!k.paved) PrepareLineHex(k, w.x, w.y);
            w.Layer() = PieceTile(k, RoadLinePiece(k.kind, w.d, turn));
            w.Hex().flags |= k.flag;
        }
        w.Step(turn);
        w.Aim();
        if (k.stopsAtTowns && IsTownBuildingHex(w.x, w.y)) return prev;
        if (w.steps > kLineStepLimit) break;
    }
    // The goal takes its piece and, like every other hex of the line, the line's flags.
    if (IsLineHex(x1, y1)) {
        PrepareLineHex(k, x1, y1);
        BlockAt(x1, y1).flags |= IsWaterGround(x1, y1) ? k.bridgeFlags : k.flag;
    }
    return w.RepickEnds(true);
}

} // namespace

bool IsTownBuildingHex(int x, int y) {
    return IsStoreHex(x, y) && HasFlag(x, y, kBuildingBits) && gTownArea[HexIndex(x, y)] == 1;
}

void PreparePavedHex(int x, int y) {
    if (IsStoreHex(x, y)) PrepareLineHex(kPavedLine, x, y);
}
void PrepareSecondaryHex(int x, int y) {
    if (IsStoreHex(x, y)) PrepareLineHex(kSecondaryLine, x, y);
}
void PrepareRailwayHex(int x, int y) {
    if (IsStoreHex(x, y)) PrepareLineHex(kRailwayLine, x, y);
}
void PrepareTramlineHex(int x, int y) {
    if (IsStoreHex(x, y)) PrepareLineHex(kTramLine, x, y);
}

int WaterCrossingTooLong(int d, int x, int y) {
    int n = 0;
    while (IsStoreHex(x, y) && IsCrossingWater(x, y)) {
        ++n;
        if (TerIdAt(x, y) == 40 && gWideRiver == 1)
            ++n;
        else if (HasFlag(x, y, HEX_STREAM))
            n += 5;
        StepHex(d, 1, x, y);
        if (IsStoreHex(x, y) && HasFlag(x, y, HEX_STONE_BRIDGE | HEX_WOOD_BRIDGE)) n += 99;
    }
    if (IsLineHex(x, y)) {
        BlockRec& hex = BlockAt(x, y);
        if (hex.height < 0 && (hex.flags & HEX_SWAMP) && !(hex.flags & (kBuildingBits | HEX_STREAM))) {
            hex.flags &= ~HEX_SWAMP;
            LayGround(x, y, gBaseTerrain + 1);
            hex.height = 4;
            hex.obstacle = 0;
            BuildTerrainEdges();
        }
    }
    return n > kWideCrossing ? 1 : 0;
}

int DrawPavedRoad(int x0, int y0, int x1, int y1, int prev) {
    return DrawRoadLine(kPavedLine, x0, y0, x1, y1, prev);
}
int DrawSecondaryRoad(int x0, int y0, int x1, int y1, int prev) {
    return DrawRoadLine(kSecondaryLine, x0, y0, x1, y1, prev);
}
int DrawRailway(int x0, int y0, int x1, int y1, int prev) {
    return DrawRoadLine(kRailwayLine, x0, y0, x1, y1, prev);
}
int DrawTramline(int x0, int y0, int x1, int y1, int prev) {
    return DrawRoadLine(kTramLine, x0, y0, x1, y1, prev);
}
