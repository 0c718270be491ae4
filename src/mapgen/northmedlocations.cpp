// Scandinavia and Finland (pine woods, winter and frozen water, the northern mountains), the Alps
// of Austria and Switzerland, and the Mediterranean (Portugal, Spain, Italy, Greece, Cyprus and
// Turkey, with summer savannah and vineyards).
#include "mapgen/locationrules.h"

using namespace locations;

namespace {

// Portugal and Spain: id 16, 2 or 107.
int ChooseIberianId() {
    return Chain(16, {{2, 60}, {107, 60}});
}

// Both Iberian rules share these steps, so a change to the odds or levels here moves Portugal and
// Spain together; the callers differ only in the two names they pass.
void ClimbIberianLadder(int& id, const char* town, const char* urban) {
    ClimbLadder(id, {Above(70, 5, 5, town, 2), Above(66, 7, 9, urban)});
}

// Sweden's mountains on the Norwegian border, with the names of two of its places.
void ChooseSwedishMountains() {
    Name("Sweden (Mountains)");
    if (R99() > 60) Name("Hothagen");
    if (R99() > 75) Name("Riksgransen");
}

// Overwrites whatever id the caller held. Level 5 also matters to RuleSweden, whose closing
// village step runs only while gSettlementLevel is 0.
void ChooseKiruna(int& id) {
    id = 17;
    Level(5);
    Name("Kiruna, Sweden");
    if (R99() > 40) Name("Arvika, Sweden ");
}

// Cyprus between its villages, town, hills and farmland (shared by the Cypriot and the Turkish
// rules; the Turkish rule has no farmland and no hills beyond id 225).
void ChooseCypriotGround(int& id, bool cypriotRule) {
    // A chain of fresh draws in which the first success wins; when all fail, the caller's id,
    // level and name stay as they were. A first draw of 50 followed by 80 gives id 225, and under
    // the Cypriot rule a third draw of 60 turns that into 239.
    if (R99() > 66) {
        Level(4);
        if (cypriotRule) Name("Cyprus - Villages");
        if (R99() > (cypriotRule ? 50 : 66)) {
            Name("Cyprus - Town");
            Level(5);
            if (R99() > 50) id = 217;
        }
    } else if (R99() > 75) {
        id = 225;
        // The rule flag is tested before the draw, so the Turkish rule takes no random number here
        // or in the farmland test; swapping the operands would shift the random sequence.
        if (cypriotRule && R99() > 50) id = 239;
    } else if (cypriotRule && R99() > 75) {
        id = 63;
        Level(3);
        Name("Cyprus - Farmland");
    }
}

} // namespace

