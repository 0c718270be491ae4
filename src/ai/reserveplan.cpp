// Computer reserves and the opening fire programme. The reserves are written as reinforcement
// entries (turn, chance 100, hex on the side's own edge); the programme into each unit's
// FireMissionRec, one entry per turn with its turn byte, which the bombardment phase turns into
// the turn's order.
#include "ai/reserveplan.h"

#include "ai/aiunits.h"
#include "ai/battleprep.h"
#include "ai/deploycommon.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/oob.h"
#include "data/units.h"
#include "rules/movement/movementcosts.h"

namespace {

using deploy::Clamp;
using deploy::Draw;
using deploy::DrawLess;
using deploy::InClasses;
using deploy::MapH;
using deploy::MapW;
using deploy::SideEdge;

// Ends the reserve planning when atLeast cannot be reached, for instance because too few platoons
// qualify; those already held stay in reserve.
constexpr int kMaxPasses = 98;
// The number of entries WriteProgramme resets for a unit. The programme length is capped at 40,
// which keeps it below this.
constexpr int kProgrammeTurns = 48;

bool IsHeavyArmourClass(int c) {
    return InClasses(c, {13, 14, 59, 102, 103, 105, 107, 131, 175});
}
bool IsMechanisedClass(int c) {
    return IsHeavyArmourClass(c) || gClassCategory[c] == CAT_CARRIER;
}

// One mechanised unit is enough to qualify the whole formation, and only level 0 counts as a
// platoon. The full unit table is scanned on each call until a match is found.
bool IsMechanisedPlatoon(int f, int side) {
    const FormRec& form = gForm[f];
    if (form.inUse == 0 || form.side != side || form.level != 0) return false;
    const int count = UnitLoopCount();
    for (int u = 0; u < count; ++u) {
        const UnitRec& r = gUnit[u];
        if (r.inUse == 0 || r.side != side || r.formation != f) continue;
        if (IsMechanisedClass(r.unitClass) || r.unitClass == 36 || r.unitClass == 37) return true;
    }
    return false;
}

// A fraction of the game length plus whole turns, truncated as one sum.
int LengthPart(double fraction, int plus) {
    return static_cast<int>(static_cast<long double>(gScenario.length) * static_cast<long double>(fraction) +
                            plus);
}

// Works from a base turn, then narrows it by mission. At length 30 with equal missions the base is
// 15 plus 0 to 8 minus 0 to 5, so 10 to 23.
int ReserveTurn(int side, bool sameMission) {
    const int length = gScenario.length;
    // Drawn in its own statement to fix the order of the two draws.
    const int first = Draw(9);
    int turn = LengthPart(0.5, first - Draw(6));
    if (!sameMission) {
        if (deploy::SideAttacks(side)) {
            const int a = Draw(3);
            // An attacker's reserves come earlier: length 30 gives 7.5 plus -2 to 2, so turn 5 to
            // 9. A defender moves to a third of the length in just 8 cases of 99.
            turn = LengthPart(0.25, a - Draw(3));
        } else if (Draw(99) > 90) {
            const int a = Draw(5);
            turn = LengthPart(0.33, a - Draw(3));
        }
    }
    if (turn > length - 10) turn = length - 10;
    // An early arrival on turn 4 to 6 replaces the result in about half the cases with equal
    // missions and three in ten otherwise. The floor of 3 catches short battles, where length - 10
    // can be very low or negative.
    if (Draw(99) < (sameMission ? 50 : 30)) turn = Draw(3) + 4;
    return turn < 3 ? 3 : turn;
}

// ---- The fire programme ----

int FirstWeaponReach(const UnitRec& r) {
    // A unit without a weapon in slot 0 gets reach 0, which fails the reach test of the programme.
    return IsWeaponSlot(r.weapon[0]) ? gWeapon[r.weapon[0]].maxRange : 0;
}

// Settings shared by all units of one side's programme. towards is the column step to the enemy, 1
// from edge 0 and -1 from edge 1; n is the number of entries filled.
struct Programme {
    int side, edge, towards, n, firstAirTurn;
    bool objectiveStrikes;
};

// Only a unit that can fire indirectly is considered; its draws are then made in turn, support
// bought with the unit puts it back in, and a helicopter or a carried unit never takes part.
bool IsEligibleForProgramme(int u) {
    const UnitRec& r = gUnit[u];
    if (r.canIndirect == 0) return false;
    bool eligible = true;
    // The draws depend on the unit's own data and not on whether an earlier test already failed
    // it, so the random sequence does not shift with those results.
    if (r.isAir != 0 && Draw(99) >= 51) eligible = false;
    if (r.offMapNow == 0 && Draw(99) > 50) eligible = false;
    if (InClasses(r.unitClass, {31, 137, 151, 210, 211}) && Draw(99) > 20) eligible = false;
    if (r.offMapNow != 0 && Draw(99) > 80) eligible = false;
    if (FirstWeaponReach(r) < 30) eligible = false;
    // Overrides each failure above, reach included. The helicopter and carried tests have to stay
    // after it, or bought support would bring those units in.
    if (r.artySupport == 1 || r.artySupport == 2) eligible = true;
    if (r.isAir != 0 && IsHelicopterClass(r.unitClass)) eligible = false;
    return eligible && !ai::IsCarriedUnit(u);
}

// The drawn objective's hex shifted by up to spread - 1 hexes each way, kept inside the map;
// false, with the draws made, when the objective is not set.
bool ShiftedObjectiveHex(int spread, int* x, int* y) {
    // All three draws come before the check for an unset objective. On false, x and y keep their
    // values, and the caller goes on with the point it had.
    const int o = Draw(MAX_VICTORY_HEXES);
    const int dx = DrawLess(spread, spread);
    const int dy = DrawLess(spread, spread);
    if (gScenario.vhX[o] == NO_VICTORY_HEX) return false;
    *x = Clamp(gScenario.vhX[o] + dx, 2, MapW() - 2);
    *y = Clamp(gScenario.vhY[o] + dy, 2, MapH() - 2);
    return true;
}

// Leaves the turn byte alone, which WriteProgramme has numbered beforehand.
void SetEntry(FireMissionSlot& slot, int kind, int x, int y) {
    slot.kind = static_cast<uint8_t>(kind);
    slot.x = static_cast<uint8_t>(Clamp(x, 0, MAP_STORE_X - 1));
    slot.y = static_cast<uint8_t>(Clamp(y, 0, MAP_STORE_Y - 1));
}

// The entry of an on-map gun whose point lies beyond its reach is pulled back towards the gun,
// or emptied when even that is out of reach.
void KeepInReach(int u, const Programme& p, int px, int py, FireMissionSlot& slot) {
    // The point arrives by value, so pulling an entry back does not disturb the running aim point
    // from which later entries advance.
    const int ux = gLoc[u].x, uy = gLoc[u].y;
    const int reach = FirstWeaponReach(gUnit[u]);
    if (HexDistance(ux, uy, px, py) <= reach) return;
    // Leaves a margin of 9 inside the reach, often widened by up to 5 more. Reach 40 gives a
    // distance of 31, or down to 26.
    int d = reach - 9;
    if (Draw(99) > 40) d -= Draw(6);
    if (d < 9) d = 9;
    const int w = MapW(), h = MapH();
    int x = ux + p.towards * d;
    // Keeps the point out of the quarter of the map next to the side's own edge.
    if (p.edge == 0 && x < w / 4) x = w / 4 + Draw(6);
    if (p.edge == 1 && x > deploy::Share(w, 0.75))
        x = static_cast<int>(static_cast<long double>(w) * 0.75 - Draw(6));
    const int y = Clamp(uy + DrawLess(5, 5), 5, h - 5);
    x = Clamp(x, 10, w - 10);
    // Measured again because the row shift, the quarter limit and the clamps can carry the point
    // out of reach. Kind 0 marks the entry as empty.
    if (HexDistance(ux, uy, x, y) > reach)
        slot.kind = 0;
    else
        SetEntry(slot, slot.kind, x, y);
}

void WriteProgramme(int u, int count, const Programme& p, int objectiveRow, int rowLo, int rowHi) {
    UnitRec& r = gUnit[u];
    FireMissionRec& m = FireMissionAt(u);
    m.active = 1;
    // All 48 entries are emptied and numbered first, so nothing from an earlier programme remains
    // behind the n entries filled below.
    for (int k = 0; k < kProgrammeTurns; ++k) {
        m.slot[k].turn = static_cast<uint8_t>(k);
        m.slot[k].kind = 0;
    }
    const int w = MapW(), h = MapH();
    const bool onMap = r.offMapNow == 0;
    int x = 0, y = 0;
    if (onMap) {
        // Successive guns alternate between the two ends of the row range, 3 to 8 rows inside it.
        // They start two columns on their own side of the centre: 48 at width 100 for edge 0.
        y = count % 2 == 1 ? Draw(6) + rowLo + 3 : rowHi - 3 - Draw(6);
        x = w / 2 + (p.edge == 1 ? 2 : -2);
    } else {
        y = objectiveRow + DrawLess(15, 15);
        x = w / 2;
        // Every third off-map unit starts deeper, by 4 to 7 columns or now and then 12 to 14.
        if (count % 3 == 0) x += p.towards * (Draw(99) > 80 ? Draw(3) + 12 : Draw(4) + 4);
    }
    y = Clamp(Clamp(y, rowLo - 3, rowHi + 2), 2, h - 3);
    const bool air = r.isAir != 0;
    for (int k = 0; k < p.n; ++k) {
        FireMissionSlot& slot = m.slot[k];
        SetEntry(slot, 1, x, y);
        // The fire creeps towards the enemy by two columns an entry, or three in 28 cases of 99.
        // The entry is written before the step, so entry 0 lies on the starting point.
        x += 2 * p.towards;
        if (r.ammo[0][AMMO_AP] > 2 && k >= 1 && k <= 3 && Draw(99) > 20) slot.kind = 3;
        if (Draw(99) > 70) x += p.towards;
        // Every fourth off-map unit that is not an aircraft strikes objectives in entries 0 to 4.
        // With objectiveStrikes set, all units do so in entries 3 to 5.
        const bool strike =
            (!onMap && !air && count % 4 == 0 && k <= 4) || (p.objectiveStrikes && k >= 3 && k <= 5);
        // The objective hex goes into the running x and y, so the following entries creep on from
        // there.
        if (strike && ShiftedObjectiveHex(12, &x, &y)) {
            if (p.edge == 1 && x < 5) x = Draw(10) + 5;
            if (p.edge == 0 && x > w - 5) x = w - 5 - Draw(10);
            SetEntry(slot, slot.kind, x, y);
        }
        if (air) {
            // Aircraft keep entries from firstAirTurn to 9 and lose the others. If the drawn
            // objective is not set, the entry stays on the creeping point.
            if (k < p.firstAirTurn || k > 9)
                slot.kind = 0;
            else if (ShiftedObjectiveHex(9, &x, &y))
                SetEntry(slot, slot.kind, x, y);
        }
        if (onMap && !air) {
            if ((k == 0 || k == 2 || k == 4) && Draw(99) > 33 && r.smokeAmmo > 2) slot.kind = 2;
            // Must follow the choice of kind, since it keeps that kind for a hex within reach and
            // empties the entry otherwise.
            KeepInReach(u, p, x, y, slot);
        }
    }
}

} // namespace

