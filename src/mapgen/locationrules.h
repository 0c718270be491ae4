// The small rule engine shared by the nation rules of the battle location chooser: the rule
// context, the nation codes the rules name, fresh draws, the settings shorthands, chains,
// ladders, band tables and the winter rules. Every draw is made where the rule's test stands,
// so the order and number of draws is part of each rule.
#pragma once
#include <cstddef>
#include <initializer_list>
#include "data/random.h"
#include "mapgen/locationchooser.h"
#include "mapgen/locationsettings.h"

namespace locations {

enum Nation : int {
    kEgypt = 1,
    kPoland = 2,
    kSyria = 3,
    kIsrael = 4,
    kJapan = 5,
    kFrance = 6,
    kBritain = 7,
    kPlo = 8,
    kJordan = 9,
    kIran = 10,
    kRussia = 11,
    kUsArmy = 12,
    kUsMarines = 13,
    kChina = 14,
    kAustralia = 15,
    kGulfStates = 16,
    kIraq = 17,
    kIndia = 18,
    kNorthKorea = 19,
    kSouthKorea = 20,
    kTaiwan = 21,
    kMujahideen = 22,
    kNorthVietnam = 23,
    kSouthVietnam = 24,
    kPakistan = 25,
    kAfghanistan = 26,
    kBelgium = 27,
    kNetherlands = 28,
    kNorway = 29,
    kCanada = 30,
    kGreece = 31,
    kTurkey = 32,
    kSpain = 33,
    kItaly = 34,
    kDenmark = 35,
    kEastGermany = 36,
    kCzechoslovakia = 37,
    kHungary = 38,
    kRomania = 39,
    kLibya = 40,
    kYugoslavia = 41,
    kGreen = 42,
    kRed = 43,
    kGermany = 44,
    kArgentina = 45,
    kAustria = 46,
    kCyprus = 47,
    kBrazil = 48,
    kCuba = 49,
    kAlgeria = 50,
    kSlovakia = 51,
    kSouthAfrica = 52,
    kSwitzerland = 53,
    kThailand = 54,
    kAlbania = 55,
    kAngola = 56,
    kBosnia = 57,
    kCambodia = 58,
    kChile = 59,
    kCroatia = 60,
    kNigeria = 61,
    kChad = 62,
    kEthiopia = 63,
    kSaudiArabia = 64,
    kFinland = 65,
    kSweden = 66,
    kSudan = 67,
    kLebanon = 68,
    kKenya = 69,
    kChechnya = 70,
    kIndonesia = 71,
    kVietCong = 72,
    kPortugal = 73,
    kMalaysia = 74,
    kZimbabwe = 75,
    kSouthYemen = 76,
    kYemen = 77,
    kEritrea = 78,
    kUkraine = 79,
    kUnitedNations = 80,
    kMozambique = 81,
    kEcuador = 82,
    kElSalvador = 83,
    kNicaragua = 84,
    kPeru = 85,
    kRhodesia = 86,
    kBulgaria = 87,
    kSomalia = 88,
    kTanzania = 89,
    kUganda = 90,
    kUruguay = 91,
    kParaguay = 92,
    kGeorgia = 93,
};
constexpr int kLastNation = 93;

// What the rules share while ChooseBattleLocation runs.
struct RuleContext {
    int year;      // year - 1900 as the caller gave it (the German and French pickers read it)
    int nation[2]; // the nations of side 0 and side 1
    int roll1;     // the chooser's entry draw, 1..100
    int id;        // the location chosen so far; negative = none yet
    bool finished; // an ending rule has chosen: no later rule runs
    int resumeAt;  // after a skip, the number of the rule to go on with (0 none)
};

// --- Nations and dates ---
bool Fields(const RuleContext& c, int nation); // either side fields it
bool IsOneOf(int nation, std::initializer_list<int> set);
// The nation of the side that does not field `nation` (the nation itself when both do).
int OtherNation(const RuleContext& c, int nation);
// The other nation of the first group member found on a side, in the group's order.
int OtherNationOfGroup(const RuleContext& c, std::initializer_list<int> group);
// The Cold War opponents of the Central Front (the Warsaw Pact members up to December 1991),
// without the nations left out.
bool IsInCentralFrontSet(int nation, std::initializer_list<int> leftOut = {});
int BattleMonth();
bool IsMonthOneOf(std::initializer_list<int> months);
inline bool InDates(int m1, int y1, int m2, int y2) {
    return IsDateInWindow(m1, y1 - 1900, m2, y2 - 1900) != 0;
}

// --- Fresh draws, each at the point where its test stands ---
inline int R99() {
    return RandomBelow(99);
}
inline int R100() {
    return RandomBelow(100);
}
inline int D100() {
    return RollDie(100);
}
inline int D99() {
    return RollDie(99);
}

// --- Settings shorthands ---
void Level(int level);
void Level(int lo, int hi); // lo + RandomBelow(hi - lo + 1)
inline void Name(const char* name) {
    SetPlaceName(name);
}
inline void ClearName() {
    SetPlaceName(nullptr);
}
inline void Pines(int percent) {
    gPineWoodPercent = static_cast<int16_t>(percent);
}
void PinesAtLeast(int percent);
inline void Rail(int chance) {
    SetRailwayChance(chance);
}
inline void Arid(bool on = true) {
    gAridTerrain = on ? 1 : 0;
}
inline void Savannah(bool on = true) {
    gSavannahTerrain = on ? 1 : 0;
}
inline void MiddleEastBuildings(bool on = true) {
    gMiddleEastBuildings = on ? 1 : 0;
}
inline void Vineyards() {
    gPlantationRequest = 2;
}
inline void NoTropicalCrops() {
    gNoTropicalCrops = 1;
}
inline void PlainFields() {
    gPlainFieldsOnly = 1;
}
inline void Frozen() {
    gFreezeRivers = 1;
}
inline void NoRoadVerges() {
    gRoadsideCode = kNoRoadVerges;
}
inline void Code(int code) {
    gClimateZoneCode = static_cast<int16_t>(code);
}

// --- Composite steps ---
// A chain: the first id, then each later id on its own draw RandomBelow(99) > above; the last
// success wins.
struct ChainStep {
    int id;
    int above;
};
int Chain(int first, std::initializer_list<ChainStep> steps);
// The South-East Asian chain: id 96, then eleven ids each at RandomBelow(99) > above.
int SouthEastAsiaChain(int above);

// A ladder: each step is tried only when the one before succeeded; a step sets the id (when not
// negative), the level range (when lo is not negative) and the name (when not null).
enum class Test { R99Above, R99Below, R100Below };
struct LadderStep {
    Test test;
    int bound;
    int levelLo, levelHi;
    int id;
    const char* name;
};
// Climbs as far as the draws allow; answers the number of steps taken and updates id.
int ClimbLadder(int& id, std::initializer_list<LadderStep> steps);
inline LadderStep Above(int bound, int lo, int hi, const char* name = nullptr, int id = -1) {
    return {Test::R99Above, bound, lo, hi, id, name};
}

// A band table: rows in ascending order of their exclusive upper bound; the first row above the
// value answers, the last row stands for everything above.
template <class Row, size_t N> const Row& BandFor(const Row (&rows)[N], int value) {
    for (const Row& row : rows)
        if (value < row.below) return row;
    return rows[N - 1];
}

// Names a place "<country><suffix>", for example "Poland (Villages)" or "Italy - Town".
void NameWith(const char* country, const char* suffix);
// The Mediterranean ladder of a country: villages, town, urban, each on its own draw.
void ClimbMediterraneanLadder(int& id, const char* country);

// The winter rule: winter code in December to February, and in November and March when a draw
// RandomBelow(99) > 60 says so; with frost also frozen water in January and February, with late
// frost frozen water only when the code is winter in January or February.
enum class Winter { Plain, Frost, LateFrost };
void ApplyWinterRule(Winter kind);

// --- The nation rules, by region (numbers in the order of ChooseBattleLocation) ---
void RuleGeorgia(RuleContext& c);        // 1
void RuleGermany(RuleContext& c);        // 2
void RuleBelgium(RuleContext& c);        // 3
void RuleUsArmy(RuleContext& c);         // 4
void RuleBritain(RuleContext& c);        // 5
void RuleFrance(RuleContext& c);         // 6
void RuleCanada(RuleContext& c);         // 7
void RuleNetherlands(RuleContext& c);    // 8
void RuleSyria(RuleContext& c);          // 9
void RuleJordan(RuleContext& c);         // 10
void RuleEgypt(RuleContext& c);          // 11
void RulePlo(RuleContext& c);            // 12
void RuleLebanon(RuleContext& c);        // 13
void RuleRussia(RuleContext& c);         // 14
void RulePortugal(RuleContext& c);       // 15
void RuleSpain(RuleContext& c);          // 16
void RuleDenmark(RuleContext& c);        // 17
void RuleIsrael(RuleContext& c);         // 18
void RuleAfghanistan(RuleContext& c);    // 19
void RuleBalkans(RuleContext& c);        // 20
void RuleNorway(RuleContext& c);         // 21
void RuleIran(RuleContext& c);           // 22
void RuleSomalia(RuleContext& c);        // 23
void RuleChechnya(RuleContext& c);       // 24
void RuleLatinAmerica(RuleContext& c);   // 25
void RuleRed(RuleContext& c);            // 26
void RuleSweden(RuleContext& c);         // 27
void RuleIndochina(RuleContext& c);      // 28
void RuleThailand(RuleContext& c);       // 29 and 59
void RuleSouthernAfrica(RuleContext& c); // 30
void RuleKorea(RuleContext& c);          // 31
void RuleAustria(RuleContext& c);        // 32
void RuleSwitzerland(RuleContext& c);    // 33
void RuleChina(RuleContext& c);          // 34
void RuleTaiwan(RuleContext& c);         // 35
void RuleAustralia(RuleContext& c);      // 36
void RuleLibya(RuleContext& c);          // 37
void RuleChad(RuleContext& c);           // 38
void RuleAlgeria(RuleContext& c);        // 39
void RuleSudan(RuleContext& c);          // 40
void RuleKenya(RuleContext& c);          // 41
void RulePakistan(RuleContext& c);       // 42
void RuleIndonesia(RuleContext& c);      // 43
void RuleMalaysia(RuleContext& c);       // 44
void RuleFinland(RuleContext& c);        // 45
void RuleCyprus(RuleContext& c);         // 46
void RuleUsMarines(RuleContext& c);      // 47
void RuleTurkey(RuleContext& c);         // 48
void RuleJapan(RuleContext& c);          // 49
void RuleIraq(RuleContext& c);           // 50
void RuleArabStates(RuleContext& c);     // 51
void RuleYemen(RuleContext& c);          // 52
void RuleUkraine(RuleContext& c);        // 53
void RuleIndia(RuleContext& c);          // 54
void RuleEasternEurope(RuleContext& c);  // 55
void RuleItaly(RuleContext& c);          // 56
void RuleEritrea(RuleContext& c);        // 57
void RuleEthiopia(RuleContext& c);       // 58
void RuleUnitedNations(RuleContext& c);  // 60
void RuleCzechoslovakia(RuleContext& c); // 61

} // namespace locations
