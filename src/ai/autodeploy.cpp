// The automatic deployment of a side: the set-up column and row band, the objective focus of an
// attacking computer side, the defender's obstacles, the four formation passes with their
// placement points, and the tidying steps that follow. Random draws are taken only where a
// condition needs them.
#include "ai/autodeploy.h"

#include "ai/reserveplan.h"
#include "ai/battleprep.h"
#include "ai/defenderobstacles.h"
#include "ai/deploycommon.h"
#include "ai/deployhelpers.h"
#include "view/mapview.h"
#include "rules/movement/overlays.h"
#include "data/locations.h"
#include "data/oob.h"
#include "data/oobformat.h"
#include "data/units.h"
#include "data/mapsettings.h"
#include "rules/movement/reinforcementsetup.h"
#include "data/orderstate.h"
#include "rules/movement/pathsearch.h"
#include "rules/movement/transport.h"

using namespace deploy;

// Turns a side's mission, map edge and map kind into hexes for its units. AutoDeploySide fills one
// Deployment record and hands it from helper to helper. A formation not sent to the rear gets a
// column, as a rule counted from x0 towards the side's own rear, and a row inside the band; the
// point travels to PlaceFormationNearPoint through gCursorX and gCursorY. The running row p and
// the count j pass from one formation to the next, so the outcome depends on slot order. The
// tidying steps move units that already have a hex and must therefore follow the four passes.
int16_t gDeployRowMin[2] = {0, 0};
// AutoDeploySide stores the band here before FocusOnObjective can replace it, so both arrays hold
// the rows as ChooseDeploymentRows gave them.
int16_t gDeployRowMax[2] = {0, 0};

