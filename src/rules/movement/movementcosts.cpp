// Movement costs. HexEntryCost is a straight run of table and layer reads: the rules are tried in
// a fixed order and the first that gives a value ends it. Terms are summed in int and the result
// is clamped to 19999, so a tripled or stacked impassable cost can never wrap into a cheap one.
#include "rules/movement/movementcosts.h"

#include <cstdlib>
#include <cstring>

#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/units.h"
#include "rules/movement/engineers.h"

// Prices the entry of one hex by one unit. FillMoverTraits condenses a unit's record and position
// into a MoverTraits snapshot, and HexEntryCostFor combines that snapshot with the map layers,
// going to TerrainRowValue when no earlier rule has settled the cost. The snapshot must be
// refilled after the unit moves or its record changes, because position, height and moves used are
// copied. DemolitionChargeAt and BuildDemolitionLayer answer the same question, by unit scan or by
// prepared layer. While gReachFrom is active, the slope rule for roads in planning calls measures
// from its hex instead of the unit's own.
ReachFromRec gReachFrom = {0, -1, -1};

// Columns: foot, wheeled soft, wheeled armoured, tracked, barge, boat, amphibious, air.
const int16_t gMoveCostTable[COST_ROWS][8] = {
    {2, 3, 2, 2, 19999, 19999, 2, 0},     // clear
    {3, 4, 3, 3, 19999, 19999, 3, 0},     // field
    {1, 6, 4, 2, 19999, 19999, 2, 0},     // trees, added on top
    {6, 28, 21, 18, 2, 2, 3, 0},          // stream, volcanic sand
    {3, 18, 15, 12, 19999, 19999, 15, 0}, // building
    {3, 14, 12, 10, 19999, 19999, 12, 0}, // wooden building
    {1, 1, 1, 1, 19999, 19999, 1, 0},     // secondary road
    {1, 1, 1, 1, 19999, 19999, 1, 0},     // paved road, tramlines
    {1, 1, 1, 1, 19999, 2, 1, 0},         // wood bridge
    {1, 1, 1, 1, 19999, 2, 1, 0},         // stone bridge, paved ground
    {3, 12, 9, 6, 2, 2, 4, 0},            // swamp, mud
    {3, 11, 8, 5, 19999, 19999, 9, 0},    // rough, hedgerow, trench, impassable
};

