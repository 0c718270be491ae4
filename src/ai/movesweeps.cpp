// The movement sweeps of the computer's turn. In each sweep every computer unit of the side
// takes one turn: it drops a lost target, may pop up (attack helicopters), unload, wait for its
// shot or hold in a firing position, rally, fire a few shots, assault, and otherwise take a
// general move of at most maxSteps hexes through a set of gates; a unit that fails a gate holds
// for the rest of the turn. Six sweeps always run; more follow while a sweep saw an action.
#include "ai/movesweeps.h"
#include "ai/unitobjective.h"

#include <cstdio>

#include "ai/aiunits.h"
#include "ai/battleprep.h"
#include "ai/computermove.h"
#include "ai/computerturn.h"
#include "ui/keywait.h"
#include "ai/deploycommon.h"
#include "rules/fire/enemyawareness.h"
#include "ai/observerfire.h"
#include "ai/targetchoice.h"
#include "ai/transportmoves.h"
#include "ai/turnunits.h"
#include "data/battlestate.h"
#include "view/mapdraw.h"
#include "view/overview.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/units.h"
#include "platform/sys.h"
#include "rules/fire/assault.h"
#include "rules/fire/fireorder.h"
#include "rules/fire/hitchance.h"
#include "rules/fire/ranges.h"
#include "rules/movement/lineofsight.h"
#include "rules/movement/rally.h"
#include "rules/movement/retreatmoves.h"
#include "rules/movement/shots.h"
#include "rules/movement/spotting.h"
#include "rules/movement/transport.h"
#include "settings/preferences.h"

