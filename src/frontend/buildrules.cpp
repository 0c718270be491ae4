// The rules of the BUILD screen's steps: the build zone, the mine ban, and what adding or taking
// back a minefield, dragon's teeth, wire or a trench does to the hex, its obstacle record and the
// side's build points.
#include <cstring>

#include "ai/defenderobstacles.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/locations.h"
#include "data/random.h"
#include "frontend/buildmenu.h"
#include "mapgen/hedgetrenchlines.h"
#include "mapgen/terraintools.h"
#include "data/battlestate.h"

namespace {

constexpr int kUserCampaign = 3;
constexpr int kTrenchTool = 56;
constexpr int16_t kMinefieldIcon = 1426; // + level 0..3
constexpr int16_t kWireIcon = 1491;
constexpr int16_t kTeethIcon = 1421; // 1421/1422 level 0, 1423/1424 level 1
constexpr int16_t kWireCode = 1004;  // 1005 for the other kind of wire
constexpr int kStrengthStep = 10;
constexpr int kTopStrength = 1000; // the top of the minefield range: above it a record reads as wire

// Nations that may still lay mines after 2000.
const int kNonSignatories[] = {1, 3, 4, 10, 11, 12, 13, 14, 16, 18, 19, 20, 23, 25, 40, 49, 64, 68, 93};

// Per hex, 1 + the side that dug a trench there since the screen last opened.
uint8_t gDugTrench[MAP_HEXES];

bool IsMapHex(int x, int y) {
    return x >= 0 && x < gMaxX && y >= 0 && y < gMaxY;
}

bool IsInsideBorder(int x, int y) {
    return x >= 1 && x <= gMaxX - 2 && y >= 1 && y <= gMaxY - 2;
}

uint32_t FlagsAt(int x, int y) {
    return BlockAt(x, y).flags;
}

// Water takes an obstacle only where a bridge, road or railway crosses it.
bool IsRefusedWater(int x, int y) {
    const uint32_t f = FlagsAt(x, y);
    const uint32_t crossing = HEX_WOOD_BRIDGE | HEX_STONE_BRIDGE | HEX_SECONDARY_ROAD | HEX_PAVED_ROAD |
                              HEX_RAILWAY | HEX_TRAMLINES;
    return (f & HEX_WATER) != 0 && (f & crossing) == 0;
}

bool IsWireRecord(const LocRec& loc) {
    return loc.icon == kWireIcon || loc.turretFacing > kTopStrength;
}

bool IsFreeRecord(const LocRec& loc) {
    return loc.x < 1 && loc.y < 1;
}

// The first record of the range on the hex, -1 none.
int RecordOnHex(int first, int last, int x, int y) {
    for (int n = first; n <= last; ++n)
        if (gLoc[n].x == x && gLoc[n].y == y) return n;
    return -1;
}

int FreeRecord(int first, int last) {
    for (int n = first; n <= last; ++n)
        if (IsFreeRecord(gLoc[n])) return n;
    return -1;
}

void SetRecord(int n, int side, int16_t icon, int16_t strength, uint8_t hidden) {
    LocRec& loc = gLoc[n];
    loc.side = static_cast<int16_t>(side);
    loc.facing = 5;
    loc.icon = icon;
    loc.icon2 = -1;
    loc.turretFacing = strength;
    loc.hidden = hidden;
    loc.height = 0;
}

void ClearRecord(int n) {
    RemoveLoc(n);
    gLoc[n].turretFacing = 0;
    gLoc[n].icon = -1;
    gLoc[n].icon2 = -1;
}

int16_t MinefieldIcon(int strength) {
    int level = strength / kStrengthStep - 1;
    level = level < 0 ? 0 : (level > 3 ? 3 : level);
    return static_cast<int16_t>(kMinefieldIcon + level);
}

int16_t TeethIcon(int strength) {
    const int level = strength >= 2 * kStrengthStep ? 1 : 0;
    return static_cast<int16_t>(kTeethIcon + 2 * level + RandomBelow(2));
}

void Spend(int side) {
    gMineBuy2[side] = static_cast<int16_t>(gMineBuy2[side] - 1);
}

void Refund(int side) {
    if (gMineBuy2[side] < 32767) gMineBuy2[side] = static_cast<int16_t>(gMineBuy2[side] + 1);
}

// The record that takes one more step of strength: the one on the hex (n) or a free one of the
// range; -1 when the record is full, -2 when no record is free. strength gets the new value.
int GrowRecord(int n, int first, int last, int* strength) {
    if (n >= 0) {
        *strength = (gLoc[n].turretFacing < 0 ? 0 : gLoc[n].turretFacing) + kStrengthStep;
        return *strength > kTopStrength ? -1 : n;
    }
    *strength = kStrengthStep;
    const int free = FreeRecord(first, last);
    return free >= 0 ? free : -2;
}

// One step of strength taken back from the side's record: -1 refused, 0 when the record emptied
// and left the map, else the strength left. Each step refunds the point it cost.
int ShrinkRecord(int n, int side) {
    if (n < 0 || gLoc[n].side != side || gLoc[n].turretFacing < kStrengthStep) return -1;
    const int strength = gLoc[n].turretFacing - kStrengthStep;
    Refund(side);
    if (strength <= 0) {
        ClearRecord(n);
        return 0;
    }
    gLoc[n].turretFacing = static_cast<int16_t>(strength);
    return strength;
}

// What every addition needs: a side, the hex inside the map's border and in the zone, points left.
bool MayAdd(int side, int x, int y) {
    return IsSide(side) && IsInsideBorder(x, y) && IsInBuildZone(side, x) && gMineBuy2[side] > 0;
}

bool MayTakeBack(int side, int x, int y) {
    return IsSide(side) && IsMapHex(x, y) && IsInBuildZone(side, x);
}

// A snapshot of what a trench line may change, to undo a line that left the zone.
struct TrenchSnapshotRec {
    BlockRec block[MAP_HEXES];
    int16_t river[MAP_HEXES], road[MAP_HEXES], field[MAP_HEXES], paved[MAP_HEXES], terrain[MAP_HEXES];
    int16_t points[2];
};
TrenchSnapshotRec gTrenchSnapshot;

void TakeTrenchSnapshot() {
    std::memcpy(gTrenchSnapshot.block, gBlock, sizeof gBlock);
    std::memcpy(gTrenchSnapshot.river, gRiver, sizeof gRiver);
    std::memcpy(gTrenchSnapshot.road, gRoad, sizeof gRoad);
    std::memcpy(gTrenchSnapshot.field, gField, sizeof gField);
    std::memcpy(gTrenchSnapshot.paved, gPaved, sizeof gPaved);
    std::memcpy(gTrenchSnapshot.terrain, gTerrain, sizeof gTerrain);
    gTrenchSnapshot.points[0] = gMineBuy2[0];
    gTrenchSnapshot.points[1] = gMineBuy2[1];
}

void RestoreTrenchSnapshot() {
    std::memcpy(gBlock, gTrenchSnapshot.block, sizeof gBlock);
    std::memcpy(gRiver, gTrenchSnapshot.river, sizeof gRiver);
    std::memcpy(gRoad, gTrenchSnapshot.road, sizeof gRoad);
    std::memcpy(gField, gTrenchSnapshot.field, sizeof gField);
    std::memcpy(gPaved, gTrenchSnapshot.paved, sizeof gPaved);
    std::memcpy(gTerrain, gTrenchSnapshot.terrain, sizeof gTerrain);
    gMineBuy2[0] = gTrenchSnapshot.points[0];
    gMineBuy2[1] = gTrenchSnapshot.points[1];
}

bool HexChangedSinceSnapshot(int i) {
    return std::memcmp(&gBlock[i], &gTrenchSnapshot.block[i], sizeof(BlockRec)) != 0 ||
           gRiver[i] != gTrenchSnapshot.river[i] || gRoad[i] != gTrenchSnapshot.road[i] ||
           gField[i] != gTrenchSnapshot.field[i] || gPaved[i] != gTrenchSnapshot.paved[i] ||
           gTerrain[i] != gTrenchSnapshot.terrain[i];
}

// Notes the new trench hexes of the side since the snapshot; false when one lies outside its zone.
bool NoteNewTrenches(int side) {
    bool inside = true;
    for (int x = 0; x < MAP_STORE_X; ++x)
        for (int y = 0; y < MAP_STORE_Y; ++y) {
            const int i = HexIndex(x, y);
            if (!HexChangedSinceSnapshot(i)) continue;
            if (!IsMapHex(x, y) || !IsInBuildZone(side, x)) inside = false;
        }
    if (!inside) return false;
    for (int x = 0; x < gMaxX; ++x)
        for (int y = 0; y < gMaxY; ++y) {
            const int i = HexIndex(x, y);
            if ((gBlock[i].flags & HEX_TRENCH) && !(gTrenchSnapshot.block[i].flags & HEX_TRENCH))
                gDugTrench[i] = static_cast<uint8_t>(side + 1);
        }
    return true;
}

} // namespace

