// The location chooser's engine and rule order: the Middle East picker's draws, tests that stop
// early, the order in which the nation rules replace or keep each other, ending and skipping
// rules, and input that matches no rule.
#include "locationfixture.h"

namespace {

using LocationEngineTest = LocationTest;

// Each case scripts the six draws of one call. Draws of 66 fail and draws of 67 or more succeed:
// six times 66 keeps the base id 12, a 67 in first place gives 33, and a 98 in fourth place gives
// 190. In the third case all six succeed and the last one's 71 overwrites the earlier ids.
TEST_F(LocationEngineTest, MiddleEastPickerMakesSixDrawsAndTheLastSuccessWins) {
    const struct {
        std::initializer_list<int32_t> draws;
        int expected;
    } cases[] = {
        {{66, 66, 66, 66, 66, 66}, 12}, {{0, 0, 0, 0, 0, 67}, 71},   {{98, 98, 98, 98, 98, 67}, 71},
        {{67, 0, 0, 0, 0, 0}, 33},      {{0, 0, 0, 98, 0, 66}, 190},
    };
    for (const auto& c : cases) {
        ResetBlock();
        Dice(c.draws);
        EXPECT_EQ(PickMiddleEastLocation(1), c.expected);
        ExpectDiceUsed();
        // A success does not end the chain. The case that opens with 67 still asks for six
        // numbers, each with the limit 99, so shortening the loop would shift the draws of
        // everything that follows.
        EXPECT_EQ(DrawnNs(0), std::vector<int>(6, 99));
        EXPECT_EQ(gMiddleEastBuildings, 1);
        EXPECT_EQ(gPineWoodPercent, 0);
        EXPECT_EQ(+gAridTerrain, 0); // kept green
    }
    // The block is not reset here. The loop left the arid flag at 0, so the 1 comes from this
    // call: argument 0 asks for arid ground, where argument 1 left the flag alone.
    Dice({0, 0, 0, 0, 0, 0});
    PickMiddleEastLocation(0);
    EXPECT_EQ(+gAridTerrain, 1);
}

TEST_F(LocationEngineTest, DateTestsBeforeADrawStopTheDraw) {
    // Georgia against Russia: in August 2008 the South Ossetian and Kodori tests draw, in 2010
    // their date fails first and they draw nothing.
    Dice({1, 0, 0});
    // The date has to be set before Choose, which reads month and year from gScenario.
    SetDate(6, 2010);
    EXPECT_EQ(Choose(kGeorgia, kRussia), 44);
    ExpectDiceUsed();
    EXPECT_EQ(PlaceName(), "Georgia");

    // The first three draws repeat the 2010 script. The two added zeros are taken by the two dated
    // tests and both fail, so the id stays 44 and only the number of draws differs.
    Dice({1, 0, 0, 0, 0});
    SetDate(8, 2008);
    EXPECT_EQ(Choose(kGeorgia, kRussia), 44);
    ExpectDiceUsed();

    // The draw that passes puts the Kodori gorge into the August 2008 battle.
    Dice({1, 0, 0, 91});
    // The fourth draw, 91, succeeds and the script ends there, so the remaining dated test must
    // not ask for a fifth number. The nations are also swapped, which shows that the rule works
    // from either side.
    EXPECT_EQ(Choose(kRussia, kGeorgia), 239);
    ExpectDiceUsed();
    EXPECT_EQ(PlaceName(), "Kodori Gorge Sector");
    EXPECT_EQ(gSettlementLevel, 3);
}

TEST_F(LocationEngineTest, EntryDrawIsMadeEvenWhenNoRuleUsesIt) {
    Dice({50});
    EXPECT_EQ(Choose(kBelgium, kNetherlands), 14);
    ExpectDiceUsed();
    // DrawnNs(1) holds this draw with its limit of 100, apart from the picker draws with limit 99
    // that DrawnNs(0) lists. Dropping the unused draw would move every later number of a seeded
    // battle by one place.
    EXPECT_EQ(DrawnNs(1), std::vector<int>{100});
    EXPECT_EQ(PlaceName(), "Belgium");
}

TEST_F(LocationEngineTest, PairsWithoutARuleGiveNoLocation) {
    const struct {
        int n0, n1, month, year;
    } cases[] = {
        {kGermany0, kGreece, 6, 1985}, {kGreece, kGermany0, 1, 1950}, {kGreece, kGreece, 12, 2020},
        {kFinland, kSweden, 6, 1985},  {kSweden, kFinland, 1, 1960},
    };
    for (const auto& c : cases) {
        // Several seeds are tried because the result must not depend on the random numbers when no
        // rule matches.
        for (uint32_t seed : {1u, 2u, 3u, 4u}) {
            SeedRandom(seed);
            // A leftover name is planted first, so the empty name afterwards proves that the
            // chooser clears it even when it returns -1.
            SetPlaceName("stale");
            EXPECT_EQ(ChooseOn(c.month, c.year, c.n0, c.n1), -1) << c.n0 << " " << c.n1;
            EXPECT_EQ(PlaceName(), "");
        }
    }
}

// The first three rows break the nation range: 94 is one above kGeorgia, the highest code in the
// fixture, and -1 and 255 lie far outside. The other rows keep Israel against Egypt and break only
// the date, with months 0 and 13 and the years 1945 and 2026.
TEST_F(LocationEngineTest, InputOutsideTheGameMatchesNoRule) {
    const struct {
        int n0, n1, month, year;
    } cases[] = {
        {94, kGermany, 6, 1985},    {kUsArmy, -1, 6, 1985},      {255, 255, 6, 1985},
        {kIsrael, kEgypt, 0, 1973}, {kIsrael, kEgypt, 13, 1973}, {kIsrael, kEgypt, 6, 1945},
        {kIsrael, kEgypt, 6, 2026},
    };
    for (const auto& c : cases) {
        SetPlaceName("stale");
        EXPECT_EQ(ChooseOn(c.month, c.year, c.n0, c.n1), -1)
            << c.n0 << " " << c.n1 << " " << c.month << "/" << c.year;
        EXPECT_EQ(PlaceName(), "");
        // With no rule matched, the settings stand at their reset defaults of 20 percent pine and
        // no railway.
        EXPECT_EQ(gPineWoodPercent, 20);
        EXPECT_EQ(gRailwayChance, 0);
    }
}

TEST_F(LocationEngineTest, AnEndingRuleStopsTheLaterRules) {
    // Denmark's rule picks a Danish place, Israel's rule resets it and ends on the Middle East.
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SeedRandom(seed);
        const int id = Choose(kIsrael, kDenmark);
        EXPECT_TRUE(kMiddleEastIds.count(id)) << id;
        EXPECT_EQ(PlaceName(), "Middle East");
        // These are the marks the Middle East picker leaves, its building style and no pines, so
        // they show that the settings as well as the name come from the ending rule.
        EXPECT_EQ(gMiddleEastBuildings, 1);
        EXPECT_EQ(gPineWoodPercent, 0);
    }
}

