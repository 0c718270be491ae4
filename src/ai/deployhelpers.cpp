// The placement helpers of the computer's deployment. None of them prints anything; each works on
// the unit, location and formation tables and the per-hex layers directly. Every redraw and walk
// is bounded: a unit that finds no hex in 1000 draws stays where it is, and no helper puts a unit
// outside the playable area.
#include "ai/deployhelpers.h"

#include <cstring>

#include "ai/autodeploy.h"
#include "ai/deploycommon.h"
#include "view/mapview.h"
#include "rules/movement/overlays.h"
#include "data/locations.h"
#include "data/oob.h"
#include "data/units.h"
#include "rules/movement/deployatcursor.h"
#include "data/hexunits.h"
#include "rules/movement/movementcosts.h"
#include "rules/movement/pathsearch.h"

using namespace deploy;

namespace {

constexpr int kDrawLimit = 1000;

// ---- The unit slots per hex while the deployment keeps them ----

uint16_t gHexSlots[MAP_HEXES];
// Where each unit was last counted. SyncHexSlotCount needs it to take the unit off its old hex, as
// gLoc already holds the new one by then.
int16_t gCountedX[MAX_UNITS], gCountedY[MAX_UNITS];
bool gHexSlotsKept = false;

void CountSlotAt(int u, int step) {
    const int x = gCountedX[u], y = gCountedY[u];
    if (!IsStoreHex(x, y)) return;
    uint16_t& n = gHexSlots[HexIndex(x, y)];
    n = static_cast<uint16_t>(n + step);
}

// ---- Class lists ----

bool IsStripClass(int c, bool attacking) {
    return InClasses(c, {5,   9,   16,  21,  30,  31,  38,  130, 133, 137, 151, 152,
                         154, 181, 184, 196, 200, 201, 202, 236, 245, 252, 255}) ||
           (c == 22 && attacking);
}
bool IsHeavyClass(int c) {
    return InClasses(
        c, {5, 9, 16, 21, 30, 31, 38, 39, 130, 133, 137, 151, 152, 184, 200, 201, 202, 236, 245, 255});
}
bool IsQuickClass(int c) {
    return InClasses(c, {2,   11,  12,  29,  32,  45,  58,  63,  82,  88,  94,  101, 108,
                         131, 132, 143, 147, 150, 164, 165, 168, 203, 204, 206, 207, 212,
                         213, 221, 222, 228, 229, 234, 235, 241, 242, 243, 248, 249});
}
bool IsAirDefenceClass(int c) {
    return InClasses(c, {8, 16, 22, 29, 30, 128, 181});
}

// In use, on the map side, not an off-map kind, not carried and below Abandoned.
bool IsPlaceable(int u) {
    const UnitRec& unit = gUnit[u];
    return unit.inUse && unit.offMapNow == 0 && unit.isOffMapKind == 0 && !IsCarried(u) &&
           unit.status < UNIT_ABANDONED;
}

bool IsAircraftUnit(int u) {
    return gUnit[u].isAir != 0 || IsAircraftClass(gUnit[u].unitClass);
}

void BumpUnitsInHex(int x, int y) {
    if (!IsStoreHex(x, y)) return;
    uint8_t& n = UnitsInHexAt(x, y);
    // Stops at 255, as a wrap to 0 would make the hex look empty to FindZoneHex.
    if (n < 255) ++n;
}

// Moves the unit and keeps the slot layer with it.
void MoveUnit(int u, int x, int y) {
    // PlaceLoc comes first because SyncHexSlotCount reads the new position from gLoc. The per-hex
    // unit counts are left to the caller.
    PlaceLoc(u, x, y);
    SyncHexSlotCount(u);
}

void FaceUnit(int u, int direction) {
    gLoc[u].facing = static_cast<int16_t>(direction);
    gUnit[u].hullAngle = static_cast<int16_t>(DirectionBearing(direction));
}

// ---- Placing a formation about its point ----

struct NearPoint {
    int formation, edge, setUpColumn;
    bool defends;
    int px, py;
};

bool HasPlaceableUnit(int f) {
    for (int u = 0; u < UnitLoopCount(); ++u)
        if (gUnit[u].formation == f && IsPlaceable(u)) return true;
    return false;
}

// The category that decides the formation's placement: its first unit in use, on the map side,
// not carried and below Abandoned; infantry when there is none.
int DecidingCategory(int f) {
    // Off-map kinds are not skipped here, though IsPlaceable skips them, so such a unit can decide
    // the category without being placed itself.
    for (int u = 0; u < UnitLoopCount(); ++u) {
        const UnitRec& unit = gUnit[u];
        if (unit.formation == f && unit.inUse && unit.offMapNow == 0 && !IsCarried(u) &&
            unit.status < UNIT_ABANDONED)
            return gClassCategory[unit.unitClass];
    }
    return CAT_INFANTRY;
}

bool IsPoorGround(int x, int y, int category) {
    const uint32_t f = FlagsAt(x, y);
    if (f & (HEX_BUILDING | HEX_WOOD_BUILDING | HEX_IMPASSABLE | HEX_MUD)) return true;
    return category == CAT_ARMOUR && (f & HEX_SWAMP);
}

// Draws the unit's hex about the point; false when 1000 draws found none.
bool DrawHexNearPoint(const NearPoint& p, int u, bool firstHandled, int& x, int& y) {
    const int category = gClassCategory[gUnit[u].unitClass];
    const int back = p.edge == 1 ? 1 : -1;
    // The spread grows with each try: a defender starts within 2 columns and 4 rows of the point
    // and by t 24 reaches 26 and 28. Every path through the loop adds one to t, which bounds it.
    for (int t = 0; t < kDrawLimit;) {
        if (p.defends) {
            x = p.px + DrawLess(t + 3, t + 3);
            y = p.py + DrawLess(t + 5, t + 5);
        } else {
            x = p.px + DrawLess(t + 2, t + 2);
            y = p.py + DrawLess(t + 3, t + 3);
        }
        if (firstHandled && gUnit[u].unitClass != 55) x += back * (Die(3) + 1);
        // Poor ground is drawn again while t is at most 24; after that it is accepted, so a bad
        // area cannot use up all the draws.
        if (category != CAT_INFANTRY && category != CAT_INFANTRY_SUPPORT && t <= 24 &&
            IsPoorGround(x, y, category)) {
            ++t;
            continue;
        }
        if (IsMinedHex(x, y) && t < 25) {
            ++t;
            continue;
        }
        x = Clamp(x, 1, MapW() - 2);
        y = Clamp(y, 2, MapH() - 4);
        ++t;
        // A unit ahead of the set-up column is walked back to 0..2 columns behind it, with the
        // margin drawn anew at each step: for edge 0, set-up column 20 and x 23, it ends on 18, 19
        // or 20.
        if (p.edge == 0 && x > p.setUpColumn) {
            int r = 0;
            do {
                --x;
                r = Draw(3);
            } while (x > p.setUpColumn - r);
        } else if (p.edge == 1 && x < p.setUpColumn) {
            int r = 0;
            do {
                ++x;
                r = Draw(3);
            } while (x < p.setUpColumn + r);
        }
        // t has gone up already, so an occupied hex is refused in the first 24 tries and may be
        // shared from the 25th on. A hex off the map is refused at any t.
        if ((UnitAtHex(x, y) != -1 && t < 25) || IsOffMapHex(x, y)) continue;
        return true;
    }
    return false;
}

void PlaceNearPoint(const NearPoint& p, int u, int x, int y) {
    const int facing = p.edge == 1 ? DIR_WEST : DIR_EAST;
    MoveUnit(u, x, y);
    BumpUnitsInHex(x, y);
    gLoc[u].height = 0;
    FaceUnit(u, facing);
    const int category = gClassCategory[gUnit[u].unitClass];
    // About a quarter of a defender's units outside the armour category, or of class 0, turn to a
    // diagonal; the turret line below still takes the edge's own facing.
    if (p.defends && (category != CAT_ARMOUR || gUnit[u].unitClass == 0) && Die(4) == 1) {
        if (Die(2) == 1)
            FaceUnit(u, facing == DIR_WEST ? DIR_SOUTH_WEST : DIR_SOUTH_EAST);
        else
            FaceUnit(u, facing == DIR_WEST ? DIR_NORTH_WEST : DIR_NORTH_EAST);
    }
    if (category != CAT_INFANTRY) gLoc[u].turretFacing = static_cast<int16_t>(facing);
}

// ---- Rear and flank zones ----

struct Zone {
    // Kinds 0 and 2 are bands along the first and last rows, 1 and 3 strips along the highest and
    // lowest columns.
    int kind;
    int x1, x2, y1, y2; // columns x1 .. x2 - 1, rows y1 .. y2 - 1
};

void LimitZone(Zone& z) {
    z.x1 = Clamp(z.x1, 1, MapW() - 2);
    z.x2 = Clamp(z.x2, 2, MapW() - 3);
    if (z.y1 < 1) z.y1 = 1;
    if (z.y2 > MapH() - 1) z.y2 = MapH() - 1;
}

Zone RearZone(int kind, int edge) {
    const int w = MapW(), h = MapH();
    Zone z{kind, 0, 0, 0, 0};
    const int sideX1 = edge == 0 ? (Share(w, 0.05) > 1 ? Share(w, 0.05) : 1) : Share(w, 0.7);
    const int sideX2 = edge == 0 ? Share(w, 0.3) : Share(w, 0.94);
    switch (kind) {
    case 0:
        z = Zone{kind, sideX1, sideX2, 1, 9};
        break;
    case 2:
        z = Zone{kind, sideX1, sideX2, h - 10, h - 3};
        break;
    case 1:
        z = Zone{kind, w - 7, w - 3, 12, h - 13};
        break;
    default:
        z = Zone{kind, 3, 8, 12, h - 13};
        break;
    }
    LimitZone(z);
    return z;
}

int ZoneFacing(int kind, int edge) {
    if (kind == 0) return edge == 0 ? DIR_SOUTH_EAST : DIR_SOUTH_WEST;
    if (kind == 2) return edge == 0 ? DIR_NORTH_EAST : DIR_NORTH_WEST;
    return 3 * edge;
}

// The best hex of the zone for the unit: the lowest value, ties taken now and then. False when
// the zone holds no hex worth less than 98.
bool FindZoneHex(const Zone& z, int u, int firstClass, int& bx, int& by) {
    MoverTraits traits{};
    FillMoverTraits(u, &traits);
    const bool heavy = IsHeavyClass(firstClass);
    const bool vehicle = gUnit[u].isVehicle != 0;
    int best = 98;
    bx = by = 0;
    for (int x = z.x1; x < z.x2; ++x) {
        for (int y = z.y1; y < z.y2; ++y) {
            if (UnitsInHexAt(x, y) != 0 || MineAt(x, y) != 0) continue;
            const uint32_t f = BlockAt(x, y).flags;
            int v = HexEntryCostFor(traits, x, y, 0);
            // 222 lies above the starting best of 98, which rules the hex out. Heavy follows the
            // class of the formation's first unit, vehicle the unit itself, so units of one
            // formation can be judged differently.
            if ((heavy && v < 2) || (f & (HEX_WATER | HEX_IMPASSABLE)) ||
                (vehicle && (f & (HEX_STREAM | HEX_WATER | HEX_BUILDING | HEX_WOOD_BUILDING))))
                v = 222;
            // An equal hex replaces the best with 2 chances in 300, so the choice leans strongly
            // to the first lowest hex in column order.
            if (v < best || (v == best && Draw(300) < 2)) {
                best = v;
                bx = x;
                by = y;
            }
        }
    }
    return bx > 0 && by > 0;
}

// ---- Standing and walking ----

int SideOfUnit(int u) {
    return gUnit[u].side;
}

} // namespace

