// The choice of a unit type's look: the one its entry names, or one chosen from its class, role,
// maker and era; and the names of the looks for the contact sheet.
#include "unitlooks.h"

#include "data/units.h"

namespace {

// Gives every unit type one look and derives from that look its name, its kind of movement and
// whether it is a large aircraft. ChooseLook takes the look an entry names, or else switches on
// the role and refines the result by class, gun, maker or first year, leaving main tanks to
// TankLook. The other functions need only the look number, so they treat named and chosen looks
// alike. MoveClassOverride builds on GearOfLook to compare the drawn movement with that of the
// class. Nothing here keeps state; the one shared input is the table gClassMobility. Eastern
// counts both CAMP_EAST and CAMP_CHINA as eastern.
bool Eastern(Maker maker) {
    return CampOfMaker(maker) == CAMP_EAST || CampOfMaker(maker) == CAMP_CHINA;
}

// Picks by maker first and by first year second, each chain running from the oldest look to the
// newest, so the first limit above the year wins. The limits are small numbers such as 49 or 95; a
// four-digit year would pass them all and land on the newest look.
Look TankLook(const UnitSpec& s, Maker maker) {
    int y = s.firstYear;
    if (Eastern(maker)) {
        // Class 14 is settled before the year is looked at, so a heavy tank keeps one look through
        // all eras.
        if (s.cls == 14) return L_TANK_HEAVY_EAST;
        // Each limit is the first year of the next look: year 60 still gives L_TANK_T54, while 61
        // fails the test y < 61, passes y < 68 and gives L_TANK_T62.
        return y < 49   ? L_TANK_T34
               : y < 61 ? L_TANK_T54
               : y < 68 ? L_TANK_T62
               : y < 95 ? L_TANK_T72
                        : L_TANK_EAST_MODERN;
    }
    // From here on the maker is not eastern. The heavy class again comes before the maker tests,
    // or a heavy tank from MK_UK would be given one of the looks chosen by year.
    if (s.cls == 14) return L_TANK_HEAVY_WEST;
    if (maker == MK_UK)
        return y < 48   ? L_TANK_CROMWELL
               : y < 66 ? L_TANK_CENTURION
               : y < 83 ? L_TANK_CHIEFTAIN
                        : L_TANK_CHALLENGER;
    // Some makers borrow looks that others use too: before 66 this one shares L_TANK_SHERMAN with
    // the general case at the end, and from 90 it shares L_TANK_LEOPARD2 with the group around
    // MK_DE.
    if (maker == MK_FR) return y < 66 ? L_TANK_SHERMAN : y < 90 ? L_TANK_AMX30 : L_TANK_LEOPARD2;
    if (maker == MK_IL) return L_TANK_MERKAVA;
    if (maker == MK_JP || maker == MK_KR) return y < 88 ? L_TANK_LEOPARD1 : L_TANK_ASIA_MODERN;
    if (maker == MK_DE || maker == MK_IT || maker == MK_CH || maker == MK_AR)
        return y < 78 ? L_TANK_LEOPARD1 : L_TANK_LEOPARD2;
    // The fallback for every maker not tested above, so a newly added western maker gets this line
    // of looks until it has a test of its own.
    return y < 50 ? L_TANK_SHERMAN : y < 61 ? L_TANK_PATTON : y < 80 ? L_TANK_M60 : L_TANK_ABRAMS;
}

} // namespace

