// Equipment catalogue of the order-of-battle generator: weapons, unit types by equipment family
// (the lists of the makers), and the nations with the types each fielded and the years it did.
#pragma once
#include <cstdint>

// What a unit type does, for building formation templates and pick lists.
enum Role : uint8_t {
    R_NONE,
    R_HQ,
    R_INF,
    R_MECHINF,
    R_PARA,
    R_MARINE,
    R_MG,
    R_AT,
    R_ATGM,
    R_SNIPER,
    R_ENGINEER,
    R_MANPADS,
    R_FO,
    R_MORTAR,
    R_HVMORTAR,
    R_GUN,
    R_ATGUN,
    R_SPG,
    R_MRL,
    R_OFFMAP,
    R_OFFROCKET,
    R_AAGUN,
    R_SPAA,
    R_SAM,
    R_TANK,
    R_LTANK,
    R_TD,
    R_RECON,
    R_APC,
    R_IFV,
    R_TRUCK,
    R_JEEP,
    R_AMMO,
    R_ATKHELO,
    R_TRHELO,
    R_LTHELO,
    R_FIGHTER,
    R_BOMBER,
    R_SPOTTER,
    R_BOAT,
    R_LANDING,
    R_ENGVEH,
    R_DEMO,
    R_FOVEH,
    R_CREW,
    R_RAFT,
    R_BARGE,
    R_TECHNICAL,
    R_FERRY,
    R_SF,
    R_AIRLIFT, // a transport aircraft that drops paratroops (classes 60, 61)
    R_GLIDER,  // a glider that lands the troops it carries (class 47)
    R_ROLES
};

// Equipment families: the lists of types of one maker or group of makers, and the infantry
// kits. The majors field their own family's list; every other nation names what it fielded.
enum Bloc : uint8_t { B_US, B_SOV, B_UK, B_GER, B_FRA, B_CHN, B_ISR, B_IRREG, B_WEST, B_EAST, B_BLOCS };

// Where a type or a guided weapon was designed and made. MK_LIST stands for the maker of the
// list a type stands in (and, for a weapon, for one whose maker plays no part).
enum Maker : uint8_t {
    MK_LIST,
    MK_US,
    MK_SU,
    MK_UK,
    MK_DE,
    MK_FR,
    MK_CN,
    MK_IL,
    MK_SE,
    MK_CH,
    MK_IT,
    MK_JP,
    MK_KR,
    MK_BR,
    MK_ZA,
    MK_AT,
    MK_FI,
    MK_CZ,
    MK_PL,
    MK_YU,
    MK_RO,
    MK_IN,
    MK_PK,
    MK_TR,
    MK_ES,
    MK_BE,
    MK_CA,
    MK_AU,
    MK_IR,
    MK_TW,
    MK_KP,
    MK_UA,
    MK_AR,
    MK_NL,
    MK_EG,
    MK_HU,
    MK_BG,
    MK_DD,
    MK_IRREG,
    MK_MAKERS
};

// The camps whose guided weapons are built to fit their own types.
enum Camp : uint8_t { CAMP_WEST, CAMP_EAST, CAMP_CHINA, CAMP_NONE };
Camp CampOfMaker(Maker maker);
Maker MakerOfBloc(Bloc bloc);

struct WeaponSpec {
    const char* name; // the weapon's name or a plain description; at most 15 characters
    uint8_t cls, warhead, penHE, penAP, killHE, killAP, accuracy, maxRange, minRange, sabot, heat;
    Maker maker; // for guided weapons: where it was made
};

// Flags of a unit type.
enum : uint8_t {
    F_EXPORT = 1,  // a model built for export: the maker's own forces never fielded it
    F_MARINES = 2, // fielded by the U.S. Marine Corps, not by the U.S. Army
};

