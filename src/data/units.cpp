// Unit records: the slot rules, the class tables and the small routines that allocate,
// remove, count, walk and describe units.
#include "data/units.h"
#include <array>
#include <cstdio>
#include <cstring>
#include "data/formations.h"
#include "data/gamestate.h"
#include "data/battlestate.h"
#include "data/weaponclasses.h"

namespace {

// Sorts unit class numbers into categories, movement kinds and turret marks through constant
// tables, and manages the shared gUnit and gLoc arrays, in which a slot number stands for a unit.
// Allocation hands out a cleared slot that stays free until the caller sets inUse; removal frees
// it and takes it off the map. Counting and the walks over a side test inUse, so they see a unit
// only between those two steps. The status text and the soft-target test read the same records,
// and building the text can also change one field.
struct ClassRange {
    int lo, hi;
};

// Both ends belong to a range, so {30, 30} marks one class. The counter is an int because a
// uint8_t could never pass a hi of 255 and the loop would not end. Where ranges of two calls meet,
// the later call wins.
template <size_t N>
constexpr void MarkClasses(std::array<uint8_t, 256>& table, uint8_t value, const ClassRange (&ranges)[N]) {
    for (const ClassRange& r : ranges)
        for (int c = r.lo; c <= r.hi; ++c)
            table[c] = value;
}

// The seven lists do not overlap and together name every class but 216, so the order of the
// MarkClasses calls does not matter. A class added to one list must leave its old one, or the
// later call decides.
constexpr std::array<uint8_t, 256> BuildCategories() {
    std::array<uint8_t, 256> t{};
    const ClassRange cat1[] = {{0, 0},     {11, 15},   {17, 19},   {21, 22},   {30, 30},   {35, 39},
                               {44, 44},   {50, 50},   {52, 53},   {57, 57},   {59, 59},   {62, 62},
                               {102, 108}, {128, 132}, {134, 135}, {137, 139}, {159, 159}, {175, 175},
                               {203, 205}, {214, 215}, {221, 223}, {253, 253}};
    const ClassRange cat2[] = {{23, 25},   {32, 34},   {41, 41},   {47, 47},   {120, 127}, {133, 133},
                               {136, 136}, {217, 217}, {219, 220}, {237, 239}, {245, 245}, {251, 251}};
    const ClassRange cat3[] = {{5, 6},     {8, 9},     {16, 16},   {151, 154}, {157, 158}, {184, 184},
                               {196, 196}, {200, 202}, {236, 236}, {252, 252}, {255, 255}};
    const ClassRange cat4[] = {{1, 1},     {3, 3},     {20, 20},   {40, 40},   {45, 45},   {49, 49},
                               {51, 51},   {54, 55},   {58, 58},   {63, 101},  {110, 119}, {140, 150},
                               {160, 164}, {166, 166}, {168, 174}, {178, 179}, {185, 192}, {195, 195},
                               {218, 218}, {224, 235}, {240, 243}, {246, 250}};
    const ClassRange cat5[] = {{2, 2},     {4, 4},     {7, 7},     {29, 29},   {165, 165}, {176, 177},
                               {193, 194}, {206, 209}, {212, 213}, {244, 244}, {254, 254}};
    const ClassRange cat6[] = {{26, 28}, {42, 42},   {48, 48},   {56, 56},
                               {60, 61}, {109, 109}, {167, 167}, {180, 183}};
    const ClassRange cat7[] = {{10, 10}, {31, 31}, {43, 43}, {46, 46}, {155, 156}, {197, 199}, {210, 211}};
    MarkClasses(t, CAT_ARMOUR, cat1);
    MarkClasses(t, CAT_CARRIER, cat2);
    MarkClasses(t, CAT_GUN, cat3);
    MarkClasses(t, CAT_INFANTRY, cat4);
    MarkClasses(t, CAT_INFANTRY_SUPPORT, cat5);
    MarkClasses(t, CAT_SOFT_TRANSPORT, cat6);
    MarkClasses(t, CAT_OFFMAP_SUPPORT, cat7);
    // No list names 216, so it already holds zero; the assignment keeps it an error class even if
    // a range is later widened over it.
    t[216] = CAT_ERROR;
    return t;
}

// A class in none of the lists keeps zero, which is MOVE_FOOT, so a new vehicle class moves on
// foot until it is listed here. RepairUnit also falls back on this table when a record's moveClass
// is out of range.
constexpr std::array<uint8_t, 256> BuildMobility() {
    std::array<uint8_t, 256> t{};
    const ClassRange m1[] = {{26, 28},   {48, 49},   {56, 56},   {109, 109},
                             {136, 136}, {172, 172}, {181, 181}, {187, 188}};
    const ClassRange m2[] = {{11, 11},   {23, 23},   {30, 30},   {52, 52},   {108, 108}, {126, 126},
                             {167, 167}, {183, 183}, {217, 217}, {219, 220}, {237, 238}};
    const ClassRange m3[] = {{12, 15},   {17, 19},   {21, 22},   {24, 25},   {32, 32},   {36, 39},
                             {57, 57},   {59, 59},   {102, 107}, {120, 125}, {127, 133}, {135, 135},
                             {137, 139}, {159, 159}, {175, 175}, {180, 180}, {245, 245}, {251, 251}};
    const ClassRange m4[] = {{41, 41}, {43, 43}, {46, 46}, {197, 199}};
    const ClassRange m5[] = {{42, 42}};
    const ClassRange m6[] = {{33, 35}, {239, 239}};
    const ClassRange m7[] = {{44, 44},   {47, 47},   {50, 50},   {53, 53},  {60, 62},
                             {203, 205}, {214, 215}, {221, 223}, {253, 253}};
    const ClassRange m8[] = {{216, 216}};
    MarkClasses(t, MOVE_WHEELED_SOFT, m1);
    MarkClasses(t, MOVE_WHEELED_ARMOURED, m2);
    MarkClasses(t, MOVE_TRACKED, m3);
    MarkClasses(t, MOVE_BARGE, m4);
    MarkClasses(t, MOVE_BOAT, m5);
    MarkClasses(t, MOVE_AMPHIBIOUS, m6);
    MarkClasses(t, MOVE_AIR, m7);
    MarkClasses(t, MOVE_ERROR, m8);
    return t;
}

// A plain yes or no: 1 for the listed classes, 0 for the rest. The mark is independent of
// movement; class 0 has it although BuildMobility leaves that class at MOVE_FOOT.
constexpr std::array<uint8_t, 256> BuildTurrets() {
    std::array<uint8_t, 256> t{};
    const ClassRange r[] = {{0, 0},     {11, 19},   {22, 25},   {30, 30},   {32, 39},   {41, 41},
                            {43, 43},   {46, 46},   {52, 52},   {57, 57},   {59, 59},   {102, 108},
                            {120, 137}, {159, 159}, {175, 175}, {181, 181}, {197, 199}, {215, 215},
                            {217, 217}, {219, 220}, {237, 239}, {245, 245}, {251, 251}};
    MarkClasses(t, 1, r);
    return t;
}

} // namespace