namespace {

// ---- Class lists of the placement ----

bool IsRearClass(int c) {
    // Class 152 is rolled afresh on every call, so two calls can disagree; DeployFormation makes a
    // rear verdict last by setting deployMark to 9.
    if (c == 152) return Die(8) > 2;
    return InClasses(c, {9, 16, 21, 30, 38, 130, 133, 137, 151, 184, 196, 236, 245});
}
bool IsNoFlankClass(int c) {
    return InClasses(c, {0, 4, 38, 144, 149, 176, 177, 193, 194, 254});
}
bool IsMortarClass(int c) {
    return InClasses(c, {5, 200, 201, 202, 255, 152});
}
bool IsFrontClass(int c) {
    return InClasses(c, {0,   2,   4,   11,  45,  58,  63,  143, 144, 147, 149, 157, 176, 177,
                         193, 194, 206, 207, 208, 209, 212, 213, 229, 235, 242, 243, 249, 254});
}
bool IsShoreClass(int c) {
    // Class 209 is also a front class, so a failed roll here does not send it to the rear:
    // DefenderColumn then uses the deeper of its two shore ranges.
    if (c == 209) return Die(3) > 1;
    return InClasses(c, {0,   2,   4,   6,   11,  45,  58,  63,  143, 144, 147, 149, 157, 164, 176,
                         177, 193, 194, 206, 207, 208, 212, 213, 229, 235, 242, 243, 249, 254});
}
bool IsCloseAttackerClass(int c) {
    return InClasses(c, {5, 11, 32, 38, 108, 152, 153, 200, 201, 202, 255});
}
bool IsCarrierAttackerClass(int c) {
    return InClasses(c, {19, 22, 30, 57, 63, 128, 129, 204, 229, 243});
}
bool IsAntiTankGunClass(int c) {
    return InClasses(c, {2, 6, 142, 146, 157, 158, 165, 244});
}
bool IsDriftClass(int c, bool defends) {
    // Only a defender rolls for class 6; for an attacker the test ends before the die and no
    // random number is used up.
    if (c == 6) return defends && Die(3) > 1;
    return InClasses(c, {9, 11, 16, 21, 32, 48, 108, 137, 151, 152, 184, 236, 245});
}
bool IsRiverBackClass(int c) {
    return InClasses(c, {48, 5, 153, 200, 201, 202, 255}) || gClassCategory[c] == CAT_INFANTRY;
}

// ---- One call's working values ----

struct Deployment {
    // dir is the column step towards the side's own rear, so x0 + dir * n lies n hexes behind the
    // set-up column. Edge 0 is the low-column side and edge 1 the high-column side.
    int side, mission, edge, dir, nation;
    bool attacks;
    int x0;           // the set-up column
    int rowLo, rowHi; // the row band, narrowed by the objective focus
    // j counts the side's formations as the loop meets them, whether the pass takes them or not,
    // so limits such as j < 80 speak of slot order and not of formations placed. It restarts with
    // each pass, while p runs on through all four.
    int pass, j, p;   // the pass, the formations met in it, the running row
    bool wide;        // the wide row limits of pass 3
};

bool NorthSouthRiver() {
    return gWideRiver == 1 && gRiverRandomCourse == 0;
}

bool IsComputerPlaying(int side) {
    return gComputerSide == side || gComputerSide == 3;
}

// Step 4: the attacking computer side closes on one objective's rows.
void FocusOnObjective(Deployment& d) {
    if (!IsComputerPlaying(d.side) || !d.attacks) return;
    // Two sides with the same mission get no focus, and then no draw is made either.
    if (gScenario.mission[0] == gScenario.mission[1] || Draw(99) <= 33) return;
    const int i = Draw(MAX_VICTORY_HEXES);
    if (!IsUsableObjective(i)) return; // no hex there: no focus
    int reach = 10;
    if (Draw(99) > 30) reach += 5;
    if (Draw(99) > 50) reach += 5;
    const int row = gScenario.vhY[i];
    // The new rows replace the chosen band and are not intersected with it, so the band can also
    // grow. An objective on row 6 with reach 10 would give -4 to 16 and is cut to 1 to 16.
    d.rowLo = row - reach < 1 ? 1 : row - reach;
    d.rowHi = row + reach > MapH() - 2 ? MapH() - 2 : row + reach;
    PlanOpeningFire(d.side, row, d.rowLo, d.rowHi);
}

void FaceSide(const Deployment& d) {
    const int facing = d.edge == 1 ? DIR_WEST : DIR_EAST;
    for (int u = 0; u < UnitLoopCount(); ++u) {
        if (!gUnit[u].inUse || gUnit[u].side != d.side) continue;
        gLoc[u].facing = static_cast<int16_t>(facing);
        gUnit[u].hullAngle = static_cast<int16_t>(DirectionBearing(facing));
    }
}

// Passes 2 and 3 get the same answer, so a formation taken in pass 2 comes up again in pass 3,
// where PlacementRow may use the wide rows. Class 11 is kept out of pass 1 because pass 0 has
// already taken it.
bool PassTakes(int pass, int category, int c) {
    if (pass == 0) return category == CAT_INFANTRY || category == CAT_INFANTRY_SUPPORT || c == 11 || c == 48;
    if (pass == 1) return category == CAT_ARMOUR && c != 11;
    return category != CAT_ARMOUR && category != CAT_INFANTRY && category != CAT_INFANTRY_SUPPORT;
}

int DefenderColumn(const Deployment& d, int category, int c) {
    // PlacementColumn handles infantry itself while j < 60, so infantry arrives here from j = 60
    // on and counts as forward up to 79. Mortar classes stay back whatever the rolls say.
    const bool forward = (category == CAT_INFANTRY || (c == 6 && Die(5) > 1) ||
                          (category == CAT_ARMOUR && Die(2) == 1) || IsFrontClass(c)) &&
                         d.j < 80 && !IsMortarClass(c);
    if (!forward) return d.x0 + d.dir * (Draw(30) + Draw(10) + 8);
    if (NorthSouthRiver() || gBeach == 1) {
        const bool shore = IsShoreClass(c) || (category == CAT_ARMOUR && Die(2) == 1);
        return shore ? d.x0 + d.dir * (Draw(5) + Die(5)) : d.x0 + d.dir * (Draw(10) + Die(8));
    }
    return d.x0 + d.dir * (Draw(15) + Draw(15));
}

int AttackerColumn(const Deployment& d, int category, int c) {
    // The first match wins: an armour class on the close list, or one on the carrier list, never
    // reaches the armour distance below.
    if (category == CAT_INFANTRY || category == CAT_INFANTRY_SUPPORT || IsCloseAttackerClass(c))
        return d.x0 + d.dir * (Draw(4) + Draw(4));
    if (category == CAT_CARRIER || IsCarrierAttackerClass(c)) return d.x0 + d.dir * (Die(8) + Draw(8) + 12);
    if (category == CAT_ARMOUR) return d.x0 + d.dir * (Draw(5) + Draw(5) + 4);
    return d.x0 + d.dir * (Die(8) + Draw(8) + 6);
}

// Measures from the map edge instead of x0, so the set-up column has no influence. With w = 100
// and draws of 2 and 3, edge 0 gives 6 + 2 + 3 = 11 and edge 1 gives 94 - 2 - 3 = 89. A column
// outside the own half falls back to the edge.
int HeadquartersColumn(const Deployment& d) {
    const int w = MapW();
    if (d.edge == 0) {
        const int near = Draw(Share(w, 0.03));
        const int x = Share(w, 0.06) + near + Draw(Share(w, 0.04));
        return x < 1 || x >= w / 2 ? 1 : x;
    }
    const int near = Draw(Share(w, 0.03));
    const int x = Share(w, 0.94) - near - Draw(Share(w, 0.04));
    return x > w - 1 || x <= w / 2 ? w - 1 : x;
}

int PlacementColumn(const Deployment& d, int category, int c, int kind) {
    const int w = MapW();
    int x = 0;
    if (c == 55) {
        x = HeadquartersColumn(d);
    } else {
        if (category == CAT_INFANTRY && d.j < 60)
            x = d.x0 + d.dir * (Draw(6) + Draw(6));
        else
            x = d.attacks ? AttackerColumn(d, category, c) : DefenderColumn(d, category, c);
        // These limits come before the kind 2 and river shifts, so a formation can still end up
        // outside them. With w = 100 an anti-tank gun class is first held to columns 25 to 75.
        if (IsAntiTankGunClass(c)) x = Clamp(x, Share(w, 0.25), Share(w, 0.75));
        if (c == 8) x = Clamp(x, Share(w, 0.15), Share(w, 0.85));
        if (c == 29) x = Clamp(x, Share(w, 0.3), Share(w, 0.7));
        if (kind == 2) x += d.dir * (Draw(3) + 3);
    }
    // Pass 0 and kind 1 formations keep their column at the river; the others make room behind
    // them. The shift applies to class 55 too.
    if (gWideRiver == 1 && d.attacks && d.pass >= 1 && kind != 1) x += (IsRiverBackClass(c) ? 10 : 3) * d.dir;
    return x;
}

// Kind 1 formations follow the running row p and so stay near each other; every tenth one, class 8
// and all other kinds draw a new row and move p there. The result may lie outside the band, which
// GivePlacementPoint corrects.
int PlacementRow(Deployment& d, int c, int kind) {
    d.wide = false;
    if (kind != 1 || d.j % 10 == 0 || c == 8) {
        d.p = d.rowLo + Draw(d.rowHi - d.rowLo);
        // The first 23 formations of pass 3 ignore the band and may stand on almost any row. The
        // wide flag tells GivePlacementPoint to use the matching limits, otherwise it would press
        // the row back into the band.
        if (d.pass == 3 && gBeach != 1 && d.j < 24) {
            d.p = 5 + Draw(MapH() - 5);
            d.wide = true;
        }
        return d.p;
    }
    if (IsDriftClass(c, !d.attacks)) d.p += DrawLess(8, 8);
    // This scatter is returned but not stored in p, so it does not add up from formation to
    // formation; only the drift classes move p itself.
    return d.attacks ? d.p + DrawLess(8, 8) : d.p + DrawLess(15, 15);
}

// A defender's holding force now and then takes post at an objective (never at one that is not set).
void SendHoldingForce(const Deployment& d, int f, int first, int& x, int& y) {
    if (d.attacks || gUnit[first].pickListMark != 1 || Die(3) <= 1) return;
    const int i = Draw(MAX_VICTORY_HEXES);
    if (!IsUsableObjective(i)) return;
    y = gScenario.vhY[i] + DrawLess(10, 10);
    x = gScenario.vhX[i] + DrawLess(6, 6);
    // The fraction is dropped after the sum: a length of 30 gives 19.5, and with a draw of 3 the
    // turn is 22. The clamp keeps the value inside the byte field.
    const long double turn = static_cast<long double>(DrawLess(9, 9)) +
                             static_cast<long double>(gScenario.length) * static_cast<long double>(0.65);
    gForm[f].reactionTurn = static_cast<uint8_t>(Clamp(static_cast<int>(turn), 0, 255));
}

void GivePlacementPoint(Deployment& d, int f, int first, int category, int c) {
    const int kind = GetFormationOobKind(f);
    int x = PlacementColumn(d, category, c, kind);
    int y = PlacementRow(d, c, kind);
    SendHoldingForce(d, f, first, x, y);
    // A holding force sent to an objective outside the band ends on the band's nearest row,
    // because this clamp also applies to the row SendHoldingForce has set.
    y = d.wide ? Clamp(y, 5, MapH() - 5) : Clamp(y, d.rowLo, d.rowHi);
    x = Clamp(x, 1, MapW() - 2);
    // The point is not among the arguments of the call below, so the cursor must be set first.
    gCursorX = static_cast<int16_t>(x);
    gCursorY = static_cast<int16_t>(y);
    PlaceFormationNearPoint(f, d.edge, d.x0, d.mission, d.nation);
}

void DeployFormation(Deployment& d, int f) {
    FormRec& form = gForm[f];
    const int first = form.firstUnit;
    // The first unit stands for the whole formation: if it is missing, on the other side or off
    // the map, the formation is skipped, and its class alone decides pass and place.
    if (!IsUnitInUse(first) || gUnit[first].side != d.side || gUnit[first].offMapNow != 0) return;
    const int c = gUnit[first].unitClass;
    const int category = gClassCategory[c];
    if (!PassTakes(d.pass, category, c)) return;
    const bool beachDefence = gBeach == 1 && !d.attacks;
    // The mark is tested first, so a formation already sent to the rear goes there again in a
    // later pass without a new roll. For a beach defender such a formation is neither placed nor
    // marked here.
    if (form.deployMark == 9 || IsRearClass(c)) {
        if (!beachDefence) {
            PlaceRearFormation(f, 0);
            form.deployMark = 9;
        }
        return;
    }
    if (category != CAT_GUN && category != CAT_INFANTRY && !IsNoFlankClass(c) &&
        GetFormationOobKind(f) == 1 && Draw(100) < 15) {
        // No mark is set on this path, so these units, unlike those of a formation marked 9, can
        // still take part in settling.
        if (!beachDefence) PlaceRearFormation(f, 1);
        return;
    }
    GivePlacementPoint(d, f, first, category, c);
}

// Step 10: the units still about the front settle on a neighbouring hex; barges go to water.
bool TakesPartInSettling(const Deployment& d, int u) {
    const UnitRec& unit = gUnit[u];
    if (!unit.inUse || unit.side != d.side || IsCarried(u) || unit.status > UNIT_ROUTED || unit.men == 0 ||
        unit.offMapNow || unit.isOffMapKind)
        return false;
    if (IsFormSlot(unit.formation) && gForm[unit.formation].deployMark == 9) return false;
    // An attacker on a beach map settles nothing, so SettleUnits neither moves its barges nor
    // pairs its carriers.
    return gBeach != 1 || !d.attacks;
}

// Repeats the walk three times, because a unit that moves changes the room left for its
// neighbours. Passengers that AssignCarrier loads drop out of the later steps through the
// IsCarried test. The slot counts must be open for the whole walk, since loading updates them.
void SettleUnits(const Deployment& d) {
    BeginHexSlotCounts();
    for (int round = 0; round < 3; ++round) {
        for (int u = 0; u < UnitLoopCount(); ++u) {
            if (!TakesPartInSettling(d, u)) continue;
            if (gClassMobility[gUnit[u].unitClass] == MOVE_BARGE) {
                PlaceBargeOnWater(u);
                continue;
            }
            MoveToBestNeighbour(u);
            if (d.attacks) AssignCarrier(u, d.side);
        }
    }
    EndHexSlotCounts();
}

// Step 12, first part: the computer's helicopters wait at the own edge and arrive later.
void HoldHelicoptersBack(const Deployment& d) {
    const int w = MapW(), h = MapH();
    const int length = gScenario.length;
    const int col = d.edge == 0 ? 1 : w - 2;
    const int rowBase = h / 2 + DrawLess(12, 12);
    int turn = Draw(9) + Share(length, 0.5) - Draw(6);
    // The lower limit comes last and wins in short battles. Length 20 with draws of 8 and 1 gives
    // 8 + 10 - 1 = 17, cut to 10; length 11 is cut to 1 and then raised to 2.
    if (turn > length - 10) turn = length - 10;
    if (turn < 2) turn = 2;
    for (int u = 0; u < UnitLoopCount(); ++u) {
        const UnitRec& unit = gUnit[u];
        if (!unit.inUse || unit.side != d.side || unit.status > UNIT_ROUTED) continue;
        const int c = unit.unitClass;
        const bool transport = InClasses(c, {53, 204, 205});
        const bool attack = InClasses(c, {203, 221, 222});
        if (!transport && !attack) continue;
        const int y = Clamp(rowBase + DrawLess(12, 12), 1, h - 2);
        if (transport) {
            PlaceLoc(u, col, y);
            SetUnitEntry(u, col, y, unit.passenger >= 0 ? turn : turn + Draw(9) + 6);
        } else if (!d.attacks || Draw(99) > 66) {
            PlaceLoc(u, col, y);
            // turn is shared by the whole loop, so an advance given to one attack helicopter also
            // brings forward those in later slots, transports included.
            if (gWideRiver == 1 || Draw(99) > 75) turn = turn - 3 < 3 ? 3 : turn - 3;
            SetUnitEntry(u, col, y, turn - 1);
        }
    }
    PlanReserveArrivals(d.side);
    PrepareReinforcements();
}

// Step 12, second part: a unit left on water it cannot use or on a mine steps back along its row.
void StepBackOffWaterAndMines(const Deployment& d) {
    const int w = MapW();
    for (int u = 0; u < UnitLoopCount(); ++u) {
        const UnitRec& unit = gUnit[u];
        if (!unit.inUse || unit.side != d.side || unit.offMapNow || IsCarried(u) || unit.isAir) continue;
        int x = gLoc[u].x;
        const int y = gLoc[u].y;
        if (!IsStoreHex(x, y) || x >= w || y >= MapH()) continue;
        // Even a unit that can swim is moved off water unless its side has the assault mission.
        const bool waterBars = unit.waterSpeed == 0 || d.mission != MISSION_ASSAULT;
        auto blocked = [&](int cx) { return (HasFlag(cx, y, HEX_WATER) && waterBars) || IsMinedHex(cx, y); };
        if (!blocked(x)) continue;
        // The walk goes towards the own rear, for at most 50 hexes, and stops near the map edge
        // even if that hex is blocked too.
        for (int k = 0; k < 50 && blocked(x); ++k) {
            if (x + d.dir < 1 || x + d.dir > w - 2) break;
            x += d.dir;
            if (x < 2 || x > w - 2) break;
        }
        if (x != gLoc[u].x) PlaceLoc(u, x, y);
    }
}

} // namespace

