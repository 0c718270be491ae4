// The types of the People's Liberation Army and of the Israel Defense Forces in the years of
// their service (with the Chinese export models), and the vehicles of irregular forces.
#include "oob_lists.h"

namespace {

// Stands in the flags column of kChn, third value from the end, for Type 69-II, Type 85-IIM and
// VT4; the other rows hold 0 there. Rows are filled by position, so a value left out shifts those
// after it. Type 85-IIM reads: class 59, tank, 91 to 125, cost 165, crew 3, speed 11, its weapons,
// steel 34, 8, 38 and 3, HEAT 48 and 10, no reactive cells, fire control 24, range finder 20,
// stabiliser 6, carry code 0, calibre 125 mm, this flag, MK_LIST, and the look L_TANK_T72.
constexpr uint8_t X = F_EXPORT;

// clang-format off
const UnitSpec kChn[] = {
    // Tanks.
    {"T-34-85 (PLA)", 13, R_TANK, 50, 85, 75, 5, 10, W("85mm ZiS-S-53", "Coax MG"), A(9, 5, 10, 2), A(0, 0), 0, 9, 0, 0, 0, MM(85), 0, MK_SU, L_TANK_T34},
    {"Type 59", 59, R_TANK, 59, 115, 110, 4, 10, W("100mm Type 59", "Coax MG", "12.7mm Type 54"), A(18, 8, 20, 3), A(0, 0), 0, 12, 0, 2, 0, MM(100), 0, MK_LIST, L_TANK_T54},
    {"Type 59-II", 59, R_TANK, 82, 125, 125, 4, 10, W("105mm Type 83", "Coax MG", "12.7mm Type 54"), A(18, 8, 21, 3), A(0, 0), 0, 16, 20, 4, 0, MM(105), 0, MK_LIST, L_TANK_T54},
    {"Type 69-II", 59, R_TANK, 82, 110, 120, 4, 10, W("100mm Type 59", "Coax MG", "12.7mm Type 54"), A(18, 8, 21, 3), A(0, 0), 0, 16, 20, 4, 0, MM(100), X, MK_LIST, L_TANK_T54},
    {"Type 79", 59, R_TANK, 84, 110, 135, 4, 10, W("105mm Type 83", "Coax MG", "12.7mm Type 54"), A(18, 8, 22, 3), A(0, 0), 0, 20, 20, 5, 0, MM(105), 0, MK_LIST, L_TANK_T54},
    {"Type 88", 59, R_TANK, 88, 115, 150, 4, 11, W("105mm Type 83", "Coax MG", "12.7mm Type 54"), A(22, 8, 26, 3), A(0, 0), 0, 22, 20, 6, 0, MM(105), 0, MK_LIST, L_TANK_T72},
    {"Type 85-IIM", 59, R_TANK, 91, 125, 165, 3, 11, W("125mm Type 88", "Coax MG", "12.7mm Type 54"), A(34, 8, 38, 3), A(48, 10), 0, 24, 20, 6, 0, MM(125), X, MK_LIST, L_TANK_T72},
    {"VT4", 59, R_TANK, 114, 125, 230, 3, 13, W("125mm ZPT-98", "Coax MG", "12.7mm Type 54"), A(48, 9, 54, 4), A(80, 12), 15, 34, 26, 11, 0, MM(125), X, MK_LIST, L_TANK_EAST_MODERN},
    {"Type 96", 59, R_TANK, 97, 125, 185, 3, 11, W("125mm Type 88", "Coax MG", "12.7mm Type 54"), A(38, 8, 44, 3), A(60, 10), 5, 26, 22, 8, 0, MM(125), 0, MK_LIST, L_TANK_EAST_MODERN},
    {"Type 96A", 59, R_TANK, 106, 125, 210, 3, 12, W("125mm ZPT-98", "Coax MG", "12.7mm Type 54"), A(42, 9, 50, 4), A(70, 12), 15, 30, 24, 10, 0, MM(125), 0, MK_LIST, L_TANK_EAST_MODERN},
    {"Type 99A", 59, R_TANK, 101, 125, 260, 3, 14, W("125mm ZPT-98", "Coax MG", "12.7mm Type 54"), A(52, 9, 60, 4), A(90, 12), 15, 36, 28, 12, 0, MM(125), 0, MK_LIST, L_TANK_EAST_MODERN},
    // Light tanks and tank destroyers.
    {"Type 62 Lt Tank", 12, R_LTANK, 63, 110, 70, 4, 12, W("85mm Type 62", "Coax MG"), A(4, 2, 5, 1), A(0, 0), 0, 10, 0, 0, 0, MM(85), 0, MK_LIST, L_LTANK},
    {"Type 63 Amphib", 35, R_LTANK, 63, 110, 65, 4, 12, W("85mm Type 62", "Coax MG"), A(3, 1, 4, 1), A(0, 0), 0, 10, 0, 0, 0, MM(85), 0, MK_LIST, L_LTANK_AMPHIB},
    {"PTZ-89 TD", 18, R_TD, 89, 125, 110, 4, 11, W("120mm Type 89", "12.7mm Type 54"), A(8, 3, 8, 1), A(0, 0), 0, 20, 20, 4, 0, MM(120), 0, MK_LIST, L_SPG_TURRET_EAST},
    {"AFT-9 HJ-9", 52, R_TD, 100, 125, 120, 3, 17, W("HJ-9", "12.7mm Type 54"), A(2, 2, 0, 1), A(0, 0), 0, 30, 20, 0, 0, 0, 0, MK_LIST, L_TD_ATGM_WHEELED},
    // Carriers.
    {"Type 56 APC", 23, R_APC, 56, 80, 25, 2, 15, W("SGM MG"), A(1, 1, 0, 0), A(0, 0), 0, 6, 0, 0, 13, 0, 0, MK_LIST, L_APC_OPEN_WHEEL},
    {"Type 63 APC", 25, R_APC, 63, 110, 30, 2, 12, W("12.7mm Type 54"), A(2, 2, 0, 1), A(0, 0), 0, 6, 0, 0, 13, MM(12.7), 0, MK_LIST, L_APC_EARLY},
    {"Type 85 APC", 25, R_APC, 85, 125, 35, 2, 13, W("12.7mm Type 54"), A(2, 2, 0, 1), A(0, 0), 0, 8, 0, 0, 13, MM(12.7), 0, MK_LIST, L_APC_EARLY},
    {"Type 86 IFV", 25, R_IFV, 86, 125, 80, 3, 13, W("73mm Type 86", "HJ-73", "Coax MG"), A(4, 2, 4, 1), A(0, 0), 0, 12, 0, 0, 8, MM(73), 0, MK_LIST, L_IFV_BMP},
    {"ZBD-04", 25, R_IFV, 104, 125, 150, 3, 14, W("100mm ZPL-98", "30mm ZPT-99", "Coax MG"), A(7, 3, 7, 1), A(9, 4), 0, 28, 20, 8, 7, MM(100), 0, MK_LIST, L_IFV_BMP3},
    {"Type 92 APC", 23, R_APC, 92, 125, 50, 3, 18, W("12.7mm Type 54"), A(2, 2, 0, 1), A(0, 0), 0, 12, 0, 0, 10, MM(12.7), 0, MK_LIST, L_APC_WHEEL_BOX},
    {"ZBL-08", 237, R_IFV, 108, 125, 110, 3, 18, W("30mm ZPT-99", "HJ-73", "Coax MG"), A(4, 3, 3, 1), A(0, 0), 0, 28, 20, 8, 7, MM(30), 0, MK_LIST, L_IFV_8X8},
    // Artillery.
    {"Type 54-1 SP", 21, R_SPG, 70, 100, 80, 5, 11, W("122mm Howitzer"), A(2, 1, 0, 0), A(0, 0), 0, 8, 0, 0, 0, MM(122), 0, MK_LIST, L_SPG_OPEN},
    {"Type 83 SP How.", 130, R_SPG, 84, 125, 130, 5, 11, W("152mm Howitzer", "12.7mm Type 54"), A(3, 2, 3, 1), A(0, 0), 0, 12, 0, 0, 0, MM(152), 0, MK_LIST, L_SPG_TURRET_EAST},
    {"PLZ-05", 130, R_SPG, 105, 125, 170, 5, 12, W("155mm L54", "12.7mm Type 54"), A(4, 2, 4, 1), A(0, 0), 0, 22, 0, 0, 0, MM(155), 0, MK_LIST, L_SPG_TURRET_EAST},
    {"PCL-181", 21, R_SPG, 119, 125, 160, 5, 18, W("155mm L52"), A(1, 1, 0, 0), A(0, 0), 0, 26, 0, 0, 0, MM(155), 0, MK_LIST, L_SPG_WHEELED},
    {"Type 54 122mm", 154, R_GUN, 54, 110, 40, 8, 0, W("122mm Howitzer"), A(1, 0, 0, 0), A(0, 0), 0, 8, 0, 0, 0, MM(122), 0, MK_LIST, L_GUN_FIELD},
    {"Type 86 122mm", 154, R_GUN, 86, 125, 55, 8, 0, W("122mm Howitzer"), A(1, 0, 0, 0), A(0, 0), 0, 9, 0, 0, 0, MM(122), 0, MK_LIST, L_GUN_FIELD},
    {"Type 59-1 130mm", 9, R_GUN, 59, 125, 65, 8, 0, W("130mm Type 59-1"), A(1, 0, 0, 0), A(0, 0), 0, 9, 0, 0, 0, MM(130), 0, MK_LIST, L_GUN_HEAVY},
    {"Type 66 152mm", 154, R_GUN, 66, 125, 70, 10, 0, W("152mm Howitzer"), A(1, 0, 0, 0), A(0, 0), 0, 8, 0, 0, 0, MM(152), 0, MK_LIST, L_GUN_HEAVY},
    {"Type 63 107mm", 151, R_MRL, 63, 125, 35, 4, 0, W("107mm Rocket"), A(0, 0, 0, 0), A(0, 0), 0, 6, 0, 0, 0, MM(107), 0, MK_LIST, L_MRL_TOWED},
    {"Type 70 130mm", 137, R_MRL, 70, 100, 80, 4, 12, W("130mm Rocket"), A(2, 2, 0, 1), A(0, 0), 0, 6, 0, 0, 0, MM(130), 0, MK_LIST, L_MRL_TRACKED},
    {"Type 81 MRL", 137, R_MRL, 82, 125, 95, 3, 16, W("122mm Rocket"), A(0, 0, 0, 0), A(0, 0), 0, 8, 0, 0, 0, MM(122), 0, MK_LIST, L_MRL_TRUCK},
    {"PHL-03", 137, R_MRL, 104, 125, 190, 3, 16, W("300mm Rocket"), A(1, 1, 0, 0), A(0, 0), 0, 14, 0, 0, 0, MM(300), 0, MK_LIST, L_MRL_HEAVY},
    {"Off-map 122mm", 10, R_OFFMAP, 46, 125, 55, 8, 0, W("122mm Howitzer"), A(0, 0, 0, 0), A(0, 0), 0, 8, 0, 0, 0, MM(122), 0, MK_LIST, L_GUN_FIELD},
    {"Off-map 152mm", 156, R_OFFMAP, 60, 125, 85, 10, 0, W("152mm Howitzer"), A(0, 0, 0, 0), A(0, 0), 0, 8, 0, 0, 0, MM(152), 0, MK_LIST, L_GUN_HEAVY},
    // Air defence.
    {"Type 80 SPAA", 22, R_SPAA, 85, 110, 80, 4, 11, W("57mm Type 59"), A(3, 1, 1, 0), A(0, 0), 0, 30, 0, 0, 0, MM(57), 0, MK_LIST, L_SPAA_TRACKED},
    {"PGZ-95", 22, R_SPAA, 99, 125, 130, 4, 12, W("25mm Type 87", "QW-2"), A(3, 2, 1, 1), A(0, 0), 0, 110, 20, 6, 0, MM(25), 0, MK_LIST, L_SPAA_TRACKED},
    {"HQ-7 Launcher", 30, R_SAM, 96, 125, 130, 3, 17, W("HQ-7"), A(2, 1, 0, 0), A(0, 0), 0, 120, 0, 0, 0, 0, 0, MK_LIST, L_SAM_WHEELED},
    {"Type 58 14.5mm", 8, R_AAGUN, 58, 125, 22, 4, 0, W("14.5mm KPV"), A(0, 0, 0, 0), A(0, 0), 0, 8, 0, 0, 0, MM(14.5), 0, MK_LIST, L_AAGUN_LIGHT},
    {"Type 65 37mm", 8, R_AAGUN, 65, 110, 30, 6, 0, W("37mm Type 65"), A(0, 0, 0, 0), A(0, 0), 0, 10, 0, 0, 0, MM(37), 0, MK_LIST, L_AAGUN_HEAVY},
    {"Type 59 57mm", 8, R_AAGUN, 59, 105, 35, 7, 0, W("57mm Type 59"), A(0, 0, 0, 0), A(0, 0), 0, 12, 0, 0, 0, MM(57), 0, MK_LIST, L_AAGUN_HEAVY},
    {"Type 87 25mm", 8, R_AAGUN, 87, 125, 30, 4, 0, W("25mm Type 87"), A(0, 0, 0, 0), A(0, 0), 0, 12, 0, 0, 0, MM(25), 0, MK_LIST, L_AAGUN_LIGHT},
    // Trucks, light vehicles.
    {"Studebaker PLA", 27, R_TRUCK, 46, 60, 9, 1, 16, W(), A(0, 0, 0, 0), A(0, 0), 0, 0, 0, 0, 116, 0, 0, MK_US, L_TRUCK},
    {"Jiefang CA-10", 27, R_TRUCK, 56, 95, 9, 1, 17, W(), A(0, 0, 0, 0), A(0, 0), 0, 0, 0, 0, 118, 0, 0, MK_LIST, L_TRUCK},
    {"Jiefang CA-30", 27, R_TRUCK, 66, 110, 10, 1, 18, W(), A(0, 0, 0, 0), A(0, 0), 0, 0, 0, 0, 118, 0, 0, MK_LIST, L_TRUCK},
    {"Shaanxi SX2150", 28, R_TRUCK, 90, 125, 13, 1, 20, W(), A(0, 0, 0, 0), A(0, 0), 0, 0, 0, 0, 130, 0, 0, MK_LIST, L_TRUCK_HEAVY},
    {"Willys (PLA)", 26, R_JEEP, 46, 65, 5, 1, 20, W("DPM LMG"), A(0, 0, 0, 0), A(0, 0), 0, 0, 0, 0, 4, 0, 0, MK_US, L_JEEP},
    {"BJ212 Jeep", 26, R_JEEP, 65, 125, 6, 1, 22, W("Type 67 GPMG"), A(0, 0, 0, 0), A(0, 0), 0, 0, 0, 0, 5, 0, 0, MK_LIST, L_JEEP},
    {"Dongfeng Mengsh", 26, R_JEEP, 107, 125, 11, 1, 24, W("12.7mm Type 54"), A(0, 0, 0, 0), A(0, 0), 0, 10, 0, 0, 5, MM(12.7), 0, MK_LIST, L_UTILITY_MODERN},
    {"Ammo Truck", 56, R_AMMO, 46, 125, 14, 2, 17, W(), A(0, 0, 0, 0), A(0, 0), 0, 0, 0, 0, 0, 0, 0, MK_LIST, L_TRUCK},
    {"Ferry Truck", 48, R_FERRY, 55, 125, 28, 2, 17, W(), A(0, 0, 0, 0), A(0, 0), 0, 0, 0, 0, 0, 0, 0, MK_LIST, L_FERRY_TRUCK},
    // Helicopters.
    {"Z-5 Transport", 53, R_TRHELO, 59, 95, 70, 3, 20, W("Door Gun"), A(3, 0, 0, 0), A(0, 0), 0, 8, 0, 0, 14, 0, 0, MK_LIST, L_HELI_EARLY},
    {"Mi-8 (PLA)", 53, R_TRHELO, 77, 125, 110, 3, 24, W("Helo Rockets", "Door Gun"), A(5, 0, 0, 1), A(0, 0), 0, 12, 0, 0, 14, 0, 0, MK_SU, L_HELI_UTILITY},
    {"Z-8 Transport", 205, R_TRHELO, 89, 125, 120, 4, 24, W("Door Gun"), A(5, 0, 0, 1), A(0, 0), 0, 12, 0, 0, 130, 0, 0, MK_LIST, L_HELI_HEAVY},
    {"Z-9W", 221, R_ATKHELO, 88, 125, 140, 2, 26, W("HJ-8", "Helo Rockets"), A(3, 0, 0, 1), A(0, 0), 0, 24, 18, 4, 0, 0, 0, MK_LIST, L_HELI_SCOUT},
    {"Z-10", 203, R_ATKHELO, 111, 125, 250, 2, 30, W("HJ-10", "Helo Rockets", "30mm 2A42 Helo"), A(8, 0, 0, 3), A(0, 0), 0, 38, 28, 10, 0, 0, 0, MK_LIST, L_HELI_ATTACK},
    {"Z-19", 221, R_ATKHELO, 112, 125, 200, 2, 28, W("HJ-10", "Helo Rockets"), A(6, 0, 0, 2), A(0, 0), 0, 34, 26, 8, 0, 0, 0, MK_LIST, L_HELI_ATTACK},
    {"Z-20", 53, R_TRHELO, 119, 125, 140, 4, 28, W("Door Gun"), A(6, 0, 0, 2), A(0, 0), 0, 22, 0, 0, 14, 0, 0, MK_LIST, L_HELI_UTILITY},
    // Aircraft.
    {"Il-10 (PLA)", 44, R_FIGHTER, 50, 72, 110, 2, 9, W("23mm NR-23", "250kg Bomb", "Rocket Pods"), A(8, 0, 0, 3), A(0, 0), 0, 8, 0, 0, 0, MM(23), 0, MK_SU, L_PLANE_PROP},
    {"J-5 (MiG-17)", 44, R_FIGHTER, 56, 90, 140, 1, 11, W("37mm N-37", "250kg Bomb", "Rocket Pods"), A(5, 0, 0, 2), A(0, 0), 0, 10, 0, 0, 0, MM(37), 0, MK_LIST, L_JET_SWEPT},
    {"J-6 (MiG-19)", 44, R_FIGHTER, 62, 110, 150, 1, 12, W("30mm NR-30", "250kg Bomb", "Rocket Pods"), A(5, 0, 0, 2), A(0, 0), 0, 12, 0, 0, 0, MM(30), 0, MK_LIST, L_JET_SWEPT},
    {"J-7 (MiG-21)", 44, R_FIGHTER, 66, 123, 160, 1, 13, W("30mm NR-30", "250kg Bomb", "Rocket Pods"), A(5, 0, 0, 2), A(0, 0), 0, 14, 0, 0, 0, MM(30), 0, MK_LIST, L_JET_DELTA},
    {"Q-5 Fantan", 44, R_FIGHTER, 70, 117, 170, 1, 12, W("23mm Type 23", "500kg Bomb", "Rocket Pods"), A(5, 0, 0, 2), A(0, 0), 0, 14, 0, 0, 0, MM(23), 0, MK_LIST, L_JET_SWEPT},
    {"JH-7 Flounder", 44, R_FIGHTER, 98, 125, 260, 2, 13, W("23mm GSh-23", "LT-2 LGB", "YJ-91"), A(6, 0, 0, 2), A(0, 0), 0, 34, 24, 0, 0, MM(23), 0, MK_LIST, L_JET_TWIN},
    {"J-10", 44, R_FIGHTER, 105, 125, 280, 1, 14, W("23mm GSh-23", "LT-2 LGB", "YJ-91"), A(6, 0, 0, 2), A(0, 0), 0, 40, 28, 0, 0, MM(23), 0, MK_LIST, L_JET_CANARD},
    {"H-5 Raid", 62, R_BOMBER, 67, 100, 300, 3, 10, W("Heavy Bombload"), A(8, 0, 0, 3), A(0, 0), 0, 12, 0, 0, 0, 0, 0, MK_LIST, L_BOMBER_JET},
    {"H-6 Raid", 62, R_BOMBER, 68, 125, 380, 6, 10, W("Heavy Bombload"), A(10, 0, 0, 3), A(0, 0), 0, 16, 0, 0, 0, 0, 0, MK_LIST, L_BOMBER_JET},
    {"Y-5 Spotter", 50, R_SPOTTER, 57, 110, 35, 2, 8, W(), A(2, 0, 0, 1), A(0, 0), 0, 14, 0, 0, 0, 0, 0, MK_LIST, L_SPOTTER_PLANE},
    // Airborne lift.
    {"Li-2 PLAAF", 60, R_AIRLIFT, 50, 75, 55, 3, 9, W(), A(2, 0, 0, 1), A(0, 0), 0, 10, 0, 0, 20, 0, 0, MK_SU, L_TRANSPORT_PLANE},
    {"Y-5 Para", 60, R_AIRLIFT, 57, 125, 40, 2, 7, W(), A(2, 0, 0, 1), A(0, 0), 0, 10, 0, 0, 12, 0, 0, MK_LIST, L_TRANSPORT_PLANE},
    {"Y-8 Transport", 61, R_AIRLIFT, 81, 125, 110, 5, 12, W(), A(4, 0, 0, 2), A(0, 0), 0, 10, 0, 0, 250, 0, 0, MK_LIST, L_TRANSPORT_PLANE},
    // Boats.
    {"LCM (PLA)", 41, R_LANDING, 49, 80, 35, 4, 0, W("12.7mm Type 54"), A(2, 1, 0, 0), A(0, 0), 0, 6, 0, 0, 240, MM(12.7), 0, MK_US, L_LANDING_CRAFT},
    {"Type 067 LCU", 41, R_LANDING, 68, 125, 40, 4, 0, W("12.7mm Type 54"), A(2, 1, 0, 0), A(0, 0), 0, 6, 0, 0, 250, MM(12.7), 0, MK_LIST, L_LANDING_CRAFT},
};

// Many rows name a maker outside the family: Sho't Kal has MK_UK, Tiran-5 MK_SU and AMX-13 (IDF)
// MK_FR, and MakerOfUnit returns these as they stand. Rows with MK_LIST, such as the Merkavas,
// resolve to MK_IL. No row starts before 48, the year from which kMajors gives Israel this family.
// The calibre is that of the first weapon, so the order inside W() matters: M163 Machbet lists its
// 20 mm gun before the Stinger and has MM(20), while M113 TOW (IDF) leads with a missile and has
// 0.
const UnitSpec kIsr[] = {
    // Tanks.
    {"Sherman M1", 13, R_TANK, 48, 70, 75, 5, 9, W("76mm M1A2", "Coax MG"), A(9, 4, 9, 2), A(0, 0), 0, 10, 0, 1, 0, MM(76), 0, MK_US, L_TANK_SHERMAN},
    {"Sherman M50", 13, R_TANK, 56, 73, 85, 5, 9, W("75mm SA 50", "Coax MG"), A(9, 4, 9, 2), A(0, 0), 0, 11, 0, 1, 0, MM(75), 0, MK_US, L_TANK_SHERMAN},
    {"Sherman M51", 13, R_TANK, 62, 75, 90, 5, 9, W("105mm CN-105-F1", "Coax MG", "12.7mm M2HB"), A(9, 4, 9, 2), A(0, 0), 0, 12, 0, 1, 0, MM(105), 0, MK_US, L_TANK_SHERMAN},
    {"AMX-13 (IDF)", 12, R_LTANK, 56, 70, 80, 3, 15, W("75mm SA 50", "Coax MG"), A(4, 2, 4, 1), A(0, 0), 0, 13, 0, 0, 0, MM(75), 0, MK_FR, L_LTANK_AMX13},
    {"Sho't Kal", 59, R_TANK, 65, 100, 150, 4, 10, W("105mm L7A1", "Coax MG", "12.7mm M2HB"), A(16, 6, 18, 3), A(0, 0), 0, 18, 8, 5, 0, MM(105), 0, MK_UK, L_TANK_CENTURION},
    {"Magach 3", 59, R_TANK, 67, 95, 140, 4, 10, W("105mm L7A1", "Coax MG", "12.7mm M2HB"), A(16, 7, 17, 3), A(0, 0), 0, 16, 6, 4, 0, MM(105), 0, MK_US, L_TANK_PATTON},
    {"Magach 6B", 59, R_TANK, 70, 105, 165, 4, 11, W("105mm M68", "Coax MG", "12.7mm M2HB"), A(20, 7, 22, 3), A(24, 8), 6, 22, 20, 6, 0, MM(105), 0, MK_US, L_TANK_M60},
    {"Magach 7", 59, R_TANK, 90, 110, 185, 4, 11, W("105mm M68", "Coax MG", "12.7mm M2HB"), A(26, 8, 30, 3), A(40, 10), 0, 28, 24, 8, 0, MM(105), 0, MK_US, L_TANK_M60},
    {"Tiran-5", 59, R_TANK, 68, 95, 120, 4, 10, W("100mm D-10T", "Coax MG", "12.7mm M2HB"), A(18, 8, 21, 3), A(0, 0), 0, 14, 6, 3, 0, MM(100), 0, MK_SU, L_TANK_T54},
    {"Tiran-6", 59, R_TANK, 74, 95, 135, 4, 10, W("115mm U-5TS", "Coax MG", "12.7mm M2HB"), A(19, 8, 23, 3), A(0, 0), 0, 15, 6, 4, 0, MM(115), 0, MK_SU, L_TANK_T62},
    {"Merkava Mk1", 59, R_TANK, 79, 100, 200, 4, 10, W("105mm M68", "60mm Mortar", "Coax MG", "12.7mm M2HB"), A(36, 10, 38, 4), A(55, 13), 0, 26, 22, 9, 3, MM(105), 0, MK_LIST, L_TANK_MERKAVA},
    {"Merkava Mk2", 59, R_TANK, 83, 115, 220, 4, 10, W("105mm M68", "60mm Mortar", "Coax MG", "12.7mm M2HB"), A(40, 10, 42, 4), A(65, 14), 0, 30, 24, 10, 3, MM(105), 0, MK_LIST, L_TANK_MERKAVA},
    {"Merkava Mk3", 59, R_TANK, 90, 125, 270, 4, 12, W("120mm MG251", "60mm Mortar", "Coax MG", "12.7mm M2HB"), A(52, 11, 56, 4), A(95, 15), 0, 34, 26, 11, 3, MM(120), 0, MK_LIST, L_TANK_MERKAVA},
    {"Merkava Mk4", 59, R_TANK, 104, 125, 310, 4, 12, W("120mm MG253", "60mm Mortar", "Coax MG", "12.7mm M2HB"), A(62, 12, 68, 5), A(115, 18), 0, 38, 28, 12, 3, MM(120), 0, MK_LIST, L_TANK_MERKAVA},
    // Reconnaissance and tank destroyers.
    {"RBY Mk1", 32, R_RECON, 75, 100, 30, 4, 20, W("12.7mm M2HB", "MAG GPMG"), A(1, 1, 0, 0), A(0, 0), 0, 10, 0, 0, 4, MM(12.7), 0, MK_LIST, L_ARMCAR_SCOUT},
    {"Jeep 106mm RCL", 52, R_TD, 56, 90, 35, 3, 22, W("106mm M40 RCL", "MAG GPMG"), A(0, 0, 0, 0), A(0, 0), 0, 10, 0, 0, 0, MM(106), 0, MK_US, L_JEEP},
    {"M113 TOW (IDF)", 19, R_TD, 77, 125, 90, 4, 13, W("BGM-71 TOW", "MAG GPMG"), A(4, 3, 0, 1), A(0, 0), 0, 22, 0, 0, 0, 0, 0, MK_US, L_APC_M113},
    {"Pereh NLOS", 19, R_TD, 110, 125, 140, 3, 11, W("Spike NLOS", "MAG GPMG"), A(16, 7, 10, 3), A(0, 0), 0, 40, 0, 0, 0, 0, 0, MK_US, L_TANK_M60},
    // Carriers.
    {"M3 Zachlam", 24, R_APC, 48, 90, 22, 2, 14, W("12.7mm M2HB", "MAG GPMG"), A(1, 1, 0, 0), A(0, 0), 0, 6, 0, 0, 13, MM(12.7), 0, MK_US, L_HALFTRACK},
    {"M113 Zelda", 25, R_APC, 70, 125, 45, 2, 14, W("12.7mm M2HB", "MAG GPMG"), A(5, 3, 0, 1), A(8, 4), 0, 8, 0, 0, 12, MM(12.7), 0, MK_US, L_APC_M113},
    {"Nagmachon", 120, R_APC, 87, 125, 70, 3, 9, W("MAG GPMG"), A(25, 8, 0, 3), A(30, 10), 0, 12, 0, 0, 10, 0, 0, MK_UK, L_APC_HEAVY},
    {"Achzarit", 120, R_APC, 88, 125, 90, 3, 11, W("MAG GPMG"), A(30, 9, 0, 3), A(40, 12), 0, 12, 0, 0, 9, 0, 0, MK_LIST, L_APC_HEAVY},
    {"Namer", 120, R_APC, 108, 125, 140, 3, 12, W("12.7mm M2HB", "MAG GPMG"), A(55, 11, 0, 4), A(95, 15), 0, 24, 20, 0, 9, MM(12.7), 0, MK_LIST, L_APC_HEAVY},
    {"Eitan", 237, R_IFV, 122, 125, 130, 3, 18, W("30mm Mk44", "MAG GPMG"), A(8, 6, 5, 2), A(12, 8), 0, 32, 24, 10, 9, MM(30), 0, MK_LIST, L_IFV_8X8},
    {"Puma CEV", 37, R_ENGVEH, 91, 125, 110, 3, 9, W("MAG GPMG"), A(25, 8, 0, 3), A(30, 10), 0, 12, 0, 0, 0, 0, 0, MK_UK, L_ENGINEER_TANK},
    // Artillery.
    {"M50 155mm SP", 21, R_SPG, 63, 85, 85, 6, 9, W("155mm Howitzer"), A(6, 3, 0, 0), A(0, 0), 0, 8, 0, 0, 0, MM(155), 0, MK_LIST, L_SPG_OPEN},
    {"L-33 Ro'em", 21, R_SPG, 73, 100, 110, 8, 9, W("155mm Howitzer", "MAG GPMG"), A(6, 3, 0, 1), A(0, 0), 0, 10, 0, 0, 0, MM(155), 0, MK_LIST, L_SPG_OPEN},
    {"M109 Doher", 130, R_SPG, 75, 125, 125, 6, 11, W("155mm L39", "MAG GPMG"), A(3, 2, 3, 1), A(0, 0), 0, 12, 0, 0, 0, MM(155), 0, MK_US, L_SPG_TURRET_LONG},
    {"M107 Romach", 21, R_SPG, 70, 100, 120, 5, 10, W("175mm M113 Gun"), A(2, 1, 0, 0), A(0, 0), 0, 8, 0, 0, 0, MM(175), 0, MK_US, L_SPG_OPEN},
    {"25pdr (IDF)", 9, R_GUN, 48, 70, 35, 6, 0, W("25pdr OQF"), A(1, 0, 0, 0), A(0, 0), 0, 8, 0, 0, 0, MM(87.6), 0, MK_UK, L_GUN_LIGHT},
    {"M101 105mm IDF", 154, R_GUN, 48, 90, 45, 7, 0, W("105mm Howitzer"), A(1, 0, 0, 0), A(0, 0), 0, 8, 0, 0, 0, MM(105), 0, MK_US, L_GUN_LIGHT},
    {"M-46 (captured)", 9, R_GUN, 68, 100, 65, 8, 0, W("130mm M-46"), A(1, 0, 0, 0), A(0, 0), 0, 9, 0, 0, 0, MM(130), 0, MK_SU, L_GUN_HEAVY},
    {"M270 Menatetz", 137, R_MRL, 95, 119, 180, 3, 12, W("227mm Rocket"), A(2, 1, 0, 0), A(0, 0), 0, 14, 0, 0, 0, MM(227), 0, MK_US, L_MRL_TRACKED},
    {"Off-map 155mm", 156, R_OFFMAP, 55, 125, 90, 8, 0, W("155mm Howitzer"), A(0, 0, 0, 0), A(0, 0), 0, 8, 0, 0, 0, MM(155), 0, MK_LIST, L_GUN_HEAVY},
    {"Off-map 105mm", 10, R_OFFMAP, 48, 125, 60, 6, 0, W("105mm Howitzer"), A(0, 0, 0, 0), A(0, 0), 0, 8, 0, 0, 0, MM(105), 0, MK_LIST, L_GUN_LIGHT},
    // Air defence.
    {"TCM-20 AA", 22, R_SPAA, 70, 100, 40, 4, 14, W("20mm TCM-20"), A(1, 1, 0, 0), A(0, 0), 0, 10, 0, 0, 0, MM(20), 0, MK_US, L_SPAA_HALFTRACK},
    {"M163 Hovet", 22, R_SPAA, 75, 98, 80, 4, 14, W("20mm M168"), A(4, 3, 1, 1), A(0, 0), 0, 110, 0, 0, 0, MM(20), 0, MK_US, L_SPAA_TRACKED},
    {"M163 Machbet", 22, R_SPAA, 98, 125, 95, 4, 14, W("20mm M168", "FIM-92 Stinger"), A(4, 3, 1, 1), A(0, 0), 0, 110, 0, 0, 0, MM(20), 0, MK_US, L_SPAA_TRACKED},
    {"Chaparral (IDF)", 30, R_SAM, 75, 103, 110, 4, 13, W("Chaparral"), A(4, 3, 1, 1), A(0, 0), 0, 40, 0, 0, 0, 0, 0, MK_US, L_SAM_TRACKED},
    {"Hispano 20mm", 8, R_AAGUN, 48, 90, 22, 4, 0, W("20mm HS.404"), A(0, 0, 0, 0), A(0, 0), 0, 8, 0, 0, 0, MM(20), 0, MK_CH, L_AAGUN_LIGHT},
    // Trucks and light vehicles.
    {"Jeep (IDF)", 26, R_JEEP, 48, 90, 6, 1, 22, W("MAG GPMG"), A(0, 0, 0, 0), A(0, 0), 0, 0, 0, 0, 4, 0, 0, MK_US, L_JEEP},
    {"Sufa Jeep", 26, R_JEEP, 90, 125, 8, 1, 24, W("MAG GPMG"), A(0, 0, 0, 0), A(0, 0), 0, 0, 0, 0, 5, 0, 0, MK_LIST, L_JEEP},
    {"Truck (IDF)", 27, R_TRUCK, 48, 125, 11, 1, 18, W(), A(0, 0, 0, 0), A(0, 0), 0, 0, 0, 0, 118, 0, 0, MK_LIST, L_TRUCK},
    {"Ammo Truck", 56, R_AMMO, 48, 125, 14, 2, 18, W(), A(0, 0, 0, 0), A(0, 0), 0, 0, 0, 0, 0, 0, 0, MK_LIST, L_TRUCK},
    {"M113 FO", 57, R_FOVEH, 70, 125, 55, 4, 14, W("MAG GPMG"), A(4, 3, 0, 1), A(0, 0), 0, 26, 20, 0, 0, 0, 0, MK_US, L_APC_M113},
    {"Gillois (IDF)", 41, R_LANDING, 67, 100, 35, 3, 6, W(), A(1, 1, 0, 0), A(0, 0), 0, 0, 0, 0, 250, 0, 0, MK_FR, L_AMPHIB_FERRY},
    // Helicopters.
    {"Bell 206 (IDF)", 204, R_LTHELO, 70, 125, 65, 2, 26, W("MAG GPMG"), A(3, 0, 0, 0), A(0, 0), 0, 20, 0, 0, 3, 0, 0, MK_US, L_HELI_SCOUT},
    {"MD 500 Lahatut", 221, R_ATKHELO, 79, 100, 130, 2, 28, W("BGM-71 TOW"), A(3, 0, 0, 0), A(0, 0), 0, 22, 0, 4, 0, 0, 0, MK_US, L_HELI_SCOUT},
    {"AH-1 Tzefa", 203, R_ATKHELO, 75, 113, 170, 2, 30, W("BGM-71 TOW", "Helo Rockets", "20mm M197"), A(6, 0, 0, 2), A(0, 0), 0, 24, 18, 6, 0, 0, 0, MK_US, L_HELI_ATTACK},
    {"AH-64 Peten", 203, R_ATKHELO, 90, 125, 260, 2, 30, W("Hellfire", "Helo Rockets", "30mm M230"), A(8, 0, 0, 3), A(0, 0), 0, 40, 30, 10, 0, 0, 0, MK_US, L_HELI_ATTACK},
    {"UH-1 (IDF)", 53, R_TRHELO, 68, 102, 90, 4, 26, W("Door Gun"), A(4, 0, 0, 1), A(0, 0), 0, 10, 0, 0, 13, 0, 0, MK_US, L_HELI_UTILITY},
    {"UH-60 Yanshuf", 53, R_TRHELO, 94, 125, 130, 4, 28, W("Door Gun"), A(6, 0, 0, 2), A(0, 0), 0, 20, 0, 0, 14, 0, 0, MK_US, L_HELI_UTILITY},
    {"CH-53 Yas'ur", 205, R_TRHELO, 69, 125, 150, 4, 26, W("Door Gun"), A(6, 0, 0, 2), A(0, 0), 0, 14, 0, 0, 150, 0, 0, MK_US, L_HELI_HEAVY},
    // Aircraft.
    {"Mosquito FB6", 44, R_FIGHTER, 48, 58, 110, 2, 10, W("20mm Cannon", "250kg Bomb", "Rocket Pods"), A(4, 0, 0, 2), A(0, 0), 0, 9, 0, 0, 0, MM(20), 0, MK_UK, L_PLANE_PROP},
    {"Ouragan", 44, R_FIGHTER, 55, 73, 130, 1, 10, W("20mm Cannon", "250kg Bomb", "Rocket Pods"), A(5, 0, 0, 2), A(0, 0), 0, 10, 0, 0, 0, MM(20), 0, MK_FR, L_JET_STRAIGHT},
    {"Mystere IV IDF", 44, R_FIGHTER, 56, 72, 150, 1, 11, W("30mm DEFA", "250kg Bomb", "Rocket Pods"), A(5, 0, 0, 2), A(0, 0), 0, 12, 0, 0, 0, MM(30), 0, MK_FR, L_JET_SWEPT},
    {"A-4 Ayit", 44, R_FIGHTER, 68, 115, 180, 1, 11, W("30mm DEFA", "500kg Bomb", "Cluster Bomb"), A(5, 0, 0, 2), A(0, 0), 0, 18, 0, 0, 0, MM(30), 0, MK_US, L_JET_SWEPT},
    {"F-4 Kurnass", 44, R_FIGHTER, 69, 104, 240, 2, 12, W("20mm M61 Vulcan", "Cluster Bomb", "AGM-65 Maverick"), A(6, 0, 0, 2), A(0, 0), 0, 30, 20, 0, 0, MM(20), 0, MK_US, L_JET_TWIN},
    {"Kfir C2", 44, R_FIGHTER, 76, 96, 210, 1, 13, W("30mm DEFA", "500kg Bomb", "Cluster Bomb"), A(5, 0, 0, 2), A(0, 0), 0, 24, 20, 0, 0, MM(30), 0, MK_LIST, L_JET_DELTA},
    {"F-16 Netz", 44, R_FIGHTER, 80, 120, 280, 1, 13, W("20mm M61 Vulcan", "GBU-12 Paveway", "AGM-65 Maverick"), A(6, 0, 0, 2), A(0, 0), 0, 40, 30, 0, 0, MM(20), 0, MK_US, L_JET_SINGLE},
    {"F-16I Sufa", 44, R_FIGHTER, 104, 125, 300, 2, 13, W("20mm M61 Vulcan", "GBU-12 Paveway", "AGM-65 Maverick"), A(6, 0, 0, 2), A(0, 0), 0, 44, 30, 0, 0, MM(20), 0, MK_US, L_JET_SINGLE},
    {"F-15I Ra'am", 44, R_FIGHTER, 98, 125, 320, 2, 13, W("20mm M61 Vulcan", "GBU-12 Paveway", "AGM-65 Maverick"), A(6, 0, 0, 2), A(0, 0), 0, 44, 30, 0, 0, MM(20), 0, MK_US, L_JET_TWIN},
    {"Piper Cub IDF", 50, R_SPOTTER, 48, 80, 30, 2, 8, W(), A(2, 0, 0, 1), A(0, 0), 0, 14, 0, 0, 0, 0, 0, MK_US, L_SPOTTER_PLANE},
    // Airborne lift.
    {"Dakota IDF", 60, R_AIRLIFT, 48, 100, 60, 3, 9, W(), A(2, 0, 0, 1), A(0, 0), 0, 10, 0, 0, 20, 0, 0, MK_US, L_TRANSPORT_PLANE},
    {"Noratlas IDF", 61, R_AIRLIFT, 59, 78, 90, 4, 10, W(), A(3, 0, 0, 1), A(0, 0), 0, 10, 0, 0, 230, 0, 0, MK_FR, L_TRANSPORT_PLANE},
    {"C-130 Karnaf", 61, R_AIRLIFT, 71, 125, 120, 5, 12, W(), A(4, 0, 0, 2), A(0, 0), 0, 10, 0, 0, 250, 0, 0, MK_US, L_TRANSPORT_PLANE},
    // Boats.
    {"LCM (IDF)", 41, R_LANDING, 50, 125, 40, 4, 0, W("12.7mm M2HB"), A(2, 1, 0, 0), A(0, 0), 0, 6, 0, 0, 250, MM(12.7), 0, MK_US, L_LANDING_CRAFT},
};

// Irregular forces: light vehicles with weapons mounted, captured armour, rockets and mortars.
const UnitSpec kIrreg[] = {
    {"Captured T-34", 159, R_TANK, 46, 100, 60, 4, 9, W("85mm ZiS-S-53", "Coax MG"), A(9, 5, 10, 2), A(0, 0), 0, 8, 0, 0, 0, MM(85), 0, MK_SU, L_TANK_T34},
    {"Captured T-55", 159, R_TANK, 62, 125, 90, 4, 9, W("100mm D-10T", "Coax MG", "12.7mm DShK"), A(18, 8, 21, 3), A(0, 0), 0, 10, 0, 0, 0, MM(100), 0, MK_SU, L_TANK_T54},
    {"Captured T-72", 159, R_TANK, 80, 125, 130, 3, 10, W("125mm 2A46", "Coax MG"), A(35, 8, 38, 3), A(45, 10), 0, 14, 0, 0, 0, MM(125), 0, MK_SU, L_TANK_T72},
    {"Captured BTR-60", 23, R_APC, 66, 125, 30, 3, 15, W("14.5mm KPV"), A(2, 1, 1, 1), A(0, 0), 0, 6, 0, 0, 12, MM(14.5), 0, MK_SU, L_APC_BTR},
    {"Captured BMP-1", 25, R_IFV, 70, 125, 55, 3, 12, W("73mm 2A28 Grom", "Coax MG"), A(4, 2, 4, 1), A(0, 0), 0, 8, 0, 0, 8, MM(73), 0, MK_SU, L_IFV_BMP},
    {"Technical DShK", 26, R_TECHNICAL, 46, 125, 14, 3, 22, W("12.7mm DShK"), A(0, 0, 0, 0), A(0, 0), 0, 6, 0, 0, 4, MM(12.7), 0, MK_IRREG, L_TECHNICAL},
    {"Technical ZU-23", 128, R_SPAA, 62, 125, 25, 4, 22, W("23mm ZU-23-2"), A(0, 0, 0, 0), A(0, 0), 0, 8, 0, 0, 0, MM(23), 0, MK_IRREG, L_TECHNICAL_AA},
    {"Technical SPG-9", 52, R_TD, 65, 125, 22, 3, 22, W("73mm SPG-9 RCL"), A(0, 0, 0, 0), A(0, 0), 0, 8, 0, 0, 0, MM(73), 0, MK_IRREG, L_TECHNICAL},
    {"Technical Milan", 52, R_TD, 80, 125, 40, 3, 22, W("Milan", "PK GPMG"), A(0, 0, 0, 0), A(0, 0), 0, 14, 0, 0, 0, 0, 0, MK_IRREG, L_TECHNICAL},
    {"Technical 107mm", 137, R_MRL, 70, 125, 30, 3, 20, W("107mm Rocket"), A(0, 0, 0, 0), A(0, 0), 0, 4, 0, 0, 0, MM(107), 0, MK_IRREG, L_TECHNICAL},
    {"Armoured Truck", 136, R_APC, 46, 125, 14, 2, 16, W("PK GPMG"), A(1, 1, 1, 0), A(0, 0), 0, 4, 0, 0, 12, 0, 0, MK_IRREG, L_TRUCK},
    {"Pickup Truck", 26, R_JEEP, 46, 125, 5, 1, 22, W(), A(0, 0, 0, 0), A(0, 0), 0, 0, 0, 0, 8, 0, 0, MK_IRREG, L_TECHNICAL},
    {"Cargo Truck", 27, R_TRUCK, 46, 125, 8, 1, 17, W(), A(0, 0, 0, 0), A(0, 0), 0, 0, 0, 0, 116, 0, 0, MK_IRREG, L_TRUCK},
    {"Ammo Truck", 56, R_AMMO, 46, 125, 12, 2, 17, W(), A(0, 0, 0, 0), A(0, 0), 0, 0, 0, 0, 0, 0, 0, MK_IRREG, L_TRUCK},
    {"Captured D-30", 154, R_GUN, 63, 125, 45, 7, 0, W("122mm Howitzer"), A(1, 0, 0, 0), A(0, 0), 0, 6, 0, 0, 0, MM(122), 0, MK_SU, L_GUN_FIELD},
    {"Captured 25pdr", 9, R_GUN, 46, 100, 30, 6, 0, W("25pdr OQF"), A(1, 0, 0, 0), A(0, 0), 0, 6, 0, 0, 0, MM(87.6), 0, MK_UK, L_GUN_LIGHT},
    {"Type 63 Rockets", 151, R_MRL, 65, 125, 30, 4, 0, W("107mm Rocket"), A(0, 0, 0, 0), A(0, 0), 0, 4, 0, 0, 0, MM(107), 0, MK_CN, L_MRL_TOWED},
    {"Grad-P Tube", 236, R_MRL, 66, 125, 20, 3, 0, W("122mm Rocket"), A(0, 0, 0, 0), A(0, 0), 0, 4, 0, 0, 0, MM(122), 0, MK_SU, L_MORTAR_HEAVY},
    {"ZPU-1 14.5mm", 8, R_AAGUN, 49, 125, 18, 3, 0, W("14.5mm KPV"), A(0, 0, 0, 0), A(0, 0), 0, 6, 0, 0, 0, MM(14.5), 0, MK_SU, L_AAGUN_LIGHT},
    {"Off-map Rockets", 31, R_OFFROCKET, 65, 125, 60, 3, 0, W("122mm Rocket"), A(0, 0, 0, 0), A(0, 0), 0, 4, 0, 0, 0, MM(122), 0, MK_SU, L_MRL_TRUCK},
    {"Off-map Mortars", 10, R_OFFMAP, 46, 125, 35, 6, 0, W("82mm Mortar"), A(0, 0, 0, 0), A(0, 0), 0, 4, 0, 0, 0, MM(82), 0, MK_SU, L_MORTAR_MEDIUM},
    {"Fishing Boat", 41, R_LANDING, 46, 125, 20, 3, 0, W("PK GPMG"), A(0, 0, 0, 0), A(0, 0), 0, 4, 0, 0, 212, 0, 0, MK_IRREG, L_PATROL_BOAT},
};
// clang-format on

} // namespace

