// Transport: loading one passenger, unloading a whole chain (orderly, or thrown out of a hit
// carrier), and the load and capacity rules. Loading and unloading refuse by their result codes
// and change nothing before a refusal, except that a flying carrier that lands to unload has
// landed, and may have met a minefield, before its passengers get out.
#include "rules/movement/transport.h"

#include "rules/movement/overlays.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/locations.h"
#include "data/units.h"
#include "rules/movement/undo.h"
#include "data/orderstate.h"
#include "rules/fire/ammunition.h"
#include "rules/fire/casualties.h"
#include "rules/fire/destroy.h"
#include "rules/fire/morale.h"
#include "rules/movement/crews.h"
#include "rules/movement/lineofsight.h"
#include "rules/movement/movementcosts.h"
#include "rules/movement/obstacles.h"
#include "rules/movement/spotting.h"
#include "rules/movement/unitmove.h"
#include "data/random.h"
#include "data/battlestate.h"

namespace {

constexpr int kAmmoCarrierClass = 56;
constexpr int kFortificationClass = 0;
constexpr int kLandingBargeClass = 41;
constexpr int kHovercraftClass = 239;
constexpr int kRaftEntry = 246;
constexpr int kPassengerMark = 13; // the carrier's passenger mark while their casualties resolve
constexpr uint32_t kBridges = HEX_WOOD_BRIDGE | HEX_STONE_BRIDGE;
constexpr uint32_t kBuildings = HEX_BUILDING | HEX_WOOD_BUILDING;

inline void ClearUndo() {
    gUndoSnapshot.unit = -1;
}

bool IsTransportAircraftClass(int c) {
    return c == 60 || c == 61;
}

// The ammunition carrier that cannot move on its own rides as a crewed weapon.
bool IsImmobileAmmoCarrier(const UnitRec& u) {
    return u.unitClass == kAmmoCarrierClass && u.carryCost == 0 && u.speed == 0 && u.men == 1;
}

// 0 foot units, 1 guns and other crewed weapons, 2 vehicles.
int PassengerKind(const UnitRec& u) {
    if (u.isVehicle) return IsImmobileAmmoCarrier(u) ? 1 : 2;
    return u.hasCrew ? 1 : 0;
}

// The next passenger down the chain, -1 at the end or at a bad link.
int NextInChain(int u) {
    const int p = gUnit[u].passenger;
    return IsUnitInUse(p) ? p : -1;
}

// The first passenger loaded (the end of the chain), -1 when the carrier has none.
int FirstLoaded(int carrier) {
    int last = -1;
    int p = NextInChain(carrier);
    for (int steps = 0; p >= 0 && steps < MAX_CHAIN_PASSENGERS; ++steps) {
        last = p;
        p = NextInChain(p);
    }
    return last;
}

// The unit becomes the head of the carrier's chain and leaves the map.
void LinkAtHead(int carrier, int unit) {
    UnitRec& c = gUnit[carrier];
    UnitRec& u = gUnit[unit];
    const int oldHead = NextInChain(carrier);
    u.passenger = (int16_t)oldHead;
    if (oldHead >= 0) gUnit[oldHead].carrier = (int16_t)unit;
    u.carrier = (int16_t)carrier;
    c.passenger = (int16_t)unit;
    gLoc[unit].hidden = 1;
    u.target = ORDER_NONE;
    u.targetX = 0;
    u.targetY = 0;
    RemoveLoc(unit);
}

} // namespace

int UnitLoadSize(int unit) {
    if (!IsUnitSlot(unit)) return 0;
    const UnitRec& u = gUnit[unit];
    if (u.isVehicle) return IsImmobileAmmoCarrier(u) ? 6 : u.carryCost;
    return u.carryCost + u.men;
}

int CarryCapacity(int unit) {
    if (!IsUnitSlot(unit)) return 0;
    const UnitRec& u = gUnit[unit];
    const int load = u.carryCapacity % 100;
    return load == 0 && u.unitClass == kFortificationClass ? 15 : load;
}

