// Map overlays: the dark-hex marks, the marker objects placed on hexes (ID tags, dug-in
// positions, objective flags), the terrain words of the hex information line, blast circles.
#include "rules/movement/overlays.h"

#include <cstdio>
#include <cstring>

#include "data/emblems.h"
#include "view/mapdraw.h"
#include "view/mapinput.h"
#include "view/mapview.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/locations.h"
#include "data/random.h"
#include "data/units.h"
#include "data/orderstate.h"
#include "rules/fire/ranges.h"
#include "rules/movement/lineofsight.h"
#include "rules/movement/movementcosts.h"
#include "rules/movement/pathsearch.h"
#include "rules/movement/retreatmoves.h"
#include "settings/cursors.h"
#include "data/battlestate.h"
#include "settings/preferences.h"
#include "ui/screen.h"
#include "ui/text.h"

// Shading works through one shared value per hex, the block's mark: 1 is dark and 0 is lit, so
// each shading call overwrites what an earlier one left. The movement radius is a queue-driven
// search that keeps the best points left per hex in gRadiusPoints and lights a hex when it is
// reached. Dug-in positions and objective flags are records in gLoc at a fixed slot per unit or
// victory hex, so running those functions again reuses the same slots. The terrain words and the
// blast circle only read the map and draw into a pane.
int16_t gRadiusPoints[MAP_HEXES];

namespace {

// The ring has one entry more than there are hexes. A hex waits in it at most once, so a full ring
// never brings tail round to head, and head == tail can only mean empty.
enum { RADIUS_QUEUE = MAP_HEXES + 1, RADIUS_IMPASSABLE = 19999 };

struct RadiusStep {
    int16_t x, y, points;
};
RadiusStep gRadiusQueue[RADIUS_QUEUE];
// 1 while the hex waits in the ring. It is cleared when the hex is taken out, so a better route
// found later can queue it again.
uint8_t gRadiusQueued[MAP_HEXES];

// The loops over the map use this bound, which keeps them inside the stored blocks even when gMaxX
// is negative or larger than the storage.
int MapColumns() {
    return ClampInt(gMaxX, 0, MAP_STORE_X);
}
int MapRows() {
    return ClampInt(gMaxY, 0, MAP_STORE_Y);
}

// Marks every hex in the covered columns, lit or dark, so no ClearDarkHexes is needed there first.
// The first and last columns are skipped: with 40 columns, 1 to 38 are written and 0 and 39 keep
// their old marks.
void ShadeColumns(int unit, bool arc) {
    SetMouseCursor(nullptr, CURSOR_HOURGLASS);
    for (int x = 1; x <= MapColumns() - 2; ++x) {
        for (int y = 0; y < MapRows(); ++y) {
            const bool seen = LineOfSightRange(unit, -x, y) < 999;
            // The arc view narrows the sight view: a hex inside the arc is still dark when the
            // unit cannot see it.
            const bool lit = arc ? seen && IsInFrontArc(unit, x, y) : seen;
            BlockAt(x, y).mark = lit ? 0 : 1;
        }
    }
    SetMouseCursor(nullptr, CURSOR_ARROW);
}

bool InRange(int t, int lo, int hi) {
    return t >= lo && t <= hi;
}

// The first match wins, so the order of the tests is the priority: field, water, stream, the flag
// table, then tile numbers. The field tile numbers count only when HEX_FIELD is set. Water at
// height 0 or above returns an empty string, which the caller must be ready for.
const char* GroundWord(int x, int y) {
    const BlockRec& b = BlockAt(x, y);
    const uint32_t f = b.flags;
    const int t = TerIdAt(x, y);
    if (f & HEX_FIELD) {
        if (InRange(t, 230, 245)) return "Rice Paddies ";
        if (t == 55 || InRange(t, 184, 198)) return "Wheat Field ";
        if (t == 31 || InRange(t, 199, 213)) return "Light snow ";
        if (InRange(t, 301, 316)) return "Tilled Field ";
        if (InRange(t, 317, 332)) return "Snow-covered  ";
        if (InRange(t, 415, 430)) return "Crop Stubble  ";
        return "Field  ";
    }
    if (f & HEX_WATER) {
        if (b.height == -1) return "Shallow Water ";
        if (b.height < -1) return "Deep Water ";
        return "";
    }
    if (f & HEX_STREAM) {
        // The height test comes before the season test, so a stream hex at height -1 reads as a
        // ford even in the months when other streams are shown frozen.
        if (b.height == -1) return "Ford ";
        if (gScenario.climate == 2 && gScenario.zone != 3 && gScenario.month <= 2) return "Frozen Stream";
        return "Stream  ";
    }
    struct FlagWord {
        uint32_t flag;
        const char* word;
    };
    // Order matters here too: a hex flagged both HEX_MUD and HEX_GRASS is called mud.
    static constexpr FlagWord kWords[] = {
        {HEX_SWAMP, "Swamp  "},
        {HEX_MUD, "Mud "},
        {HEX_SNOWDRIFTS, "Snowdrifts "},
        {HEX_SOFT_SAND, "Soft Sand "},
        {HEX_ROUGH, "Rough  "},
        {HEX_HEDGEROW, "Hedgerow "},
        {HEX_VOLCANIC_SAND, "Volcanic Sand "},
        {HEX_CLEAR, "Clear "},
        {HEX_GRASS, "Grass "},
    };
    for (const FlagWord& w : kWords)
        if (f & w.flag) return w.word;
    if (f & HEX_TALL_GRASS) return gScenario.zone == 3 ? "Jungle grass " : "Tall grass ";
    // Tile numbers are a fallback for hexes that none of the flags above named. They still come
    // before HEX_PAVED_GROUND, so tile 482 with that flag reads as brick.
    if (InRange(t, 450, 465)) return "Earth  ";
    if (InRange(t, 484, 515)) return "Grass  ";
    if (InRange(t, 466, 481)) return "Sand  ";
    if (t == 482) return "Brick  ";
    if (t == 483) return "Cobblestones  ";
    if (InRange(t, 534, 549)) return "Earth  ";
    if (f & HEX_PAVED_GROUND) return "Paved Clear ";
    if (t == 431) return "Thick Ice  ";
    return "Clear  ";
}

// Returns the caller's own word when the hex has no bridge flag; wood wins if both bridge flags
// are set.
const char* RailBridgeWord(uint32_t f, const char* plain) {
    if (f & HEX_WOOD_BRIDGE) return "W. Rail Bridge ";
    if (f & HEX_STONE_BRIDGE) return "S. Rail Bridge ";
    return plain;
}

} // namespace

