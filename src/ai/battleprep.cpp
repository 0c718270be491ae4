// Demolition charges, carrier pairing, the forward outpost and reinforcement entries of the
// computer's battle preparation. Every redraw and slot walk stops after 1000 tries.
#include "ai/battleprep.h"

#include "ai/deploycommon.h"
#include "ai/deployhelpers.h"
#include "data/formations.h"
#include "data/locations.h"
#include "data/units.h"
#include "rules/fire/ranges.h"
#include "rules/movement/movementcosts.h"
#include "rules/movement/pathsearch.h"
#include "rules/movement/transport.h"
#include "data/orderstate.h"

using namespace deploy;

namespace {

// Gives special units their tasks: class 134 goes to crossings or to open ground near the middle,
// carriers are linked with foot units and loaded, one infantry formation of a defender is hidden
// on the approach to objective 0, and a unit receives its arrival data. The entry points work
// directly on the global unit, location and formation tables and scan the slots from the lowest
// up, so slot order influences who is chosen. PlaceForwardOutpost needs gOrdersSide set
// beforehand, and loading during deployment must keep the hex slot counts in step.
constexpr int kDemolitionClass = 134;
constexpr int kTryLimit = 1000;

bool IsCarrierClass(int c) {
    return (c >= 23 && c <= 28) || (c >= 32 && c <= 34) || c == 41 || c == 42 || c == 47 || c == 53 ||
           c == 60 || c == 61 || (c >= 120 && c <= 127) ||
           InClasses(c, {136, 138, 167, 183, 204, 205, 217, 219, 220}) || (c >= 237 && c <= 239) ||
           c == 245 || c == 251;
}
bool IsAirliftClass(int c) {
    return InClasses(c, {47, 53, 60, 61, 204, 205});
}
// Adds four classes that may pair at a wide river without water speed; on a beach map
// AssignCarrier accepts only the airlift classes without it.
bool IsWaterliftClass(int c) {
    return IsAirliftClass(c) || InClasses(c, {33, 34, 41, 42});
}
bool IsNoLiftUnit(const UnitRec& unit) {
    if (unit.unitClass == 143) return unit.pickListMark != 1;
    return InClasses(unit.unitClass, {45, 55, 63, 147, 164, 229, 235, 242, 243, 249});
}
bool IsFootCategory(int c) {
    const int k = gClassCategory[c];
    return k == CAT_INFANTRY || k == CAT_INFANTRY_SUPPORT;
}
bool HasPartner(const UnitRec& unit) {
    return unit.transportPartner >= 1 && unit.transportPartner <= 999;
}

bool IsCrossingHex(int x, int y) {
    const BlockRec& hex = BlockAt(x, y);
    const uint32_t crossings = HEX_WOOD_BRIDGE | HEX_STONE_BRIDGE | HEX_SECONDARY_ROAD | HEX_PAVED_ROAD |
                               HEX_RAILWAY | HEX_TRAMLINES;
    return (hex.flags & crossings) != 0 || ((hex.flags & HEX_STREAM) && hex.height == -1);
}

// Each kind of cover on the hex makes its own draw, so a hex with trees and a building must pass
// both. Trees pass on a draw of 10 or less, buildings on 40 or less.
bool IsFallbackGround(int x, int y) {
    const uint32_t f = BlockAt(x, y).flags;
    const uint32_t never = HEX_STREAM | HEX_WATER | HEX_SWAMP | HEX_MUD | HEX_SNOWDRIFTS | HEX_ROUGH |
                           HEX_IMPASSABLE | HEX_OVERVIEW_TINT;
    if (f & never) return false;
    if ((f & HEX_TREES) && Draw(99) > 10) return false;
    if ((f & HEX_BUILDING) && Draw(99) > 40) return false;
    if ((f & HEX_WOOD_BUILDING) && Draw(99) > 40) return false;
    return true;
}

// Loads the passenger and keeps the deployment's slot layer with it; true when it went aboard.
bool Load(int carrier, int passenger) {
    const bool aboard = LoadPassenger(carrier, passenger) >= 0;
    // The count is brought up to date even when boarding failed.
    SyncHexSlotCount(passenger);
    return aboard;
}

// The next slot joins the load when it is foot of the same formation, fits and is no holding force.
bool JoinsLoad(int next, int prev, int capacity) {
    if (!IsUnitInUse(next)) return false;
    const UnitRec& unit = gUnit[next];
    // The unit's men are compared with the full capacity, without those already aboard; the answer
    // of Load decides whether it really boards.
    return IsFootCategory(unit.unitClass) && unit.formation == gUnit[prev].formation &&
           unit.men <= capacity && unit.pickListMark == 0;
}

// Looks for foot of the carrier's own formation in passes 0 and 1 and for any formation in pass 2.
// On turn 0 every candidate counts as distance 1, so the first suitable slot wins. Later the
// nearest wins: own foot at 4 keeps its place against a stranger at 4 but loses to one at 3.
int FindPartner(int c, int& distance) {
    const UnitRec& carrier = gUnit[c];
    const bool turnZero = gScenario.turn == 0;
    int best = 999, found = -1;
    // Passes 2 to 5 would repeat pass 2 exactly (nothing is drawn), so the search ends after it.
    for (int pass = 0; pass < 3; ++pass) {
        for (int j = 0; j < UnitLoopCount(); ++j) {
            const UnitRec& unit = gUnit[j];
            if (j == c || !unit.inUse || unit.status >= UNIT_RETREATING || HasPartner(unit) || IsCarried(j))
                continue;
            if (unit.men > carrier.carryCapacity || unit.side != gLoc[c].side ||
                !IsFootCategory(unit.unitClass))
                continue;
            int h = turnZero ? 1 : UnitDistance(c, j);
            // 9999 lies above the starting best of 999, so a barred unit can never be chosen.
            if (IsNoLiftUnit(unit) || (pass < 2 && unit.formation != carrier.formation)) h = 9999;
            if (h >= best) continue;
            best = h;
            found = j;
            if (turnZero && pass == 0 && gClassCategory[unit.unitClass] == CAT_INFANTRY) {
                distance = best;
                return found;
            }
        }
    }
    distance = best;
    return found;
}

} // namespace

