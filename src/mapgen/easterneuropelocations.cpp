// Russia, the Warsaw Pact, the former Soviet republics and the Balkans: the rules for Georgia,
// Russia, the Balkan states, Chechnya, the Red force, the U.S.M.C. against Russia, Ukraine,
// Eastern Europe, the United Nations and Czechoslovakia in 1968, with the Russian and Balkan
// pickers that other rules share.
#include "data/gamestate.h"
#include "mapgen/locationrules.h"

using namespace locations;

namespace {

// Names of the Russian-Ukrainian-Polish front: the first country, a second one that a further
// draw may put in its place (null: none), and the border name.
struct EasternNames {
    const char* first;
    const char* second;
    const char* border;
};

// The first country's name with the suffix, the second's instead when RandomBelow(100) < 40.
void NameEitherCountry(const char* first, const char* second, const char* suffix) {
    NameWith(first, suffix);
    // The null test comes first, so a front with one country takes no draw here and keeps the
    // first name.
    if (second != nullptr && R100() < 40) NameWith(second, suffix);
}

// The eastern band table on v. With names null the band sets ids (and the border level) only.
void ApplyEasternBand(int& id, int v, const EasternNames* names) {
    enum { None, Country, Border, SecondOnly } naming = None;
    // This narrow band must stay ahead of the next one, which also covers 11 to 19. So v = 15
    // gives 47 with no name, while v = 5 or v = 25 gives 127 and a country.
    if (v >= 11 && v <= 19) {
        id = 47;
    } else if (v >= 1 && v <= 29) {
        id = 127;
        naming = Country;
    } else if (v >= 30 && v <= 39) {
        id = 35;
        naming = Country;
    } else if (v >= 40 && v <= 49) {
        id = 8;
        naming = Border;
        // Set before the null test, so RuleUkraine gets it too. With level 3 in place the village
        // ladder that follows does not climb, and the border name stays.
        Level(3);
    } else if (v >= 50 && v <= 59) {
        id = 36;
        naming = Country;
    } else if (v >= 60 && v <= 69) {
        id = 223;
        naming = Country;
    } else if (v >= 70 && v <= 74) {
        id = 167;
        naming = SecondOnly;
    } else if (v >= 75 && v <= 79) {
        id = 220;
    } else if (v >= 80) {
        id = 19;
    }
    if (names == nullptr) return;
    if (naming == Country) NameEitherCountry(names->first, names->second, "");
    if (naming == Border) Name(names->border);
    // For v from 70 to 74 the second country is named in 40 of 100 draws; otherwise the name set
    // before the call stands.
    if (naming == SecondOnly && names->second != nullptr && R100() < 40) Name(names->second);
}

// The eastern village ladder: while the level is still 0, level 3, then villages, then a town.
void ClimbEasternVillageLadder(const char* first, const char* second, int chance = 30) {
    // The level test protects what the band table or a picker has already settled: at any level
    // but 0 the ladder changes neither level nor name.
    if (!(R99() < chance && gSettlementLevel == 0)) return;
    Level(3);
    if (R100() >= 70) return;
    Level(4);
    NameEitherCountry(first, second, " (Villages)");
    if (R99() >= 50) return;
    Level(5);
    NameEitherCountry(first, second, " (Town)");
}

void ChooseEasternCity(int& id, const char* first, const char* second) {
    Level(6, 9);
    ClearName();
    NameEitherCountry(first, second, " (City)");
    id = 19;
}

// Most draws give the countryside of the band table and its villages, one in twenty a city.
void ChooseEasternFront(int& id, int v, const EasternNames& names) {
    if (R99() < 95) {
        // The base id for a draw of 0, which no band of the table covers.
        id = 19;
        ApplyEasternBand(id, v, &names);
        ClimbEasternVillageLadder(names.first, names.second);
    } else {
        ChooseEasternCity(id, names.first, names.second);
    }
}

// The country of a Czech or Slovak battle: Slovakia when a side fields it, the Czech Republic
// from 1985 on, Czechoslovakia before.
const char* CzechCountryName(const RuleContext& c) {
    // Slovakia is tested before the dates, so its battles keep that name in any year.
    if (Fields(c, kSlovakia)) return "Slovakia";
    if (InDates(1, 1985, 12, 2050)) return "Czech Republic";
    return "Czechoslovakia";
}

const char* WarsawPactCountryName(const RuleContext& c, int other) {
    // Poland has no case of its own and comes through the default. RuleRussia lets in just the six
    // nations listed here and Poland; a further nation added there would be called Poland until it
    // gets a case.
    switch (other) {
    case kCzechoslovakia:
    case kSlovakia:
        return CzechCountryName(c);
    case kHungary:
        return "Hungary";
    case kEastGermany:
        return "DDR";
    case kRomania:
        return "Romania";
    case kBulgaria:
        return "Bulgaria";
    default:
        return "Poland";
    }
}

// Russia against Poland: the Polish countryside, a Polish or Ukrainian town, or the Baltic
// states. Answers true in the Baltic case, which ends the choice.
bool ChoosePolishFront(int& id) {
    if (IsMonthOneOf({1, 2})) Frozen();
    id = 49;
    Name("Poland");
    if (R100() < 25) id = 167;
    // Drawn after the 167, so when both draws succeed 19 wins.
    if (R99() < 25) id = 19;
    if (R99() > 60) {
        Level(5);
        Name("Poland - Town");
    }
    // The year byte is compared with 14, which every battle year from 1946 passes, so only the
    // draw decides.
    if (gScenario.year >= 14 && R99() > 60) {
        // The level tells whether the Polish step made a town, so a town stays a town when the
        // country changes.
        Name(gSettlementLevel == 5 ? "Ukraine - Town" : "Ukraine");
        if (R99() > 60) {
            PinesAtLeast(50);
            // Takes the place of a level 5 left by the Polish town, so that the plain Baltic name
            // fits; the draw below may make it a town again.
            Level(3);
            Name("The Baltics");
            id = Chain(120, {{121, 60}, {122, 60}, {123, 60}});
            if (R99() > 60) {
                Level(5);
                Name("The Baltics - Town");
            }
            return true;
        }
    }
    return false;
}

// Russia against a Warsaw Pact state (or its successor).
void ChooseWarsawPactFront(RuleContext& c, int other) {
    if (R99() < 20) Rail(90);
    const char* country = WarsawPactCountryName(c, other);
    if (R99() >= 95) {
        Level(6, 9);
        ClearName();
        c.id = 19;
        NameWith(country, " (City)");
        return;
    }
    switch (other) {
    case kCzechoslovakia:
    case kSlovakia:
        c.id = 51;
        Name(country);
        break;
    case kHungary:
        c.id = 52;
        Name("Hungary");
        // The second draw is taken after the first fails, so about 25% of maps get 63, 30% get 19
        // and 45% keep 52.
        if (R99() < 25)
            c.id = 63;
        else if (R99() < 40)
            c.id = 19;
        break;
    case kEastGermany:
        c.id = 54;
        Name("DDR");
        if (R99() < 25) c.id = 63;
        break;
    case kRomania:
        c.id = 50;
        Name("Romania");
        if (R100() < 25) c.id = 167;
        break;
    case kBulgaria:
        c.id = 113;
        Name("Bulgaria");
        if (R100() < 33) c.id = 167;
        break;
    default:
        // Leaving here keeps the Baltic id and name from the roll1 bands and the ladder below, and
        // finished marks the choice as settled.
        if (ChoosePolishFront(c.id)) {
            c.finished = true;
            return;
        }
        break;
    }
    // roll1 outweighs the country's id on most values: 50 gives 127, while 30 or 60 gives 35. At
    // 70 four of the nations get 16 and the rest keep theirs; from 75 up the id of the switch
    // stands.
    if (c.roll1 >= 46 && c.roll1 <= 54) {
        c.id = 127;
    } else if (c.roll1 < 65) {
        c.id = 35;
    } else if (c.roll1 < 75) {
        if (IsOneOf(other, {kCzechoslovakia, kHungary, kRomania, kSlovakia})) c.id = 16;
        if (R99() < 30) Level(3);
    }
    ClimbEasternVillageLadder(country, nullptr);
}

// Later draws win: 239 with its northern name replaces 221 or 224 before the ladder runs, so the
// order of these steps sets the odds.
void ChooseItalianFront(int& id) {
    Pines(10);
    if (R99() > 30) Vineyards();
    SetSummerSavannah();
    id = 221;
    if (R99() > 80) id = 224;
    if (R99() < 20) Rail(90);
    Name("Italy");
    if (R99() > 80) {
        id = 239;
        Name("Northern Italy");
    }
    ClimbMediterraneanLadder(id, "Italy");
}

// "<country>", or its villages, town or city by the level a picker left.
void NameByLevel(const char* country) {
    // The tests go from the top down, and levels 0 to 3 fall through to the bare name.
    if (gSettlementLevel >= 6)
        NameWith(country, " (City)");
    else if (gSettlementLevel == 5)
        NameWith(country, " (Town)");
    else if (gSettlementLevel == 4)
        NameWith(country, " (Villages)");
    else
        Name(country);
}

// Red against Russia or Turkey from 1988: the former Soviet Union, Georgia in 2008.
void ChooseFormerSoviet(int& id) {
    // The Balkan picker brings its own name and level. NameByLevel swaps the name and keeps the
    // level, so a Balkan town at level 5 becomes "Former USSR (Town)".
    id = PickBalkansLocation();
    NameByLevel("Former USSR");
    if (!InDates(1, 2008, 12, 2008)) return;
    NameByLevel("Georgia");
    if (R99() > 66) {
        id = 239;
        Name("Northern Georgia");
        Level(2);
    }
    // These draws rename the map without touching the id, so ground 239 chosen above may still end
    // up as South Ossetia or Abkhazia.
    if (R99() > 50) {
        Name("South Ossetia");
        if (R99() > 50) {
            Name("Abkhazia");
            Level(4);
        }
    }
    if (R99() > 66) {
        Name("Northern Georgia");
        if (InDates(6, 2008, 9, 2008) && R99() > 50) {
            Name("South Ossetia - Town");
            Level(5);
        }
    }
}

} // namespace