bool IsMineBanSignatory(int nation) {
    if (gScenario.year <= 100) return false;
    for (int n : kNonSignatories)
        if (n == nation) return false;
    return true;
}

int BuildZoneColumn(int side) {
    int h = gMaxX / 2;
    if (IsSide(side)) {
        const int stored = gScenario.userCampValues[side];
        if (gCampNum == kUserCampaign && stored != 0) h = stored;
    }
    if (h > gMaxX - 5) h = gMaxX - 5;
    if (h < 5) h = 5;
    return h;
}

bool IsInBuildZone(int side, int x) {
    if (!IsSide(side) || x < 0 || x >= gMaxX) return false;
    if (gInEditor == 1) return true;
    const int h = BuildZoneColumn(side);
    return gScenario.mapEdge[side] == 1 ? x >= h : x <= h;
}

BuildResult AddMinefield(int side, int x, int y) {
    if (!MayAdd(side, x, y)) return BUILD_REFUSED;
    if (IsMineBanSignatory(gScenario.nation[side])) return BUILD_MINE_BAN;
    if (WireAt(x, y) != 0 || (FlagsAt(x, y) & HEX_TRENCH) || IsRefusedWater(x, y)) return BUILD_REFUSED;
    const int on = RecordOnHex(LOC_OBSTACLE_BASE, LOC_OBSTACLE_LAST, x, y);
    if (on >= 0 && (IsWireRecord(gLoc[on]) || gLoc[on].side != side)) return BUILD_REFUSED;
    int strength = 0;
    const int n = GrowRecord(on, LOC_OBSTACLE_BASE, LOC_OBSTACLE_LAST, &strength);
    if (n == -1) return BUILD_REFUSED; // a full minefield takes no more points
    if (n == -2) return BUILD_NO_SLOT;
    MineAt(x, y) = 1;
    WireAt(x, y) = 0;
    Spend(side);
    SetRecord(n, side, MinefieldIcon(strength), static_cast<int16_t>(strength), 1);
    PlaceLoc(n, x, y);
    return BUILD_DONE;
}

