// The computer's opening plan. The orders are written as the artillery orders of the turn are
// (order word, hex, spotter, delay); the spotters are the first units of the side's formations,
// taken in turn, one per order. Every hex draw is bounded: after 1000 failed draws the planning
// stops.
#include "ai/openingplan.h"

#include "ai/aiunits.h"
#include "ai/artilleryorders.h"
#include "ai/autodeploy.h"
#include "ai/deploycommon.h"
#include "rules/fire/enemyawareness.h"
#include "rules/fire/forcestrength.h"
#include "ui/helpscreens.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/units.h"
#include "rules/movement/movementcosts.h"
#include "rules/support/airmissions.h"
#include "ui/screen.h"
#include "settings/config.h"

namespace {

using deploy::Clamp;
using deploy::Die;
using deploy::Draw;
using deploy::DrawLess;
using deploy::InClasses;
using deploy::IsDesignedScenario;
using deploy::Share;
using deploy::SideEdge;

// Also serves as the bound on formation steps in Spotters::Next, so lowering it shortens the
// search for a spotter as well as the hex draws.
constexpr int kMaxDraws = 1000;

// Planners that test this pass over a unit whose order is already written. PlanComputerAirStrikes
// does not test it and writes over whatever order a unit holds.
bool HoldsSpecialOrder(const UnitRec& r) {
    return r.target == ORDER_BOMBARD || r.target == ORDER_SMOKE;
}
// The slot number is checked before the ammunition, and HE carried in another slot does not count.
bool HasSlotZeroHe(const UnitRec& r) {
    return IsWeaponSlot(r.weapon[0]) && r.ammo[0][AMMO_HE] > 0;
}
// A fraction of the map width plus an offset, truncated as one sum.
int TruncSum(long double a, long double b) {
    // Truncating the parts first would differ once the sum is negative: 20.5 - 25 gives -4 here,
    // but 20 - 25 gives -5.
    return static_cast<int>(a + b);
}
// The product stays in long double so that rounding is left to the final truncation. Where long
// double is wider than double, 0.6 of 100 stays just under 60 and truncates to 59, so a change of
// type can move a hex by one.
long double WidthPart(double fraction) {
    return static_cast<long double>(gMaxX) * static_cast<long double>(fraction);
}

// The planner's spotter: the first unit of one of the side's formations on the map. A first
// unit outside 1..999 is no spotter (slot 0 and -1 both mean none).
struct Spotters {
    // Ownership is tested on the formation, not on its first unit. The unit field stays -1 until
    // Start or Next succeeds, and Take, X and Y index gUnit with it, so they may be called only
    // after one of those returned true.
    int side;
    int formation;
    int unit = -1;