namespace {

constexpr int kHovercraftClass = 239;
constexpr int kSnowVehicleClass = 167;
constexpr int kHalftrackClass = 24;
constexpr int kDemolitionClass = 134;
constexpr int kOpenWaterType = 40;
constexpr int kThickIceType = 431;
// HEX_RAILWAY is in this mask although the cost table has no railway row, so a railway hex enters
// rule 9 without necessarily getting a value there.
constexpr uint32_t kRoadLike = HEX_SECONDARY_ROAD | HEX_PAVED_ROAD | HEX_WOOD_BRIDGE | HEX_STONE_BRIDGE |
                               HEX_TRAMLINES | HEX_RAILWAY | HEX_PAVED_GROUND;

bool IsRiderClass(int c) {
    return c == 49 || c == 109 || c == 187 || c == 188;
}

// Includes every rider class and the hovercraft class, so neither gets as far as the wire
// surcharges in HexEntryCostFor.
bool IsWireBarredClass(int c) {
    switch (c) {
    case 3:
    case 41:
    case 42:
    case 43:
    case 46:
    case 49:
    case 109:
    case 150:
    case 172:
    case 179:
    case 182:
    case 187:
    case 188:
    case 197:
    case 198:
    case 199:
    case 239:
        return true;
    default:
        return false;
    }
}

// These classes pay less for two obstacles: 4 instead of 12 for wire when on foot, and 2 less on
// the impassable terrain row.
bool IsRaiderClass(int c) {
    return (c >= 83 && c <= 88) || c == 111 || c == 114 || (c >= 145 && c <= 147) || (c >= 246 && c <= 250);
}

// Decided by class alone and separate from the record's isAir flag. A flyer pays a flat 1, while
// isAir only exempts a unit from single rules such as dragon's teeth and wire surcharges.
bool IsFlyerClass(int c) {
    switch (c) {
    case 44:
    case 47:
    case 50:
    case 53:
    case 60:
    case 61:
    case 62:
    case 203:
    case 204:
    case 205:
    case 214:
    case 215:
    case 221:
    case 222:
    case 223:
    case 253:
        return true;
    default:
        return false;
    }
}

bool IsSkiClass(int c) {
    return c >= 162 && c <= 169;
}

inline int Row(const MoverTraits& m, int row) {
    return gMoveCostTable[row][m.column];
}

// Must run before the narrowing to int16_t: 19999 for clear ground plus 19999 for trees is 39998,
// which would become -25538 in 16 bits.
inline int Clamp(int cost) {
    return cost > IMPASSABLE_COST ? IMPASSABLE_COST : cost;
}

// A prepared layer replaces a scan of all units for each hex. It must have been built for the
// mover's own side, since hidden charges are filtered by side.
bool ChargeAt(const MoverTraits& m, int x, int y) {
    if (m.charges != nullptr) return m.charges[HexIndex(x, y)] != 0;
    return DemolitionChargeAt(m.side, x, y) != 0;
}

// The height of the hex the slope rule of roads compares with: the hex a planning overlay is
// stepping from, else the unit's own hex. False when there is none on the map.
bool RoadComesFromHeight(const MoverTraits& m, int moving, int* height) {
    // Only planning calls (moving 0) look at gReachFrom. If its hex is off the map the result is
    // false and the road slope surcharge is dropped, with no fallback to the unit's own hex.
    if (moving == 0 && gReachFrom.active) {
        if (!IsStoreHex(gReachFrom.x, gReachFrom.y)) return false;
        *height = BlockAt(gReachFrom.x, gReachFrom.y).height;
        return true;
    }
    if (!m.onMap) return false;
    *height = m.ownHeight;
    return true;
}

// Rule 13: the base value of the terrain rows.
int TerrainRowValue(const MoverTraits& m, const BlockRec& b, int terId) {
    // A hex may carry several flags, and the order of the tests decides which one sets the base
    // value: rough ground with a stream is priced as rough. Reordering them changes costs.
    const uint32_t f = b.flags;
    const bool hover = m.hovercraft;
    const bool classOneOrRider = m.column == MOVE_WHEELED_SOFT || m.rider;
    const bool classTwoOrSnow = m.column == MOVE_WHEELED_ARMOURED || m.snowCapable;
    if (f & HEX_ROUGH) return hover ? 6 : Row(m, COST_ROW_ROUGH);
    if (f & HEX_HEDGEROW) {
        if (hover) return IMPASSABLE_COST;
        // Worked values: foot 3 + 2 = 5, tracked 5 + 2 + 4 = 11, wheeled armoured 8 + 2 + 4 + 3 =
        // 17, wheeled soft 11 + 2 + 4 + 6 = 23.
        int v = Row(m, COST_ROW_ROUGH) + 2;
        if (m.riderOrVehicle) {
            v += 4;
            if (classOneOrRider)
                v += 6;
            else if (m.column == MOVE_WHEELED_ARMOURED)
                v += 3;
        }
        return v;
    }
    if (f & HEX_BUILDING) return hover ? IMPASSABLE_COST : Row(m, COST_ROW_BUILDING);
    if (f & HEX_WOOD_BUILDING) return hover ? IMPASSABLE_COST : Row(m, COST_ROW_WOOD_BUILDING);
    if (f & HEX_STREAM) {
        if (hover) return 4;
        // Under these conditions the stream is priced from the clear row, so tracked units pay 2
        // or 3 instead of 18. Barges and boats read 19999 from that row, which closes the hex to
        // them here.
        if (gScenario.climate == 2 && gScenario.zone != 3 && gScenario.month < 3)
            return Row(m, COST_ROW_CLEAR) + (b.height < -1 ? 1 : 0);
        int v = Row(m, COST_ROW_STREAM);
        // A stream at height -1 costs half, but at least 2: tracked 18 becomes 9, while a barge's
        // 2 would become 1 and is lifted back to 2.
        if (b.height == -1) {
            v /= 2;
            if (v < 2) v = 2;
        }
        return v;
    }
    if (terId == kThickIceType) return hover ? 4 : Row(m, COST_ROW_CLEAR) + 1;
    if (f & HEX_SWAMP) return hover ? 2 : Row(m, COST_ROW_SWAMP);
    if (f & HEX_VOLCANIC_SAND) return hover ? 2 : Row(m, COST_ROW_STREAM);
    if (f & HEX_MUD) {
        if (hover) return 2;
        int v = Row(m, COST_ROW_SWAMP) + 1;
        // Wheeled soft pays 12 + 1 + 17 = 30, wheeled armoured 9 + 1 + 11 = 21 and plain tracked 6
        // + 1 + 7 = 14. An over-snow unit uses the tracked column but the middle surcharge, giving
        // 18.
        if (m.riderOrVehicle) v += 1 + (classOneOrRider ? 16 : classTwoOrSnow ? 10 : 6);
        return v;
    }
    if (f & HEX_TRENCH) {
        int v = Row(m, COST_ROW_ROUGH) + 1;
        if (m.riderOrVehicle) v += 12;
        if (hover) v += 12;
        return v;
    }
    if (f & HEX_FIELD) {
        int v = hover ? 2 : Row(m, COST_ROW_FIELD);
        // The surcharge grows from wheeled soft to tracked, the reverse of mud: the totals are 4 +
        // 2 = 6, 3 + 3 = 6 and 3 + 4 = 7.
        if (b.treeKind == 2 && m.riderOrVehicle) v += 1 + (classOneOrRider ? 1 : classTwoOrSnow ? 2 : 3);
        return v;
    }
    if (f & HEX_IMPASSABLE) return Row(m, COST_ROW_ROUGH) + (m.raider ? 1 : 3);
    return hover ? 2 : Row(m, COST_ROW_CLEAR);
}

} // namespace