// Sets level, pines, rail and name as it goes and returns the id, which the caller must store. It
// starts with a reset, so settings made before the call should not be counted on afterwards.
int PickRussiaLocation(int, int, int nation0, int nation1) {
    ResetLocationSettings();
    Level(0);
    Pines(20);
    if (R99() > 60) Pines(60);
    gRoadsideCode = -1;
    if (IsMonthOneOf({1, 2})) {
        Pines(80);
        Frozen();
    }
    int id = 45;

    // A throwaway context that carries just the two nations, because Fields asks for a
    // RuleContext.
    const RuleContext sides{0, {nation0, nation1}, 0, -1, false, 0};
    bool western = false;
    for (int n : {kUsArmy, kBritain, kGermany, kUsMarines, kNetherlands, kCanada, kDenmark})
        western = western || Fields(sides, n);
    if (western && gScenario.year >= 114) {
        Rail(10);
        // Pines stand at 20, 60 or 80 by now, so the floor of 50 matters to the 20 alone.
        PinesAtLeast(50);
        Name("The Baltics");
        Level(3);
        id = Chain(120, {{121, 60}, {122, 60}, {123, 60}, {124, 60}, {125, 60}});
        // The three draws are independent and the last to succeed wins: level 2 may replace 4, and
        // the town replaces either.
        if (R99() > 80) Level(4);
        if (R99() > 90) Level(2);
        if (R99() > 80) {
            Name("The Baltics (Town)");
            Level(5);
        }
        return id;
    }

    if (R99() < 90) {
        struct RussianBand {
            int below;
            int id;
        };
        // Each row holds for draws below its first number and from the previous row's number up:
        // 27 falls in {30, 37} and gives 37, 101 falls in {103, 239} and gives 239.
        static const RussianBand kBands[] = {
            {15, 36},  {25, 39},  {30, 37},  {35, 40},   {40, 41},   {45, 44},
            {50, 45},  {55, 170}, {60, 176}, {65, 182},  {70, 183},  {75, 186},
            {80, 187}, {85, 193}, {95, 205}, {100, 127}, {103, 239}, {115, 36},
        };
        // The range equals the last bound of the table, so each draw has a row. The tests on x
        // below repeat bounds of the table and must move with them.
        const int x = RandomBelow(115);
        id = BandFor(kBands, x).id;
        if (x >= 25 && x < 30) {
            Level(3);
            if (R99() < 60) Level(4);
        } else if (x >= 95 && x < 100) {
            Name("Russian Forest");
        } else if (x >= 100 && x < 103) {
            Name("Ural Mountains");
            Level(3);
        }
        // The bands that set level 3 or 4 are closed to the ladder and keep their name, such as
        // the Ural Mountains. The forest band is still at level 0, so its name may give way to
        // "Russia (Villages)".
        ClimbEasternVillageLadder("Russia", nullptr, 35);
    } else {
        Level(6, 9);
        id = 35;
        if (R99() < 35) id = 40;
        Name("Russia (City)");
    }
    if (R99() < 20) Rail(90);
    return id;
}