int SumPassengerLoad(int carrier) {
    if (!IsUnitSlot(carrier)) return FULL_CHAIN_LOAD;
    int sum = 0, count = 0;
    for (int p = NextInChain(carrier); p >= 0; p = NextInChain(p)) {
        if (++count >= MAX_CHAIN_PASSENGERS) return FULL_CHAIN_LOAD;
        sum += UnitLoadSize(p);
    }
    return sum;
}

int OutermostCarrier(int unit) {
    if (!IsUnitSlot(unit)) return -1;
    int current = unit;
    for (int steps = 0; steps < 10; ++steps) {
        const int c = gUnit[current].carrier;
        if (!IsUnitInUse(c)) break;
        current = c;
    }
    return current;
}

PassengerHit DrawPassengerHit(int carrier) {
    if (!IsUnitSlot(carrier)) return {40, false};
    const UnitRec& c = gUnit[carrier];
    if (c.isApc != 1) return {150, true};
    if (RandomBelow(9) > c.survivability) return {100, true};
    return {40, false};
}

int LoadPassenger(int carrier, int passenger) {
    const int count = UnitLoopCount();
    if (carrier < 0 || carrier >= count || passenger < 0 || passenger >= count || carrier == passenger ||
        !gUnit[carrier].inUse || !gUnit[passenger].inUse || gUnit[carrier].side != gUnit[passenger].side) {
        ClearUndo();
        return -1;
    }
    UnitRec& c = gUnit[carrier];
    UnitRec& p = gUnit[passenger];
    const LocRec& cloc = gLoc[carrier];
    if (c.isAir && gScenario.turn > 0 && IsStoreHex(cloc.x, cloc.y)) {
        const uint32_t f = BlockAt(cloc.x, cloc.y).flags;
        if (f & (kBridges | HEX_TREES | HEX_STREAM | HEX_WATER | kBuildings)) return -5;
    }
    if (p.carrier >= 0 || c.carrier >= 0 || p.passenger >= 0) return -3;
    if (c.status >= UNIT_RETREATING) return -4;
    if (SumPassengerLoad(carrier) + UnitLoadSize(passenger) > CarryCapacity(carrier)) return -2;
    const int kind = PassengerKind(p);
    if (kind == 2 && c.unitClass != kLandingBargeClass && c.unitClass != kHovercraftClass &&
        c.passenger >= 0) {
        const int first = FirstLoaded(carrier);
        if (first >= 0 && gUnit[first].isVehicle) return -6;
    }
    if (kind > c.carryCapacity / 100) return -2;

    if (c.isAir) {
        c.altitude = 0;
        SetHelicopterAltitude(carrier, 0);
        if (c.movesUsed < c.speed) c.movesUsed = SaturatingAddU8(c.movesUsed, 120);
    } else if (c.movesUsed < c.speed) {
        c.movesUsed = SaturatingAddU8(c.movesUsed, p.carryCost + p.men);
    }
    if (p.movesUsed < p.speed) p.movesUsed = SaturatingAddU8(p.movesUsed, p.speed / 2);
    int crew = -1;
    if (IsTransportAircraftClass(c.unitClass) && (p.isVehicle || p.hasCrew))
        crew = BailOutCrew(passenger, 1, 0);
    LinkAtHead(carrier, passenger);
    if (IsUnitInUse(crew)) LinkAtHead(carrier, crew);
    ClearUndo();
    return carrier;
}