// ---- The slot layer ----

void BeginHexSlotCounts() {
    // Starts the kept counts from the present positions. Until EndHexSlotCounts, a move has to be
    // followed by SyncHexSlotCount, as in MoveUnit, or CountUnitsOnHexSlots answers from old
    // positions.
    std::memset(gHexSlots, 0, sizeof gHexSlots);
    for (int u = 0; u < MAX_UNITS; ++u) {
        gCountedX[u] = gCountedY[u] = -1;
        if (u >= UnitLoopCount()) continue;
        gCountedX[u] = gLoc[u].x;
        gCountedY[u] = gLoc[u].y;
        CountSlotAt(u, 1);
    }
    gHexSlotsKept = true;
}

void EndHexSlotCounts() {
    gHexSlotsKept = false;
}

void SyncHexSlotCount(int u) {
    if (!gHexSlotsKept || !IsUnitSlot(u) || u >= UnitLoopCount()) return;
    if (gCountedX[u] == gLoc[u].x && gCountedY[u] == gLoc[u].y) return;
    // The old hex is lowered through the remembered position, so this must come before the two
    // assignments.
    CountSlotAt(u, -1);
    gCountedX[u] = gLoc[u].x;
    gCountedY[u] = gLoc[u].y;
    CountSlotAt(u, 1);
}