TEST_F(LocationEngineTest, ConditionalRulesOnlyFillAGap) {
    // Germany's rule chooses, so Belgium's rule does not run, whichever side fields Belgium.
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        SeedRandom(seed);
        // Even seeds put Germany first and odd seeds put Belgium first, so each order gets fifteen
        // of the thirty runs.
        const bool germanyFirst = seed % 2 == 0;
        const int id = germanyFirst ? Choose(kGermany, kBelgium) : Choose(kBelgium, kGermany);
        EXPECT_GE(id, 0);
        EXPECT_NE(PlaceName(), "North Germany");
        // Belgium's rule names its place "Belgium", as the match against the Netherlands shows, so
        // that name here would mean it had run after Germany's choice.
        EXPECT_NE(PlaceName(), "Belgium");
    }
}

// Names the South German picker can give (besides none), and some only the North German gives.
const std::set<std::string> kSouthGermanNames = {"Alsfeld",
                                                 "Steinau",
                                                 "Huenfeld",
                                                 "Gelnhausen",
                                                 "Bad Homburg",
                                                 "Fulda Gap",
                                                 "Bavaria",
                                                 "Southern Germany",
                                                 "Hof Gap",
                                                 "Fulda",
                                                 "Hanau",
                                                 "Giessen",
                                                 "Wetzlar",
                                                 "Offenbach",
                                                 "Darmstadt",
                                                 "Wiesbaden",
                                                 "Munich",
                                                 "Frankfurt am Main",
                                                 "Karlsruhe",
                                                 "Germany (Urban)",
                                                 "Germany (Town)",
                                                 "Hilders",
                                                 "Bayreuth",
                                                 "Pforzheim",
                                                 "Bischofsheim",
                                                 "Bad Kreuznach",
                                                 "Heilbronn",
                                                 "Ramstein",
                                                 ""};

// With equal codes the search for the opponent must still find one, namely the same nation. The US
// Army then counts as its own enemy and gets a place from the South German picker.
TEST_F(LocationEngineTest, TheSameNationOnBothSidesIsTheOtherNation) {
    std::set<std::string> seen;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        SeedRandom(seed);
        const int id = Choose(kUsArmy, kUsArmy);
        EXPECT_GE(id, 0);
        EXPECT_TRUE(kSouthGermanNames.count(PlaceName())) << PlaceName();
        seen.insert(PlaceName());
    }
    // The empty name is in the permitted set, so membership alone would pass if no name were ever
    // given. One Fulda Gap among the 200 seeds shows that the picker really ran.
    EXPECT_TRUE(seen.count("Fulda Gap"));
}