bool IsComputerSide(int side) {
    // The value 3 makes both sides computer-run; an invalid side is never one.
    return IsSide(side) && (gComputerSide == side || gComputerSide == 3);
}

int IsSkiUnit(int unit) {
    if (!IsUnitSlot(unit)) return 0;
    const UnitRec& u = gUnit[unit];
    return (IsSkiClass(u.unitClass) || u.moveClass == MOVE_ERROR) ? 1 : 0;
}

// An enemy charge counts only when its hidden mark is 0, so a concealed one does not influence the
// mover's costs.
int DemolitionChargeAt(int side, int x, int y) {
    const int count = UnitLoopCount();
    for (int u = 0; u < count; ++u) {
        const UnitRec& unit = gUnit[u];
        if (!unit.inUse || unit.unitClass != kDemolitionClass) continue;
        const LocRec& loc = gLoc[u];
        if (loc.x != x || loc.y != y) continue;
        if (unit.side == side || loc.hidden == 0) return 1;
    }
    return 0;
}

// The layer must hold MAP_HEXES bytes. It is a snapshot, so it has to be rebuilt when a charge is
// placed, removed or revealed.
void BuildDemolitionLayer(int side, uint8_t* layer) {
    std::memset(layer, 0, MAP_HEXES);
    const int count = UnitLoopCount();
    for (int u = 0; u < count; ++u) {
        const UnitRec& unit = gUnit[u];
        if (!unit.inUse || unit.unitClass != kDemolitionClass) continue;
        const LocRec& loc = gLoc[u];
        if (!IsStoreHex(loc.x, loc.y)) continue;
        if (unit.side == side || loc.hidden == 0) layer[HexIndex(loc.x, loc.y)] = 1;
    }
}