// The builders are constexpr and take no input, so the three tables are filled before any run-time
// initialiser in another file could read them.
const std::array<uint8_t, 256> gClassCategory = BuildCategories();
const std::array<uint8_t, 256> gClassMobility = BuildMobility();
const std::array<uint8_t, 256> gClassHasTurret = BuildTurrets();

// Position gives each text its meaning, since the NAME_ bases of the header index into this list.
// A line added or dropped shifts every block after it, so repeated texts and the number entries
// "94" to "99" must keep their places. Class 16, for example, is entry 135 + 16 = 151, "Area SAM".
// Too few entries would compile and leave null pointers at the end.
const char* const gNameTable[NAME_TABLE_SIZE] = {
    "",
    "",
    "Hovering",
    "Flying Slow",
    "Flying Fast",
    "Evading",
    "Buttoned",
    "Dug-In",
    "Positioned",
    "Moving",
    "Moving Fast",
    "Pinned",
    "Retreating",
    "Routed",
    "Off-Map",
    "Abandoned",
    "Destroyed",
    "Destroyed-Burning",
    "Passenger",
    "Off-Map Art",
    "Relocating",
    "Ready",
    "Pinned",
    "Retreating",
    "Routed",
    "Abandoned",
    "Destroyed",
    "Destroyed-Burning",
    "Buttoned",
    "Immobilised",
    "Passenger",
    "Germany",
    "Egypt",
    "Poland",
    "Syria",
    "Israel",
    "Japan",
    "France",
    "GB",
    "PLO",
    "Jordan",
    "Iran",
    "Russia",
    "U.S.Army",
    "U.S.M.C.",
    "China",
    "Australia",
    "Gulf States",
    "Iraq",
    "India",
    "N.Korea",
    "S.Korea",
    "Taiwan",
    "Mujahideen",
    "N.Vietnam",
    "S.Vietnam",
    "Pakistan",
    "Afghanistan",
    "Belgium",
    "Netherlands",
    "Norway",
    "Canada",
    "Greece",
    "Turkey",
    "Spain",
    "Italy",
    "Denmark",
    "DDR",
    "Czechoslovakia",
    "Hungary",
    "Romania",
    "Libya",
    "Yugoslavia",
    "Green",
    "Red",
    "Germany",
    "Argentina",
    "Austria",
    "Cyprus",
    "Brazil",
    "Cuba",
    "Algeria",
    "Slovakia",
    "South Africa",
    "Switzerland",
    "Thailand",
    "Albania",
    "Angola",
    "Bosnia-Herzegovina ",
    "Cambodia",
    "Chile",
    "Croatia",
    "Nigeria",
    "Chad",
    "Ethiopia",
    "Saudi Arabia",
    "Finland",
    "Sweden",
    "Sudan",
    "Lebanon",
    "Kenya",
    "Chechnya",
    "Indonesia",
    "Viet Cong",
    "Portugal",
    "Malaysia",
    "Zimbabwe",
    "South Yemen",
    "Yemen",
    "Eritrea",
    "Ukraine",
    "United Nations",
    "Mozambique",
    "Ecuador",
    "El Salvador",
    "Nicaragua",
    "Peru",
    "Rhodesia",
    "Bulgaria",
    "Somalia",
    "Tanzania",
    "Uganda",
    "Uruguay",
    "Paraguay",
    "Georgia",
    "94",
    "95",
    "96",
    "97",
    "98",
    "99",
    "mechanised",
    "armour",
    "infantry",
    "all",
    "Fortifications",
    "Infantry",
    "Inf-AT",
    "Cavalry",
    "Machinegun",
    "Mortar",
    "Anti-Tank Gun",
    "Auto GL",
    "Flak",
    "Field Gun",
    "Off-Map Artillery",
    "Armoured Car",
    "Light Tank",
    "Medium Tank",
    "Heavy Tank",
    "CS-Tank",
    "Area SAM",
    "Flame Tank",
    "Assault Gun",
    "SP ATGM",
    "Engineer",
    "SP Artillery",
    "SP Flak",
    "APC-wheeled",
    "Halftrack",
    "APC-tracked",
    "Utility Vehicle",
    "Medium Truck",
    "Heavy Truck",
    "Infantry SAM",
    "SP SAM",
    "Off-map Rocket",
    "Scout Vehicle",
    "Amphib",
    "Heavy Amphib",
    "Amphib Tank",
    "Mineclear Tank",
    "Engineer Tank",
    "SP Mortar",
    "SP Gun",
    "Heavy Infantry",
    "Landing Barge",
    "Assault Boat",
    "LCS (Rocket)",
    "Fighter-Bomber",
    "Sniper",
    "LCG",
    "Glider",
    "Barge-Carrier",
    "Motorcycle",
    "Light Aircraft",
    "Light Infantry",
    "Wheeled SP ATGM",
    "Helicopter",
    "Crew",
    "HQ",
    "Ammo Carrier",
    "FO Vehicle",
    "Scout",
    "Main Battle Tank",
    "Paratroop Transport",
    "Transport Aircraft",
    "Level Bomber",
    "Forward Observer",
    "Medium Infantry",
    "LMG Section",
    "SMG Section",
    "Rifle Section",
    "Rifle Squad",
    "Mechanised Infantry",
    "Heavy Mech Infantry",
    "Medium Mech Infantry",
    "Light Mech Infantry",
    "Mech Support Squad",
    "Mech SMG Squad",
    "Irregulars",
    "Partisans",
    "Partisan Support",
    "Partisan Band",
    "Native Troops",
    "Partisan Scouts",
    "Mech Scouts",
    "Patrol",
    "Commandos",
    "Commando Support",
    "Light Commandos",
    "Medium Commandos",
    "Heavy Commandos",
    "Commando Scouts",
    "Guards Infantry",
    "Guards Squad",
    "Light Guards Squad",
    "Medium Guards Squad",
    "Heavy Guards Squad",
    "Guards Scouts",
    "Guards Support Squad",
    "Paratroops",
    "Paratroop Support",
    "Para Light Infantry",
    "Para Medium Infantry",
    "Para SMG Squad",
    "Paratroop Scouts",
    "Reserve Tank",
    "Medium Tank",
    "CS MBT",
    "Infantry Tank",
    "CS Infantry Tank",
    "Obsolete Heavy Tank",
    "Heavy Armoured Car",
    "Wagon",
    "Marines",
    "Rangers",
    "Marine Light Infantry",
    "Marine Support Squad",
    "Ranger Support Squad",
    "Airmobile Section",
    "Airmobile Spt Section",
    "Legionnaires",
    "Legion SMG Squad",
    "Legion Support Wpns",
    "Heavy APC",
    "Light APC",
    "Light Support APC",
    "Airborne APC",
    "Airborne Support APC",
    "Gun APC",
    "Gun APC",
    "Gun APC",
    "Light SPAA Vehicle",
    "Light SP ATGM",
    "SP Howitzer",
    "Cavalry Tank",
    "Light Cavalry Tank",
    "Light SP Mortar",
    "Demolition",
    "Main Battle Tank",
    "Improvised APC",
    "SP Rocket Launcher",
    "Heavy Transporter",
    "Self Propelled Gun",
    "Pioneers",
    "Para Engineers",
    "Para Inf-AT",
    "Para Sniper",
    "Para MG",
    "Commando Engineers",
    "Commando Inf-AT",
    "Commando Sniper",
    "Motorised Inf Section",
    "Para MG Section",
    "Cavalry Scouts",
    "Rocket Launcher",
    "Heavy Mortar",
    "Light Mortar",
    "Howitzer",
    "Off-map Medium Arty",
    "Off-map Heavy Arty",
    "Light AT Gun",
    "Heavy AT Gun",
    "Captured Tank",
    "Reserve Infantry",
    "Reserve Support Squad",
    "Ski Troops",
    "Heavy Ski Troops",
    "Ski Sniper",
    "Ski Inf-AT",
    "Ski Pioneers",
    "Snow Vehicle",
    "Ski Scouts",
    "Ski SMG Squad",
    "Guards Engineers",
    "Marine Engineers",
    "Bicycle Squad",
    "Para Mortar Team",
    "Airmobile Engineer",
    "Airborne Light Tank",
    "Heavy MG",
    "Heavy MG Section",
    "Police",
    "Hvy Bicycle Squad",
    "Artillery Prime Mover",
    "AA Truck",
    "Pack Animals",
    "Light Truck",
    "Airborne Field Howitzer",
    "Airmobile Hvy Infantry",
    "Airmobile Rifle Squad",
    "Motorcycle(Light Inf)",
    "Motorcycle(Heavy Inf)",
    "Militia",
    "Light Militia",
    "Heavy Militia",
    "Militia Support Squad",
    "MG Unit",
    "MG Section",
    "Engineer Support Squad",
    "Pack Howitzer",
    "Rivercraft",
    "Torpedo Boat",
    "Patrol Boat",
    "Mortar",
    "Mortar",
    "Mortar",
    "Attack Helicopter",
    "Light Helicopter",
    "Heavy Helicopter",
    "Inf ATGM",
    "Para ATGM",
    "Recoilless Rifle",
    "Para RCL",
    "Off-map Minelet MRL",
    "Off-map Minelet Arty",
    "Heavy Inf-ATGM",
    "Para Hy Inf_ATGM",
    "SEAD Aircraft",
    "Gunship Aircraft",
    "No Unit - ERROR!",
    "MRV APC",
    "Mercenaries",
    "Light MRV APC",
    "Heavy MRV APC",
    "Lt Attack Helicopter",
    "COIN Armed Helo",
    "COIN Fighter",
    "COIN Infantry Squad",
    "COIN Lt Inf Squad",
    "COIN Hvy Inf Squad",
    "COIN Inf Support Sqd",
    "COIN Scout ",
    "Para FO",
    "Guerrilla Inf Squad",
    "Guerrilla Lt Inf Squad",
    "Guerrilla Hvy Inf Squad",
    "Guerrilla Inf Support",
    "Guerrilla Scout",
    "Guerrilla Sniper",
    "Guerrilla Rocket",
    "MRV IFV",
    "MRV Light IFV",
    "Hovercraft",
    "Marine Heavy Infantry",
    "Marine Scout",
    "Marine Sniper",
    "Marine FO",
    "Marine Infantry AT",
    "Rocket APC",
    "Ranger Lt Inf Squad",
    "Ranger Hvy Inf Squad",
    "Ranger Scout",
    "Ranger Sniper",
    "Ranger Pioneer",
    "APC",
    "Field Gun",
    "COIN Bomber",
    "Machinegun Team",
    "Mortar",
};

