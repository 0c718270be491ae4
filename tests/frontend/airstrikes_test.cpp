// Air strike allotment: the eras, the dice of the telling nations, the gates of weather, date and
// visibility, the size bonus, the rarer low-numbers path, Vietnam and the fixed numbers.
#include <gtest/gtest.h>

#include "battlegenfixture.h"

namespace battlegen_test {
namespace {

// Checks how AllotAirStrikes fills gAirControl for both sides by scripting the random draws and
// comparing the result. A script must follow the order of the draws: halving and reset of the size
// bonus, grounding, visibility, the die of a side with air power, doubling, the choice between the
// bonus and the rare path, and last the Vietnam strike. A step that does not apply draws nothing,
// so its value must be left out. ExpectDiceUsed then shows that the script was used up. The era
// and die lookups behind the rolls are tested first.
constexpr int kGermany = 0;
constexpr int kPlo = 8; // no air power in any era
constexpr int kUsArmy = 12;
constexpr int kUsMarines = 13;
constexpr int kVietCong = 72;

class AirStrikes : public BattleGenTest {
  protected:
    void SetUp() override {
        BattleGenTest::SetUp();
        Battle(kUsArmy, kPlo, 85);
    }
    // The default visibility of 50 causes no visibility draw even before 1980, so a script needs a
    // value for it only when a test lowers the visibility.
    static void Battle(int n0, int n1, int year, int climate = 1, int visibility = 50) {
        gScenario.nation[0] = static_cast<uint8_t>(n0);
        gScenario.nation[1] = static_cast<uint8_t>(n1);
        gScenario.year = static_cast<uint8_t>(year);
        gScenario.month = 6;
        gScenario.climate = static_cast<uint8_t>(climate);
        gScenario.visibility = static_cast<uint8_t>(visibility);
    }
    static std::pair<int, int> Strikes() { return {gAirControl[0], gAirControl[1]}; }
};

TEST_F(AirStrikes, ErasOfTheBattleYear) {
    // The years sit on the edges of the eras: 38 still gives 0 and 39 gives 1, 49 gives 7 and 50
    // gives 8. From 90 on the era stays 12, up to 255, the largest year the scenario's byte can
    // hold.
    const int years[] = {0, 38, 39, 40, 44, 45, 49, 50, 59, 60, 69, 70, 79, 80, 89, 90, 125, 255};
    const int eras[] = {0, 0, 1, 2, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 12};
    for (int k = 0; k < 18; ++k)
        EXPECT_EQ(AirStrikeEra(years[k]), eras[k]) << "year " << years[k];
}

TEST_F(AirStrikes, TheTellingNationsHaveTheirDice) {
    // The position in dice is the era. A die of 0 means that the nation does not roll at all,
    // which also shortens the scripts below: in 1975 (era 10) Germany's row 0 holds 0, so only the
    // US Army rolls.
    const struct {
        int nation;
        int dice[13];
    } rows[] = {
        {0, {3, 5, 6, 7, 6, 5, 4, 3, 0, 0, 0, 0, 0}},     {44, {0, 0, 0, 0, 0, 0, 0, 0, 4, 8, 8, 8, 8}},
        {4, {3, 3, 4, 3, 3, 3, 3, 3, 2, 6, 12, 12, 12}},  {12, {3, 3, 4, 4, 5, 8, 10, 12, 9, 9, 9, 10, 10}},
        {13, {3, 4, 4, 4, 5, 6, 9, 10, 9, 9, 9, 10, 14}}, {17, {3, 3, 4, 3, 3, 3, 3, 3, 1, 1, 1, 1, 0}},
        {42, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}},    {43, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}},
    };
    for (const auto& row : rows)
        for (int era = 0; era < 13; ++era)
            EXPECT_EQ(AirStrikeDie(row.nation, era), row.dice[era])
                << "nation " << row.nation << " era " << era;
    // Bounds the whole table, not just the rows listed above. The upper limit of 14 is reached by
    // nation 13 in era 12.
    for (int n = 0; n < kAirStrikeRows; ++n)
        for (int era = 0; era < kAirStrikeEras; ++era) {
            EXPECT_GE(gAirStrikeTable[n][era], 0);
            EXPECT_LE(gAirStrikeTable[n][era], 14);
        }
    EXPECT_EQ(AirStrikeDie(150, 3), AirStrikeDie(0, 3)) << "a nation outside the table reads row 0";
    EXPECT_EQ(AirStrikeDie(94, 3), AirStrikeDie(0, 3));
}

