// The artillery share rule: a side may spend only a share of its force value on artillery, by
// its mission, and owes the enemy victory points for what it bought above it. Also the class
// tests on formation templates that decide what the purchase lists and whether an air sortie is
// used. Template tests read the loaded order-of-battle file.
#pragma once
#include <cstdint>

bool IsArtilleryClass(int unitClass);
bool IsArtilleryUnit(int unit);
bool IsAttackAircraftClass(int unitClass);
bool IsSupportClass(int unitClass);

int32_t SumArtilleryCost(int side);
// The artillery cost as a whole percentage of the force value, 0 for a side without force.
int ArtilleryPercent(int side);
// 1 when the side's share is above its limit, else 0; the points owed go to *points (when given).
int CheckArtilleryShare(int side, int32_t* points);

// Members walked with each sub-formation member replaced by its own members.
bool TemplateHasHelicopter(int t);
bool TemplateHasAircraft(int t);
bool TemplateIsAllSupport(int t); // also true for a template without members
// With noExpand 1 only the template's own unit members are tested.
bool TemplateHasAttackAircraft(int t, int noExpand);
// Some member word names a sub-formation.
bool TemplateHasSubFormation(int t);
