// Stream lines between two hexes and the river of a river-crossing map.
#include "mapgen/streamlines.h"
#include "mapgen/groundpainters.h"
#include "mapgen/linepieces.h"
#include "data/mapaccess.h"
#include "data/mapsettings.h"
#include "view/terrainedges.h"
#include "data/terraintypes.h"
#include "rules/movement/movementcosts.h"

namespace {

// Ground a stream line lays: the swamp type p, the bank type q, the rough type r and the bed
// type s (one of the three).
struct LineGround {
    int p, q, r, s;
};

LineGround ChooseLineGround() {
    const int climate = BattleClimate();
    const int month = BattleMonth();
    const int zone = BattleZone();
    LineGround g{333, 399, 5, 0};
    if (climate == kClimateWinter && (month == 1 || month == 2))
        g = {30, 153, 22, 0};
    else if (climate == kClimateWinter && (month == 11 || month == 12))
        g = {10, 583, 22, 0};
    else if (climate == kClimateSummer && zone < 3 && (month == 11 || month == 12))
        g = {333, 583, 32, 0};
    if ((zone == kZoneJungle || gJungle == 1) && RandomBelow(99) > 50) g.p = 333;
    if (zone == 2) {
        if (RandomBelow(99) > 66) g.p = 333;
    } else if (climate == kClimateDesert) {
        // Each draw is made after the ones before it have failed, so the shares shrink: about 25%
        // take the first branch, 19% get q 350, 34% q 1, 11% q 12 and the last 11% p 10.
        if (RandomBelow(99) < 25)
            g.p = 333;
        else if (RandomBelow(99) < 25)
            g.q = 350;
        else if (RandomBelow(99) < 60)
            g.q = 1;
        else if (RandomBelow(99) < 50)
            g.q = 12;
        else
            g.p = 10;
    } else {
        g.p = 10;
    }
    // The bed becomes p, r or stays q with about a third each: 33 of 99 draws give p, and 50 of 99
    // of the remainder give r.
    g.s = g.q;
    if (RandomBelow(99) < 33)
        g.s = g.p;
    else if (RandomBelow(99) < 50)
        g.s = g.r;
    return g;
}

// A stream through woods takes the trees out of the hex.
void ClearLineTrees(int x, int y) {
    BlockRec& hex = BlockAt(x, y);
    if (!(hex.flags & HEX_TREES)) return;
    // Assignment drops every other flag with the trees, so the road and field layers are emptied
    // to match. The caller's stream bit survives because it is set again here.
    hex.flags = HEX_STREAM;
    RoadAt(x, y) = -1;
    FieldAt(x, y) = -1;
    hex.obstacle = 0;
    hex.density = 0;
}

// Water with nothing else on it, which a stream crosses unchanged.
bool IsPlainWater(int x, int y) {
    // The comparison is with the whole flag word: water that also carries a bridge or slope bit is
    // not plain.
    return BlockAt(x, y).flags == HEX_WATER;
}

} // namespace

bool IsLineHex(int x, int y) {
    return x >= 0 && x < MapCols() && y >= 0 && y < MapRows();
}

int ChooseLineTurn(int dir, int nd) {
    if (nd == dir) return kTurnStraight;
    // Both directions must lie in 0..5. The wrap is handled by the negative cases: from 5 to 0
    // gives k = -5, a right turn, while from 0 to 5 gives 5, a left turn.
    const int k = nd - dir;
    return (k == 1 || k == 2 || k == -3 || k == -4 || k == -5) ? kTurnRight : kTurnLeft;
}

void MarkLineSector(int x, int y) {
    MarkSectorCell(gTownGrid, x / 10 - 1, y / 10, 3);
}

bool IsLineBarrierTile(int16_t tile) {
    return tile >= 117 && tile <= 120;
}

LineWalk StartLineWalk(int x0, int y0, int x1, int y1) {
    return {x0, y0, x1, y1, x0, y0, DirectionTowards(x0, y0, x1, y1), 0};
}

bool IsAtLineGoal(const LineWalk& w) {
    return w.x == w.x1 && w.y == w.y1;
}

bool ChooseWalkTurn(LineWalk& w, int* turn) {
    // The count is tested before it grows, so 500 calls can succeed and the next one fails. On
    // failure turn is left unwritten.
    if (w.steps++ >= kLineStepLimit || !IsLineHex(w.x, w.y)) return false;
    *turn = ChooseLineTurn(w.dir, DirectionTowards(w.x, w.y, w.x1, w.y1));
    return true;
}

