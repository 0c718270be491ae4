// The Central Front: the rules for the NATO armies in Germany and the four pickers that place a
// battle in northern Germany and Westphalia, in Hesse and Bavaria, or in Alsace-Lorraine. From
// 1992 a battle against Russia goes to the Russian picker instead.
#include "mapgen/locationrules.h"

using namespace locations;

namespace {

// Reset, level 0, pines 20, road verges by the road code; true when the battle goes to the
// Russian picker (from 1992, against Russia).
bool StartGermanPicker(int year, int nation0, int nation1) {
    // The reset comes first because it would undo the settings that follow. It also discards
    // whatever a caller had set before it called the picker.
    ResetLocationSettings();
    Level(0);
    Pines(20);
    gRoadsideCode = -1;
    // Years count from 1900, so 91 is the last year that stays in Germany. Russia may be on either
    // side.
    return year > 91 && (nation0 == kRussia || nation1 == kRussia);
}

// A row covers the rolls from the previous row's limit up to below - 1, so the rows must ascend.
// The last limit of 101 catches a roll of 100.
struct TownBand {
    int below;
    const char* name;
    int id; // -1 keeps the id
};

// A row without a name leaves the one already set, which is how a general name put in beforehand
// survives as the fallback.
void NameFromBand(int& id, const TownBand& band) {
    if (band.id >= 0) id = band.id;
    if (band.name != nullptr) Name(band.name);
}

// The settlement step: a d100 < threshold makes a settlement, then a second d100 > 80 a city,
// else a third d100 < 60 villages, else a town.
enum class Settlement { None, City, Villages, Town };
// Later dice are thrown only when the earlier ones call for them. With a threshold of 33, about 32
// battles in 100 get a settlement: roughly 6 cities, 15 villages and 11 towns.
Settlement DrawSettlement(int threshold) {
    if (D100() >= threshold) return Settlement::None;
    if (D100() > 80) return Settlement::City;
    if (D100() < 60) return Settlement::Villages;
    return Settlement::Town;
}

// The North German plain and Westphalia.
void NorthGermanCity(int& id) {
    // The city discards the name and id of the landscape drawn before it. Id 38 holds unless the
    // roll is 80 to 94, which gives 9. Where two names follow each other, the second replaces the
    // first if its own draw succeeds.
    const int rollC = D100();
    Level(6, 8);
    ClearName();
    id = 38;
    if (rollC < 20) {
        Name("Muenster");
        if (R99() < 55) Name("Bad Nenndorf");
    } else if (rollC < 40) {
        Name("Hameln");
    } else if (rollC < 60) {
        Name("Paderborn");
        if (R99() < 55) Name("Bielefeld");
    } else if (rollC < 80) {
        Name("Braunschweig");
        if (R99() < 55) Name("Hamm");
        if (R99() > 75) Level(5);
    } else if (rollC < 90) {
        id = 9;
        Name("Unna");
        Level(9, 13);
    } else if (rollC < 95) {
        id = 9;
        Rail(40);
        Name("Dortmund");
        Level(9, 13);
        if (R99() < 50) Name("Hannover");
    } else {
        Name("Germany (City)");
    }
}

void NorthGermanVillages(int& id) {
    Level(4);
    const int rollC = D100();
    // These are the rolls that the table below names Rheine, so the two ranges have to be changed
    // together.
    if (rollC >= 50 && rollC < 60) Rail(40);
    // Rolls 70 to 79 are settled here and return early, so the nameless table row only keeps the
    // neighbouring bands in place.
    if (rollC >= 70 && rollC < 80) {
        id = 57;
        Rail(40);
        Name("Ruhr");
        if (R99() < 40) {
            Level(5);
            Name("Ruhr (Town)");
        }
        return;
    }
    static const TownBand kVillages[] = {
        {20, "Vechta", -1},      {30, "Paderborn", -1},
        {40, "Diepholz", -1},    {50, "Recklinghausen", -1},
        {60, "Rheine", -1},      {70, "Stadthagen", -1},
        {80, nullptr, -1}, // the Ruhr, above
        {91, "Osnabrueck", 186}, {101, "Germany (Villages)", -1},
    };
    // A roll of 85 gives Osnabrueck and id 186, while 95 gives the general name and keeps the id
    // of the landscape.
    NameFromBand(id, BandFor(kVillages, rollC));
}

void NorthGermanTown(int& id) {
    Level(5);
    const int rollC = D100();
    Name("Germany (Town)");
    static const TownBand kTowns[] = {
        {20, "Soltau", -1},   {40, "Braunschweig", -1}, {60, "Lueneburg", -1},
        {80, "Diepholz", -1}, {101, "Osnabrueck", 199},
    };
    // Only rolls from 80 up change the id, to 199. The other towns stand in the landscape already
    // chosen.
    NameFromBand(id, BandFor(kTowns, rollC));
}

// Hesse, the Fulda Gap and Bavaria: the city band reads its roll after the level.
void SouthGermanCity(int& id) {
    // Replaces the -1 that StartGermanPicker set, for cities only; villages and towns keep it.
    gRoadsideCode = 0;
    Level(6, 8);
    const int rollC = D100();
    ClearName();
    if (rollC < 10) {
        Name("Fulda");
        Level(6, 7);
        Rail(40);
    } else if (rollC >= 60 && rollC < 70) {
        Name("Offenbach");
        Rail(45);
    } else if (rollC >= 90 && rollC < 95) {
        id = 38;
        Name("Munich");
        Level(9, 13);
        // Karlsruhe is drawn last and overrides Frankfurt, so Munich remains in about 44 cases of
        // 100, Frankfurt in 6 and Karlsruhe in 50.
        if (R99() < 12) Name("Frankfurt am Main");
        if (R99() < 50) Name("Karlsruhe");
    } else if (rollC < 95) {
        static const TownBand kCities[] = {
            {20, "Hanau", -1},     {30, "Giessen", -1},   {60, "Wetzlar", -1},
            {80, "Darmstadt", -1}, {90, "Wiesbaden", -1}, {101, nullptr, -1},
        };
        Name(BandFor(kCities, rollC).name);
    }
    // 95..100 leave the name empty: the table name of the id is shown.
}

void SouthGermanTown(int& id, int rollB) {
    Level(5);
    Name("Germany (Town)");
    // The same rolls, 70 to 80, are Ramstein in the table below. From 81 up the row has no name
    // and the general one stays.
    if (rollB >= 70 && rollB <= 80) Rail(40);
    static const TownBand kTowns[] = {
        {10, "Hilders", -1},   {20, "Bayreuth", -1},     {30, "Steinau", -1},
        {40, "Pforzheim", -1}, {50, "Bischofsheim", -1}, {60, "Bad Kreuznach", -1},
        {70, "Heilbronn", -1}, {81, "Ramstein", -1},     {101, nullptr, -1},
    };
    NameFromBand(id, BandFor(kTowns, rollB));
}

} // namespace

