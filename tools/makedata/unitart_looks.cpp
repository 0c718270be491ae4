// The shapes of the tracked and wheeled vehicle looks.
#include "unitart_looks.h"

namespace {

// Holds the hull, running gear, turret and gun measures of each tracked or wheeled look in one
// constant table, and hands out a row by its look number. A drawing routine asks for a look, gets
// a pointer to its row and reads the sizes from there, so views from above and from the side work
// from the same figures. Rows are filled by position, in the order in which VehicleLook declares
// its members; swapping two int columns still compiles and only shows in the pictures. TR and WH
// fill the second column and keep the long rows readable.
constexpr bool TR = true, WH = false;

// clang-format off
// look, tracked, len, wid, track, off, glacis, nose, deck, skirts, turret, tl, tw, bustle, gun, thick, brake, extra,
// wheels, radius, rollers, hullH, turretH
const VehicleLook kVehicles[] = {
    {L_TANK_SHERMAN, TR, 28, 18, 3, -1, 6, N_ROUND, D_GRILLE, false, T_ROUND, 11, 11, 2, 12, 2, false, 0, 6, 5, 3, 21, 11},
    {L_TANK_CROMWELL, TR, 28, 18, 3, 0, 3, N_SQUARE, D_GRILLE, false, T_BOX, 12, 12, 0, 11, 2, false, 0, 5, 7, 0, 18, 11},
    {L_TANK_T34, TR, 28, 18, 3, -3, 7, N_CHAMFER, D_GRILLE, false, T_DOME, 13, 11, 3, 16, 2, false, 0, 5, 7, 0, 16, 11},
    {L_TANK_HEAVY_EAST, TR, 32, 20, 3, -1, 9, N_PIKE, D_GRILLE, false, T_DOME, 15, 14, 0, 21, 2, true, 0, 6, 6, 3, 16, 10},
    {L_TANK_HEAVY_WEST, TR, 32, 21, 4, 0, 5, N_SQUARE, D_GRILLE, false, T_ROUND, 14, 13, 4, 20, 3, true, 0, 7, 5, 4, 20, 12},
    {L_TANK_PATTON, TR, 32, 22, 4, 0, 6, N_ROUND, D_GRILLE, false, T_PATTON, 15, 14, 2, 17, 2, true, 0, 6, 5, 3, 20, 12},
    {L_TANK_M60, TR, 32, 22, 4, 0, 5, N_CHAMFER, D_GRILLE, false, T_NEEDLE, 18, 13, 2, 19, 2, false, X_SLEEVE, 6, 5, 3, 21, 12},
    {L_TANK_CENTURION, TR, 32, 20, 3, 0, 5, N_SQUARE, D_GRILLE, true, T_BOX, 14, 13, 4, 19, 2, false, X_SLEEVE, 6, 5, 3, 19, 11},
    {L_TANK_T54, TR, 30, 20, 3, -4, 6, N_ROUND, D_DRUMS, false, T_DOME, 13, 13, 0, 17, 2, false, X_SLEEVE, 5, 7, 0, 15, 10},
    {L_TANK_T62, TR, 32, 20, 3, -2, 6, N_ROUND, D_DRUMS, false, T_DOME, 14, 14, 0, 20, 2, false, X_SLEEVE, 5, 7, 0, 15, 10},
    {L_TANK_LEOPARD1, TR, 32, 20, 3, 0, 7, N_WEDGE, D_GRILLE, true, T_PATTON, 14, 13, 4, 20, 2, false, X_SLEEVE, 7, 5, 4, 18, 11},
    {L_TANK_AMX30, TR, 30, 19, 3, 0, 6, N_WEDGE, D_GRILLE, false, T_ROUND, 15, 11, 3, 19, 2, false, 0, 5, 6, 5, 18, 11},
    {L_TANK_CHIEFTAIN, TR, 34, 20, 3, -1, 8, N_WEDGE, D_GRILLE, true, T_LONG, 16, 13, 4, 21, 3, false, X_SLEEVE, 6, 5, 3, 17, 10},
    {L_TANK_T72, TR, 32, 20, 3, 0, 8, N_CHAMFER, D_GRILLE, true, T_DOME, 13, 13, 0, 22, 2, false, X_ERA | X_SLEEVE, 6, 6, 3, 15, 10},
    {L_TANK_T80, TR, 33, 20, 3, 1, 8, N_CHAMFER, D_TURBINE, true, T_DOME, 13, 13, 0, 22, 2, false, X_ERA | X_SLEEVE, 6, 5, 5, 15, 10},
    {L_TANK_ABRAMS, TR, 34, 22, 4, 1, 6, N_SQUARE, D_GRILLE, true, T_BOX, 17, 16, 5, 19, 3, false, 0, 7, 5, 2, 19, 11},
    {L_TANK_LEOPARD2, TR, 34, 21, 4, 0, 6, N_SQUARE, D_GRILLE, true, T_WEDGE, 17, 15, 3, 22, 3, false, X_SLEEVE, 7, 5, 4, 20, 11},
    {L_TANK_CHALLENGER, TR, 34, 21, 4, 0, 7, N_CHAMFER, D_GRILLE, true, T_BOX, 17, 15, 2, 21, 3, false, X_SLEEVE, 6, 5, 3, 19, 11},
    {L_TANK_MERKAVA, TR, 34, 21, 4, 4, 10, N_WEDGE, D_FRONT_ENGINE, true, T_WEDGE, 18, 13, 6, 20, 3, false, X_MORTAR, 6, 5, 3, 20, 9},
    {L_TANK_EAST_MODERN, TR, 33, 21, 3, 0, 8, N_CHAMFER, D_GRILLE, true, T_WEDGE, 16, 15, 2, 22, 3, false, X_ERA, 6, 6, 3, 16, 10},
    {L_TANK_ASIA_MODERN, TR, 33, 21, 4, 0, 6, N_SQUARE, D_GRILLE, true, T_BOX, 17, 15, 4, 21, 3, false, 0, 6, 5, 3, 18, 10},
    {L_TANK_STRV103, TR, 32, 20, 3, 0, 12, N_WEDGE, D_GRILLE, false, T_NONE, 0, 0, 0, 14, 2, false, X_FIXED_GUN, 4, 6, 2, 17, 0},
    {L_LTANK, TR, 26, 17, 3, 0, 5, N_SQUARE, D_GRILLE, false, T_ROUND, 11, 10, 2, 14, 2, false, 0, 5, 5, 3, 16, 10},
    {L_LTANK_AMX13, TR, 26, 16, 3, 3, 6, N_WEDGE, D_PLAIN, false, T_AMX, 14, 9, 5, 15, 2, true, 0, 5, 5, 2, 15, 11},
    {L_LTANK_AMPHIB, TR, 30, 18, 3, -1, 4, N_BOAT, D_GRILLE, false, T_DOME, 10, 10, 0, 14, 2, true, 0, 6, 5, 0, 16, 8},
    {L_LTANK_CVRT, TR, 22, 15, 3, 1, 5, N_SQUARE, D_GRILLE, false, T_BOX, 9, 9, 1, 11, 2, false, 0, 5, 5, 0, 14, 8},
    {L_LTANK_SHERIDAN, TR, 26, 18, 3, 0, 6, N_WEDGE, D_GRILLE, false, T_BOX, 11, 11, 2, 9, 3, false, 0, 5, 6, 0, 17, 10},
    {L_TD_CASEMATE, TR, 30, 19, 3, 0, 10, N_WEDGE, D_GRILLE, false, T_NONE, 0, 0, 0, 14, 2, false, X_FIXED_GUN, 5, 6, 0, 20, 0},
    {L_TD_ONTOS, TR, 22, 15, 3, 0, 4, N_SQUARE, D_PLAIN, false, T_NONE, 0, 0, 0, 10, 1, false, X_RIFLES6, 4, 5, 0, 16, 0},
    {L_TD_ATGM_TRACKED, TR, 26, 17, 3, 0, 6, N_SQUARE, D_RAMP, false, T_LAUNCHER, 7, 7, 0, 6, 2, false, X_MISSILE, 5, 5, 0, 19, 7},
    {L_HALFTRACK, TR, 28, 16, 3, 0, 0, N_SQUARE, D_OPEN, false, T_NONE, 0, 0, 0, 0, 0, false, X_HALFTRACK | X_CAB, 3, 5, 0, 18, 0},
    {L_CARRIER_SMALL, TR, 18, 12, 2, 0, 3, N_SQUARE, D_OPEN, false, T_NONE, 0, 0, 0, 0, 0, false, 0, 3, 5, 0, 12, 0},
    {L_APC_M113, TR, 26, 17, 3, 0, 6, N_SQUARE, D_RAMP, false, T_CUPOLA, 6, 6, 0, 8, 1, false, 0, 5, 5, 0, 21, 5},
    {L_APC_EARLY, TR, 26, 17, 3, 0, 5, N_CHAMFER, D_RAMP, false, T_CUPOLA, 6, 6, 0, 8, 1, false, 0, 5, 6, 0, 19, 5},
    {L_APC_LOW, TR, 28, 18, 3, -2, 6, N_BOAT, D_PLAIN, false, T_SMALL, 6, 6, 0, 7, 1, false, 0, 6, 5, 0, 14, 5},
    {L_IFV_BMP, TR, 28, 18, 3, -1, 10, N_WEDGE, D_RAMP, false, T_ROUND, 9, 9, 0, 11, 1, false, X_MISSILE, 6, 5, 3, 15, 7},
    {L_IFV_BMP3, TR, 30, 19, 3, 1, 8, N_WEDGE, D_GRILLE, false, T_BOX, 11, 11, 0, 13, 2, false, X_TWIN, 6, 5, 3, 16, 8},
    {L_IFV_WEST, TR, 30, 20, 3, 1, 7, N_CHAMFER, D_RAMP, true, T_BOX, 10, 10, 1, 12, 1, false, X_MISSILE, 6, 5, 3, 20, 8},
    {L_IFV_CV90, TR, 30, 19, 3, 0, 7, N_WEDGE, D_RAMP, false, T_BOX, 12, 11, 2, 12, 2, false, 0, 7, 5, 0, 19, 8},
    {L_IFV_AIFV, TR, 26, 17, 3, 1, 6, N_SQUARE, D_RAMP, false, T_SMALL, 7, 7, 0, 10, 1, false, 0, 5, 5, 0, 21, 6},
    {L_APC_HEAVY, TR, 32, 21, 4, 0, 6, N_SQUARE, D_RAMP, true, T_SMALL, 8, 8, 0, 9, 1, false, 0, 6, 5, 3, 20, 6},
    {L_AMPHIB_TRACTOR, TR, 32, 20, 3, 1, 8, N_BOAT, D_RAMP, false, T_CUPOLA, 6, 6, 0, 7, 1, false, 0, 6, 5, 0, 23, 5},
    {L_RECON_TRACKED, TR, 22, 15, 3, 0, 6, N_CHAMFER, D_PLAIN, false, T_CUPOLA, 6, 6, 0, 8, 1, false, 0, 4, 5, 0, 16, 5},
    {L_SPG_OPEN, TR, 30, 20, 3, 3, 6, N_SQUARE, D_OPEN, false, T_NONE, 0, 0, 0, 20, 3, true, X_OPEN_GUN, 5, 6, 0, 17, 0},
    {L_SPG_TURRET_WEST, TR, 30, 20, 3, 3, 6, N_SQUARE, D_PLAIN, false, T_SPG, 15, 15, 0, 18, 3, true, 0, 7, 5, 0, 16, 12},
    {L_SPG_TURRET_LONG, TR, 32, 20, 3, 3, 6, N_SQUARE, D_PLAIN, true, T_SPG, 17, 15, 2, 24, 3, true, 0, 7, 5, 3, 17, 12},
    {L_SPG_TURRET_EAST, TR, 30, 20, 3, 2, 7, N_CHAMFER, D_PLAIN, false, T_SPG, 15, 15, 0, 19, 3, true, 0, 7, 5, 0, 16, 12},
    {L_MRL_TRACKED, TR, 30, 20, 3, 2, 6, N_SQUARE, D_PLAIN, false, T_ROCKETS, 16, 14, 0, 0, 0, false, 0, 6, 5, 3, 18, 12},
    {L_SPAA_TRACKED, TR, 30, 19, 3, 0, 6, N_SQUARE, D_GRILLE, false, T_AA, 12, 12, 0, 12, 1, false, X_TWIN | X_RADAR, 6, 5, 3, 17, 11},
    {L_SPAA_WHEELED, WH, 26, 15, 0, 1, 6, N_WEDGE, D_PLAIN, false, T_AA, 10, 10, 0, 11, 1, false, X_TWIN | X_RADAR, 2, 6, 0, 17, 9},
    {L_SPAA_HALFTRACK, TR, 28, 16, 3, 2, 0, N_SQUARE, D_OPEN, false, T_AA, 8, 8, 0, 9, 1, false, X_HALFTRACK | X_CAB | X_TWIN, 3, 5, 0, 18, 8},
    {L_SAM_TRACKED, TR, 28, 18, 3, 1, 6, N_SQUARE, D_GRILLE, false, T_LAUNCHER, 10, 10, 0, 10, 2, false, X_RADAR, 6, 5, 0, 18, 10},
    {L_CARRIER_TRACKED, TR, 26, 17, 3, 0, 4, N_SQUARE, D_OPEN, false, T_NONE, 0, 0, 0, 0, 0, false, X_CAB, 5, 5, 0, 16, 0},
    {L_ENGINEER_TANK, TR, 32, 21, 4, 0, 6, N_SQUARE, D_GRILLE, false, T_CRANE, 13, 12, 0, 6, 3, false, X_BLADE, 6, 5, 3, 19, 10},
    {L_APC_OPEN_WHEEL, WH, 28, 14, 0, 0, 0, N_SQUARE, D_OPEN, false, T_NONE, 0, 0, 0, 0, 0, false, X_CAB, 3, 6, 0, 19, 0},
    {L_APC_BTR, WH, 32, 16, 0, -3, 8, N_BOAT, D_PLAIN, false, T_SMALL, 7, 7, 0, 10, 1, false, 0, 4, 5, 0, 18, 6},
    {L_APC_WHEEL_BOX, WH, 28, 16, 0, 0, 6, N_CHAMFER, D_RAMP, false, T_CUPOLA, 6, 6, 0, 8, 1, false, 0, 3, 6, 0, 22, 5},
    {L_IFV_8X8, WH, 32, 17, 0, 0, 6, N_WEDGE, D_RAMP, false, T_BOX, 9, 9, 0, 12, 1, false, 0, 4, 6, 0, 22, 7},
    {L_MRAP, WH, 28, 15, 0, 1, 5, N_SQUARE, D_RAMP, false, T_CUPOLA, 5, 5, 0, 7, 1, false, X_CAB, 3, 7, 0, 28, 4},
    {L_ARMCAR_EARLY, WH, 22, 14, 0, 0, 5, N_CHAMFER, D_PLAIN, false, T_ROUND, 9, 9, 0, 8, 1, false, 0, 3, 5, 0, 16, 7},
    {L_ARMCAR_SCOUT, WH, 22, 13, 0, 0, 6, N_WEDGE, D_PLAIN, false, T_SMALL, 7, 7, 0, 8, 1, false, 0, 2, 6, 0, 17, 5},
    {L_ARMCAR_GUN, WH, 26, 15, 0, 0, 6, N_WEDGE, D_PLAIN, false, T_ROUND, 10, 10, 1, 13, 2, false, 0, 2, 6, 0, 16, 8},
    {L_ARMCAR_HEAVY, WH, 32, 17, 0, 0, 6, N_WEDGE, D_PLAIN, false, T_BOX, 12, 11, 2, 17, 2, false, 0, 4, 6, 0, 18, 9},
    {L_TD_ATGM_WHEELED, WH, 24, 14, 0, 1, 6, N_WEDGE, D_PLAIN, false, T_LAUNCHER, 7, 7, 0, 6, 2, false, X_MISSILE, 2, 6, 0, 17, 6},
    {L_SPG_WHEELED, WH, 34, 15, 0, 2, 0, N_SQUARE, D_PLAIN, false, T_NONE, 0, 0, 0, 22, 3, true, X_CAB | X_OPEN_GUN, 4, 6, 0, 18, 0},
    {L_MRL_TRUCK, WH, 30, 14, 0, 4, 0, N_SQUARE, D_PLAIN, false, T_ROCKETS, 13, 12, 0, 0, 0, false, X_CAB, 3, 6, 0, 18, 10},
    {L_MRL_HEAVY, WH, 34, 15, 0, 4, 0, N_SQUARE, D_PLAIN, false, T_ROCKETS, 16, 13, 0, 0, 0, false, X_CAB, 4, 6, 0, 20, 12},
    {L_SAM_WHEELED, WH, 28, 15, 0, 1, 6, N_WEDGE, D_PLAIN, false, T_LAUNCHER, 10, 10, 0, 10, 2, false, X_RADAR, 3, 6, 0, 18, 9},
    {L_SAM_LIGHT, WH, 20, 12, 0, 2, 0, N_SQUARE, D_PLAIN, false, T_LAUNCHER, 8, 8, 0, 6, 2, false, X_CAB, 2, 5, 0, 14, 7},
    {L_TRUCK_LIGHT, WH, 24, 12, 0, 0, 0, N_SQUARE, D_OPEN, false, T_NONE, 0, 0, 0, 0, 0, false, X_CAB | X_CANVAS, 2, 5, 0, 20, 0},
    {L_TRUCK, WH, 30, 13, 0, 0, 0, N_SQUARE, D_OPEN, false, T_NONE, 0, 0, 0, 0, 0, false, X_CAB | X_CANVAS, 3, 6, 0, 24, 0},
    {L_TRUCK_HEAVY, WH, 34, 14, 0, 0, 0, N_SQUARE, D_OPEN, false, T_NONE, 0, 0, 0, 0, 0, false, X_CAB | X_CANVAS, 4, 6, 0, 26, 0},
    {L_FERRY_TRUCK, WH, 32, 14, 0, 0, 0, N_SQUARE, D_OPEN, false, T_NONE, 0, 0, 0, 0, 0, false, X_CAB | X_PONTOON, 3, 6, 0, 22, 0},
    {L_JEEP, WH, 16, 10, 0, 0, 0, N_SQUARE, D_OPEN, false, T_NONE, 0, 0, 0, 0, 0, false, X_CAB, 2, 4, 0, 10, 0},
    {L_UTILITY_MODERN, WH, 19, 12, 0, 0, 0, N_SQUARE, D_PLAIN, false, T_NONE, 0, 0, 0, 0, 0, false, X_CAB, 2, 5, 0, 15, 0},
    {L_TECHNICAL, WH, 18, 10, 0, 0, 0, N_SQUARE, D_OPEN, false, T_NONE, 0, 0, 0, 8, 1, false, X_CAB | X_OPEN_GUN, 2, 4, 0, 11, 0},
    {L_TECHNICAL_AA, WH, 18, 10, 0, 0, 0, N_SQUARE, D_OPEN, false, T_NONE, 0, 0, 0, 9, 1, false, X_CAB | X_OPEN_GUN | X_TWIN, 2, 4, 0, 11, 0},
    {L_AMPHIB_FERRY, WH, 30, 18, 0, 0, 6, N_BOAT, D_OPEN, false, T_NONE, 0, 0, 0, 0, 0, false, X_BOATHULL, 2, 6, 0, 18, 0},
};
// clang-format on

} // namespace

// Finds the row by comparing look numbers one after another, so rows may stand in any order and a
// new vehicle needs only a new row. The pointer leads into the constant table, which lives as long
// as the program: callers may keep it and must not free it. For L_TANK_SHERMAN the first row
// answers at once: a tracked hull 28 long and 18 wide, its centre at -1 from the turret ring, a
// gun 12 long and 2 thick, and from the side 6 road wheels of radius 5 with 3 return rollers under
// a hull 21 high.
const VehicleLook* FindVehicleLook(int look) {
    // The loop variable has to stay a reference: with a copy, the address returned below would
    // point at a local that is gone once the function ends. If two rows carried the same look, the
    // earlier one would win and the later one would never be reached. In the row found, wheeled
    // looks have 0 for track width and return rollers, and looks with T_NONE have 0 for the
    // turret's length, width, bustle and height, so code that divides by one of these must check
    // it first.
    for (const VehicleLook& v : kVehicles)
        if (v.look == look) return &v;
    // Reached after the whole table has been compared without a match, as for L_HELI_SCOUT, which
    // has no row here. Callers must test for this before they read a member; it is an ordinary
    // answer and not an error, so nothing is reported.
    return nullptr;
}