void FillMoverTraits(int unit, MoverTraits* traits) {
    MoverTraits& m = *traits;
    // Resets the whole record, charges pointer included, so a caller with a demolition layer must
    // attach it after this call. An early return below leaves valid at 0, which the cost functions
    // read as impassable.
    m = MoverTraits{};
    m.unit = (int16_t)unit;
    if (!IsUnitSlot(unit)) return;
    const UnitRec& u = gUnit[unit];
    if (u.moveClass > MOVE_ERROR) return; // a damaged record: nothing can be entered
    m.valid = 1;
    const int c = u.unitClass;
    m.side = u.side;
    m.unitClass = u.unitClass;
    m.overSnow = u.moveClass == MOVE_ERROR;
    // MOVE_ERROR serves as the mark of an over-snow unit and has no table column, so it is mapped
    // to the tracked one. Row does no bounds check and relies on this mapping.
    m.column = m.overSnow ? (uint8_t)MOVE_TRACKED : u.moveClass;
    m.ski = IsSkiClass(c) || m.overSnow;
    m.hovercraft = c == kHovercraftClass;
    m.flyer = IsFlyerClass(c);
    m.rider = IsRiderClass(c);
    m.riderOrVehicle = m.column > 0 || m.rider;
    m.wireBarred = IsWireBarredClass(c);
    m.raider = IsRaiderClass(c);
    m.cycle = c == 172 || c == 179;
    m.snowCapable = c == kSnowVehicleClass || m.overSnow;
    m.impassableFoot = c == 3 || c == 49 || c == 150 || c == 187 || c == 188;
    m.packAnimals = c == 182;
    m.isAir = u.isAir != 0;
    m.isVehicle = u.isVehicle != 0;
    m.notReady = u.status != UNIT_READY;
    m.computer = IsComputerSide(u.side);
    m.engineer = IsEngineerClass(unit);
    m.defending = IsSide(u.side) && gScenario.mission[u.side] == MISSION_DEFEND;
    m.carryCost = u.carryCost;
    m.waterSpeed = u.waterSpeed;
    m.speed = u.speed;
    m.movesUsed = u.movesUsed;
    m.boat = u.boat;
    const LocRec& loc = gLoc[unit];
    m.ownX = loc.x;
    m.ownY = loc.y;
    m.onMap = IsStoreHex(loc.x, loc.y);
    m.ownHeight = m.onMap ? BlockAt(loc.x, loc.y).height : 0;
}

// Gives a lower bound for entering any hex. The air column is all zeros, so a unit using it
// without being a flyer gets 0, as a bound of 1 could exceed its real cost.
int LeastEntryCost(const MoverTraits& m) {
    if (!m.valid) return IMPASSABLE_COST;
    if (m.flyer) return 1;
    // Every cost below is a table value of the unit's column, or a constant of at least 1, plus
    // terms that are never negative.
    for (int row = 0; row < COST_ROWS; ++row)
        if (Row(m, row) < 1) return 0;
    return 1;
}

// Refills the traits on every call; for pricing many hexes with one unit, fill them once and call
// HexEntryCostFor.
int16_t HexEntryCost(int x, int y, int unit, int moving) {
    MoverTraits m;
    FillMoverTraits(unit, &m);
    return HexEntryCostFor(m, x, y, moving);
}

