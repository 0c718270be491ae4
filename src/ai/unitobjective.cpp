// The objective of a computer unit: the nearest victory hex its side does not hold, or the goal
// hex the opening plan gave it while that goal holds, and the straight-route test along its row.
#include "ai/unitobjective.h"

#include "ai/aiunits.h"
#include "ai/deploycommon.h"
#include "rules/fire/enemyawareness.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/random.h"
#include "rules/movement/movementcosts.h"

namespace {

using deploy::InClasses;

// Classes that keep their goal only early in the battle and while the objective is far.
bool LeavesGoalEarly(int c) {
    return InClasses(c, {11,  12,  14,  15,  18,  32,  35,  45,  49,  58,  80,  81,  82,  88,  94, 101,
                         108, 131, 143, 147, 150, 164, 168, 172, 175, 178, 179, 187, 188, 189, 190});
}

// Classes that ChooseUnitObjective lets go for a more distant victory hex while no enemy is near.
bool IsReconnaissanceClass(int c) {
    return InClasses(c, {11, 12, 32, 36, 37, 49, 108, 131, 150, 172, 175, 179, 187, 188});
}

// The unit has not yet passed its goal column on its way towards the enemy's edge.
bool GoalStillAhead(int unit, int side, int ux) {
    // Side edge 1 advances towards lower columns, the other edge towards higher ones. Standing in
    // the goal column already counts as passed: with edge 1 and goal 20, column 21 can pass and
    // column 20 fails.
    const int gx = gUnit[unit].aiCounterA;
    if (deploy::SideEdge(side) == 1) return gx < ux && ux > ai::ScaledColumn(5);
    return ux < gx && ux < ai::ScaledColumn(96);
}

// Zero in either coordinate means no goal and a zero aiMark means no time limit, so the three are
// cleared together.
void ClearGoal(UnitRec& r) {
    r.aiCounterA = 0;
    r.aiCounterB = 0;
    r.aiMark = 0;
}

} // namespace

// Finds the nearest victory hex worth taking, then decides in order whether the opening goal, a
// drifting own goal, or the mission and turn override it. Because it draws and writes to the unit,
// two calls in one turn can differ.
int ChooseUnitObjective(int unit) {
    if (!IsUnitSlot(unit)) return OBJECTIVE_NONE;
    UnitRec& r = gUnit[unit];
    const int side = gLoc[unit].side;
    int ux = 0, uy = 0;
    ai::UnitHex(unit, &ux, &uy);

    int best = OBJECTIVE_NONE;
    // Starting at 222 doubles as "very far": with no hex found, the distance tests below still
    // treat the objective as distant.
    int dMin = OBJECTIVE_NONE;
    for (int i = 0; i < MAX_VICTORY_HEXES; ++i) {
        if (!deploy::IsUsableObjective(i) || gScenario.vhOwner[i] == side || gScenario.vhValue[i] <= 1)
            continue;
        const int d = HexDistance(ux, uy, gScenario.vhX[i], gScenario.vhY[i]);
        if (d < dMin) {
            dMin = d;
            best = i;
        }
    }

    const bool hasGoal = r.aiCounterA != 0 && r.aiCounterB != 0;
    if (hasGoal && r.aiMark != 0 && gScenario.isScenario == 0 && gCamp != 3) {
        const int turn = gScenario.turn;
        // Carriers and early-leaving classes keep the goal only in the first quarter of the
        // battle, up to turn 7 of 30, and with the objective far off. The draw is made for them
        // alone.
        bool stays = (!LeavesGoalEarly(r.unitClass) && UnitCategory(unit) != CAT_CARRIER) ||
                     (dMin >= deploy::Draw(12) + 6 && turn <= gScenario.length / 4);
        stays = stays && dMin > 6 && FindNearestEnemy(unit, nullptr) > 10 && GoalStillAhead(unit, side, ux);
        // aiMark is the turn on which the goal lapses. While it holds, an objective beyond 20
        // hexes is ignored; a nearer one goes on to the rules below with the goal still stored.
        if (stays && turn < r.aiMark) {
            if (dMin > 20) return OBJECTIVE_NONE;
        } else {
            // Clearing is lasting: later calls find no goal and skip this block.
            ClearGoal(r);
            return best;
        }
    }

    if (InClasses(r.unitClass, {203, 204, 221, 222}) && r.aiCounterA != 0 && r.aiCounterB != 0) {
        // The shifted goal is stored, so it wanders further with each call. Clamping comes before
        // the narrowing to uint8_t, as a negative value would wrap to a large one.
        const int gx = r.aiCounterA + deploy::DrawLess(4, 4);
        r.aiCounterA = static_cast<uint8_t>(deploy::Clamp(gx, ai::ScaledColumn(2), ai::ScaledColumn(98)));
        const int gy = r.aiCounterB + deploy::DrawLess(4, 4);
        r.aiCounterB = static_cast<uint8_t>(deploy::Clamp(gy, 6, static_cast<int>(gMaxY) - 7));
        return OBJECTIVE_OWN_GOAL;
    }

    const int mission = deploy::SideMission(side);
    if (gScenario.isScenario != 0 || mission == MISSION_DELAY || mission == MISSION_DEFEND) return best;
    const int turn = gScenario.turn;
    if (r.isAir != 0 && turn < deploy::Draw(2) + 1) return OBJECTIVE_NONE;
    if (turn >= deploy::Draw(4) + 6) return best;
    // At distance 15 a reconnaissance unit with no enemy within 10 hexes goes for the hex (15 <
    // 22), while other units get OBJECTIVE_NONE (15 >= 13).
    const int far = IsReconnaissanceClass(r.unitClass) && FindNearestEnemy(unit, nullptr) > 10 ? 22 : 13;
    return dMin >= far ? OBJECTIVE_NONE : best;
}

