// Regional rules of the location chooser: a few rows per region, with scripted draws where the
// draws decide and with many seeds where every outcome must lie in the region's set.
#include "locationfixture.h"

namespace {

using LocationRegionTest = LocationTest;

// Runs the chooser with many seeds (no script) and collects the place names.
template <class Check> std::set<std::string> Sample(int n0, int n1, int seeds, Check check) {
    ClearRandomScript();
    std::set<std::string> names;
    for (int seed = 1; seed <= seeds; ++seed) {
        SeedRandom(static_cast<uint32_t>(seed));
        const int id = ChooseBattleLocation(gScenario.year, gScenario.month, n0, n1);
        const std::string name(gPlaceName, strnlen(gPlaceName, sizeof gPlaceName));
        check(id, name);
        names.insert(name);
    }
    return names;
}

TEST_F(LocationRegionTest, RussiaAgainstUkraineOnTheBorderBand) {
    // roll1 45, no railway, the countryside, and the village ladder's draw finds the level set.
    Dice({45, 50, 0, 0});
    EXPECT_EQ(Choose(kRussia, kUkraine), 8);
    ExpectDiceUsed();
    EXPECT_EQ(PlaceName(), "Ukraine/Russia Border");
    EXPECT_EQ(gSettlementLevel, 3);
    EXPECT_EQ(gPineWoodPercent, 60);

    // roll1 72: id 167, named only when the second country's draw succeeds.
    Dice({72, 50, 0, 40, 98});
    EXPECT_EQ(Choose(kUkraine, kRussia), 167);
    ExpectDiceUsed();
    EXPECT_EQ(PlaceName(), "");
    Dice({72, 50, 0, 39, 98});
    EXPECT_EQ(Choose(kUkraine, kRussia), 167);
    ExpectDiceUsed();
    EXPECT_EQ(PlaceName(), "Russia");
}

TEST_F(LocationRegionTest, GermanPickersDrawTheirRollsBeforeTheYearTest) {
    // From 1992 against Russia the North German picker still draws rolls a and b, then hands over
    // to the Russian picker: pines, the countryside, band x 0 (id 36), the ladder, the railway.
    SetDate(6, 1995);
    Dice({50, 50, 0, 0, 0, 98, 50});
    EXPECT_EQ(PickNorthGermanyLocation(95, 6, kBritain, kRussia), 36);
    ExpectDiceUsed();
    EXPECT_EQ(DrawnNs(1), (std::vector<int>{100, 100}));
    EXPECT_EQ(DrawnNs(0), (std::vector<int>{99, 99, 115, 99, 99}));

    // The German picker's own railway is lost: the South German picker starts anew (its rolls,
    // its railway draw, roll a 65 for the Fulda Gap, no settlement).
    SetDate(6, 1985);
    Dice({0, 49, 1, 65, 1, 50, 50});
    EXPECT_EQ(PickGermanyLocation(85, 6, kGermany, kRussia), 63);
    ExpectDiceUsed();
    EXPECT_EQ(PlaceName(), "Fulda Gap");
    EXPECT_EQ(gRailwayChance, 0);
}

TEST_F(LocationRegionTest, ThailandIsDrawnTwiceAndTheSecondChoiceStands) {
    // Rule 29 takes the highlands; rule 59 draws again: the lowland chain (eleven draws), the
    // paddies draw and the first ladder step.
    std::vector<int32_t> draws = {1, 98, 0};
    draws.insert(draws.end(), 11, 0);
    draws.insert(draws.end(), {0, 0});
    SetRandomScript(draws.data(), static_cast<int>(draws.size()));
    EXPECT_EQ(Choose(kThailand, kGreece), 96);
    ExpectDiceUsed();
    EXPECT_EQ(PlaceName(), "SE Asia");
}

TEST_F(LocationRegionTest, RussiaAgainstTheCzechsNamesTheStateOfTheYear) {
    // roll1 80 keeps the country's id; then no railway, the countryside, and the village ladder
    // to its town step.
    const struct {
        int year;
        int other;
        const char* town;
    } cases[] = {
        {1984, kCzechoslovakia, "Czechoslovakia (Town)"},
        {1990, kCzechoslovakia, "Czech Republic (Town)"},
        {1990, kSlovakia, "Slovakia (Town)"},
    };
    for (const auto& c : cases) {
        SetDate(6, c.year);
        Dice({80, 50, 0, 0, 0, 0});
        EXPECT_EQ(Choose(kRussia, c.other), 51);
        ExpectDiceUsed();
        EXPECT_EQ(PlaceName(), c.town);
        EXPECT_EQ(gSettlementLevel, 5);
    }
    SetDate(6, 1990);
    Dice({80, 50, 0, 98});
    EXPECT_EQ(Choose(kCzechoslovakia, kRussia), 51);
    ExpectDiceUsed();
    EXPECT_EQ(PlaceName(), "Czech Republic");
}

TEST_F(LocationRegionTest, TheBalticStatesFrom2014) {
    // Britain against Russia goes through the North German picker (rolls a and b) to the Russian
    // picker: pines, then in 2014 the Baltic chain of five and three level draws.
    SetDate(6, 2014);
    Dice({1, 50, 50, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(Choose(kBritain, kRussia), 120);
    ExpectDiceUsed();
    EXPECT_EQ(PlaceName(), "The Baltics");
    EXPECT_EQ(gSettlementLevel, 3);
    EXPECT_EQ(gPineWoodPercent, 50);
    EXPECT_EQ(gRailwayChance, 10);

    SetDate(6, 2013);
    Sample(kBritain, kRussia, 40, [](int id, const std::string& name) {
        EXPECT_FALSE(id >= 120 && id <= 125) << id;
        EXPECT_EQ(name.find("Baltic"), std::string::npos) << name;
    });
}

TEST_F(LocationRegionTest, RussiaAgainstPolandReachesTheBalticsThroughUkraine) {
    // No railway, the countryside, Poland's ids, a Polish town, then Ukraine, then the Baltic
    // chain of three and its town.
    Dice({1, 50, 0, 50, 50, 61, 61, 61, 0, 0, 0, 61});
    EXPECT_EQ(Choose(kRussia, kPoland), 120);
    ExpectDiceUsed();
    EXPECT_EQ(PlaceName(), "The Baltics - Town");
    EXPECT_EQ(gSettlementLevel, 5);
    EXPECT_EQ(gPineWoodPercent, 60);
    // Without the Baltic draw the Ukrainian town stands and roll1 1 moves the id to 35.
    Dice({1, 50, 0, 50, 50, 61, 61, 60, 0});
    EXPECT_EQ(Choose(kPoland, kRussia), 35);
    ExpectDiceUsed();
    EXPECT_EQ(PlaceName(), "Ukraine - Town");
}

TEST_F(LocationRegionTest, IraqAgainstIranFollowsTheWarCalendar) {
    // August 1980 lies before the war's first window: the Iranian and Iraqi fallback names on
    // the desert the Iraqi rule picked.
    SetDate(8, 1980);
    const std::set<std::string> fallback = {"Iran",        "Iraq",         "Iran - Town",
                                            "Iraq - Town", "Iran - Urban", "Iraq - Urban"};
    Sample(kIraq, kIran, 60, [&](int id, const std::string& name) {
        EXPECT_TRUE(fallback.count(name)) << name;
        EXPECT_TRUE(kMiddleEastIds.count(id) || id == 59) << id;
    });

    SetDate(10, 1980);
    std::set<int> ids;
    Sample(kIran, kIraq, 60, [&](int id, const std::string& name) {
        EXPECT_EQ(name, "Khorramshahr, Iran");
        EXPECT_EQ(gSettlementLevel, 12);
        EXPECT_TRUE(id == 192 || id == 71) << id;
        ids.insert(id);
    });
    EXPECT_EQ(ids.size(), 2u);

    // April 1982 falls between two windows.
    SetDate(4, 1982);
    Sample(kIraq, kIran, 60, [](int id, const std::string& name) {
        EXPECT_EQ(name, "Basra Province, Iraq");
        EXPECT_TRUE(id == 250 || id == 71) << id;
        EXPECT_TRUE(gSettlementLevel == 1 || gSettlementLevel == 4);
    });
    SetDate(4, 1983);
    Sample(kIraq, kIran, 10,
           [](int, const std::string& name) { EXPECT_EQ(name, "Khuzestan Province, Iran"); });
}

TEST_F(LocationRegionTest, IranIraqCalendarRowsByScript) {
    // d, railway draw, then the window: 9/1980 below 80 is Khuzestan on id 250.
    SetDate(9, 1980);
    Dice({79, 50, 0});
    EXPECT_EQ(PickIranIraqWarLocation(), 250);
    ExpectDiceUsed();
    EXPECT_EQ(PlaceName(), "Khuzestan province, Iran");
    EXPECT_EQ(+gAridTerrain, 1);
    // d of 80: level 4, raised to 5, and the second town name.
    Dice({80, 50, 0, 76, 50});
    EXPECT_EQ(PickIranIraqWarLocation(), 192);
    ExpectDiceUsed();
    EXPECT_EQ(PlaceName(), "Near Susangerd, Iran");
    EXPECT_EQ(gSettlementLevel, 5);
    // Outside the war only d is drawn.
    SetDate(8, 1988);
    Dice({1});
    EXPECT_EQ(PickIranIraqWarLocation(), 0);
    ExpectDiceUsed();
}

TEST_F(LocationRegionTest, TheGulfWarOfJanuary1991) {
    SetDate(1, 1991);
    std::set<std::string> names;
    names = Sample(kUsArmy, kIraq, 80, [](int id, const std::string& name) {
        EXPECT_TRUE(name == "Kuwait" || name == "Al Khafji, Saudi Arabia") << name;
        if (name == "Al Khafji, Saudi Arabia") {
            EXPECT_EQ(id, 71);
            EXPECT_EQ(gSettlementLevel, 5);
        }
        EXPECT_EQ(gRailwayChance, 0);
    });
    EXPECT_EQ(names.size(), 2u);

    SetDate(8, 1990);
    Sample(kIraq, kGulfStates, 40, [](int, const std::string& name) {
        EXPECT_TRUE(name.find("Kuwait") != std::string::npos) << name;
        EXPECT_GE(gSettlementLevel, 4);
    });
}

TEST_F(LocationRegionTest, MujahideenInTheSahelHaveNoWinter) {
    SetDate(1, 2014);
    const std::set<std::string> sahel = {"Sahel",
                                         "Sahel (Villages)",
                                         "Sahel (Town)",
                                         "West Africa",
                                         "West Africa (Villages)",
                                         "West Africa (Town)",
                                         "West Africa (City)",
                                         "W. Africa (agricultural)"};
    Sample(kMujahideen, kFrance, 80, [&](int, const std::string& name) {
        EXPECT_TRUE(sahel.count(name)) << name;
        EXPECT_NE(gClimateZoneCode, kClimateCodeWinter);
    });
}

TEST_F(LocationRegionTest, AfghanCalendarAndOpenCountry) {
    SetDate(10, 1985);
    const std::set<std::string> paktia = {"Paktia Province", "Paktia Province (Town)",
                                          "Khost City, Paktia Province", "Gardez City, Paktia Province",
                                          "Zawahr City, Paktia Province"};
    Sample(kAfghanistan, kRussia, 80,
           [&](int, const std::string& name) { EXPECT_TRUE(paktia.count(name)) << name; });

    SetDate(12, 1985); // a month in no window
    Sample(kRussia, kAfghanistan, 40, [](int id, const std::string& name) {
        EXPECT_EQ(name, "Afghanistan");
        EXPECT_TRUE(id == 59 || id == 72) << id;
    });

    // March 1980 always takes Paktia.
    SetDate(3, 1980);
    Sample(kAfghanistan, kRussia, 40,
           [](int, const std::string& name) { EXPECT_EQ(name.find("Kunar"), std::string::npos) << name; });

    SetDate(6, 2009);
    std::set<std::string> helmand;
    Sample(kMujahideen, kBritain, 400, [&](int, const std::string& name) {
        if (name == "Sangin" || name == "Musa Qala" || name == "Kajaki" || name == "Nawzad")
            helmand.insert(name);
    });
    EXPECT_FALSE(helmand.empty());
}

TEST_F(LocationRegionTest, IndochinaAndKorea) {
    SetDate(2, 1968);
    Sample(kNorthVietnam, kUsArmy, 30, [](int id, const std::string& name) {
        EXPECT_EQ(name, "Tet 68 - Hue City");
        EXPECT_EQ(id, 200);
        EXPECT_TRUE(gSettlementLevel == 8 || gSettlementLevel == 9);
    });
    Sample(kVietCong, kSouthVietnam, 30, [](int id, const std::string& name) {
        EXPECT_EQ(name, "Tet 68 - Hue City");
        EXPECT_EQ(id, 88);
    });
    SetDate(6, 1952);
    Sample(kNorthVietnam, kFrance, 40, [](int, const std::string& name) {
        EXPECT_TRUE(name.rfind("Indo-China", 0) == 0 || name == "Mekong Delta Area") << name;
    });

    // China against North Korea in 1951 ends with the Korean rule (China's own would clear the
    // jungle code).
    SetDate(6, 1951);
    Sample(kChina, kNorthKorea, 40, [](int id, const std::string& name) {
        EXPECT_GE(id, 0);
        EXPECT_TRUE(name.find("Korea") != std::string::npos) << name;
        EXPECT_EQ(gClimateZoneCode, 99);
    });
    SetDate(1, 1951);
    Sample(kNorthKorea, kChina, 10, [](int, const std::string&) { EXPECT_EQ(gClimateZoneCode, 2); });
}

TEST_F(LocationRegionTest, TheFalklands) {
    SetDate(5, 1982);
    const std::set<std::string> falklands = {"",
                                             "Mount Tumbledown",
                                             "Two Sisters",
                                             "Mount Longdon",
                                             "Wireless Ridge",
                                             "Mount Harriet",
                                             "Darwin/Goose Green"};
    std::set<int> ids;
    Sample(kArgentina, kBritain, 100, [&](int id, const std::string& name) {
        EXPECT_TRUE(id == 240 || id == 241 || id == 242) << id;
        EXPECT_TRUE(falklands.count(name)) << name;
        if (id == 242) {
            EXPECT_EQ(name, "");
        }
        EXPECT_EQ(+gPlainFieldsOnly, 1);
        ids.insert(id);
    });
    EXPECT_EQ(ids.size(), 3u);
}

TEST_F(LocationRegionTest, EastAfricaAndTheNorth) {
    SetDate(11, 1978);
    Sample(kTanzania, kUganda, 30, [](int id, const std::string& name) {
        EXPECT_TRUE(name == "Kagera Region, Tanzania" || name == "Kyaka town, Tanzania") << name;
        EXPECT_TRUE(id == 77 || id == 78 || id == 93 || id == 200) << id;
    });
    SetDate(6, 1980);
    Sample(kUganda, kTanzania, 30,
           [](int, const std::string& name) { EXPECT_EQ(name.find("Tanzania"), std::string::npos) << name; });

    // Turkey against Cyprus keeps the Cypriot place; Italy against Russia keeps the Italian one.
    Sample(kTurkey, kCyprus, 30, [](int id, const std::string& name) {
        EXPECT_TRUE(name.rfind("Cyprus", 0) == 0) << name;
        EXPECT_TRUE(id == 104 || id == 221 || id == 217 || id == 225 || id == 239 || id == 63) << id;
    });
    Sample(kItaly, kRussia, 30, [](int, const std::string& name) {
        EXPECT_TRUE(name.find("Italy") != std::string::npos) << name;
    });

    // Denmark in January is always winter; Sweden against Norway gets a Swedish place.
    SetDate(1, 1985);
    Sample(kDenmark, kPoland, 20, [](int, const std::string&) { EXPECT_EQ(gClimateZoneCode, 2); });
    SetDate(7, 1985);
    Sample(kSweden, kNorway, 40, [](int id, const std::string&) { EXPECT_NE(id, 7); });
}

} // namespace