bool DemolitionUnitAt(int unit, int x, int y) {
    for (int v = 0; v < UnitLoopCount(); ++v)
        if (v != unit && gUnit[v].inUse && gUnit[v].unitClass == kDemolitionClass && gLoc[v].x == x &&
            gLoc[v].y == y)
            return true;
    return false;
}

// Moves the unit itself when it returns true. Even columns are mostly dropped by the first draw,
// and a free crossing is still refused on a draw of 60 or less, so a scan can pass over usable
// hexes.
bool TryDemolitionHex(int u, int x, int y) {
    if (!IsUnitSlot(u) || IsOffMapHex(x, y)) return false;
    if (x % 2 == 0 && Draw(99) > 5) return false;
    if (!IsCrossingHex(x, y) || DemolitionUnitAt(u, x, y) || Draw(99) <= 60) return false;
    PlaceLoc(u, x, y);
    return true;
}

void PlaceDemolitionFallback(int u) {
    if (!IsUnitInUse(u)) return;
    const int side = gUnit[u].side;
    const int w = MapW(), h = MapH(), half = w / 2;
    if (!SideAttacks(side) && Draw(100) > 90) {
        const int i = Draw(MAX_VICTORY_HEXES);
        if (IsUsableObjective(i)) {
            PlaceLoc(u, gScenario.vhX[i], gScenario.vhY[i]);
            return;
        }
    }
    const int reach = Share(w, 0.15);
    for (int k = 0; k < kTryLimit; ++k) {
        // With w = 100 the reach is 15, and a draw of 4 gives column 54 for edge 1 or 46 for edge
        // 0: near the middle, on the own side.
        const int x = SideEdge(side) == 1 ? half + Draw(reach) : half - Draw(reach);
        const int y = Draw(h - 6) + 3;
        if (IsOffMapHex(x, y)) continue;
        // A hex that already holds another class 134 unit is still accepted on a draw of 30 or
        // less. If no try succeeds, the unit stays where it was.
        if (DemolitionUnitAt(u, x, y) && Draw(99) > 30) continue;
        if (!IsFallbackGround(x, y)) continue;
        PlaceLoc(u, x, y);
        return;
    }
}

void PlaceDemolitionCharges(int side) {
    if (!IsSide(side)) return;
    const int h = MapH(), half = MapW() / 2;
    const bool highEdge = SideEdge(side) == 1;
    for (int u = 0; u < UnitLoopCount(); ++u) {
        if (!gUnit[u].inUse || gUnit[u].side != side || gUnit[u].unitClass != kDemolitionClass) continue;
        if (IsCarried(u)) continue; // a charge aboard a carrier has no hex of its own: it stays aboard
        bool found = false;
        // Only every third slot number searches for a crossing; the others go straight to the
        // fallback.
        if (u % 3 == 0) {
            // The scan runs from the middle column towards the own edge. With half = 50 it ends at
            // column 74 for the high edge and at 26 for the low one.
            const int last = highEdge ? half + half / 2 - 1 : half / 2 + 1;
            for (int x = half; !found && (highEdge ? x <= last : x >= last); x += highEdge ? 1 : -1)
                for (int y = 1; !found && y <= h - 3; ++y)
                    found = TryDemolitionHex(u, x, y);
        }
        if (!found) PlaceDemolitionFallback(u);
    }
}