int GetFormationOobKind(int f) {
    if (!IsFormSlot(f)) return 1;
    const FormRec& form = gForm[f];
    const int t = form.template_;
    if (t < 1 || t > 999 || !IsSide(form.side)) return 1;
    // The side's file has to be loaded before the read below, which goes to the shared gOobFile.
    if (LoadOobFile(gScenario.nation[form.side]) == nullptr) return 1;
    return gOobFile[OOB_TPL_SIZE + t];
}

int ChooseSetUpColumn(int side) {
    const int w = MapW();
    const int edge = SideEdge(side);
    const int dir = BackDir(side);
    int x0 = w / 2;
    if (SideAttacks(side)) {
        if (NorthSouthRiver())
            x0 = edge == 0 ? Share(w, 0.4) : Share(w, 0.6);
        else
            x0 = edge == 0 ? Share(w, 0.25) : Share(w, 0.75);
    }
    // A defender starts at the middle and always takes this step. With w = 100 and dir = -1 the
    // column is 49, on a river map 48, and on a beach 48 + 4 = 52.
    if (x0 == w / 2) x0 += dir;
    if (!SideAttacks(side) && (gWideRiver == 1 || gBeach == 1)) {
        x0 += dir;
        if (gBeach == 1) x0 -= 4 * dir;
    }
    return x0;
}