int PickGermanyLocation(int year, int month, int nation0, int nation1) {
    if (StartGermanPicker(year, nation0, nation1)) return PickRussiaLocation(year, month, nation0, nation1);
    if (R99() < 20) Rail(90); // lost again: each regional picker starts with its own reset
    const int first = D100();
    // Thrown away, but it advances the dice just as the second roll of the regional pickers does.
    D100();
    if (first < 50) return PickSouthGermanyLocation(year, month, nation0, nation1);
    return PickNorthGermanyLocation(year, month, nation0, nation1);
}

int PickNorthGermanyLocation(int year, int month, int nation0, int nation1) {
    // The answer is kept until both rolls are drawn, so a battle that goes to the Russian picker
    // uses up the same two dice as one that stays.
    const bool toRussia = StartGermanPicker(year, nation0, nation1);
    const int rollA = D100();
    D100(); // roll b: drawn by every German and French picker, read by the South German towns
    if (toRussia) return PickRussiaLocation(year, month, nation0, nation1);

    // Id 9 stands for rolls 50 to 59 and from 90 up. The latter also stay nameless unless a
    // settlement supplies a name.
    int id = 9;
    if (R99() < 20) Rail(90);
    if (rollA < 50) {
        id = 38;
        if (R99() < 20) {
            Name("Soltau");
            Rail(40);
        }
    } else if (rollA < 60) {
        Name("Koenigslutter");
        if (R99() < 20) Name("Bad Pyrmont");
    } else if (rollA < 70) {
        id = 227;
        Name("Teutoburger Wald");
        // Three draws in ten turn the forest into Seesen, with id 236 or 237 at about even odds.
        if (R99() < 30) {
            id = 236;
            if (R99() > 50) id = 237;
            Name("Seesen");
        }
    } else if (rollA < 75) {
        id = 230;
        Name("Osnabrueck");
    } else if (rollA < 80) {
        id = 16;
        Name("Vogelsang");
        NoRoadVerges();
        if (R99() < 80) Level(3);
        if (R99() < 50) Name("Detmold");
    } else if (rollA < 85) {
        id = 63;
        Name("Hildesheim");
    } else if (rollA < 90) {
        id = 35;
        Name("Weserbergland");
    } else {
        id = 9;
    }

    // The settlement is laid over the landscape. With rollA 72 the landscape is id 230,
    // Osnabrueck: no settlement keeps both, a village roll of 15 keeps 230 but names it Vechta,
    // and a city replaces both.
    switch (DrawSettlement(33)) {
    case Settlement::City:
        NorthGermanCity(id);
        break;
    case Settlement::Villages:
        NorthGermanVillages(id);
        break;
    case Settlement::Town:
        NorthGermanTown(id);
        break;
    case Settlement::None:
        break;
    }
    return id;
}

