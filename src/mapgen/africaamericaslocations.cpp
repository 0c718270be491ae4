// Africa and the Americas: the Horn of Africa, Latin America (the Falklands, the Andes, Patagonia
// and the Cenepa war), the wars of southern and central Africa with Cuba's part in them and the
// Namib, North Africa and the Sahara, and the calendar of the Tanzania-Uganda war of 1978-79.
#include "mapgen/locationrules.h"

using namespace locations;

namespace {

// The Latin ladder: villages at level 4, then a town and a city on draws above 50.
void ClimbLatinLadder(const char* prefix) {
    Level(4);
    NameWith(prefix, " - Villages");
    // R99 draws 0 to 98, so a draw above 50 comes up 48 times in 99. A failed draw keeps the level
    // and name already set: draws of 60 and then 40 end at level 5 with the town name.
    if (R99() <= 50) return;
    Level(5);
    NameWith(prefix, " - Town");
    if (R99() <= 50) return;
    Level(7, 8);
    NameWith(prefix, " - Urban");
}

// A draw above 50 gives the Latin ladder, with a railway on a further draw first when asked.
void MaybeLatinLadder(const char* prefix, bool railDraw) {
    if (R99() <= 50) return;
    if (railDraw && R99() < 10) Rail(60);
    ClimbLatinLadder(prefix);
}

// The Andes: id 239 at level 0, with winter in May or June on a draw above winterAbove.
void ChooseAndes(int& id, int winterAbove) {
    // The callers run this after the ladder, because it replaces the id, level and name that a
    // village, town or city step may have left.
    id = 239;
    Level(0);
    Pines(20);
    Name("Andes Mountains");
    // The month is tested first, so the draw is made only in May or June. A bound of 33 lets 65 of
    // 99 draws through to winter, a bound of 66 lets 32 through.
    if (IsMonthOneOf({5, 6}) && R99() > winterAbove) Code(kClimateCodeWinter);
}

// The Namib desert, with Galala hills or the Golan hills of Namibia on further draws.
void ChooseNamib(int& id, int galalaAbove) {
    Name("Namib Desert");
    id = 34;
    Level(0);
    Pines(0);
    // At 60 or below the plain desert with id 34 stands. Above it a second draw chooses the hills:
    // with a bound of 60, a 75 gives id 174 and keeps the desert's name, while a 55 gives id 72
    // and a name of its own.
    if (R99() > 60) {
        if (R99() > galalaAbove) {
            id = 174;
        } else {
            id = 72;
            Name("Namibia (Hills)");
        }
    }
}

void ChooseFalklands(int& id) {
    Level(0);
    Pines(0);
    PlainFields();
    Rail(0);
    if (R99() > 80) {
        id = 241;
        struct Hill {
            int below;
            const char* name;
        };
        // The bounds rise, and the last one lies above the largest draw of 98, so there is a hill
        // for every draw. A new hill needs its bound in rising order.
        static const Hill kHills[] = {{20, "Mount Tumbledown"},
                                      {40, "Two Sisters"},
                                      {60, "Mount Longdon"},
                                      {80, "Wireless Ridge"},
                                      {100, "Mount Harriet"}};
        Name(BandFor(kHills, R99()).name);
    } else {
        id = 240;
        // Two separate draws: the first gives id 242 on 96 to 98, and the second, made only if the
        // first fails, turns 91 to 98 into Darwin at level 1. The other outcomes set no name and
        // keep the one the caller cleared.
        if (R99() > 95) {
            id = 242;
        } else if (R99() > 90) {
            Level(1);
            Name("Darwin/Goose Green");
        }
    }
}

// Cuba in southern Africa, against South Africa, Rhodesia or Zimbabwe.
void ChooseCubanAfrica(int& id) {
    Name("Southern Africa");
    SetSeasonalSavannah();
    if (R99() < 10) Rail(60);
    id = 77;
    if (R99() > 50) id = 78;
    ClimbLadder(id, {Above(80, 4, 4, "Southern Africa - Villages"), Above(70, 5, 5, "Southern Africa - Town"),
                     Above(75, 7, 8, "Southern Africa - Urban")});
    // Runs after the ladder and replaces its result. The climate code, arid and savannah settings
    // are cleared first so that the desert does not keep the season set above; ChooseNamib then
    // puts the level back to 0.
    if (R99() > 65) {
        Code(0);
        Arid(false);
        Savannah(false);
        ChooseNamib(id, 60);
    }
}

// The southern ladder: villages (with a railway on a further draw), town, city.
void ClimbSouthernLadder(int& id, const char* prefix) {
    // Villages need a draw above 60, which is 38 of 99; the town and the city each need one above
    // 70, which is 28 of 99. The railway is drawn only once villages are reached.
    if (R99() <= 60) return;
    Level(4);
    if (R99() < 10) Rail(60);
    NameWith(prefix, " - Villages");
    if (R99() <= 70) return;
    Level(5);
    NameWith(prefix, " - Town");
    if (R99() <= 70) return;
    // A city is played on id 77 whatever the chain chose, so an id such as 93 or 238 lasts no
    // further than the town.
    id = 77;
    Level(7, 8);
    NameWith(prefix, " - Urban");
}

// Several parts of RuleSouthernAfrica can run for one battle, so each starts here: without the
// fresh name and level, a part that stays in open country would keep the city level of the part
// before it.
void StartAfricanPart(const char* name) {
    ClearName();
    Level(0);
    Pines(0);
    Name(name);
}

// The Saharan states' start: reset, level 0, no pines, no climate code, Middle-East buildings.
int StartSaharanRule() {
    const int id = ResetLocationSettings();
    Level(0);
    Pines(0);
    gRoadsideCode = -1;
    Code(0);
    ClearName();
    MiddleEastBuildings();
    return id;
}

} // namespace