int EjectPassengers(int carrier, int orderly, int killValue, int blast, int attacker) {
    if (!IsUnitInUse(carrier)) return -1;
    UnitRec& c = gUnit[carrier];
    const int x = gLoc[carrier].x, y = gLoc[carrier].y;
    const bool stored = IsStoreHex(x, y);
    if (gScenario.turn > 0 && stored) {
        const BlockRec& b = BlockAt(x, y);
        const bool bridge = (b.flags & kBridges) != 0;
        if ((b.flags & HEX_WATER) && b.height < -1 && !bridge) return -2;
        if (gBeach && IsComputerSide(gOrdersSide) && (b.flags & HEX_WATER)) return -2;
        if (IsHelicopterClass(c.unitClass) && (b.flags & (HEX_TREES | HEX_WATER | kBuildings)) && !bridge)
            return -3;
    }
    if (c.isAir) {
        c.altitude = 0;
        SetHelicopterAltitude(carrier, 0);
        if (c.movesUsed < c.speed) c.movesUsed = c.speed;
        if (stored && MineAt(x, y) == 1) {
            TriggerMinefield(x, y, carrier);
            if (c.men == 0 || c.status >= UNIT_DESTROYED) return -32;
        }
    }

    // Every passenger steps onto the carrier's hex. Each one is cut loose from those still aboard
    // while a minefield may strike it, so that a passenger destroyed as it gets out does not take
    // the rest of the chain with it.
    int out[MAX_CHAIN_PASSENGERS];
    int remembered = 0, ejected = 0, last = -1;
    int current = carrier;
    int next = NextInChain(carrier);
    while (next >= 0 && ejected < MAX_CHAIN_PASSENGERS) {
        ++ejected;
        UnitRec& cur = gUnit[current];
        UnitRec& p = gUnit[next];
        CaptureObjectivesAtUnit(current);
        cur.passenger = -1;
        p.carrier = -1;
        const int rest = NextInChain(next);
        p.passenger = -1;
        PlaceLoc(next, x, y);
        SetHelicopterAltitude(next, 0);
        const int used = cur.movesUsed;
        int moves = p.movesUsed + used + (used == 0 ? 1 : 0);
        if (moves > p.speed) moves = p.speed;
        if (p.speed == 0) moves = 1;
        p.movesUsed = (uint8_t)moves;
        p.hexesMoved = cur.hexesMoved < 1 ? cur.hexesMoved : (uint8_t)1;
        p.hexesMovedLast = cur.hexesMovedLast;
        p.offMapNow = 0;
        p.dugIn = 0;
        gLoc[next].hidden = gLoc[current].hidden;
        if (gInEditor == 0) p.justUnloaded = 1;
        p.suppression = SaturatingAddU8(cur.suppression, 1);
        ApplySuppression(next, 0);
        p.reinforceTurn = 0;
        if (stored && MineAt(x, y) == 1) TriggerMinefield(x, y, next);
        if (IsOffMapHex(x, y))
            DestroyUnit(next, 1, attacker);
        else
            out[remembered++] = next;
        last = next;
        current = next;
        next = rest;
    }
    if (next >= 0) gUnit[current].passenger = (int16_t)next; // a chain past the limit stays aboard

    if (orderly == 1)
        for (int i = 0; i < remembered; ++i)
            UpdateSpotting(out[i], 1, 1);
    if (killValue > 0) {
        for (int i = 0; i < remembered; ++i) {
            UnitRec& p = gUnit[out[i]];
            const PassengerHit hit = DrawPassengerHit(carrier);
            const uint8_t mark = p.carryOverMark;
            if (hit.throughCarrier) p.carryOverMark = kPassengerMark;
            ApplySoftHit(out[i], killValue, blast, hit.strength, attacker);
            if (hit.throughCarrier) p.carryOverMark = mark;
        }
    }
    PlaceUnitIdTags();
    ClearUndo();
    if (ejected == 0) return -1;

    if (c.oobEntry == kRaftEntry && IsUnitInUse(last)) {
        UnitRec& p = gUnit[last];
        p.boat = 1;
        p.hexesMoved = 3;
        RecordShotsFired(last, -1, 4, 0);
        p.movesUsed = p.speed;
        RemoveUnit(carrier);
        RemoveLoc(carrier);
        RemoveLoc(LOC_TAG_BASE + carrier);
        return last;
    }
    if (c.movesUsed < c.speed) c.movesUsed = SaturatingAddU8(c.movesUsed, c.speed / 4);
    return last;
}