// A carrier that already has its partner keeps it: pairing it again would leave the first
// partner linked to a carrier that no longer names it.
void AssignCarrier(int c, int side) {
    (void)side;
    if (!IsUnitInUse(c)) return;
    const UnitRec& carrier = gUnit[c];
    const int cls = carrier.unitClass;
    if (!IsCarrierClass(cls) || HasPartner(carrier)) return;
    if (gBeach == 1 && carrier.waterSpeed == 0 && !IsAirliftClass(cls)) return;
    if (gWideRiver == 1 && carrier.waterSpeed == 0 && !IsWaterliftClass(cls)) return;
    int h = 999;
    int j = FindPartner(c, h);
    if (j < 0) return;
    gUnit[j].transportPartner = static_cast<int16_t>(c);
    gUnit[c].transportPartner = static_cast<int16_t>(j);
    const bool turnZero = gScenario.turn == 0;
    // The link made above stays even when nobody boards: after turn 0 a partner two or more hexes
    // away is not loaded yet, and a marked unit is not loaded at all.
    if ((!turnZero && h >= 2) || gUnit[j].pickListMark != 0) return;
    bool aboard = Load(c, j);
    // On turn 0 the slots directly after the partner board too, until one does not fit the
    // conditions or is refused. On later turns the loop ends before a second load.
    for (int k = 0; aboard && k < kTryLimit && JoinsLoad(j + 1, j, carrier.carryCapacity); ++k) {
        ++j;
        if (!turnZero) break;
        aboard = Load(c, j);
    }
}

void PlaceForwardOutpost() {
    const int s = gOrdersSide;
    if (!IsSide(s)) return;
    // The search for empty hexes below reads these counts, so they must be fresh.
    CountUnitsPerHex(s);
    if (!IsUsableObjective(0)) return;
    const int w = MapW();
    const int edge = SideEdge(s);
    const int oy = gScenario.vhY[0];
    const int d = FindPath(100 * s + 1, 32000, gScenario.vhX[0], oy, edge == 0 ? w - 2 : 2, oy);
    if (d <= 0) return;
    const int limit = edge == 0 ? Share(w, 0.4) : Share(w, 0.6);
    int step = -1;
    // Tries path indices from d - n upwards and takes the first inside the own part of the map.
    // With d = 40 and n = 12 it looks at 28, 29 and so on to 38; with w = 100 edge 0 needs column
    // 40 or less.
    for (int n = Draw(9) + 9; n >= 2 && step < 0; --n) {
        const int i = d - n;
        if (i < 0) continue;
        if (edge == 0 ? gPath[i].x <= limit : gPath[i].x >= limit) step = i;
    }
    if (step < 0) return;
    const int firstFormation = NextSideFormation(-1, s);
    int outpost = -1;
    for (int f = 0; f < MAX_FORMS && outpost < 0; ++f) {
        const FormRec& form = gForm[f];
        // The side's first formation is never used, so a side whose only infantry formation is the
        // first gets no outpost.
        if (!form.inUse || form.side != s || f == firstFormation || !IsUnitInUse(form.firstUnit)) continue;
        if (gClassCategory[gUnit[form.firstUnit].unitClass] == CAT_INFANTRY) outpost = f;
    }
    if (outpost < 0) return;
    const int sx = gPath[step].x, sy = gPath[step].y;
    for (int u = 0; u < UnitLoopCount(); ++u) {
        const UnitRec& unit = gUnit[u];
        if (!unit.inUse || unit.formation != outpost || gClassCategory[unit.unitClass] != CAT_INFANTRY)
            continue;
        if (IsCarried(u) || unit.offMapNow) continue; // a rider stays with its carrier
        bool placed = false;
        for (int dx = -1; dx <= 1 && !placed; ++dx) {
            for (int dy = -1; dy <= 1 && !placed; ++dy) {
                const int x = sx + dx, y = sy + dy;
                if (IsOffMapHex(x, y) || UnitsInHexAt(x, y) != 0 || MineAt(x, y) != 0) continue;
                const int cost = HexEntryCost(x, y, u, 0);
                if (cost < 2 || cost > 19) continue;
                PlaceLoc(u, x, y);
                // The next unit must see this hex as taken. That allows one unit per hex and nine
                // in all around the point; the rest stay where they are.
                ++UnitsInHexAt(x, y);
                gLoc[u].facing = static_cast<int16_t>(3 * edge);
                gUnit[u].hullAngle = static_cast<int16_t>(DirectionBearing(3 * edge));
                gLoc[u].hidden = 1;
                placed = true;
            }
        }
    }
}

// Writes only the arrival data and does not move the unit, which is why HoldHelicoptersBack calls
// PlaceLoc itself. Values are clamped to fit the byte fields, so turn 300 becomes 255.
void SetUnitEntry(int u, int x, int y, int turn) {
    if (!IsUnitSlot(u)) return;
    UnitRec& unit = gUnit[u];
    unit.reinforceTurn = static_cast<uint8_t>(Clamp(turn, 0, 255));
    unit.reinforceChance = 100;
    unit.reinforceX = static_cast<uint8_t>(Clamp(x, 1, MapW() - 2));
    unit.reinforceY = static_cast<uint8_t>(Clamp(y, 1, MapH() - 2));
}