BuildResult SubtractMinefield(int side, int x, int y) {
    if (!MayTakeBack(side, x, y) || WireAt(x, y) != 0) return BUILD_REFUSED;
    const int n = RecordOnHex(LOC_OBSTACLE_BASE, LOC_OBSTACLE_LAST, x, y);
    if (n >= 0 && IsWireRecord(gLoc[n])) return BUILD_REFUSED;
    const int strength = ShrinkRecord(n, side);
    if (strength < 0) return BUILD_REFUSED;
    if (strength == 0) {
        MineAt(x, y) = 0;
        WireAt(x, y) = 0;
    } else {
        gLoc[n].icon = MinefieldIcon(strength);
    }
    return BUILD_DONE;
}

BuildResult AddDragonsTeeth(int side, int x, int y) {
    if (!MayAdd(side, x, y)) return BUILD_REFUSED;
    const uint32_t f = FlagsAt(x, y);
    // Teeth never go into a building: its hex would lose what it is.
    if (IsRefusedWater(x, y) || (f & (HEX_TRENCH | HEX_BUILDING | HEX_WOOD_BUILDING))) return BUILD_REFUSED;
    const int on = RecordOnHex(LOC_DRAGON_BASE, LOC_DRAGON_LAST, x, y);
    if (on >= 0 && gLoc[on].side != side) return BUILD_REFUSED;
    int strength = 0;
    const int n = GrowRecord(on, LOC_DRAGON_BASE, LOC_DRAGON_LAST, &strength);
    if (n == -1) return BUILD_REFUSED;
    if (n == -2) return BUILD_NO_SLOT;
    DragonAt(x, y) = 1;
    Spend(side);
    SetRecord(n, side, TeethIcon(strength), static_cast<int16_t>(strength), 0);
    PlaceLoc(n, x, y);
    return BUILD_DONE;
}