ReserveLimits PlatoonReserveLimits(int platoons, bool sameMission) {
    ReserveLimits l{10, 40, 5};
    if (platoons <= 6)
        l = {1, 10, 0};
    else if (platoons <= 12)
        l = {2, 15, 1};
    else if (platoons <= 24)
        l = {4, 20, 2};
    else if (platoons <= 39)
        l = {6, 25, 3};
    else if (platoons <= 49)
        l = {8, 35, 4};
    // Whole-number halving turns an atMost of 1 into 0, in which case PlanReserveArrivals holds
    // nothing back. atLeast does not fall below 1.
    if (!sameMission) {
        l.atMost /= 2;
        l.atLeast = l.atLeast / 2 < 1 ? 1 : l.atLeast / 2;
    }
    return l;
}

int CountMechanisedPlatoons(int side) {
    int n = 0;
    for (int f = 0; f < MAX_FORMS; ++f)
        if (IsMechanisedPlatoon(f, side)) ++n;
    return n;
}

// All or nothing: the first loop looks for a unit already waiting before the second writes any
// entry, so a refused platoon is left unchanged.
bool MakePlatoonReserve(int formation, int x, int y, int turn, int side) {
    if (!IsFormSlot(formation) || !IsSide(side) || !IsMechanisedPlatoon(formation, side)) return false;
    const int count = UnitLoopCount();
    for (int u = 0; u < count; ++u)
        if (gUnit[u].inUse != 0 && gUnit[u].formation == formation && ai::IsWaitingReinforcement(u))
            return false;
    for (int u = 0; u < count; ++u)
        if (gUnit[u].inUse != 0 && gUnit[u].formation == formation) SetUnitEntry(u, x, y, turn);
    return true;
}