int CountUnitsOnHexSlots(int, int x, int y) {
    // The count comes from the kept layer or, when none is kept, from a pass over the unit slots.
    // The unit number is ignored, so a unit being rated is counted too if it stands on the hex.
    if (IsOffMapHex(x, y)) return 0;
    if (gHexSlotsKept) return gHexSlots[HexIndex(x, y)];
    int n = 0;
    for (int u = 0; u < UnitLoopCount(); ++u)
        if (gLoc[u].x == x && gLoc[u].y == y) ++n;
    return n;
}

// ---- Formations ----

void PlaceFormationNearPoint(int f, int edge, int setUpColumn, int mission, int nation) {
    if (!IsFormSlot(f)) return;
    LoadOobFile(nation);
    // The shared cursor itself is limited, not a copy, because DeployFormationAtCursor is passed
    // the formation but no position.
    gCursorX = static_cast<int16_t>(Clamp(gCursorX, 1, MapW() - 2));
    gCursorY = static_cast<int16_t>(Clamp(gCursorY, 1, MapH() - 2));
    const NearPoint p{f, edge == 1 ? 1 : 0, setUpColumn, mission >= MISSION_DELAY, gCursorX, gCursorY};
    const int category = DecidingCategory(f);
    // Defending armour goes through DeployFormationAtCursor one time in three, and other defenders
    // are spread unit by unit. Attackers go through it unless guns or infantry support decide the
    // category.
    const bool byTemplate = p.defends ? category == CAT_ARMOUR && Draw(3) == 1
                                      : category != CAT_GUN && category != CAT_INFANTRY_SUPPORT;
    if (byTemplate) {
        if (HasPlaceableUnit(f)) DeployFormationAtCursor(f);
        return;
    }
    int handled = 0;
    for (int u = 0; u < UnitLoopCount(); ++u) {
        if (gUnit[u].formation != f || !IsPlaceable(u)) continue;
        if (handled == 10) break; // the eleventh unit and those after it stay where they are
        const bool firstHandled = handled == 0;
        // Counted before the draw, so a unit that finds no hex uses up one of the ten places too.
        ++handled;
        int x = 0, y = 0;
        if (DrawHexNearPoint(p, u, firstHandled, x, y)) PlaceNearPoint(p, u, x, y);
    }
}