int PickSouthGermanyLocation(int year, int month, int nation0, int nation1) {
    const bool toRussia = StartGermanPicker(year, nation0, nation1);
    const int rollA = D100();
    // Drawn here although only SouthGermanTown reads it, so the number of dice before the
    // landscape does not depend on the settlement.
    const int rollB = D100();
    if (toRussia) return PickRussiaLocation(year, month, nation0, nation1);

    if (R99() < 20) Rail(80);
    int id = 9;
    if (rollA < 20) {
        id = 38;
        Name("Alsfeld");
    } else if (rollA < 30) {
        id = 63;
        Name("Steinau");
    } else if (rollA < 40) {
        id = 35;
        Name("Huenfeld");
    } else if (rollA < 50) {
        id = 227;
        Name("Gelnhausen");
    } else if (rollA < 60) {
        id = 66;
        Name("Bad Homburg");
        if (R99() < 70) Level(3);
    } else if (rollA < 80) {
        id = 63;
        Name("Fulda Gap");
    } else if (rollA < 90) {
        id = 235;
        if (R99() > 60) Vineyards();
        Name("Bavaria");
        // Bavaria is either id 235 at level 3 or id 239 at the level 0 set at the start.
        if (R99() < 40)
            Level(3);
        else
            id = 239;
    } else if (rollA < 95) {
        id = 38;
        if (R99() > 60) Vineyards();
        Name("Southern Germany");
    } else {
        Name("Hof Gap");
        if (R99() < 70) Level(3);
    }

    switch (DrawSettlement(33)) {
    case Settlement::City:
        SouthGermanCity(id);
        break;
    case Settlement::Villages:
        // Villages have no table here: one name serves them all, and the id of the landscape
        // stays.
        Level(4);
        Name("Germany (Urban)");
        break;
    case Settlement::Town:
        SouthGermanTown(id, rollB);
        break;
    case Settlement::None:
        break;
    }
    return id;
}

int PickAlsaceLocation(int year, int month, int nation0, int nation1) {
    const bool toRussia = StartGermanPicker(year, nation0, nation1);
    const int rollA = D100();
    D100(); // roll b
    if (toRussia) return PickRussiaLocation(year, month, nation0, nation1);

    int id = 9;
    if (R99() < 20) Rail(90);
    if (rollA < 15) {
        id = 38;
        Name("Mulhouse");
        if (R99() > 60) Vineyards();
    } else if (rollA < 25) {
        id = 63;
        Name("Strasbourg");
        if (R99() > 60) Vineyards();
    } else if (rollA < 40) {
        id = 35;
        Name("Colmar");
    } else if (rollA < 50) {
        id = 227;
        Name("Rethel");
        if (R99() > 60) Vineyards();
    } else if (rollA < 60) {
        id = 66;
        Name("Selestat");
        NoRoadVerges();
        if (R99() < 70) Level(3);
    } else if (rollA < 75) {
        id = 63;
        if (R99() > 60) Vineyards();
        Name(rollA < 70 ? "Montcornet" : "Franco-German Border");
    } else if (rollA < 95) {
        id = 235;
        if (R99() > 60) Vineyards();
        Name("Alsace-Lorraine");
        if (R99() < 70) Level(3);
    } else {
        Name("Sissonne");
        if (R99() < 70) Level(3);
    }

    // DrawSettlement is not used because the level is set between the dice. The city and village
    // odds are the same, but the threshold of 25 makes settlements rarer than in Germany.
    if (D100() < 25) {
        // Set for any settlement, then replaced by 4 for villages, 5 for a town and 9 to 13 for
        // Reims, so only the other cities keep it.
        Level(6, 8);
        if (D100() > 80) {
            gRoadsideCode = 0;
            const int rollC = D100();
            // Rolls from 95 up set no new name, so the city stays nameless and keeps the id of the
            // landscape.
            ClearName();
            if (rollC < 30) {
                Name("Freiburg");
            } else if (rollC < 90) {
                Name("France - Urban");
            } else if (rollC < 95) {
                id = 38;
                Name("Reims");
                Level(9, 13);
                if (R99() < 50) Name("France City");
            }
        } else if (D100() < 60) {
            Level(4);
            Name("France (Urban)");
        } else {
            Level(5);
            Name("France (Town)");
            if (R99() > 60) Vineyards();
        }
    }
    return id;
}

