// Fixture of the computer-move tests: the rules fixture on a 60 x 24 map with both sides on
// Defend (so that objective choices draw nothing), no formation headquarters, and every step and
// fire order of the computer recorded. Steps really move unless a test switches that off.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "ai/aiunits.h"
#include "ai/focalpoint.h"
#include "data/gamestate.h"
#include "rules/fire/fireorder.h"
#include "rules/movement/unitmove.h"
#include "support/rulesfixture.h"

namespace ai_test {

struct StepCall {
    int x, y, unit, stage, respot, overrideHold, reversing;
};
struct FireCall {
    int unit, target, commanded;
};

inline std::vector<StepCall> gSteps;
inline std::vector<FireCall> gFires;
inline bool gStepsMove = true;

inline int RecordStep(int x, int y, int u, int stage, int respot, int overrideHold, int reversing) {
    gSteps.push_back({x, y, u, stage, respot, overrideHold, reversing});
    if (!gStepsMove) return 0;
    return MoveUnitOneHex(x, y, u, stage, respot, overrideHold, reversing);
}
inline int16_t RecordFire(int unit, int) {
    gFires.push_back({unit, gUnit[unit].target, gCommandedFire});
    gFireOrderFired = 1;
    return FIRE_HARD_FIRED;
}

class AiMoveTest : public rules_test::RulesTest {
  protected:
    void SetUp() override {
        RulesTest::SetUp();
        MakeMap(60, 24);
        gScenario.mission[0] = gScenario.mission[1] = MISSION_DEFEND;
        gScenario.turn = 13; // past 0.6 of the 20 turns: no holding by threat draws
        for (auto& f : gForm)
            f.firstUnit = -1;
        for (auto& w : gWay)
            for (auto& p : w.point)
                p = WayPoint{-1, -1};
        gSteps.clear();
        gFires.clear();
        gStepsMove = true;
        ai::SetStepRule(RecordStep);
        SetFireOrderHandler(RecordFire);
        ResetFocalPoints();
    }
    void TearDown() override {
        ai::SetStepRule(nullptr);
        SetFireOrderHandler(nullptr);
        RulesTest::TearDown();
    }
    void Objective(int i, int x, int y, int owner, int value = 5) {
        gScenario.vhX[i] = static_cast<uint8_t>(x);
        gScenario.vhY[i] = static_cast<uint8_t>(y);
        gScenario.vhOwner[i] = static_cast<uint8_t>(owner);
        gScenario.vhValue[i] = static_cast<uint8_t>(value);
    }
    void Sees(int a, int b) { LosAt(a, b) = 1; }
    int Armed(int u) {
        if (gun_ == 0) gun_ = rules_test::MakeWeapon({.name = "Gun", .maxRange = 30});
        rules_test::GiveWeapon(u, 0, gun_);
        gUnit[u].rateOfFire = 8;
        return u;
    }
    int gun_ = 0;
};

} // namespace ai_test
