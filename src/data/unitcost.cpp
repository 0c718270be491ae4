// Unit prices and troop ratings.
#include "data/unitcost.h"
#include <cmath>
#include "data/gamestate.h"
#include "data/purchasestate.h"
#include "data/prefwords.h"

// Prices units and supplies the ratings behind the price. The battle year becomes an era and the
// side a nation, and that pair selects a cell in the experience and morale tables. ComputeUnitCost
// adds the template modifiers to those ratings, and ScaleCostByRatings turns them into two factors
// on the base cost. When PREF_COUNTRY_EXP is 0, pricing leaves the tables alone and works from the
// side's flat troop quality and a fixed morale. The functions read shared game state but change
// none of it.
int RatingEra(int yearByte) {
    if (yearByte < 39) return 0;
    if (yearByte <= 44) return yearByte - 38; // 39 -> 1 .. 44 -> 6
    if (yearByte <= 49) return 7;
    if (yearByte >= 110) return 14;
    return 8 + (yearByte - 50) / 10; // 50s -> 8 .. 100s -> 13
}

int BattleEra() {
    return RatingEra(gScenario.year);
}

static bool IsRatingCell(int nation, int era) {
    return nation >= 0 && nation < RATING_NATIONS && era >= 0 && era < RATING_ERAS;
}

int NationExperience(int nation, int era) {
    return IsRatingCell(nation, era) ? gNationExperience[nation][era] : gNationExperience[0][0];
}

int NationMorale(int nation, int era) {
    return IsRatingCell(nation, era) ? gNationMorale[nation][era] : gNationMorale[0][0];
}

int RatingsNationOf(int side) {
    if (!IsSide(side)) return 0;
    return gCapturedMode == 1 ? gRatingsNation[side] : gScenario.nation[side];
}

int TroopQuality(int side) {
    // A side other than 1 reads the side 0 preference, so no range check is needed here.
    return gPref[side == 1 ? PREF_TROOP_QUAL1 : PREF_TROOP_QUAL0];
}

int32_t TruncatedProduct(int32_t n, double factor) {
    return static_cast<int32_t>(static_cast<long double>(n) * static_cast<long double>(factor));
}

namespace {

struct Band {
    int upTo; // the last rating of the band
    float factor;
};

// Experience bands of three points each; there is no band of 0.91, and 97..102 share 1.09.
constexpr Band kExperienceBands[] = {
    {39, 0.88f},  {42, 0.89f},  {45, 0.90f},  {48, 0.92f},  {51, 0.93f},  {54, 0.94f}, {57, 0.95f},
    {60, 0.96f},  {63, 0.97f},  {66, 0.98f},  {69, 0.99f},  {72, 1.00f},  {75, 1.01f}, {78, 1.02f},
    {81, 1.03f},  {84, 1.04f},  {87, 1.05f},  {90, 1.06f},  {93, 1.07f},  {96, 1.08f}, {102, 1.09f},
    {105, 1.10f}, {108, 1.11f}, {111, 1.12f}, {114, 1.13f}, {117, 1.14f},
};
constexpr Band kMoraleBands[] = {
    {40, 0.80f}, {44, 0.85f}, {49, 0.90f}, {54, 0.925f}, {59, 0.95f}, {69, 0.975f}, {79, 1.0f}, {89, 1.025f},
};

// Takes the first band whose upper limit is not below the rating, so the bands must stay in
// ascending order. Ratings under the first limit share its factor, and those past the last get the
// value passed in above.
template <size_t N> float BandFactor(const Band (&bands)[N], int rating, float above) {
    for (const Band& b : bands)
        if (rating <= b.upTo) return b.factor;
    return above;
}

} // namespace

int16_t ScaleCostByRatings(int16_t morale, int16_t experience, int16_t cost) {
    const float base = static_cast<float>(cost);
    float v = base * BandFactor(kExperienceBands, experience, 1.15f);
    // Lifting to 1 before the morale step affects cheap units: cost 1 at 0.88 returns to 1, then
    // morale 95 makes it 1.05 and the price 2.
    if (v < 1.0f) v = 1.0f;
    v = v * BandFactor(kMoraleBands, morale, 1.05f);
    if (v < 1.0f) v = 1.0f;
    // Rounding away from the base makes a small change count: cost 50 at experience 80 and morale
    // 70 gives 51.5 and costs 52, while experience 68 gives 49.5 and costs 49.
    if (v > base)
        v = std::ceil(v);
    else if (v < base)
        v = std::floor(v);
    if (v < 1.0f) v = 1.0f;
    // The limit must come before the cast, because converting a float outside the int16_t range is
    // undefined.
    if (v > 32767.0f) v = 32767.0f;
    return static_cast<int16_t>(v);
}

int16_t ComputeUnitCost(int16_t cost, int side, int16_t moraleMod, int16_t experienceMod) {
    int morale;
    int experience;
    if (gPref[PREF_COUNTRY_EXP] == 0) {
        // With no modifier, 70 falls in the 70..79 morale band, whose factor is 1.0, so experience
        // alone moves the price.
        morale = 70 + moraleMod;
        experience = TroopQuality(side) + experienceMod;
    } else {
        const int nation = RatingsNationOf(side);
        const int era = BattleEra();
        morale = NationMorale(nation, era) + moraleMod;
        experience = NationExperience(nation, era) + experienceMod;
    }
    const int16_t price =
        ScaleCostByRatings(static_cast<int16_t>(morale), static_cast<int16_t>(experience), cost);
    return price < 1 ? int16_t(1) : price;
}

int GetBaseExperience(int side) {
    if (!IsSide(side)) return 0;
    if (gPref[PREF_COUNTRY_EXP] == 0) return TroopQuality(side);
    return NationExperience(gScenario.nation[side], BattleEra());
}

// Reads the national table even when PREF_COUNTRY_EXP is 0, unlike GetBaseExperience, which then
// returns the troop quality.
int GetBaseMorale(int side) {
    if (!IsSide(side)) return 0;
    return NationMorale(gScenario.nation[side], BattleEra());
}

int32_t ComputeForceValue(int side, int) {
    int32_t total = 0;
    for (const UnitRec& unit : gUnit)
        if (unit.inUse && unit.side == side) total += unit.cost;
    return total;
}