// Returns the id but sets the name, level, railway and savannah itself, so a caller must store the
// result and call this after its own choices. The month of the battle picks the region, from
// Kagera in late 1978 to Jinja in May and June 1979.
int PickEastAfricaLocation() {
    Name("Tanzania");
    // All three draws are made before the choice, and c outranks b, which outranks a: a = 60, b =
    // 80 and c = 50 give id 93, while c = 85 gives 200 whatever the others are.
    const int a = R99();
    const int b = R99();
    const int c = R99();
    const int id = c > 80 ? 200 : b > 70 ? 93 : a > 50 ? 78 : 77;
    Level(1);
    Rail(0);
    Savannah();
    // The date windows do not overlap, so at most one applies. Outside them the name Tanzania,
    // level 1 and no railway remain.
    if (InDates(10, 1978, 12, 1978)) {
        Name("Kagera Region, Tanzania");
        Level(2);
        if (R99() > 70) {
            Level(5);
            Name("Kyaka town, Tanzania");
        }
    } else if (InDates(1, 1979, 2, 1979)) {
        Name("Uganda");
        Level(2);
        if (R99() > 50) Level(3);
    } else if (InDates(3, 1979, 3, 1979)) {
        Name("Lukaya Region, Uganda");
        Level(3);
        if (R99() > 66) {
            Level(5);
            Name("Lukaya, Uganda");
            if (R99() > 66) Name("Masaka, Uganda");
        }
    } else if (InDates(4, 1979, 4, 1979)) {
        if (R99() > 50) {
            Name("Near Entebbe, Uganda");
            Level(4);
            if (R99() > 66) {
                Name("Entebbe, Uganda");
                Level(5);
            }
        } else {
            Name("Outskirts of Kampala, Uganda");
            Level(4);
        }
    } else if (InDates(5, 1979, 6, 1979)) {
        Name("Jinja Region, Uganda");
        Level(2);
    }
    return id;
}