namespace {

using deploy::InClasses;

// The shortest turn is six sweeps; RunMovementSweeps keeps it going that far by adding an action
// of its own.
constexpr int kFirstSweeps = 6;
constexpr int kMaxSweeps = 50;
// Target retries and fire orders share one counter in FireOrMove, so a unit that spent 10 rounds
// on retries gets one fire order at most.
constexpr int kMaxRetries = 15;
constexpr int kMaxFireLoops = 10;
constexpr int kMaxStepCalls = 200;

using ai::IsUnitTarget;

// Relies on the order of the mission codes: everything numbered below MISSION_DELAY counts as
// attacking.
bool Attacks(const SweepState& s) {
    return s.mission < MISSION_DELAY;
}
bool IsOpenWaterMap() {
    return gWideRiver != 0 || gBeach == 1;
}
bool IsEngineerOnDragonsTeeth(int u) {
    if (!InClasses(ai::ClassOf(u), {20, 140, 141, 145, 166, 170, 171, 174, 195, 250})) return false;
    int x = 0, y = 0;
    ai::UnitHex(u, &x, &y);
    return IsStoreHex(x, y) && DragonAt(x, y) != 0;
}
// A hold outlasts the sweep and closes the general move, the charge and the transport move. It
// does not stop firing: FireOrMove still runs for a held unit.
void Hold(int u) {
    gUnit[u].halted = 1;
}
bool Holds(int u) {
    return gUnit[u].halted != 0;
}
// Unloads in an orderly way; a carrier or soft transport that got its passengers out pulls back
// first, then holds.
bool UnloadAndHold(int u, bool onlyMobile = false) {
    // A negative answer means no unloading took place, so the unit is neither pulled back nor
    // held. The flag onlyMobile limits just the withdrawal; a unit without speed is still held.
    if (EjectPassengers(u, 1, 0, 0, 0) < 0) return false;
    const int cat = UnitCategory(u);
    const bool mobile = gUnit[u].speed != 0;
    if ((cat == CAT_CARRIER || cat == CAT_SOFT_TRANSPORT) && (mobile || !onlyMobile)) WithdrawFromEnemy(u, 1);
    Hold(u);
    return true;
}
bool IsAttackHelicopterClass(int c) {
    return c == 203 || c == 221 || c == 222;
}

// What the unit's turn knows of it, read at its start and in the firing step.
struct TurnView {
    // The 999s stand for "far away". The values near, t, dT and stack stay as read at the start of
    // the turn, even when the turn drops or changes the unit's target; spotted is counted again in
    // each round of FireOrMove.
    int near = 999, spotted = 0, t = -1, dT = 999, stack = 0;
    int cls = 0, cat = 0, mob = 0;
    // Read afresh in FireOrMove, because the rush, charge and transport steps before it may have
    // changed the range. The gates use this one, not near.
    int near2 = 999;
};

// Step 3.
void PopUp(int u, const SweepState& s) {
    UnitRec& r = gUnit[u];
    // The sweep 0 test limits a helicopter to one attempt a turn. The die comes last in the next
    // test, so it is rolled just for those that meet every other condition, and needs more than 4.
    if (!IsAttackHelicopterClass(r.unitClass) || s.sweep != 0 || r.suppression >= 2) return;
    if (gScenario.turn <= 1 || r.altitude >= 2 || NearestEnemyRange(u) <= 2 || deploy::Die(6) <= 4) return;
    r.altitude = 2;
    SetHelicopterAltitude(u, 1);
    UpdateSpotting(u, 1, 0);
    char text[64];
    // The name is cut to 15 characters, so the text has at most 37 and fits the buffer.
    snprintf(text, sizeof text, ">>> %.15s performs a pop-up", r.name);
    ai::ShowComputerMessage(u, 16, 12, text);
    if (FindNearestEnemy(u, nullptr) < 90) UpdateSpotting(u, 3, 0);
}

// Step 6: armour that has not yet fired waits for a shot at the nearest enemy it spots.
void TakeWaitingShot(int u, const SweepState& s, const TurnView& v) {
    UnitRec& r = gUnit[u];
    // Starts with sweep index 8, the ninth. The general move raises fireStep as well, so armour
    // that has taken such a move no longer counts as waiting.
    if (v.cat != CAT_ARMOUR || IsOpenWaterMap() || s.sweep <= 7 || r.fireStep != 0 || v.mob == MOVE_AIR)
        return;
    if (InClasses(v.cls, {16, 19, 21, 22, 29, 30, 38, 128, 130, 137, 181, 245})) return;
    if (v.near >= 99 || v.spotted <= 0) return;
    const int e = gNearestSpotted;
    // The target is set before the shot is tested and stays set when no shot follows; FireOrMove
    // chooses again later in the same turn.
    r.target = e;
    // ownChance comes from the unit's target choice in an earlier sweep, since FireOrMove runs
    // after this step. It is 0 until then, which blocks the shot.
    if (IsUnitTarget(e) && LosAt(u, e) != 0 && s.ownChance[u] > 0) {
        const int range = HexDistance(gLoc[u].x, gLoc[u].y, gLoc[e].x, gLoc[e].y);
        if (TurnHitChance(u, r.weapon[0], e, range, 0) > 0) {
            gFireOrderFired = 0;
            ExecuteFireOrder(u, -1);
        }
    }
    int x = 0, y = 0;
    ai::UnitHex(u, &x, &y);
    // A fireStep that is no longer 0 shows that the order was carried out. A unit standing in
    // water is left free to move on.
    if (r.fireStep != 0 && !deploy::HasFlag(x, y, HEX_WATER)) Hold(u);
}

bool IsBattleTankClass(int c) {
    return InClasses(c, {13, 14, 17, 36, 37, 59, 102, 103, 105, 131, 132, 159});
}
bool IsTankOrCarrierClass(int c) {
    return (c >= 12 && c <= 15) ||
           InClasses(c, {23, 24, 25, 59, 159, 217, 219, 220, 237, 238, 239, 245, 251}) ||
           (c >= 32 && c <= 37) || (c >= 102 && c <= 109) || (c >= 120 && c <= 127);
}

// The in-position table of step 10.
bool InFiringPosition(const TurnView& v) {
    // The first matching row decides, so the class tests must stay ahead of the general air row:
    // attack helicopters are in position with a target at any range, or with an enemy within 2
    // hexes even without one. Classes in no row are never in position.
    const int c = v.cls;
    const bool tSet = IsUnitTarget(v.t);
    if (InClasses(c, {4, 57, 144, 149, 176, 177, 193, 194, 254, 19, 29})) return tSet;
    if (c == 30) return v.t > 0 && v.t < MAX_UNITS;
    if (IsTankOrCarrierClass(c)) return tSet && v.near < 12;
    if (InClasses(c, {17, 18, 26, 27, 28})) return tSet && v.near < 24;
    if (InClasses(c, {22, 52, 128, 167, 181})) return tSet && v.near < 20;
    if (c == 175) return tSet && v.near < 20 && gScenario.turn < deploy::Draw(4) + 10;
    if (IsAttackHelicopterClass(c)) return tSet || v.near < 3;
    if (v.mob == MOVE_AIR) return tSet && v.near > 5 && v.dT < 15 && v.spotted > 0;
    return false;
}

// Step 10.
void HoldInFiringPosition(int u, const TurnView& v) {
    if (!InFiringPosition(v)) return;
    // Unloading already holds the unit; the roll below matters for those that did not unload. It
    // holds battle tanks 70 times in 100 and the rest 90.
    if (v.near < 10 && deploy::Draw(3) == 0) UnloadAndHold(u, true);
    if (RandomBelow(100) < (IsBattleTankClass(v.cls) ? 70 : 90)) Hold(u);
}

// The class limits of the general move.
bool ClassMayMove(int u, const SweepState& s, const TurnView& v) {
    // Ranges here are near2, and the first matching row decides; a class without a row is free to
    // move.
    const int c = v.cls;
    const int n = v.near2;
    const bool hidden = gLoc[u].hidden != 0;
    if (c == 54) return n > 1;
    if (c == 137) return false;
    if (c == 245) return n > 10;
    if (InClasses(c, {4, 29, 45, 143, 144, 147, 149, 164, 193, 194, 235, 242, 249, 254})) return n > 5;
    if (c == 176 || c == 177) return n > 8;
    if (InClasses(c, {19, 52, 129})) return n > 19 && s.sweep < 7;
    if (InClasses(c, {73, 77, 84, 95, 97, 113, 114, 116, 119, 192, 195, 227, 233})) return n > 3;
    if (c == 21 || c == 130) return !hidden && (gUnit[u].hexesMoved >= deploy::Draw(3) + 3 || n < 21);
    if (c == 38) return !hidden && (s.sweep < 7 || n < 21);
    // In the open the class moves up to sweep 6 at any range. Hidden, it moves up to sweep 4, and
    // later just with an enemy within 20 hexes: at sweep 6 with the enemy at 25 it holds when
    // hidden and moves when not.
    if (c == 133) return hidden ? (s.sweep < 5 || n < 21) : s.sweep < 7;
    if (c == 5) return !hidden || n < 21;
    if (InClasses(c, {153, 200, 201, 202, 255})) return !hidden;
    return true;
}

// The gates of step 17.3: true when the unit may take its general move.
bool PassesGates(int u, const SweepState& s, const TurnView& v) {
    // The tests run in order and the first failure ends them. MoveOrHold then holds the unit, and
    // the halted test in the first gate refuses it in later sweeps, so one failure normally costs
    // the rest of the turn.
    const UnitRec& r = gUnit[u];
    const int turn = gScenario.turn;
    if (r.speed == 0 || (v.cat == CAT_GUN && v.stack <= 1) || r.halted != 0) return false;
    if (ShotsAvailable(u, 0, 0) <= 0 && v.near2 <= 4) return false;
    // TakeSweepTurn has already turned these target codes away, but ChooseComputerTarget has run
    // since and may have changed the target.
    if (r.target == 1001 || r.target == 1002 || r.target == 1006) return false;
    if (v.cat == CAT_CARRIER && v.near2 <= 3) return false;
    if (!ClassMayMove(u, s, v)) return false;
    // These classes move every other turn: unit 7 passes in turn 3 and fails in turn 4.
    if (InClasses(v.cls, {22, 29, 128, 181}) && turn % 2 != u % 2) return false;
    if (v.cls == 30 && (gLoc[u].hidden != 0 || s.sweep > 4)) return false;
    if ((v.cls == 11 || v.cls == 32 || v.cls == 108) && v.near2 <= 2) return false;
    if (v.cls == 175 && v.near2 <= 4) return false;
    if (v.cat == CAT_SOFT_TRANSPORT && !(v.near2 > 2 || s.sweep < 6)) return false;
    if (v.cat == CAT_ARMOUR && s.sweep <= 3) return false;
    const bool early = turn < deploy::Share(s.gameLength, 0.65);
    // Staggers the advance: for the first 65 percent of the game, half of the attackers that see
    // an enemy stand still each turn. In turn 5 the odd-numbered ones hold and the even-numbered
    // ones may go.
    if (Attacks(s) && gWideRiver == 0 && early && v.spotted > 0 && u % 2 == turn % 2) return false;
    // StepUnit raises fireStep too, so this gate meets units that have moved as well as those that
    // have fired. An attacker passes it from sweep 7, late in the game or on an open-water map;
    // other missions do not pass it at all.
    if (r.fireStep != 0) {
        if (Attacks(s) && !(s.sweep >= 7 || !early || IsOpenWaterMap())) return false;
        if (!Attacks(s)) return false;
    }
    if (!Attacks(s) && r.suppression > deploy::Draw(4) + 4) return false;
    if (s.mission == MISSION_ASSAULT && IsEngineerOnDragonsTeeth(u)) return false;
    if (v.cat == CAT_CARRIER && turn == 0) return false;
    const int f = r.formation;
    // A unit outside any formation is free; the others wait for their formation's reaction turn.
    return !IsFormSlot(f) || gForm[f].reactionTurn <= turn;
}

void CountMove(int u, SweepState& s) {
    // acted keeps the sweeps running, while moved and lastMover decide whether and where the view
    // is centred afterwards.
    s.acted += 1;
    s.moved += 1;
    s.lastMover = u;
}

// Steps of at most maxSteps hexes; the general move counts a fire step for every call.
void StepUnit(int u, SweepState& s, const TurnView& v, bool general) {
    UnitRec& r = gUnit[u];
    // A unit needs more than one movement point left to start: with speed 10 and 9 used it stays.
    if (r.speed == 0 || r.movesUsed >= r.speed - 1) return;
    // Both globals are shared with MoveComputerUnit and must be cleared first, or the last unit's
    // step count or stop would cut this one short.
    gStepsMoved = 0;
    gStopAction = 0;
    int result = 0;
    // The cap ends the loop by itself, whatever happens to the global gStepsMoved during a call.
    for (int calls = 0; calls < kMaxStepCalls; ++calls) {
        result = MoveComputerUnit(u);
        if (result == 1) gStepsMoved = static_cast<int16_t>(gStepsMoved + 1);
        // Counts calls that brought no step as well. The sum must not wrap round to 0, because 0
        // means that the unit has not yet fired or moved.
        if (general) r.fireStep = SaturatingAddU8(r.fireStep, 1);
        if (gStopAction == 1 || r.halted == 1) break;
        // Infantry close to the enemy stops after a few movement points and leaves the rest for
        // later sweeps. near2 is not read again while the unit steps.
        if (general && (v.cat == CAT_INFANTRY || v.cat == CAT_INFANTRY_SUPPORT) && v.near2 <= 12 &&
            r.movesUsed > 3)
            break;
        if (result != 1 || gStepsMoved >= s.maxSteps) break;
    }
    if (result == 1) CountMove(u, s);
}

// Step 17.1: the units that take one plain move.
bool TakesPlainMove(int u, const SweepState& s, const TurnView& v) {
    const UnitRec& r = gUnit[u];
    const int f = r.formation;
    // Applies when the sweeps run for a side the computer does not play: a formation with a
    // way-point set follows it without passing the gates.
    if (IsFormSlot(f) && gWay[f].point[0].x > 0 && gWay[f].point[0].y > 0 && !IsComputerSide(s.side))
        return true;
    if (InClasses(v.cls, {41, 42, 48})) return true;
    if (v.cat <= CAT_CARRIER && IsOpenWaterMap() && r.halted == 0 && r.boat == 0 && Attacks(s) &&
        !InClasses(v.cls, {21, 30, 38, 130, 137, 245}))
        return true;
    if (v.cat == CAT_INFANTRY && r.halted == 0 && r.status == UNIT_READY && Attacks(s))
        return !(s.mission == MISSION_ASSAULT && IsEngineerOnDragonsTeeth(u));
    return false;
}

// Step 17.
void MoveOrHold(int u, SweepState& s, const TurnView& v) {
    // A plain move is a single call without gates, and a failed one does not hold the unit, so it
    // tries again next sweep.
    if (TakesPlainMove(u, s, v)) {
        if (MoveComputerUnit(u) == 1) CountMove(u, s);
        return;
    }
    // These classes skip the gates but still step up to maxSteps. Once held they fall through to
    // the gates, which refuse a halted unit.
    if (InClasses(v.cls, {53, 204, 205}) && !Holds(u)) {
        StepUnit(u, s, v, false);
        return;
    }
    if (!PassesGates(u, s, v)) {
        Hold(u);
        return;
    }
    StepUnit(u, s, v, true);
}

// Step 16 and what follows it.
void FireOrMove(int u, SweepState& s, TurnView& v) {
    UnitRec& r = gUnit[u];
    int loops = 0;
    // Each round chooses the target anew. A round ends in a retry, an unloading, a hold, an
    // assault, fire or a move, and just the retry and unfinished fire lead to another.
    for (;;) {
        v.spotted = CountSpottedEnemies(u);
        int hc = ChooseComputerTarget(u, s.sweep);
        s.ownChance[u] = static_cast<int16_t>(hc > 0 ? hc : 0);
        int t = r.target;
        int shots = 0, d = 999;
        if (!IsUnitTarget(t)) {
            hc = -1;
            t = -1;
        } else {
            // A target out of sight is answered with fresh spotting and a new choice, up to 15
            // times; after that the unit goes on with the target it has.
            if (hc >= 0 && LineOfSightRange(u, t, VisibilityRange(u)) > 98 && loops < kMaxRetries) {
                UpdateSpotting(u, 3, 0);
                ++loops;
                continue;
            }
            shots = ShotsAvailable(u, 0, 0);
            d = UnitDistance(u, t);
            // A hidden unit does not give itself away for a chance below 30. Clearing the local
            // values rules out both fire and assault, while the unit's own target stays recorded.
            if (gLoc[u].hidden != 0 && hc < 30) {
                shots = 0;
                hc = -1;
                t = -1;
            } else if (gUnit[t].men == 0) {
                r.target = -1;
                hc = 0;
                t = -1;
            }
        }
        v.near2 = NearestEnemyRange(u);
        if (IsComputerSide(s.side) && ai::HasPassenger(u) && v.cls != 41 && v.cls != 42) {
            // Each kind unloads at its own distance: a carrier at 7 hexes or less, soft transport
            // at 11, armour at 3. Armour also does so when heavily suppressed or unable to move.
            const bool threat = (v.cat == CAT_CARRIER && v.near2 < 8) ||
                                (v.cat == CAT_SOFT_TRANSPORT && v.near2 < 12) ||
                                (v.cat == CAT_ARMOUR && (v.near2 < 4 || r.suppression > 5 || r.speed == 0));
            if (threat) {
                UnloadAndHold(u);
                s.acted += 1;
                return;
            }
        }
        if (r.hexesMoved > 5 && IsComputerSide(s.side) && v.near2 < deploy::Draw(6) + 20 &&
            deploy::Draw(10) > 3) {
            Hold(u);
            s.acted += 1;
            return;
        }
        // Tested before fire, so ready infantry next to a ground target assaults it instead of
        // shooting.
        if (IsUnitTarget(t) && v.cat == CAT_INFANTRY && d < 2 && r.status == UNIT_READY &&
            r.suppression < 6 && gUnit[t].isAir == 0) {
            AssaultUnit(u, t, 0);
            s.acted += 1;
            return;
        }
        // Fire belongs to the even sweeps. In an odd sweep a unit with a good shot goes on to
        // MoveOrHold instead.
        if (hc >= 5 && shots >= 1 && s.sweep % 2 == 0 && IsUnitTarget(t) && r.status < UNIT_RETREATING) {
            do {
                gFireOrderFired = 0;
                // Raised around this one order and lowered at once, so that no later fire counts
                // as commanded.
                gCommandedFire = 1;
                ExecuteFireOrder(u, -1);
                gCommandedFire = 0;
                DrawOverviewMap(gViewSide, 0);
                if (gFireOrderFired != 0) UpdateSpotting(u, 2, 0);
                s.acted += 1;
                s.lastMover = u;
                shots = ShotsAvailable(u, 0, 0);
                // With a chance of 20 or more the unit keeps firing at the same target. With 12 it
                // fires once, and the test after the loop sends it back to choose a target again
                // before the next shot. A unit that fired does not move in the same round.
                ++loops;
            } while (r.status < UNIT_RETREATING && shots > 1 && hc >= 20 &&
                     gUnit[t].status < UNIT_RETREATING && gUnit[t].suppression < 20 && loops < kMaxFireLoops);
            if (shots > 1 && r.status < UNIT_RETREATING && loops < kMaxFireLoops) continue;
            return;
        }
        MoveOrHold(u, s, v);
        return;
    }
}

} // namespace