void PlaceRearFormation(int f, int flank) {
    if (!IsFormSlot(f) || !gForm[f].inUse) return;
    FormRec& form = gForm[f];
    const int side = form.side;
    if (!IsSide(side)) return;
    const int mission = SideMission(side);
    if (gBeach == 1 && mission == MISSION_ASSAULT) return;
    const bool attacking = SideAttacks(side);
    const int edge = SideEdge(side);
    const int first = form.firstUnit;
    const int firstClass = IsUnitInUse(first) ? gUnit[first].unitClass : -1;
    // Attackers get 0 to 8. Defenders get half the battle's length plus 1 to 6, cut to fit the
    // byte: a length of 20 gives turns 11 to 16.
    form.reactionTurn = static_cast<uint8_t>(Draw(9));
    if (!attacking)
        form.reactionTurn = static_cast<uint8_t>(Clamp(Draw(6) + Share(gScenario.length, 0.5) + 1, 0, 255));
    int kind = IsStripClass(firstClass, attacking) ? 1 : Draw(3);
    // A drawn 1 is treated like a strip class. On edge 0 it becomes 3, the strip at the low
    // columns; only edge 1 can still hold 1 afterwards, so the flank switch to the last rows acts
    // for edge 1 alone.
    if (kind == 1 && edge == 0) kind = 3;
    if (flank == 1 && kind == 1) kind = 2;
    Zone z = RearZone(kind, edge);
    for (int u = 0; u < UnitLoopCount(); ++u) {
        if (gUnit[u].formation != f || !IsPlaceable(u) || gUnit[u].men == 0) continue;
        int x = 0, y = 0;
        if (!FindZoneHex(z, u, firstClass, x, y)) continue;
        MoveUnit(u, x, y);
        // FindZoneHex skips hexes with units, so the count must rise at once or the next unit
        // could take the same hex.
        BumpUnitsInHex(x, y);
        FaceUnit(u, ZoneFacing(kind, edge));
        if (u != first) continue;
        // Once the formation's first unit stands, the zone shrinks to five columns or rows about
        // it for the units in later slots. If the first unit finds no hex, the zone stays as it
        // was.
        if (kind == 0 || kind == 2) {
            z.x1 = x - 3;
            z.x2 = x + 2;
        } else {
            z.y1 = y - 3;
            z.y2 = y + 2;
        }
        LimitZone(z);
    }
    if (attacking && IsQuickClass(firstClass) && form.reactionTurn != 98) form.reactionTurn = 0;
}

