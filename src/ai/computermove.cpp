// The move of one computer unit. Its local picture (edge, threat, shots, the headquarters'
// distance) is read once at the start; then, in order: holding by threat, engineers at obstacles,
// fire from position, crews walking to their vehicles, helicopter and water cases, the
// formation's way-points, river crossings, and the ordinary destination (target, headquarters,
// objective or the enemy's edge), reached along a searched path. A headquarters that finds a long
// path lays way-points for its formation.
#include "ai/computermove.h"

#include "ai/observerfire.h"
#include "ai/aiunits.h"
#include "ai/deploycommon.h"
#include "rules/fire/enemyawareness.h"
#include "ai/smokemissions.h"
#include "ai/specialmoves.h"
#include "ai/unitobjective.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/random.h"
#include "data/hexunits.h"
#include "data/opfirefilters.h"
#include "rules/fire/armourhit.h"
#include "rules/fire/fireorder.h"
#include "rules/fire/morale.h"
#include "rules/fire/penetration.h"
#include "rules/fire/ranges.h"
#include "rules/movement/engineers.h"
#include "rules/movement/opportunityfire.h"
#include "rules/movement/pathsearch.h"
#include "rules/movement/shots.h"
#include "rules/movement/spotting.h"
#include "rules/movement/transport.h"