void ClearDarkHexes() {
    for (int x = 0; x < MapColumns(); ++x)
        for (int y = 0; y < MapRows(); ++y)
            BlockAt(x, y).mark = 0;
}

void ShowMoveRadius(int unit) {
    if (!IsUnitSlot(unit)) return;
    const UnitRec& u = gUnit[unit];
    const LocRec& loc = gLoc[unit];
    if (!IsStoreHex(loc.x, loc.y)) return;
    int kind = gClassMobility[u.unitClass];
    const uint32_t hexFlags = BlockAt(loc.x, loc.y).flags;
    constexpr uint32_t kCrossing = HEX_WOOD_BRIDGE | HEX_STONE_BRIDGE | HEX_SECONDARY_ROAD | HEX_PAVED_ROAD;
    // A unit on water that has a water speed is planned as a barge, with its water speed. The
    // exception is a unit with a land speed on a bridge or road hex, which is taken to be on the
    // crossing and keeps its class mobility.
    if ((hexFlags & HEX_WATER) && u.waterSpeed > 0 && (u.speed == 0 || (hexFlags & kCrossing) == 0))
        kind = MOVE_BARGE;
    if (gPref[PREF_MOVE_RADIUS] == 0) {
        ClearDarkHexes();
        return;
    }
    const int p = (kind == MOVE_BARGE ? u.waterSpeed : u.speed) - u.movesUsed;
    // Lets a unit that has not moved yet enter one hex it cannot fully pay for. Once it has moved
    // the value is -1, which no expanded hex can match because only hexes with at least 1 point
    // are expanded.
    const int allowance = u.movesUsed == 0 ? p : -1;
    CountUnitsPerHex(u.side);
    // Everything starts dark and unreached, so the early return below for a unit that cannot move
    // leaves the whole map dark.
    for (int x = 0; x < MapColumns(); ++x)
        for (int y = 0; y < MapRows(); ++y)
            BlockAt(x, y).mark = 1;
    for (int16_t& r : gRadiusPoints)
        r = -1;
    gStepsMoved = 0;
    // Being pinned stops only units on foot; any status above UNIT_PINNED stops every kind.
    if (p < 1 || u.status > UNIT_PINNED || (kind == MOVE_FOOT && u.status == UNIT_PINNED)) return;
    // Aircraft pay no entry costs: plain distance decides, and gRadiusPoints stays -1 throughout.
    if (kind == MOVE_AIR) {
        for (int x = 0; x < MapColumns(); ++x)
            for (int y = 0; y < MapRows(); ++y)
                if (HexRange(loc.x, loc.y, x, y) <= p) BlockAt(x, y).mark = 0;
        return;
    }
    SetMouseCursor(nullptr, CURSOR_HOURGLASS);
    // Every hex whose best points left can still improve is expanded again, so each reachable
    // hex ends with the most points any route leaves (a walk that takes only the first
    // neighbour it can improve misses hexes the unit can reach).
    int head = 0, tail = 0;
    // The points are not carried in the queue but read from gRadiusPoints when the hex is taken
    // out, so a hex improved while waiting is expanded with its newest value.
    auto enqueue = [&tail](int x, int y) {
        const int h = HexIndex(x, y);
        if (gRadiusQueued[h]) return;
        gRadiusQueued[h] = 1;
        gRadiusQueue[tail] = {(int16_t)x, (int16_t)y, 0};
        tail = (tail + 1) % RADIUS_QUEUE;
    };
    std::memset(gRadiusQueued, 0, sizeof gRadiusQueued);
    gRadiusPoints[HexIndex(loc.x, loc.y)] = (int16_t)p;
    enqueue(loc.x, loc.y);
    while (head != tail) {
        const RadiusStep step = gRadiusQueue[head];
        head = (head + 1) % RADIUS_QUEUE;
        const int cx = step.x, cy = step.y;
        gRadiusQueued[HexIndex(cx, cy)] = 0;
        const int cp = gRadiusPoints[HexIndex(cx, cy)];
        for (int d = 0; d < 6; ++d) {
            int nx = cx, ny = cy;
            StepHex(d, 1, nx, ny);
            // The outermost rows and columns are never entered, even where storage exists for
            // them.
            if (nx <= 0 || nx >= gMaxX - 1 || ny <= 0 || ny >= gMaxY - 1 || !IsStoreHex(nx, ny)) continue;
            // Holds the hex being left while the neighbour is costed. It changes with each
            // expanded hex and is switched off after the search, so later cost calls do not
            // inherit it.
            gReachFrom = {1, (int16_t)cx, (int16_t)cy};
            const int c = MoveRadiusEntryCost(nx, ny, unit);
            const int h = HexIndex(nx, ny);
            const int r = gRadiusPoints[h];
            if (r != -1 && r >= cp - c) continue;
            // With 4 points and an entry cost of 6, an unmoved unit still gets in: cp equals
            // allowance, np becomes 0 and the hex is lit. Had it already used a point, allowance
            // would be -1 and the hex would stay dark. A cost of 19999 is refused in both cases.
            if (cp < c && !(cp == allowance && c != RADIUS_IMPASSABLE)) continue;
            const int np = cp - c > 0 ? cp - c : 0;
            if (r >= np) continue;
            gRadiusPoints[h] = (int16_t)np;
            BlockAt(nx, ny).mark = 0;
            // Counts improvements, not distinct hexes: a hex reached again by a better route adds
            // another one.
            gStepsMoved = (int16_t)(gStepsMoved + 1);
            // A hex reached with nothing left is lit but not expanded. Others go back in the queue
            // only after their points have risen, which is what brings the search to an end.
            if (np >= 1) enqueue(nx, ny);
        }
    }
    gReachFrom.active = 0;
    SetMouseCursor(nullptr, CURSOR_ARROW);
}