void TakeSweepTurn(int u, SweepState& s) {
    // The steps run in a fixed order because each hold set early shuts the later charge, transport
    // move and gates. Every unit that gets through reaches FireOrMove, held or not.
    if (!IsUnitSlot(u)) return;
    UnitRec& r = gUnit[u];
    TurnView v;
    v.near = NearestEnemyRange(u);
    v.spotted = CountSpottedEnemies(u);
    v.t = r.target;
    v.dT = IsUnitTarget(v.t) ? UnitDistance(u, v.t) : 999;
    int x = 0, y = 0;
    ai::UnitHex(u, &x, &y);
    v.stack = deploy::UnitsInHex(x, y);
    v.cls = r.unitClass;
    v.cat = UnitCategory(u);
    v.mob = gClassMobility[v.cls];

    // Losing the target also lifts the hold, so a unit that had stopped to shoot at it can move
    // again.
    if (IsUnitTarget(v.t) && (LosAt(u, v.t) == 0 || gUnit[v.t].status > UNIT_RETREATING)) {
        r.target = -1;
        r.halted = 0;
    }
    PopUp(u, s);
    if (r.speed == 0 && ai::HasPassenger(u) && v.cls != 41) EjectPassengers(u, 0, 0, 0, 0);
    if ((v.cat == CAT_CARRIER || v.cat == CAT_SOFT_TRANSPORT) && !ai::HasPassenger(u) &&
        ai::HasNoWeapons(u) && v.near < 21)
        Hold(u);
    TakeWaitingShot(u, s, v);
    if (InClasses(v.cls, {19, 52, 57, 63, 129, 175, 204, 229, 243}) && gScenario.turn < deploy::Draw(4) + 4)
        Hold(u);
    if (InClasses(v.cls, {11, 12, 32, 35, 108}) && Attacks(s) && gScenario.turn < 4) RushTowardsTarget(u);
    if (v.cat == CAT_CARRIER && !ai::HasPassenger(u) && (deploy::Draw(99) > 66 || r.hexesMoved > 2)) Hold(u);
    HoldInFiringPosition(u, v);
    if (s.sweep < 3 && r.suppression > 4) AttemptRally(u, 0);
    // Rallying comes before this return, so units in retreat still get their attempt in the first
    // three sweeps.
    if (r.target == 1001 || r.target == 1002 || r.target == 1006 || r.status >= UNIT_RETREATING) return;
    // Passengers get out before the carrier reaches an obstacle less than 6 hexes ahead.
    if (v.cat <= CAT_CARRIER && ai::HasPassenger(u) && NearestObstacleAhead(u) < 6) UnloadAndHold(u);
    if (r.transportPartner < 0 && !IsOpenWaterMap() && v.near > 20 && Attacks(s)) AssignCarrier(u, s.side);
    if (s.sweep % 2 == 0 && !Holds(u)) ChargeNearestEnemy(u);
    if (!Holds(u) && gBeach != 1) MoveTransportGroup(u);
    FireOrMove(u, s, v);
}

