// Hedgerow and trench lines.
#include "mapgen/hedgetrenchlines.h"
#include "mapgen/groundpainters.h"
#include "mapgen/linepieces.h"
#include "data/mapaccess.h"
#include "mapgen/streamlines.h"
#include "view/terrainedges.h"
#include "data/orderstate.h"
#include "data/battlestate.h"

namespace {

constexpr uint32_t kBuildingBits = HEX_BUILDING | HEX_WOOD_BUILDING;

bool IsPlainWater(int x, int y) {
    // The flags must equal HEX_WATER exactly, so water with a bridge or any other flag does not
    // count as plain.
    return BlockAt(x, y).flags == HEX_WATER;
}

int BankRaise() {
    return RollDie(2) + 3;
}

// A hedgerow hex: a bank 4 or 5 high with an obstacle of 4 or 5.
void RaiseHedgeBank(int x, int y) {
    BlockRec& hex = BlockAt(x, y);
    // The raise is added to the present height, so each call lifts the hex further: 10 becomes 14
    // or 15. Height and obstacle use separate draws and may differ by one.
    hex.height = static_cast<int16_t>(hex.height + BankRaise());
    hex.obstacle = static_cast<int16_t>(BankRaise());
    hex.density = 20;
    hex.flags = HEX_HEDGEROW;
}

// ---- Build points of the trench lines ----

bool IsPaidLine() {
    return gInEditor == 0;
}

// The build points of the side giving orders; a side number out of range has none.
int16_t* SideBuildPoints() {
    return IsSide(gOrdersSide) ? &gMineBuy2[gOrdersSide] : nullptr;
}

// In the editor points are never used up. Outside it, orders from a side out of range count as
// having no points, so no trench is dug.
bool AreBuildPointsUsedUp() {
    if (!IsPaidLine()) return false;
    const int16_t* points = SideBuildPoints();
    return points == nullptr || *points <= 0;
}

// A hex that was not a trench before costs a point.
void PayForTrenchHex(bool wasTrench) {
    int16_t* points = SideBuildPoints();
    // The count is lowered only from 1 or more, so it never drops below 0 here.
    if (!IsPaidLine() || points == nullptr || wasTrench || *points <= 0) return;
    --*points;
}

// Assigning the flags drops everything else the hex had. The height stays, and the trench piece in
// gRiver is left to the caller.
void DigTrenchHex(int x, int y, int density) {
    BlockRec& hex = BlockAt(x, y);
    RoadAt(x, y) = -1;
    FieldAt(x, y) = -1;
    hex.obstacle = static_cast<int16_t>(RandomBelow(2));
    hex.density = static_cast<int16_t>(density);
    hex.flags = HEX_TRENCH;
}

// The goal hex of a trench line: trees and buildings go.
void ClearTrenchGoal(int x, int y) {
    // The tree flag stays set at this point; DigTrenchHex follows in both places that call this
    // and replaces the flags.
    if (HasFlag(x, y, HEX_TREES)) {
        RoadAt(x, y) = -1;
        FieldAt(x, y) = -1;
        BlockAt(x, y).density = 0;
    }
    if (HasFlag(x, y, kBuildingBits)) ClearHexBuilding(x, y);
}

} // namespace

int DrawHedgerow(int x0, int y0, int x1, int y1, int) {
    if (!IsLineHex(x0, y0)) return -1;
    MarkLineSector(x0, y0);
    int joinDir;
    if (!IsPlainWater(x0, y0)) PickHedgeTile(x0, y0, &joinDir);
    LineWalk w = StartLineWalk(x0, y0, x1, y1);
    // The direction comes from StartLineWalk, so the walk must be started before the first piece
    // can be chosen.
    RiverAt(x0, y0) = HedgeTileId(WaterLinePiece(w.dir, kTurnStraight));
    BlockAt(x0, y0).flags = HEX_HEDGEROW;
    BlockAt(x0, y0).height = static_cast<int16_t>(BlockAt(x0, y0).height + BankRaise());
    if (StepLine(w, kTurnStraight)) {
        while (!IsAtLineGoal(w)) {
            int turn;
            // Giving up here does not undo anything: the hexes laid so far keep their hedge.
            if (!ChooseWalkTurn(w, &turn)) return -1;
            BlockRec& hex = BlockAt(w.x, w.y);
            if (hex.flags & HEX_TREES) {
                hex.flags = HEX_HEDGEROW;
                RoadAt(w.x, w.y) = -1;
                FieldAt(w.x, w.y) = -1;
                hex.obstacle = 0;
                hex.density = 20;
                RaiseHedgeBank(w.x, w.y);
            }
            if (hex.flags & kBuildingBits) ClearHexBuilding(w.x, w.y);
            // Water leaves a gap in the hedge.
            if (hex.height >= 0) {
                RiverAt(w.x, w.y) = HedgeTileId(WaterLinePiece(w.dir, turn));
                RaiseHedgeBank(w.x, w.y);
            }
            if (!StepLine(w, turn)) continue;
            MarkLineSector(w.x, w.y);
            // The barrier test comes before the goal test, so a goal on barrier ground also ends
            // the line with -1.
            if (IsLineBarrierTile(TerrainAt(w.x, w.y))) return -1;
            if (!IsAtLineGoal(w)) continue;
            const bool water = BlockAt(w.x, w.y).height < 0;
            // 99 means that the picker named no direction to join.
            joinDir = 99;
            if (!water) {
                RiverAt(w.x, w.y) = PickHedgeTile(w.x, w.y, &joinDir);
                RaiseHedgeBank(w.x, w.y);
            }
            // A goal in water or one that joins something is finished. Otherwise the loop ends at
            // its own goal test and RepickLineEnds settles both ends.
            if (water || joinDir < 99) return w.dir;
        }
    }
    return RepickLineEnds(w, PickHedgeTile);
}

