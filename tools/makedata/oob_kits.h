// Infantry kits per equipment family: the weapons of each slot (rifle, light and general
// machine guns, anti-tank weapon, guided missile, shoulder-launched air-defence missile, sniper
// rifle, light, medium and heavy mortar) with the years they were carried, and the foot unit
// types made from them.
#pragma once
#include "oob_catalogue.h"

struct KitList {
    const KitItem* items;
    int count;
};

struct FootSpec {
    const char* base;
    uint8_t cls;
    Role role;
    uint8_t men;
    int16_t cost;
    uint8_t speed;
    const char* slot[4]; // slot codes of the kit, or weapon names; slot[0] names the unit
};

KitList GetKit(Bloc bloc);
extern const FootSpec kFoot[];
extern const int kFootCount;
// The weapon of a slot in force in a year: the nation's own item of that slot when it has one in
// that year, else the family's; nullptr when none. A slot code longer than one letter is a weapon
// name itself.
const char* KitWeaponAt(KitList own, KitList family, const char* slot, int year);
// Whether the nation's own items give the slot a weapon in that year (the family's items of the
// slot then stand aside).
bool KitSlotOwnAt(KitList own, char slot, int year);
