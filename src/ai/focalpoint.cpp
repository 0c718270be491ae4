// The sides' focal hexes: the open, road-served ground near a wanted objective (or deep in the
// enemy's half) that the computer's attack centres on, away from enemy air defence.
#include "ai/focalpoint.h"

#include "ai/deploycommon.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/random.h"

int16_t gFocalX[2] = {-1, -1};
int16_t gFocalY[2] = {-1, -1};

void ResetFocalPoints() {
    gFocalX[0] = gFocalX[1] = -1;
    gFocalY[0] = gFocalY[1] = -1;
}

namespace {

constexpr int kWindow = 6;      // the scored window reaches 6 hexes either way of the centre
constexpr int kEnemyReach = 20; // enemies nearer than this lower a hex's score
constexpr int kNoScore = -29999;

// An objective with a real hex: both coordinates non-zero, and not the "no hex" column.
bool IsSetObjective(int i) {
    const ScenarioRec& s = gScenario;
    return s.vhX[i] != 0 && s.vhY[i] != 0 && s.vhX[i] != NO_VICTORY_HEX;
}

bool IsAirDefenceClass(int c) {
    return deploy::InClasses(c, {8, 16, 22, 29, 30, 128, 181});
}

// What the enemies near the hex take off its score.
int EnemyPenalty(int side, int x, int y) {
    int penalty = 0;
    const int count = UnitLoopCount();
    for (int e = 0; e < count; ++e) {
        const UnitRec& r = gUnit[e];
        if (r.inUse == 0 || r.side == side || r.offMapNow != 0) continue;
        const LocRec& l = gLoc[e];
        if (IsOffMapHex(l.x, l.y) != 0) continue;
        const int d = HexDistance(x, y, l.x, l.y);
        if (d >= kEnemyReach) continue;
        penalty += d - kEnemyReach - static_cast<int>(r.cost);
        if (IsAirDefenceClass(r.unitClass)) penalty -= 100;
    }
    return penalty;
}

// The centre of the search: a wanted objective, or a row about the middle deep in the enemy's
// half (on a beach defended by the side, its first objective's column).
void ChooseCentre(int side, int* cx, int* cy) {
    const ScenarioRec& s = gScenario;
    bool wanted = false;
    for (int i = 0; i < MAX_VICTORY_HEXES && !wanted; ++i)
        wanted = IsSetObjective(i) && s.vhOwner[i] != side;
    if (s.mission[0] == s.mission[1] && deploy::Die(3) == 1) wanted = false;
    if (deploy::Die(3) == 1) wanted = false;
    if (wanted) {
        wanted = false;
        for (int draw = 0; draw < 120; ++draw) {
            const int k = RandomBelow(MAX_VICTORY_HEXES);
            if (s.vhOwner[k] != side && IsSetObjective(k)) {
                *cx = s.vhX[k];
                *cy = s.vhY[k];
                wanted = true;
                break;
            }
        }
    }
    if (!wanted) {
        *cx = deploy::Share(gMaxX, s.mapEdge[side] == 0 ? 0.85 : 0.15);
        if (gBeach == 1 && s.mission[side] != MISSION_ASSAULT) {
            for (int i = 0; i < MAX_VICTORY_HEXES; ++i) {
                if (!IsSetObjective(i)) continue;
                *cx = s.vhX[i];
                break;
            }
        }
        const int up = deploy::Draw(8);
        *cy = up + gMaxY / 2 - deploy::Draw(8);
    }
    *cx = deploy::Clamp(*cx, 7, gMaxX - 7);
    *cy = deploy::Clamp(*cy, 7, gMaxY - 7);
}

} // namespace

int FocalHexValue(int x, int y) {
    if (!IsStoreHex(x, y)) return 0;
    const uint32_t f = BlockAt(x, y).flags;
    int v = 0;
    if (f & HEX_TREES) v = -100;
    if (f & HEX_BUILDING) v -= 10;
    if (f & HEX_WOOD_BUILDING) v -= 10;
    if (f == HEX_WATER) v -= 200;
    if (f & HEX_SECONDARY_ROAD) v += 100;
    if (f & HEX_PAVED_ROAD) v += 100;
    if (f & HEX_WOOD_BRIDGE) v -= 100;
    if (f & HEX_STONE_BRIDGE) v -= 100;
    if (f & HEX_ROUGH) v -= 50;
    if (f & HEX_FIELD) v += 50;
    if (f & HEX_STREAM) v -= 50;
    if (f & HEX_SWAMP) v -= 50;
    return v;
}

void ComputeFocalPoint(int side) {
    if (!IsSide(side)) return;
    gFocalX[side] = static_cast<int16_t>(gMaxX / 2);
    gFocalY[side] = static_cast<int16_t>(gMaxY / 2);
    int cx = 0, cy = 0;
    ChooseCentre(side, &cx, &cy);
    int best = kNoScore;
    for (int x = cx - kWindow; x < cx + kWindow; ++x) {
        if (x <= 3 || x >= gMaxX - 3) continue;
        for (int y = cy - kWindow; y < cy + kWindow; ++y) {
            if (y <= 3 || y >= gMaxY - 3) continue;
            int score = FocalHexValue(x, y);
            if (score <= 49) continue;
            for (int dir = 0; dir < 6; ++dir) {
                int nx = x, ny = y;
                StepHex(dir, 1, nx, ny);
                score += FocalHexValue(nx, ny);
            }
            score += EnemyPenalty(side, x, y);
            if (score > best) {
                best = score;
                gFocalX[side] = static_cast<int16_t>(x);
                gFocalY[side] = static_cast<int16_t>(y);
            }
        }
    }
}