int RunMovementSweeps(int side, int maxSteps) {
    SweepState s;
    s.side = side;
    s.mission = deploy::SideMission(side);
    s.maxSteps = maxSteps;
    s.gameLength = ai::GameLength();
    do {
        s.acted = 0;
        s.moved = 0;
        s.lastMover = 0;
        PumpMessages();
        for (int u = 0; u < UnitLoopCount(); ++u) {
            RefreshEveryTenUnits(u, side, s.mission);
            PumpAndCatchKey();
            if (ai::IsActingUnit(u, side)) TakeSweepTurn(u, s);
        }
        // lastMover 0 stands for none. The view is centred once after the whole sweep, not for
        // each unit.
        if (s.moved != 0 && s.lastMover > 0 && gComputerSide == 3 &&
            PreferenceInEffect(PREF_ANIMATION) == 1) {
            int x = 0, y = 0;
            ai::UnitHex(s.lastMover, &x, &y);
            if (IsOffMapHex(x, y) == 0) CentreViewOnHex(x, y, 0, gViewSide);
            DrawOverviewMap(gViewSide, 0);
        }
        s.sweep += 1;
        // Forces the early sweeps: after the fifth, sweep is 5 and the added action brings on the
        // sixth; after that one, sweep is 6 and real actions alone keep the loop going.
        if (s.sweep < kFirstSweeps) s.acted += 1;
        DrawMissionPanel(side, s.mission);
    } while (s.acted != 0 && s.sweep < kMaxSweeps);
    return s.sweep;
}