void ChooseDeploymentRows(int side, int* firstRow, int* lastRow) {
    const int h = MapH();
    int lo = 1, hi = h - 1;
    // Takes 26 rows at a random height: with h = 60 a draw of 10 gives rows 11 to 36. The end is
    // cut at h - 1.
    auto band26 = [&] {
        lo = Draw(h - 26) + 1;
        hi = lo + 25 > h - 1 ? h - 1 : lo + 25;
    };
    const int mission = SideMission(side);
    if (mission == MISSION_ASSAULT) {
        // A beach assault takes the narrow band without a roll. Otherwise failed rolls leave the
        // full height, as for a mission that is neither assault nor advance.
        if (gBeach == 1 || Die(3) == 1) {
            band26();
        } else if (Die(3) == 1) {
            if (Die(2) == 1) {
                lo = 2;
                // With h = 60 and draws of 5 and 6 the band is rows 2 to 19.
                hi = Share(h, 0.5) - (Draw(8) + Draw(8));
            } else {
                lo = Draw(8) + Draw(8) + Share(h, 0.5);
                hi = h - 2;
            }
        }
    } else if (mission == MISSION_ADVANCE && Die(4) == 1) {
        if (Die(3) == 1) {
            band26();
        } else if (Die(2) == 1) {
            lo = 5;
            hi = Share(h, 0.6) - (Draw(8) + Draw(8));
        } else {
            lo = Draw(8) + Draw(8) + Share(h, 0.4);
            hi = h - 5;
        }
    }
    // The first row is settled before the last, because it is the lower limit of the second clamp;
    // the band therefore never turns upside down.
    lo = Clamp(lo, 1, h - 2);
    hi = Clamp(hi, lo, h - 1);
    *firstRow = lo;
    *lastRow = hi;
}