// Leaves level 0, 4, 5 or a city level, together with a Balkan name or none. Rules that want
// another name must set it after the call; ChooseFormerSoviet reads the level as well.
int PickBalkansLocation() {
    ResetLocationSettings();
    Level(0);
    Pines(20);
    bool hills = false;
    const int rollA = D100();
    int id = 18;
    if (R99() > 66) {
        id = 67;
        Name("The Balkans");
        if (R99() > 66) id = 51;
    }
    // Values that miss all three branches, such as 10, 30 or 60, keep level 0 and the id drawn
    // above. A town or villages keep that id too; the city and the hills replace it.
    if (rollA < 10) {
        Level(5);
        Name("The Balkans (Town)");
        if (R99() > 70) {
            id = 35;
            Level(6, 9);
            Name("The Balkans (City)");
        }
    } else if (rollA >= 11 && rollA <= 29) {
        Level(4);
        Name("The Balkans (Villages)");
    } else if (rollA >= 31 && rollA <= 49) {
        id = 225;
        Name("The Balkans");
        if (R99() > 70) id = 239;
        hills = true;
    }
    // The hill ids 225 and 239 get no rail line from this draw.
    if (R99() < 15 && !hills) Rail(90);
    return id;
}

namespace locations {

void RuleGeorgia(RuleContext& c) {
    // Returns before finished is set and before any setting changes, so against these two the
    // choice stays open.
    if (IsOneOf(OtherNation(c, kGeorgia), {kMujahideen, kIraq})) return;
    c.finished = true;
    ResetLocationSettings();
    Arid(false);
    MiddleEastBuildings(false);
    c.id = 44;
    Level(3);
    Rail(20);
    Name("Georgia");
    if (R99() > 40) {
        c.id = PickBalkansLocation();
        // The picker has put its own name and level in place, so both are set again.
        Name("Georgia");
        Level(3);
    }
    const bool war2008 = InDates(8, 2008, 8, 2008);
    if (war2008 && R99() > 80) Name("South Ossetia");
    ApplyWinterRule(Winter::Frost);
    // Clears the rail value of 90 that the Balkan picker may have left. From here on just the city
    // branch below sets rail again.
    Rail(0);
    if (war2008 && R99() > 90) {
        c.id = 239;
        Level(3);
        Name("Kodori Gorge Sector");
        return;
    }
    // About 28 draws in 99 go on to a settlement, and the next draw makes roughly one in twelve of
    // those a city.
    if (R99() <= 70) return;
    if (R99() > 90) {
        Level(8);
        c.id = 44;
        Name("Georgia - City");
        if (war2008 && R99() > 60) Name("Gori, Georgia");
        // Drawn after Gori, so Tskhinvali replaces it when both succeed, with its own id and no
        // rail. Outside August 2008 the test fails without a draw and the rail draw decides.
        if (war2008 && R99() > 60) {
            c.id = 43;
            Name("Tskhinvali, South Ossetia");
        } else if (R99() < 70) {
            Rail(60);
        }
    } else {
        Level(4);
        Name("Georgia - Villages");
        if (R99() > 60) {
            Level(5);
            Name("Georgia - Town");
        }
    }
}

// Sets level and pines for any opponent, then chooses ground by the other nation. With an opponent
// outside these groups c.id keeps the value it came with.
void RuleRussia(RuleContext& c) {
    Level(0);
    Pines(60);
    const int other = OtherNation(c, kRussia);
    if (other == kUkraine) {
        if (R99() < 20) Rail(90);
        if (IsMonthOneOf({1, 2})) Frozen();
        ChooseEasternFront(c.id, c.roll1, {"Ukraine", "Russia", "Ukraine/Russia Border"});
    } else if (IsOneOf(other,
                       {kCzechoslovakia, kHungary, kEastGermany, kRomania, kSlovakia, kBulgaria, kPoland})) {
        ChooseWarsawPactFront(c, other);
    } else if (other == kItaly) {
        ChooseItalianFront(c.id);
    } else if (other == kRussia) {
        c.id = PickRussiaLocation(c.year, BattleMonth(), c.nation[0], c.nation[1]);
    }
}

// The picker's name and level stand as they are, since no local name is put over them.
void RuleBalkans(RuleContext& c) {
    c.finished = true;
    Level(0);
    Pines(20);
    MiddleEastBuildings(false);
    c.id = PickBalkansLocation();
    ApplyWinterRule(Winter::Plain);
}

void RuleChechnya(RuleContext& c) {
    c.finished = true;
    ResetLocationSettings();
    Arid(false);
    MiddleEastBuildings(false);
    c.id = 156;
    Level(0);
    Pines(40);
    Rail(0);
    if (R99() > 50) {
        // The name below covers the picker's Balkan one, while the level the picker left stays.
        c.id = R99() > 50 ? PickBalkansLocation() : 44;
        Name("Chechnya");
    }
    ApplyWinterRule(Winter::Frost);
    Rail(0);
    if (R99() > 50) {
        // Goes back to 156 whatever the first half chose, so villages and towns stand on that
        // ground and Grozny on 43.
        c.id = 156;
        if (R99() > 60) {
            c.id = 43;
            Name("Grozny");
            if (R99() < 70) Rail(60);
        } else {
            Level(4);
            Name("Chechnya - Villages");
            if (R99() > 60) {
                Level(5);
                Name("Chechnya - Town");
            }
        }
    }
}

void RuleRed(RuleContext& c) {
    ClearName();
    Level(0);
    Pines(20);
    Arid(false);
    MiddleEastBuildings(false);
    ApplyWinterRule(Winter::Plain);
    if (R99() < 10) Rail(60);
    // Up to the end of 1987 the opponent plays no part and the Balkan picker decides alone.
    if (InDates(1, 1946, 12, 1987)) {
        c.id = PickBalkansLocation();
        return;
    }
    const int other = OtherNation(c, kRed);
    if (other == kRussia || other == kTurkey) {
        ChooseFormerSoviet(c.id);
    } else if (other == kUkraine) {
        // Set ahead of the band table because several bands give no name, such as 11 to 19 and 75
        // and above; those maps keep this one. The Polish case below relies on the same order.
        Name("Byelorussia");
        ChooseEasternFront(c.id, c.roll1, {"Ukraine", "Byelorussia", "Ukraine/Byelorussia Border"});
    } else if (other == kPoland) {
        Name("Byelorussia");
        if (R99() < 15) Rail(80);
        ChooseEasternFront(c.id, c.roll1, {"Poland", "Byelorussia", "Poland/Byelorussia Border"});
    } else if (other == kChina) {
        c.id = 8;
        if (R99() > 60) c.id = 36;
        if (R99() < 10) Rail(60);
        Name("Former USSR");
        ClimbLadder(c.id, {Above(80, 4, 4, "FUSSR (Villages)"), Above(70, 5, 5, "FUSSR (Town)"),
                           Above(70, 7, 8, "FUSSR (City)")});
    } else {
        c.id = PickBalkansLocation();
    }
}

// Buildings and the rail draw apply against any opponent; the ground is chosen against Russia
// alone.
void RuleUsMarines(RuleContext& c) {
    MiddleEastBuildings(false);
    if (R99() < 15) Rail(60);
    if (OtherNation(c, kUsMarines) != kRussia) return;
    Level(0);
    Pines(60);
    c.id = 7;
    if (R99() > 50) {
        c.id = 8;
        Name("Kamchatka");
    }
    if (R99() > 85) {
        c.id = 53;
        Name("The Baltic");
    }
    // Comes last so that Cuba replaces whatever the draws chose. The winter rule sits in the other
    // branch and is skipped for it.
    if (InDates(10, 1962, 12, 1962)) {
        c.id = 65;
        NoTropicalCrops();
        Name("Cuba");
    } else {
        ApplyWinterRule(Winter::Plain);
    }
}

void RuleUkraine(RuleContext& c) {
    c.id = ResetLocationSettings();
    c.id = 19;
    MiddleEastBuildings(false);
    Name("Ukraine");
    if (R99() < 20) Rail(90);
    if (IsMonthOneOf({1, 2})) Frozen();
    if (R99() < 95) {
        // With no names the table changes just the id and perhaps the level, and "Ukraine" stays.
        // A draw of 45 gives id 8 and level 3, which also keeps the ladder from climbing.
        ApplyEasternBand(c.id, R99(), nullptr);
        ClimbEasternVillageLadder("Ukraine", nullptr);
    } else {
        ChooseEasternCity(c.id, "Ukraine", nullptr);
    }
}

void RuleEasternEurope(RuleContext& c) {
    c.id = ResetLocationSettings();
    MiddleEastBuildings(false);
    if (R99() < 15) Rail(70);
    Name("Eastern Europe");
    c.id = Chain(51, {{1, 70}, {231, 70}, {19, 80}});
    // The first rung carries no name, so level 4 keeps the plain "Eastern Europe".
    ClimbLadder(c.id, {Above(50, 4, 4), Above(70, 5, 5, "Eastern Europe - Town"),
                       Above(70, 7, 8, "Eastern Europe - City")});
}

void RuleUnitedNations(RuleContext& c) {
    if (!IsOneOf(OtherNation(c, kUnitedNations), {kUsArmy, kUsMarines, kFrance, kGermany, kBritain, kRussia}))
        return;
    // About 38 draws in 99 pass; the others leave c as it came in.
    if (R99() <= 60) return;
    c.id = ResetLocationSettings();
    Rail(10);
    c.id = PickBalkansLocation();
    MiddleEastBuildings(false);
}

void RuleCzechoslovakia(RuleContext& c) {
    MiddleEastBuildings(false);
    if (!InDates(1, 1968, 12, 1968) ||
        !IsOneOf(OtherNation(c, kCzechoslovakia), {kRussia, kPoland, kBulgaria}))
        return;
    c.id = ResetLocationSettings();
    c.id = Chain(16, {{19, 50}, {239, 50}, {51, 50}});
    Rail(10);
    if (R99() < 30) Level(3);
    Name("Czechoslovakia");
    // A level 3 from the draw above stops here with the plain name. The ladder is for maps still
    // at level 0, about one in five overall, and starts them from level 3.
    if (!(R99() < 30 && gSettlementLevel == 0)) return;
    Level(3);
    ClimbLadder(c.id, {{Test::R100Below, 70, 4, 4, -1, "Czechoslovakia (Villages)"},
                       {Test::R100Below, 40, 5, 5, -1, "Czechoslovakia (Town)"},
                       {Test::R100Below, 40, 8, 8, -1, "Czechoslovakia (City)"}});
}

} // namespace locations
