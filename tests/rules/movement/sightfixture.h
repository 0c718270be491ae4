// Fixture of the sight, spotting and opportunity-fire tests: the fire-rule fixture with the
// spotting preferences at their usual values (spotting 100 % for both sides, hidden fire on) and
// the further flags these rules read cleared before and after each test.
#pragma once
#include "rules/fire/firefixture.h"
#include "rules/movement/lineofsight.h"

class SightTest : public FireRulesTest {
  protected:
    void SetUp() override {
        FireRulesTest::SetUp();
        ClearSightFlags();
        gPref[PREF_SPOT0] = gPref[PREF_SPOT1] = 100;
        gPref[PREF_HIDDEN_FIRE] = 1;
    }
    void TearDown() override {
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
};