// Always returns a usable look: roles without a case end at the truck. Within a case the class
// numbers only pick among variants, and an unknown class falls through to the last alternative.
Look ChooseLook(const UnitSpec& s, Maker maker) {
    // A named look wins over everything below. L_CHOSEN or a number from L_LOOK_COUNT up counts as
    // no name and goes on to the switch. Some looks, such as L_SAM_LIGHT, L_AMPHIB_FERRY and
    // L_COIN_PLANE, have no role leading to them and come only from an entry that names them.
    if (s.look != L_CHOSEN && s.look < L_LOOK_COUNT) return (Look)s.look;
    switch (s.role) {
    case R_HQ:
        return L_HQ;
    case R_INF:
    case R_MECHINF:
        return s.cls == 75 ? L_IRREGULARS : L_RIFLES;
    case R_PARA:
        return L_PARATROOPS;
    case R_MARINE:
        return L_MARINES;
    case R_SF:
        return L_SPECIAL_FORCES;
    case R_MG:
        return L_MG_TEAM;
    case R_AT:
        return L_AT_TEAM;
    case R_ATGM:
        return L_MISSILE_TEAM;
    case R_SNIPER:
        return L_SNIPER;
    case R_ENGINEER:
        return L_ENGINEERS;
    case R_MANPADS:
        return L_SAM_TEAM;
    case R_FO:
        return L_OBSERVER;
    case R_CREW:
        return L_CREW;
    case R_MORTAR:
        return s.cls == 153 ? L_MORTAR_LIGHT : L_MORTAR_MEDIUM;
    case R_HVMORTAR:
        return L_MORTAR_HEAVY;
    case R_DEMO:
        return L_DEMO;
    case R_BOAT:
        return L_ASSAULT_BOAT;
    case R_RAFT:
        return L_RAFT;
    case R_BARGE:
        return L_BARGE;
    case R_LANDING:
        return L_LANDING_CRAFT;
    case R_TANK:
        return TankLook(s, maker);
    case R_LTANK:
        return s.cls == 35 ? L_LTANK_AMPHIB : L_LTANK;
    case R_TD:
        // Class 18 is the casemate and 52 the wheeled missile carrier; any other class becomes the
        // tracked missile carrier.
        return s.cls == 18 ? L_TD_CASEMATE : s.cls == 52 ? L_TD_ATGM_WHEELED : L_TD_ATGM_TRACKED;
    case R_RECON:
        return s.cls == 11 ? L_ARMCAR_SCOUT : L_RECON_TRACKED;
    case R_APC:
    case R_IFV:
        // The class tests stand before the role test because these hulls look the same in both
        // roles. An R_IFV of class 23 from an eastern maker therefore gets L_APC_BTR, not
        // L_IFV_BMP.
        if (s.cls == 24) return L_HALFTRACK;
        if (s.cls == 217 || s.cls == 219) return L_MRAP;
        if (s.cls == 23 || s.cls == 237) return Eastern(maker) ? L_APC_BTR : L_APC_WHEEL_BOX;
        if (s.cls == 33) return L_AMPHIB_TRACTOR;
        // Only classes not caught above get here. The maker matters for R_IFV alone; an R_APC is
        // drawn as L_APC_M113 whoever built it.
        return s.role == R_IFV ? (Eastern(maker) ? L_IFV_BMP : L_IFV_WEST) : L_APC_M113;
    case R_SPG:
        // The maker is asked only for class 130, the turreted one. The open gun looks the same for
        // both sides.
        return s.cls == 130 ? (Eastern(maker) ? L_SPG_TURRET_EAST : L_SPG_TURRET_WEST) : L_SPG_OPEN;
    case R_MRL:
    case R_OFFROCKET:
        return s.cls == 137 ? L_MRL_HEAVY : L_MRL_TRUCK;
    case R_GUN:
    case R_OFFMAP:
        // The limits are inclusive and tested from the largest down: a 140 mm gun is heavy, 122 mm
        // fails the first test and is a field gun, and 105 mm fails both and is light. Testing the
        // smaller limit first would hide the heavy look.
        return s.gun >= MM(140) ? L_GUN_HEAVY : s.gun >= MM(110) ? L_GUN_FIELD : L_GUN_LIGHT;
    case R_ATGUN:
        return L_GUN_AT;
    case R_AAGUN:
        return s.gun >= MM(35) ? L_AAGUN_HEAVY : L_AAGUN_LIGHT;
    case R_SPAA:
        return L_SPAA_TRACKED;
    case R_SAM:
        return s.cls == 16 ? L_SAM_TOWED : L_SAM_TRACKED;
    case R_TRUCK:
        return s.cls == 28 ? L_TRUCK_HEAVY : L_TRUCK;
    case R_AMMO:
        // Here the movement of the class decides instead of a class number, so a tracked class
        // gets a tracked picture and MoveClassOverride has nothing to correct.
        return gClassMobility[s.cls] == MOVE_TRACKED ? L_CARRIER_TRACKED : L_TRUCK;
    case R_JEEP:
        return s.firstYear >= 85 ? L_UTILITY_MODERN : L_JEEP;
    case R_TECHNICAL:
        return L_TECHNICAL;
    case R_ENGVEH:
        return L_ENGINEER_TANK;
    case R_FOVEH:
        return L_APC_M113;
    case R_FERRY:
        return L_FERRY_TRUCK;
    case R_ATKHELO:
        return L_HELI_ATTACK;
    case R_TRHELO:
        return s.cls == 205 ? L_HELI_HEAVY : L_HELI_UTILITY;
    case R_LTHELO:
        return L_HELI_SCOUT;
    case R_FIGHTER:
        // The year limit is exclusive: a fighter of year 49 has propellers, one of year 50 is a
        // swept jet. Bombers change over later, at 55.
        return s.firstYear < 50 ? L_PLANE_PROP : L_JET_SWEPT;
    case R_BOMBER:
        return s.firstYear < 55 ? L_BOMBER_PROP : L_BOMBER_JET;
    case R_SPOTTER:
        return L_SPOTTER_PLANE;
    case R_AIRLIFT:
        return L_TRANSPORT_PLANE;
    case R_GLIDER:
        return L_GLIDER;
    default:
        // Catches any role without a case, so a new role shows up as a truck until it is given
        // one.
        return L_TRUCK;
    }
}