bool StepLine(LineWalk& w, int turn) {
    // The walk moves even when the answer is false, so the caller finds w already on the border
    // hex.
    w.dir = WrapDirection(w.dir + turn);
    StepHex(w.dir, 1, w.x, w.y);
    return IsInnerHex(w.x, w.y);
}

int RepickLineEnds(const LineWalk& w, int16_t (*pick)(int x, int y, int* joinDir)) {
    if (!IsLineHex(w.x1, w.y1)) return -1;
    int joinDir;
    RiverAt(w.x1, w.y1) = pick(w.x1, w.y1, &joinDir);
    RiverAt(w.x0, w.y0) = pick(w.x0, w.y0, &joinDir);
    return w.dir;
}

// Walks from the start to the goal, laying each hex's piece before stepping off it. An answer of
// -1 from inside the loop leaves the pieces laid so far on the map. A goal on the border ends the
// loop through its own test and gets its piece from RepickLineEnds.
int DrawStreamLine(int x0, int y0, int x1, int y1, int) {
    if (!IsLineHex(x0, y0)) return -1;
    const LineGround g = ChooseLineGround();
    MarkLineSector(x0, y0);
    LineWalk w = StartLineWalk(x0, y0, x1, y1);
    RiverAt(x0, y0) = StreamTileId(WaterLinePiece(w.dir, kTurnStraight));
    BlockAt(x0, y0).flags |= HEX_STREAM;
    ClearLineTrees(x0, y0);
    ScatterBankTerrain(x0, y0, g.s, g.p, g.r);
    if (StepLine(w, kTurnStraight)) {
        while (!IsAtLineGoal(w)) {
            int turn;
            if (!ChooseWalkTurn(w, &turn)) return -1;
            const int x = w.x, y = w.y;
            ClearLineTrees(x, y);
            if (!IsPlainWater(x, y)) {
                BlockRec& hex = BlockAt(x, y);
                // The piece needs the direction of arrival and the turn of departure, so it has to
                // be laid before StepLine changes w.dir.
                RiverAt(x, y) = StreamTileId(WaterLinePiece(w.dir, turn));
                hex.height = -2;
                hex.flags = HEX_STREAM;
                LayGround(x, y, g.s);
            }
            ScatterBankTerrain(x, y, g.s, g.p, g.r);
            if (!StepLine(w, turn)) continue;
            MarkLineSector(w.x, w.y);
            if (IsLineBarrierTile(TerrainAt(w.x, w.y))) return -1;
            if (!IsAtLineGoal(w)) continue;
            const bool water = IsPlainWater(w.x, w.y);
            // Directions run 0..5, so 99 means none. A value still at 99 after the pick lets the
            // loop end at the goal, and RepickLineEnds then runs.
            int joinDir = 99;
            if (!water) {
                RiverAt(w.x, w.y) = PickStreamTile(w.x, w.y, &joinDir);
                BlockAt(w.x, w.y).height = -2;
                BlockAt(w.x, w.y).flags |= HEX_STREAM;
            }
            ClearLineTrees(w.x, w.y);
            ScatterBankTerrain(w.x, w.y, g.s, g.p, g.r);
            // A goal that joins no other stream keeps its piece; a junction re-picks both ends.
            if (water || joinDir < 99) return w.dir;
        }
    }
    return RepickLineEnds(w, PickStreamTile);
}

void DrawCrossingRiver() {
    const int cols = MapCols();
    const int rows = MapRows();
    int x0 = cols / 2;
    // With 100 columns the start falls in 47..54, and the far end lies 6 columns before it to 5
    // after it.
    if (cols > 40) x0 = x0 + 4 - RandomBelow(8);
    const int x1 = cols > 40 ? x0 + RandomBelow(12) - 6 : x0 + RandomBelow(2) - 2;
    int mx = (x0 + x1) / 2 + 5 - RandomBelow(10);
    int my = (rows - 1) / 2 + 10 - RandomBelow(20);
    if (mx > cols - 2)
        mx -= 2;
    else if (mx < 1)
        mx += 2;
    if (my > rows - 2)
        my -= 2;
    else if (my < 1)
        my += 2;
    // The second leg starts where the first ended, so it is drawn just when the first reached the
    // middle point.
    if (DrawStreamLine(x0, 0, mx, my, -1) != -1) DrawStreamLine(mx, my, x1, rows - 1, -1);
}