void PlanReserveArrivals(int side) {
    if (!IsSide(side)) return;
    LoadOobFile(gScenario.nation[side]);
    const bool sameMission = gScenario.mission[0] == gScenario.mission[1];
    // A map of 40 rows or fewer gets no reserves. Otherwise about 70 % of cases go on, and with
    // different missions about half of those.
    if (MapH() <= 40 || Draw(99) >= 70) return;
    if (!sameMission && Draw(99) >= 51) return;
    if (!IsComputerSide(side)) return;
    const int h = MapH();
    // The column just inside the side's own edge.
    const int column = SideEdge(side) == 0 ? 1 : MapW() - 2;
    int row = h / 2 + DrawLess(12, 12);
    const int turn = ReserveTurn(side, sameMission);
    const int platoons = CountMechanisedPlatoons(side);
    if (platoons == 0) return;
    ReserveLimits limits = PlatoonReserveLimits(platoons, sameMission);
    if (limits.atMost > 3 && Draw(99) > 70) limits.atMost = 2;
    int held = 0;
    // Each pass offers every mechanised platoon the same chance again, until atLeast is met at the
    // end of a pass. atMost is checked before each formation, so it can stop a pass midway.
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        for (int f = 0; f < MAX_FORMS && held < limits.atMost; ++f) {
            if (!IsMechanisedPlatoon(f, side) || Draw(100) >= limits.chance) continue;
            int arrival = turn;
            // Arrivals are spread over up to two turns after the common one.
            if (Draw(100) < 33) ++arrival;
            if (Draw(100) < 33) ++arrival;
            if (MakePlatoonReserve(f, column, row, arrival, side)) {
                ++held;
                // The next platoon gets a row of its own; a refused one leaves the row as it is.
                row = h / 2 + DrawLess(15, 15);
            }
        }
        if (held >= limits.atLeast) break;
    }
}

