// Fixture of the air-mission tests: the artillery fixture on a larger map, both sides played by
// people unless a test says otherwise, and makers of strike aircraft and their weapons.
#pragma once
#include "artillery/artilleryfixture.h"

#include "data/gamestate.h"
#include "data/units.h"

namespace air_test {

using rules_test::GiveWeapon;
using rules_test::MakeUnit;
using rules_test::MakeWeapon;

inline constexpr int kFighterBomber = 44;
inline constexpr int kSeadAircraft = 214;
inline constexpr int kCoinFighter = 223;
inline constexpr int kSpotterPlane = 50;
inline constexpr int kGlider = 47;
inline constexpr int kParaTransport = 60;
inline constexpr int kLevelBomber = 62;
inline constexpr int kParatroops = 96;

class AirTest : public artillery_test::ArtilleryTest {
  protected:
    void SetUp() override {
        ArtilleryTest::SetUp();
        MakeMap(60, 60);
        gComputerSide = 2;
        gScenario.mapEdge[0] = 0;
        gScenario.mapEdge[1] = 1;
    }
    // An aircraft of the class off the map with an order at (tx, ty).
    int Aircraft(int side, int unitClass, int tx, int ty) {
        const int u = MakeUnit({.side = side, .x = -1, .y = -1, .unitClass = unitClass, .speed = 20});
        UnitRec& a = gUnit[u];
        a.offMapNow = 1;
        a.target = ORDER_BOMBARD;
        a.targetX = static_cast<uint8_t>(tx);
        a.targetY = static_cast<uint8_t>(ty);
        a.spotter = -1;
        a.armour[LOC_FRONT_HULL][AMMO_HE] = 3;
        return u;
    }
};

} // namespace air_test