// ---- Single units ----

void PlaceBargeOnWater(int u) {
    if (!IsUnitInUse(u) || !IsSide(gUnit[u].side)) return;
    const int side = gUnit[u].side;
    const int w = MapW();
    const int edge = SideEdge(side);
    const int xFirst = edge == 0 ? 9 : Share(w, 0.75) + 1;
    const int xEnd = edge == 0 ? Share(w, 0.25) : w - 8; // exclusive
    const int yFirst = gDeployRowMin[side] < 1 ? 1 : gDeployRowMin[side];
    const int yEnd = gDeployRowMax[side] > MapH() - 1 ? MapH() - 1 : gDeployRowMax[side]; // exclusive
    // Columns are searched upwards for both edges: away from the own edge for 0, towards it for 1.
    // A unit that finds no free hex of terrain id 40 stays put.
    for (int x = xFirst < 1 ? 1 : xFirst; x < xEnd && x < w - 1; ++x) {
        for (int y = yFirst; y < yEnd; ++y) {
            if (TerIdAt(x, y) != 40 || UnitAtHex(x, y) != -1) continue;
            MoveUnit(u, x, y);
            CountUnitsPerHex(side);
            return;
        }
    }
}

int16_t RateDeployHex(int u, int x, int y) {
    // These low values stand for hexes or units that do not qualify. An airborne, carried or
    // off-map unit rates the same on each playable hex, so MoveToBestNeighbour, which wants a
    // higher value, leaves it on the hex it has there.
    if (IsOffMapHex(x, y) || !IsUnitSlot(u)) return -333;
    const UnitRec& unit = gUnit[u];
    if (unit.isAir) return -332;
    if (IsCarried(u)) return -331;
    if (unit.offMapNow || unit.isOffMapKind) return -330;
    const BlockRec& hex = BlockAt(x, y);
    if (hex.height < 0) return -222;
    const bool building = (hex.flags & (HEX_BUILDING | HEX_WOOD_BUILDING)) != 0;
    if (building && unit.isVehicle) return -150;
    const int c = unit.unitClass;
    const bool airDefence = IsAirDefenceClass(c);
    // For a unit outside the air defence classes, alone on a hex with trees and height 2, the sum
    // is -50 + 15 + 2 * 5 - 5 = -30; with rough ground as well it is -5.
    int value = (hex.flags & HEX_ROUGH) ? -25 : -50;
    if ((hex.flags & HEX_TREES) && !airDefence) value += 15;
    if (building) value += airDefence ? 5 : -15;
    if (hex.flags & HEX_HOLE) value += 15;
    if (hex.flags & HEX_FIELD) value += 5;
    // Class 29 is in the air defence list as well, so it has to be tested first to get its factor
    // of 2.
    const int heightFactor = c == 29 ? 2 : (airDefence ? 1 : 5);
    value += hex.height * heightFactor - 5 * CountUnitsOnHexSlots(u, x, y);
    return static_cast<int16_t>(Clamp(value, -32768, 32767));
}