TEST_F(AirStrikes, FixedNumbersHoldWhateverTheDiceWeatherAndVisibility) {
    gPref[PREF_AIR0] = 5;
    // Zero is a fixed number too: side 1 must stay at 0 although Germany has a die of 4 in 1944.
    gPref[PREF_AIR1] = 0;
    const int years[] = {44, 75, 95};
    for (int year : years)
        for (int climate : {1, 2})
            for (int visibility : {1, 50})
                for (uint32_t seed = 1; seed <= 40; ++seed) {
                    Battle(kUsArmy, kGermany, year, climate, visibility);
                    SeedRandom(seed);
                    AllotAirStrikes();
                    ASSERT_EQ(Strikes(), std::make_pair(5, 0)) << year << " " << climate << " " << seed;
                }
    gPref[PREF_AIR0] = 120;
    AllotAirStrikes();
    EXPECT_EQ(gAirControl[0], 50) << "a fixed number above the range counts as 50";
}

TEST_F(AirStrikes, ARunningCampaignIgnoresTheFixedNumbers) {
    gPref[PREF_AIR0] = 5;
    // In the script the first 4 is the US Army's roll, 0 the doubling draw and the last 4 the
    // choice of the bonus path. The PLO has no die, so it takes no value.
    gScenario.campStarted = 1;
    // A fixed number still opens every gate: no grounding or visibility draw.
    Dice({4, 0, 4});
    AllotAirStrikes();
    ExpectDiceUsed();
    EXPECT_EQ(Strikes(), std::make_pair(4, 0)) << "the dice: 4 - 0, no doubling, bonus 0";
}

TEST_F(AirStrikes, TheSizeBonusGoesToEachSideWithStrikes) {
    // The bonus B is (points - 8000) / 4000 in whole numbers. For 16000 points B is 2 and the roll
    // of 5 becomes 7; a halving draw of 51 or a reset draw of 91 leaves B at 1, which gives 6. For
    // 40000 points B is 8, hence 13.
    const struct {
        int points;
        std::vector<int32_t> bonusDice; // halving, then the reset to 1
        int strikes;
    } cases[] = {
        {8000, {}, 5},         // no bonus, no draws
        {16000, {50, 90}, 7},  // B = 2
        {16000, {51, 90}, 6},  // halved
        {16000, {50, 91}, 6},  // reset to 1
        {40000, {50, 90}, 13}, // B = 8
        {40000, {51, 91}, 6},  //
        {11999, {}, 5},        // (11999 - 8000) / 4000 = 0
    };
    for (const auto& c : cases) {
        // 40000 does not fit a signed 16-bit field and is stored as a negative number. The
        // expected 13 strikes hold only if the points are read back as unsigned.
        gPref[PREF_POINT0] = static_cast<int16_t>(static_cast<uint16_t>(c.points));
        std::vector<int32_t> dice = c.bonusDice;
        // not grounded (1985), the US Army's die 10 gives 5, the PLO none, no doubling, the bonus path
        for (int32_t v : {25, 5, 4, 0})
            dice.push_back(v);
        DiceList(dice);
        AllotAirStrikes();
        ExpectDiceUsed();
        EXPECT_EQ(Strikes(), std::make_pair(c.strikes, 0)) << c.points << " points";
    }
}