// GetBlocList calls this for B_CHN. The table is private to its source file, so a new type has to
// be a row of that array for FindUnitSpec to see it. Rows of Soviet or American make say so, as
// T-34-85 (PLA) does with MK_SU and Willys (PLA) with MK_US; the rest hold MK_LIST and become
// MK_CN in MakerOfUnit. That works only if the caller passes the bloc under which the row was
// found: Type 59 passed with B_ISR would come out as MK_IL.
BlocList GetChnList() {
    // The count comes from the size of the array, so added or removed rows need no other edit, but
    // the macro must be given the array and not a pointer. The rows are constants that last for
    // the whole run, so the addresses FindUnitSpec returns into this list stay valid and may be
    // kept. They point at the shared rows themselves, and the same name found again in this list
    // gives the same address.
    return LIST(kChn);
}
// Names are the lookup keys and are compared whole, so "M101 105mm IDF" here and the "M101 105mm"
// that kUsmc fields are two different types. "Ammo Truck" also stands in the Chinese and irregular
// tables; this one starts in 48 with speed 18, the other two in 46 with speed 17, and passing
// B_ISR as the preferred bloc picks this one. Within a table a repeated name would hide the lower
// row, since the search stops at the first match. Changing a name breaks any nation table that
// refers to it by the old text.
BlocList GetIsrList() {
    // Spans of successive types overlap: Merkava Mk1 runs from 79 to 100, Mk2 from 83 to 115 and
    // Mk3 from 90, so in 90 all three are in service. FindUnitSpec does not look at years, unlike
    // ItemAt for the kits, so code that wants the types of one year has to test the first and last
    // year of each row itself. The table holds no foot units; those are built from kFoot and the
    // kits, and a search of these rows for "Rifle Sqd" finds nothing.
    return LIST(kIsr);
}
// Each irregular row names its maker and none holds MK_LIST, so MakerOfUnit returns the row's own
// value and never falls back on the bloc. Captured T-55 stays MK_SU, Captured 25pdr MK_UK and Type
// 63 Rockets MK_CN, while the technicals carry MK_IRREG outright. A row added with MK_LIST would
// resolve to MK_IRREG when looked up under B_IRREG, which suits an improvised vehicle but would
// lose the origin of a captured one.
BlocList GetIrregList() {
    // Range finder and stabiliser are 0 in all of these rows, and captured types can be rated
    // below the same vehicle in a regular army. Captured T-55 and the Israeli Tiran-5 share the
    // 100mm D-10T and steel armour of 18, 8, 21 and 3, but the captured one has speed 9 against
    // 10, fire control 10 against 14, range finder 0 against 6, stabiliser 0 against 3, and cost
    // 90 against 120. Keep such differences in mind when copying a row from one table to another.
    return LIST(kIrreg);
}