namespace {

using deploy::InClasses;

// Doubles as the "does not apply" result of FollowWayPoints and CrossRiver, so it must differ from
// a real move result. As a distance it fails the upper limits tested here, such as the 98 in
// FollowsHq.
constexpr int kNoDistance = 999;

// What the move knows of the unit, read once at its start.
struct MoveView {
    int unit;
    int edge, cls, cat, mob;
    bool isCrew, straight, inWater;
    int hq, dHq;
    int maxShots, near, spotted, seen;
    int gameLength;
    int ux, uy;
};

struct Dest {
    int x, y;
};

enum class Step { Continue, PathStep, Return };

// Taken before the unit holds, turns, fires or steps, and not refreshed afterwards. Code that
// needs the position after a step asks ai::UnitHex again, as WalkToWayPoint and FinalStep do.
MoveView ReadView(int u) {
    MoveView v{};
    v.unit = u;
    v.edge = deploy::SideEdge(gLoc[u].side);
    v.cls = ai::ClassOf(u);
    v.cat = UnitCategory(u);
    v.mob = ai::MobilityOf(u);
    v.isCrew = ai::IsCrewUnit(u);
    v.straight = StraightRouteOpen(u);
    ai::UnitHex(u, &v.ux, &v.uy);
    v.inWater = deploy::HasFlag(v.ux, v.uy, HEX_WATER);
    const int f = gUnit[u].formation;
    // The slot test comes first because the formation number indexes gForm. Without a usable first
    // unit hq is -1 and dHq becomes kNoDistance.
    v.hq = IsFormSlot(f) && IsUnitInUse(gForm[f].firstUnit) ? gForm[f].firstUnit : -1;
    v.dHq = v.hq >= 0 ? UnitDistance(u, v.hq) : kNoDistance;
    v.maxShots = 0;
    for (int s = 0; s < 4; ++s) {
        const int shots = ShotsAvailable(u, s, 0);
        if (shots > v.maxShots) v.maxShots = shots;
    }
    v.near = NearestEnemyRange(u);
    v.spotted = CountSpottedEnemies(u);
    v.seen = FindNearestEnemy(u, nullptr);
    // A hidden unit with an enemy within 3 hexes counts one more enemy. As HoldByThreat holds
    // below fixed limits, 3 seen becomes 4 and an ordinary unit no longer passes its "seen < 4"
    // test.
    if (gLoc[u].hidden != 0 && v.near < 4) ++v.seen;
    v.gameLength = ai::GameLength();
    return v;
}

// Sets the flag without ending the move: the caller carries on, so a held unit can still fire, and
// FinalStep refuses the last step.
void Hold(int u) {
    gUnit[u].halted = 1;
}

bool IsSupportWeaponClass(int c) {
    return InClasses(c, {4,   29,  45,  48,  54,  55,  56,  57,  63,  109, 143, 144, 147,
                         149, 164, 176, 177, 193, 194, 229, 235, 242, 243, 249, 254});
}
bool IsScoutClass(int c) {
    return InClasses(c, {19, 32, 58, 80, 81, 82, 94, 101, 168, 203, 221, 222, 228, 234, 241, 248});
}
bool IsLandingCraftOrBoat(const MoveView& v) {
    return v.mob == MOVE_BARGE || v.mob == MOVE_BOAT;
}
bool IsObstacleHex(int x, int y) {
    if (!IsStoreHex(x, y)) return false;
    return MineDetectAt(x, y) == 1 || WireAt(x, y) != 0 || DragonAt(x, y) != 0;
}
bool IsTurnBelowShare(int turn, double share) {
    return turn < deploy::Share(gScenario.length, share);
}

// Step 4: an engineer at an enemy demolition charge holds (and faces one next to it).
void HoldAtDemolitionCharge(const MoveView& v) {
    const int u = v.unit;
    const int count = UnitLoopCount();
    for (int e = 0; e < count; ++e) {
        const UnitRec& r = gUnit[e];
        // Hidden charges are passed over, so the engineer reacts to none that is still concealed.
        if (r.inUse == 0 || r.unitClass != 134 || r.side == gUnit[u].side || gLoc[e].hidden != 0) continue;
        if (r.offMapNow != 0 || IsOffMapHex(gLoc[e].x, gLoc[e].y) != 0) continue;
        const int d = HexDistance(v.ux, v.uy, gLoc[e].x, gLoc[e].y);
        if (d > 1) continue;
        Hold(u);
        // At distance 0 the engineer stands on the charge and there is no direction to turn to.
        // The first charge found ends the search.
        if (d == 1) ai::TurnToFace(u, ai::DirectionFromUnit(u, gLoc[e].x, gLoc[e].y));
        return;
    }
}

// Step 5.
void HoldByThreat(const MoveView& v) {
    const int u = v.unit;
    const int turn = gScenario.turn;
    // This test stands apart from the chain below, so a unit short of shots that sees few enemies
    // gets a first chance to hold, about four in five, and then a second one by its class.
    if (v.maxShots < 2 && v.seen < 3 && RandomBelow(99) < 80) Hold(u);
    if (IsSupportWeaponClass(v.cls) && v.seen < 6) {
        // Up to 80% of the scenario length support weapons hold without a draw; after that about
        // half the time. The draw sits behind the turn test, so swapping the two changes how many
        // random numbers are used.
        if (turn <= deploy::Share(gScenario.length, 0.8) || RandomBelow(100) < 51) Hold(u);
    } else if (IsScoutClass(v.cls) && v.seen < 6) {
        // One spotted enemy is enough to hold a scout. With none spotted and fewer than 2 seen it
        // still holds in roughly four cases out of five.
        if ((v.seen < 2 && RandomBelow(100) > 20) || v.spotted != 0) Hold(u);
    } else if (v.seen < 4 && IsTurnBelowShare(turn, 0.6) && RandomBelow(100) > 40) {
        Hold(u);
    }
}

// Step 6: true when the engineer stops for an obstacle.
bool EngineerStopsAtObstacle(const MoveView& v) {
    const int u = v.unit;
    if (IsObstacleHex(v.ux, v.uy)) {
        Hold(u);
        return true;
    }
    // An engineer already held by an earlier step returns false, so its move goes on and it can
    // still fire at its target.
    if (gUnit[u].halted != 0) return false;
    for (int dir = 0; dir < 6; ++dir) {
        // StepHex changes x and y in place, so each direction has to start again from the unit's
        // own hex.
        int x = v.ux, y = v.uy;
        StepHex(dir, 1, x, y);
        if (!IsObstacleHex(x, y)) continue;
        ai::TurnToFace(u, dir);
        // The first obstacle found settles the matter: about nine times in ten the engineer stops,
        // otherwise it moves on and the remaining directions are not looked at.
        if (RandomBelow(99) < 91) {
            Hold(u);
            return true;
        }
        return false;
    }
    return false;
}

// The armour plate of the target that faces the firer: front, side or rear hull.
int FacingPlate(int t, const MoveView& v) {
    const int toFirer = ai::DirectionFromUnit(t, v.ux, v.uy);
    const int facing = gLoc[t].facing;
    if (facing == toFirer) return LOC_FRONT_HULL;
    // With the target facing 1 and the firer in direction 4, 4 + 3 = 7 wraps to 1, so the rear is
    // exposed. With the firer in direction 1 it is the front, and the four other directions give
    // the side.
    if (facing == WrapDirection(toFirer + 3)) return LOC_REAR_HULL;
    return LOC_SIDE_HULL;
}

// Step 8: true when the move ends after firing from position.
bool FireFromPosition(const MoveView& v, int t, int dT) {
    const int u = v.unit;
    if (v.maxShots < 1 || v.inWater || InClasses(v.cls, {41, 42, 48, 60, 61})) return false;
    const int tc = UnitCategory(t);
    const int kind = tc < 2 && gUnit[u].ammo[0][AMMO_AP] > 0 ? AMMO_AP : AMMO_HE;
    const UnitRec& tr = gUnit[t];
    // The range limit grows with fire control: a value of 2 gives 2 * 3 + 10 = 16, so targets up
    // to 15 hexes away qualify. Units on foot skip this branch and are judged by the short-range
    // test below.
    if (tc == CAT_ARMOUR && !InClasses(tr.unitClass, {44, 214, 223}) && v.mob != MOVE_FOOT &&
        dT < gUnit[u].fireControl * 3 + 10) {
        // Beyond 9 hexes smoke is asked for at the midpoint, rounded down: columns 20 and 31 give
        // 25. This happens before the penetration test, so it does not depend on the shot being
        // taken.
        if (dT > 9) AssignSmokeMission(u, (gLoc[t].x + v.ux) / 2, (gLoc[t].y + v.uy) / 2);
        const int plate = FacingPlate(t, v);
        const int roll = RandomBelow(5);
        const int weapon = PickBestWeaponAtRange(u, dT, t);
        const int pen = roll + PenetrationAtRange(static_cast<int16_t>(weapon), static_cast<uint16_t>(dT),
                                                  static_cast<int16_t>(kind));
        // Penetration plus the roll must exceed the facing plate; equal values do not fire. A
        // plate of 12 against a penetration of 10 needs a roll of 3 or more.
        if (tr.armour[plate][kind] < pen) {
            ai::FireAsCommanded(u);
            Hold(u);
            UpdateSpotting(u, 2, 0);
            // A unit that has not moved this turn returns false and goes through the later steps
            // with its halted flag set.
            if (gUnit[u].hexesMoved != 0) return true;
        }
        return false;
    }
    // Both limits amount to 3 hexes. The difference is the target: infantry also engages category
    // 3, while the others need category 4 or higher.
    const bool close =
        (v.cat == CAT_INFANTRY && dT < 4 && tc > 2) || (v.cat != CAT_INFANTRY && dT <= 3 && tc >= 4);
    if (!close) return false;
    ai::FireAsCommanded(u);
    // The move ends here even if the order produced no shot; gFireOrderFired decides no more than
    // whether spotting is updated.
    if (gFireOrderFired != 0) UpdateSpotting(u, 2, 0);
    return true;
}

// The hex of the unit, its carrier's while it rides; false when that is off the map.
bool StandingHex(int u, Dest* d) {
    // The hex is written even when the result is false, so callers pass a scratch Dest and copy it
    // on success.
    ai::UnitHex(u, &d->x, &d->y);
    return IsOffMapHex(d->x, d->y) == 0;
}

// Zero in either coordinate means unset, so a hex in row or column 0 cannot serve as a way-point.
bool IsWayPointSet(const WayPoint& p) {
    return p.x > 0 && p.y > 0 && IsOffMapHex(p.x, p.y) == 0;
}

// Step 14, the walk along the path to the formation's first way-point.
int WalkToWayPoint(const MoveView& v, int wx, int wy) {
    const int u = v.unit;
    // The path is stored backwards: gPath[n - 1] is the next hex and low indexes lie near the
    // way-point. Without a path the result is 0, not kNoDistance, so the unit's move ends and no
    // other destination is tried.
    const int n = FindPathPreferRoads(u, 32000, v.ux, v.uy, wx, wy);
    if (n <= 0) return 0;
    // Cleared before the walk so that a stop seen in the loop was raised by one of these steps.
    gStopAction = 0;
    int remaining = n;
    int moved = 0;
    const bool evenTurn = gScenario.turn % 2 == 0;
    for (int step = 0; step < ai::kMaxRepeatedSteps; ++step) {
        int last = 0;
        // Even turns aim at the next path hex, odd turns at the one after it. With 5 hexes
        // remaining that is gPath[4] or gPath[3]; the last hex is aimed at directly because there
        // is nothing beyond it.
        if (evenTurn || remaining < 2)
            last = ai::StepUnit(gPath[remaining - 1].x, gPath[remaining - 1].y, u, 1, 1, 0, 0);
        else
            last = ai::StepUnit(gPath[remaining - 2].x, gPath[remaining - 2].y, u, 2, 1, 0, 0);
        --remaining;
        if (last == 1) ++moved;
        if (gStopAction != 0) break;
        int x = 0, y = 0;
        ai::UnitHex(u, &x, &y);
        // The walk ends at a failed step, at the path's end or next to the way-point. Classes 41,
        // 42 and 48 stop after a single step.
        if (last != 1 || remaining <= 0 || HexDistance(x, y, wx, wy) <= 1 || InClasses(v.cls, {41, 42, 48}))
            break;
    }
    if (moved == 0) return 0;
    ClearOpFireFilter(u);
    return 1;
}

// Step 14: kNoDistance when the way-points do not steer the unit, else the result of the move.
int FollowWayPoints(const MoveView& v) {
    const int u = v.unit;
    const int f = gUnit[u].formation;
    if (!IsFormSlot(f) || !IsWayPointSet(gWay[f].point[0])) return kNoDistance;
    // A unit within 3 hexes of its headquarters, or with an enemy within 5, is left to the later
    // steps. Having no headquarters gives 999 and so does not rule a unit out.
    if (v.dHq <= 3 || v.inWater || v.isCrew || v.near <= 5) return kNoDistance;
    const WayPoint w = gWay[f].point[0];
    if (HexDistance(v.ux, v.uy, w.x, w.y) < 5) {
        const WayPoint next = gWay[f].point[1];
        if (IsWayPointSet(next) && v.cls != 0) {
            ai::TurnToFace(u, ai::DirectionFromUnit(u, next.x, next.y));
            // Way-points belong to the formation, so the first unit to come within 4 hexes moves
            // them on for all its members. The next point is copied beforehand because this call
            // may change the list.
            AdvanceWayPoints(f);
        }
        return 0;
    }
    return WalkToWayPoint(v, w.x, w.y);
}

// Step 16: kNoDistance when the unit does not cross by barge, else the result of the move.
int CrossRiver(const MoveView& v) {
    const int u = v.unit;
    const UnitRec& r = gUnit[u];
    if (gWideRiver == 0 || v.straight || !deploy::SideAttacks(gLoc[u].side)) return kNoDistance;
    if ((v.mob != MOVE_WHEELED_ARMOURED && v.mob != MOVE_TRACKED) || v.cls == 239) return kNoDistance;
    // Vehicles that can swim or have a boat value do not need a barge and go on to the ordinary
    // destination.
    if (r.waterSpeed != 0 || r.boat != 0) return kNoDistance;
    const int b = BoardLandingBarge(u);
    if (ai::IsCarriedUnit(u)) return 0;
    // An empty class 48 carrier does not stop here and falls through to the objective step. For
    // another carrier the unit steps towards it if it is an empty class 41, and otherwise waits.
    if (b != 0 && (ai::ClassOf(b) != 48 || ai::HasPassenger(b))) {
        if (ai::ClassOf(b) == 41 && !ai::HasPassenger(b))
            return ai::StepUnit(gLoc[b].x, gLoc[b].y, u, 1, 1, 0, 0);
        return 0;
    }
    const int k = ChooseUnitObjective(u);
    if (k > 98 || k >= MAX_VICTORY_HEXES) return 0;
    // Aims 3 columns towards the objective but at its full row: from column 20 with the objective
    // in column 45, the aim is column 23.
    const int x = gScenario.vhX[k] > v.ux ? v.ux + 3 : v.ux - 3;
    return ai::StepUnit(x, gScenario.vhY[k], u, 1, 1, 0, 0);
}

bool FollowsHq(const MoveView& v) {
    const int u = v.unit;
    if (v.hq < 0 || u == v.hq) return false;
    const UnitRec& r = gUnit[u];
    const UnitRec& h = gUnit[v.hq];
    const int turn = gScenario.turn;
    const bool common = h.status < 2 && r.boat < 2 && h.speed > 0 && r.speed > 0 && !v.isCrew &&
                        gWideRiver == 0 && turn >= 7 && turn < deploy::Share(v.gameLength, 0.65) &&
                        !IsLandingCraftOrBoat(v);
    if (!common) return false;
    // A unit that has not moved and has radio 0 closes up from 5 hexes away; others wait until the
    // gap is 10 and may have moved up to 2 hexes. At distance 7 the radio value therefore decides.
    if (v.dHq >= 5 && v.dHq <= 98 && v.near >= 6 && r.hexesMoved == 0 && r.radio == 0) return true;
    return v.dHq >= 10 && v.dHq <= 98 && v.near > 5 && r.hexesMoved < 3;
}

// The objective, the goal hex or the enemy's edge, brought within 10 columns along the row.
void ChooseObjectiveDest(const MoveView& v, Dest* d) {
    const int u = v.unit;
    const UnitRec& r = gUnit[u];
    const int k = ChooseUnitObjective(u);
    if (k < 99 && k < MAX_VICTORY_HEXES) {
        d->x = gScenario.vhX[k];
        d->y = gScenario.vhY[k];
    } else {
        d->x = v.edge == 1 ? ai::ScaledColumn(3) : ai::ScaledColumn(97);
        d->y = v.uy;
        const bool goalOnMap = IsOffMapHex(r.aiCounterA, r.aiCounterB) == 0;
        // aiCounterA and aiCounterB hold a goal hex for OBJECTIVE_OWN_GOAL. For OBJECTIVE_NONE
        // only the second is used, as the row to follow towards the edge.
        if (k == OBJECTIVE_OWN_GOAL && r.aiCounterA != 0 && goalOnMap) {
            d->x = r.aiCounterA;
            d->y = r.aiCounterB;
        } else if (k == OBJECTIVE_NONE && r.aiCounterB != 0 && r.aiCounterB < gMaxY - 1) {
            d->y = r.aiCounterB;
        }
    }
    const int dx = d->x - v.ux;
    if (dx > 10 || dx < -10) {
        const int step = dx > 0 ? 1 : -1;
        // The distance is halved once, not cut to 10: from column 20 a goal in column 60 becomes
        // column 40. The goal's row is given up for the unit's own, so long approaches run along
        // the row.
        d->x = v.ux + dx / 2;
        d->y = v.uy;
        // A midpoint in water slides on in the direction of travel until it meets land or nears
        // the map's edge.
        while (deploy::HasFlag(d->x, d->y, HEX_WATER) && d->x >= 3 && d->x < gMaxX - 2)
            d->x += step;
    }
}

// Step 17.
void ChooseDestination(const MoveView& v, int t, int dT, Dest* d) {
    const int u = v.unit;
    const UnitRec& r = gUnit[u];
    // A target is approached while it is under 10 hexes away, in the first 65% of the game, and on
    // a die roll above 3, so about half the time. The roll comes late and is made only if the
    // tests before it pass.
    if (t >= 0 && dT < 10 && r.chqLink != 0 && v.maxShots > 0 && !IsLandingCraftOrBoat(v) &&
        gScenario.turn < deploy::Share(v.gameLength, 0.65) && gUnit[t].bombardCount == 0 &&
        gUnit[t].status < 4 && RollDie(6) > 3 && !v.isCrew) {
        Dest td{};
        if (StandingHex(t, &td)) *d = td;
        return;
    }
    if (FollowsHq(v)) {
        Dest hd{};
        if (StandingHex(v.hq, &hd)) *d = hd;
        return;
    }
    // Units that fail this keep the destination the caller set: a crew its vehicle's hex, others
    // their own hex, which means no step.
    if (r.speed > 0 && !v.isCrew && r.status < 2) ChooseObjectiveDest(v, d);
}

// Step 18: false when the move ends here without a step.
bool TakePathStep(const MoveView& v, Dest* d) {
    const int u = v.unit;
    const bool search = !v.straight && !v.inWater && !IsLandingCraftOrBoat(v) && v.cls != 48 &&
                        (gWideRiver == 0 || (v.cat == CAT_ARMOUR && gUnit[u].boat == 0));
    // Without a search the destination stays as it is and FinalStep steps straight towards it.
    if (!search) return true;
    const int n = FindPathPreferRoads(u, 32000, v.ux, v.uy, d->x, d->y);
    const int f = gUnit[u].formation;
    // Counted from the start, the points are the 15th, 25th and 35th hexes of the path. With n =
    // 30 the first is gPath[15] and the second gPath[5]; a third needs more than 35 hexes.
    if (n >= 16 && IsFormSlot(f) && gForm[f].firstUnit == u) {
        WayPoint* w = gWay[f].point;
        w[0] = WayPoint{gPath[n - 15].x, gPath[n - 15].y};
        if (n > 25) w[1] = WayPoint{gPath[n - 25].x, gPath[n - 25].y};
        if (n > 35) w[2] = WayPoint{gPath[n - 35].x, gPath[n - 35].y};
        // On turns 3 and 5 the headquarters ends its move here. On other turns it steps towards
        // the distant destination, not the next path hex.
        return gScenario.turn != 3 && gScenario.turn != 5;
    }
    if (n == 0) return false;
    if (n >= 2) {
        const PathStep next = gPath[n - 1];
        const int there = UnitAtHex(next.x, next.y);
        // If a unit of the same side stands on the next hex, the aim shifts to the hex behind it.
        const bool ownThere = there >= 0 && gUnit[there].side == gUnit[u].side;
        const PathStep aim = ownThere ? gPath[n - 2] : next;
        d->x = aim.x;
        d->y = aim.y;
    }
    return true;
}

// Steps 10 to 13 and 15: the helicopter and water cases.
Step SpecialCases(const MoveView& v, Dest* d, int* result) {
    const int u = v.unit;
    const UnitRec& r = gUnit[u];
    if (InClasses(v.cls, {53, 204, 205})) {
        if (ai::HasPassenger(u)) LandHelicopterTroops(u);
        // Passengers are tested again because the landing above may have emptied the helicopter.
        // An empty, unarmed one flies back towards its own edge; the others go on to the later
        // cases.
        if (!ai::HasPassenger(u) && !IsArmedHelicopter(u)) {
            d->x = v.edge == 0 ? 5 : static_cast<int>(gMaxX) - 5;
            d->y = deploy::Draw(static_cast<int>(gMaxY) - 10) + 5;
            return Step::PathStep;
        }
    }
    if (gWideRiver != 0 && v.cls == 48 && r.boat == 1) {
        const int far = gScenario.turn % 3 == 0 ? 6 : 1;
        const int x = v.edge == 0 ? v.ux + far : v.ux - far;
        *result = ai::StepUnit(x, v.uy, u, 1, 1, 1, 0);
        return Step::Return;
    }
    if (gBeach != 0 && (v.mob == MOVE_BARGE || v.cls == 239) && !ai::HasPassenger(u)) {
        // Empty craft return towards their own side for another load, class 46 turning back nearer
        // the centre than the others.
        const int column = v.edge == 0 ? (v.cls == 46 ? 35 : 10) : (v.cls == 46 ? 65 : 90);
        *d = Dest{ai::ScaledColumn(column), v.uy};
        return Step::PathStep;
    }
    if (gWideRiver != 0 && ((v.mob == MOVE_BARGE && !ai::HasPassenger(u)) || (v.cls == 48 && r.boat == 0))) {
        *d = Dest{ai::ScaledColumn(v.edge == 0 ? 10 : 90), v.uy};
        return Step::PathStep;
    }
    return Step::Continue;
}

// Step 15, after the way-points: boats and swimmers head for the far bank.
bool HeadsForFarBank(const MoveView& v, Dest* d) {
    const int u = v.unit;
    if (gWideRiver == 0) return false;
    const bool passengers = ai::HasPassenger(u);
    const bool boat = v.mob == MOVE_BOAT && passengers;
    const bool swimmer = v.inWater && gUnit[u].waterSpeed != 0;
    const bool landingCraft = v.mob == MOVE_BARGE && passengers;
    if (!boat && !swimmer && !landingCraft) return false;
    if (boat && v.hq == u) {
        // The smoke goes 20 columns ahead, kept on the map: from column 12 heading left, 12 - 20 =
        // -8 becomes 1.
        const int x = deploy::Clamp(v.edge == 1 ? v.ux - 20 : v.ux + 20, 1, static_cast<int>(gMaxX) - 2);
        AssignSmokeMission(u, x, v.uy);
    }
    *d = Dest{ai::ScaledColumn(v.edge == 1 ? 1 : 99), v.uy};
    return true;
}

int FinalStep(int u, const Dest& d) {
    int x = 0, y = 0;
    ai::UnitHex(u, &x, &y);
    // Destinations start as the unit's own hex, so a step that found nothing better ends here
    // without moving.
    if ((x == d.x && y == d.y) || gUnit[u].halted != 0) return 0;
    const int moved = ai::StepUnit(d.x, d.y, u, 1, 1, 0, 0);
    if (moved == 1) ClearOpFireFilter(u);
    return moved == 1 ? 1 : 0;
}

} // namespace