TEST_F(AirStrikes, TheLargestOfThePointSourcesSizesTheBattle) {
    // Of 9000, 20000 and 19000 the 20000 counts: (20000 - 8000) / 4000 = 3, added to the roll of 5
    // gives 8. Raising gAllowed to 44000 makes it the largest, with a bonus of 9.
    gPref[PREF_POINT0] = 9000;
    gPref[PREF_POINT1] = static_cast<int16_t>(static_cast<uint16_t>(20000));
    gAllowed = 19000;
    Dice({0, 0, 25, 5, 4, 0}); // B = 3
    AllotAirStrikes();
    ExpectDiceUsed();
    EXPECT_EQ(gAirControl[0], 8);
    gAllowed = 44000;          // B = 9
    Dice({0, 0, 25, 5, 4, 0}); //
    AllotAirStrikes();
    EXPECT_EQ(gAirControl[0], 14);
}

TEST_F(AirStrikes, TheWinterOf1944GroundsTheAirWithChance40In100Then2In99) {
    Battle(kUsArmy, kGermany, 44, 2);
    // The first draw is below 50, and 19 is the highest value that grounds the air. It ends the
    // allotment, so the 99 draw is not made.
    Dice({19});
    AllotAirStrikes();
    ExpectDiceUsed();
    EXPECT_EQ(DrawLog(), std::vector<std::string>{"B 50"});
    EXPECT_EQ(Strikes(), std::make_pair(0, 0));

    // 20 passes the winter draw, but 1 in the second draw still grounds the air; 2 would pass.
    Dice({20, 1});
    AllotAirStrikes();
    ExpectDiceUsed();
    EXPECT_EQ(Strikes(), std::make_pair(0, 0));

    // Not grounded: era 6, dice 10 and 4: 6 - 3 = 3, doubled on 4 > 3.
    Dice({20, 2, 6, 3, 4, 0});
    AllotAirStrikes();
    ExpectDiceUsed();
    EXPECT_EQ(Strikes(), std::make_pair(6, 0));

    Battle(kUsArmy, kGermany, 44, 1); // summer: only the 2 in 99
    Dice({1});
    AllotAirStrikes();
    ExpectDiceUsed();
    EXPECT_EQ(DrawLog(), std::vector<std::string>{"B 99"});
}

TEST_F(AirStrikes, PoorVisibilityBefore1980NeedsALuckyDraw) {
    Battle(kUsArmy, kGermany, 75, 1, 5);
    // At visibility 5 a draw of 6 stops the strikes before either side rolls, while 5 lets them
    // through.
    Dice({25, 6});
    AllotAirStrikes();
    ExpectDiceUsed();
    EXPECT_EQ(DrawLog(), (std::vector<std::string>{"B 99", "B 15"}));
    EXPECT_EQ(Strikes(), std::make_pair(0, 0));

    Dice({25, 5, 2, 1, 0}); // RandomBelow (15) of 5 lets the dice roll
    AllotAirStrikes();
    ExpectDiceUsed();
    EXPECT_EQ(Strikes(), std::make_pair(2, 0));

    Battle(kUsArmy, kGermany, 85, 1, 5); // from 1980 on the visibility does not matter
    Dice({25, 2, 1, 0});
    AllotAirStrikes();
    ExpectDiceUsed();
    EXPECT_EQ(Strikes(), std::make_pair(2, 0));
}

TEST_F(AirStrikes, TheDifferenceOfTheTwoRollsCountsAndASmallLeadMayDouble) {
    Battle(kUsArmy, 44, 85); // dice 10 and 8
    // The higher roll keeps the lead and the other side gets nothing. The lead doubles when it is
    // smaller than the next draw: 5 - 3 = 2 is below 4 and becomes 4. Equal rolls have no lead, so
    // the doubling draw is missing from those two scripts.
    const struct {
        std::vector<int32_t> dice;
        int a, c;
    } cases[] = {
        {{25, 7, 3, 4, 0}, 4, 0}, // 7 - 3, 4 < 4 is false
        {{25, 7, 3, 2, 0}, 4, 0}, //
        {{25, 3, 5, 4, 0}, 0, 4}, // 5 - 3 = 2, doubled
        {{25, 4, 4, 0}, 4, 4},    // equal rolls stay
        {{25, 0, 0, 0}, 0, 0},    //
    };
    for (const auto& c : cases) {
        DiceList(c.dice);
        AllotAirStrikes();
        ExpectDiceUsed();
        EXPECT_EQ(Strikes(), std::make_pair(c.a, c.c));
    }
}

