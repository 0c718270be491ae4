// The shapes of the vehicle looks, shared by the views from above and from the side: for each
// tracked or wheeled look its hull, running gear, turret and gun.
#pragma once
#include "data/unitlooks.h"

// Front of the hull seen from above.
enum Nose { N_SQUARE, N_CHAMFER, N_PIKE, N_ROUND, N_BOAT, N_WEDGE };
// What lies on the deck behind the turret.
enum Deck { D_GRILLE, D_DRUMS, D_TURBINE, D_FRONT_ENGINE, D_RAMP, D_OPEN, D_PLAIN };
// Turret shapes.
enum TurretKind {
    T_NONE,
    T_ROUND,
    T_DOME,
    T_PATTON,
    T_NEEDLE,
    T_BOX,
    T_WEDGE,
    T_LONG,
    T_AMX,
    T_SMALL,
    T_CUPOLA,
    T_LAUNCHER,
    T_SPG,
    T_AA,
    T_ROCKETS,
    T_CRANE
};
// Details.
enum : unsigned {
    X_ERA = 1,
    X_MISSILE = 2,
    X_TWIN = 4,
    X_RADAR = 8,
    X_SLEEVE = 16,
    X_MORTAR = 32,
    X_BLADE = 64,
    X_OPEN_GUN = 128,
    X_FIXED_GUN = 256,
    X_RIFLES6 = 512,
    X_HALFTRACK = 1024,
    X_CAB = 2048,
    X_CANVAS = 4096,
    X_PONTOON = 8192,
    X_BOATHULL = 16384,
    X_SHIELD = 32768
};

struct VehicleLook {
    int look;
    bool tracked;
    // From above: hull length and width, track (or wheel) width, hull centre ahead of the turret
    // ring (negative: the turret stands forward), glacis length, nose, deck.
    int len, wid, track, off, glacis;
    Nose nose;
    Deck deck;
    bool skirts;
    // Turret: kind, length, width, bustle behind it; gun length and thickness; muzzle brake.
    TurretKind turret;
    int tl, tw, bustle, gun, thick;
    bool brake;
    unsigned extra;
    // From the side: road wheels (or axles), their radius, return rollers, hull and turret height.
    int wheels, radius, rollers, hullH, turretH;
};

// The shape of a vehicle look; nullptr for the looks drawn otherwise.
const VehicleLook* FindVehicleLook(int look);