int DrawTrenchLine(int x0, int y0, int x1, int y1, int) {
    if (AreBuildPointsUsedUp() || !IsLineHex(x0, y0)) return -1;
    MarkLineSector(x0, y0);
    int joinDir;
    if (!IsPlainWater(x0, y0)) PickTrenchTile(x0, y0, &joinDir);
    // Payment comes before the flag is set, because afterwards the start hex would look like an
    // old trench and cost nothing. With 3 points on fresh ground the start and two more hexes are
    // dug, and then the line stops with -1.
    PayForTrenchHex(HasFlag(x0, y0, HEX_TRENCH));
    LineWalk w = StartLineWalk(x0, y0, x1, y1);
    RiverAt(x0, y0) = TrenchTileId(WaterLinePiece(w.dir, kTurnStraight));
    BlockAt(x0, y0).flags = HEX_TRENCH;
    BlockAt(x0, y0).obstacle = static_cast<int16_t>(RandomBelow(2));
    if (!StepLine(w, kTurnStraight)) return w.dir;
    while (!IsAtLineGoal(w)) {
        int turn;
        if (!ChooseWalkTurn(w, &turn) || AreBuildPointsUsedUp()) return -1;
        BlockRec& hex = BlockAt(w.x, w.y);
        // Whether the hex was dug before is taken before trees give way to the trench, so that
        // every new trench hex is paid for.
        const bool wasTrench = (hex.flags & HEX_TRENCH) != 0;
        if (hex.flags & HEX_TREES) {
            hex.flags = HEX_TRENCH;
            RoadAt(w.x, w.y) = -1;
            FieldAt(w.x, w.y) = -1;
            hex.obstacle = static_cast<int16_t>(RandomBelow(2));
            hex.density = 0;
        }
        if (hex.flags & kBuildingBits) ClearHexBuilding(w.x, w.y);
        // Water is neither dug nor paid for, so the trench has a gap there and goes on beyond it.
        if (hex.height >= 0) {
            PayForTrenchHex(wasTrench);
            RiverAt(w.x, w.y) = TrenchTileId(WaterLinePiece(w.dir, turn));
            DigTrenchHex(w.x, w.y, 20);
        }
        if (!StepLine(w, turn)) continue;
        MarkLineSector(w.x, w.y);
        // Outside the editor the line runs on to the goal, as long as the points last.
        if (IsPaidLine()) {
            if (AreBuildPointsUsedUp()) return -1;
            // This skips the barrier and goal handling below. In play the goal hex is therefore
            // dug and paid for after the loop.
            continue;
        }
        if (IsLineBarrierTile(TerrainAt(w.x, w.y))) return -1;
        if (!IsAtLineGoal(w)) continue;
        const bool water = BlockAt(w.x, w.y).height < 0;
        // As in DrawHedgerow, 99 means no join was found. The loop then ends, and the editor's
        // goal hex is picked and dug once more below, at no cost.
        joinDir = 99;
        if (!water) {
            RiverAt(w.x, w.y) = PickTrenchTile(w.x, w.y, &joinDir);
            ClearTrenchGoal(w.x, w.y);
            DigTrenchHex(w.x, w.y, 0);
        }
        if (water || joinDir < 99) return w.dir;
    }
    if (!IsLineHex(x1, y1)) return -1;
    if (BlockAt(x1, y1).height >= 0) {
        // The goal needs a point in hand even when it is already a trench, although it would not
        // be charged.
        if (AreBuildPointsUsedUp()) return -1;
        PayForTrenchHex(HasFlag(x1, y1, HEX_TRENCH));
        RiverAt(x1, y1) = PickTrenchTile(x1, y1, &joinDir);
        ClearTrenchGoal(x1, y1);
        // Density is 0 at the goal, against 20 along the line.
        DigTrenchHex(x1, y1, 0);
    }
    return w.dir;
}