void ShadeHexesOutOfSight(int unit) {
    if (!IsUnitSlot(unit)) return;
    ShadeColumns(unit, false);
}

void ShadeHexesOutsideArc(int unit) {
    if (!IsUnitSlot(unit)) return;
    ShadeColumns(unit, true);
}

// Measures from the turret when the class has one and the location record carries a second icon,
// otherwise from the hull. A difference of 45 is inside the arc and 46 is outside.
bool IsInFrontArc(int unit, int x, int y) {
    if (!IsUnitSlot(unit)) return false;
    const UnitRec& u = gUnit[unit];
    const LocRec& loc = gLoc[unit];
    const int facing = (gClassHasTurret[u.unitClass] && loc.icon2 != -1) ? u.turretAngle : u.hullAngle;
    return AngleBetween(HexBearing(loc.x, loc.y, x, y), facing) < 46;
}


// Runs in two passes. The first takes the dug-in flags off the hexes under the side's existing
// markers; it must come first, because the second moves those markers and their old positions
// would be lost.
void DigInUnits(int side) {
    if (!IsSide(side) || gScenario.turn != 0) return;
    const int mission = gScenario.mission[side];
    if (mission != MISSION_ASSAULT && mission != MISSION_DEFEND) return;
    for (int u = 0; u < MAX_UNITS; ++u) {
        const LocRec& marker = gLoc[LOC_DUGIN_BASE + u];
        if (marker.side != side || marker.x < 0 || marker.y < 0 || !IsStoreHex(marker.x, marker.y)) continue;
        BlockAt(marker.x, marker.y).flags &= ~(uint32_t)(HEX_WAKE_MARK | HEX_DUST_MARK);
    }
    constexpr uint32_t kNoDigging =
        HEX_BUILDING | HEX_WOOD_BUILDING | HEX_STREAM | HEX_WATER | HEX_SWAMP | HEX_TRENCH;
    const int count = UnitLoopCount();
    for (int u = 0; u < count; ++u) {
        UnitRec& unit = gUnit[u];
        if (!unit.inUse || unit.side != side) continue;
        const LocRec& loc = gLoc[u];
        const int g = gClassCategory[unit.unitClass], k = gClassMobility[unit.unitClass];
        // Off the map there is no ground to judge: such a unit is left as it is below.
        const bool onMap = IsStoreHex(loc.x, loc.y);
        const bool groundAllows =
            !onMap || ((BlockAt(loc.x, loc.y).flags & kNoDigging) == 0 && TerIdAt(loc.x, loc.y) != 431);
        // An assaulting side faces one more test than a defending one: only categories above 2,
        // other than 6, may dig in.
        const bool qualifies = groundAllows && k != MOVE_AIR && k != MOVE_BARGE && unit.carrier < 0 &&
                               unit.unitClass != 41 && unit.unitClass != 42 && unit.unitClass != 134 &&
                               unit.reinforceTurn == 0 && unit.status != UNIT_DESTROYED &&
                               !unit.isOffMapKind && (mission != MISSION_ASSAULT || (g > 2 && g != 6));
        // Failing here takes away an existing dug-in state, while the skip further down leaves
        // dugIn as it was.
        if (!qualifies) {
            unit.dugIn = 0;
            continue;
        }
        // Recent movement bars only a unit that is not dug in yet; one already dug in gets its
        // marker again.
        if (!onMap || loc.x < 1 || loc.y < 0 || loc.side != side || (!unit.dugIn && unit.hexesMovedLast) ||
            unit.unitClass == 0)
            continue;
        unit.dugIn = 1;
        // The two infantry categories get one of three icons, 1464 to 1466, and HEX_WAKE_MARK; the
        // rest get one of four, 1430 to 1433, and HEX_DUST_MARK. The clearing pass removes both
        // flags, so it need not know which was set.
        const bool foxhole = g == CAT_INFANTRY || g == CAT_INFANTRY_SUPPORT;
        const int marker = LOC_DUGIN_BASE + u;
        SetMarkerRecord(marker, foxhole ? 1464 + RandomBelow(3) : 1430 + RandomBelow(4), unit.side);
        PlaceLoc(marker, loc.x, loc.y);
        BlockAt(loc.x, loc.y).flags |= foxhole ? HEX_WAKE_MARK : HEX_DUST_MARK;
    }
}

