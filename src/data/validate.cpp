// Repair of the game state after a load: unit, formation and leader links, order codes,
// nation bytes, hex texts, terrain ids, edge counts, map texts and the hexes of
// reinforcements, way points and programmed fire.
#include "data/validate.h"
#include "data/gamestate.h"
#include "data/loadrepair.h"
#include "data/hexgeometry.h"
#include "data/units.h"

namespace {

int gRepairs;

// The value itself when it lies in lo..hi, else the fallback (counted as a repair). Packed
// fields are passed and assigned by value: no reference may bind to them.
template <typename T> T InRangeOr(T v, int lo, int hi, T fallback) {
    if (v >= lo && v <= hi) return v;
    ++gRepairs;
    return fallback;
}

int16_t CheckedLink(int16_t link) {
    return link == -1 ? link : InRangeOr<int16_t>(link, 0, MAX_UNITS - 1, -1);
}

int16_t CheckedWeapon(int16_t w) {
    return w == -1 ? w : InRangeOr<int16_t>(w, 1, MAX_WEAPONS - 1, -1);
}

bool IsMapHex(int x, int y) {
    return IsOffMapHex(x, y) == 0;
}

void RepairUnit(UnitRec& unit) {
    unit.formation = InRangeOr<int16_t>(unit.formation, 0, MAX_FORMS - 1, 0);
    unit.leader = CheckedLink(unit.leader);
    unit.carrier = CheckedLink(unit.carrier);
    unit.passenger = CheckedLink(unit.passenger);
    unit.crewOf = CheckedLink(unit.crewOf);
    unit.transportPartner = CheckedLink(unit.transportPartner);
    unit.spotter = CheckedLink(unit.spotter);
    int16_t target = unit.target;
    if (!(target == -1 || IsUnitSlot(target) || (target >= ORDER_BOMBARD && target <= ORDER_CLUSTER))) {
        unit.target = ORDER_NONE;
        ++gRepairs;
    }
    unit.status = InRangeOr<uint8_t>(unit.status, 0, UNIT_BURNING, UNIT_READY);
    // The type and weapon slots are set again from the order of battle after the load; until
    // then, and for a unit whose type cannot be loaded, they must still name real slots.
    for (int i = 0; i < 4; ++i)
        unit.weapon[i] = CheckedWeapon(unit.weapon[i]);
    unit.unitType =
        unit.unitType == -1 ? unit.unitType : InRangeOr<int16_t>(unit.unitType, 0, MAX_OOB_UNITS - 1, -1);
    unit.moveClass = InRangeOr<uint8_t>(unit.moveClass, 0, MOVE_ERROR, gClassMobility[unit.unitClass]);
    int sideNation = IsSide(unit.side) ? gScenario.nation[unit.side] : 0;
    if (sideNation > 99) sideNation = 0;
    unit.oobNation = InRangeOr<uint8_t>(unit.oobNation, 0, 99, static_cast<uint8_t>(sideNation));
    // 100 marks side 1's emblem when both sides have the same nation.
    unit.emblemNation = InRangeOr<uint8_t>(unit.emblemNation, 0, 100, unit.oobNation);
    for (int i = 0; i < 4; ++i)
        unit.weaponOob[i] = InRangeOr<uint8_t>(unit.weaponOob[i], 0, 99, 0);
    if (unit.reinforceTurn != 0 && !IsMapHex(unit.reinforceX, unit.reinforceY) && unit.reinforceChance != 0) {
        unit.reinforceChance = 0; // the unit waits off the map
        ++gRepairs;
    }
}

void RepairFormation(FormRec& form) {
    form.template_ = InRangeOr<int16_t>(form.template_, 0, 999, 0);
    form.hqUnit = CheckedLink(form.hqUnit);
    form.firstUnit = CheckedLink(form.firstUnit);
    form.higherHq = CheckedLink(form.higherHq);
}

} // namespace

int RepairUnitRecord(UnitRec& unit) {
    gRepairs = 0;
    RepairUnit(unit);
    return gRepairs;
}

int RepairLoadedGameState(int16_t baseTerrain) {
    if (!IsLoadableMapSize(gMaxX, gMaxY)) return -1;
    if (baseTerrain < 0 || baseTerrain > 598) baseTerrain = 1; // the plain ground of a cleared map
    gRepairs = 0;
    for (int u = 0; u < MAX_UNITS; ++u) {
        UnitRec& unit = gUnit[u];
        RepairUnit(unit);
        if (unit.inUse && !IsSide(unit.side)) {
            // A unit of neither side cannot take part: it leaves play and the map.
            unit.inUse = 0;
            gLoc[u].x = -1;
            gLoc[u].y = -1;
            ++gRepairs;
        }
    }
    for (FormRec& form : gForm)
        RepairFormation(form);
    for (LeaderRec& leader : gLeader) {
        leader.unit = CheckedLink(leader.unit);
        leader.nationRow = InRangeOr<uint8_t>(leader.nationRow, 0, 98, 0);
    }
    for (int s = 0; s < 2; ++s)
        gScenario.nation[s] = InRangeOr<uint8_t>(gScenario.nation[s], 0, 99, 0);
    for (int i = 0; i < MAP_HEXES; ++i) {
        gBlock[i].text = InRangeOr<uint8_t>(gBlock[i].text, 0, MAP_TEXT_SLOTS - 1, 0);
        gTerId[i] = InRangeOr<int16_t>(gTerId[i], 0, 598, baseTerrain);
        gEdge[i].count = InRangeOr<uint8_t>(gEdge[i].count, 0, 6, 0);
    }
    for (auto& text : gMapText) {
        if (text[MAP_TEXT_LEN - 1] != 0) {
            text[MAP_TEXT_LEN - 1] = 0;
            ++gRepairs;
        }
    }
    for (WayRec& way : gWay) {
        for (WayPoint& p : way.point) {
            int x = p.x, y = p.y;
            if ((x == -1 && y == -1) || IsMapHex(x, y)) continue;
            p.x = -1;
            p.y = -1;
            ++gRepairs;
        }
    }
    for (FireMissionRec& mission : gExtraBlock.fireMission) {
        for (FireMissionSlot& slot : mission.slot) {
            if (slot.kind == 0 || IsMapHex(slot.x, slot.y)) continue;
            slot.kind = 0;
            slot.x = 0;
            slot.y = 0;
            ++gRepairs;
        }
    }
    return gRepairs;
}
