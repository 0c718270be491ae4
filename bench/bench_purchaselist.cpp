// The force purchase screen's formation list: the four lists (ARMOUR, ARTILLERY, INFANTRY, MISC)
// of an order of battle whose 1000 templates all serve at the battle date, as each redraw of the
// screen builds the list shown. Target: all four under 2 ms.
#include <benchmark/benchmark.h>

#include <cstring>

#include "data/gamestate.h"
#include "data/oob.h"
#include "data/oobformat.h"
#include "rules/purchase/availability.h"
#include "frontend/formationlist.h"

namespace {

constexpr int kNation = 12;

// An order of battle of the nation held in memory: 60 entries over eight classes and 999
// templates of one to ten members, some of them sub-formations.
void FillOrderOfBattle() {
    std::memset(gOobFile, 0, sizeof gOobFile);
    const int classes[8] = {1, 13, 9, 27, 55, 155, 44, 203};
    for (int e = 1; e <= 60; ++e) {
        gOobFile[OOB_UNIT_CLASS + e] = static_cast<uint8_t>(classes[e % 8]);
        gOobFile[OOB_UNIT_NATION + e] = kNation;
        gOobFile[OOB_UNIT_START_YEAR + e] = 50;
        gOobFile[OOB_UNIT_END_YEAR + e] = 120;
        gOobFile[OOB_UNIT_START_MONTH + e] = 1;
        gOobFile[OOB_UNIT_END_MONTH + e] = 12;
        PutOobWord(gOobFile, OobUnitWordAt(OOB_UNIT_COST, e), static_cast<int16_t>(20 + e));
    }
    for (int t = 1; t < OOB_TEMPLATES; ++t) {
        gOobFile[OOB_TPL_NATION + t] = kNation;
        gOobFile[OOB_TPL_START_YEAR + t] = 50;
        gOobFile[OOB_TPL_END_YEAR + t] = 120;
        gOobFile[OOB_TPL_START_MONTH + t] = 1;
        gOobFile[OOB_TPL_END_MONTH + t] = 12;
        gOobFile[OOB_TPL_SIZE + t] = static_cast<uint8_t>(t % 3 == 0 ? OOB_SIZE_COMPANY : OOB_SIZE_PLATOON);
        gOobFile[OOB_TPL_LIST + t] = static_cast<uint8_t>(t % 7 == 0 ? OOB_LIST_MISC : OOB_LIST_BY_CATEGORY);
        const int members = 1 + t % 10;
        for (int m = 0; m < members; ++m) {
            const int word = t % 3 == 0 && m > 0 ? 1000 + 1 + (t + m) % 200 : 1 + (t + m) % 60;
            PutOobWord(gOobFile, OobTemplateMemberAt(t, m), static_cast<int16_t>(word));
        }
    }
    gOobFileNum = kNation;
}

void BuildTheFourListsOf1000Templates(benchmark::State& state) {
    FillOrderOfBattle();
    gScenario.nation[0] = kNation;
    gScenario.year = 85;
    gScenario.month = 6;
    gScenario.mission[0] = MISSION_DEFEND;
    gAirControl[0] = 2;
    BuildAvailabilityTables(0);
    static TemplateFactsRec facts;
    PrecomputeTemplateFacts(facts);
    static FormationListRec list;
    int listed = 0;
    for (auto _ : state) {
        listed = 0;
        for (int l = OOB_LIST_ARMOUR; l <= OOB_LIST_MISC; ++l) {
            BuildFormationList(0, l, facts, list);
            listed += list.count;
        }
        benchmark::DoNotOptimize(listed);
    }
    state.counters["listed"] = listed;
    ForgetOobFile();
}
BENCHMARK(BuildTheFourListsOf1000Templates)->Unit(benchmark::kMicrosecond);

// The four template tests worked out once per file, on entry and after ALLIES.
void PrecomputeTheTemplateTests(benchmark::State& state) {
    FillOrderOfBattle();
    static TemplateFactsRec facts;
    for (auto _ : state) {
        PrecomputeTemplateFacts(facts);
        benchmark::DoNotOptimize(facts.helicopter[1]);
    }
    ForgetOobFile();
}
BENCHMARK(PrecomputeTheTemplateTests)->Unit(benchmark::kMicrosecond);

} // namespace