    // The range test on the unit number has to come before the gUnit and gLoc lookups, since
    // firstUnit may hold -1. A coordinate below 1 means the unit is not on the map.
    bool Usable(int f) const {
        const FormRec& form = gForm[f];
        if (form.inUse == 0 || form.side != side) return false;
        const int u = form.firstUnit;
        if (u < 1 || u >= MAX_UNITS || gUnit[u].inUse == 0) return false;
        return gLoc[u].x >= 1 && gLoc[u].y >= 1;
    }
    // Moves on to the next usable formation; false after 1000 tries.
    bool Next() {
        // The step comes before the test, so the current formation is tried last. A side with a
        // single usable formation gets the same spotter again, as long as MAX_FORMS is no more
        // than kMaxDraws.
        for (int tries = 0; tries < kMaxDraws; ++tries) {
            formation = (formation + 1) % MAX_FORMS;
            if (Usable(formation)) {
                unit = gForm[formation].firstUnit;
                return true;
            }
        }
        unit = -1;
        return false;
    }
    // The first spotter: formation side x 20 + 1 when it has one, else the next that has.
    bool Start() {
        // Side 0 starts at formation 1 and side 1 at formation 21.
        formation = side * 20 + 1;
        if (Usable(formation)) {
            unit = gForm[formation].firstUnit;
            return true;
        }
        return Next();
    }
    // The spotter's own target fields serve as the store for the drawn hex, and X and Y read it
    // back after clamping. A draw of -4 is therefore read back as 0. The order word of the spotter
    // is left alone.
    void Take(int x, int y) {
        gUnit[unit].targetX = static_cast<uint8_t>(Clamp(x, 0, MAP_STORE_X - 1));
        gUnit[unit].targetY = static_cast<uint8_t>(Clamp(y, 0, MAP_STORE_Y - 1));
    }
    int X() const { return gUnit[unit].targetX; }
    int Y() const { return gUnit[unit].targetY; }
};

// The mean hex of the enemy's units on the map (status 4 or less); false when there are none.
bool EnemyMeanPosition(int side, int* meanX, int* meanY) {
    // Sums the columns and rows and divides in whole numbers, so columns 10, 11 and 13 give 34 / 3
    // = 11. Units with a column of 0 or less, or at gMaxX and beyond, are left out.
    long sumX = 0, sumY = 0, n = 0;
    const int count = UnitLoopCount();
    for (int e = 0; e < count; ++e) {
        const LocRec& l = gLoc[e];
        if (gUnit[e].inUse == 0 || l.side == side || !IsSide(l.side)) continue;
        if (l.x <= 0 || l.x >= gMaxX || gUnit[e].status > UNIT_ABANDONED) continue;
        sumX += l.x;
        sumY += l.y;
        ++n;
    }
    // Guards the division; the outputs are left unset, so a caller must stop on false.
    if (n == 0) return false;
    *meanX = static_cast<int>(sumX / n);
    *meanY = static_cast<int>(sumY / n);
    return true;
}

void ClearPlanningScreen() {
    if (gScreenWidth == 640)
        DrawRegionBackdrop(PANE_SCREEN, 0, 0);
    else if (PaneAt(PANE_SCREEN) != nullptr)
        FillPane(PaneAt(PANE_SCREEN), 0);
}

// Writes the complete order in one go. A spotter of 0 stands for none, which is how the air
// strikes use it. Hex and delay are stored as bytes; the hex is clamped first, the delay is not.
void OrderWithApproach(int k, int order, int x, int y, int spotter, int delay) {
    UnitRec& r = gUnit[k];
    r.target = static_cast<int16_t>(order);
    r.targetX = static_cast<uint8_t>(Clamp(x, 0, MAP_STORE_X - 1));
    r.targetY = static_cast<uint8_t>(Clamp(y, 0, MAP_STORE_Y - 1));
    r.spotter = static_cast<int16_t>(spotter);
    r.missionState = static_cast<uint8_t>(delay);
    // The approach is chosen for the hex the aircraft flies to, so the hex goes in first.
    ChooseAirApproach(k);
}

// ---- The preparatory fire of PlanOpeningBombardment ----

bool IsOpeningFireClass(int c) {
    return InClasses(
        c, {5, 10, 31, 44, 137, 151, 152, 155, 156, 200, 201, 202, 210, 211, 214, 215, 223, 236, 255});
}

// Draws the opening fire hex into the spotter; false when 1000 draws found none.
bool DrawOpeningHex(Spotters& s, int meanX, int meanY) {
    // The half of the map holding the enemy's mean column; hexes in the other half are refused
    // below.
    const bool meanWest = meanX < gMaxX / 2;
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        const int r = Draw(Share(gMaxX, 0.4));
        // Spreads the column about a fifth of the map width either way round the mean. With width
        // 100 and mean 70, r runs from 0 to 39 and x from 90 down to 51.
        int x = TruncSum(WidthPart(0.2), static_cast<long double>(meanX - r));
        int y = 0;
        // Two draws in three (33 to 98 of 0 to 98) take a row from 19 above to 20 below the mean.
        // The rest take an objective's hex outright, replacing the column too.
        if (Draw(99) > 32) {
            y = meanY - Draw(40) + 20;
        } else {
            const int o = Draw(MAX_VICTORY_HEXES);
            x = gScenario.vhX[o]; // an objective not set lies beyond the map and is refused below
            y = gScenario.vhY[o];
        }
        s.Take(x, y);
        // The tests use the raw draw, not the clamped copy in the spotter. A map under 36 columns
        // or 24 rows can satisfy none of them, so the preparatory fire is then dropped.
        if (x < 18 || x > gMaxX - 18 || y < 12 || y > gMaxY - 12) continue;
        if ((x < gMaxX / 2) != meanWest) continue;
        // Favours high ground: height 0 passes one draw in ten, height 3 four in ten, and height 9
        // or more passes at once.
        if (BlockAt(x, y).height >= Draw(10)) return true;
    }
    return false;
}

