// Services of artillery, air support and air missions called by the battle and fire code
// (stand-ins until that subsystem is built, weak so the real ones replace them; the off-map
// fire origin is built for real).
#pragma once
#include <cstdint>
#include "support/battlestart.h"
#include "support/bombardment.h"
#include "support/bombardphase.h"
#include "support/minelets.h"
#include "support/prioritytargets.h"

void FlySpottingRuns(int side);
void FireCounterBattery(int side);
void LandAirborneUnits(int side);
void FireSmoke(int16_t unit, int16_t slot, int16_t x, int16_t y);
// For an off-map unit (x at least gMaxX): the map-edge point its shot is drawn from.
void GetOffMapFireOrigin(int16_t unit, int16_t* x, int16_t* y);
void ChooseAirApproach(int unit);
void FlyLandingMission(int unit);
void FlyParachuteDrop(int unit);
void UpdateAircraftSpotting(int unit);
