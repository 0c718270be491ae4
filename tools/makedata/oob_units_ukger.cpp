// The types of the British Army and of the Bundeswehr in the years of their service, with the
// types each adopted from other makers.
#include "oob_lists.h"

namespace {

// clang-format off
const UnitSpec kUk[] = {
    // Tanks.
    {"Cromwell", 13, R_TANK, 46, 50, 65, 5, 12, W("75mm OQF", "Coax MG", "Vickers MG"), A(8, 4, 8, 2), A(0, 0), 0, 9, 0, 0, 0, MM(75), 0, MK_LIST, L_TANK_CROMWELL},
    {"Comet", 13, R_TANK, 46, 58, 80, 5, 12, W("77mm HV", "Coax MG"), A(10, 4, 10, 2), A(0, 0), 0, 11, 0, 0, 0, MM(77), 0, MK_LIST, L_TANK_CROMWELL},
    {"Centurion Mk3", 13, R_TANK, 48, 62, 110, 4, 9, W("20pdr OQF", "Coax MG"), A(15, 6, 16, 3), A(0, 0), 0, 14, 0, 4, 0, MM(84), 0, MK_LIST, L_TANK_CENTURION},
    {"Centurion Mk10", 59, R_TANK, 60, 75, 140, 4, 9, W("105mm L7A1", "Coax MG", "12.7mm M2HB"), A(16, 6, 18, 3), A(0, 0), 0, 16, 6, 5, 0, MM(105), 0, MK_LIST, L_TANK_CENTURION},
    {"Conqueror", 14, R_TANK, 55, 66, 150, 4, 7, W("120mm L1A2", "Coax MG"), A(20, 8, 24, 3), A(0, 0), 0, 14, 6, 3, 0, MM(120), 0, MK_LIST, L_TANK_HEAVY_WEST},
    {"Chieftain Mk5", 59, R_TANK, 67, 95, 170, 4, 9, W("120mm L11A5", "Coax MG", "L7A2 GPMG"), A(25, 7, 30, 3), A(0, 0), 0, 20, 20, 6, 0, MM(120), 0, MK_LIST, L_TANK_CHIEFTAIN},
    {"Challenger 1", 59, R_TANK, 83, 101, 230, 4, 11, W("120mm L11A5", "Coax MG", "L7A2 GPMG"), A(45, 9, 50, 4), A(80, 12), 0, 28, 24, 10, 0, MM(120), 0, MK_LIST, L_TANK_CHALLENGER},
    {"Challenger 2", 59, R_TANK, 98, 125, 285, 4, 11, W("120mm L30A1", "Coax MG", "L7A2 GPMG"), A(58, 11, 64, 5), A(105, 16), 0, 36, 28, 12, 0, MM(120), 0, MK_LIST, L_TANK_CHALLENGER},
    // Reconnaissance and tank destroyers.
    {"FV101 Scorpion", 12, R_LTANK, 72, 94, 70, 3, 16, W("76mm L23A1", "Coax MG"), A(3, 2, 3, 1), A(0, 0), 0, 14, 0, 0, 0, MM(76), 0, MK_LIST, L_LTANK_CVRT},
    {"FV107 Scimitar", 32, R_RECON, 73, 125, 75, 3, 16, W("30mm RARDEN", "Coax MG"), A(3, 2, 3, 1), A(0, 0), 0, 20, 0, 0, 0, MM(30), 0, MK_LIST, L_LTANK_CVRT},
    {"Daimler Arm.Car", 11, R_RECON, 46, 60, 25, 3, 15, W("Coax MG"), A(2, 1, 2, 0), A(0, 0), 0, 6, 0, 0, 0, 0, 0, MK_LIST, L_ARMCAR_EARLY},
    {"Ferret Scout", 32, R_RECON, 52, 95, 25, 2, 18, W("L7A2 GPMG"), A(2, 1, 1, 0), A(0, 0), 0, 8, 0, 0, 0, 0, 0, MK_LIST, L_ARMCAR_SCOUT},
    {"Saladin", 11, R_RECON, 58, 90, 45, 3, 16, W("76mm L5A1", "Coax MG"), A(3, 2, 3, 0), A(0, 0), 0, 10, 0, 0, 0, MM(76), 0, MK_LIST, L_ARMCAR_GUN},
    {"Fox Arm. Car", 11, R_RECON, 73, 93, 50, 3, 19, W("30mm RARDEN", "Coax MG"), A(2, 1, 2, 0), A(0, 0), 0, 18, 0, 0, 0, MM(30), 0, MK_LIST, L_ARMCAR_SCOUT},
    {"Jackal MWMIK", 11, R_RECON, 108, 125, 40, 3, 22, W("12.7mm M2HB", "L7A2 GPMG"), A(1, 1, 0, 0), A(0, 0), 0, 22, 20, 0, 0, MM(12.7), 0, MK_LIST, L_UTILITY_MODERN},
    {"FV438 Swingfire", 19, R_TD, 69, 93, 95, 3, 13, W("Swingfire", "L7A2 GPMG"), A(4, 3, 0, 1), A(0, 0), 0, 18, 0, 0, 0, 0, 0, MK_LIST, L_TD_ATGM_TRACKED},
    {"FV102 Striker", 19, R_TD, 75, 105, 90, 3, 16, W("Swingfire", "L7A2 GPMG"), A(3, 2, 0, 1), A(0, 0), 0, 20, 0, 0, 0, 0, 0, MK_LIST, L_TD_ATGM_TRACKED},
    // Carriers.
    {"Universal Carr.", 24, R_APC, 46, 58, 18, 2, 13, W("Bren LMG"), A(1, 1, 0, 0), A(0, 0), 0, 6, 0, 0, 5, 0, 0, MK_LIST, L_CARRIER_SMALL},
    {"Saracen", 23, R_APC, 53, 90, 30, 2, 15, W("L7A2 GPMG"), A(2, 1, 1, 0), A(0, 0), 0, 6, 0, 0, 11, 0, 0, MK_LIST, L_APC_WHEEL_BOX},
    {"FV432", 25, R_APC, 63, 125, 40, 2, 13, W("L7A2 GPMG"), A(4, 3, 0, 1), A(0, 0), 0, 8, 0, 0, 12, 0, 0, MK_LIST, L_APC_M113},
    {"AT105 Saxon", 23, R_APC, 83, 105, 40, 2, 17, W("L7A2 GPMG"), A(2, 2, 0, 1), A(0, 0), 0, 8, 0, 0, 10, 0, 0, MK_LIST, L_APC_WHEEL_BOX},
    {"Warrior", 25, R_IFV, 87, 125, 130, 3, 14, W("30mm RARDEN", "Coax MG"), A(8, 4, 7, 2), A(12, 5), 0, 26, 20, 4, 7, MM(30), 0, MK_LIST, L_IFV_WEST},
    {"Mastiff PPV", 217, R_APC, 106, 125, 60, 2, 16, W("12.7mm M2HB"), A(4, 4, 0, 1), A(0, 0), 0, 20, 0, 0, 8, MM(12.7), 0, MK_LIST, L_MRAP},
    // Artillery.
    {"Sexton 25pdr", 21, R_SPG, 46, 56, 55, 6, 10, W("25pdr OQF"), A(3, 2, 0, 0), A(0, 0), 0, 8, 0, 0, 0, MM(87.6), 0, MK_CA, L_SPG_OPEN},
    {"Abbot 105mm", 130, R_SPG, 65, 95, 95, 4, 12, W("105mm Howitzer"), A(3, 2, 2, 1), A(0, 0), 0, 10, 0, 0, 0, MM(105), 0, MK_LIST, L_SPG_TURRET_WEST},
    {"M109 (UK)", 130, R_SPG, 65, 95, 115, 6, 11, W("155mm Howitzer"), A(3, 2, 3, 1), A(0, 0), 0, 10, 0, 0, 0, MM(155), 0, MK_US, L_SPG_TURRET_WEST},
    {"AS-90", 130, R_SPG, 92, 125, 160, 5, 12, W("155mm L39", "12.7mm M2HB"), A(4, 2, 4, 1), A(0, 0), 0, 18, 0, 0, 0, MM(155), 0, MK_LIST, L_SPG_TURRET_LONG},
    {"25pdr Gun", 9, R_GUN, 46, 75, 35, 6, 0, W("25pdr OQF"), A(1, 0, 0, 0), A(0, 0), 0, 8, 0, 0, 0, MM(87.6), 0, MK_LIST, L_GUN_LIGHT},
    {"5.5in Gun", 9, R_GUN, 46, 80, 55, 9, 0, W("5.5in BL Gun"), A(1, 0, 0, 0), A(0, 0), 0, 8, 0, 0, 0, MM(139.7), 0, MK_LIST, L_GUN_HEAVY},
    {"L118 Light Gun", 154, R_GUN, 76, 125, 55, 6, 0, W("105mm Howitzer"), A(1, 0, 0, 0), A(0, 0), 0, 12, 0, 0, 0, MM(105), 0, MK_LIST, L_GUN_LIGHT},
    {"FH70 155mm", 154, R_GUN, 78, 105, 70, 8, 0, W("155mm L39"), A(1, 0, 0, 0), A(0, 0), 0, 10, 0, 0, 0, MM(155), 0, MK_LIST, L_GUN_HEAVY},
    {"17pdr AT Gun", 6, R_ATGUN, 46, 56, 30, 6, 0, W("17pdr OQF"), A(1, 0, 0, 0), A(0, 0), 0, 10, 0, 0, 0, MM(76.2), 0, MK_LIST, L_GUN_AT},
    {"M270 MLRS (UK)", 137, R_MRL, 84, 125, 180, 3, 12, W("227mm Rocket", "227mm GMLRS"), A(2, 1, 0, 0), A(0, 0), 0, 14, 0, 0, 0, MM(227), 0, MK_US, L_MRL_TRACKED},
    {"Off-map 25pdr", 10, R_OFFMAP, 46, 80, 50, 6, 0, W("25pdr OQF"), A(0, 0, 0, 0), A(0, 0), 0, 8, 0, 0, 0, MM(87.6), 0, MK_LIST, L_GUN_LIGHT},
    {"Off-map 155mm", 156, R_OFFMAP, 60, 125, 90, 8, 0, W("155mm Howitzer"), A(0, 0, 0, 0), A(0, 0), 0, 8, 0, 0, 0, MM(155), 0, MK_LIST, L_GUN_HEAVY},
    // Air defence.
    {"Crusader AA", 22, R_SPAA, 46, 55, 45, 4, 12, W("40mm Bofors L60"), A(3, 2, 1, 0), A(0, 0), 0, 8, 0, 0, 0, MM(40), 0, MK_LIST, L_SPAA_TRACKED},
    {"40mm Bofors", 8, R_AAGUN, 46, 80, 30, 6, 0, W("40mm Bofors L60"), A(0, 0, 0, 0), A(0, 0), 0, 10, 0, 0, 0, MM(40), 0, MK_SE, L_AAGUN_HEAVY},
    {"Rapier FSA", 16, R_SAM, 71, 121, 120, 5, 0, W("Rapier"), A(0, 0, 0, 0), A(0, 0), 0, 110, 0, 0, 0, 0, 0, MK_LIST, L_SAM_TOWED},
    {"Stormer HVM", 30, R_SAM, 97, 125, 130, 3, 14, W("Starstreak", "L7A2 GPMG"), A(4, 2, 1, 1), A(0, 0), 0, 50, 0, 0, 0, 0, 0, MK_LIST, L_SAM_TRACKED},
    // Trucks, light and engineer vehicles.
    {"Bedford QL", 27, R_TRUCK, 46, 60, 9, 1, 17, W(), A(0, 0, 0, 0), A(0, 0), 0, 0, 0, 0, 116, 0, 0, MK_LIST, L_TRUCK},
    {"Bedford RL", 27, R_TRUCK, 52, 95, 11, 1, 19, W(), A(0, 0, 0, 0), A(0, 0), 0, 0, 0, 0, 118, 0, 0, MK_LIST, L_TRUCK},
    {"Bedford MK", 27, R_TRUCK, 70, 110, 12, 1, 20, W(), A(0, 0, 0, 0), A(0, 0), 0, 0, 0, 0, 120, 0, 0, MK_LIST, L_TRUCK},
    {"MAN SV Truck", 28, R_TRUCK, 108, 125, 15, 1, 20, W(), A(0, 0, 0, 0), A(0, 0), 0, 0, 0, 0, 130, 0, 0, MK_DE, L_TRUCK_HEAVY},
    {"Land Rover", 26, R_JEEP, 49, 125, 7, 1, 22, W("L7A2 GPMG"), A(0, 0, 0, 0), A(0, 0), 0, 0, 0, 0, 5, 0, 0, MK_LIST, L_JEEP},
    {"Ammo Truck", 56, R_AMMO, 46, 125, 14, 2, 18, W(), A(0, 0, 0, 0), A(0, 0), 0, 0, 0, 0, 0, 0, 0, MK_LIST, L_TRUCK},
    {"Churchill AVRE", 37, R_ENGVEH, 46, 63, 100, 5, 8, W("Coax MG"), A(15, 7, 15, 3), A(0, 0), 0, 8, 0, 0, 0, 0, 0, MK_LIST, L_ENGINEER_TANK},
    {"Centurion AVRE", 37, R_ENGVEH, 63, 95, 110, 4, 9, W("165mm L9A1", "Coax MG"), A(16, 6, 18, 3), A(0, 0), 0, 10, 0, 0, 0, MM(165), 0, MK_LIST, L_ENGINEER_TANK},
    {"Trojan AVRE", 37, R_ENGVEH, 107, 125, 150, 3, 11, W("L7A2 GPMG"), A(45, 9, 0, 4), A(80, 12), 0, 20, 0, 0, 0, 0, 0, MK_LIST, L_ENGINEER_TANK},
    {"FV432 FOO", 57, R_FOVEH, 65, 125, 55, 4, 13, W("L7A2 GPMG"), A(4, 3, 0, 1), A(0, 0), 0, 26, 20, 0, 0, 0, 0, MK_LIST, L_APC_M113},
    {"Bridging Lorry", 48, R_FERRY, 46, 125, 30, 2, 17, W(), A(0, 0, 0, 0), A(0, 0), 0, 0, 0, 0, 0, 0, 0, MK_LIST, L_FERRY_TRUCK},
    // Helicopters.
    {"Sioux AH1", 204, R_LTHELO, 64, 78, 55, 2, 24, W("L7A2 GPMG"), A(3, 0, 0, 0), A(0, 0), 0, 10, 0, 0, 2, 0, 0, MK_LIST, L_HELI_SCOUT},
    {"Scout AH1", 204, R_LTHELO, 63, 94, 75, 2, 24, W("SS-11", "L7A2 GPMG"), A(3, 0, 0, 0), A(0, 0), 0, 14, 0, 0, 4, 0, 0, MK_LIST, L_HELI_SCOUT},
    {"Gazelle AH1", 204, R_LTHELO, 74, 122, 65, 2, 28, W("L7A2 GPMG"), A(3, 0, 0, 0), A(0, 0), 0, 20, 0, 0, 3, 0, 0, MK_FR, L_HELI_SCOUT},
    {"Lynx AH7", 221, R_ATKHELO, 78, 118, 170, 2, 28, W("BGM-71 TOW", "L7A2 GPMG"), A(5, 0, 0, 2), A(0, 0), 0, 28, 18, 6, 0, 0, 0, MK_LIST, L_HELI_UTILITY},
    {"Apache AH1", 203, R_ATKHELO, 101, 124, 260, 2, 30, W("Hellfire", "Helo Rockets", "30mm M230"), A(8, 0, 0, 3), A(0, 0), 0, 40, 30, 10, 0, 0, 0, MK_US, L_HELI_ATTACK},
    {"Wessex HC2", 53, R_TRHELO, 64, 103, 80, 3, 22, W("Door Gun"), A(3, 0, 0, 0), A(0, 0), 0, 8, 0, 0, 13, 0, 0, MK_LIST, L_HELI_EARLY},
    {"Puma HC1", 53, R_TRHELO, 71, 125, 100, 3, 26, W("Door Gun"), A(4, 0, 0, 1), A(0, 0), 0, 14, 0, 0, 14, 0, 0, MK_FR, L_HELI_UTILITY},
    {"Chinook HC1", 205, R_TRHELO, 80, 125, 150, 4, 24, W("Door Gun"), A(6, 0, 0, 2), A(0, 0), 0, 12, 0, 0, 140, 0, 0, MK_US, L_HELI_TANDEM},
    // Aircraft.
    {"Tempest II", 44, R_FIGHTER, 46, 51, 110, 1, 10, W("20mm Cannon", "Rocket Pods", "250kg Bomb"), A(5, 0, 0, 2), A(0, 0), 0, 9, 0, 0, 0, MM(20), 0, MK_LIST, L_PLANE_PROP},
    {"Sea Fury FB11", 44, R_FIGHTER, 47, 55, 120, 1, 10, W("20mm Cannon", "Rocket Pods", "250kg Bomb"), A(5, 0, 0, 2), A(0, 0), 0, 9, 0, 0, 0, MM(20), 0, MK_LIST, L_PLANE_PROP},
    {"Vampire FB5", 44, R_FIGHTER, 49, 58, 130, 1, 10, W("20mm Cannon", "Rocket Pods", "250kg Bomb"), A(5, 0, 0, 2), A(0, 0), 0, 10, 0, 0, 0, MM(20), 0, MK_LIST, L_JET_STRAIGHT},
    {"Meteor F8", 44, R_FIGHTER, 50, 60, 130, 1, 11, W("20mm Cannon", "Rocket Pods", "250kg Bomb"), A(5, 0, 0, 2), A(0, 0), 0, 10, 0, 0, 0, MM(20), 0, MK_LIST, L_JET_STRAIGHT},
    {"Venom FB4", 44, R_FIGHTER, 52, 62, 140, 1, 11, W("20mm Cannon", "Rocket Pods", "250kg Bomb"), A(5, 0, 0, 2), A(0, 0), 0, 11, 0, 0, 0, MM(20), 0, MK_LIST, L_JET_STRAIGHT},
    {"Hunter F6", 44, R_FIGHTER, 56, 70, 160, 1, 12, W("30mm ADEN", "Rocket Pods", "500kg Bomb"), A(5, 0, 0, 2), A(0, 0), 0, 12, 0, 0, 0, MM(30), 0, MK_LIST, L_JET_SWEPT},
    {"Hunter FGA9", 44, R_FIGHTER, 60, 72, 170, 1, 12, W("30mm ADEN", "Rocket Pods", "500kg Bomb"), A(5, 0, 0, 2), A(0, 0), 0, 14, 0, 0, 0, MM(30), 0, MK_LIST, L_JET_SWEPT},
    {"Buccaneer S2", 44, R_FIGHTER, 62, 94, 220, 2, 12, W("500kg Bomb", "Cluster Bomb", "AS.37 Martel"), A(6, 0, 0, 2), A(0, 0), 0, 24, 20, 0, 0, 0, 0, MK_LIST, L_JET_TWIN},
    {"Harrier GR3", 44, R_FIGHTER, 69, 94, 220, 1, 11, W("30mm ADEN", "Cluster Bomb", "Rocket Pods"), A(5, 0, 0, 2), A(0, 0), 0, 24, 20, 0, 0, MM(30), 0, MK_LIST, L_JET_HARRIER},
    {"Jaguar GR1", 44, R_FIGHTER, 74, 107, 220, 1, 12, W("30mm ADEN", "Cluster Bomb", "500kg Bomb"), A(5, 0, 0, 2), A(0, 0), 0, 28, 24, 0, 0, MM(30), 0, MK_LIST, L_JET_TWIN},
    {"Harrier GR7", 44, R_FIGHTER, 90, 111, 250, 1, 11, W("Cluster Bomb", "GBU-12 Paveway", "AGM-65 Maverick"), A(5, 0, 0, 2), A(0, 0), 0, 34, 24, 0, 0, 0, 0, MK_LIST, L_JET_HARRIER},
    {"Tornado GR4", 44, R_FIGHTER, 82, 119, 280, 2, 13, W("27mm BK-27", "GBU-12 Paveway", "ALARM"), A(6, 0, 0, 2), A(0, 0), 0, 40, 30, 0, 0, MM(27), 0, MK_LIST, L_JET_SWING},
    {"Typhoon FGR4", 44, R_FIGHTER, 108, 125, 310, 1, 14, W("27mm BK-27", "Brimstone", "GBU-12 Paveway"), A(6, 0, 0, 2), A(0, 0), 0, 46, 32, 0, 0, MM(27), 0, MK_LIST, L_JET_CANARD},
    {"Canberra Raid", 62, R_BOMBER, 51, 80, 300, 3, 10, W("Heavy Bombload"), A(8, 0, 0, 3), A(0, 0), 0, 12, 0, 0, 0, 0, 0, MK_LIST, L_BOMBER_JET},
    {"Auster AOP", 50, R_SPOTTER, 46, 66, 35, 2, 8, W(), A(2, 0, 0, 1), A(0, 0), 0, 16, 0, 0, 0, 0, 0, MK_LIST, L_SPOTTER_PLANE},
    // Airborne lift.
    {"Horsa Glider", 47, R_GLIDER, 46, 50, 30, 2, 8, W(), A(1, 0, 0, 0), A(0, 0), 0, 10, 0, 0, 130, 0, 0, MK_LIST, L_GLIDER},
    {"Dakota C3", 60, R_AIRLIFT, 46, 70, 60, 3, 9, W(), A(2, 0, 0, 1), A(0, 0), 0, 10, 0, 0, 20, 0, 0, MK_LIST, L_TRANSPORT_PLANE},
    {"Hastings C1", 61, R_AIRLIFT, 48, 68, 90, 5, 10, W(), A(3, 0, 0, 1), A(0, 0), 0, 10, 0, 0, 135, 0, 0, MK_LIST, L_TRANSPORT_PLANE},
    {"Beverley C1", 61, R_AIRLIFT, 56, 67, 100, 5, 9, W(), A(3, 0, 0, 1), A(0, 0), 0, 10, 0, 0, 245, 0, 0, MK_LIST, L_TRANSPORT_PLANE},
    {"Hercules C1", 61, R_AIRLIFT, 67, 125, 120, 5, 12, W(), A(4, 0, 0, 2), A(0, 0), 0, 10, 0, 0, 250, 0, 0, MK_LIST, L_TRANSPORT_PLANE},
    // Boats.
    {"LCM Mk7", 41, R_LANDING, 46, 90, 40, 4, 0, W("L7A2 GPMG"), A(2, 1, 0, 0), A(0, 0), 0, 6, 0, 0, 250, 0, 0, MK_LIST, L_LANDING_CRAFT},
    {"LCVP Mk5", 41, R_LANDING, 91, 125, 35, 3, 0, W("L7A2 GPMG"), A(2, 1, 0, 0), A(0, 0), 0, 8, 0, 0, 235, 0, 0, MK_LIST, L_LANDING_CRAFT},
};

// Same positional column order as kUk, so a new value must go in the same slot in every row. The
// two numbers after the R_ code are the years of service counted from 1900, which is why they run
// past 99: Leopard 2 has 79 and 95, for 1979 to 1995. No row starts before 56 or ends after 125.
// Successors may overlap, as Leopard 2A4 (85 to 110) does with 2A5 (98 to 125). MM() repeats the
// bore named by the first weapon, so Marder 1 takes MM(20) from its Rh202 and not Milan; rows
// whose first weapon names no bore hold 0.
const UnitSpec kGer[] = {
    // Tanks.
    {"M47 (Bw)", 13, R_TANK, 56, 70, 110, 5, 10, W("90mm M36", "Coax MG"), A(14, 6, 15, 3), A(0, 0), 0, 13, 4, 2, 0, MM(90), 0, MK_US, L_TANK_PATTON},
    {"M48A2G", 13, R_TANK, 58, 80, 125, 4, 10, W("90mm M41", "Coax MG", "12.7mm M2HB"), A(16, 7, 17, 3), A(0, 0), 0, 14, 6, 3, 0, MM(90), 0, MK_US, L_TANK_PATTON},
    {"M48A2GA2", 59, R_TANK, 78, 93, 140, 4, 10, W("105mm L7A3", "Coax MG", "MG3 GPMG"), A(16, 7, 17, 3), A(0, 0), 0, 18, 8, 3, 0, MM(105), 0, MK_US, L_TANK_PATTON},
    {"Leopard 1A1", 59, R_TANK, 65, 90, 150, 4, 14, W("105mm L7A3", "Coax MG", "MG3 GPMG"), A(10, 4, 12, 2), A(0, 0), 0, 18, 8, 6, 0, MM(105), 0, MK_LIST, L_TANK_LEOPARD1},
    {"Leopard 1A5", 59, R_TANK, 87, 103, 175, 4, 14, W("105mm L7A3", "Coax MG", "MG3 GPMG"), A(12, 5, 16, 2), A(14, 6), 0, 28, 24, 10, 0, MM(105), 0, MK_LIST, L_TANK_LEOPARD1},
    {"Leopard 2", 59, R_TANK, 79, 95, 240, 4, 15, W("120mm Rh L44", "Coax MG", "MG3 GPMG"), A(46, 9, 52, 4), A(80, 12), 0, 30, 26, 11, 0, MM(120), 0, MK_LIST, L_TANK_LEOPARD2},
    {"Leopard 2A4", 59, R_TANK, 85, 110, 250, 4, 15, W("120mm Rh L44", "Coax MG", "MG3 GPMG"), A(48, 9, 55, 4), A(85, 12), 0, 32, 26, 11, 0, MM(120), 0, MK_LIST, L_TANK_LEOPARD2},
    {"Leopard 2A5", 59, R_TANK, 98, 125, 280, 4, 15, W("120mm Rh L44", "Coax MG", "MG3 GPMG"), A(56, 10, 68, 5), A(100, 14), 0, 36, 28, 12, 0, MM(120), 0, MK_LIST, L_TANK_LEOPARD2},
    {"Leopard 2A6", 59, R_TANK, 101, 125, 300, 4, 15, W("120mm Rh L55", "Coax MG", "MG3 GPMG"), A(60, 10, 72, 5), A(110, 14), 0, 37, 28, 12, 0, MM(120), 0, MK_LIST, L_TANK_LEOPARD2},
    // Tank destroyers and reconnaissance.
    {"Kanonenjagdpz.", 18, R_TD, 66, 90, 95, 4, 13, W("90mm Bk 90", "MG3 GPMG"), A(15, 5, 0, 2), A(0, 0), 0, 14, 0, 0, 0, MM(90), 0, MK_LIST, L_TD_CASEMATE},
    {"Raketenjagdpz 2", 19, R_TD, 67, 82, 95, 4, 13, W("SS-11", "MG3 GPMG"), A(15, 5, 0, 2), A(0, 0), 0, 16, 0, 0, 0, 0, 0, MK_LIST, L_TD_CASEMATE},
    {"Jaguar 1", 19, R_TD, 78, 100, 110, 4, 14, W("HOT", "MG3 GPMG"), A(15, 5, 0, 2), A(0, 0), 0, 22, 0, 0, 0, 0, 0, MK_LIST, L_TD_CASEMATE},
    {"Jaguar 2", 19, R_TD, 83, 100, 110, 4, 14, W("BGM-71 TOW", "MG3 GPMG"), A(15, 5, 0, 2), A(0, 0), 0, 22, 0, 0, 0, 0, 0, MK_LIST, L_TD_CASEMATE},
    {"Wiesel 1 TOW", 19, R_TD, 90, 125, 80, 2, 16, W("BGM-71 TOW"), A(2, 1, 0, 1), A(0, 0), 0, 24, 0, 0, 0, 0, 0, MK_LIST, L_TD_ATGM_TRACKED},
    {"SPz 11-2 Kurz", 32, R_RECON, 59, 80, 40, 3, 15, W("20mm HS.820"), A(3, 2, 2, 1), A(0, 0), 0, 10, 0, 0, 0, MM(20), 0, MK_FR, L_RECON_TRACKED},
    {"Luchs", 11, R_RECON, 75, 109, 70, 4, 19, W("20mm Rh202", "MG3 GPMG"), A(3, 2, 2, 1), A(0, 0), 0, 20, 0, 2, 0, MM(20), 0, MK_LIST, L_ARMCAR_HEAVY},
    {"Fennek", 32, R_RECON, 103, 125, 70, 3, 20, W("12.7mm M2HB"), A(3, 2, 1, 1), A(0, 0), 0, 40, 24, 0, 0, MM(12.7), 0, MK_LIST, L_ARMCAR_SCOUT},
    // Carriers.
    {"SPz 12-3", 25, R_IFV, 59, 80, 60, 3, 13, W("20mm HS.820"), A(4, 2, 3, 1), A(0, 0), 0, 10, 0, 0, 5, MM(20), 0, MK_CH, L_APC_EARLY},
    {"Marder 1", 25, R_IFV, 71, 125, 120, 3, 14, W("20mm Rh202", "Milan", "MG3 GPMG"), A(7, 3, 4, 1), A(0, 0), 0, 22, 0, 4, 6, MM(20), 0, MK_LIST, L_IFV_WEST},
    {"Puma SPz", 25, R_IFV, 115, 125, 210, 3, 15, W("30mm MK 30-2", "Spike-LR", "MG4 LMG"), A(12, 8, 8, 3), A(20, 12), 0, 38, 28, 12, 6, MM(30), 0, MK_LIST, L_APC_HEAVY},
    {"M113 (Bw)", 25, R_APC, 62, 115, 40, 2, 14, W("MG3 GPMG"), A(4, 3, 0, 1), A(0, 0), 0, 8, 0, 0, 12, 0, 0, MK_US, L_APC_M113},
    {"TPz Fuchs", 23, R_APC, 79, 125, 50, 2, 18, W("MG3 GPMG"), A(3, 2, 0, 1), A(0, 0), 0, 10, 0, 0, 10, 0, 0, MK_LIST, L_APC_WHEEL_BOX},
    {"Boxer", 23, R_APC, 111, 125, 110, 3, 18, W("40mm GMW", "12.7mm M2HB"), A(8, 6, 0, 2), A(12, 8), 0, 30, 20, 0, 8, MM(40), 0, MK_LIST, L_IFV_8X8},
    // Artillery.
    {"M109G", 130, R_SPG, 64, 90, 120, 6, 11, W("155mm Howitzer", "MG3 GPMG"), A(3, 2, 3, 1), A(0, 0), 0, 12, 0, 0, 0, MM(155), 0, MK_US, L_SPG_TURRET_WEST},
    {"M109A3G", 130, R_SPG, 83, 107, 130, 6, 11, W("155mm L39", "MG3 GPMG"), A(3, 2, 3, 1), A(0, 0), 0, 14, 0, 0, 0, MM(155), 0, MK_US, L_SPG_TURRET_LONG},
    {"PzH 2000", 130, R_SPG, 98, 125, 180, 5, 13, W("155mm L52", "MG3 GPMG"), A(4, 3, 5, 2), A(0, 0), 0, 22, 0, 0, 0, MM(155), 0, MK_LIST, L_SPG_TURRET_LONG},
    {"M110A2 (Bw)", 21, R_SPG, 64, 93, 140, 5, 10, W("203mm Howitzer"), A(2, 1, 0, 0), A(0, 0), 0, 8, 0, 0, 0, MM(203), 0, MK_US, L_SPG_OPEN},
    {"M101 (Bw)", 154, R_GUN, 56, 90, 45, 7, 0, W("105mm Howitzer"), A(1, 0, 0, 0), A(0, 0), 0, 8, 0, 0, 0, MM(105), 0, MK_US, L_GUN_LIGHT},
    {"FH155-1", 154, R_GUN, 78, 105, 70, 8, 0, W("155mm L39"), A(1, 0, 0, 0), A(0, 0), 0, 10, 0, 0, 0, MM(155), 0, MK_LIST, L_GUN_HEAVY},
    {"LARS 110mm", 137, R_MRL, 69, 98, 90, 3, 16, W("110mm LARS Rkt"), A(0, 0, 0, 0), A(0, 0), 0, 8, 0, 0, 0, MM(110), 0, MK_LIST, L_MRL_TRUCK},
    {"MARS MLRS", 137, R_MRL, 90, 125, 180, 3, 12, W("227mm Rocket", "Minelet Rocket"), A(2, 1, 0, 0), A(0, 0), 0, 14, 0, 0, 0, MM(227), 0, MK_US, L_MRL_TRACKED},
    {"Off-map 155mm", 156, R_OFFMAP, 56, 125, 90, 8, 0, W("155mm Howitzer"), A(0, 0, 0, 0), A(0, 0), 0, 8, 0, 0, 0, MM(155), 0, MK_LIST, L_GUN_HEAVY},
    {"Off-map 105mm", 10, R_OFFMAP, 56, 125, 60, 6, 0, W("105mm Howitzer"), A(0, 0, 0, 0), A(0, 0), 0, 8, 0, 0, 0, MM(105), 0, MK_LIST, L_GUN_LIGHT},
    // Air defence.
    {"M42 (Bw)", 22, R_SPAA, 56, 78, 70, 5, 13, W("40mm Bofors L60", "MG3 GPMG"), A(3, 2, 1, 0), A(0, 0), 0, 14, 0, 0, 0, MM(40), 0, MK_US, L_SPAA_TRACKED},
    {"Gepard", 22, R_SPAA, 76, 110, 150, 3, 14, W("35mm Oerlikon"), A(10, 4, 4, 2), A(0, 0), 0, 130, 20, 6, 0, MM(35), 0, MK_LIST, L_SPAA_TRACKED},
    {"Roland SAM", 30, R_SAM, 81, 105, 140, 3, 14, W("Roland"), A(7, 3, 0, 1), A(0, 0), 0, 120, 0, 0, 0, 0, 0, MK_LIST, L_SAM_TRACKED},
    {"Ozelot LeFlaSys", 30, R_SAM, 101, 125, 110, 2, 16, W("FIM-92 Stinger"), A(2, 1, 0, 1), A(0, 0), 0, 60, 0, 0, 0, 0, 0, MK_LIST, L_SAM_TRACKED},
    {"Bofors L70 (Bw)", 8, R_AAGUN, 59, 90, 35, 6, 0, W("40mm Bofors AA"), A(0, 0, 0, 0), A(0, 0), 0, 12, 0, 0, 0, MM(40), 0, MK_SE, L_AAGUN_HEAVY},
    {"FlaK 20mm Twin", 8, R_AAGUN, 70, 110, 25, 4, 0, W("20mm FlaK"), A(0, 0, 0, 0), A(0, 0), 0, 8, 0, 0, 0, MM(20), 0, MK_LIST, L_AAGUN_LIGHT},
    // Trucks, light and engineer vehicles.
    {"Unimog 404", 27, R_TRUCK, 56, 95, 9, 1, 20, W(), A(0, 0, 0, 0), A(0, 0), 0, 0, 0, 0, 112, 0, 0, MK_LIST, L_TRUCK_LIGHT},
    {"MAN 5t Truck", 27, R_TRUCK, 76, 125, 12, 1, 20, W(), A(0, 0, 0, 0), A(0, 0), 0, 0, 0, 0, 120, 0, 0, MK_LIST, L_TRUCK},
    {"MAN 10t Truck", 28, R_TRUCK, 76, 125, 14, 1, 20, W(), A(0, 0, 0, 0), A(0, 0), 0, 0, 0, 0, 130, 0, 0, MK_LIST, L_TRUCK_HEAVY},
    {"DKW Munga", 26, R_JEEP, 56, 68, 6, 1, 22, W("MG3 GPMG"), A(0, 0, 0, 0), A(0, 0), 0, 0, 0, 0, 4, 0, 0, MK_LIST, L_JEEP},
    {"VW Iltis", 26, R_JEEP, 78, 103, 7, 1, 24, W("MG3 GPMG"), A(0, 0, 0, 0), A(0, 0), 0, 0, 0, 0, 4, 0, 0, MK_LIST, L_JEEP},
    {"Wolf", 26, R_JEEP, 90, 125, 9, 1, 24, W("MG3 GPMG"), A(0, 0, 0, 0), A(0, 0), 0, 0, 0, 0, 5, 0, 0, MK_LIST, L_JEEP},
    {"Ammo Truck", 56, R_AMMO, 56, 125, 14, 2, 18, W(), A(0, 0, 0, 0), A(0, 0), 0, 0, 0, 0, 0, 0, 0, MK_LIST, L_TRUCK},
    {"Pionierpanzer 1", 37, R_ENGVEH, 69, 95, 110, 3, 13, W("MG3 GPMG"), A(10, 4, 0, 2), A(0, 0), 0, 12, 0, 0, 0, 0, 0, MK_LIST, L_ENGINEER_TANK},
    {"Pionierpanzer 2", 37, R_ENGVEH, 89, 125, 120, 3, 13, W("MG3 GPMG"), A(10, 4, 0, 2), A(0, 0), 0, 14, 0, 0, 0, 0, 0, MK_LIST, L_ENGINEER_TANK},
    {"Beob.Pz M113", 57, R_FOVEH, 65, 115, 55, 4, 14, W("MG3 GPMG"), A(4, 3, 0, 1), A(0, 0), 0, 26, 20, 0, 0, 0, 0, MK_US, L_APC_M113},
    {"Faehre Lkw", 48, R_FERRY, 56, 125, 30, 2, 18, W(), A(0, 0, 0, 0), A(0, 0), 0, 0, 0, 0, 0, 0, 0, MK_LIST, L_FERRY_TRUCK},
    // Helicopters.
    {"Alouette II", 204, R_LTHELO, 58, 95, 55, 2, 24, W("MG3 GPMG"), A(3, 0, 0, 0), A(0, 0), 0, 10, 0, 0, 3, 0, 0, MK_FR, L_HELI_SCOUT},
    {"Bo 105 PAH-1", 221, R_ATKHELO, 80, 114, 170, 2, 28, W("HOT"), A(4, 0, 0, 1), A(0, 0), 0, 26, 18, 6, 0, 0, 0, MK_LIST, L_HELI_SCOUT},
    {"Tiger UHT", 203, R_ATKHELO, 105, 125, 270, 2, 30, W("PARS 3 LR", "HOT 3", "Helo Rockets"), A(8, 0, 0, 3), A(0, 0), 0, 40, 30, 10, 0, 0, 0, MK_LIST, L_HELI_ATTACK},
    {"UH-1D", 53, R_TRHELO, 67, 121, 90, 4, 26, W("Door Gun"), A(4, 0, 0, 1), A(0, 0), 0, 10, 0, 0, 13, 0, 0, MK_US, L_HELI_UTILITY},
    {"CH-53G", 205, R_TRHELO, 73, 125, 140, 4, 24, W("Door Gun"), A(6, 0, 0, 2), A(0, 0), 0, 14, 0, 0, 140, 0, 0, MK_US, L_HELI_HEAVY},
    {"NH90 TTH", 53, R_TRHELO, 107, 125, 130, 4, 28, W("Door Gun"), A(6, 0, 0, 2), A(0, 0), 0, 24, 0, 0, 14, 0, 0, MK_LIST, L_HELI_UTILITY},
    // Aircraft.
    {"F-84F (Lw)", 44, R_FIGHTER, 56, 66, 150, 1, 11, W("Aircraft MG", "500kg Bomb", "Rocket Pods"), A(5, 0, 0, 2), A(0, 0), 0, 12, 0, 0, 0, 0, 0, MK_US, L_JET_SWEPT},
    {"F-104G (Lw)", 44, R_FIGHTER, 60, 87, 180, 1, 14, W("20mm M61 Vulcan", "500kg Bomb", "Rocket Pods"), A(5, 0, 0, 2), A(0, 0), 0, 16, 0, 0, 0, MM(20), 0, MK_US, L_JET_SINGLE},
    {"G.91R3 (Lw)", 44, R_FIGHTER, 62, 82, 160, 1, 11, W("30mm DEFA", "250kg Bomb", "Rocket Pods"), A(5, 0, 0, 2), A(0, 0), 0, 14, 0, 0, 0, MM(30), 0, MK_IT, L_JET_SWEPT},
    {"Alpha Jet", 44, R_FIGHTER, 79, 98, 190, 1, 10, W("27mm BK-27", "Cluster Bomb", "Rocket Pods"), A(5, 0, 0, 2), A(0, 0), 0, 20, 0, 0, 0, MM(27), 0, MK_LIST, L_JET_SWEPT},
    {"Tornado IDS", 44, R_FIGHTER, 82, 125, 280, 2, 13, W("27mm BK-27", "GBU-12 Paveway", "AGM-88 HARM"), A(6, 0, 0, 2), A(0, 0), 0, 40, 30, 0, 0, MM(27), 0, MK_LIST, L_JET_SWING},
    {"Eurofighter", 44, R_FIGHTER, 104, 125, 310, 1, 14, W("27mm BK-27", "GBU-12 Paveway"), A(6, 0, 0, 2), A(0, 0), 0, 46, 32, 0, 0, MM(27), 0, MK_LIST, L_JET_CANARD},
    {"Do 27 Spotter", 50, R_SPOTTER, 58, 80, 35, 2, 8, W(), A(2, 0, 0, 1), A(0, 0), 0, 16, 0, 0, 0, 0, 0, MK_LIST, L_SPOTTER_PLANE},
    // Airborne lift.
    {"Noratlas GAF", 61, R_AIRLIFT, 58, 71, 90, 4, 10, W(), A(3, 0, 0, 1), A(0, 0), 0, 10, 0, 0, 230, 0, 0, MK_FR, L_TRANSPORT_PLANE},
    {"Transall C-160", 61, R_AIRLIFT, 68, 125, 110, 4, 11, W(), A(4, 0, 0, 2), A(0, 0), 0, 10, 0, 0, 245, 0, 0, MK_LIST, L_TRANSPORT_PLANE},
    // Boats and bridging.
    {"LCM Type 521", 41, R_LANDING, 65, 110, 40, 4, 0, W("MG3 GPMG"), A(2, 1, 0, 0), A(0, 0), 0, 6, 0, 0, 250, 0, 0, MK_LIST, L_LANDING_CRAFT},
    {"M2 Amphib Rig", 41, R_LANDING, 68, 95, 40, 3, 6, W(), A(1, 1, 0, 0), A(0, 0), 0, 0, 0, 0, 250, 0, 0, MK_LIST, L_AMPHIB_FERRY},
    {"M3 Amphib Rig", 41, R_LANDING, 96, 125, 45, 3, 7, W(), A(1, 1, 0, 0), A(0, 0), 0, 0, 0, 0, 250, 0, 0, MK_LIST, L_AMPHIB_FERRY},
};
// clang-format on

} // namespace

// kUk has internal linkage, so this function is how code outside this source file gets at the
// table. LIST is handed the array itself, in the one place where its length is known: the bound
// comes from the initialiser, so adding or removing a row needs no count changed here. The array
// has static storage and is const, so its rows stay in place and unmodified for the whole run, and
// a pointer into them does not dangle after the call returns.
BlocList GetUkList() {
    return LIST(kUk);
}
// Works as GetUkList does, over the German rows. Keep the two results apart when looking up a type
// by name, because names repeat between the tables with different data: "Ammo Truck" starts in 46
// in kUk but in 56 here, and "Off-map 155mm" starts in 60 there and in 56 here. A name therefore
// identifies a row only together with the list it came from, and a change to one of these shared
// names or its values does not carry over to the other table.
BlocList GetGerList() {
    return LIST(kGer);
}