bool StraightRouteOpen(int unit) {
    if (!IsUnitSlot(unit)) return false;
    const int mob = ai::MobilityOf(unit);
    if (mob == MOVE_BARGE || mob == MOVE_BOAT) return true;
    if (mob == MOVE_TRACKED && gWideRiver != 0) return false;
    const int k = ChooseUnitObjective(unit);
    // Both special results, 222 and 223, are turned away here before k is used as an index.
    if (k > 98 || k >= MAX_VICTORY_HEXES) return false;
    int ux = 0, uy = 0;
    ai::UnitHex(unit, &ux, &uy);
    int x0 = ux, x1 = gScenario.vhX[k];
    if (x1 < x0) {
        const int t = x0;
        x0 = x1;
        x1 = t;
    }
    if (x1 - x0 < 5) return false;
    int j = 1;
    for (int x = x0; x < x1; ++x) {
        // The limit per hex loosens along the row: 4, 5, 6, 7, then 8 for the rest. The count
        // starts at the lower column, whichever end the unit stands on.
        if (HexEntryCost(x, uy, unit, 1) > j + 3) return false;
        if (j < 5) ++j;
    }
    return true;
}

int NearestObstacleAhead(int unit) {
    if (!IsUnitSlot(unit)) return 999;
    const int k = ChooseUnitObjective(unit);
    int ox = 0, oy = 0;
    if (k <= 98 && k < MAX_VICTORY_HEXES) {
        ox = gScenario.vhX[k];
        oy = gScenario.vhY[k];
    }
    int ux = 0, uy = 0;
    ai::UnitHex(unit, &ux, &uy);
    const int far = PointDistance(ux, uy, ox, oy);
    int best = 999;
    for (int n = LOC_OBSTACLE_BASE; n <= LOC_OBSTACLE_LAST; ++n) {
        const LocRec& o = gLoc[n];
        if (o.x <= 0 || o.y <= 0 || o.x >= MAP_STORE_X || o.y >= MAP_STORE_Y) continue;
        // Obstacles no nearer the objective than the unit are beside or behind it and do not
        // count.
        if (PointDistance(o.x, o.y, ox, oy) >= far) continue;
        int l = PointDistance(o.x, o.y, ux, uy);
        // Integer halving makes a known obstacle 9 points away count as 4, ahead of a hidden one
        // at 5.
        if (o.hidden == 0) l /= 2;
        if (l < best) best = l;
    }
    return best;
}