// The answer depends on the hex as well as the unit, because cluster weapons are held back near an
// objective. The hex must therefore be drawn before this is asked.
bool TakesOpeningOrder(int k, int side, int x, int y) {
    const UnitRec& r = gUnit[k];
    const int c = r.unitClass;
    // An arm weapon stands in for the class in both tests below. Without one, the four classes
    // listed next take part only in a beach battle.
    const bool arm = UnitHasArmWeapon(k);
    if (InClasses(c, {44, 214, 215, 223}) && gBeach == 0 && !arm) return false;
    if (!IsOpeningFireClass(c) && !arm) return false;
    if (gLoc[k].side != side || r.offMapNow == 0 || !HasSlotZeroHe(r)) return false;
    if (HasClusterWeapon(k) && ObjectiveNearby(x, y, side)) return false;
    return !HoldsSpecialOrder(r);
}

// Chances are two in three for the first list when smoke rounds are left, one in three for the
// second, and nine in ten for whatever remains in a beach battle. The tests short-circuit, so
// reordering them changes how many random numbers are used.
bool TurnsToSmoke(const UnitRec& r) {
    const int c = r.unitClass;
    if (r.smokeAmmo > 0 && Die(3) > 1 &&
        InClasses(c, {5, 31, 38, 133, 137, 151, 152, 200, 201, 202, 236, 255}))
        return true;
    if (Die(3) == 1 && InClasses(c, {10, 155, 210, 211})) return true;
    return gBeach != 0 && Die(10) > 1;
}

// Puts a smoke hex near the middle of the map in place of the opening hex. At width 100, edge 0
// gets columns from 40 to 51, and edge 1 the mirrored band from about 60 downwards. A beach battle
// uses a narrower band closer to the centre.
void DrawSmokeHex(Spotters& s, int side) {
    const int edge = SideEdge(side);
    int x = 0, y = 0;
    if (gBeach != 0) {
        const int spread = Draw(Share(gMaxX, 0.06));
        x = edge == 0 ? TruncSum(spread, WidthPart(0.45)) : TruncSum(WidthPart(0.55), -spread);
        const int lo = gDeployRowMin[side], hi = gDeployRowMax[side];
        // Runs from eight rows above the deployment area to its last row but one: with lo 20 and
        // hi 40, Draw(28) + 12 gives 12 to 39.
        y = Draw(hi + 8 - lo) + lo - 8;
    } else {
        const int spread = Draw(Share(gMaxX, 0.12));
        x = edge == 0 ? TruncSum(spread, WidthPart(0.4)) : TruncSum(WidthPart(0.6), -spread);
        // Stays within five rows of the opening hex, which must still be in the spotter at this
        // point.
        y = s.Y() + DrawLess(6, 6);
    }
    s.Take(x, Clamp(y, 8, gMaxY - 9));
}

// Walks the side's units in slot order, drawing a hex for each unit not waiting as a
// reinforcement, whether or not it then takes an order. A failed draw or the lack of a further
// spotter ends the planning, and orders already written stand.
void PlanPreparatoryFire(int side) {
    int meanX = 0, meanY = 0;
    if (!EnemyMeanPosition(side, &meanX, &meanY)) return;
    Spotters s{side, 0};
    if (!s.Start()) return;
    const int count = UnitLoopCount();
    for (int k = 0; k < count; ++k) {
        const UnitRec& r = gUnit[k];
        if (r.inUse == 0 || r.side != side || ai::IsWaitingReinforcement(k)) continue;
        if (!DrawOpeningHex(s, meanX, meanY)) return;
        if (s.Y() == 0) s.Take(s.X(), gMaxY / 2);
        if (s.X() == 0 || s.X() >= gMaxX) s.Take(gMaxX / 2, s.Y());
        if (!TakesOpeningOrder(k, side, s.X(), s.Y())) continue;
        const bool smoke = TurnsToSmoke(r);
        int delay = 0;
        if (smoke) {
            DrawSmokeHex(s, side);
            // Smoke is delayed by 6, 12 or 18; a bombardment keeps delay 0.
            delay = Draw(3) * 6 + 6;
        }
        OrderWithApproach(k, smoke ? ORDER_SMOKE : ORDER_BOMBARD, s.X(), s.Y(), s.unit, delay);
        // The spotter changes only after an order was written; a refused unit leaves it for the
        // next one.
        if (!s.Next()) return;
    }
}

} // namespace

