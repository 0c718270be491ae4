// Between two campaign battles: the refit of the core units to their order-of-battle state, the
// repair of damaged units paid from the side's rebuild points, and the award of those points.
#pragma once
#include <cstdint>
#include "data/records.h"

// The refit of one unit: ammunition, smoke rounds by class and by the coming battle's missions,
// fire control, electronic warfare, radio, dischargers and a clean per-battle state.
void RefitCoreUnit(int unit);
// RefitCoreUnit on every core unit of side 0 in use, then out of its dug-in position.
void RefitCoreForce();
// Repairs the unit when gMoney covers the fix cost, refilling it from its order-of-battle entry;
// otherwise nothing changes.
void RepairUnit(int unit);
// Fix All: RepairUnit on every damaged unit the rebuild screen lists for the side (core units in
// use that are not crews), in slot order, so the points run out on the later ones.
void RepairSideUnits(int side);

// The fix cost shown and charged: half the damage or half the price, whichever is less, at least
// 1 for a damaged unit; 0 for an undamaged one.
int32_t ComputeFixCost(const UnitRec& unit);
// Whether the rebuild screen lists the unit for the side: a core unit in use, not a crew.
bool IsListedCoreUnit(const UnitRec& unit, int side);
// The rebuild points the side earns for its last battle (results word side) with the force
// value given, at the campaign difficulty; the cap is left to the caller.
int32_t ComputeRebuildAward(int side, int32_t forceValue);
// Adds the side's award to gMoney: a user campaign's node value as it stands, otherwise the
// default rule, capped at 20000.
void AwardRebuildPoints(int side);
