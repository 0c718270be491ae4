// Formation deployment at the cursor. Every position, the defensive line's included, is tested
// for the unit (no vehicle in a building or deep water, no unit on a known minefield) and tried
// again up to 50 times before the last try is taken.
#include "rules/movement/deployatcursor.h"
#include <algorithm>
#include <initializer_list>
#include "view/mapview.h"
#include "data/gamestate.h"
#include "data/locations.h"
#include "data/random.h"
#include "data/units.h"

namespace {

constexpr int kRetries = 50;

struct Offset {
    int dx, dy;
};

// By map edge 0 / 1 and position k = formPos mod 10.
constexpr Offset kDeployOffsets[2][10] = {
    {{0, 0}, {0, -1}, {0, 1}, {0, -2}, {-1, 0}, {-1, -1}, {-1, 1}, {-1, -2}, {0, 2}, {-1, 2}},
    {{0, 0}, {0, -1}, {0, 1}, {0, -2}, {1, 0}, {1, -1}, {1, 1}, {1, -2}, {0, 2}, {1, 2}},
};
// The line keeps to one column and spreads by rows, alternating above and below the centre; the
// second line's places are mostly two rows apart, which leaves gaps.
constexpr Offset kDefenceLineOffsets[10] = {{0, 0},  {0, -1}, {0, 1},  {0, -2}, {0, 2},
                                            {0, -3}, {0, 3},  {0, -4}, {0, 4},  {0, 5}};
constexpr Offset kDefenceVehicleOffsets[10] = {{0, 0},   {1, -2}, {0, 2},   {1, -4}, {0, 4},
                                               {-1, -6}, {0, 6},  {-1, -8}, {0, 8},  {0, 9}};

// RandomBelow (n) - RandomBelow (n), drawn in that order.
int Jitter(int16_t n) {
    // The first draw gets its own statement because C++ leaves the order of operands in a
    // subtraction open. For n = 3 the result runs from -2 to 2, with 0 the likeliest.
    const int plus = RandomBelow(n);
    return plus - RandomBelow(n);
}

bool InList(int c, std::initializer_list<int> list) {
    for (int v : list)
        if (v == c) return true;
    return false;
}

// Where the units of one call may go: columns and rows inside the map's margin, columns also
// inside the caller's zone.
struct Zone {
    int x1, x2, y1, y2;
};

Zone MapZone(int firstColumn, int lastColumn) {
    Zone z{2, gMaxX - 3, 2, gMaxY - 3};
    z.x1 = std::max(z.x1, firstColumn);
    z.x2 = std::min(z.x2, lastColumn);
    if (z.x1 > z.x2) z.x1 = z.x2 = std::clamp(firstColumn, 2, gMaxX - 3);
    return z;
}

void ClampToZone(const Zone& z, int& x, int& y) {
    x = std::clamp(x, z.x1, z.x2);
    y = std::clamp(y, z.y1, z.y2);
}

// The formation's facing, taken from its first unit before anything moves.
struct Facing {
    int16_t facing;
    int16_t angle;
};

// What one deployment needs, read once at the start. Placing units changes their locations and
// angles, so later steps must use these copies and not the first unit's records.
struct Call {
    int formation;
    int first; // the formation's first unit
    int side;
    int edge;
    int cx, cy;
    Zone zone;
    Facing facing;
};

// Carried units are left out, as are units off the map, not yet arrived or without men.
bool IsDeployable(int u, int formation) {
    const UnitRec& unit = gUnit[u];
    return unit.formation == formation && unit.inUse && unit.reinforceTurn == 0 && unit.men > 0 &&
           unit.auxMark != 2 && unit.carrier == -1 && unit.isOffMapKind == 0 && unit.offMapNow == 0;
}

bool IsUnsuitableHex(int u, int mobility, int side, int x, int y) {
    const UnitRec& unit = gUnit[u];
    const uint32_t flags = BlockAt(x, y).flags;
    if ((flags & (HEX_BUILDING | HEX_WOOD_BUILDING | HEX_SWAMP | HEX_MUD | HEX_IMPASSABLE)) && mobility > 0)
        return true;
    // Deep water stops units of mobility 3 or less, except those with a water speed whose side is
    // on an assault or advance mission.
    if ((flags & HEX_WATER) && BlockAt(x, y).height < -1 && mobility <= 3) {
        const uint8_t m = gScenario.mission[side];
        const bool swims = unit.waterSpeed > 0 && (m == MISSION_ASSAULT || m == MISSION_ADVANCE);
        if (!swims) return true;
    }
    // This holds for any hex, so an abandoned unit uses up all its retries and ends wherever the
    // last shift took it.
    if (unit.status >= UNIT_ABANDONED) return true;
    return MineAt(x, y) == 1;
}

void PlaceFacing(const Call& c, int u, int x, int y) {
    ClampToZone(c.zone, x, y);
    PlaceLoc(u, x, y);
    gLoc[u].facing = c.facing.facing;
    // Infantry keeps the turret facing it had; other categories have it turned with the hull.
    if (gClassCategory[gUnit[u].unitClass] != CAT_INFANTRY) gLoc[u].turretFacing = c.facing.facing;
    gUnit[u].hullAngle = gUnit[u].turretAngle = c.facing.angle;
}

// Tries the hex and up to 50 shifted ones; the last is taken even when unsuitable.
void PlaceOnSuitableHex(const Call& c, int u, int x, int y) {
    const int mobility = gClassMobility[gUnit[u].unitClass];
    ClampToZone(c.zone, x, y);
    // Each shift starts from the last try, so the hex wanders by up to one row and two columns a
    // step and can drift well away from its planned place. Clamping after each shift keeps the
    // terrain lookups inside the map.
    for (int retry = 0; retry < kRetries && IsUnsuitableHex(u, mobility, c.side, x, y); ++retry) {
        y += Jitter(2);
        x += Jitter(3);
        ClampToZone(c.zone, x, y);
    }
    PlaceFacing(c, u, x, y);
}

// Writes to the call record once the formation and its first unit have passed the checks, so a
// false answer leaves it untouched.
bool MakeCall(int formation, int firstColumn, int lastColumn, Call& c) {
    if (!IsFormSlot(formation)) return false;
    const int first = gForm[formation].firstUnit;
    if (!IsUnitSlot(first) || !gUnit[first].inUse || !IsSide(gUnit[first].side)) return false;
    c.formation = formation;
    c.first = first;
    c.side = gUnit[first].side;
    // Any edge value but 1 counts as 0, which keeps the index inside the two-row offset table.
    c.edge = gScenario.mapEdge[c.side] == 1 ? 1 : 0;
    c.zone = MapZone(firstColumn, lastColumn);
    c.cx = gCursorX;
    c.cy = gCursorY;
    ClampToZone(c.zone, c.cx, c.cy);
    c.facing = Facing{gLoc[first].facing, gUnit[first].hullAngle};
    return true;
}

// Moves x by n columns towards the side's own edge (negative n: towards the enemy).
int TowardsOwnEdge(const Call& c, int x, int n) {
    // On edge 0, column 20 moved by 3 becomes 17; on edge 1 it becomes 23. With -3 the two results
    // change places.
    return c.edge == 0 ? x - n : x + n;
}

// Forms a front line by formPos and a second line of vehicles and indirect-fire units behind it.
// It returns 0 before moving any unit unless the mission is to delay or defend, the first unit is
// infantry and a draw succeeds, about 92 times in 100; the caller can then still use the template.
int LayOutDefence(const Call& c) {
    const int side = c.side;
    const uint8_t m = gScenario.mission[side];
    if (m != MISSION_DELAY && m != MISSION_DEFEND) return 0;
    if (RandomBelow(99) >= 91) return 0;
    if (gClassCategory[gUnit[c.first].unitClass] != CAT_INFANTRY) return 0;
    int placed = 0;
    int secondLine = 0;
    const int count = UnitLoopCount();
    for (int u = 0; u < count; ++u) {
        if (!IsDeployable(u, c.formation)) continue;
        const UnitRec& unit = gUnit[u];
        int x = 0, y = 0;
        if (unit.isVehicle || unit.canIndirect) {
            // The second line numbers its units as they come, not by formPos, so its places fill
            // without gaps. After ten units the places repeat.
            const int k = secondLine++ % 10;
            int setBack = 4;
            if (RandomBelow(99) > 50) setBack = 3;
            // The second draw overrides the first: 5 comes up nearly half the time, and 3 and 4
            // about a quarter each.
            if (RandomBelow(99) > 50) setBack = 5;
            x = TowardsOwnEdge(c, c.cx, setBack) + kDefenceVehicleOffsets[k].dx;
            y = c.cy + kDefenceVehicleOffsets[k].dy;
        } else {
            const int k = unit.formPos % 10;
            x = c.cx + kDefenceLineOffsets[k].dx;
            y = c.cy + kDefenceLineOffsets[k].dy;
        }
        if (unit.formPos == 0 || InList(unit.unitClass, {206, 212, 213, 207, 208, 209, 4, 176, 177, 29})) {
            // The draw is made even for formPos 0, which then always takes the shorter step of 2.
            // Swapping the two conditions would change the random sequence.
            const bool deeper = RandomBelow(99) > 50 && unit.formPos != 0;
            x = TowardsOwnEdge(c, x, deeper ? 3 : 2);
        }
        // These classes go ahead of the line. One that also has formPos 0 has just been moved back
        // 2, so it ends 1 column forward.
        if (InList(unit.unitClass, {45, 235, 242, 249, 143, 147, 2, 244, 142, 146}))
            x = TowardsOwnEdge(c, x, -3);
        if (RandomBelow(99) > 50 && unit.formPos != 0) x = TowardsOwnEdge(c, x, 1);
        if (RandomBelow(99) > 40) y += RandomBelow(99) < 51 ? 1 : -1;
        PlaceOnSuitableHex(c, u, x, y);
        ++placed;
    }
    return placed > 0 ? 1 : 0;
}

void DeployFormation(int formation, int firstColumn, int lastColumn) {
    Call c{};
    if (!MakeCall(formation, firstColumn, lastColumn, c)) return;
    // The template is used just when the defensive layout placed nothing, so no unit is placed
    // twice.
    if (LayOutDefence(c) == 1) return;
    const int count = UnitLoopCount();
    for (int u = 0; u < count; ++u) {
        if (!IsDeployable(u, formation)) continue;
        const Offset o = kDeployOffsets[c.edge][gUnit[u].formPos % 10];
        int x = c.cx + o.dx;
        int y = c.cy + o.dy;
        // One unit in three leaves the template for a random hex within 3 columns and 5 rows of
        // the cursor, which breaks up the pattern.
        if (RandomBelow(3) == 1) {
            x = c.cx + Jitter(4);
            y = c.cy + Jitter(6);
        }
        PlaceOnSuitableHex(c, u, x, y);
    }
}

} // namespace

void DeployFormationAtCursor(int formation) {
    // The full width is passed and MapZone narrows it to the map's margin.
    DeployFormation(formation, 0, gMaxX - 1);
}

void DeployFormationInZone(int formation, int firstColumn, int lastColumn) {
    DeployFormation(formation, firstColumn, lastColumn);
}

int DeployDefensiveLayout(int formation) {
    Call c{};
    if (!MakeCall(formation, 0, gMaxX - 1, c)) return 0;
    return LayOutDefence(c);
}
