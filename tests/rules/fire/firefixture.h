// Fixture of the fire-rule tests: the rules fixture, with the words of the shot being resolved
// cleared before and after each test, and the preferences the fire rules read set to their usual
// values (morale and ammunition use on, hit percentage 100, moving and shooting on).
#pragma once
#include "data/locations.h"
#include "data/random.h"
#include "data/units.h"
#include "rules/fire/armourhit.h"
#include "rules/fire/fireorder.h"
#include "rules/fire/firewords.h"
#include "rules/movement/spotting.h"
#include "settings/preferences.h"
#include "support/rulesfixture.h"

using rules_test::GiveWeapon;
using rules_test::MakeUnit;
using rules_test::MakeWeapon;
using rules_test::UnitSpec;
using rules_test::WeaponSpec;

class FireRulesTest : public rules_test::RulesTest {
  protected:
    void SetUp() override {
        RulesTest::SetUp();
        ClearFireWords();
        gPref[PREF_MORALE] = 1;
        gPref[PREF_AMMO] = 1;
        gPref[PREF_HIT0] = gPref[PREF_HIT1] = 100;
        gPref[PREF_MOVE_SHOOT] = 1;
    }
    void TearDown() override {
        ClearFireWords();
        RulesTest::TearDown();
    }
    static void ClearFireWords() {
        gAmmoKind = 0;
        gHitPreview = 0;
        gClusterBurst = 0;
        gInBombardment = 0;
        gSplinterBurst = 0;
        SetArmourPenetrationRoll(nullptr);
        gShotRange = 0;
        gNoAmmoUse = 0;
        gAirAttackRun = 0;
        gFireOrderFired = 0;
        gSpottingUpdateActive = 0;
    }
    // The number of draws made since the dice were scripted.
    static int Draws() { return RandomCallCount(); }
};
