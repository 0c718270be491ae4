// ChooseBattleLocation and the rule engine the nation rules share: the fixed order of the 61
// nation rules, the entry settings, the Middle East picker and the chains, ladders and winter
// rules that the regional rule files use.
#include "mapgen/locationchooser.h"
#include <cstdio>
#include "data/gamestate.h"
#include "mapgen/locationrules.h"

namespace locations {

// True when either side is this nation. The rules treat the pair as unordered, so side 0 and side
// 1 can be swapped without changing the answer.
bool Fields(const RuleContext& c, int nation) {
    return c.nation[0] == nation || c.nation[1] == nation;
}

bool IsOneOf(int nation, std::initializer_list<int> set) {
    for (int n : set)
        if (n == nation) return true;
    return false;
}

// Expects one side to be the given nation, so test Fields first: when neither side matches, the
// answer is simply side 0. When both sides are the same nation, that nation comes back.
int OtherNation(const RuleContext& c, int nation) {
    return c.nation[0] == nation ? c.nation[1] : c.nation[0];
}

// The group's order matters when both sides belong to it: the first listed nation that takes part
// counts as the member and the other side is returned. The answer is -1 when neither side is in
// the group.
int OtherNationOfGroup(const RuleContext& c, std::initializer_list<int> group) {
    for (int n : group)
        if (Fields(c, n)) return OtherNation(c, n);
    return -1;
}

// The exclusion list is tested first, so it overrides both sets below. The second set counts only
// while the InDates test holds; the first has no date condition.
bool IsInCentralFrontSet(int nation, std::initializer_list<int> leftOut) {
    if (IsOneOf(nation, leftOut)) return false;
    if (IsOneOf(nation, {kBritain, kUsArmy, kUsMarines, kCanada, kEastGermany, kNetherlands, kBelgium,
                         kGermany, kRussia}))
        return true;
    return IsOneOf(nation, {kPoland, kHungary, kCzechoslovakia, kRomania, kBulgaria}) &&
           InDates(1, 1945, 12, 1991);
}

// Reads the scenario's month, not the month argument of ChooseBattleLocation, so gScenario must
// hold the battle date before any rule runs.
int BattleMonth() {
    return gScenario.month;
}

bool IsMonthOneOf(std::initializer_list<int> months) {
    return IsOneOf(BattleMonth(), months);
}

void Level(int level) {
    gSettlementLevel = static_cast<int16_t>(level);
}

// Both ends are included: Level(6, 8) asks for one of 3 offsets, 0 to 2, and adds 6. hi must not
// be below lo.
void Level(int lo, int hi) {
    gSettlementLevel = static_cast<int16_t>(lo + RandomBelow(static_cast<int16_t>(hi - lo + 1)));
}

// Raises the pine share but never lowers it. ChooseBattleLocation starts it at 20, so asking for
// 20 or less has no effect until a rule has reduced it.
void PinesAtLeast(int percent) {
    if (gPineWoodPercent < percent) Pines(percent);
}

// Every step rolls, even after an earlier one has passed, and the last passing step wins. Later
// entries therefore overrule earlier ones, and reordering them changes the odds. If none passes,
// first stands.
int Chain(int first, std::initializer_list<ChainStep> steps) {
    int id = first;
    for (const ChainStep& step : steps)
        if (R99() > step.above) id = step.id;
    return id;
}

// Works like Chain with one shared threshold: 96 remains only if all the rolls fail, and 89, being
// last, wins whenever its roll passes.
int SouthEastAsiaChain(int above) {
    static const int kLaterIds[] = {101, 94, 86, 83, 76, 73, 91, 80, 85, 87, 89};
    int id = 96;
    for (int later : kLaterIds)
        if (R99() > above) id = later;
    return id;
}

// Unlike Chain, this stops at the first failed step, so each step is reached only through the ones
// before it. What the passed steps set stays in place, and the returned count tells the caller how
// far the climb went.
int ClimbLadder(int& id, std::initializer_list<LadderStep> steps) {
    int climbed = 0;
    for (const LadderStep& step : steps) {
        bool passed = false;
        switch (step.test) {
        case Test::R99Above:
            passed = R99() > step.bound;
            break;
        case Test::R99Below:
            passed = R99() < step.bound;
            break;
        case Test::R100Below:
            passed = R100() < step.bound;
            break;
        }
        if (!passed) break;
        // A negative id or levelLo means the step leaves that value as it was, and a null name
        // keeps the earlier name.
        if (step.id >= 0) id = step.id;
        if (step.levelLo >= 0) {
            // A range is drawn only when levelHi lies above levelLo; otherwise the level is fixed
            // and no random number is used.
            if (step.levelHi > step.levelLo)
                Level(step.levelLo, step.levelHi);
            else
                Level(step.levelLo);
        }
        if (step.name != nullptr) Name(step.name);
        ++climbed;
    }
    return climbed;
}

void NameWith(const char* country, const char* suffix) {
    char name[kPlaceNameSize];
    // snprintf cuts a text that is too long to fit the buffer and still terminates it.
    snprintf(name, sizeof name, "%s%s", country, suffix);
    Name(name);
}

// Three gates lead from villages to town to urban, and a failed gate keeps the result of the stage
// before; failing the first leaves id, level and name untouched. Rolls of 85, 40 and 50 give level
// 4, id 221 and the villages name, then stop.
void ClimbMediterraneanLadder(int& id, const char* country) {
    if (R99() <= 80) return;
    Level(4);
    id = 221;
    if (R99() > 50) id = 224;
    NameWith(country, " - Villages");
    if (R99() <= 60) return;
    Level(5);
    id = 19;
    if (R99() > 40) id = 221;
    NameWith(country, " - Town");
    if (R99() <= 60) return;
    // Set again because the town stage may have switched id to 221.
    id = 19;
    Level(6, 8);
    NameWith(country, " - Urban");
}

// December to February always take the winter code; November and March take it only on a roll
// above 60, and no other month rolls at all.
void ApplyWinterRule(Winter kind) {
    const int month = BattleMonth();
    if (month == 12 || month == 1 || month == 2)
        Code(kClimateCodeWinter);
    else if ((month == 11 || month == 3) && R99() > 60)
        Code(kClimateCodeWinter);
    // December is left out, so it gets the winter code but no freezing here. LateFrost also checks
    // the climate code, so this must follow the block above.
    const bool deepWinter = month == 1 || month == 2;
    if (kind == Winter::Frost && deepWinter) Frozen();
    if (kind == Winter::LateFrost && deepWinter && gClimateZoneCode == kClimateCodeWinter) Frozen();
}

namespace {

// NoLocationYet lets a rule run only while the context's id is still negative.
enum class RunsWhen {
    Always,
    NoLocationYet,
};

// A rule applies when either side is in nations. The number is compared with the context's
// resumeAt, so numbers must rise with table order. The lists only refer to their arrays, which
// live as long as the table; do not copy a list out of a temporary rule.
struct NationRule {
    int number;
    std::initializer_list<int> nations;
    RunsWhen when;
    void (*run)(RuleContext&);
};

// The rules in the order they run. Where two rules fit a pair, a later unconditional rule
// replaces what an earlier one chose and a conditional one only fills a gap; an ending rule
// stops the sequence. Rules 1 and 31 test the rest of their condition themselves.
const NationRule kRules[] = {
    {1, {kGeorgia}, RunsWhen::Always, RuleGeorgia},
    {2, {kGermany}, RunsWhen::Always, RuleGermany},
    {3, {kBelgium}, RunsWhen::NoLocationYet, RuleBelgium},
    {4, {kUsArmy}, RunsWhen::NoLocationYet, RuleUsArmy},
    {5, {kBritain}, RunsWhen::NoLocationYet, RuleBritain},
    {6, {kFrance}, RunsWhen::NoLocationYet, RuleFrance},
    {7, {kCanada}, RunsWhen::NoLocationYet, RuleCanada},
    {8, {kNetherlands}, RunsWhen::NoLocationYet, RuleNetherlands},
    {9, {kSyria}, RunsWhen::NoLocationYet, RuleSyria},
    {10, {kJordan}, RunsWhen::NoLocationYet, RuleJordan},
    {11, {kEgypt}, RunsWhen::NoLocationYet, RuleEgypt},
    {12, {kPlo}, RunsWhen::NoLocationYet, RulePlo},
    {13, {kLebanon}, RunsWhen::NoLocationYet, RuleLebanon},
    {14, {kRussia}, RunsWhen::NoLocationYet, RuleRussia},
    {15, {kPortugal}, RunsWhen::NoLocationYet, RulePortugal},
    {16, {kSpain}, RunsWhen::Always, RuleSpain},
    {17, {kDenmark}, RunsWhen::Always, RuleDenmark},
    {18, {kIsrael}, RunsWhen::Always, RuleIsrael},
    {19, {kMujahideen, kAfghanistan}, RunsWhen::Always, RuleAfghanistan},
    {20, {kYugoslavia, kBosnia, kCroatia, kAlbania}, RunsWhen::Always, RuleBalkans},
    {21, {kNorway}, RunsWhen::Always, RuleNorway},
    {22, {kIran}, RunsWhen::Always, RuleIran},
    {23, {kSomalia}, RunsWhen::Always, RuleSomalia},
    {24, {kChechnya}, RunsWhen::Always, RuleChechnya},
    {25,
     {kGreen, kArgentina, kBrazil, kEcuador, kElSalvador, kNicaragua, kPeru, kUruguay, kParaguay, kCuba,
      kChile},
     RunsWhen::Always,
     RuleLatinAmerica},
    {26, {kRed}, RunsWhen::Always, RuleRed},
    {27, {kSweden}, RunsWhen::Always, RuleSweden},
    {28, {kNorthVietnam, kSouthVietnam, kCambodia, kVietCong}, RunsWhen::Always, RuleIndochina},
    {29, {kThailand}, RunsWhen::Always, RuleThailand},
    {30,
     {kSouthAfrica, kAngola, kNigeria, kZimbabwe, kMozambique, kTanzania, kRhodesia, kUganda},
     RunsWhen::Always,
     RuleSouthernAfrica},
    {31, {kNorthKorea, kSouthKorea, kChina}, RunsWhen::Always, RuleKorea},
    {32, {kAustria}, RunsWhen::Always, RuleAustria},
    {33, {kSwitzerland}, RunsWhen::Always, RuleSwitzerland},
    {34, {kChina}, RunsWhen::Always, RuleChina},
    {35, {kTaiwan}, RunsWhen::Always, RuleTaiwan},
    {36, {kAustralia}, RunsWhen::Always, RuleAustralia},
    {37, {kLibya}, RunsWhen::Always, RuleLibya},
    {38, {kChad}, RunsWhen::Always, RuleChad},
    {39, {kAlgeria}, RunsWhen::Always, RuleAlgeria},
    {40, {kSudan}, RunsWhen::Always, RuleSudan},
    {41, {kKenya}, RunsWhen::Always, RuleKenya},
    {42, {kPakistan}, RunsWhen::Always, RulePakistan},
    {43, {kIndonesia}, RunsWhen::Always, RuleIndonesia},
    {44, {kMalaysia}, RunsWhen::Always, RuleMalaysia},
    {45, {kFinland}, RunsWhen::Always, RuleFinland},
    {46, {kCyprus}, RunsWhen::Always, RuleCyprus},
    {47, {kUsMarines}, RunsWhen::Always, RuleUsMarines},
    {48, {kTurkey}, RunsWhen::Always, RuleTurkey},
    {49, {kJapan}, RunsWhen::Always, RuleJapan},
    {50, {kIraq}, RunsWhen::Always, RuleIraq},
    {51, {kSaudiArabia, kGulfStates, kEgypt, kSyria, kLibya}, RunsWhen::NoLocationYet, RuleArabStates},
    {52, {kYemen, kSouthYemen}, RunsWhen::Always, RuleYemen},
    {53, {kUkraine}, RunsWhen::NoLocationYet, RuleUkraine},
    {54, {kIndia}, RunsWhen::NoLocationYet, RuleIndia},
    {55,
     {kSlovakia, kPoland, kCzechoslovakia, kHungary, kRomania, kBulgaria, kEastGermany},
     RunsWhen::NoLocationYet,
     RuleEasternEurope},
    {56, {kItaly}, RunsWhen::Always, RuleItaly},
    {57, {kEritrea}, RunsWhen::Always, RuleEritrea},
    {58, {kEthiopia}, RunsWhen::Always, RuleEthiopia},
    {59, {kThailand}, RunsWhen::Always, RuleThailand}, // drawn again, replacing rule 29's choice
    {60, {kUnitedNations}, RunsWhen::NoLocationYet, RuleUnitedNations},
    {61, {kCzechoslovakia}, RunsWhen::Always, RuleCzechoslovakia},
};

bool FieldsAnyOf(const RuleContext& c, std::initializer_list<int> nations) {
    for (int n : nations)
        if (Fields(c, n)) return true;
    return false;
}

// Years count from 1900, so 46 to 125 means 1946 to 2025.
bool IsBattleYear(int year) {
    return year >= 46 && year <= 125;
}

bool IsNationCode(int nation) {
    return nation >= 0 && nation <= kLastNation;
}

} // namespace
} // namespace locations

