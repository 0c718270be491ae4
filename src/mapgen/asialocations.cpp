// Asia and the Pacific: Indochina (the French and American wars in Vietnam, Cambodia and
// Thailand), Korea, China, Taiwan, Japan, Australia, Indonesia and Malaysia, Pakistan and India.
#include "mapgen/locationrules.h"

using namespace locations;

namespace {

// Place names of one Indochinese country: the country, its highlands, villages, town and city.
struct CountryNames {
    const char* country;
    const char* highlands;
    const char* villages;
    const char* town;
    const char* urban;
};
constexpr CountryNames kSouthVietnamNames{"South Vietnam", "South Vietnam (Highlands)",
                                          "South Vietnam - Villages", "South Vietnam - Town",
                                          "South Vietnam - Urban"};
constexpr CountryNames kVietnamNames{"Vietnam", "Vietnam (Highlands)", "Vietnam - Villages", "Vietnam - Town",
                                     "Vietnam - Urban"};
constexpr CountryNames kIndochinaNames{"Indo-China", "Indo-China (Highlands)", "Indo-China (Villages)",
                                       "Indo-China (Town)", "Indo-China (City)"};
constexpr CountryNames kCambodiaNames{"Cambodia", "Cambodia (Highlands)", "Cambodia - Villages",
                                      "Cambodia - Town", "Cambodia - Urban"};

// How one part of the Indochina rule plays its lowlands.
struct LowlandPlay {
    int highlandsAbove; // RandomBelow(99) > this: the highlands
    bool level2;        // the lowlands start at level 2
    int chainAbove;     // bound of the South-East Asian chain
    bool mekong;        // RandomBelow(99) > 70 gives the Mekong Delta
    // Bounds of the three ladder steps; a higher bound makes a step rarer. 50 passes 48 of 99
    // draws, 80 passes 18.
    int villagesAbove, townAbove, urbanAbove;
    // Id handed to the city step: 81 for North Vietnam, 88 for the other parts.
    int urbanId;
};

// Sets the country's name, then either stops in the highlands or builds up the lowlands, where a
// later step replaces what an earlier one chose: the chain, id 200, the Mekong Delta and last the
// ladder. Callers place Hue after this call so that it is not overwritten.
void PlayIndochinaPart(int& id, const CountryNames& names, const LowlandPlay& play) {
    Name(names.country);
    // A bound of 70 gives the highlands on 28 of 99 draws, Cambodia's 50 on 48. The early return
    // keeps id 219 away from the chain and the ladder and leaves the level as it was.
    if (R99() > play.highlandsAbove) {
        id = 219;
        Name(names.highlands);
        return;
    }
    if (play.level2) Level(2);
    id = SouthEastAsiaChain(play.chainAbove);
    if (R99() > 70) id = 200;
    if (play.mekong && R99() > 70) {
        Name("Mekong Delta Area");
        id = 168;
    }
    ClimbLadder(id, {Above(play.villagesAbove, 4, 4, names.villages), Above(play.townAbove, 5, 5, names.town),
                     Above(play.urbanAbove, 7, 8, names.urban, play.urbanId)});
}

bool IsTet68() {
    return InDates(2, 1968, 2, 1968);
}

// Rules 29 and 59: Thailand and South-East Asia.
void ChooseSouthEastAsia(int& id) {
    id = ResetLocationSettings();
    Name("SE Asia");
    gNoTropicalCrops = 0;
    MiddleEastBuildings(false);
    id = 73;
    Rail(0);
    if (R99() > 50) {
        Name("SE Asia (Highlands)");
        id = 219;
        return;
    }
    id = SouthEastAsiaChain(80);
    if (R99() > 70) id = 200;
    ClimbLadder(id, {Above(60, 4, 4, "SE Asia - Villages"), Above(60, 5, 5, "SE Asia - Town"),
                     Above(70, 7, 8, "SE Asia - City", 88)});
}

// The villages, town and city of a green Asian country; `notTown` and `notCity` are ids that
// stop the town and the city steps.
void ClimbGreenLadder(int& id, const char* villages, const char* town, const char* urban, int townAbove,
                      int urbanAbove, int notTown, int notCity) {
    if (R99() <= 50) return;
    Level(4);
    Name(villages);
    // An id equal to notTown ends at the villages however high the draw. Callers pass 163 for it
    // and 200 for notCity, so id 200 can become a town but not a city.
    if (!(R99() > townAbove && id != notTown)) return;
    Level(5);
    Name(town);
    if (!(R99() > urbanAbove && id != notCity)) return;
    Level(7, 8);
    Name(urban);
}

// The towns of Pakistan and India: villages, town and city, unless the id is 238.
void ClimbSubcontinentLadder(int& id, const char* villages, const char* town, const char* city,
                             int cityAbove) {
    if (!(R99() > 50 && id != 238)) return;
    Level(4);
    Name(villages);
    // The city step carries id 15. Its bound is 90 for Pakistan, which passes 8 of 99 draws, and
    // 70 for India, which passes 28.
    ClimbLadder(id, {Above(70, 5, 5, town), Above(cityAbove, 7, 8, city, 15)});
}

} // namespace