namespace {

// Rules 2 to 8 start alike: level 0, pines 20, standard buildings.
void StartCentralFrontRule() {
    // Each rule does this before it looks at the opponent, so these settings apply even when no
    // place is picked and c.id keeps its earlier value.
    Level(0);
    Pines(20);
    MiddleEastBuildings(false);
}

} // namespace

namespace locations {

void RuleGermany(RuleContext& c) {
    StartCentralFrontRule();
    if (IsInCentralFrontSet(OtherNation(c, kGermany)))
        c.id = PickGermanyLocation(c.year, BattleMonth(), c.nation[0], c.nation[1]);
}

// No picker is called here, so the settings made at the start stand. Against its close neighbours
// the battle is in Belgium with id 14; in the North German case about a third of the draws change
// id 9 to 0 but keep the name.
void RuleBelgium(RuleContext& c) {
    StartCentralFrontRule();
    const int other = OtherNation(c, kBelgium);
    if (IsInCentralFrontSet(other, {kNetherlands, kBelgium})) {
        Name("North Germany");
        c.id = 9;
        if (D99() > 66) c.id = 0;
    } else if (IsOneOf(other, {kBelgium, kNetherlands, kFrance})) {
        Name("Belgium");
        c.id = 14;
    }
}

void RuleUsArmy(RuleContext& c) {
    StartCentralFrontRule();
    if (IsInCentralFrontSet(OtherNation(c, kUsArmy), {kCanada}))
        c.id = PickSouthGermanyLocation(c.year, BattleMonth(), c.nation[0], c.nation[1]);
}

void RuleBritain(RuleContext& c) {
    StartCentralFrontRule();
    if (IsInCentralFrontSet(OtherNation(c, kBritain)))
        c.id = PickNorthGermanyLocation(c.year, BattleMonth(), c.nation[0], c.nation[1]);
}

void RuleFrance(RuleContext& c) {
    StartCentralFrontRule();
    if (IsInCentralFrontSet(OtherNation(c, kFrance)))
        c.id = PickAlsaceLocation(c.year, BattleMonth(), c.nation[0], c.nation[1]);
}

void RuleCanada(RuleContext& c) {
    StartCentralFrontRule();
    const int other = OtherNation(c, kCanada);
    if (!IsInCentralFrontSet(other)) return;
    c.id = PickSouthGermanyLocation(c.year, BattleMonth(), c.nation[0], c.nation[1]);
    // The second picker starts with its own reset, so when it runs nothing of the South German
    // place remains except the dice it used.
    if (R99() < 33) c.id = PickNorthGermanyLocation(c.year, BattleMonth(), c.nation[0], c.nation[1]);
    // Only the id and the name are replaced. Level, rail and the other settings stay as the last
    // picker left them.
    if (IsOneOf(other, {kCanada, kBritain, kUsMarines, kGermany, kUsArmy}) && R99() > 70) {
        c.id = 84;
        Name("Suffield Ranges, Alberta");
    }
}

void RuleNetherlands(RuleContext& c) {
    StartCentralFrontRule();
    const int other = OtherNation(c, kNetherlands);
    if (!IsInCentralFrontSet(other)) return;
    // The fallback for each path below that calls no picker. The rail setting after it likewise
    // lasts only on those paths, since the pickers reset it.
    c.id = 64;
    if (R99() < 20) Rail(90);
    if (IsOneOf(other, {kBritain, kUsArmy, kUsMarines, kCanada, kBelgium})) {
        if (R99() > 33) {
            c.id = PickGermanyLocation(c.year, BattleMonth(), c.nation[0], c.nation[1]);
        } else {
            Level(3);
            if (R99() > 66) Level(4, 7);
        }
    } else if (InDates(1, 1945, 12, 1991)) {
        if (R99() > 33) {
            c.id = PickNorthGermanyLocation(c.year, BattleMonth(), c.nation[0], c.nation[1]);
        } else if (R99() > 66) {
            c.id = 53;
            if (R99() > 50) c.id = 38;
            Name("Northern Germany");
            if (R99() > 66) Level(4, 7);
        } else {
            Level(3);
            if (R99() > 50) Level(4, 7);
        }
    }
    // After 1991 the other members keep id 64 with no name.
}

} // namespace locations