BuildResult SubtractDragonsTeeth(int side, int x, int y) {
    if (!MayTakeBack(side, x, y)) return BUILD_REFUSED;
    const int n = RecordOnHex(LOC_DRAGON_BASE, LOC_DRAGON_LAST, x, y);
    const int strength = ShrinkRecord(n, side);
    if (strength < 0) return BUILD_REFUSED;
    if (strength == 0)
        DragonAt(x, y) = 0;
    else
        gLoc[n].icon = TeethIcon(strength);
    return BUILD_DONE;
}

BuildResult AddWire(int side, int x, int y) {
    if (!MayAdd(side, x, y)) return BUILD_REFUSED;
    if (IsRefusedWater(x, y) || MineAt(x, y) != 0 || WireAt(x, y) != 0 || (FlagsAt(x, y) & HEX_TRENCH))
        return BUILD_REFUSED;
    if (RecordOnHex(LOC_OBSTACLE_BASE, LOC_OBSTACLE_LAST, x, y) >= 0 || !CanPlaceWire(x, y))
        return BUILD_REFUSED;
    const int n = FreeRecord(LOC_OBSTACLE_BASE, LOC_OBSTACLE_LAST);
    if (n < 0) return BUILD_NO_SLOT;
    const int16_t code = RandomBelow(99) > 80 ? kWireCode + 1 : kWireCode;
    MineAt(x, y) = 0;
    WireAt(x, y) = 1;
    Spend(side);
    SetRecord(n, side, kWireIcon, code, 0);
    PlaceLoc(n, x, y);
    return BUILD_DONE;
}

BuildResult RemoveWire(int side, int x, int y) {
    if (!MayTakeBack(side, x, y) || MineAt(x, y) != 0 || WireAt(x, y) == 0) return BUILD_REFUSED;
    const int n = RecordOnHex(LOC_OBSTACLE_BASE, LOC_OBSTACLE_LAST, x, y);
    if (n < 0 || !IsWireRecord(gLoc[n]) || gLoc[n].side != side) return BUILD_REFUSED;
    ClearRecord(n);
    MineAt(x, y) = 0;
    WireAt(x, y) = 0;
    Refund(side);
    return BUILD_DONE;
}

BuildResult DigTrenchHexAt(int side, int x, int y) {
    if (!MayAdd(side, x, y) && !(gInEditor == 1 && IsSide(side) && IsInsideBorder(x, y)))
        return BUILD_REFUSED;
    const bool was = (FlagsAt(x, y) & HEX_TRENCH) != 0;
    ApplyTerrainTool(static_cast<int16_t>(x), static_cast<int16_t>(y), kTrenchTool);
    if (!was && (FlagsAt(x, y) & HEX_TRENCH)) gDugTrench[HexIndex(x, y)] = static_cast<uint8_t>(side + 1);
    return BUILD_DONE;
}

BuildResult DigTrenchLineTo(int side, int x0, int y0, int x1, int y1) {
    if (!IsSide(side) || !IsMapHex(x0, y0) || !IsMapHex(x1, y1)) return BUILD_REFUSED;
    if (!IsInBuildZone(side, x0) || !IsInBuildZone(side, x1)) return BUILD_REFUSED;
    if (gInEditor != 1 && gMineBuy2[side] <= 0) return BUILD_REFUSED;
    TakeTrenchSnapshot();
    const int r = DrawTrenchLine(x0, y0, x1, y1, -1);
    if (!NoteNewTrenches(side)) {
        RestoreTrenchSnapshot(); // a line that wandered out of the zone is not dug at all
        return BUILD_REFUSED;
    }
    return r == -1 ? BUILD_REFUSED : BUILD_DONE;
}

BuildResult RemoveTrench(int side, int x, int y) {
    if (!MayTakeBack(side, x, y) || !(FlagsAt(x, y) & HEX_TRENCH)) return BUILD_REFUSED;
    BlockAt(x, y).flags &= ~static_cast<uint32_t>(HEX_TRENCH);
    RiverAt(x, y) = -1;
    uint8_t& dug = gDugTrench[HexIndex(x, y)];
    if (dug == side + 1) Refund(side);
    dug = 0;
    return BUILD_DONE;
}

void ForgetDugTrenches() {
    std::memset(gDugTrench, 0, sizeof gDugTrench);
}
