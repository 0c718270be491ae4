// An airborne force bought from the generated orders of battle: every nation with airborne forces
// offers transport aircraft with the paratroops they carry, the squads fit aboard, and a force
// bought in 1985 flies its drop, one of 1948 its glider landing, and they come down on the map
// (seeded dice).
#include <filesystem>
#include <string>
#include <vector>

#include "airfixture.h"
#include "data/oob.h"
#include "data/random.h"
#include "rules/purchase/availability.h"
#include "rules/purchase/buyformation.h"
#include "data/purchasestate.h"
#include "rules/fire/airstrike.h"
#include "rules/movement/transport.h"
#include "settings/preferences.h"
#include "rules/support/airmissions.h"

namespace {

using namespace air_test;

constexpr int kTransportAircraft = 61;

bool IsLiftClass(int cls, bool glider) {
    return glider ? cls == kGlider : cls == kParaTransport || cls == kTransportAircraft;
}

class AirborneForce : public AirTest {
  protected:
    void SetUp() override {
        AirTest::SetUp();
        SkipTableCheck(); // bought units wait off the map with no hex of their own
        oldDir_ = std::filesystem::current_path();
        std::filesystem::current_path(ZK_TEST_GAME_DIR);
        ForgetOobFile();
        ResetPurchaseState();
        gPref[PREF_COUNTRY_EXP] = 0;
        gSpent = 0;
        gAllowed = 30000;
        gAirControl[0] = gAirControl[1] = 2;
        gScenario.mission[0] = MISSION_ADVANCE;
        gScenario.mission[1] = MISSION_DEFEND;
    }
    void TearDown() override {
        ResetPurchaseState();
        ForgetOobFile();
        std::filesystem::current_path(oldDir_);
        AirTest::TearDown();
    }
    // A template of the nation's file on the battle's date that brings transport aircraft (or
    // gliders) with paratroops; 0 when there is none.
    static int AirborneTemplate(int nation, bool glider = false) {
        const uint8_t* f = LoadOobFile(nation);
        if (f == nullptr) return 0;
        const int date = gScenario.year * 12 + gScenario.month;
        for (int t = 1; t < OOB_TEMPLATES; ++t) {
            if (f[OobTemplateNameAt(t)] == 0) continue;
            if (f[OOB_TPL_START_YEAR + t] * 12 + f[OOB_TPL_START_MONTH + t] > date) continue;
            if (f[OOB_TPL_END_YEAR + t] * 12 + f[OOB_TPL_END_MONTH + t] < date) continue;
            bool aircraft = false, paras = false;
            for (int m = 0; m < OOB_TEMPLATE_MEMBERS; ++m) {
                const int e = OobWord(f, OobTemplateMemberAt(t, m));
                if (e <= 0 || e >= OOB_ENTRIES) continue;
                const int cls = f[OOB_UNIT_CLASS + e];
                aircraft |= IsLiftClass(cls, glider);
                paras |= cls == kParatroops;
            }
            if (aircraft && paras) return t;
        }
        return 0;
    }
    // Buys the template for side 0 and boards the squads in turn on the aircraft (on the next
    // with room when one is full); the aircraft in slot order.
    std::vector<int> BuyAndBoard(int t, bool glider = false) {
        EXPECT_GT(ChooseFormationUnits(t, 0), 0);
        BuyFormation(0, t);
        std::vector<int> aircraft, squads;
        for (int u = 0; u < MAX_UNITS; ++u) {
            if (!gUnit[u].inUse || gUnit[u].side != 0) continue;
            const int cls = gUnit[u].unitClass;
            if (IsLiftClass(cls, glider)) aircraft.push_back(u);
            if (cls == kParatroops) squads.push_back(u);
        }
        EXPECT_FALSE(squads.empty());
        for (size_t i = 0; i < squads.size(); ++i) {
            const int p = squads[i];
            bool aboard = false;
            for (size_t k = 0; k < aircraft.size() && !aboard; ++k)
                aboard = LoadPassenger(aircraft[(i + k) % aircraft.size()], p) >= 0;
            EXPECT_TRUE(aboard) << gUnit[p].name << " finds no room";
        }
        return aircraft;
    }

    std::filesystem::path oldDir_;
};

TEST_F(AirborneForce, NationsWithAirborneForcesSellTransportsWithTheirParatroops) {
    // United States, Russia, Britain, France, China, India, Israel, Poland, Germany.
    for (const int nation : {12, 11, 7, 6, 14, 18, 4, 2, 0}) {
        SCOPED_TRACE(nation);
        Fresh();
        gScenario.nation[0] = static_cast<uint8_t>(nation);
        gScenario.year = 85;
        gScenario.month = 6;
        const int t = AirborneTemplate(nation);
        ASSERT_GT(t, 0) << "no airborne formation in 1985";
        const std::vector<int> aircraft = BuyAndBoard(t);
        ASSERT_FALSE(aircraft.empty());
        for (const int a : aircraft) {
            const int cost = gUnit[a].cost, passenger = gUnit[a].passenger;
            EXPECT_GT(cost, 0);
            EXPECT_GE(CarryCapacity(a), SumPassengerLoad(a));
            EXPECT_GE(passenger, 0) << gUnit[a].name << " carries its paratroops";
        }
    }
}

// A drop of U.S. paratroops in 1985 and a British glider landing in 1948.
TEST_F(AirborneForce, ABoughtForceFliesInAndComesDownOnTheMap) {
    const struct {
        int nation, year;
        bool glider;
    } cases[] = {{12, 85, false}, {7, 48, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nation);
        Fresh();
        gScenario.nation[0] = static_cast<uint8_t>(c.nation);
        gScenario.year = static_cast<uint8_t>(c.year);
        gScenario.month = 6;
        gScenario.turn = 3;
        gScenario.visibility = 20;
        const int t = AirborneTemplate(c.nation, c.glider);
        ASSERT_GT(t, 0);
        const std::vector<int> aircraft = BuyAndBoard(t, c.glider);
        ASSERT_FALSE(aircraft.empty());
        std::vector<int> paras;
        for (int u = 0; u < MAX_UNITS; ++u)
            if (gUnit[u].inUse && gUnit[u].unitClass == kParatroops) paras.push_back(u);
        ASSERT_FALSE(paras.empty());
        for (const int a : aircraft) {
            UnitRec& r = gUnit[a];
            r.offMapNow = 1;
            r.target = ORDER_BOMBARD;
            r.targetX = 30;
            r.targetY = 30;
            r.missionState = 0;
            r.airInDir = 2;
            r.airOutDir = 2;
        }
        StopDice();
        SeedRandom(7);
        RunAirborneLandings(0);
        LandAirborneUnits(0);
        int down = 0;
        for (const int p : paras) {
            const UnitRec& u = gUnit[p];
            SCOPED_TRACE(p);
            EXPECT_EQ(+u.airState, 0) << "no squad is left hanging";
            EXPECT_EQ(+u.carrier, -1) << "every squad is out";
            if (u.status >= UNIT_DESTROYED) continue;
            EXPECT_GE(+gLoc[p].x, 1);
            EXPECT_LE(+gLoc[p].x, 58);
            EXPECT_GE(+gLoc[p].y, 1);
            EXPECT_LE(+gLoc[p].y, 58);
            ++down;
        }
        EXPECT_GT(down, 0) << "some come down alive";
    }
}

} // namespace