// A neighbour holding a minefield is never taken: the deployment puts no unit on a mine.
void MoveToBestNeighbour(int u) {
    if (!IsUnitInUse(u)) return;
    const int x0 = gLoc[u].x, y0 = gLoc[u].y;
    int best = RateDeployHex(u, x0, y0);
    // Each neighbour is taken from the starting hex x0, y0, though the unit may have moved in
    // between, so it ends on the best of them and no more than one hex away. An equal value does
    // not move it.
    for (int d = 0; d < 6; ++d) {
        int x = x0, y = y0;
        StepHex(d, 1, x, y);
        if (IsMinedHex(x, y)) continue;
        const int value = RateDeployHex(u, x, y);
        if (value <= best) continue;
        best = value;
        MoveUnit(u, x, y);
    }
}

// A unit leaves a hex of three or more for the first neighbour in the playable area that is not
// water (any for a unit with a water speed) and holds no minefield.
void SpreadCrowdedHexes(int side) {
    CountUnitsPerHex(side);
    for (int u = 0; u < UnitLoopCount(); ++u) {
        const UnitRec& unit = gUnit[u];
        if (!unit.inUse || unit.side != side || IsCarried(u)) continue;
        const int x0 = gLoc[u].x, y0 = gLoc[u].y;
        // The counts are lowered as units leave, so from a count of three the first unit able to
        // go moves and the other two stay.
        if (IsOffMapHex(x0, y0) || UnitsInHexAt(x0, y0) <= 2) continue;
        for (int d = 0; d < 6; ++d) {
            int x = x0, y = y0;
            StepHex(d, 1, x, y);
            if (IsOffMapHex(x, y) || IsMinedHex(x, y)) continue;
            if (unit.waterSpeed == 0 && HasFlag(x, y, HEX_WATER)) continue;
            MoveUnit(u, x, y);
            --UnitsInHexAt(x0, y0);
            BumpUnitsInHex(x, y);
            break;
        }
    }
}

// The walk towards the own edge goes on over minefields as over water, and ends at the last
// column of the playable area.
void MoveOffWater(int side) {
    if (!IsSide(side)) return;
    const int back = BackDir(side);
    const bool assaultsBeach = gBeach == 1 && SideMission(side) == MISSION_ASSAULT;
    for (int u = 0; u < UnitLoopCount(); ++u) {
        const UnitRec& unit = gUnit[u];
        if (!unit.inUse || unit.side != side || IsCarried(u) || unit.offMapNow) continue;
        const int category = gClassCategory[unit.unitClass];
        if (!InClasses(category, {1, 2, 4, 5, 6}) || IsAircraftClass(unit.unitClass)) continue;
        int x = gLoc[u].x;
        const int y = gLoc[u].y;
        if (!IsStoreHex(x, y) || x >= MapW() || y >= MapH() || !HasFlag(x, y, HEX_WATER)) continue;
        if (HasFlag(x, y, HEX_WOOD_BRIDGE | HEX_STONE_BRIDGE)) continue;
        if (unit.waterSpeed > 0 && assaultsBeach) continue;
        auto stays = [&](int cx) {
            const bool dry = !HasFlag(cx, y, HEX_WATER) || HasFlag(cx, y, HEX_WOOD_BRIDGE | HEX_STONE_BRIDGE);
            return dry && !IsMinedHex(cx, y);
        };
        while (!stays(x) && x + back >= 1 && x + back <= MapW() - 2)
            x += back;
        MoveUnit(u, x, Clamp(y, 1, MapH() - 2));
    }
    DigInUnits(side);
}

void MoveOffEdgeRows(int u, int direction) {
    if (!IsUnitInUse(u)) return;
    const UnitRec& unit = gUnit[u];
    if (unit.offMapNow || unit.reinforceTurn != 0 || unit.isOffMapKind || IsCarried(u)) return;
    const int x0 = gLoc[u].x, y0 = gLoc[u].y;
    int step = 0;
    if (y0 >= 0 && y0 <= 4)
        step = 1;
    else if (y0 > MapH() - 5)
        step = -1;
    else
        return;
    int x = x0, y = y0;
    bool accepted = false;
    for (int k = 0; k < 33; ++k) {
        y += step * (Draw(3) + 1);
        if (Draw(3) == 1) x += direction;
        if (IsOffMapHex(x, y)) break; // a walk that leaves the playable area sends the unit back
        if (CanUnitStandAt(x, y, u)) {
            accepted = true;
            break;
        }
    }
    // Even a hex that was found is turned down in 32 of 99 draws, so part of the units stay near
    // the edge.
    if (!accepted || Draw(99) > 66) {
        x = x0;
        y = y0;
    }
    if (x != x0 || y != y0) MoveUnit(u, x, y);
}

