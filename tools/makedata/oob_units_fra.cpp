// The types of the French army in the years of their service, with the types it adopted from
// other makers.
#include "oob_lists.h"

namespace {

// clang-format off
const UnitSpec kFra[] = {
    // Tanks.
    {"M4A1 Sherman Fr", 13, R_TANK, 46, 55, 75, 5, 9, W("75mm M3", "Coax MG", "12.7mm M2HB"), A(9, 4, 9, 2), A(0, 0), 0, 9, 0, 1, 0, MM(75), 0, MK_US, L_TANK_SHERMAN},
    {"Panther (Fr)", 13, R_TANK, 46, 50, 90, 5, 10, W("75mm KwK 42", "Coax MG"), A(14, 5, 12, 2), A(0, 0), 0, 11, 0, 0, 0, MM(75), 0, MK_DE, L_TANK_CROMWELL},
    {"M47 (Fr)", 13, R_TANK, 54, 70, 110, 5, 10, W("90mm M36", "Coax MG", "12.7mm M2HB"), A(14, 6, 15, 3), A(0, 0), 0, 13, 4, 2, 0, MM(90), 0, MK_US, L_TANK_PATTON},
    {"AMX-30", 59, R_TANK, 67, 90, 145, 4, 13, W("105mm CN-105-F1", "20mm M693", "Coax MG"), A(12, 4, 14, 2), A(0, 0), 0, 16, 4, 3, 0, MM(105), 0, MK_LIST, L_TANK_AMX30},
    {"AMX-30B2", 59, R_TANK, 82, 111, 170, 4, 13, W("105mm CN-105-F1", "20mm M693", "Coax MG"), A(12, 4, 14, 2), A(0, 0), 0, 26, 22, 6, 0, MM(105), 0, MK_LIST, L_TANK_AMX30},
    {"Leclerc", 59, R_TANK, 92, 125, 290, 3, 16, W("120mm CN120-26", "12.7mm M2HB", "Coax MG"), A(55, 10, 62, 5), A(100, 14), 0, 38, 28, 12, 0, MM(120), 0, MK_LIST, L_TANK_LEOPARD2},
    // Light tanks, reconnaissance and tank destroyers.
    {"M24 (Fr)", 12, R_LTANK, 46, 60, 55, 5, 12, W("75mm M6", "Coax MG", "12.7mm M2HB"), A(4, 2, 4, 1), A(0, 0), 0, 9, 0, 1, 0, MM(75), 0, MK_US, L_LTANK},
    {"AMX-13/75", 12, R_LTANK, 52, 70, 85, 3, 15, W("75mm SA 50", "Coax MG"), A(4, 2, 4, 1), A(0, 0), 0, 13, 0, 0, 0, MM(75), 0, MK_LIST, L_LTANK_AMX13},
    {"AMX-13/90", 12, R_LTANK, 66, 87, 95, 3, 15, W("90mm CN-90 F3", "Coax MG"), A(4, 2, 4, 1), A(0, 0), 0, 14, 0, 0, 0, MM(90), 0, MK_LIST, L_LTANK_AMX13},
    {"AMX-13 SS-11", 19, R_TD, 60, 80, 90, 3, 15, W("SS-11", "Coax MG"), A(4, 2, 4, 1), A(0, 0), 0, 14, 0, 0, 0, 0, 0, MK_LIST, L_LTANK_AMX13},
    {"Panhard EBR", 11, R_RECON, 51, 87, 60, 4, 19, W("75mm SA 50", "Coax MG"), A(3, 1, 3, 0), A(0, 0), 0, 11, 0, 0, 0, MM(75), 0, MK_LIST, L_ARMCAR_GUN},
    {"Panhard AML-90", 11, R_RECON, 61, 100, 55, 3, 18, W("90mm DEFA D921", "Coax MG"), A(2, 1, 2, 0), A(0, 0), 0, 12, 0, 0, 0, MM(90), 0, MK_LIST, L_ARMCAR_GUN},
    {"ERC-90 Sagaie", 11, R_RECON, 79, 115, 65, 3, 19, W("90mm DEFA D921", "Coax MG"), A(2, 1, 2, 0), A(0, 0), 0, 16, 10, 0, 0, MM(90), 0, MK_LIST, L_ARMCAR_GUN},
    {"AMX-10RC", 108, R_RECON, 81, 125, 130, 4, 18, W("105mm MECA F2", "Coax MG"), A(5, 3, 6, 1), A(0, 0), 0, 28, 22, 6, 0, MM(105), 0, MK_LIST, L_ARMCAR_HEAVY},
    {"VBL", 32, R_RECON, 90, 125, 35, 3, 20, W("12.7mm M2HB"), A(1, 1, 1, 0), A(0, 0), 0, 24, 0, 0, 0, MM(12.7), 0, MK_LIST, L_ARMCAR_SCOUT},
    {"VBL Milan", 52, R_TD, 90, 125, 70, 3, 20, W("Milan 2", "AA-52 GPMG"), A(1, 1, 1, 0), A(0, 0), 0, 24, 0, 0, 0, 0, 0, MK_LIST, L_ARMCAR_SCOUT},
    {"EBRC Jaguar", 108, R_RECON, 121, 125, 190, 3, 19, W("40mm CTA", "MMP", "Coax MG"), A(6, 4, 5, 2), A(9, 6), 0, 40, 28, 12, 0, MM(40), 0, MK_LIST, L_ARMCAR_HEAVY},
    {"VAB HOT", 52, R_TD, 80, 115, 90, 3, 18, W("HOT"), A(2, 1, 0, 1), A(0, 0), 0, 22, 0, 0, 0, 0, 0, MK_LIST, L_APC_WHEEL_BOX},
    // Carriers.
    {"M3 Halftrack Fr", 24, R_APC, 46, 62, 22, 2, 14, W("12.7mm M2HB"), A(1, 1, 0, 0), A(0, 0), 0, 6, 0, 0, 13, MM(12.7), 0, MK_US, L_HALFTRACK},
    {"AMX-VCI", 25, R_APC, 57, 85, 40, 3, 13, W("12.7mm M2HB"), A(3, 2, 1, 1), A(0, 0), 0, 8, 0, 0, 11, MM(12.7), 0, MK_LIST, L_APC_EARLY},
    {"AMX-10P", 25, R_IFV, 73, 108, 100, 3, 14, W("20mm M693", "Coax MG"), A(4, 2, 3, 1), A(0, 0), 0, 16, 0, 2, 8, MM(20), 0, MK_LIST, L_IFV_WEST},
    {"VAB", 23, R_APC, 76, 125, 40, 2, 18, W("12.7mm M2HB"), A(2, 1, 0, 1), A(0, 0), 0, 10, 0, 0, 11, MM(12.7), 0, MK_LIST, L_APC_WHEEL_BOX},
    {"VBCI", 237, R_IFV, 108, 125, 140, 3, 18, W("25mm M811", "Coax MG"), A(6, 5, 4, 2), A(10, 6), 0, 30, 22, 10, 9, MM(25), 0, MK_LIST, L_IFV_8X8},
    {"VBMR Griffon", 23, R_APC, 119, 125, 110, 2, 18, W("12.7mm M2HB"), A(5, 4, 0, 2), A(8, 6), 0, 30, 20, 0, 10, MM(12.7), 0, MK_LIST, L_IFV_8X8},
    // Artillery.
    {"M7 Priest (Fr)", 21, R_SPG, 46, 60, 70, 6, 10, W("105mm Howitzer"), A(6, 2, 0, 0), A(0, 0), 0, 8, 0, 0, 0, MM(105), 0, MK_US, L_SPG_OPEN},
    {"AMX Mk F3", 21, R_SPG, 62, 90, 100, 2, 14, W("155mm Howitzer"), A(2, 1, 0, 0), A(0, 0), 0, 10, 0, 0, 0, MM(155), 0, MK_LIST, L_SPG_OPEN},
    {"AuF1 155mm", 130, R_SPG, 80, 115, 140, 4, 13, W("155mm L39", "AA-52 GPMG"), A(3, 2, 3, 1), A(0, 0), 0, 14, 0, 0, 0, MM(155), 0, MK_LIST, L_SPG_TURRET_LONG},
    {"CAESAR", 21, R_SPG, 108, 125, 150, 5, 18, W("155mm L52"), A(1, 1, 0, 0), A(0, 0), 0, 24, 0, 0, 0, MM(155), 0, MK_LIST, L_SPG_WHEELED},
    {"HM2 105mm", 154, R_GUN, 46, 95, 45, 7, 0, W("105mm Howitzer"), A(1, 0, 0, 0), A(0, 0), 0, 8, 0, 0, 0, MM(105), 0, MK_LIST, L_GUN_LIGHT},
    {"Mle 50 155mm", 154, R_GUN, 52, 90, 65, 9, 0, W("155mm Howitzer"), A(1, 0, 0, 0), A(0, 0), 0, 8, 0, 0, 0, MM(155), 0, MK_LIST, L_GUN_HEAVY},
    {"TRF1 155mm", 154, R_GUN, 84, 115, 75, 8, 0, W("155mm L39"), A(1, 0, 0, 0), A(0, 0), 0, 12, 0, 0, 0, MM(155), 0, MK_LIST, L_GUN_HEAVY},
    {"LRM MLRS", 137, R_MRL, 90, 125, 180, 3, 12, W("227mm Rocket", "227mm GMLRS"), A(2, 1, 0, 0), A(0, 0), 0, 14, 0, 0, 0, MM(227), 0, MK_US, L_MRL_TRACKED},
    {"Off-map 155mm", 156, R_OFFMAP, 46, 125, 90, 8, 0, W("155mm Howitzer"), A(0, 0, 0, 0), A(0, 0), 0, 8, 0, 0, 0, MM(155), 0, MK_LIST, L_GUN_HEAVY},
    {"Off-map 105mm", 10, R_OFFMAP, 46, 125, 60, 6, 0, W("105mm Howitzer"), A(0, 0, 0, 0), A(0, 0), 0, 8, 0, 0, 0, MM(105), 0, MK_LIST, L_GUN_LIGHT},
    // Air defence.
    {"AMX-13 DCA", 22, R_SPAA, 64, 95, 80, 3, 14, W("30mm HS 831"), A(3, 2, 1, 1), A(0, 0), 0, 110, 0, 0, 0, MM(30), 0, MK_LIST, L_SPAA_TRACKED},
    {"Roland AMX-30", 30, R_SAM, 77, 108, 140, 3, 13, W("Roland"), A(10, 4, 0, 2), A(0, 0), 0, 120, 0, 0, 0, 0, 0, MK_LIST, L_SAM_TRACKED},
    {"Crotale", 30, R_SAM, 71, 108, 130, 3, 16, W("Crotale"), A(2, 1, 0, 0), A(0, 0), 0, 120, 0, 0, 0, 0, 0, MK_LIST, L_SAM_WHEELED},
    {"53T2 20mm", 8, R_AAGUN, 60, 125, 25, 3, 0, W("20mm M693"), A(0, 0, 0, 0), A(0, 0), 0, 8, 0, 0, 0, MM(20), 0, MK_LIST, L_AAGUN_LIGHT},
    {"Bofors 40mm Fr", 8, R_AAGUN, 46, 75, 30, 6, 0, W("40mm Bofors L60"), A(0, 0, 0, 0), A(0, 0), 0, 10, 0, 0, 0, MM(40), 0, MK_SE, L_AAGUN_HEAVY},
    // Trucks, light and engineer vehicles.
    {"GMC CCKW (Fr)", 27, R_TRUCK, 46, 75, 10, 1, 18, W(), A(0, 0, 0, 0), A(0, 0), 0, 0, 0, 0, 118, 0, 0, MK_US, L_TRUCK},
    {"Berliet GBC 8", 27, R_TRUCK, 59, 100, 11, 1, 19, W(), A(0, 0, 0, 0), A(0, 0), 0, 0, 0, 0, 120, 0, 0, MK_LIST, L_TRUCK},
    {"TRM 4000", 27, R_TRUCK, 72, 125, 12, 1, 20, W(), A(0, 0, 0, 0), A(0, 0), 0, 0, 0, 0, 120, 0, 0, MK_LIST, L_TRUCK_LIGHT},
    {"TRM 10000", 28, R_TRUCK, 85, 125, 14, 1, 20, W(), A(0, 0, 0, 0), A(0, 0), 0, 0, 0, 0, 130, 0, 0, MK_LIST, L_TRUCK_HEAVY},
    {"Hotchkiss Jeep", 26, R_JEEP, 46, 90, 6, 1, 22, W("AA-52 GPMG"), A(0, 0, 0, 0), A(0, 0), 0, 0, 0, 0, 4, 0, 0, MK_LIST, L_JEEP},
    {"Peugeot P4", 26, R_JEEP, 82, 125, 8, 1, 24, W("AA-52 GPMG"), A(0, 0, 0, 0), A(0, 0), 0, 0, 0, 0, 5, 0, 0, MK_LIST, L_JEEP},
    {"Ammo Truck", 56, R_AMMO, 46, 125, 14, 2, 18, W(), A(0, 0, 0, 0), A(0, 0), 0, 0, 0, 0, 0, 0, 0, MK_LIST, L_TRUCK},
    {"AMX-30 EBG", 37, R_ENGVEH, 89, 125, 110, 3, 13, W("AA-52 GPMG"), A(12, 4, 0, 2), A(0, 0), 0, 12, 0, 0, 0, 0, 0, MK_LIST, L_ENGINEER_TANK},
    {"VAB Observat.", 57, R_FOVEH, 78, 125, 50, 4, 18, W("AA-52 GPMG"), A(2, 1, 0, 1), A(0, 0), 0, 26, 20, 0, 0, 0, 0, MK_LIST, L_APC_WHEEL_BOX},
    {"Camion Bac", 48, R_FERRY, 46, 125, 30, 2, 18, W(), A(0, 0, 0, 0), A(0, 0), 0, 0, 0, 0, 0, 0, 0, MK_LIST, L_FERRY_TRUCK},
    {"Gillois Ferry", 41, R_LANDING, 65, 95, 35, 3, 6, W(), A(1, 1, 0, 0), A(0, 0), 0, 0, 0, 0, 250, 0, 0, MK_LIST, L_AMPHIB_FERRY},
    // Helicopters.
    {"H-34 Pirate", 53, R_TRHELO, 56, 75, 70, 3, 20, W("Door Gun", "Helo Rockets"), A(3, 0, 0, 0), A(0, 0), 0, 8, 0, 0, 13, 0, 0, MK_US, L_HELI_EARLY},
    {"Alouette II Fr", 204, R_LTHELO, 57, 90, 55, 2, 24, W("SS-11", "AA-52 GPMG"), A(3, 0, 0, 0), A(0, 0), 0, 10, 0, 0, 3, 0, 0, MK_LIST, L_HELI_SCOUT},
    {"Alouette III", 204, R_LTHELO, 60, 105, 60, 2, 24, W("SS-11", "AA-52 GPMG"), A(3, 0, 0, 0), A(0, 0), 0, 14, 0, 0, 4, 0, 0, MK_LIST, L_HELI_SCOUT},
    {"Gazelle HOT", 221, R_ATKHELO, 80, 125, 160, 2, 30, W("HOT", "20mm M693"), A(3, 0, 0, 1), A(0, 0), 0, 28, 18, 6, 0, 0, 0, MK_LIST, L_HELI_SCOUT},
    {"Tigre HAP", 203, R_ATKHELO, 108, 125, 260, 2, 30, W("30mm GIAT 30", "Helo Rockets", "Mistral"), A(8, 0, 0, 3), A(0, 0), 0, 40, 30, 10, 0, MM(30), 0, MK_LIST, L_HELI_ATTACK},
    {"Tigre HAD", 203, R_ATKHELO, 113, 125, 280, 2, 30, W("Hellfire", "30mm GIAT 30", "Helo Rockets"), A(8, 0, 0, 3), A(0, 0), 0, 42, 30, 10, 0, 0, 0, MK_LIST, L_HELI_ATTACK},
    {"Puma SA330", 53, R_TRHELO, 70, 125, 100, 3, 26, W("Door Gun"), A(4, 0, 0, 1), A(0, 0), 0, 14, 0, 0, 14, 0, 0, MK_LIST, L_HELI_UTILITY},
    {"Super Frelon", 205, R_TRHELO, 66, 110, 120, 4, 24, W("Door Gun"), A(5, 0, 0, 1), A(0, 0), 0, 12, 0, 0, 130, 0, 0, MK_LIST, L_HELI_HEAVY},
    // Aircraft.
    {"P-47 Thunderb.", 44, R_FIGHTER, 46, 60, 120, 1, 10, W("Aircraft MG", "250kg Bomb", "Rocket Pods"), A(5, 0, 0, 2), A(0, 0), 0, 10, 0, 0, 0, 0, 0, MK_US, L_PLANE_PROP},
    {"AD-4N Skyraider", 223, R_FIGHTER, 60, 75, 140, 1, 9, W("20mm Cannon", "500kg Bomb", "Napalm"), A(6, 0, 0, 3), A(0, 0), 0, 10, 0, 0, 0, MM(20), 0, MK_US, L_PLANE_PROP},
    {"SE.535 Mistral", 44, R_FIGHTER, 51, 61, 140, 1, 10, W("20mm Cannon", "250kg Bomb", "Rocket Pods"), A(5, 0, 0, 2), A(0, 0), 0, 10, 0, 0, 0, MM(20), 0, MK_LIST, L_JET_STRAIGHT},
    {"Mystere IV", 44, R_FIGHTER, 55, 80, 150, 1, 11, W("30mm DEFA", "250kg Bomb", "Rocket Pods"), A(5, 0, 0, 2), A(0, 0), 0, 12, 0, 0, 0, MM(30), 0, MK_LIST, L_JET_SWEPT},
    {"Mirage IIIE", 44, R_FIGHTER, 64, 94, 200, 1, 13, W("30mm DEFA", "500kg Bomb", "AS.37 Martel"), A(5, 0, 0, 2), A(0, 0), 0, 18, 0, 0, 0, MM(30), 0, MK_LIST, L_JET_DELTA},
    {"Mirage 5", 44, R_FIGHTER, 72, 94, 190, 1, 13, W("30mm DEFA", "500kg Bomb", "Rocket Pods"), A(5, 0, 0, 2), A(0, 0), 0, 18, 0, 0, 0, MM(30), 0, MK_LIST, L_JET_DELTA},
    {"Mirage F1", 44, R_FIGHTER, 74, 114, 220, 1, 13, W("30mm DEFA", "500kg Bomb", "AS-30L"), A(5, 0, 0, 2), A(0, 0), 0, 26, 20, 0, 0, MM(30), 0, MK_LIST, L_JET_SWEPT},
    {"Jaguar A", 44, R_FIGHTER, 73, 105, 220, 1, 12, W("30mm DEFA", "Cluster Bomb", "AS-30L"), A(5, 0, 0, 2), A(0, 0), 0, 28, 24, 0, 0, MM(30), 0, MK_LIST, L_JET_TWIN},
    {"Super Etendard", 44, R_FIGHTER, 78, 116, 210, 1, 12, W("30mm DEFA", "500kg Bomb", "Rocket Pods"), A(5, 0, 0, 2), A(0, 0), 0, 26, 20, 0, 0, MM(30), 0, MK_LIST, L_JET_SWEPT},
    {"Mirage 2000C", 44, R_FIGHTER, 84, 122, 240, 1, 14, W("30mm DEFA", "500kg Bomb", "Rocket Pods"), A(5, 0, 0, 2), A(0, 0), 0, 30, 24, 0, 0, MM(30), 0, MK_LIST, L_JET_DELTA},
    {"Mirage 2000D", 44, R_FIGHTER, 93, 125, 270, 2, 13, W("30mm DEFA", "GBU-12 Paveway", "AS-30L"), A(6, 0, 0, 2), A(0, 0), 0, 40, 30, 0, 0, MM(30), 0, MK_LIST, L_JET_DELTA},
    {"Rafale", 44, R_FIGHTER, 106, 125, 300, 1, 13, W("30mm GIAT 30", "GBU-12 Paveway", "AS-30L"), A(6, 0, 0, 2), A(0, 0), 0, 44, 30, 0, 0, MM(30), 0, MK_LIST, L_JET_CANARD},
    {"Broussard", 50, R_SPOTTER, 54, 90, 35, 2, 8, W(), A(2, 0, 0, 1), A(0, 0), 0, 16, 0, 0, 0, 0, 0, MK_LIST, L_SPOTTER_PLANE},
    // Airborne lift.
    {"AAC.1 Toucan", 60, R_AIRLIFT, 46, 60, 55, 3, 8, W(), A(2, 0, 0, 1), A(0, 0), 0, 10, 0, 0, 18, 0, 0, MK_LIST, L_TRANSPORT_PLANE},
    {"Nord Noratlas", 61, R_AIRLIFT, 53, 89, 90, 4, 10, W(), A(3, 0, 0, 1), A(0, 0), 0, 10, 0, 0, 230, 0, 0, MK_LIST, L_TRANSPORT_PLANE},
    {"C-160 Transall", 61, R_AIRLIFT, 67, 125, 110, 4, 11, W(), A(4, 0, 0, 2), A(0, 0), 0, 10, 0, 0, 245, 0, 0, MK_LIST, L_TRANSPORT_PLANE},
    // Boats.
    {"LCM-6 (Fr)", 41, R_LANDING, 46, 75, 35, 4, 0, W("12.7mm M2HB"), A(2, 1, 0, 0), A(0, 0), 0, 6, 0, 0, 240, MM(12.7), 0, MK_US, L_LANDING_CRAFT},
    {"CTM Landing Cr.", 41, R_LANDING, 66, 125, 40, 3, 0, W("12.7mm M2HB"), A(2, 1, 0, 0), A(0, 0), 0, 6, 0, 0, 250, MM(12.7), 0, MK_LIST, L_LANDING_CRAFT},
};
// clang-format on

} // namespace

// Works as GetEastList does, but for a table with another rule for makers. Rows in kFra write
// MK_LIST unless the type was taken over from another maker, which is then named: MK_US for the
// M47, MK_DE for the Panther, MK_SE for the Bofors gun. Keep that split when adding a type, and
// mark an adopted one in its name where the same vehicle may also stand in another table, as "M24
// (Fr)" and "M3 Halftrack Fr" do. The rows are grouped by kind of unit, from tanks to boats, while
// kEast is grouped by country.
BlocList GetFraList() {
    // Rows handed out here must fill the slots in order even when a type has nothing to put there:
    // trucks, ferries and transport planes still write an empty W() and zeros, since leaving one
    // out would shift the values after it. In each row the first of the two numbers after the role
    // is no larger than the second, as in 46, 55 for the first Sherman, and the second goes no
    // higher than 125. Names run to 15 characters at most, with some cut short to fit, such as
    // "CTM Landing Cr."; keep new ones within that length unless UnitSpec is known to take more.
    return LIST(kFra);
}
