// Infantry kits per equipment family and era, and the foot unit types made from them.
#pragma once
#include "oob_catalogue.h"

struct KitEra {
    uint8_t firstYear, lastYear;
    const char* tag;
    const char *rifle, *lmg, *gpmg, *at, *atgm, *manpad, *sniper, *mortarL, *mortarM, *mortarH;
};

struct FootSpec {
    const char* base;
    uint8_t cls;
    Role role;
    uint8_t men;
    int16_t cost;
    uint8_t speed;
    const char* slot[4];
};

const KitEra* GetKit(Bloc bloc, int* eras);
extern const FootSpec kFoot[];
extern const int kFootCount;
// The weapon a slot code names in a kit era (nullptr when the kit has none).
const char* KitWeapon(const KitEra& kit, const char* slot);