int MoveComputerUnit(int unit) {
    if (!IsUnitInUse(unit)) return 0;
    const MoveView v = ReadView(unit);
    UnitRec& r = gUnit[unit];
    // aiMark is the turn on which the goal lapses. Clearing aiCounterA stops ChooseObjectiveDest
    // from using the goal hex, while aiCounterB survives as a row.
    if (r.aiMark <= gScenario.turn) {
        r.aiMark = 0;
        r.aiCounterA = 0;
    }
    if (r.speed == 0 && r.waterSpeed == 0) return 0;
    if (r.target > 1000 || (r.speed == 0 && !v.inWater)) return 0;
    if (IsUnitSlot(r.target) && gUnit[r.target].side == r.side) r.target = ORDER_NONE;

    // Holding comes before firing and moving because later steps read the halted flag, among them
    // the engineer's obstacle check and FinalStep.
    if (IsEngineerClass(unit)) HoldAtDemolitionCharge(v);
    HoldByThreat(v);
    if (IsEngineerClass(unit) && EngineerStopsAtObstacle(v)) return 0;
    if (v.cls == 55 && gLoc[unit].hidden != 0 && v.near < 21) {
        Hold(unit);
        return 0;
    }

    const int t = IsUnitInUse(r.target) ? r.target : -1;
    const int dT = t >= 0 ? UnitDistance(unit, t) : kNoDistance;
    if (t >= 0 && FireFromPosition(v, t, dT)) return 0;

    Dest d{v.ux, v.uy};
    // A crew heads for its abandoned vehicle. If there is none on the map it receives 99
    // suppression and keeps its own hex as destination.
    if (v.isCrew) {
        const int vehicle = r.crewOf;
        Dest vd{};
        if (IsUnitInUse(vehicle) && gUnit[vehicle].status == UNIT_ABANDONED && StandingHex(vehicle, &vd))
            d = vd;
        else
            ApplySuppression(unit, 99);
    }

    int result = 0;
    const Step special = SpecialCases(v, &d, &result);
    if (special == Step::Return) return result;
    // PathStep means the destination is already fixed, so way-points, river crossing and the
    // ordinary choice are skipped. Among those the order matters: the first to claim the unit
    // decides its move.
    if (special == Step::Continue) {
        const int walked = FollowWayPoints(v);
        if (walked != kNoDistance) return walked;
        if (!HeadsForFarBank(v, &d)) {
            const int crossed = CrossRiver(v);
            if (crossed != kNoDistance) return crossed;
            ChooseDestination(v, t, dT, &d);
        }
    }
    if (!TakePathStep(v, &d)) return 0;
    return FinalStep(unit, d);
}
