// Equipment catalogue of the order-of-battle generator: weapons, unit types by equipment family
// (bloc), and the nations with the families they fielded over the years.
#pragma once
#include <cstdint>

// What a unit type does, for building formation templates and pick lists.
enum Role : uint8_t {
    R_NONE, R_HQ, R_INF, R_MECHINF, R_PARA, R_MARINE, R_MG, R_AT, R_ATGM, R_SNIPER, R_ENGINEER,
    R_MANPADS, R_FO, R_MORTAR, R_HVMORTAR, R_GUN, R_ATGUN, R_SPG, R_MRL, R_OFFMAP, R_OFFROCKET,
    R_AAGUN, R_SPAA, R_SAM, R_TANK, R_LTANK, R_TD, R_RECON, R_APC, R_IFV, R_TRUCK, R_JEEP,
    R_AMMO, R_ATKHELO, R_TRHELO, R_LTHELO, R_FIGHTER, R_BOMBER, R_SPOTTER, R_BOAT, R_LANDING,
    R_ENGVEH, R_DEMO, R_FOVEH, R_CREW, R_RAFT, R_BARGE, R_TECHNICAL, R_FERRY, R_ROLES
};

// How a unit type looks from above (map icon) and from the side (picture).
enum Look : uint8_t {
    L_INFANTRY, L_GUNTOWED, L_HOWITZER, L_MORTAR, L_TANK_EARLY, L_TANK_MID, L_TANK_MODERN,
    L_TANK_LIGHT, L_ASSAULTGUN, L_APC_TRACK, L_APC_WHEEL, L_IFV, L_ARMCAR, L_HALFTRACK, L_TRUCK,
    L_JEEP, L_SPG, L_MRL, L_SPAA, L_SAMVEH, L_HELI_ATTACK, L_HELI_TRANS, L_HELI_LIGHT, L_JET,
    L_PROPPLANE, L_BOMBER, L_BOAT, L_LANDINGCRAFT, L_RAFT, L_ENGVEH, L_DEMO, L_TECHNICAL,
    L_AMPHIB, L_LOOKS
};

// Equipment families. The majors have hand-shaped lists; the others draw from these.
enum Bloc : uint8_t { B_US, B_SOV, B_UK, B_GER, B_FRA, B_CHN, B_ISR, B_IRREG, B_BLOCS };

struct WeaponSpec {
    const char* name;  // at most 15 characters
    uint8_t cls, warhead, penHE, penAP, killHE, killAP, accuracy, maxRange, minRange, sabot, heat;
};

struct UnitSpec {
    const char* name;  // at most 15 characters
    uint8_t cls;
    Role role;
    Look look;
    uint8_t firstYear, lastYear;  // year - 1900
    int16_t cost;
    uint8_t men, speed;
    const char* weapon[4];
    uint8_t armour[4];  // steel: front hull, side hull, front turret, top
    uint8_t heat[2];    // against HEAT: front, side (0 = as steel)
    uint8_t era;        // reactive armour cells on front and sides
    uint8_t fireControl, rangeFinder, stabiliser;
    uint8_t carry;      // carry capacity code: load + 100 x heaviest passenger kind
    uint8_t majorOnly;  // 1: kept out of the lists of client nations
};

struct BlocList {
    const UnitSpec* units;
    int count;
};

// A span of years in which a nation fielded a family's equipment.
struct NationPeriod {
    Bloc bloc;
    uint8_t firstYear, lastYear;
};

struct NationSpec {
    int code;
    const char* title;  // header text of the order of battle
    uint8_t camo;       // normal colour scheme of its vehicles (0..3)
    uint8_t figureStyle;
    NationPeriod period[4];
    int periods;
};

extern const WeaponSpec kWeapons[];
extern const int kWeaponCount;
const WeaponSpec* FindWeaponSpec(const char* name);

BlocList GetBlocList(Bloc bloc);
// The fixed entries of every file: raft, barge, crew, HQ, demolition charge.
extern const UnitSpec kRaftSpec, kBargeSpec, kCrewSpec;

extern const NationSpec kNations[];
extern const int kNationCount;  // 94: codes 0..93
