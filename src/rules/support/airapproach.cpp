// Approach directions of strike and mission aircraft: the computer picks the approach from its
// own map edge that crosses the most enemies round the target, a human player picks zones.
#include "rules/support/airmissions.h"

#include "rules/fire/forcestrength.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/random.h"
#include "data/units.h"
#include "data/hexunits.h"
#include "rules/movement/pathsearch.h"

namespace {

bool IsMapHex(int x, int y) {
    return x >= 0 && x < gMaxX && y >= 0 && y < gMaxY && IsStoreHex(x, y);
}

// Adds the units on the hex to the score: friendly ones count against it, enemies for it.
void ScoreHex(int side, int x, int y, int& score) {
    // gUnitsInHex must be current, so ScoreAirApproaches recounts it first. The whole count takes
    // the sign of the one unit that UnitAtHex returns: three units under an enemy add 3.
    const int c = UnitsInHexAt(x, y);
    const int found = UnitAtHex(x, y);
    if (found < 0) return;
    score += gUnit[found].side == side ? -c : c;
}

} // namespace

void NormaliseAirZones(int u) {
    if (!IsUnitSlot(u)) return;
    UnitRec& unit = gUnit[u];
    // One value above 7 replaces both, so the pair always fits together.
    if (unit.airInDir > 7 || unit.airOutDir > 7) {
        unit.airInDir = 1;
        unit.airOutDir = 4;
    }
}

int AirZoneDirection(int zone) {
    // Eight zones share six hex directions: zones 3 and 4 both give direction 1, zones 0 and 7
    // both give 4.
    static constexpr int kZone[8] = {4, 5, 0, 1, 1, 2, 3, 4};
    return zone >= 0 && zone < 8 ? kZone[zone] : 1;
}

int ScoreAirApproaches(int u) {
    if (!IsUnitSlot(u)) return -1;
    const UnitRec& unit = gUnit[u];
    const int side = unit.side;
    if (!IsSide(side)) return -1;
    const int tx = unit.targetX, ty = unit.targetY;
    // The added 1 gives even an aircraft without such rounds one hex of run-out.
    const int runOut = SumHeRounds(u) + 1;
    CountUnitsPerHex(side);
    static constexpr int kEdge0[3] = {2, 3, 4};
    static constexpr int kEdge1[3] = {0, 1, 5};
    const int edge = gScenario.mapEdge[side];
    // The answer -1 also stands for no worthwhile approach, and ChooseAirApproach then picks a
    // default.
    if (edge != 0 && edge != 1) return -1;
    const int* dirs = edge == 0 ? kEdge0 : kEdge1;
    int score[6] = {};
    bool allowed[6] = {};
    for (int i = 0; i < 3; ++i) {
        const int d = dirs[i];
        allowed[d] = true;
        // The three hexes on the side the aircraft comes from are scored outwards from the target.
        // The target hex itself is left out, as it would be the same for every direction.
        for (int k = 1; k <= 3; ++k) {
            int x = tx, y = ty;
            StepHex(d, k, x, y);
            if (!IsMapHex(x, y)) break;
            ScoreHex(side, x, y, score[d]);
        }
        // The run-out beyond the target, longer the more the aircraft carries; it ends at the
        // map edge.
        int x = tx, y = ty;
        const int back = WrapDirection(d + 3);
        for (int k = 1; k <= runOut; ++k) {
            StepHex(back, 1, x, y);
            if (!IsMapHex(x, y)) break;
            ScoreHex(side, x, y, score[d]);
        }
    }
    // A direction must score above zero to be chosen, and on a tie the lower number stays. Scores
    // of 0, -2 and 4 for directions 2, 3 and 4 give 4; without a positive score the answer is -1.
    int best = -1, bestScore = 0;
    for (int d = 0; d < 6; ++d)
        if (allowed[d] && score[d] > bestScore) {
            best = d;
            bestScore = score[d];
        }
    return best;
}

void ChooseAirApproach(int u) {
    if (!IsUnitSlot(u) || gUnit[u].moveClass != MOVE_AIR) return;
    UnitRec& unit = gUnit[u];
    const int y = unit.targetY;
    const int d = ScoreAirApproaches(u);
    int in = 0, out = 0;
    if (d < 0) {
        const int edge = IsSide(unit.side) ? gScenario.mapEdge[unit.side] : 0;
        // Close to the first or last rows the approach is straight in from the side's own edge.
        // The random draw is made before this is applied, so the sequence of draws does not depend
        // on the row.
        const bool nearRowEdge = y < 15 || y > gMaxY - 15;
        if (edge == 0) {
            in = 2, out = 4;
            if (RandomBelow(1000) < 500) in = 4, out = 2;
            if (nearRowEdge) in = 3, out = y < 11 ? 5 : 1;
        } else {
            in = 1, out = 5;
            if (RandomBelow(1000) < 500) in = 5, out = 1;
            if (nearRowEdge) in = 0, out = y < 11 ? 4 : 2;
        }
    } else {
        in = d;
        static constexpr int kOut[6] = {3, 5, 4, 0, 2, 1};
        // The table's values for directions 0 and 3 are always replaced by the two lines below,
        // which choose the exit by row. For d 3 and a gMaxY of 60, row 10 gives 5, row 30 gives 0
        // and row 50 gives 1.
        out = kOut[d];
        if (d == 0) out = y < 15 ? 4 : (y > gMaxY - 15 ? 2 : 3);
        if (d == 3) out = y < 15 ? 5 : (y > gMaxY - 15 ? 1 : 0);
    }
    unit.airInDir = static_cast<uint8_t>(in);
    unit.airOutDir = static_cast<uint8_t>(out);
}