void PlanOpeningFire(int side, int objectiveRow, int firstRow, int lastRow) {
    if (!IsSide(side) || !IsComputerSide(side)) return;
    Programme p{side, SideEdge(side), SideEdge(side) == 1 ? -1 : 1, 8, 1, false};
    // The length is 8 entries, or 15 for an assault, plus up to 2. It must not exceed the game
    // length or the entries of the unit's record.
    if (deploy::SideMission(side) == MISSION_ASSAULT) p.n = 15;
    if (Draw(99) > 70) ++p.n;
    if (Draw(99) > 70) ++p.n;
    if (p.n > 40) p.n = 40;
    if (p.n > gScenario.length) p.n = gScenario.length;
    if (Draw(99) > 70) p.firstAirTurn = Draw(3) + 2;
    p.objectiveStrikes = Draw(99) > 80;
    const int year = gScenario.year;
    // The year is tested before the draw, so battles before 1970 use no extra random number. From
    // 1990 on about one side in three gains objective strikes here.
    if (year >= 70 && year <= 89 && Draw(99) >= 76) p.objectiveStrikes = true;
    if (year >= 90 && Draw(99) > 66) p.objectiveStrikes = true;
    const int count = UnitLoopCount();
    // Switches off the old programmes of the whole side first, since units found ineligible below
    // are not written again.
    for (int u = 0; u < count; ++u)
        if (gUnit[u].inUse != 0 && gUnit[u].side == side) FireMissionAt(u).active = 0;
    int eligible = 0;
    for (int u = 0; u < count; ++u) {
        const UnitRec& r = gUnit[u];
        if (r.inUse == 0 || r.side != side || r.unitClass == 50 || !IsEligibleForProgramme(u)) continue;
        // The running number starts at 1 and counts eligible units only. WriteProgramme uses it to
        // alternate rows and to pick every third and fourth unit.
        WriteProgramme(u, ++eligible, p, objectiveRow, firstRow, lastRow);
    }
}