namespace locations {

// Runs the part of each nation present, one after another. PlayIndochinaPart sets the name and id
// anew, so the last part decides them: North against South Vietnam is settled by the southern
// part.
void RuleIndochina(RuleContext& c) {
    c.finished = true;
    c.id = ResetLocationSettings();
    MiddleEastBuildings(false);
    gNoTropicalCrops = 0;
    Rail(0);
    c.id = 73;
    if (Fields(c, kNorthVietnam)) {
        const int other = OtherNation(c, kNorthVietnam);
        // The date gives a first choice and the two tests after it override it: a French battle in
        // 1950 starts with the South Vietnam names and ends with those of Indo-China.
        const CountryNames* names = InDates(1, 1948, 4, 1975) ? &kSouthVietnamNames : &kVietnamNames;
        if (other == kChina) names = &kVietnamNames;
        if (other == kFrance) names = &kIndochinaNames;
        // Read in field order: highlands above 70, start at level 2, chain bound 80, Mekong draw
        // on, villages above 50, town and city above 70, city id 81.
        PlayIndochinaPart(c.id, *names, {70, true, 80, true, 50, 70, 70, 81});
        // Must follow the call above, which would otherwise overwrite Hue. This part uses id 200
        // at levels 8 to 9, the two below id 88 at levels 7 to 8.
        if (IsOneOf(other, {kUsArmy, kUsMarines, kSouthVietnam}) && IsTet68()) {
            c.id = 200;
            Level(8, 9);
            Name("Tet 68 - Hue City");
        }
    }
    if (Fields(c, kSouthVietnam)) {
        const int other = OtherNation(c, kSouthVietnam);
        PlayIndochinaPart(c.id, other == kFrance ? kIndochinaNames : kSouthVietnamNames,
                          {70, true, 70, true, 70, 60, 70, 88});
        if (IsOneOf(other, {kVietCong, kSouthVietnam}) && IsTet68()) {
            c.id = 88;
            Level(7, 8);
            Name("Tet 68 - Hue City");
        }
    }
    if (Fields(c, kVietCong)) {
        const int other = OtherNation(c, kVietCong);
        PlayIndochinaPart(c.id, other == kFrance ? kIndochinaNames : kSouthVietnamNames,
                          {70, false, 70, true, 80, 70, 70, 88});
        // When the Viet Cong meet South Vietnam the southern part has already run and the call
        // above has replaced its result, so the Tet test is made again here.
        if (IsOneOf(other, {kUsArmy, kUsMarines, kSouthVietnam}) && IsTet68()) {
            c.id = 88;
            Level(7, 8);
            Name("Tet 68 - Hue City");
        }
    }
    if (Fields(c, kCambodia)) {
        c.id = ResetLocationSettings();
        Rail(0);
        PlayIndochinaPart(c.id, kCambodiaNames, {50, false, 80, false, 70, 70, 70, 88});
    }
}

void RuleThailand(RuleContext& c) {
    ChooseSouthEastAsia(c.id);
}

void RuleKorea(RuleContext& c) {
    const bool china = Fields(c, kChina);
    // Must come before the reset, so that a battle this rule does not handle keeps what was set
    // earlier. Either Korea is enough at any date; without one, the battle must fall in the years
    // 1950 to 1953.
    if (!Fields(c, kNorthKorea) && !Fields(c, kSouthKorea) && !InDates(1, 1950, 12, 1953)) return;
    c.id = ResetLocationSettings();
    gNoTropicalCrops = 0;
    Code(99);
    MiddleEastBuildings(false);
    ClearName();
    Level(0);
    Pines(0);
    if (R99() < 10) Rail(60);
    Name("Korea");
    const bool northAdvance = InDates(10, 1950, 12, 1950);
    if (northAdvance && china) Name("Korea, North of the Yalu");
    c.id = Chain(209, {{208, 50}, {207, 70}, {205, 90}, {239, 70}, {200, 80}});
    if (IsMonthOneOf({11, 12, 1, 2})) {
        NoTropicalCrops();
        Code(kClimateCodeWinter);
    }
    const bool northWinter = InDates(12, 1950, 12, 1950);
    if (R99() > 60) {
        Level(4);
        Name(northAdvance ? "North Korea - Villages" : "Korea - Villages");
        // Towns are ruled out in October and November 1950, so of the three months of northAdvance
        // only December gets further. That is why the town and city names test northWinter
        // instead.
        if (R99() > 70 && !InDates(10, 1950, 11, 1950)) {
            Level(5);
            Name(northWinter ? "North Korea - Town" : "Korea - Town");
            if (R99() > 70) {
                c.id = 209;
                Level(7, 8);
                Name(northWinter ? "North Korea - Urban" : "Korea - Urban");
                if (InDates(9, 1950, 9, 1950) && R99() > 33) Name("Pyongyang City, N. Korea");
            }
        }
    }
    // Comes after the ladder and replaces its id, level and name on 73 of 99 draws. In September
    // 1950 both cities are possible, and Seoul then wins over Pyongyang.
    if ((InDates(9, 1950, 9, 1950) || InDates(3, 1951, 3, 1951)) && R99() > 25) {
        c.id = 209;
        Level(7, 9);
        Name("Seoul City, Korea");
    }
    if (china && c.id >= 0) c.finished = true;
}

void RuleChina(RuleContext& c) {
    c.id = ResetLocationSettings();
    MiddleEastBuildings(false);
    if (R99() < 10) Rail(60);
    const int other = OtherNation(c, kChina);
    if (IsOneOf(other, {kSouthKorea, kSouthVietnam, kNorthVietnam, kVietCong, kCambodia, kRed})) return;
    // 73 of 99 draws leave here. The remaining battles against North Korea go on, but the South
    // China branch below is closed to them.
    if (other == kNorthKorea && R99() > 25) return;
    if (InDates(1, 1950, 12, 1953) && IsOneOf(other, {kTurkey, kBritain, kSouthKorea, kUsMarines, kUsArmy,
                                                      kFrance, kCanada, kBelgium, kAustralia}))
        return;
    if (other == kIndia) {
        Rail(0);
        Level(1);
        gRoadsideCode = -1;
        Code(0);
        ClearName();
        NoTropicalCrops();
        Arid();
        // October to March bring winter and switch off the arid setting made just above, so this
        // test has to come after it.
        if (IsMonthOneOf({10, 11, 12, 1, 2, 3})) {
            Code(kClimateCodeWinter);
            Arid(false);
        }
        c.id = 59;
        Name("Himalayas");
        if (R99() < 50) {
            c.id = 239;
            Savannah(false);
        }
        return;
    }
    Level(0);
    Pines(0);
    gRoadsideCode = -1;
    Code(0);
    ClearName();
    // Drawn before the South China test though it is used after it; moving it would change which
    // random number each test receives.
    const int x = R99();
    if (R99() > 70 && other != kNorthKorea) {
        gNoTropicalCrops = 0;
        Name("South China");
        c.id = 116;
        // A run of separate draws, where a later id replaces an earlier one but the level stays.
        // Draws of 95, 85, 10, 10 and 10 set id 101 at level 2 and then id 94, which keeps level
        // 2.
        if (R99() > 90) {
            c.id = 101;
            Level(2);
        }
        if (R99() > 80) c.id = 94;
        if (R99() > 80) c.id = 200;
        if (R99() > 80) {
            c.id = 86;
            Level(2);
        }
        if (R99() > 80) c.id = 163;
        ClimbGreenLadder(c.id, "South China - Villages", "South China - Town", "South China - Urban", 60, 70,
                         163, 200);
        return;
    }
    NoTropicalCrops();
    // x runs from 0 to 98, so the bands hold 40, 40, 15 and 4 values: 39 gives id 13, 40 gives
    // 106, 94 gives 63 and 95 the mountains.
    if (x < 40) {
        c.id = 13;
    } else if (x < 80) {
        c.id = 106;
    } else if (x < 95) {
        c.id = 63;
        Name("China - Farmland");
        if (R99() > 70) {
            Level(5);
            Name("China (Town)");
        }
    } else {
        ApplyWinterRule(Winter::Plain);
        c.id = 239;
        Name("China - Mountains");
    }
    // Farmland has had its own town draw and the mountains get no settlement, so ids 63 and 239
    // are kept out.
    if ((c.id == 13 || c.id == 106) && R99() > 50) {
        Level(4);
        Name("China - Villages");
        ClimbLadder(c.id, {Above(60, 5, 5, "China - Town"), Above(70, 7, 9, "China - Urban")});
    }
}

void RuleTaiwan(RuleContext& c) {
    c.id = ResetLocationSettings();
    MiddleEastBuildings(false);
    if (R99() < 10) Rail(60);
    if (IsOneOf(OtherNation(c, kTaiwan), {kSouthKorea, kSouthVietnam, kNorthVietnam, kVietCong, kCambodia}))
        return;
    Level(0);
    Pines(0);
    gRoadsideCode = -1;
    Code(0);
    ClearName();
    gNoTropicalCrops = 0;
    Name("Taiwan");
    c.id = 116;
    if (R99() > 90) {
        c.id = 101;
        Level(3);
    }
    if (R99() > 80) c.id = 94;
    if (R99() > 80) {
        c.id = 86;
        Level(3);
    }
    // Id 163 lowers the level to 1 even if 101 or 86 has raised it to 3. Id 200, drawn afterwards,
    // replaces the id and leaves the level alone.
    if (R99() > 80) {
        c.id = 163;
        Level(1);
    }
    if (R99() > 80) c.id = 200;
    ClimbGreenLadder(c.id, "Taiwan - Villages", "Taiwan - Town", "Taiwan - Urban", 60, 60, 163, 200);
}

void RuleAustralia(RuleContext& c) {
    const int other = OtherNation(c, kAustralia);
    // Returns before the reset, so against these opponents the id and settings stay as they came
    // in.
    if (IsOneOf(other,
                {kNorthVietnam, kSouthVietnam, kVietCong,    kChina,  kNorthKorea, kSomalia, kPakistan, kRed,
                 kAfghanistan,  kMujahideen,   kThailand,    kIsrael, kIraq,       kChad,    kLibya,    kPlo,
                 kRhodesia,     kZimbabwe,     kSouthAfrica, kKenya,  kUganda,     kChechnya}))
        return;
    if (other == kIndonesia) {
        c.id = 0;
        MiddleEastBuildings(false);
        Rail(0);
        return;
    }
    c.id = ResetLocationSettings();
    gNoTropicalCrops = 0;
    Level(0);
    Pines(0);
    Code(0);
    ClearName();
    Rail(0);
    MiddleEastBuildings(false);
    NoRoadVerges();
    if (IsOneOf(other, {kCroatia, kYugoslavia, kBosnia, kSlovakia, kAlbania})) {
        NoTropicalCrops();
        Level(2);
        c.id = 18;
        if (R99() < 10) Rail(60);
    } else {
        if (R99() < 15) Rail(60);
        NoTropicalCrops();
        Arid();
        c.id = 88;
        Level(2);
        if (R99() > 60) {
            c.id = 18;
            Level(2);
        }
        Name("Northern Australia");
        ClimbLadder(c.id,
                    {Above(70, 5, 5, "Northern Australia (Town)"), Above(70, 7, 7, "Darwin, Australia")});
        SetSeasonalSavannah();
        // Comes last, on 28 of 99 draws, and undoes what went before: the arid and savannah
        // settings and the climate code are cleared, and a town's level and name are replaced. A
        // further draw above 60 turns id 153 into 34.
        if (R99() > 70) {
            c.id = 153;
            if (R99() > 60) c.id = 34;
            Arid(false);
            Savannah(false);
            Level(1);
            Code(0);
            NoTropicalCrops();
            Name("Australian Outback");
        }
    }
    // Id 88 makes no draw. For the others 8 of 99 draws set a new level, 3 for the outback ids 153
    // and 34 and 5 for the rest, while the name stays as it was.
    if (c.id != 88 && R99() > 90) Level(c.id == 153 || c.id == 34 ? 3 : 5);
}

void RulePakistan(RuleContext& c) {
    c.id = ResetLocationSettings();
    if (R99() < 10) Rail(60);
    MiddleEastBuildings();
    const int other = OtherNation(c, kPakistan);
    // A battle against India that draws 60 or below goes on to the general Pakistani places
    // further down.
    if (other == kIndia && R99() > 60) {
        if (InDates(1, 1971, 12, 1971) && R99() > 80) {
            NoTropicalCrops();
            ClearName();
            c.id = 81;
            if (R99() > 60) c.id = 80;
            if (R99() > 60) c.id = 86;
            Rail(30);
            Name("East Pakistan");
            Level(4);
            // East Pakistan is the one outcome of this rule that sets the flag; the other Indian
            // path below leaves it untouched.
            c.finished = true;
            return;
        }
        NoTropicalCrops();
        SetSeasonalSavannah();
        MiddleEastBuildings();
        // The Kashmir hills hang on a draw below 1, which is always 0: India's rule decides.
        if (RandomBelow(1) > 0) {
            c.id = 239;
            Name("Kashmir - Hills");
        }
        return;
    }
    if (IsOneOf(other, {kSomalia, kMujahideen, kAfghanistan, kYugoslavia, kRed})) return;
    NoTropicalCrops();
    ClearName();
    SetSeasonalSavannah();
    MiddleEastBuildings();
    c.id = 177;
    Name("Pakistan");
    if (R99() > 80) c.id = 238;
    if (R99() > 90) {
        Name("Northern Pakistan");
        c.id = 72;
        Arid();
        Savannah(false);
    } else {
        ClimbSubcontinentLadder(c.id, "Pakistan - Villages", "Pakistan - Town", "Pakistan - Urban", 90);
    }
}

void RuleIndonesia(RuleContext& c) {
    c.id = ResetLocationSettings();
    gNoTropicalCrops = 0;
    ClearName();
    MiddleEastBuildings(false);
    const int other = OtherNation(c, kIndonesia);
    // Against these four between 1946 and 1966 the battle goes to Borneo, on 65 of 99 draws, or to
    // Malaya. The branch takes such battles whole, so Indonesia itself is not chosen for them.
    if (IsOneOf(other, {kBritain, kAustralia, kIndia, kMalaysia}) && InDates(1, 1946, 12, 1966)) {
        NoTropicalCrops();
        Rail(0);
        if (R99() > 33) {
            Level(1);
            Name("Borneo");
            c.id = 73;
        } else {
            Name("Malaya");
            c.id = 74;
            Level(2);
            if (R99() > 60) Level(4);
        }
    } else if (other == kAustralia && R99() > 80) {
        NoTropicalCrops();
        Name("Timor");
        c.id = 219;
        Level(1);
    } else if (R99() > 90) {
        Name("Indonesia (Highlands)");
        c.id = 219;
        Level(1);
    } else {
        Level(2);
        Name("Indonesia");
        if (R99() < 10) Rail(60);
        c.id = Chain(116, {{101, 80}, {83, 80}, {81, 80}, {238, 80}, {200, 80}});
        ClimbLadder(c.id, {Above(50, 4, 4, "Indonesia - Villages"), Above(70, 5, 5, "Indonesia - Town"),
                           Above(90, 7, 8, "Indonesia - Urban", 81)});
    }
}

void RuleMalaysia(RuleContext& c) {
    c.id = ResetLocationSettings();
    ClearName();
    Level(2);
    NoTropicalCrops();
    MiddleEastBuildings(false);
    Name("Malaysia");
    if (R99() < 10) Rail(60);
    c.id = Chain(80, {{78, 50}, {93, 70}, {238, 90}, {116, 55}, {200, 80}});
    const int other = OtherNation(c, kMalaysia);
    // With Malaysia on both sides in those years there are two chances: a first draw of 20 fails,
    // and a second of 60 still gives Borneo. In other years the second test alone applies to it.
    if ((IsOneOf(other, {kBritain, kAustralia, kIndia, kMalaysia}) && InDates(1, 1946, 12, 1966) &&
         R99() > 33) ||
        (other == kMalaysia && R99() > 50)) {
        Level(1);
        Name("Borneo");
        c.id = 73;
        return;
    }
    ClimbLadder(c.id, {Above(60, 4, 4, "Malaysia - Villages"), Above(70, 5, 5, "Malaysia - Town"),
                       Above(70, 7, 8, "Malaysia - Urban", 81)});
}

void RuleJapan(RuleContext& c) {
    c.id = ResetLocationSettings();
    c.id = 10;
    MiddleEastBuildings(false);
    if (R99() < 10) Rail(60);
    const int other = OtherNation(c, kJapan);
    if (other == kRussia) {
        NoTropicalCrops();
        c.id = 10;
        Level(0);
        Pines(60);
        if (R99() > 70) {
            c.id = 8;
            Name("Kuriles");
            ApplyWinterRule(Winter::Plain);
        } else if (R99() > 50) {
            c.id = 14;
            Name("Northern Japan");
        }
        Level(3);
        ClimbLadder(c.id, {Above(60, 4, 4), Above(60, 5, 5, "Japan - Town")});
    } else if (other == kChina || other == kTaiwan) {
        Rail(0);
        c.id = Chain(219, {{11, 60}, {10, 60}});
        Level(1);
        Pines(20);
        Name("Senkaku Islands");
    } else {
        c.id = 10;
        Level(3);
        if (R99() > 50) {
            c.id = 11;
            Name("Japan");
        }
        ApplyWinterRule(Winter::Plain);
        NoTropicalCrops();
        if (R99() > 80) {
            c.id = 14;
            Level(2);
            Name("Japan");
        }
        Level(3);
        if (R99() > 60) {
            Level(4);
            if (R99() > 50) {
                Level(5);
                Name("Japan - Town");
            }
            // Drawn apart from the town test: 70, 40 and 80 go from villages straight to the city
            // at level 8. If both pass, the city replaces the town.
            if (R99() > 60) {
                Level(8);
                Name("Japan - City");
            }
        }
    }
}

void RuleIndia(RuleContext& c) {
    c.id = ResetLocationSettings();
    NoTropicalCrops();
    ClearName();
    SetSeasonalSavannah();
    c.id = 177;
    MiddleEastBuildings();
    Name("India");
    if (R99() > 80) c.id = 238;
    // The north takes 8 of 99 draws and replaces id 177 or 238 with 72. It gets no settlements,
    // since the ladder belongs to the other branch.
    if (R99() > 90) {
        Name("Northern India");
        c.id = 72;
        Arid();
        Savannah(false);
    } else {
        ClimbSubcontinentLadder(c.id, "India - Villages", "India - Town", "India - City", 70);
    }
}

} // namespace locations
