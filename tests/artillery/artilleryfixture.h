// Fixture of the artillery tests: the shot fixture (panes laid out, an event recorder) with the artillery
// effect at 100, fast artillery and animation off, the bombardment memory forgotten, and small makers of
// batteries, observers and targets.
#pragma once
#include "rules/fire/shotfixture.h"

#include "data/gamestate.h"
#include "settings/preferences.h"
#include "rules/fire/fireorder.h"
#include "rules/support/bombardment.h"

namespace artillery_test {

using rules_test::GiveWeapon;
using rules_test::MakeUnit;
using rules_test::MakeWeapon;

inline constexpr int kOffMapArtillery = 10; // off-map artillery battery
inline constexpr int kFieldGun = 9;
inline constexpr int kRocketLauncher = 151;
inline constexpr int kMortar = 5;
inline constexpr int kForwardObserver = 63;
inline constexpr int kFighterBomber = 44;

class ArtilleryTest : public shot_test::ShotTest {
  protected:
    void SetUp() override {
        ShotTest::SetUp();
        gPref[PREF_ARTY_EFFECT] = 100;
        gPref[PREF_AMMO] = 1;
        gPref[PREF_FAST_ART] = 0;
        gPref[PREF_ANIMATION] = 0;
        gPref[PREF_ANIM_LEVEL] = 0;
        ResetBombardmentState();
        gFireOrderFired = 0;
        gRoundSpent = 0;
        gClusterBurst = 0;
        gCommandedFire = 0;
        gNoAmmoUse = 0;
        gAmmoKind = 0;
        gun = MakeWeapon({.name = "Test howitzer", .weaponClass = 6, .warhead = 10, .maxRange = 200});
    }
    void TearDown() override {
        ResetBombardmentState();
        ShotTest::TearDown();
    }
    // A battery of the class on (x, y) with the howitzer in slot 0 and a bombardment order at
    // (tx, ty).
    int Battery(int unitClass, int x, int y, int tx, int ty, int experience = 50) {
        const int u = MakeUnit({.side = 0, .x = x, .y = y, .unitClass = unitClass, .experience = experience});
        GiveWeapon(u, 0, gun, 20, 0);
        UnitRec& b = gUnit[u];
        b.target = ORDER_BOMBARD;
        b.targetX = static_cast<uint8_t>(tx);
        b.targetY = static_cast<uint8_t>(ty);
        b.rateOfFire = 3;
        b.spotter = -1;
        return u;
    }
    int Observer(int x, int y, int experience = 50) {
        return MakeUnit({.side = 0, .x = x, .y = y, .unitClass = kForwardObserver, .experience = experience});
    }
    int gun = 0;
};

} // namespace artillery_test