void PlanOpeningBombardment(int side) {
    // The resets run before the side checks, so they also happen for a side the computer does not
    // play.
    gScenario.recordedSide = -1;
    for (UnitRec& r : gUnit) {
        r.aiCounterA = r.aiCounterB = 0;
        r.aiMark = 0;
    }
    if (!IsSide(side) || !IsComputerSide(side)) return;
    // A designed scenario goes on only when gCamp is 3, and then skips mortar smoke and goals.
    // PlanComputerAirStrikes also returns at once for it, which leaves just the preparatory fire.
    if (IsDesignedScenario() && gCamp != 3) return;
    const int mission = deploy::SideMission(side);
    const bool sameMission = gScenario.mission[0] == gScenario.mission[1];
    if (!IsDesignedScenario() && gCamp != 3) {
        // Equal missions give mortar smoke without a draw; otherwise an attacker gets it one time
        // in three.
        if (sameMission || (deploy::SideAttacks(side) && Draw(99) > 65)) PlanMortarSmoke(side);
        if (Draw(100) < 85) SetUnitGoals(side);
    }
    if (mission >= MISSION_DELAY) {
        // Eight times in 99 the side settles for PlanComputerBombardment, or for nothing in a
        // beach battle. Otherwise it goes on to the strikes and the preparatory fire.
        if (Draw(99) > 90) {
            if (gBeach == 0) PlanComputerBombardment(side);
            return;
        }
    } else if (mission == MISSION_ADVANCE) {
        if (sameMission && Draw(99) >= 91) {
            PlanComputerBombardment(side);
            return;
        }
        // One advance in six opens without strikes or preparatory fire.
        if (Die(6) == 6) return;
    }
    // The strikes must come first. Units given one hold ORDER_BOMBARD and are passed over by
    // TakesOpeningOrder, whereas strikes planned later would overwrite the preparatory orders.
    PlanComputerAirStrikes(side);
    if (PaneAt(PANE_SCREEN) != nullptr) FillPane(PaneAt(PANE_SCREEN), 0);
    PlanPreparatoryFire(side);
}

void SetUnitGoals(int side) {
    if (!IsSide(side)) return;
    const int edge = SideEdge(side);
    const int count = UnitLoopCount();
    for (int k = 0; k < count; ++k) {
        UnitRec& r = gUnit[k];
        if (r.inUse == 0 || r.side != side) continue;
        // Two separate statements fix the order of the draws, which C++ would leave open inside
        // one expression. With length 22 the turn is 13.2 plus -2 to 2, so 11 to 15.
        const int less = Draw(3);
        const int more = Draw(3);
        // A short battle gives no goal rather than a turn below 0.
        const int turn =
            TruncSum(static_cast<long double>(gScenario.length) * static_cast<long double>(0.6), more - less);
        r.aiMark = static_cast<uint8_t>(Clamp(turn, 0, 255));
        int x = 0, y = 0;
        ai::UnitHex(k, &x, &y);
        r.aiCounterB = static_cast<uint8_t>(Clamp(y + DrawLess(3, 3), 5, gMaxY - 6));
        // Infantry riding in a carrier gets the deep goal of mounted units. At width 100 on edge
        // 0, foot infantry aims for columns 65 to 69 and the others for about 85 to 89.
        const bool foot = UnitCategory(k) == CAT_INFANTRY && !ai::IsCarriedUnit(k);
        const int spread = Draw(Share(gMaxX, 0.05));
        const int goal = edge == 0 ? TruncSum(spread, WidthPart(foot ? 0.65 : 0.85))
                                   : TruncSum(WidthPart(foot ? 0.35 : 0.15), -spread);
        r.aiCounterA = static_cast<uint8_t>(Clamp(goal, 2, gMaxX - 2));
    }
}