bool CanUnitStandAt(int x, int y, int u) {
    if (IsOffMapHex(x, y) || !IsUnitSlot(u)) return false;
    // Aircraft are passed before the ground tests, so only the map's limits bind them. Units
    // already on the hex are not looked at here; a caller that cares must check for itself.
    if (IsAircraftUnit(u)) return true;
    const UnitRec& unit = gUnit[u];
    const uint32_t f = BlockAt(x, y).flags;
    const bool obstacle = MineAt(x, y) == 1 || WireAt(x, y) != 0 || DragonAt(x, y) != 0;
    if (!unit.isVehicle) return !obstacle && !(f & (HEX_STREAM | HEX_WATER));
    if (obstacle || (f & (HEX_BUILDING | HEX_WOOD_BUILDING | HEX_IMPASSABLE))) return false;
    const bool swimsAshore = unit.waterSpeed > 0 && SideMission(SideOfUnit(u)) == MISSION_ASSAULT;
    return swimsAshore || !(f & (HEX_STREAM | HEX_WATER));
}

// The forward line keeps the side's units behind it; a unit moved there stays in the rows of the
// playable area.
void PlaceForceCommander(int side, int direction) {
    if (gScenario.isScenario == 1 || !IsSide(side)) return;
    const int b = FirstSideUnit(side);
    if (!IsUnitSlot(b) || IsCarried(b)) return;
    const int w = MapW(), h = MapH();
    int c = 0;
    if (direction > 0) {
        c = Share(w, 0.92) + Draw(Share(w, 0.04));
        if (c > w - 2) c = w - 2;
    } else {
        c = Share(w, 0.08) - Draw(Share(w, 0.04));
        if (c < 1) c = 1;
    }
    int r = h / 2 + DrawLess(12, 12);
    bool accepted = CanUnitStandAt(c, r, b);
    // Rows wander by up to 2 either way and columns now and then by 0 to 2 upwards; the limits
    // below hold the hex to the rear 15% or so of the width and the middle third of the rows.
    for (int k = 0; k < 50 && !accepted; ++k) {
        r += DrawLess(3, 3);
        if (Draw(3) == 1) {
            const int step = Draw(2);
            c += step + Draw(2);
        }
        c = Clamp(c, 2, w - 2);
        if (direction > 0 && c < Share(w, 0.85)) c = Share(w, 0.85);
        if (direction < 0 && c > Share(w, 0.15)) c = Share(w, 0.15);
        r = Clamp(r, h / 3, Share(h, 0.6667));
        accepted = CanUnitStandAt(c, r, b);
    }
    if (accepted) MoveUnit(b, c, r);
    // With w 100 an attacker has a reach of 20: for a direction above 0 the line is column 70, and
    // units at 70 or less start from 71. A defender's line is the middle column, 50.
    const int reach = SideAttacks(side) ? Share(w / 2, 0.4) : 0;
    const int line = w / 2 + (direction > 0 ? reach : -reach);
    for (int u = 0; u < UnitLoopCount(); ++u) {
        const UnitRec& unit = gUnit[u];
        if (u == b || !unit.inUse || unit.side != side || unit.isOffMapKind || unit.status >= UNIT_ABANDONED)
            continue;
        const int x = gLoc[u].x, y = gLoc[u].y;
        if (!IsStoreHex(x, y) || x >= w || y >= h) continue;
        const bool beyond = direction > 0 ? x <= line : x >= line;
        if (!beyond && !IsOffMapHex(x, y)) continue;
        int nx = direction > 0 ? line + 1 : line - 1;
        nx = Clamp(nx, 1, w - 2);
        const int ny = Clamp(y, 1, h - 2);
        // Steps back from the line until the ground suits the unit; after 50 steps it takes the
        // column reached. Hexes already holding units are not avoided.
        for (int k = 0; k < 50 && !CanUnitStandAt(nx, ny, u); ++k)
            nx = Clamp(nx + (direction > 0 ? 1 : -1), 1, w - 2);
        MoveUnit(u, nx, ny);
    }
}
