// Unit prices at the troop ratings, the rating tables and the force value.
#include <gtest/gtest.h>

#include "data/unitcost.h"
#include "purchasefixture.h"

namespace purchase_test {
namespace {

// Checks how a troop rating becomes a price, from the bottom up. The scaling is tried alone with
// given ratings, then through the full unit price, where preferences, captured mode and modifiers
// choose the ratings. The era lookup and the nation tables that supply those ratings are pinned
// next, and a side's base ratings and summed unit costs come last. The tests steer the code
// through global preferences, scenario and unit records, so those must be set before each call.
class UnitCost : public PurchaseTest {};

struct ScaleCase {
    int morale, experience, cost, expected;
};

TEST_F(UnitCost, ScalingByExperienceThenMoraleRoundsAwayFromTheBase) {
    // With a cost of 100 and one rating in its 1.0 band, the expected price shows the other
    // rating's factor as a percentage. Neighbouring values pin a band's edge: experience 45 gives
    // 90, 46 gives 92.
    const ScaleCase cases[] = {
        {70, 70, 100, 100}, // factors 1.0 and 1.0
        {79, 72, 100, 100}, // the top of both 1.0 bands
        {70, 70, 0, 1},     // nothing is free
        {70, 80, 10, 11},   // 10.3 rounds up
        {70, 60, 10, 9},    // 9.6 rounds down
        {70, 39, 100, 88},       {70, 40, 100, 89},   {70, 45, 100, 90},
        {70, 46, 100, 92},                            // there is no 0.91 band
        {70, 99, 100, 109},      {70, 100, 100, 109}, // 97..102 share 1.09
        {70, 103, 100, 110},     {70, 118, 100, 115}, {70, 200, 100, 115},
        {40, 70, 100, 80},       {41, 70, 100, 85},   {50, 70, 10, 9}, // 9.25 down
        {69, 70, 100, 97},       {80, 70, 100, 103},  {90, 70, 100, 105},
        {90, 39, 1, 2},          // 0.88 is lifted to 1.0 before the morale factor, then 1.05 rounds up
        {40, 39, 1, 1},          // lifted after each factor, equal to the base
        {90, 118, 32000, 32767}, // no wrap past 16 bits
        {70, 70, -50, 1},
    };
    for (const ScaleCase& c : cases)
        EXPECT_EQ(ScaleCostByRatings(static_cast<int16_t>(c.morale), static_cast<int16_t>(c.experience),
                                     static_cast<int16_t>(c.cost)),
                  c.expected)
            << "morale " << c.morale << " experience " << c.experience << " cost " << c.cost;
}

// Modifiers are added to the rating before its band is looked up: morale 70 - 30 = 40 gives 0.80.
// With ratings off, quality 30 makes 88, then morale 40 makes 70.4, rounded down to 70.
TEST_F(UnitCost, PricesTakeTheNationsRatingsTheModifiersOrTheTroopQuality) {
    struct Case {
        int countryExp, quality, moraleMod, expMod, captured, cost, expected;
    } cases[] = {
        {1, 70, 0, 0, 0, 100, 100}, // nation 0 in 1965: 70/70
        {1, 10, 0, 0, 0, 100, 100}, // the troop quality plays no part with national ratings
        {1, 70, 0, 10, 0, 100, 103}, {1, 70, -30, 0, 0, 100, 80},
        {1, 70, 0, 0, 1, 100, 102}, // captured: the ratings of nation 4 (experience 76)
        {0, 30, 0, 0, 0, 100, 88},  // ratings off: experience from the quality, morale 70
        {0, 30, -30, 0, 0, 100, 70}, {0, 100, 0, 0, 0, 100, 109},
        {0, 70, 0, 0, 0, 0, 1},
    };
    // Stays set for every row, so the rows with captured 0 also prove that this nation is ignored
    // outside captured mode: they expect 100, not 102.
    gRatingsNation[0] = kOtherNation;
    for (const Case& c : cases) {
        gPref[PREF_COUNTRY_EXP] = static_cast<int16_t>(c.countryExp);
        gPref[PREF_TROOP_QUAL0] = static_cast<int16_t>(c.quality);
        gCapturedMode = static_cast<uint8_t>(c.captured);
        EXPECT_EQ(ComputeUnitCost(static_cast<int16_t>(c.cost), 0, static_cast<int16_t>(c.moraleMod),
                                  static_cast<int16_t>(c.expMod)),
                  c.expected)
            << "national " << c.countryExp << " quality " << c.quality << " mods " << c.moraleMod << "/"
            << c.expMod << " captured " << c.captured;
    }
}

// The last era is open-ended, so even year byte 255 stays on column 14, the last one the rating
// rows fill.
TEST_F(UnitCost, ErasRunByYearsThenFiveYearsThenDecades) {
    const int cases[][2] = {{0, 0},    {38, 0},   {39, 1},   {44, 6},   {45, 7},  {49, 7},
                            {50, 8},   {59, 8},   {60, 9},   {79, 10},  {89, 11}, {99, 12},
                            {100, 13}, {109, 13}, {110, 14}, {125, 14}, {255, 14}};
    for (const auto& c : cases)
        EXPECT_EQ(RatingEra(c[0]), c[1]) << "year byte " << c[0];
}

TEST_F(UnitCost, RatingTablesKeepTheirFixedRowsAndStayPlausible) {
    // Each list starts at era 7, the first with ratings, so its third value is era 9, which covers
    // 1965.
    const struct {
        int nation;
        int experience[8];
        int morale[8];
    } rows[] = {
        {0, {65, 65, 70, 75, 75, 75, 75, 75}, {65, 65, 70, 75, 75, 75, 75, 75}},
        {4, {66, 72, 76, 78, 79, 80, 81, 81}, {69, 75, 79, 81, 81, 81, 82, 82}},
        {12, {68, 69, 70, 72, 75, 78, 80, 80}, {69, 70, 72, 74, 77, 79, 80, 80}},
        {92, {60, 60, 60, 60, 60, 60, 60, 60}, {57, 57, 57, 57, 57, 57, 57, 57}},
    };
    for (const auto& r : rows)
        for (int e = 0; e < 8; ++e) {
            EXPECT_EQ(gNationExperience[r.nation][7 + e], r.experience[e]) << r.nation << " era " << 7 + e;
            EXPECT_EQ(gNationMorale[r.nation][7 + e], r.morale[e]) << r.nation << " era " << 7 + e;
        }
    for (int n = 0; n < RATING_NATIONS; ++n) {
        for (int e = 0; e < RATING_ERAS; ++e) {
            if (e < 7) {
                EXPECT_EQ(gNationExperience[n][e], 0) << n << " era " << e;
                EXPECT_EQ(gNationMorale[n][e], 0) << n << " era " << e;
            } else {
                EXPECT_GE(gNationExperience[n][e], 45) << n << " era " << e;
                EXPECT_LE(gNationExperience[n][e], 85) << n << " era " << e;
                EXPECT_GE(gNationMorale[n][e], 45) << n << " era " << e;
                EXPECT_LE(gNationMorale[n][e], 85) << n << " era " << e;
            }
            // Rows from 94 on repeat nation 0 in every era, so a change to nation 0's ratings must
            // be made there too.
            if (n >= 94) {
                EXPECT_EQ(gNationExperience[n][e], gNationExperience[0][e]) << n;
                EXPECT_EQ(gNationMorale[n][e], gNationMorale[0][e]) << n;
            }
        }
    }
}

TEST_F(UnitCost, BaseRatingsAndForceValueOfASide) {
    EXPECT_EQ(GetBaseExperience(0), 70);
    EXPECT_EQ(GetBaseMorale(0), 70);
    // Year 85 falls in era 11, the fifth value of nation 4's rows: experience 79 and morale 81.
    gScenario.year = 85;
    EXPECT_EQ(GetBaseExperience(1), 79); // nation 4 in the eighties
    gPref[PREF_COUNTRY_EXP] = 0;
    gPref[PREF_TROOP_QUAL1] = 55;
    EXPECT_EQ(GetBaseExperience(1), 55);
    EXPECT_EQ(GetBaseMorale(1), 81) << "morale stays national with the ratings off";

    EXPECT_EQ(ComputeForceValue(0, 0), 0);
    const int a = MakeTestUnit(0);
    const int b = MakeTestUnit(0);
    const int c = MakeTestUnit(1);
    const int gone = MakeTestUnit(0);
    gUnit[a].cost = 120;
    // Read as a signed 16-bit number this cost would count as -1, and the sum of 65655 no longer
    // fits 16 bits.
    gUnit[b].cost = 65535;
    gUnit[c].cost = 500;
    gUnit[gone].cost = 70;
    // The freed slot keeps its cost of 70, so the sum must test the in-use mark and not rely on a
    // zero cost.
    gUnit[gone].inUse = 0;
    EXPECT_EQ(ComputeForceValue(0, 1), 120 + 65535);
    EXPECT_EQ(ComputeForceValue(1, 0), 500);
}

} // namespace
} // namespace purchase_test