// With toggle 0 the setting stays as it is and the flags are rebuilt from the current owners, so
// the same call serves to refresh them. Turning them off also clears all dark hexes.
void ShowObjectiveFlags(int present, int toggle) {
    if (toggle) gPref[PREF_OBJ_FLAGS] = (int16_t)(1 - gPref[PREF_OBJ_FLAGS]);
    if (gPref[PREF_OBJ_FLAGS] == 0) {
        for (int i = 0; i < MAX_VICTORY_HEXES; ++i) {
            gLoc[LOC_FLAG_BASE + i].hidden = 1;
            RemoveLoc(LOC_FLAG_BASE + i);
        }
        ClearDarkHexes();
        KeepCursorInViewMargin();
        return;
    }
    for (int i = 0; i < MAX_VICTORY_HEXES; ++i) {
        const int slot = LOC_FLAG_BASE + i;
        LocRec& loc = gLoc[slot];
        const int owner = gScenario.vhOwner[i];
        // Only owners 0 and 1 may index the nation table; any other value takes the fixed icon
        // 9524.
        if (owner == 0 || owner == 1) {
            loc.icon =
                (int16_t)(9500 + GetNationEmblemFrame(NationShownFor(owner, gScenario.nation[owner]), 3));
            loc.facing = 5;
        } else {
            loc.icon = 9524;
            loc.facing = 1;
        }
        loc.icon2 = -1;
        loc.turretFacing = 0;
        loc.side = 2;
        loc.hidden = 0;
        // Column 222 marks an unused victory hex: it lies off the map.
        if (gScenario.vhX[i] == NO_VICTORY_HEX || gScenario.vhX[i] >= gMaxX || gScenario.vhY[i] >= gMaxY)
            RemoveLoc(slot);
        else
            PlaceLoc(slot, gScenario.vhX[i], gScenario.vhY[i]);
    }
    CentreViewOnHex(gCursorX, gCursorY, present, gOrdersSide);
}