int16_t HexEntryCostFor(const MoverTraits& m, int x, int y, int moving) {
    if (!m.valid) return IMPASSABLE_COST;
    // Rule 1, with the column tested too: nothing outside the map is ever entered.
    if (x < 0 || x >= gMaxX || y < 1 || y > gMaxY - 2 || !IsStoreHex(x, y)) return IMPASSABLE_COST;
    // The index is only computed after the bounds test above, because every layer below is read
    // with it unchecked.
    const int i = HexIndex(x, y);
    if (gTerrain[i] == 0) return IMPASSABLE_COST;
    const BlockRec& b = gBlock[i];
    const uint32_t f = b.flags;
    const int terId = gTerId[i];
    const bool hover = m.hovercraft;
    const bool wired = gWire[i] == 1;
    // Rules 2 to 4: dragon's teeth, wire that bars the unit, flyers.
    if (gDragon[i] == 1 && ((m.column > 0 && !m.isAir) || hover)) return IMPASSABLE_COST;
    // Comes before the flyer return, so a barred class is stopped by wire whatever else it is.
    if (wired && m.wireBarred) return IMPASSABLE_COST;
    if (m.flyer) return 1;

    // Crowding term h and obstacle term t.
    const int inHex = gUnitsInHex[i];
    // Four units already in the hex cost a computer side 4 + 6 = 10 but a human side 4, which
    // steers computer units away from full hexes.
    const int h = inHex + (m.computer && inHex > 3 ? 6 : 0) + (m.notReady ? 1 : 0);
    int t = 0;
    if (wired && !m.isAir) {
        switch (m.column) {
        case MOVE_WHEELED_SOFT:
            t = 60;
            break;
        case MOVE_WHEELED_ARMOURED:
            t = m.carryCost >= 15 ? 30 : 40;
            break;
        case MOVE_TRACKED:
            t = m.carryCost >= 25 ? 10 : (m.carryCost >= 15 ? 15 : 25);
            break;
        case MOVE_FOOT:
            t = 24;
            break;
        default:
            break;
        }
        if (m.unitClass == kHalftrackClass) t += 5;
    }
    if (m.computer && !m.engineer && ChargeAt(m, x, y)) t += 20;
    // Assigned, not added: on a wired hex the obstacle term of a unit on foot is exactly 4 or 12,
    // whatever was summed before.
    if (wired && m.column == MOVE_FOOT && !m.isAir) t = m.raider ? 4 : 12;

    // Rule 5: known minefields, or any minefield for a defending side.
    if ((gMineDetect[i] == 1 || (m.defending && gMine[i] == 1)) && !hover) return (int16_t)Clamp(h + t + 10);
    // Rule 6: water for units that can swim.
    const bool water = terId == kOpenWaterType || (f & HEX_WATER);
    // Swimming is cheap only until the moves used reach the water speed: with a water speed of 4,
    // open water adds 1 after 3 moves and 9 after 4.
    const bool onMoves = m.movesUsed < m.waterSpeed;
    if (water && m.waterSpeed > 0) {
        if (f & (HEX_WOOD_BRIDGE | HEX_STONE_BRIDGE | HEX_SECONDARY_ROAD | HEX_PAVED_ROAD)) {
            int v = h + t + 1 + ((f & HEX_HOLE) ? 1 : 0);
            if (m.column == MOVE_BARGE || m.column == MOVE_BOAT || hover) v += 6;
            return (int16_t)Clamp(v);
        }
        if (hover) return (int16_t)Clamp(h + 1);
        return (int16_t)Clamp(h + t + (onMoves ? 1 : 9));
    }
    // Rule 7: rice paddies.
    if (terId >= 230 && terId <= 245) {
        if (hover) return (int16_t)Clamp(h + t + 1);
        if (m.waterSpeed > 0) return (int16_t)Clamp(h + t + (onMoves ? 2 : 5));
        return (int16_t)Clamp(h + t + 5);
    }
    // Rule 8.
    const bool trees = (f & HEX_TREES) != 0;
    // Tested before the roads, so a road through trees does not let a hovercraft in.
    if (trees && hover) return IMPASSABLE_COST;
    // Rule 9: roads, bridges, railways and paved ground.
    if (f & kRoadLike) {
        int H = 0;
        if (f & HEX_SECONDARY_ROAD)
            H = Row(m, COST_ROW_SECONDARY_ROAD);
        else if (f & (HEX_PAVED_ROAD | HEX_TRAMLINES))
            H = Row(m, COST_ROW_PAVED_ROAD);
        else if (f & HEX_WOOD_BRIDGE)
            H = Row(m, COST_ROW_WOOD_BRIDGE);
        else if (f & (HEX_STONE_BRIDGE | HEX_PAVED_GROUND))
            H = Row(m, COST_ROW_STONE_BRIDGE);
        // A building overrides the road beneath it: a tracked unit pays 12 instead of 1.
        if (f & HEX_BUILDING)
            H = Row(m, COST_ROW_BUILDING);
        else if (f & HEX_WOOD_BUILDING)
            H = Row(m, COST_ROW_WOOD_BUILDING);
        if (hover) H = (f & (HEX_BUILDING | HEX_WOOD_BUILDING)) ? IMPASSABLE_COST : 1;
        if (f & HEX_HOLE) H += 1;
        // H is still 0 on a plain railway hex for most units, and in the air column; such hexes go
        // on to the rules below.
        if (H > 0) {
            if (f & HEX_SLOPE) {
                int fromHeight;
                if (RoadComesFromHeight(m, moving, &fromHeight) && fromHeight < b.height) H += 1;
                if (hover) H += 3;
            }
            if (f & HEX_RAILWAY) H += 1 + (m.isVehicle ? 1 : 0);
            // Tested after slope and railway: a flat road of 1 becomes 2, but a vehicle's uphill
            // road with a railway, 1 + 1 + 2 = 4, gets nothing more.
            if (gScenario.climate == 2 && H < 4 && !m.ski && !hover) H += 1;
            return (int16_t)Clamp(H + h + t);
        }
    }
    // Rule 10: impassable ground.
    if ((f & HEX_IMPASSABLE) && !m.isAir) {
        if (hover) return IMPASSABLE_COST;
        if (f & (HEX_RAILWAY | HEX_TRAMLINES | HEX_SECONDARY_ROAD | HEX_PAVED_ROAD | HEX_WOOD_BRIDGE |
                 HEX_STONE_BRIDGE))
            return (int16_t)Clamp(t + ((f & HEX_HOLE) ? 20 : 3));
        // Other foot units are not stopped here; they go on to TerrainRowValue and pay 4 as
        // raiders or 6 otherwise.
        if (m.column > 0 || m.impassableFoot) return IMPASSABLE_COST;
        if (m.cycle || m.packAnimals) return (int16_t)Clamp(t + 20);
    }
    // Rule 11: water for units that cannot swim.
    if ((f & HEX_WATER) && m.waterSpeed == 0) {
        if (hover) return (int16_t)Clamp(h + t + 1);
        if (b.height >= -1) return (int16_t)Clamp(h + t + 9);
        // Deep water stays open in planning to a unit with a boat, which then falls through to the
        // terrain rows; an actual move is refused.
        if (m.boat == 0 || moving != 0) return IMPASSABLE_COST;
    }
    // Rule 12: a water-only unit planning over land.
    if (m.waterSpeed > 0 && m.speed == 0 && !(f & HEX_WATER) && moving == 0) return (int16_t)Clamp(h + t + 5);

    // Rules 13 and 14: the terrain rows and what is added to them.
    int I = TerrainRowValue(m, b, terId);
    if (f & HEX_SLOPE) {
        // Off the road the climb is always measured from the unit's own hex, even in planning,
        // where roads may use gReachFrom.
        if (m.onMap && m.ownHeight < b.height) I += 1;
        if (hover) I += 3;
    }
    if (f & HEX_SOFT_SAND) {
        if (hover) {
            I += 1;
        } else {
            // Totals added: foot 1, cycles on foot 2, tracked 3, wheeled soft or riders 4.
            if (m.riderOrVehicle) I += 3;
            if (m.column == MOVE_FOOT || m.column == MOVE_WHEELED_SOFT || m.rider) I += 1;
            if (m.cycle) I += 1;
        }
    }
    if (trees) I += Row(m, COST_ROW_TREES) + (m.isVehicle ? 2 : 0) + (b.treeKind == 8 ? 1 : 0);
    if (gScenario.climate == 2 && I < 4 && !(f & (HEX_GRASS | HEX_CLEAR)) && !hover && !m.ski) I += 1;
    if (f & HEX_SNOWDRIFTS) I += 1 + (m.riderOrVehicle && !m.ski ? 2 : 0);
    if (f & HEX_HOLE) I += 1 + (hover ? 1 : 0);
    // Rule 15.
    if (hover && t > 0) return IMPASSABLE_COST;
    return (int16_t)Clamp(I + h + t);
}

int DirectionTowards(int x0, int y0, int x1, int y1) {
    // Neighbours are matched by really stepping, because the estimate below works on plain column
    // and row differences and could miss the exact side.
    for (int d = 0; d < 6; ++d) {
        int x = x0, y = y0;
        StepHex(d, 1, x, y);
        if (x == x1 && y == y1) return d;
    }
    int dir = x1 > x0 ? DIR_EAST : DIR_WEST;
    const int dx = std::abs(x0 - x1), dy = std::abs(y0 - y1);
    // Leaves the row for a diagonal once the row difference exceeds 0.67 of the column difference:
    // 3 across and 2 down stays east (2.01 against 2), 2 across and 2 down turns south-east. With
    // equal columns the western diagonals are used, and identical hexes give west.
    if ((long double)dx * 0.67 < (long double)dy) {
        if (dir == DIR_EAST) {
            if (y1 < y0) dir = DIR_NORTH_EAST;
            if (y1 > y0) dir = DIR_SOUTH_EAST;
        } else {
            if (y1 < y0) dir = DIR_NORTH_WEST;
            if (y1 > y0) dir = DIR_SOUTH_WEST;
        }
    }
    return dir;
}
