// Smoke fire: one smoke round of a weapon slot, scattered by its own rules and laid as a cloud
// where it lands, and the map-edge point from which an off-map unit's shot is drawn.
#pragma once
#include <cstdint>

// One smoke round of weapon slot w of unit u at (x, y), for smoke bombardment and direct smoke.
void FireSmoke(int16_t u, int16_t w, int16_t x, int16_t y);
// For an off-map unit (x at least gMaxX): the map-edge point its shot is drawn from.
void GetOffMapFireOrigin(int16_t unit, int16_t* x, int16_t* y);
// The cloud strength of a smoke round of the warhead: warhead x 20 within 60..90.
int SmokeCloudStrength(int warhead);