using namespace locations;

int PickMiddleEastLocation(int keepGreen) {
    MiddleEastBuildings();
    Pines(0);
    // Rolls of 70, 10, 90, 20, 30 and 40 select 33, keep it, then replace it with 32, which
    // stands.
    const int id = Chain(12, {{33, 66}, {195, 66}, {32, 66}, {190, 66}, {192, 66}, {71, 66}});
    if (keepGreen == 0) Arid();
    return id;
}

// The settings are reset before the input is checked, so a rejected battle also leaves the
// defaults behind instead of those of the previous battle. The month argument is only
// range-checked.
int ChooseBattleLocation(int year, int month, int nation0, int nation1) {
    RuleContext c{year, {nation0, nation1}, 0, ResetLocationSettings(), false, 0};
    gRailwayChance = 0;
    gSettlementLevel = 0;
    gPineWoodPercent = 20;
    gNoTropicalCrops = 0;
    gClimateZoneCode = 0;
    gPlainFieldsOnly = 0;
    gAridTerrain = 0;
    gFreezeRivers = 0;
    gSavannahTerrain = 0;
    gMiddleEastBuildings = 0;
    // One roll shared by all rules through the context. It is drawn before the checks, so rejected
    // input uses up a random number too.
    c.roll1 = D100();

    // A loaded game may carry any bytes: such a battle matches no rule.
    if (!IsNationCode(nation0) || !IsNationCode(nation1) || !IsBattleYear(year) || month < 1 || month > 12 ||
        !IsBattleYear(gScenario.year) || gScenario.month < 1 || gScenario.month > 12)
        return -1;

    // Nothing is reset between rules: settings made by an earlier rule remain when a later one
    // replaces the id, unless that rule sets them itself.
    for (const NationRule& rule : kRules) {
        // Read afresh on each pass, since a rule can change it through the context: a value of 51
        // would skip every remaining rule up to 50.
        if (rule.number < c.resumeAt) continue;
        if (!FieldsAnyOf(c, rule.nations)) continue;
        // For Germany against Belgium, rule 3 runs only if rule 2 left the id negative.
        if (rule.when == RunsWhen::NoLocationYet && c.id >= 0) continue;
        rule.run(c);
        if (c.finished) break;
    }
    return c.id;
}