void PrintHexTerrain(int x, int y) {
    if (!IsStoreHex(x, y)) return;
    // The words follow one another at the cursor; where the pane ends a word is cut at a whole
    // character and the rest of the line is left out.
    const PaneRec* pane = PaneAt(gCurrentPane);
    // Without a pane the limit is about a million, so in practice nothing is cut.
    const int right = pane != nullptr ? pane->x2 - pane->x1 - 1 : 1 << 20;
    bool full = false;
    auto put = [&](const char* word) {
        if (full) return;
        char cut[64];
        std::snprintf(cut, sizeof cut, "%s", word);
        const int room = right - gTextX;
        if (TextWidth(cut) > room) {
            // Set before cutting, so even when no character of this word fits, every later word is
            // dropped too and no short one slips in after the gap.
            full = true;
            if (CutTextToWidth(cut, room) <= 0) return;
        }
        PrintTextAtCursor("%s", cut);
    };
    const BlockRec& b = BlockAt(x, y);
    const uint32_t f = b.flags;
    if (f & HEX_TREES) {
        switch (b.treeKind) {
        case 1:
            put("Orchard ");
            break;
        case 2:
            put("Vineyard ");
            break;
        case 4:
            put("Coconuts ");
            break;
        case 8:
            put("Pines ");
            break;
        default:
            put("Trees  ");
            break;
        }
    }
    if (f & HEX_BUILDING) put(GetBuildingTileKind(x, y) == 1 ? "A.Building " : "S. Building  ");
    if (f & HEX_WOOD_BUILDING) put("W.Building  ");
    const char* line = nullptr;
    // Only one of these words is printed, the first that applies. A paved road over a wooden
    // bridge reads just as the bridge, and the ground is named only when there is no track,
    // bridge, road or impassable flag.
    if (f & HEX_TRAMLINES)
        line = RailBridgeWord(f, "Tramlines ");
    else if (f & HEX_RAILWAY)
        line = RailBridgeWord(f, "Railway ");
    else if (f & HEX_WOOD_BRIDGE)
        line = "Wood Bridge  ";
    else if (f & HEX_STONE_BRIDGE)
        line = "Stone Bridge  ";
    else if (f & HEX_SECONDARY_ROAD)
        line = "Secondary Road  ";
    else if (f & HEX_PAVED_ROAD)
        line = "Paved Road  ";
    else if (f & HEX_IMPASSABLE)
        line = "Impassable ";
    else
        line = GroundWord(x, y);
    if (line[0] != '\0') put(line);
    if (f & HEX_TRENCH) put("Trench ");
    if (WireAt(x, y) == 1) put("Barbed Wire ");
    if (DragonAt(x, y) == 1) put("Dragons Teeth ");
    if (MineDetectAt(x, y) == 1) put("Mines ");
    if (f & HEX_HOLE) put("Hole  ");
    if (f & HEX_SLOPE) put("Slope  ");
    int value = 0;
    bool any = false;
    // Several victory entries may share a hex and their values add up: 10 and 15 print as "Value
    // 25". The separate any flag makes a total of 0 print as well.
    for (int i = 0; i < MAX_VICTORY_HEXES; ++i) {
        if (gScenario.vhX[i] == x && gScenario.vhY[i] == y) {
            value += gScenario.vhValue[i];
            any = true;
        }
    }
    if (any) {
        char text[24];
        std::snprintf(text, sizeof text, "Value %d", value);
        put(text);
    }
}

void DrawCircleAroundHex(int x, int y, int radius, int colour) {
    const PaneRec* pane = PaneAt(PANE_MAP);
    if (pane == nullptr) return;
    int cx, cy;
    HexCentreToScreen(x - gViewX, y - gViewY, &cx, &cy);
    const int w = CellColumnStep();
    // The half column step carries the circle from the hex centre out to the edge of the last hex:
    // radius 2 with a step of 30 gives 75. A negative radius counts as 0 and still circles the hex
    // itself.
    const int r = (radius > 0 ? radius : 0) * w + w / 2;
    DrawEllipse(pane, cx, cy, r, r, colour);
}
