// Unit prices: the order-of-battle base cost (the price at experience 70) scaled by the
// experience and morale the unit will have, from a nation's ratings for the era or, with the
// national ratings off, from a flat troop quality per side; and the force value of a side.
#pragma once
#include <cstdint>

inline constexpr int RATING_NATIONS = 100;
inline constexpr int RATING_ERAS = 15;

// Base experience and morale by nation (0..99) and era (0..14).
extern const int16_t (&gNationExperience)[RATING_NATIONS][RATING_ERAS];
extern const int16_t (&gNationMorale)[RATING_NATIONS][RATING_ERAS];

// The era of a year byte (year - 1900): below 39 era 0, then one era per year to 1944, one per
// five years to 1949, one per decade up to 110 and above (era 14).
int RatingEra(int yearByte);
int BattleEra(); // of the battle's year
// Table reads with the nation and era checked: anything outside the tables reads row 0, era 0.
int NationExperience(int nation, int era);
int NationMorale(int nation, int era);
// The nation whose ratings (and leader names) a side's new units take: its own nation, or its
// ratings nation while captured equipment is bought.
int RatingsNationOf(int side);
// The flat troop quality preference of the side.
int TroopQuality(int side);

// n x factor as the long-double product with the double nearest the factor, truncated toward zero.
int32_t TruncatedProduct(int32_t n, double factor);

// The cost scaled by the experience factor and then the morale factor, in single precision,
// rounded away from the base cost; at least 1 and at most 32767.
int16_t ScaleCostByRatings(int16_t morale, int16_t experience, int16_t cost);
// The price of a unit of the base cost bought for the side with the template's modifiers.
int16_t ComputeUnitCost(int16_t cost, int side, int16_t moraleMod, int16_t experienceMod);
// The side's base ratings as the purchase screen shows them.
int GetBaseExperience(int side);
int GetBaseMorale(int side);
// The sum of the costs of the side's units in use (the flag is not used).
int32_t ComputeForceValue(int side, int flag);
