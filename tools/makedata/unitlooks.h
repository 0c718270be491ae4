// The choice of a unit type's look: the one its catalogue entry names, or one chosen from its
// class, role, maker and era.
#pragma once
#include <cstdint>

#include "data/unitlooks.h"
#include "oob_catalogue.h"

// The look of a unit type standing in a list (its own, or one chosen from its class, role,
// maker and first year).
Look ChooseLook(const UnitSpec& s, Maker maker);
// A short name of each look, for the contact sheet.
const char* LookName(int look);

// What a look runs on: the movement it shows.
enum LookGear : uint8_t {
    G_NONE,            // a charge: no movement of its own
    G_FOOT,            // men on foot
    G_TOWED,           // a gun or launcher moved by others
    G_WHEELS,          // soft-skinned wheels
    G_WHEELS_ARMOURED, // armoured wheels
    G_TRACKS,          // tracks (and half-tracks)
    G_WATER,           // boats, rafts, barges and swimming ferries
    G_AIR,             // helicopters and aircraft
};
LookGear GearOfLook(int look);
// Aircraft drawn on the larger sprite: bombers, gunships, transports and gliders.
bool IsLargeAircraftLook(int look);
// The movement-class byte a type of that look and class is given: 0 (by its class) unless the
// class moves on wheels and the look on tracks or the other way round; then the look's movement
// class plus one.
int MoveClassOverride(int look, int cls);