namespace locations {

void RuleSomalia(RuleContext& c) {
    c.finished = true;
    c.id = ResetLocationSettings();
    MiddleEastBuildings();
    Level(0);
    Pines(0);
    Rail(0);
    c.id = Chain(196, {{159, 70}, {161, 50}, {145, 70}});
    Name("Somalia");
    const int other = OtherNation(c, kSomalia);
    if (other == kEritrea) {
        if (R99() > 50) Name("Eritrea");
        if (R99() > 90) {
            Level(4);
            Name(R99() > 50 ? "Eritrea - Villages" : "Somalia - Villages");
        }
    } else if (other == kEthiopia) {
        if (R99() > 50) c.id = 143;
        if (R99() > 70) {
            Level(4);
            Name(R99() > 50 ? "Ogaden - Villages" : "Somalia - Villages");
        }
    } else if (R99() > 50) {
        c.id = 192;
        Level(7, 9);
        Name("Mogadishu");
    }
}

// Resets once, then runs the part of each nation found, in the order below. The parts are not
// exclusive: when two of these nations meet, the later part replaces the earlier id, while a level
// or railway it does not set carries over. For Argentina against Chile both parts run, and Chile's
// comes second.
void RuleLatinAmerica(RuleContext& c) {
    c.id = ResetLocationSettings();
    NoTropicalCrops();
    MiddleEastBuildings(false);
    Level(0);
    Pines(0);
    Rail(0);
    if (Fields(c, kGreen) || Fields(c, kUruguay) || Fields(c, kParaguay)) {
        ClearName();
        Arid(false);
        c.id = 65;
        if (R99() > 50) {
            c.id = 78;
            if (R99() > 50) c.id = 77;
        }
        Name("South America");
        MaybeLatinLadder("South America", false);
    }
    if (Fields(c, kArgentina)) {
        ClearName();
        Arid(false);
        if (OtherNation(c, kArgentina) == kBritain) {
            ChooseFalklands(c.id);
        } else {
            c.id = 77;
            if (R99() > 50) {
                c.id = 78;
                if (R99() > 50) c.id = 65;
            }
            Name("South America");
            MaybeLatinLadder("South America", true);
            if (R99() > 95) ChooseAndes(c.id, 33);
        }
    }
    if (Fields(c, kBrazil)) {
        ClearName();
        Arid(false);
        c.id = 65;
        MaybeLatinLadder("South America", true);
    }
    if (Fields(c, kEcuador)) {
        ClearName();
        Arid(false);
        if (R99() < 10) Rail(60);
        c.id = 65;
        Name("Central America");
        if (OtherNation(c, kEcuador) == kPeru && R99() > 60) {
            c.id = 87;
            Name("Cenepa Region");
            Level(2);
        } else {
            MaybeLatinLadder("Central America", false);
        }
    }
    if (Fields(c, kElSalvador)) {
        ClearName();
        Arid(false);
        if (R99() < 10) Rail(60);
        c.id = 65;
        Name("Central America - Villages");
        MaybeLatinLadder("Central America", false);
    }
    if (Fields(c, kNicaragua)) {
        ClearName();
        Arid(false);
        c.id = 65;
        Name("Central America");
        MaybeLatinLadder("Central America", true);
    }
    if (Fields(c, kChile)) {
        const int other = OtherNation(c, kChile);
        ClearName();
        Arid(false);
        NoRoadVerges();
        c.id = Chain(183, {{152, 66}, {66, 66}});
        Name("South America");
        MaybeLatinLadder("South America", true);
        // Against Argentina up to three draws are made: 40, 50 and 70 fail the first two bounds
        // and pass the third, which gives Patagonia. Against others the first draw alone decides,
        // since the nation is tested before the further draws.
        if (R99() > 85 || (other == kArgentina && R99() > 60)) {
            ChooseAndes(c.id, 66);
        } else if (other == kArgentina && R99() > 66) {
            c.id = 38;
            Name("Patagonia");
            Rail(1);
            Level(2);
            Code(kClimateCodeSummerTemperate);
            if (IsMonthOneOf({5, 6}) && R99() > 66) Code(kClimateCodeWinter);
        }
    }
    if (Fields(c, kPeru)) {
        c.id = 77;
        if (R99() > 50) {
            c.id = 78;
            if (R99() > 50) c.id = 65;
        }
        Name("South America");
        // Against Ecuador this part runs after Ecuador's and replaces its id and name, so the
        // Cenepa region is drawn again here, with id 4 and level 3 instead of id 87 and level 2.
        if (OtherNation(c, kPeru) == kEcuador && R99() > 60) {
            c.id = 4;
            Level(3);
            Name("Cenepa Region");
        } else {
            MaybeLatinLadder("South America", true);
            if (R99() > 90) ChooseAndes(c.id, 33);
        }
    }
    if (Fields(c, kCuba)) {
        const int other = OtherNation(c, kCuba);
        ClearName();
        Arid(false);
        if (IsOneOf(other, {kSouthAfrica, kRhodesia, kZimbabwe})) {
            ChooseCubanAfrica(c.id);
            if (other == kSouthAfrica) c.resumeAt = 31; // South Africa's own rule stays out
        } else {
            c.id = 65;
            Name("Central America");
            MaybeLatinLadder("Central America", false);
        }
    }
}

void RuleSouthernAfrica(RuleContext& c) {
    // The other nation of the whole rule is that of its first member found, in this order.
    const int other = OtherNationOfGroup(
        c, {kSouthAfrica, kAngola, kNigeria, kZimbabwe, kMozambique, kTanzania, kUganda, kRhodesia});
    // Rhodesia, South Africa and Zimbabwe leave a battle against Cuba to Cuba's rule, and keep the
    // southern African place that rule chose (the rule's start would otherwise discard it).
    if (other == kCuba && (Fields(c, kRhodesia) || Fields(c, kSouthAfrica) || Fields(c, kZimbabwe))) return;
    c.id = ResetLocationSettings();
    NoTropicalCrops();
    NoRoadVerges();
    Rail(0);
    MiddleEastBuildings(false);
    // Writes the id straight into c. A second call replaces the name, level and id of the first,
    // so for Rhodesia against South Africa the South African call decides.
    const auto southernPart = [&](std::initializer_list<ChainStep> ids) {
        StartAfricanPart("Southern Africa");
        SetSeasonalSavannah();
        c.id = Chain(77, ids);
        ClimbSouthernLadder(c.id, "Southern Africa");
    };
    if (Fields(c, kRhodesia)) southernPart({{78, 50}, {93, 70}, {238, 90}});
    if (Fields(c, kSouthAfrica)) southernPart({{78, 50}, {93, 70}, {238, 90}});
    if (Fields(c, kZimbabwe)) southernPart({{78, 50}, {93, 70}, {200, 80}, {238, 90}});
    if (Fields(c, kNigeria) || Fields(c, kTanzania) || Fields(c, kUganda)) {
        StartAfricanPart("Central Africa");
        if (R99() < 40) SetSeasonalSavannah();
        c.id = Chain(77, {{78, 50}, {93, 70}, {238, 90}, {200, 80}, {116, 50}});
        if (R99() > 90) {
            c.id = 219;
            Name("Central Africa - Highlands");
        } else {
            ClimbSouthernLadder(c.id, "Central Africa");
        }
        // Comes after the ladder because the calendar sets its own name, level and railway. Both
        // nations must be present, and the date must fall within the war.
        if (InDates(10, 1978, 5, 1979) && Fields(c, kUganda) && Fields(c, kTanzania))
            c.id = PickEastAfricaLocation();
    }
    const auto angolanPart = [&](const char* country) {
        StartAfricanPart(country);
        SetSeasonalSavannah();
        c.id = Chain(77, {{78, 50}, {93, 70}, {238, 90}, {116, 55}, {200, 80}});
        ClimbSouthernLadder(c.id, country);
    };
    if (Fields(c, kAngola)) {
        angolanPart("Angola");
        // "Against South Africa" reads the rule's other nation, which for South Africa against
        // Angola is Angola: only the first draw can bring the Namib there.
        if (R99() > 90 || (other == kSouthAfrica && R99() > 70)) {
            // The ladder may have laid a railway and the seasonal savannah has been applied, so
            // both are cleared before the desert replaces the id, level and name.
            Rail(0);
            Arid(false);
            Savannah(false);
            ChooseNamib(c.id, 50);
        }
    }
    if (Fields(c, kMozambique)) angolanPart("Mozambique");
}

void RuleLibya(RuleContext& c) {
    c.id = StartSaharanRule();
    if (R99() < 10) Rail(60);
    c.id = 3;
    NoTropicalCrops();
    Name("Libya");
    const int other = OtherNation(c, kLibya);
    if (other == kFrance && R99() > 20) {
        Name("Chad");
        if (R99() > 50) c.id = 72;
    }
    if (other == kEgypt && R99() > 60) {
        Name("Egyptian Border");
        c.id = 157;
    }
    c.id = Chain(c.id, {{33, 90}, {34, 80}, {72, 80}});
    if (R99() > 80) {
        c.id = 143;
        Level(1);
    }
    // The draw comes before the nation test, so a battle against France uses up the draw too but
    // gets no villages or towns.
    if (R99() > 50 && other != kFrance) {
        Level(4);
        if (c.id == 72) c.id = 143;
        Name("Libya - Villages");
        // Sirte needs a result of 2 from this ladder of two steps and then a draw of 5 to 8 out of
        // 0 to 8, which is 4 in 9. Otherwise the name from the ladder stays.
        if (ClimbLadder(c.id, {Above(60, 5, 5, "Libya - Town"), Above(60, 7, 8, "Libya - Benghazi City")}) ==
                2 &&
            RandomBelow(9) > 4)
            Name("Libya - Sirte City");
    }
    if (other == kTanzania) {
        MiddleEastBuildings(false);
        // In the war's months the East African place replaces the Libyan one chosen above. Outside
        // them the Libyan place stays, with Middle-East buildings off.
        if (InDates(10, 1978, 5, 1979)) c.id = PickEastAfricaLocation();
    }
}

void RuleChad(RuleContext& c) {
    c.id = StartSaharanRule();
    c.id = 3;
    if (R99() < 10) Rail(60);
    NoTropicalCrops();
    Name("Chad");
    const int other = OtherNation(c, kChad);
    if (other == kLibya && R99() > 20) {
        Name("Libyan Border");
        if (R99() > 50) c.id = 3;
    }
    c.id = Chain(c.id, {{142, 90}, {143, 80}, {145, 80}});
    if (R99() > 80) {
        c.id = 162;
        Level(1);
    }
    if (R99() > 50 && other != kFrance) {
        Level(4);
        Name("Chad - Villages");
        ClimbLadder(c.id, {Above(60, 5, 5, "Chad - Town"), Above(60, 6, 7, "Chad - Urban")});
    }
}

void RuleAlgeria(RuleContext& c) {
    c.id = StartSaharanRule();
    if (R99() < 10) Rail(60);
    c.id = 3;
    NoTropicalCrops();
    Name("Algeria");
    const int other = OtherNation(c, kAlgeria);
    // The draw is part of the test, so a French battle that draws 0 to 20 falls through to the
    // general branch at the end and may get villages and towns.
    if (other == kFrance && R99() > 20) {
        Name("Aller Plateau, Algeria");
        if (R99() > 50) c.id = 3;
        Level(1);
    } else if (other == kChad) {
        Name("Western Sahara");
        c.id = Chain(3, {{142, 90}, {143, 80}, {145, 80}, {162, 80}, {33, 70}, {174, 80}});
        Level(1);
        if (R99() > 80) {
            Name("Western Sahara - Villages");
            Level(4);
        }
    } else {
        c.id = Chain(c.id, {{142, 90}, {143, 80}, {145, 80}});
        if (R99() > 80) {
            c.id = 174;
            Level(1);
        }
        if (R99() > 80) {
            c.id = 162;
            Level(1);
        }
        ClimbLadder(c.id, {Above(60, 4, 4, "Algeria - Villages"), Above(60, 5, 5, "Algeria - Town"),
                           Above(60, 6, 7, "Algeria - Urban")});
        // Comes last and overrides the ladder, so even an urban place can become the mountains
        // with id 72 at level 1.
        if (R99() > 80) {
            Name("Atlas Mountains");
            c.id = 72;
            Level(1);
        }
    }
}

void RuleSudan(RuleContext& c) {
    c.id = StartSaharanRule();
    c.id = 3;
    if (R99() < 10) Rail(60);
    NoTropicalCrops();
    Name("Sudan");
    if (OtherNation(c, kSudan) == kLibya && R99() > 20) {
        Name("Libyan Border");
        if (R99() > 50) c.id = 3;
    }
    c.id = Chain(c.id, {{142, 90}, {143, 80}, {145, 80}});
    // The village step here stays at level 1 and carries an id of its own, 162; the town and urban
    // steps name none.
    ClimbLadder(c.id, {Above(80, 1, 1, "Sudan - Villages", 162), Above(60, 5, 5, "Sudan - Town"),
                       Above(60, 6, 7, "Sudan - Urban")});
}

void RuleKenya(RuleContext& c) {
    c.id = ResetLocationSettings();
    MiddleEastBuildings(false);
    Level(0);
    Pines(0);
    gRoadsideCode = -1;
    ClearName();
    Savannah();
    Code(kClimateCodeSummerTemperate);
    c.id = 39;
    NoTropicalCrops();
    Name("Kenya");
    if (OtherNation(c, kKenya) == kUganda && R99() > 20) {
        Name("Ugandan Border");
        if (R99() > 50) c.id = 46;
    }
    if (R99() < 10) Rail(60);
    c.id = Chain(c.id, {{19, 90}, {176, 80}, {183, 80}});
    if (R99() > 80) {
        c.id = 240;
        Level(1);
        Name("Kenya - Villages");
        // A town and an urban step follow only when the id is not 240, which it always is here.
    }
}

void RuleEritrea(RuleContext& c) {
    c.id = ResetLocationSettings();
    MiddleEastBuildings();
}

void RuleEthiopia(RuleContext& c) {
    c.id = ResetLocationSettings();
    MiddleEastBuildings();
    // The two draws are independent and the second wins, so id 161 remains when a draw above 80 is
    // followed by one of 50 or below, about 9 battles in 100. If both fail, the id from the reset
    // stays and no name is set here.
    if (R99() > 80) {
        c.id = 161;
        Name("Ethiopia");
    }
    if (R99() > 50) {
        c.id = 72;
        Name("Ethiopia");
    }
    if (R99() > 80) Level(4);
}

} // namespace locations