// The looks are listed singly, not as a range, so a new large aircraft has to be added here.
// ChooseLook returns L_GUNSHIP_PLANE only when the entry names it.
bool IsLargeAircraftLook(int look) {
    return look == L_BOMBER_JET || look == L_BOMBER_PROP || look == L_GUNSHIP_PLANE ||
           look == L_TRANSPORT_PLANE || look == L_GLIDER;
}

const char* LookName(int look) {
    // The look number is the index, so the names must stand in the order of the Look enum. A
    // surplus name fails to compile, but a missing one leaves a null pointer at the end, and one
    // left out in the middle shifts all the names after it.
    static const char* const kNames[L_LOOK_COUNT] = {"chosen",
                                                     "rifles",
                                                     "MG team",
                                                     "AT team",
                                                     "missile team",
                                                     "SAM team",
                                                     "engineers",
                                                     "special forces",
                                                     "paratroops",
                                                     "marines",
                                                     "crew",
                                                     "sniper",
                                                     "observer",
                                                     "HQ",
                                                     "irregulars",
                                                     "Sherman",
                                                     "Cromwell",
                                                     "T-34",
                                                     "heavy (east)",
                                                     "heavy (west)",
                                                     "Patton",
                                                     "M60",
                                                     "Centurion",
                                                     "T-54",
                                                     "T-62",
                                                     "Leopard 1",
                                                     "AMX-30",
                                                     "Chieftain",
                                                     "T-72",
                                                     "T-80",
                                                     "Abrams",
                                                     "Leopard 2",
                                                     "Challenger",
                                                     "Merkava",
                                                     "modern (east)",
                                                     "modern (Asia)",
                                                     "S-tank",
                                                     "light tank",
                                                     "AMX-13",
                                                     "amphibious tank",
                                                     "CVR(T)",
                                                     "Sheridan",
                                                     "casemate",
                                                     "Ontos",
                                                     "ATGM (tracked)",
                                                     "ATGM (wheeled)",
                                                     "halftrack",
                                                     "small carrier",
                                                     "M113",
                                                     "early APC",
                                                     "low APC",
                                                     "BMP",
                                                     "BMP-3",
                                                     "western IFV",
                                                     "CV90",
                                                     "AIFV",
                                                     "heavy APC",
                                                     "amphibious tractor",
                                                     "open wheeled APC",
                                                     "BTR",
                                                     "wheeled APC",
                                                     "8x8",
                                                     "MRAP",
                                                     "tracked recce",
                                                     "early armd car",
                                                     "scout car",
                                                     "armd car gun",
                                                     "heavy armd car",
                                                     "open SPG",
                                                     "SPG (west)",
                                                     "SPG long",
                                                     "SPG (east)",
                                                     "wheeled SPG",
                                                     "MRL truck",
                                                     "heavy MRL",
                                                     "tracked MRL",
                                                     "towed MRL",
                                                     "light gun",
                                                     "field gun",
                                                     "heavy gun",
                                                     "AT gun",
                                                     "light mortar",
                                                     "mortar",
                                                     "heavy mortar",
                                                     "light AA gun",
                                                     "heavy AA gun",
                                                     "towed SAM",
                                                     "tracked SPAA",
                                                     "wheeled SPAA",
                                                     "halftrack AA",
                                                     "tracked SAM",
                                                     "wheeled SAM",
                                                     "light SAM",
                                                     "light truck",
                                                     "truck",
                                                     "heavy truck",
                                                     "jeep",
                                                     "modern utility",
                                                     "technical",
                                                     "technical AA",
                                                     "tracked carrier",
                                                     "engineer tank",
                                                     "ferry truck",
                                                     "amphibious ferry",
                                                     "attack heli",
                                                     "gunship heli",
                                                     "coaxial heli",
                                                     "scout heli",
                                                     "utility heli",
                                                     "early heli",
                                                     "tandem heli",
                                                     "heavy heli",
                                                     "prop fighter",
                                                     "straight jet",
                                                     "swept jet",
                                                     "delta jet",
                                                     "swing-wing",
                                                     "twin jet",
                                                     "single jet",
                                                     "canard jet",
                                                     "attack jet",
                                                     "Harrier",
                                                     "jet bomber",
                                                     "prop bomber",
                                                     "gunship plane",
                                                     "transport plane",
                                                     "glider",
                                                     "spotter plane",
                                                     "COIN plane",
                                                     "assault boat",
                                                     "patrol boat",
                                                     "landing craft",
                                                     "raft",
                                                     "barge",
                                                     "demolition"};
    // Tested at both ends, so a negative or too large number yields "?" and does not read outside
    // the table.
    return look >= 0 && look < L_LOOK_COUNT ? kNames[look] : "?";
}