void PlanComputerBombardment(int side) {
    if (!IsSide(side) || IsDesignedScenario() || !IsComputerSide(side)) return;
    // Width 40 gives 8; width 100 would give 20 and is held at 10.
    const int scatter = Clamp(Share(gMaxX, 0.2), 2, 10);
    gScenario.recordedSide = -1;
    ClearPlanningScreen();
    int meanX = 0, meanY = 0;
    if (!EnemyMeanPosition(side, &meanX, &meanY)) return;
    Spotters s{side, 0};
    if (!s.Start()) return;
    const double deep = SideEdge(side) == 0 ? 0.8 : 0.2;
    const int count = UnitLoopCount();
    for (int k = 0; k < count; ++k) {
        const UnitRec& r = gUnit[k];
        if (r.inUse == 0 || r.side != side || ai::IsWaitingReinforcement(k)) continue;
        bool accepted = false;
        for (int draw = 0; draw < kMaxDraws && !accepted; ++draw) {
            int x = meanX + scatter - Draw(2 * scatter);
            int y = meanY + 10 - Draw(20);
            // Two draws in three give up the mean position for the enemy's rear, at about 80 % or
            // 20 % of the width, on a row from 10 to gMaxY - 11.
            if (Die(3) > 1) {
                y = Draw(gMaxY - 20) + 10;
                const int first = Draw(scatter);
                x = TruncSum(first, WidthPart(deep) - Draw(scatter));
            }
            if (Die(4) != 1) {
                // A negative answer means no road row was found, and the drawn row is kept.
                const int road = PickRoadHexInColumn(x);
                if (road >= 0) y = road;
            }
            x = Clamp(x, 2, gMaxX - 2);
            y = Clamp(y, 4, gMaxY - 6);
            s.Take(x, y);
            // The accepted area is narrower than the clamps above, so a hex pushed onto a clamp
            // limit is drawn again instead of piling fire up along the border.
            accepted = x >= 3 && x <= gMaxX - 3 && y >= 8 && y <= gMaxY - 8;
        }
        if (!accepted) return;
        const int c = r.unitClass;
        // About three in four units of these two classes are left out. The filters come after the
        // hex draw, so skipped units use up random numbers too.
        if ((c == 44 || c == 223) && Draw(99) > 25) continue;
        if (!InClasses(c, {5, 10, 21, 31, 44, 130, 133, 152, 155, 156, 223})) continue;
        if (gLoc[k].side != side || r.offMapNow == 0 || !HasSlotZeroHe(r) || HoldsSpecialOrder(r)) continue;
        OrderWithApproach(k, ORDER_BOMBARD, s.X(), s.Y(), s.unit, 0);
        if (!s.Next()) return;
    }
}

void PlanComputerAirStrikes(int side) {
    if (!IsSide(side) || IsDesignedScenario() || !IsComputerSide(side)) return;
    gScenario.recordedSide = -1;
    int jetChance = 0;
    // Class 44 joins only in 18 cases of 99, and then each such unit has a chance of 45 or 75 in
    // 100.
    if (Draw(99) > 80) jetChance = Draw(99) > 75 ? 75 : 45;
    ClearPlanningScreen();
    // One delay of 1 to 3 is shared by the whole side. The listed classes add 1 and class 44 adds
    // 0 or 1, so the waits run from 1 to 4.
    const int delay = Draw(3) + 1;
    const int x0 = SideEdge(side) == 0 ? Share(gMaxX, 0.85) : Share(gMaxX, 0.15);
    const int y0 = gMaxY / 2;
    const int s = Clamp(Share(gMaxX, 0.2), 2, 10);
    const int count = UnitLoopCount();
    for (int k = 0; k < count; ++k) {
        const UnitRec& r = gUnit[k];
        if (r.inUse == 0 || r.side != side) continue;
        const int c = r.unitClass;
        const bool flies = InClasses(c, {47, 50, 60, 61, 62, 214, 215, 253});
        if (!flies && !(c == 44 && jetChance > 0 && Draw(100) < jetChance)) continue;
        // Reaches from s - 1 columns below the aim column to s above it: aim 85 with s 10 gives 76
        // to 95.
        const int x = x0 + s - Draw(2 * s);
        const int y = y0 + 10 - Draw(20);
        int wait = delay;
        if (InClasses(c, {47, 50, 60, 61, 62, 215, 253})) wait += 1;
        if (c == 44) wait += Draw(2);
        // No spotter: the strike flies on its own.
        OrderWithApproach(k, ORDER_BOMBARD, x, y, 0, wait);
    }
}
