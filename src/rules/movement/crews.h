// Crews and vehicles: a crew re-manning its vehicle.
#pragma once

// Puts the crew back into the vehicle; 1 when it was returned, else 0.
int RemanVehicle(int vehicle, int crew, int mode);
#include <cstdint>
// The crew of the vehicle (or gun) becomes a unit of its own on the vehicle's hex: the crew's
// slot, -1 when none came out. Forced, its crew receives the suppression.
int16_t BailOutCrew(int vehicle, int forced, int suppression);
