// Ranges: unit distances, the rounds of a bombardment call, the reach of area fire and the
// case-blind name search.
#include <string>

#include "firefixture.h"
#include "data/hexgeometry.h"
#include "rules/fire/ranges.h"

namespace {

// Adds nothing to the base fixture; it gives these tests a suite name of their own.
class Ranges : public FireRulesTest {};

TEST_F(Ranges, UnitDistanceMeasuresPassengersFromTheirCarrier) {
    SkipTableCheck(); // carrier links set one way only
    const int truck = MakeUnit({.x = 10, .y = 10, .unitClass = rules_test::kTruckClass});
    // Both passengers are off the map at x -1, so a distance of 3 can only come from the truck's
    // hex.
    const int squad = MakeUnit({.x = -1, .unitClass = rules_test::kInfantryClass});
    const int rider = MakeUnit({.x = -1, .unitClass = rules_test::kInfantryClass});
    const int enemy = MakeUnit({.side = 1, .x = 13, .y = 10});
    gUnit[squad].carrier = static_cast<int16_t>(truck);
    gUnit[rider].carrier = static_cast<int16_t>(squad); // carried by a carried unit
    EXPECT_EQ(UnitDistance(truck, enemy), 3);
    EXPECT_EQ(UnitDistance(squad, enemy), 3);
    // The rider's link leads to the squad and from there to the truck, so the search has to follow
    // more than one step. The passenger may be either argument.
    EXPECT_EQ(UnitDistance(enemy, rider), 3);
    EXPECT_EQ(UnitDistance(squad, truck), 0);
    EXPECT_EQ(HexRange(10, 10, 13, 10), HexDistance(10, 10, 13, 10));
}

TEST_F(Ranges, TwoUnitsOffTheMapAreAHundredHexesApart) {
    SkipTableCheck(); // a damaged carrier link on purpose
    const int a = MakeUnit({.x = -1});
    const int b = MakeUnit({.side = 1, .x = -1});
    EXPECT_EQ(UnitDistance(a, b), 100);
    for (int bad : {-1, 1000, 32767}) {
        // A bad unit number answers 0, not the 100 of units off the map, even though the other
        // unit is off the map.
        EXPECT_EQ(UnitDistance(a, bad), 0) << bad;
        EXPECT_EQ(UnitDistance(bad, a), 0) << bad;
    }
    gUnit[a].carrier = 1000; // a damaged link counts as no carrier
    EXPECT_EQ(UnitDistance(a, b), 100);
}

TEST_F(Ranges, ArtilleryRateOfFireByClass) {
    // Minelets do not fire the plain rate: 9 gives 3 rounds, 3 gives 2, and 0 still gives 1. A
    // mortar fires 4 at rate 4 but 6 at rate 5.
    const struct {
        int unitClass, rate, rounds;
    } cases[] = {
        {211, 9, 3},   {211, 0, 1}, {211, 3, 2}, {210, 12, 1}, // minelets, clamped to 1..3
        {151, 10, 10}, {31, 6, 6},                             // rocket launchers
        {5, 4, 4},     {5, 5, 6},   {152, 8, 9},               // mortars above 4 fire one more
        {9, 7, 7},     {50, 0, 9},  {50, 3, 3},                // a light aircraft without a rate fires 9
    };
    for (const auto& c : cases) {
        const int u = MakeUnit({.unitClass = c.unitClass});
        gUnit[u].rateOfFire = static_cast<uint8_t>(c.rate);
        EXPECT_EQ(ArtilleryRateOfFire(u), c.rounds) << "class " << c.unitClass << " rate " << c.rate;
    }
    const int plane = MakeUnit({.unitClass = 50});
    // Called for its side effect: the missing rate is written into the unit as 9, so later readers
    // of the field see it too.
    ArtilleryRateOfFire(plane);
    EXPECT_EQ(+gUnit[plane].rateOfFire, 9);
    EXPECT_EQ(ArtilleryRateOfFire(-1), 0);
    EXPECT_EQ(ArtilleryRateOfFire(1000), 0);
}

TEST_F(Ranges, AreaFireReachesAsFarAsTheLongestUsableSlot) {
    const int gun = MakeUnit({.x = 5, .y = 10, .unitClass = 9});
    const int shortGun = MakeWeapon({.maxRange = 10});
    // Slot 1 would reach the far target at 12 hexes, but slot 0 stops at 10. The steps below
    // switch the slots on and off one after another, so their order matters.
    const int longGun = MakeWeapon({.maxRange = 14});
    GiveWeapon(gun, 0, shortGun, 10, 0);
    GiveWeapon(gun, 1, longGun, 0, 10); // no HE rounds: cannot put area fire down
    const int near = MakeUnit({.side = 1, .x = 12, .y = 10});
    const int far = MakeUnit({.side = 1, .x = 17, .y = 10});
    EXPECT_EQ(CheckAreaFireRange(gun, near, 0), 7);
    // 999 is the answer for a target that cannot be engaged.
    EXPECT_EQ(CheckAreaFireRange(gun, far, 0), 999); // in plain view, but out of reach
    // A negative first number means a hex instead of a unit, with its column negated; the row may
    // carry either sign.
    EXPECT_EQ(CheckAreaFireRange(gun, -12, -10), 7); // a hex
    EXPECT_EQ(CheckAreaFireRange(gun, -12, 10), 7);
    EXPECT_EQ(CheckAreaFireRange(gun, gun, 0), 0);
    EXPECT_EQ(CheckAreaFireRange(gun, -5, -10), 0);

    // High explosive makes slot 1 usable, so its reach of 14 now covers the 12 hexes.
    gUnit[gun].ammo[1][AMMO_HE] = 5;
    EXPECT_EQ(CheckAreaFireRange(gun, far, 0), 12);
    gUnit[gun].weaponOut[1] = 1;
    EXPECT_EQ(CheckAreaFireRange(gun, far, 0), 999);
    // Slot 1 is already out, so without slot 0 nothing can fire and even the near target is
    // refused.
    gUnit[gun].weaponActive[0] = 0;
    EXPECT_EQ(CheckAreaFireRange(gun, near, 0), 999);
}

TEST_F(Ranges, AreaFireNeedsASightLine) {
    const int gun = MakeUnit({.x = 5, .y = 10, .unitClass = 9});
    // A range of 20 is well beyond the 7 hexes, so only the ridge can cause a refusal.
    GiveWeapon(gun, 0, MakeWeapon({.maxRange = 20}), 10, 0);
    const int target = MakeUnit({.side = 1, .x = 12, .y = 10});
    SetHex(8, 10, 0, 40); // a ridge between them
    EXPECT_EQ(CheckAreaFireRange(gun, target, 0), 999);
    EXPECT_EQ(CheckAreaFireRange(gun, -12, -10), 999);
    // Levelling the ridge brings the 7 back, which shows that the height was the reason.
    SetHex(8, 10, 0, 0);
    EXPECT_EQ(CheckAreaFireRange(gun, target, 0), 7);
}

TEST_F(Ranges, AreaFireRefusesBadNumbers) {
    const int gun = MakeUnit({.x = 5, .y = 10, .unitClass = 9});
    // With a range of 200 the refusals below come from the numbers and not from the distance.
    GiveWeapon(gun, 0, MakeWeapon({.maxRange = 200}), 10, 0);
    EXPECT_EQ(CheckAreaFireRange(1000, 0, 0), 999);
    EXPECT_EQ(CheckAreaFireRange(-1, 0, 0), 999);
    EXPECT_EQ(CheckAreaFireRange(gun, 1000, 0), 999);
    EXPECT_EQ(CheckAreaFireRange(gun, -170, -10), 999); // a hex outside the map storage
}

TEST_F(Ranges, TextSearchIgnoresCaseAndTakesTextsOfAnyLength) {
    EXPECT_TRUE(TextContainsNoCase("Medium TANK Platoon", "tank"));
    // An empty search text is found in any text, while a null pointer on either side finds
    // nothing.
    EXPECT_TRUE(TextContainsNoCase("abc", ""));
    EXPECT_FALSE(TextContainsNoCase("", "a"));
    EXPECT_FALSE(TextContainsNoCase("tan", "tank"));
    EXPECT_FALSE(TextContainsNoCase(nullptr, "a"));
    EXPECT_FALSE(TextContainsNoCase("a", nullptr));
    // The match starts at position 300, so a search that cuts the text short would miss it.
    std::string longText(300, 'x');
    longText += "Recon";
    EXPECT_TRUE(TextContainsNoCase(longText.c_str(), "RECON"));
    // The 203 characters match from position 100, where 200 of the x characters are left before
    // the word.
    EXPECT_TRUE(TextContainsNoCase(longText.c_str(), (std::string(200, 'X') + "rec").c_str()));
    EXPECT_FALSE(TextContainsNoCase("recon", longText.c_str()));
}

} // namespace