TEST_F(AirStrikes, TheRarePathGivesOneToThreeEachAndNoBonus) {
    Battle(kUsArmy, 44, 85);
    gPref[PREF_POINT0] = static_cast<int16_t>(static_cast<uint16_t>(40000));
    // The two leading zeros are the bonus draws, made before the path is known. The 86 then picks
    // the rare path, whose own rolls replace the lead of 4, and the bonus of 8 is dropped. The
    // closing 85 leaves 3 and 1 as they are.
    Dice({0, 0, 25, 7, 3, 4, 86, 9, 0, 85});
    AllotAirStrikes();
    ExpectDiceUsed();
    EXPECT_EQ(Strikes(), std::make_pair(3, 1)) << "9 cut to 3, 0 raised to 1";
    Dice({0, 0, 25, 7, 3, 4, 99, 2, 5, 86});
    AllotAirStrikes();
    ExpectDiceUsed();
    EXPECT_EQ(Strikes(), std::make_pair(1, 1)) << "then both 1 with 14 in 100";
    // A nation without air power never takes this path.
    Battle(kUsArmy, kPlo, 85);
    // Clears the 40000 points, otherwise the script would need the two bonus draws again.
    gPref[PREF_POINT0] = 0;
    Dice({25, 5, 4, 99});
    AllotAirStrikes();
    ExpectDiceUsed();
    EXPECT_EQ(Strikes(), std::make_pair(5, 0));
}

TEST_F(AirStrikes, VietnamGivesTheAmericansAStrikeWithChance18In99) {
    const struct {
        int n0, n1, year;
        int vietnamDraw; // -1: not drawn
        int a, c;
    } cases[] = {
        {kUsArmy, kVietCong, 68, 81, 1, 0}, //
        {kUsArmy, kVietCong, 68, 80, 0, 0}, //
        {kVietCong, kUsMarines, 68, 81, 0, 1},
        {kUsMarines, 23, 60, 81, 1, 0},     // North Vietnam, January 1960 .. December 1973
        {kUsArmy, 58, 73, 81, 1, 0},        // Cambodia
        {kUsArmy, kVietCong, 74, -1, 0, 0}, // after the window
        {kUsArmy, kGermany, 68, -1, 0, 0},  //
    };
    // The script is built from the real dice: a side whose die is 0 must get no value. The rolls
    // are 0, so neither a lead nor a doubling draw arises, and a strike in the result can only
    // come from the Vietnam draw, where 81 to 98 succeed.
    for (const auto& c : cases) {
        Battle(c.n0, c.n1, c.year);
        const int die0 = AirStrikeDie(c.n0, AirStrikeEra(c.year));
        const int die1 = AirStrikeDie(c.n1, AirStrikeEra(c.year));
        std::vector<int32_t> dice = {c.year >= 70 ? 25 : 2};
        if (c.year < 70 && gScenario.climate == 2) dice.insert(dice.begin(), 20);
        if (die0 > 0) dice.push_back(0);
        if (die1 > 0) dice.push_back(0);
        dice.push_back(0); // the bonus path
        if (c.vietnamDraw >= 0) dice.push_back(c.vietnamDraw);
        DiceList(dice);
        AllotAirStrikes();
        ExpectDiceUsed();
        EXPECT_EQ(Strikes(), std::make_pair(c.a, c.c)) << c.n0 << " v " << c.n1 << " in " << c.year;
    }
}

TEST_F(AirStrikes, AFixedNumberForOneSideLeavesTheOtherToTheDice) {
    Battle(kUsArmy, kPlo, 85);
    gPref[PREF_AIR1] = 3;
    // The fixed 3 is not taken off the other side's roll: the US Army keeps its full 5, and the
    // doubling draw of 4 is not above that lead.
    Dice({5, 4, 0}); // no grounding draw with a fixed number
    AllotAirStrikes();
    ExpectDiceUsed();
    EXPECT_EQ(Strikes(), std::make_pair(5, 3));
}

} // namespace
} // namespace battlegen_test
