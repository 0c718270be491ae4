// Fixture of the battle-generation tests: the rule-test fixture (cleared tables, a small map,
// scripted dice) with the set-up globals at their start values, the location rows saved and put
// back, and helpers for long dice scripts and the log of draws.
#pragma once
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "view/mapview.h"
#include "data/random.h"
#include "frontend/frontend.h"
#include "mapgen/locationsettings.h"
#include "platform/sys.h"
#include "ui/input.h"
#include "mapgen/locationtables.h"
#include "mapgen/mapgenerator.h"
#include "settings/config.h"
#include "data/battlestate.h"
#include "settings/preferences.h"
#include "data/units.h"
#include "support/rulesfixture.h"

namespace battlegen_test {

using rules_test::MakeUnit;

// The pump delivers the input script's keys and clicks into the input globals (the prompts and
// questions of the rules read them there); StopRoutingInput ends that.
inline intptr_t RecordingWindowProc(MainWindowHandle window, uint32_t message, uintptr_t wparam,
                                    intptr_t lparam) {
    if (RecordInputMessage(message, wparam, lparam)) return 0;
    return DefaultWindowProc(window, message, wparam, lparam);
}
inline void RouteInputToGlobals() {
    SetMainWindowProc(RecordingWindowProc);
}
inline void StopRoutingInput() {
    SetMainWindowProc(nullptr);
}

// One draw of the log: "B n" RandomBelow (n), "D n" RollDie (n), "L n" RandomBelowLong (n).
inline std::vector<std::string> DrawLog() {
    std::vector<std::string> out;
    for (int i = 0; i < RandomCallCount(); ++i) {
        const RandomCallRec* c = RandomCallAt(i);
        const char kind = c->kind == CALL_RANDOM_BELOW ? 'B' : (c->kind == CALL_ROLL_DIE ? 'D' : 'L');
        out.push_back(std::string(1, kind) + " " + std::to_string(c->n));
    }
    return out;
}

class BattleGenTest : public rules_test::RulesTest {
  protected:
    void SetUp() override {
        RulesTest::SetUp();
        savedRows_ = gLocationInfo;
        ResetSetupGlobals();
    }
    void TearDown() override {
        gLocationInfo = savedRows_;
        ResetSetupGlobals();
        RulesTest::TearDown();
    }
    static void ResetSetupGlobals() {
        gWaterCondition = 0;
        gRiverRandomCourse = 0;
        gSettlementOverride = -1;
        gMapSidesLocked = 0;
        gPlayingScenario = 0;
        gInEditor = 0;
        gCamp = 0;
        gCampNum = 0;
        gWideRiver = 0;
        gBeach = 0;
        gShotgunPercent = 50;
        gPref[PREF_AIR0] = gPref[PREF_AIR1] = -1;
        gPref[PREF_POINT0] = gPref[PREF_POINT1] = 0;
        gAllowed = 0;
        gClimateZoneCode = 0;
        std::memset(gPlaceName, 0, sizeof gPlaceName);
        gCursorX = gCursorY = 0;
    }
    // Side 0 on map edge 0 and side 1 on edge 1, with their missions.
    static void EdgesAndMissions(int mission0, int mission1) {
        gScenario.mapEdge[0] = 0;
        gScenario.mapEdge[1] = 1;
        gScenario.mission[0] = static_cast<uint8_t>(mission0);
        gScenario.mission[1] = static_cast<uint8_t>(mission1);
    }
    // Scripts the draws from a vector (for scripts too long to write out).
    void DiceList(const std::vector<int32_t>& values) {
        SetRandomScript(values.data(), static_cast<int>(values.size()));
    }

    std::array<LocationInfoRec, kLocationCount> savedRows_{};
};

} // namespace battlegen_test