struct UnitSpec {
    const char* name; // at most 15 characters
    uint8_t cls;
    Role role;
    uint8_t firstYear, lastYear; // year - 1900 in the maker's own service (export models: on offer)
    int16_t cost;
    uint8_t men, speed;
    const char* weapon[4];
    uint8_t armour[4]; // steel: front hull, side hull, front turret, top
    uint8_t heat[2];   // against HEAT: front, side (0 = as steel)
    uint8_t era;       // reactive armour cells on front and sides
    uint8_t fireControl, rangeFinder, stabiliser;
    uint8_t carry; // carry capacity code: load + 100 x heaviest passenger kind
    uint16_t gun;  // calibre of the first weapon in tenths of a millimetre (0: none stated)
    uint8_t flags;
    Maker maker;  // MK_LIST: the maker of its list
    uint8_t look; // 0: chosen from its class, role, maker and era
};

// Calibre in tenths of a millimetre from millimetres.
#define MM(mm) ((uint16_t)((mm)*10 + 0.5))

struct BlocList {
    const UnitSpec* units;
    int count;
};

// A span of years in which a nation's infantry carried a family's kit and its support services
// drove the family's trucks (spans of one nation do not overlap).
struct NationPeriod {
    Bloc bloc;
    uint8_t firstYear, lastYear;
};

// A type a nation fielded, in the years it did; `as` is the nation's own name for it.
struct FleetItem {
    const char* type;
    uint8_t firstYear, lastYear;
    const char* as;
};

// One weapon of an infantry kit slot: R rifle, L light MG, G general-purpose MG, A anti-tank
// weapon, M guided missile, P shoulder-launched SAM, S sniper rifle, 1/2/3 light, medium and
// heavy mortar; with the years it was carried.
struct KitItem {
    char slot;
    const char* weapon;
    uint8_t firstYear, lastYear;
    const char* tag; // what the foot unit built around it is called by ("M16", "RPG-7")
};

struct NationSpec {
    int code;
    const char* title; // header text of the order of battle
    uint8_t camo;      // normal colour scheme of its vehicles (0..3, 5)
    uint8_t figureStyle;
    uint8_t forcesFrom; // first year (year - 1900) of its armed forces; 0: the start of its date window
    NationPeriod kit[4];
    int kits;
    Bloc own; // the family whose whole list the nation fields (B_BLOCS: none)
    const FleetItem* fleet;
    int fleetCount;
    const KitItem* ownKit; // the nation's own weapons of a slot replace the family's
    int ownKitCount;
};

extern const WeaponSpec kWeapons[];
extern const int kWeaponCount;
const WeaponSpec* FindWeaponSpec(const char* name);
// The calibre a weapon's name states, in tenths of a millimetre ("125mm 2A46" 1250, "3.5in M20 RL"
// 889, "25pdr OQF" 876); 0 when the name states none.
uint16_t CalibreOfWeaponName(const char* name);

BlocList GetBlocList(Bloc bloc);
// The maker of a type standing in a list.
Maker MakerOfUnit(const UnitSpec& s, Bloc list);
// The type of that name, looked for in the preferred family first (nullptr when unknown).
const UnitSpec* FindUnitSpec(const char* name, Bloc preferred, Bloc* found);
// Roles a nation takes from the family of its infantry kit rather than naming them itself:
// trucks, ammunition carriers, utility vehicles, ferries, landing craft and off-map artillery.
bool IsSupportRole(Role role);
// The fixed entries of every file: raft, barge, crew.
extern const UnitSpec kRaftSpec, kBargeSpec, kCrewSpec;

constexpr int kNationCount = 94; // codes 0..93
// The nation of that code (nation 0 for an unknown code).
const NationSpec& NationOf(int nation);

// A nation's own fit of a guided weapon of another camp on a type (the exceptions the guided
// weapon rule allows).
struct CrossFit {
    int nation;
    const char* type; // the type's catalogue name
    const char* weapon;
};
extern const CrossFit kCrossFits[];
extern const int kCrossFitCount;
bool IsCrossFit(int nation, const char* type, const char* weapon);
