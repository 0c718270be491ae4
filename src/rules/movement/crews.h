// Crews and vehicles: a crew re-manning its vehicle.
#pragma once

// Puts the crew back into the vehicle; 1 when it was returned, else 0.
int RemanVehicle(int vehicle, int crew, int mode);