TEST_F(LocationEngineTest, CentralFrontHandsRussiaToTheRussianPickerFrom1992) {
    // Both the ids and the names are compared, because the Russian picker may leave the name empty
    // and then only the id identifies it.
    const std::set<int> russianIds = {36,  39,  37,  40,  41,  44,  45,  170, 176,
                                      182, 183, 186, 187, 193, 205, 127, 239, 35};
    const std::set<std::string> russianNames = {
        "", "Russian Forest", "Ural Mountains", "Russia (Villages)", "Russia (Town)", "Russia (City)"};
    for (uint32_t seed = 1; seed <= 50; ++seed) {
        SeedRandom(seed);
        const int id = ChooseOn(6, 1995, kBritain, kRussia);
        EXPECT_TRUE(russianIds.count(id)) << id;
        EXPECT_TRUE(russianNames.count(PlaceName())) << PlaceName();
    }
    // Up to 1991 the same pair is fought in northern Germany.
    std::set<std::string> names;
    for (uint32_t seed = 1; seed <= 50; ++seed) {
        SeedRandom(seed);
        ChooseOn(6, 1985, kBritain, kRussia);
        names.insert(PlaceName());
    }
    // The empty name is excused because it is in the Russian set too and cannot tell the two
    // pickers apart.
    for (const std::string& name : names)
        EXPECT_FALSE(russianNames.count(name) && !name.empty()) << name;
}

TEST_F(LocationEngineTest, CubaAgainstSouthAfricaSkipsTheRulesUpToSouthAfricas) {
    // Despite the variable's name, these are the southern African names this pair may receive.
    // None of them lies in Cuba.
    const std::set<std::string> cubanNames = {"Southern Africa",        "Southern Africa - Villages",
                                              "Southern Africa - Town", "Southern Africa - Urban",
                                              "Namib Desert",           "Namibia (Hills)"};
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SeedRandom(seed);
        EXPECT_GE(Choose(kCuba, kSouthAfrica), 0);
        EXPECT_TRUE(cubanNames.count(PlaceName())) << PlaceName();
        EXPECT_NE(gRoadsideCode, kNoRoadVerges); // South Africa's rule lays no road verges
        EXPECT_EQ(+gNoTropicalCrops, 1);
    }
}

TEST_F(LocationEngineTest, CubaKeepsItsPlaceAgainstRhodesia) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SeedRandom(seed);
        // Cuba is the second nation here and the first in the neighbouring tests, so its rule must
        // find it on either side.
        const int id = Choose(kRhodesia, kCuba);
        EXPECT_TRUE(id == 77 || id == 78 || id == 34 || id == 72 || id == 174) << id;
        EXPECT_NE(gRoadsideCode, kNoRoadVerges);
    }
}

TEST_F(LocationEngineTest, CubaAgainstAngolaEndsWithAnAngolanPlace) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SeedRandom(seed);
        EXPECT_GE(Choose(kCuba, kAngola), 0);
        const std::string name = PlaceName();
        // A search with rfind from position 0 can match only at the start, so this accepts every
        // name beginning with "Angola". The two Namibian names are also possible against South
        // Africa.
        EXPECT_TRUE(name.rfind("Angola", 0) == 0 || name == "Namib Desert" || name == "Namibia (Hills)")
            << name;
        // The verge code tells the outcomes apart: Angola's place sets it, while the matches
        // against South Africa and Rhodesia must not.
        EXPECT_EQ(gRoadsideCode, kNoRoadVerges);
    }
}

TEST_F(LocationEngineTest, FranceAgainstPolandNeedsTheColdWar) {
    // Poland is a Central Front opponent up to December 1991 only.
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SeedRandom(seed);
        // The id is not looked at, so a result without a location, which has an empty name, also
        // satisfies the two checks below.
        ChooseOn(6, 1993, kFrance, kPoland);
        EXPECT_EQ(PlaceName().find("France"), std::string::npos) << PlaceName();
        EXPECT_EQ(PlaceName().find("Alsace"), std::string::npos) << PlaceName();
    }
    std::set<int> ids;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SeedRandom(seed);
        ids.insert(ChooseOn(6, 1991, kFrance, kPoland));
    }
    // One of the three ids in forty seeds is enough. June 1991 lies before the December limit, so
    // the pair still counts as a Central Front battle.
    EXPECT_TRUE(ids.count(235) || ids.count(63) || ids.count(38));
}

} // namespace