void AutoDeploySide(int side) {
    if (!IsSide(side)) return;
    Deployment d{};
    d.side = side;
    d.mission = SideMission(side);
    d.attacks = SideAttacks(side);
    d.edge = SideEdge(side);
    d.dir = BackDir(side);
    d.nation = gScenario.nation[side];
    // PlaceForwardOutpost takes its side from this global and has no parameter for it.
    gOrdersSide = static_cast<int16_t>(side);
    CountUnitsPerHex(side);
    d.x0 = ChooseSetUpColumn(side);
    ChooseDeploymentRows(side, &d.rowLo, &d.rowHi);
    gDeployRowMin[side] = static_cast<int16_t>(d.rowLo);
    gDeployRowMax[side] = static_cast<int16_t>(d.rowHi);
    FocusOnObjective(d);
    if (d.mission == MISSION_DEFEND) PlaceDefenderObstacles();
    FaceSide(d);
    // Kind 1 formations met before the first fresh row gather around row 20.
    d.p = 20;
    for (d.pass = 0; d.pass < 4; ++d.pass) {
        d.j = 0;
        for (int f = 0; f < MAX_FORMS; ++f) {
            if (!gForm[f].inUse || gForm[f].side != side) continue;
            ++d.j;
            DeployFormation(d, f);
        }
    }
    SpreadCrowdedHexes(side);
    SettleUnits(d);
    if (d.attacks) {
        MountUpInfantry(side, 1, 0);
    } else {
        MountUpInfantry(side, 0, 1);
        PlaceForwardOutpost();
    }
    DigInUnits(side);
    SpreadCrowdedHexes(side);
    CountUnitsPerHex(side);
    PlaceUnitIdTags();
    if (gScenario.isScenario == 0) {
        if (IsComputerPlaying(side)) HoldHelicoptersBack(d);
        StepBackOffWaterAndMines(d);
    }
    // There is no side test here: off-map units of both sides lose their place.
    for (int u = 0; u < UnitLoopCount(); ++u)
        if (gUnit[u].inUse && (gUnit[u].offMapNow || gUnit[u].isOffMapKind)) RemoveLoc(u);
    if (d.mission != MISSION_ASSAULT) {
        for (int u = 0; u < UnitLoopCount(); ++u)
            if (gUnit[u].inUse && gUnit[u].side == side && gUnit[u].offMapNow == 0) MoveOffEdgeRows(u, d.dir);
    }
    MoveOffWater(side);
    PlaceForceCommander(side, d.dir);
    // Units may have changed hex since the first digging in, so it is done once more.
    DigInUnits(side);
    // Charges come last, so that no tidying step moves them off the crossing they were given.
    PlaceDemolitionCharges(side);
}
