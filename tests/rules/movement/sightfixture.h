// Fixture of the sight, spotting and opportunity-fire tests: the fire-rule fixture with the
// spotting preferences at their usual values (spotting 100 % for both sides, hidden fire on), the
// further flags these rules read cleared before and after each test, the notes of the fire orders
// emptied, and dice whose draws past the script may answer their
// lowest value (the opportunity-fire chain draws through the hit chance and the ammunition choice,
// which have tests of their own).
#pragma once
#include <cstring>
#include <functional>
#include <vector>

#include "rules/fire/assault.h"
#include "rules/fire/firefixture.h"
#include "rules/fire/fireorder.h"
#include "rules/fire/smoke.h"
#include "rules/movement/lineofsight.h"
#include "rules/movement/retreatphase.h"
#include "rules/movement/spotting.h"

// The fire orders these rules give are noted, not carried out (the fire order has tests of its
// own): the call count and the last call, with the unit's order word at the call.
struct FireOrderCallRec {
    int16_t unit;
    int16_t target;
    int16_t shotsPerSlot;
};
inline int gFireOrderCallCount = 0;
inline FireOrderCallRec gFireOrderLastCall = {-1, -1, 0};
inline int16_t NoteFireOrder(int unit, int shotsPerSlot) {
    ++gFireOrderCallCount;
    gFireOrderLastCall.unit = static_cast<int16_t>(unit);
    gFireOrderLastCall.target = IsUnitSlot(unit) ? gUnit[unit].target : -1;
    gFireOrderLastCall.shotsPerSlot = static_cast<int16_t>(shotsPerSlot);
    gFireOrderFired = 0;
    return 0;
}

class SightTest : public FireRulesTest {
  protected:
    void SetUp() override {
        FireRulesTest::SetUp();
        ClearSightFlags();
        gPref[PREF_SPOT0] = gPref[PREF_SPOT1] = 100;
        gPref[PREF_HIDDEN_FIRE] = 1;
        sPlainFaults = SetRandomScriptFaultHook(OnScriptFault);
        SetFireOrderHandler(NoteFireOrder);
    }
    void TearDown() override {
        SetFireOrderHandler(nullptr);
        SetRandomScriptFaultHook(sPlainFaults);
        ClearSightFlags();
        FireRulesTest::TearDown();
    }
    // Starts the test's state afresh, as a new test would find it.
    void Fresh() {
        TearDown();
        SetUp();
    }
    static void ClearSightFlags() {
        gLaunchReveal = 0;
        gStopAction = 0;
        gSpotFreeze = 0;
        gSpotShortcut = 1;
        gRetreatPhase = 0;
        gFireOrderCallCount = 0;
        gFireOrderLastCall = {-1, -1, 0};
        sTolerateTail = false;
        SetOpportunityFireHandler(nullptr);
    }
    // Scripts the draws; every draw past the values answers its lowest value (0, 1 for RollDie).
    static void DiceThenLowest(const std::vector<int32_t>& values) {
        SetRandomScript(values.data(), (int)values.size());
        sTolerateTail = true;
    }
    // What the draws of fn answered when each answered its lowest value.
    static std::vector<int32_t> LowestDraws(const std::function<void()>& fn) {
        DiceThenLowest({});
        fn();
        std::vector<int32_t> values;
        for (int i = 0; i < RandomCallCount(); ++i)
            values.push_back(RandomCallAt(i)->value);
        return values;
    }
    static std::vector<int32_t> Then(std::vector<int32_t> first, std::initializer_list<int32_t> more) {
        first.insert(first.end(), more);
        return first;
    }

  public:
    using RulesTest::Hex;
    using RulesTest::SetHex;
    // Observer o spots target t by the one rule of sight.
    static bool Spots(int o, int t) {
        return DetectionValue(o, t) >= ConcealmentValue(o, t) &&
               LineOfSightRange(o, t, VisibilityRange(o)) < 999;
    }
    // A stand of woods: trees a few metres above the ground that a sight line pays to pass.
    void Woods(int x, int y) {
        SetHex(x, y, HEX_TREES);
        Hex(x, y).obstacle = 8;
        Hex(x, y).density = 12;
    }
    // A large building: one of them swallows a whole sight budget.
    void Building(int x, int y) {
        SetHex(x, y, HEX_BUILDING);
        Hex(x, y).obstacle = 10;
        Hex(x, y).density = 40;
    }

  private:
    static void OnScriptFault(const char* message) {
        if (sTolerateTail && std::strstr(message, "runs past") != nullptr) return;
        sPlainFaults(message);
    }
    static inline RandomScriptFaultHook sPlainFaults = nullptr;
    static inline bool sTolerateTail = false;
};