namespace locations {

void RulePortugal(RuleContext& c) {
    SetSummerSavannah();
    Code(kClimateCodeSummerTemperate);
    Level(0);
    Pines(20);
    c.id = ChooseIberianId();
    Name("Portugal");
    ClimbIberianLadder(c.id, "Portugal - Town", "Portugal - Urban");
}

void RuleSpain(RuleContext& c) {
    Level(0);
    Pines(20);
    c.id = ChooseIberianId();
    SetSummerSavannah();
    Name("Spain");
    ClimbIberianLadder(c.id, "Spain - Town", "Spain - Urban");
}

void RuleDenmark(RuleContext& c) {
    Level(0);
    Pines(40);
    c.id = 14;
    Name("Denmark");
    if (R99() > 66) c.id = 49;
    ApplyWinterRule(Winter::Plain);
    if (R99() < 20) Rail(90);
    ClimbLadder(c.id, {Above(80, 4, 4, "Denmark - Villages"), Above(60, 5, 5, "Denmark - Town"),
                       Above(80, 7, 9, "Aarhus, Denmark", 19)});
}

void RuleNorway(RuleContext& c) {
    Level(0);
    MiddleEastBuildings(false);
    Pines(60);
    if (R99() > 60) Pines(80);
    c.id = 7;
    ApplyWinterRule(Winter::LateFrost);
}

void RuleSweden(RuleContext& c) {
    // The returned id is overwritten on the next line. The call is made for its effect on the
    // settings, so it has to come before the Level, Pines and other calls below.
    c.id = ResetLocationSettings();
    c.id = 17;
    Level(0);
    Pines(60);
    Arid(false);
    MiddleEastBuildings(false);
    if (R99() < 15) Rail(70);
    ApplyWinterRule(Winter::LateFrost);

    // A draw of 33 or less does not end the rule: it falls through to the tests below and at last
    // to the general table, so a match on Norway can still end in ordinary Swedish country.
    if (Fields(c, kNorway) && R99() > 33) {
        c.id = 239;
        Pines(90);
        ChooseSwedishMountains();
        return;
    }
    if ((Fields(c, kRussia) || Fields(c, kFinland)) && R99() > 33) {
        if (R99() > 60) Pines(80);
        const int x = R99();
        if (x < 40) {
            c.id = 15;
            if (R99() > 80) {
                c.id = 141;
                Level(5);
                if (R99() > 40) Name("Haparanda");
            }
        } else if (x < 80) {
            c.id = 231;
            Name("Sweden (Hills)");
        } else if (x < 95) {
            c.id = 19;
            Name("North Eastern Sweden");
        } else {
            ChooseKiruna(c.id);
        }
        return;
    }
    // The table starts at 34: a lower draw matches no band and keeps id 17 from the top of the
    // rule.
    const int x = R99();
    if (x >= 34 && x <= 44) {
        c.id = 239;
        if (R99() > 60) Pines(80);
        ChooseSwedishMountains();
    } else if (x >= 45 && x <= 69) {
        c.id = 227;
        Name("Sweden (Forests)");
        if (R99() > 60) Name("Dalsland");
    } else if (x >= 70 && x <= 84) {
        c.id = 44;
        Name("Sweden (Hills)");
    } else if (x >= 85 && x <= 94) {
        c.id = 19;
        Name("Northern Sweden");
    } else if (x >= 95) {
        ChooseKiruna(c.id);
    }
    // Mountains are excluded by their id, and places that already have a level by
    // gSettlementLevel. The town draw sits inside the village one, so a town needs a draw above 70
    // and then one above 60.
    if (c.id != 239 && R99() > 70 && gSettlementLevel == 0) {
        Name("Sweden (Villages)");
        Level(4);
        if (R99() > 60) {
            Level(5);
            Name("Sweden (Town)");
        }
    }
}

void RuleAustria(RuleContext& c) {
    c.id = ResetLocationSettings();
    NoTropicalCrops();
    ClearName();
    MiddleEastBuildings(false);
    ApplyWinterRule(Winter::Plain);
    c.id = 231;
    if (R99() < 10) Rail(60);
    const int x = R99();
    // The lowest band keeps id 231 as the ladder's starting point; the others replace it. A draw
    // of 75 gives 235, which a second draw of 40 or more turns into 239.
    if (x < 40) {
        ClimbLadder(c.id, {Above(50, 4, 4, "Austria - Villages"), Above(50, 5, 5, "Austria - Town"),
                           Above(50, 7, 8, "Austria - Urban")});
    } else if (x < 60) {
        c.id = 66;
        Name("Austria");
        NoRoadVerges();
        if (R99() < 70) Level(3);
    } else if (x < 70) {
        c.id = 63;
        Name("Austria");
    } else if (x < 90) {
        c.id = 235;
        Name("Austria");
        if (R99() < 40) {
            Level(3);
        } else {
            c.id = 239;
            Name("Austria - Tyrol");
        }
    } else {
        c.id = 38;
        Name("Austria - Danube Basin");
    }
}

void RuleSwitzerland(RuleContext& c) {
    c.id = ResetLocationSettings();
    NoTropicalCrops();
    ClearName();
    Rail(0);
    MiddleEastBuildings(false);
    ApplyWinterRule(Winter::Plain);
    NoRoadVerges();
    const int x = R99();
    // Named before the bands because two of them, 40 to 59 and 90 upward, set no name of their
    // own.
    Name("Switzerland");
    if (x < 40) {
        c.id = 66;
        ClimbLadder(c.id, {Above(50, 4, 4, "Switzerland - Villages"), Above(60, 5, 5, "Switzerland - Town"),
                           Above(80, 7, 8, "Switzerland - Urban")});
    } else if (x < 60) {
        c.id = 231;
        if (R99() < 70) Level(3);
    } else if (x < 70) {
        c.id = 63;
        Name("Switzerland - Farmland");
        if (R99() > 70) {
            Level(5);
            Name("Switzerland (Town)");
        }
    } else if (x < 90) {
        c.id = 239;
        Name("Switzerland - Alpine");
    } else {
        c.id = 201;
    }
}

void RuleFinland(RuleContext& c) {
    c.id = ResetLocationSettings();
    MiddleEastBuildings(false);
    Pines(60);
    if (R99() > 60) Pines(80);
    if (R99() < 10) Rail(60);
    ApplyWinterRule(Winter::LateFrost);
    const int other = OtherNation(c, kFinland);
    if (other == kSweden) return; // Finland's reset leaves the choice to the caller
    if (other == kNorway && R99() > 75) {
        c.id = 7;
        return;
    }
    NoTropicalCrops();
    ClearName();
    c.id = Chain(15, {{23, 80}, {24, 80}, {25, 80}, {22, 80}, {123, 80}, {124, 80}, {125, 80}});
    if (R99() > 80) {
        c.id = 19;
        Name("Finland");
    }
    if (!(R99() > 50 && c.id != 19)) return;
    Level(4);
    Name("Finland - Villages");
    // Each step depends on the one before: a zero from the ladder ends the rule at this point, and
    // the urban step then needs a draw above 90. That step replaces the id picked by the chain
    // with 141 or 15.
    if (ClimbLadder(c.id, {Above(70, 5, 5, "Finland - Town")}) == 0) return;
    if (R99() <= 90) return;
    c.id = R99() > 55 ? 141 : 15;
    Level(7, 8);
    Name("Finland - Urban");
}

void RuleCyprus(RuleContext& c) {
    c.id = ResetLocationSettings();
    Rail(0);
    MiddleEastBuildings(false);
    Name("Cyprus");
    c.id = 104;
    if (R99() > 66) c.id = 221;
    // Level 3 is the starting value and must come before ChooseCypriotGround, which may raise it
    // to 4 or 5 for villages and town.
    Level(3);
    NoTropicalCrops();
    ChooseCypriotGround(c.id, true);
    SetSummerSavannah();
}

void RuleTurkey(RuleContext& c) {
    const int other = OtherNation(c, kTurkey);
    if (other == kCyprus) {
        c.finished = true; // the place of Cyprus's rule stands
        return;
    }
    // The reset waits until the Cyprus case has returned, since it would otherwise disturb the
    // settings which that rule left behind.
    c.id = ResetLocationSettings();
    if (R99() < 10) Rail(60);
    if (other == kGreece) {
        if (R99() > 50) {
            SetSummerSavannah();
            c.id = 107;
            if (R99() > 80) c.id = 224;
            Name("Greece");
            if (R99() > 80) {
                c.id = 239;
                Name("Northern Greece");
            }
            ClimbMediterraneanLadder(c.id, "Greece");
        } else if (R99() > 40) {
            SetSummerSavannah();
            Name("Cyprus");
            c.id = 104;
            Level(3);
            NoTropicalCrops();
            ChooseCypriotGround(c.id, false);
        }
    }
    // A Greek or Cypriot place has set its id by now and is kept. When both draws fail, for
    // example 30 and then 20, the id is still the one from the reset, and the Turkish choice runs
    // if that is negative.
    if (c.id >= 0) return;
    SetSummerSavannah();
    MiddleEastBuildings();
    c.id = 67;
    if (R99() > 80) c.id = 38;
    Name("Turkey");
    if (R99() > 80) {
        c.id = 239;
        Name("Turkey (Hills)");
    }
    ClimbMediterraneanLadder(c.id, "Turkey");
}

void RuleItaly(RuleContext& c) {
    // An id chosen before this rule is kept: the reset is skipped and the rule ends after the rail
    // draw, which is made in either case.
    if (c.id < 0) c.id = ResetLocationSettings();
    if (R99() < 10) Rail(60);
    if (c.id >= 0) return;
    SetSummerSavannah();
    MiddleEastBuildings(false);
    c.id = 221;
    if (R99() > 80) c.id = 224;
    if (R99() > 30) Vineyards();
    Name("Italy");
    if (R99() > 80) {
        c.id = 239;
        Name("Northern Italy");
    }
    ClimbMediterraneanLadder(c.id, "Italy");
}

} // namespace locations