// Without the upper limit, nation 100 would read entry 131, "mechanised". RepairUnit accepts 100
// as an emblemNation, so that value can occur in a record.
const char* NationName(int nation) {
    return nation >= 0 && nation < 100 ? gNameTable[NAME_NATION_BASE + nation] : "";
}

// The highest class reads entry 135 + 255 = 390, the last of the table.
const char* ClassName(int unitClass) {
    return unitClass >= 0 && unitClass < 256 ? gNameTable[NAME_CLASS_BASE + unitClass] : "";
}

// Does not ask whether the slot is in use. A zeroed record has class 0, which counts as
// CAT_ARMOUR, so a caller that walks all slots must test inUse first.
int UnitCategory(int u) {
    return IsUnitSlot(u) ? static_cast<int>(gClassCategory[gUnit[u].unitClass]) : 0;
}

// All six are aircraft for IsAircraftClass too, but not the other way round: 223 is an aircraft
// there and no helicopter here.
bool IsHelicopterClass(int c) {
    return c == 53 || c == 203 || c == 204 || c == 205 || c == 221 || c == 222;
}

// Names the same sixteen classes that BuildMobility marks MOVE_AIR, so a class added to one list
// has to be added to the other for them to go on agreeing.
bool IsAircraftClass(int c) {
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

// Walks all slots instead of stopping at gUnitCount, because this is where that bound is set. The
// side narrows only the returned number; gUnitCount comes out the same whichever side is asked
// for.
int CountUnits(int side) {
    int count = 0;
    gUnitCount = 0;
    for (int u = 0; u < MAX_UNITS; ++u) {
        if (!gUnit[u].inUse) continue;
        if (side == -1 || gUnit[u].side == side) ++count;
        // Stores one past the highest slot in use, not the number of units: with slots 0, 1 and 5
        // in use it ends as 6 while the count of both sides is 3.
        gUnitCount = static_cast<int16_t>(u + 1);
    }
    return count;
}

// The lowest free slot is taken, so the number of a removed unit is used again. As inUse remains
// 0, a second call before the caller sets it returns the same slot. The gUnitCount refreshed on
// the way does not yet include the new unit.
int AllocateUnit(int side) {
    // A side with 499 units still gets one more; at 500 the test 500 > 499 refuses.
    if (CountUnits(side) > MAX_UNITS_PER_SIDE - 1) return -1;
    for (int u = 0; u < MAX_UNITS; ++u) {
        if (gUnit[u].inUse) continue;
        UnitRec& unit = gUnit[u];
        std::memset(&unit, 0, sizeof unit);
        // Zero is itself a slot number, so links left as the memset made them would name unit 0 or
        // type 0.
        unit.target = ORDER_NONE;
        unit.passenger = -1;
        unit.leader = -1;
        unit.unitType = -1;
        unit.carrier = -1;
        unit.crewOf = -1;
        for (int i = 0; i < 4; ++i)
            unit.weaponRef[i] = -1;
        unit.side = static_cast<uint8_t>(side);
        return u;
    }
    return -1;
}

// Only inUse and dugIn are cleared in the record. The other fields stay until AllocateUnit wipes
// the slot, and the steps below depend on that, as they still read crewOf and unitType. A second
// call for the same unit does nothing.
void RemoveUnit(int u) {
    if (!IsUnitInUse(u)) return;
    UnitRec& unit = gUnit[u];
    unit.inUse = 0;
    unit.dugIn = 0;
    // A crew and its vehicle name each other; the partner must not keep naming a freed slot that a
    // later unit may take.
    if (IsUnitSlot(unit.crewOf) && gUnit[unit.crewOf].crewOf == u) gUnit[unit.crewOf].crewOf = -1;
    LocRec& loc = gLoc[u];
    loc.x = -1;
    loc.y = -1;
    loc.stackIndex = 0;
    loc.stackCount = 0;
    // The wreck has a location entry of its own in the same array, LOC_WRECK_BASE further on. Left
    // alone, it would pass to the next unit that takes the slot.
    gLoc[LOC_WRECK_BASE + u].x = -1;
    gLoc[LOC_WRECK_BASE + u].y = -1;
    // Units of one type share its record, so it is released only when no other unit in use names
    // it. If units 3 and 7 both have type 40, removing 3 keeps the type and removing 7 afterwards
    // frees it.
    int type = unit.unitType;
    if (IsOobUnitSlot(type)) {
        bool shared = false;
        for (int v = 0; v < UnitLoopCount(); ++v)
            if (v != u && gUnit[v].inUse && gUnit[v].unitType == type) shared = true;
        if (!shared) gOobUnit[type].inUse = 0;
    }
    // Comes last, when the unit already counts as gone, so a search for a new leader that tests
    // inUse cannot pick it again.
    ReplaceFormationLeader(u, 0);
}

int FirstSideUnit(int side) {
    for (int u = 0; u < UnitLoopCount(); ++u)
        if (gUnit[u].inUse && gUnit[u].side == side) return u;
    return -1;
}

// The search begins after from, so passing in the last result steps through the side, and -1
// starts at slot 0. With units at 2, 5 and 9, from 9 gives 2 when wrap is set and -1 when it is
// not.
int NextSideUnit(int side, int from, int wrap) {
    int count = UnitLoopCount();
    if (from < -1) from = -1;
    for (int u = from + 1; u < count; ++u)
        if (gUnit[u].inUse && gUnit[u].side == side) return u;
    // This pass includes from itself, so a side's only unit is its own successor, and a wrapping
    // caller must stop at its starting unit instead of waiting for -1. For from -1 the first pass
    // has already covered all slots.
    if (wrap && from >= 0)
        for (int u = 0; u <= from && u < count; ++u)
            if (gUnit[u].inUse && gUnit[u].side == side) return u;
    return -1;
}

int FindTopCarrier(int u) {
    if (!IsUnitSlot(u)) return -1;
    int current = u;
    // The limit ends a ring of units that carry each other. A unit below 14 carriers is still
    // resolved on the fifteenth pass; with 15 the result is -1.
    for (int steps = 0; steps < 15; ++steps) {
        int carrier = gUnit[current].carrier;
        if (carrier < 0) return current;
        if (!IsUnitSlot(carrier)) return -1;
        current = carrier;
    }
    return -1;
}

// Bytes of 0xFF read as -1 in the signed coordinates, which puts units and wrecks off the map. The
// links in the zeroed unit records are 0, not -1; AllocateUnit sets them when it hands out a slot.
void ClearUnitTables() {
    std::memset(gUnit, 0, sizeof gUnit);
    gUnitCount = 0;
    std::memset(gLoc, 0xFF, sizeof gLoc);
    std::memset(gLeader, 0, sizeof gLeader);
}

// The first matching case gives the main word: carried, pinned vehicle, table text, then a vehicle
// without speed. The suffixes follow in a fixed order.
const char* FormatUnitStatus(int u, int withSpeed) {
    static char text[96];
    text[0] = 0;
    if (!IsUnitSlot(u)) return text;
    UnitRec& unit = gUnit[u];
    // A status beyond the last one would index past the status words into other texts, so it is
    // shown as status 0, "Ready".
    int status = unit.status <= UNIT_BURNING ? static_cast<int>(unit.status) : 0;
    const char* word;
    if (unit.carrier >= 0) {
        word = "Passenger";
    } else if (status == UNIT_PINNED && unit.isVehicle) {
        word = "Buttoned";
    } else if (status > UNIT_PINNED || !unit.isVehicle || unit.speed != 0 || unit.waterSpeed != 0) {
        word = gNameTable[NAME_STATUS_BASE + status];
    } else {
        // A vehicle with no land or water speed normally counts as immobilised. Classes 16 and 56
        // are exempt when their type has no speed either, because then nothing was lost.
        bool staticType = (unit.unitClass == 16 || unit.unitClass == 56) && IsOobUnitSlot(unit.unitType) &&
                          gOobUnit[unit.unitType].speed == 0;
        if (staticType) {
            word = "Ready";
        } else {
            word = "Immobilised";
            // Changes the record, not just the text, and thereby also suppresses the speed suffix
            // at the end.
            unit.hexesMoved = 0;
        }
    }
    size_t n = static_cast<size_t>(std::snprintf(text, sizeof text, "%s", word));
    auto append = [&](const char* fmt, auto... args) {
        if (n >= sizeof text) return;
        int w = std::snprintf(text + n, sizeof text - n, fmt, args...);
        if (w > 0) n += static_cast<size_t>(w);
        // For a cut text snprintf returns the full length it wanted: 30 characters added at 80
        // would make n 110. Pulling it back to 95 puts it on the terminator, still a valid offset.
        if (n >= sizeof text) n = sizeof text - 1;
    };
    if (unit.dugIn == 1 && unit.carrier < 0 && unit.status < UNIT_DESTROYED && !unit.offMapNow)
        append("%s", ",Dug In");
    if (unit.auxMark != 0 && (gInEditor || gScenario.turn == 0))
        append("%s", unit.auxMark == 1 ? " [Aux]" : " [Fix]");
    if (unit.reinforceTurn != 0) {
        if (gInEditor) {
            append(",Reinforce turn %d at %d:%d %d%%", unit.reinforceTurn, unit.reinforceX, unit.reinforceY,
                   unit.reinforceChance);
        } else {
            // Outside the editor the arrival turn replaces everything written so far, suffixes
            // included. The length must be measured again so that the speed text lands behind the
            // new words.
            std::snprintf(text, sizeof text, "Reinforce %d ", unit.reinforceTurn);
            n = std::strlen(text);
        }
    }
    // Adding 2640, half the divisor, rounds to the nearest whole number: 3 hexes give (29400 +
    // 2640) / 5280 = 6, where plain division gives 5.
    if (withSpeed && unit.hexesMoved > 0)
        append(", moving at %d mph", (unit.hexesMoved * 9800 + 2640) / 5280);
    return text;
}

// The two counters saturate separately: 250 plus 10 stays at 255. As fireStep gathers the shots of
// all four slots, it can reach the limit first and then no longer equals their sum. Callers must
// pass a valid unit and slot, since the assert vanishes under NDEBUG.
void AddShotsFired(int u, int slot, int shots) {
    assert(IsUnitSlot(u) && slot >= 0 && slot < 4);
    UnitRec& unit = gUnit[u];
    unit.weaponFired[slot] = SaturatingAddU8(unit.weaponFired[slot], shots);
    unit.fireStep = SaturatingAddU8(unit.fireStep, shots);
}

// Goes by class number alone. Every class of IsAircraftClass is included, class 0 is not. A false
// result does not yet mean armour; IsSoftTarget goes on to look at the record.
bool IsSoftTargetClass(int c) {
    if ((c >= 1 && c <= 9) || (c >= 49 && c <= 51) || (c >= 53 && c <= 55) || (c >= 60 && c <= 101) ||
        (c >= 109 && c <= 119) || (c >= 140 && c <= 147) || (c >= 149 && c <= 154) ||
        (c >= 160 && c <= 166) || (c >= 168 && c <= 174) || (c >= 176 && c <= 179) ||
        (c >= 184 && c <= 196) || (c >= 200 && c <= 209) || (c >= 212 && c <= 215) ||
        (c >= 221 && c <= 236) || (c >= 240 && c <= 244) || (c >= 246 && c <= 250) || (c >= 252 && c <= 255))
        return true;
    return IsClassIn(c, {16, 20, 29, 40, 44, 45, 47, 58, 157, 158, 218});
}

bool IsSoftTarget(int target) {
    if (!IsUnitSlot(target)) return true; // a hex order
    const UnitRec& t = gUnit[target];
    if (IsSoftTargetClass(t.unitClass)) return true;
    // Must precede the armour test, or a class 0 unit with no side armour would count as soft.
    if (t.unitClass == 0) return false;
    // For the remaining classes only the side hull value against AP decides; other faces are not
    // consulted.
    return t.armour[LOC_SIDE_HULL][AMMO_AP] == 0;
}
