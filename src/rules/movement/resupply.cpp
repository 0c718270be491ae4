// Ammunition carriers that have not moved far hand out rounds to the Ready units of their side
// within reach: a big carrier reaches two hexes but gives only half as much to the farther ring.
#include "rules/movement/resupply.h"

#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/weaponclasses.h"

namespace {

constexpr int kAmmoCarrierClass = 56;

struct Carrier {
    int supply, reach;
    bool small;
};

Carrier CarrierLoad(const UnitRec& k) {
    if (IsOobUnitSlot(k.unitType)) {
        const OobUnitRec& type = gOobUnit[k.unitType];
        if (type.men == 1 && type.speed == 0 && k.carryCost == 0) return {20, 1, true};
        if (type.men > 5 && type.speed == 0 && k.carryCost > 49) return {60, 2, false};
    }
    return {40, 1, false};
}

// The full load of the slot's kind of rounds by the unit's type; none for a type outside the table.
int FullLoad(const UnitRec& u, int slot, int kind) {
    if (!IsOobUnitSlot(u.unitType)) return 0;
    const OobUnitRec& type = gOobUnit[u.unitType];
    if (kind <= AMMO_AP) return type.rounds[slot][kind];
    if (slot != 0) return 0;
    return kind == AMMO_SABOT ? type.sabotRounds : type.heatRounds;
}

bool IsOnMapHex(int unit) {
    return !gUnit[unit].offMapNow && IsStoreHex(gLoc[unit].x, gLoc[unit].y);
}

void SupplyUnit(const Carrier& c, int& supply, int k, int j) {
    UnitRec& u = gUnit[j];
    const bool far = HexDistance(gLoc[k].x, gLoc[k].y, gLoc[j].x, gLoc[j].y) > 1 && c.reach > 1;
    for (int slot = 0; slot < 4; ++slot) {
        const int w = u.weapon[slot];
        if (u.weaponOut[slot] != 0 || !IsWeaponSlot(w)) continue;
        const WeaponRec& weapon = gWeapon[w];
        int cost = static_cast<int>(ScaleTrunc(weapon.warhead, 0.9));
        if (weapon.weaponClass == 14 && cost < 10) cost = 10;
        if (cost < 1) cost = 1;
        for (int kind = 0; kind < 4; ++kind) {
            const int full = FullLoad(u, slot, kind);
            while (full > 0 && u.ammo[slot][kind] < full && supply > 0) {
                int n = supply >= cost ? supply / cost : (c.small ? 0 : 1);
                if (c.small && cost > 5) n = 0;
                if (!c.small && cost < 5) n += 1;
                if (far) n /= 2;
                // Nothing more of this kind can be handed out.
                if (n <= 0) break;
                const int room = full - u.ammo[slot][kind];
                if (n > room) n = room;
                u.ammo[slot][kind] = static_cast<uint8_t>(u.ammo[slot][kind] + n);
                supply -= n * weapon.warhead;
                if (supply < 0) supply = 0;
            }
        }
    }
}

} // namespace

void ResupplyAmmunition(int side) {
    if (!IsSide(side)) return;
    const int count = UnitLoopCount();
    for (int k = 0; k < count; ++k) {
        const UnitRec& carrier = gUnit[k];
        if (!carrier.inUse || carrier.side != side || carrier.unitClass != kAmmoCarrierClass ||
            carrier.status != UNIT_READY || carrier.carrier >= 0 || carrier.hexesMoved >= 3 || !IsOnMapHex(k))
            continue;
        const Carrier c = CarrierLoad(carrier);
        int supply = c.supply;
        for (int j = 0; j < count && supply > 0; ++j) {
            const UnitRec& u = gUnit[j];
            if (!u.inUse || u.side != side || u.status != UNIT_READY || u.hexesMoved >= 3 ||
                u.altitude >= 1 || !IsOnMapHex(j))
                continue;
            if (HexDistance(gLoc[k].x, gLoc[k].y, gLoc[j].x, gLoc[j].y) > c.reach) continue;
            SupplyUnit(c, supply, k, j);
        }
    }
}
