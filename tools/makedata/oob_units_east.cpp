// Types of the other makers of the Soviet camp, of their successors and of the nations that
// built on Soviet and Chinese designs (each names its maker), in the years of their maker's
// own service or, for export models, from the year they were offered.
#include "oob_lists.h"

namespace {

// Short name for F_EXPORT that keeps the long table rows below readable. It goes in the slot just
// before the maker code, where the other rows write 0; only the BTR-3E1 row uses it, ending in X,
// MK_UA, L_APC_BTR. Being inside the unnamed namespace, the one-letter constant is private to this
// source file and can't clash with an X elsewhere. The initialiser has no braces, so a value of
// F_EXPORT too large for eight bits would be narrowed without a guaranteed compile error; keep it
// within 0 to 255.
constexpr uint8_t X = F_EXPORT;

// clang-format off
const UnitSpec kEast[] = {
    // Poland, Czechoslovakia, Hungary, Bulgaria and Romania.
    {"PT-91 Twardy", 59, R_TANK, 95, 125, 200, 3, 11, W("125mm 2A46", "Coax MG", "12.7mm NSV"), A(38, 8, 42, 3), A(56, 10), 8, 24, 20, 8, 0, MM(125), 0, MK_PL, L_TANK_T72},
    {"OT-64 SKOT", 23, R_APC, 64, 100, 40, 2, 17, W("14.5mm KPV", "PKM GPMG"), A(2, 1, 1, 1), A(0, 0), 0, 8, 0, 0, 12, MM(14.5), 0, MK_CZ, L_APC_BTR},
    {"OT-62 TOPAS", 25, R_APC, 64, 95, 35, 2, 12, W("PKM GPMG"), A(2, 1, 0, 1), A(0, 0), 0, 6, 0, 0, 18, 0, 0, MK_CZ, L_APC_LOW},
    {"OT-810", 24, R_APC, 59, 85, 25, 2, 13, W("vz.59 GPMG"), A(2, 1, 0, 0), A(0, 0), 0, 6, 0, 0, 10, 0, 0, MK_CZ, L_HALFTRACK},
    {"Dana vz.77", 21, R_SPG, 81, 125, 140, 5, 17, W("152mm DANA"), A(2, 1, 1, 0), A(0, 0), 0, 16, 0, 0, 0, MM(152), 0, MK_CZ, L_SPG_WHEELED},
    {"RM-70", 137, R_MRL, 72, 125, 100, 3, 16, W("122mm Rocket"), A(1, 1, 0, 0), A(0, 0), 0, 10, 0, 0, 0, MM(122), 0, MK_CZ, L_MRL_TRUCK},
    {"M53/59 Praga", 181, R_SPAA, 59, 110, 60, 4, 15, W("30mm M53 Twin"), A(1, 1, 0, 0), A(0, 0), 0, 10, 0, 0, 0, MM(30), 0, MK_CZ, L_SPAA_WHEELED},
    {"Tatra T-813", 28, R_TRUCK, 67, 100, 14, 1, 19, W(), A(0, 0, 0, 0), A(0, 0), 0, 0, 0, 0, 130, 0, 0, MK_CZ, L_TRUCK_HEAVY},
    {"Praga V3S", 27, R_TRUCK, 53, 100, 10, 1, 18, W(), A(0, 0, 0, 0), A(0, 0), 0, 0, 0, 0, 118, 0, 0, MK_CZ, L_TRUCK},
    {"Tatra T-815", 28, R_TRUCK, 83, 125, 15, 1, 20, W(), A(0, 0, 0, 0), A(0, 0), 0, 0, 0, 0, 130, 0, 0, MK_CZ, L_TRUCK_HEAVY},
    {"T-72M4 CZ", 59, R_TANK, 103, 125, 220, 3, 13, W("125mm 2A46", "Coax MG", "12.7mm NSV"), A(40, 8, 44, 3), A(62, 10), 15, 34, 26, 10, 0, MM(125), 0, MK_CZ, L_TANK_T72},
    {"L-39 Albatros", 223, R_FIGHTER, 74, 125, 120, 1, 10, W("23mm GSh-23", "Rocket Pods", "250kg Bomb"), A(4, 0, 0, 2), A(0, 0), 0, 12, 0, 0, 0, MM(23), 0, MK_CZ, L_JET_STRAIGHT},
    {"L-159 ALCA", 44, R_FIGHTER, 100, 125, 200, 1, 11, W("20mm Cannon", "500kg Bomb", "Rocket Pods"), A(5, 0, 0, 2), A(0, 0), 0, 32, 24, 0, 0, MM(20), 0, MK_CZ, L_JET_STRAIGHT},
    {"Star 266", 27, R_TRUCK, 75, 125, 11, 1, 19, W(), A(0, 0, 0, 0), A(0, 0), 0, 0, 0, 0, 120, 0, 0, MK_PL, L_TRUCK},
    {"IFA W50", 27, R_TRUCK, 65, 90, 10, 1, 19, W(), A(0, 0, 0, 0), A(0, 0), 0, 0, 0, 0, 118, 0, 0, MK_DD, L_TRUCK},
    {"Krab", 130, R_SPG, 112, 125, 190, 5, 12, W("155mm L52", "12.7mm NSV"), A(4, 3, 4, 1), A(0, 0), 0, 28, 0, 0, 0, MM(155), 0, MK_PL, L_SPG_TURRET_LONG},
    {"Rosomak", 237, R_IFV, 104, 125, 150, 3, 18, W("30mm Mk44", "Spike-LR", "PKM GPMG"), A(6, 5, 4, 2), A(10, 6), 0, 32, 24, 10, 8, MM(30), 0, MK_FI, L_IFV_8X8},
    {"W-3 Sokol", 53, R_TRHELO, 87, 125, 100, 3, 26, W("Door Gun", "Helo Rockets"), A(4, 0, 0, 1), A(0, 0), 0, 14, 0, 0, 12, 0, 0, MK_PL, L_HELI_UTILITY},
    {"FUG D-442", 11, R_RECON, 64, 100, 25, 3, 17, W("PKM GPMG"), A(1, 1, 0, 0), A(0, 0), 0, 6, 0, 0, 4, 0, 0, MK_HU, L_ARMCAR_SCOUT},
    {"PSZH D-944", 23, R_APC, 70, 105, 35, 2, 17, W("14.5mm KPV", "PKM GPMG"), A(2, 1, 1, 0), A(0, 0), 0, 8, 0, 0, 6, MM(14.5), 0, MK_HU, L_ARMCAR_SCOUT},
    {"BMP-23", 25, R_IFV, 84, 125, 100, 3, 13, W("23mm 2A14", "AT-3 Sagger", "PKM GPMG"), A(4, 2, 4, 1), A(0, 0), 0, 14, 0, 0, 7, MM(23), 0, MK_BG, L_IFV_BMP},
    {"TR-580", 59, R_TANK, 80, 105, 115, 4, 10, W("100mm D-10T", "Coax MG", "12.7mm DShK"), A(18, 8, 21, 3), A(0, 0), 0, 14, 6, 3, 0, MM(100), 0, MK_RO, L_TANK_T54},
    {"TR-85", 59, R_TANK, 86, 125, 140, 4, 11, W("100mm D-10T", "Coax MG", "12.7mm DShK"), A(22, 8, 26, 3), A(28, 9), 0, 20, 18, 5, 0, MM(100), 0, MK_RO, L_TANK_T54},
    {"TAB-71", 23, R_APC, 71, 125, 40, 3, 17, W("14.5mm KPV", "PKM GPMG"), A(2, 1, 1, 1), A(0, 0), 0, 8, 0, 0, 12, MM(14.5), 0, MK_RO, L_APC_BTR},
    {"TAB-77", 23, R_APC, 79, 125, 45, 3, 17, W("14.5mm KPV", "PKM GPMG"), A(2, 1, 1, 1), A(0, 0), 0, 10, 0, 0, 10, MM(14.5), 0, MK_RO, L_APC_BTR},
    {"MLI-84", 25, R_IFV, 86, 125, 85, 3, 13, W("73mm 2A28 Grom", "AT-3 Sagger", "PKM GPMG"), A(4, 2, 4, 1), A(0, 0), 0, 12, 0, 0, 8, MM(73), 0, MK_RO, L_IFV_BMP},
    {"APR-40", 137, R_MRL, 72, 125, 90, 3, 16, W("122mm Rocket"), A(0, 0, 0, 0), A(0, 0), 0, 8, 0, 0, 0, MM(122), 0, MK_RO, L_MRL_TRUCK},
    {"IAR-93 Vultur", 44, R_FIGHTER, 81, 98, 200, 1, 12, W("23mm GSh-23", "500kg Bomb", "Rocket Pods"), A(5, 0, 0, 2), A(0, 0), 0, 16, 0, 0, 0, MM(23), 0, MK_RO, L_JET_TWIN},
    // Yugoslavia.
    {"M-84", 59, R_TANK, 84, 125, 175, 3, 11, W("125mm 2A46", "Coax MG", "12.7mm NSV"), A(35, 8, 38, 3), A(45, 10), 0, 22, 18, 6, 0, MM(125), 0, MK_YU, L_TANK_T72},
    {"M-80A BVP", 25, R_IFV, 80, 125, 80, 3, 13, W("20mm M55", "AT-3 Sagger", "Zastava M84"), A(4, 2, 3, 1), A(0, 0), 0, 12, 0, 0, 8, MM(20), 0, MK_YU, L_IFV_BMP},
    {"M-60 APC", 25, R_APC, 65, 100, 35, 2, 12, W("12.7mm HMG", "Zastava M84"), A(3, 2, 0, 1), A(0, 0), 0, 6, 0, 0, 10, MM(12.7), 0, MK_YU, L_APC_EARLY},
    {"BOV", 23, R_APC, 84, 125, 35, 2, 18, W("12.7mm HMG"), A(2, 1, 0, 1), A(0, 0), 0, 8, 0, 0, 8, MM(12.7), 0, MK_YU, L_APC_WHEEL_BOX},
    {"M-63 Plamen", 151, R_MRL, 63, 125, 40, 4, 0, W("128mm Rocket"), A(0, 0, 0, 0), A(0, 0), 0, 6, 0, 0, 0, MM(128), 0, MK_YU, L_MRL_TOWED},
    {"M-77 Oganj", 137, R_MRL, 77, 125, 90, 3, 16, W("128mm Rocket"), A(0, 0, 0, 0), A(0, 0), 0, 8, 0, 0, 0, MM(128), 0, MK_YU, L_MRL_TRUCK},
    {"M-56 105mm", 154, R_GUN, 56, 125, 40, 7, 0, W("105mm Howitzer"), A(1, 0, 0, 0), A(0, 0), 0, 8, 0, 0, 0, MM(105), 0, MK_YU, L_GUN_LIGHT},
    {"SA 342 Gama", 221, R_ATKHELO, 75, 125, 140, 2, 28, W("AT-3 Sagger", "Helo Rockets"), A(3, 0, 0, 1), A(0, 0), 0, 20, 0, 4, 0, 0, 0, MK_FR, L_HELI_SCOUT},
    {"J-21 Jastreb", 223, R_FIGHTER, 68, 95, 120, 1, 10, W("Aircraft MG", "Rocket Pods", "250kg Bomb"), A(4, 0, 0, 2), A(0, 0), 0, 10, 0, 0, 0, 0, 0, MK_YU, L_JET_STRAIGHT},
    {"J-22 Orao", 44, R_FIGHTER, 78, 125, 190, 1, 12, W("23mm GSh-23", "500kg Bomb", "Rocket Pods"), A(5, 0, 0, 2), A(0, 0), 0, 16, 0, 0, 0, MM(23), 0, MK_YU, L_JET_TWIN},
    {"G-4 Super Galeb", 223, R_FIGHTER, 83, 125, 140, 1, 11, W("23mm GSh-23", "Rocket Pods", "250kg Bomb"), A(4, 0, 0, 2), A(0, 0), 0, 14, 0, 0, 0, MM(23), 0, MK_YU, L_JET_SWEPT},
    // Ukraine.
    {"T-64BM Bulat", 59, R_TANK, 105, 125, 220, 3, 11, W("125mm 2A46M", "AT-11 Sniper", "Coax MG", "12.7mm NSV"), A(42, 8, 46, 3), A(70, 10), 15, 28, 22, 8, 0, MM(125), 0, MK_UA, L_TANK_T72},
    {"T-80UD", 59, R_TANK, 87, 125, 230, 3, 13, W("125mm 2A46M", "AT-11 Sniper", "Coax MG", "12.7mm NSV"), A(46, 9, 52, 4), A(76, 12), 15, 30, 24, 10, 0, MM(125), 0, MK_UA, L_TANK_T80},
    {"BM Oplot", 59, R_TANK, 109, 125, 270, 3, 14, W("125mm 2A46M", "AT-11 Sniper", "Coax MG", "12.7mm NSV"), A(50, 9, 56, 4), A(86, 12), 15, 38, 28, 12, 0, MM(125), 0, MK_UA, L_TANK_T80},
    {"BTR-4", 237, R_IFV, 109, 125, 120, 3, 18, W("30mm 2A72", "Baryer ATGM", "PKM GPMG"), A(4, 3, 2, 1), A(0, 0), 0, 28, 20, 8, 7, MM(30), 0, MK_UA, L_APC_BTR},
    {"BTR-3E1", 237, R_IFV, 107, 125, 95, 3, 18, W("30mm 2A72", "Baryer ATGM", "PKM GPMG"), A(3, 2, 2, 1), A(0, 0), 0, 26, 18, 8, 6, MM(30), X, MK_UA, L_APC_BTR},
    {"2S22 Bohdana", 21, R_SPG, 122, 125, 160, 5, 18, W("155mm L52"), A(2, 2, 1, 1), A(0, 0), 0, 24, 0, 0, 0, MM(155), 0, MK_UA, L_SPG_WHEELED},
    // North Korea, Iran, Pakistan and India.
    {"Chonma-ho", 59, R_TANK, 78, 125, 150, 4, 10, W("115mm U-5TS", "Coax MG", "14.5mm KPV"), A(20, 8, 24, 3), A(0, 0), 0, 16, 8, 4, 0, MM(115), 0, MK_KP, L_TANK_T62},
    {"Pokpung-ho", 59, R_TANK, 102, 125, 180, 3, 11, W("125mm 2A46", "Coax MG", "14.5mm KPV"), A(30, 8, 34, 3), A(40, 10), 0, 20, 18, 6, 0, MM(125), 0, MK_KP, L_TANK_T62},
    {"VTT-323", 25, R_APC, 73, 125, 40, 2, 12, W("14.5mm KPV"), A(2, 2, 1, 1), A(0, 0), 0, 6, 0, 0, 10, MM(14.5), 0, MK_KP, L_APC_EARLY},
    {"M-1978 Koksan", 21, R_SPG, 78, 125, 140, 6, 10, W("170mm Koksan"), A(2, 1, 0, 0), A(0, 0), 0, 8, 0, 0, 0, MM(170), 0, MK_KP, L_SPG_OPEN},
    {"M-1985 MRL", 137, R_MRL, 85, 125, 130, 3, 15, W("240mm Rocket"), A(0, 0, 0, 0), A(0, 0), 0, 8, 0, 0, 0, MM(240), 0, MK_KP, L_MRL_HEAVY},
    {"Zulfiqar", 59, R_TANK, 97, 125, 200, 3, 11, W("125mm 2A46", "Coax MG", "12.7mm DShK"), A(36, 8, 40, 3), A(50, 10), 0, 24, 20, 6, 0, MM(125), 0, MK_IR, L_TANK_M60},
    {"Al-Zarrar", 59, R_TANK, 104, 125, 170, 4, 10, W("125mm 2A46", "Coax MG", "12.7mm Type 54"), A(24, 8, 28, 3), A(34, 9), 8, 22, 20, 6, 0, MM(125), 0, MK_PK, L_TANK_T54},
    {"Al-Khalid", 59, R_TANK, 101, 125, 240, 3, 13, W("125mm 2A46M", "Coax MG", "12.7mm Type 54"), A(44, 9, 50, 4), A(74, 12), 10, 30, 24, 10, 0, MM(125), 0, MK_PK, L_TANK_EAST_MODERN},
    {"Talha APC", 25, R_APC, 101, 125, 40, 2, 14, W("12.7mm M2HB"), A(4, 3, 0, 1), A(0, 0), 0, 8, 0, 0, 11, MM(12.7), 0, MK_PK, L_APC_M113},
    {"JF-17 Thunder", 44, R_FIGHTER, 107, 125, 260, 1, 14, W("23mm GSh-23", "LT-2 LGB", "YJ-91"), A(6, 0, 0, 2), A(0, 0), 0, 38, 28, 0, 0, MM(23), 0, MK_PK, L_JET_SINGLE},
    {"Arjun", 59, R_TANK, 104, 125, 260, 4, 12, W("120mm Arjun", "Coax MG", "12.7mm HMG"), A(50, 10, 56, 4), A(88, 12), 0, 34, 26, 11, 0, MM(120), 0, MK_IN, L_TANK_LEOPARD2},
    {"IFG 105mm", 154, R_GUN, 78, 125, 50, 7, 0, W("105mm Howitzer"), A(1, 0, 0, 0), A(0, 0), 0, 10, 0, 0, 0, MM(105), 0, MK_IN, L_GUN_LIGHT},
    {"Pinaka MRL", 137, R_MRL, 100, 125, 160, 3, 16, W("214mm Rocket"), A(1, 1, 0, 0), A(0, 0), 0, 16, 0, 0, 0, MM(214), 0, MK_IN, L_MRL_HEAVY},
    {"HAL Dhruv", 53, R_TRHELO, 102, 125, 110, 3, 28, W("Door Gun"), A(4, 0, 0, 1), A(0, 0), 0, 18, 0, 0, 12, 0, 0, MK_IN, L_HELI_UTILITY},
    {"HAL Rudra", 221, R_ATKHELO, 113, 125, 170, 2, 28, W("Helo Rockets", "20mm Cannon"), A(5, 0, 0, 2), A(0, 0), 0, 30, 22, 8, 0, 0, 0, MK_IN, L_HELI_UTILITY},
    {"HAL Prachand", 203, R_ATKHELO, 122, 125, 220, 2, 30, W("Helo Rockets", "20mm Cannon"), A(6, 0, 0, 2), A(0, 0), 0, 34, 26, 8, 0, 0, 0, MK_IN, L_HELI_ATTACK},
    {"HF-24 Marut", 44, R_FIGHTER, 67, 85, 180, 1, 12, W("30mm ADEN", "Rocket Pods", "500kg Bomb"), A(5, 0, 0, 2), A(0, 0), 0, 14, 0, 0, 0, MM(30), 0, MK_IN, L_JET_SWEPT},
    {"HAL Tejas", 44, R_FIGHTER, 116, 125, 260, 1, 14, W("23mm GSh-23", "500kg Bomb", "Cluster Bomb"), A(6, 0, 0, 2), A(0, 0), 0, 40, 28, 0, 0, MM(23), 0, MK_IN, L_JET_DELTA},
    // Egypt.
    {"Walid APC", 23, R_APC, 60, 100, 25, 2, 16, W("SGM MG"), A(1, 1, 0, 0), A(0, 0), 0, 6, 0, 0, 10, 0, 0, MK_EG, L_APC_WHEEL_BOX},
    {"Fahd APC", 23, R_APC, 86, 125, 40, 2, 18, W("PKM GPMG"), A(2, 1, 0, 1), A(0, 0), 0, 8, 0, 0, 10, 0, 0, MK_EG, L_APC_WHEEL_BOX},
    {"Ramses II", 59, R_TANK, 105, 125, 150, 4, 11, W("105mm M68", "Coax MG", "12.7mm M2HB"), A(22, 8, 26, 3), A(28, 9), 0, 22, 20, 6, 0, MM(105), 0, MK_EG, L_TANK_T54},
};
// clang-format on

} // namespace

// Gives other source files their way to kEast. The table sits in the unnamed namespace and so has
// internal linkage, while this function is defined after that namespace closes and can be linked
// from outside; moving it up into the namespace would break callers at link time. Each row of
// kEast names its own maker, such as MK_PL, MK_CZ or MK_IN, because the table mixes many
// countries. A row brought in from a table that writes MK_LIST, as kFra does, therefore needs a
// real maker code in its place.
BlocList GetEastList() {
    // The array itself is named here, not a pointer to its first row, so its type still carries
    // the row count. That count comes from the initialiser, since kEast is declared with empty
    // brackets: a row added or removed changes it with no number to update by hand. The table has
    // static storage duration, so its address stays valid until the program ends, and a caller
    // needn't free anything in it. Rows are filled by position, so two neighbouring plain numbers
    // swapped by mistake would still compile.
    return LIST(kEast);
}