// Sorts by exception: foot and air are ranges of the enum, towed, wheeled and water looks are
// listed, and what remains counts as tracked. A new tracked look needs no line here, but a new
// wheeled one does.
LookGear GearOfLook(int look) {
    // Relies on the foot looks standing together in the enum; a look inserted between L_RIFLES and
    // L_IRREGULARS becomes G_FOOT without further change.
    if (look >= L_RIFLES && look <= L_IRREGULARS) return G_FOOT;
    switch (look) {
    case L_MRL_TOWED:
    case L_GUN_LIGHT:
    case L_GUN_FIELD:
    case L_GUN_HEAVY:
    case L_GUN_AT:
    case L_MORTAR_LIGHT:
    case L_MORTAR_MEDIUM:
    case L_MORTAR_HEAVY:
    case L_AAGUN_LIGHT:
    case L_AAGUN_HEAVY:
    case L_SAM_TOWED:
        return G_TOWED;
    // Armoured and soft wheels are kept apart because MoveClassOverride turns them into different
    // movement classes.
    case L_TD_ATGM_WHEELED:
    case L_APC_OPEN_WHEEL:
    case L_APC_BTR:
    case L_APC_WHEEL_BOX:
    case L_IFV_8X8:
    case L_MRAP:
    case L_ARMCAR_EARLY:
    case L_ARMCAR_SCOUT:
    case L_ARMCAR_GUN:
    case L_ARMCAR_HEAVY:
    case L_SPG_WHEELED:
    case L_SPAA_WHEELED:
    case L_SAM_WHEELED:
        return G_WHEELS_ARMOURED;
    case L_MRL_TRUCK:
    case L_MRL_HEAVY:
    case L_SAM_LIGHT:
    case L_TRUCK_LIGHT:
    case L_TRUCK:
    case L_TRUCK_HEAVY:
    case L_JEEP:
    case L_UTILITY_MODERN:
    case L_TECHNICAL:
    case L_TECHNICAL_AA:
    case L_FERRY_TRUCK:
        return G_WHEELS;
    case L_AMPHIB_FERRY:
    case L_ASSAULT_BOAT:
    case L_PATROL_BOAT:
    case L_LANDING_CRAFT:
    case L_RAFT:
    case L_BARGE:
        return G_WATER;
    // Needs its own case: without it the charge would reach the last line, count as tracked, and
    // could give a wheeled class tracked movement.
    case L_DEMO:
        return G_NONE;
    default:
        break;
    }
    // Also depends on enum order: every look from L_HELI_ATTACK to L_COIN_PLANE flies, so a ground
    // look must not be placed between them.
    if (look >= L_HELI_ATTACK && look <= L_COIN_PLANE) return G_AIR;
    return look < L_LOOK_COUNT ? G_TRACKS : G_NONE;
}

// The result is shifted by one so that 0 can mean no override even if a movement class is itself
// numbered 0; whoever reads the byte has to subtract one.
int MoveClassOverride(int look, int cls) {
    // The mask keeps the index within 0 to 255, so a cls of 260 reads entry 4.
    int mobility = gClassMobility[cls & 255];
    LookGear gear = GearOfLook(look);
    bool lookTracked = gear == G_TRACKS;
    bool lookWheeled = gear == G_WHEELS || gear == G_WHEELS_ARMOURED;
    bool classTracked = mobility == MOVE_TRACKED;
    bool classWheeled = mobility == MOVE_WHEELED_SOFT || mobility == MOVE_WHEELED_ARMOURED;
    if (lookTracked && classWheeled) return MOVE_TRACKED + 1;
    // For example, L_JEEP on a tracked class has gear G_WHEELS and gives MOVE_WHEELED_SOFT + 1,
    // while L_MRAP on the same class gives MOVE_WHEELED_ARMOURED + 1.
    if (lookWheeled && classTracked)
        return (gear == G_WHEELS ? MOVE_WHEELED_SOFT : MOVE_WHEELED_ARMOURED) + 1;
    // Foot, towed, water and air looks end here whatever the class. So does a soft-wheeled look on
    // an armoured wheeled class: only wheels against tracks counts as a conflict.
    return 0;
}
