// Fixture of the transport, obstacle and crew tests: the rules fixture with mines and morale on,
// both sides of one nation whose order of battle is held in memory (the raft, the barge and the
// crew entries the rules make units of), and small makers for the units these rules handle.
#pragma once
#include <cstdio>
#include <cstring>
#include <vector>

#include "data/gamestate.h"
#include "data/locations.h"
#include "data/oob.h"
#include "data/oobformat.h"
#include "data/random.h"
#include "data/units.h"
#include "flow/orders.h"
#include "data/battlestate.h"
#include "settings/preferences.h"
#include "support/rulesfixture.h"

class UnitTableTest : public rules_test::RulesTest {
  protected:
    static constexpr int kNation = 12;
    static constexpr int kCrewClass = 54;
    static constexpr int kRaftClass = 42;  // rides as a boat
    static constexpr int kBargeClass = 41; // landing barge
    static constexpr int kTowedGunClass = 5;
    static constexpr int kJeepClass = 26;
    static constexpr int kApcClass = 23;
    static constexpr int kHelicopterClass = 53;
    static constexpr int kTransportPlaneClass = 61;

    void SetUp() override {
        RulesTest::SetUp();
        gScenario.nation[0] = gScenario.nation[1] = kNation;
        gPref[PREF_MINES] = 1;
        gPref[PREF_MORALE] = 1;
        gPref[PREF_ANIMATION] = 0;
        gPref[PREF_COUNTRY_EXP] = 1;
        gInEditor = 0;
        gBeach = 0;
        gWideRiver = 0;
        BuildOrderOfBattle();
    }
    void TearDown() override {
        RulesTest::TearDown();
        ForgetOobFile();
        gBeach = 0;
        gWideRiver = 0;
    }

    // The nation's order of battle, in memory as if its file had just been read.
    static void BuildOrderOfBattle() {
        uint8_t* f = gOobFile;
        std::memset(f, 0, OOB_FILE_SIZE);
        auto entry = [f](int e, const char* name, int cls, int men, int speed, int waterSpeed, int capacity) {
            PutOobName(f, OobUnitNameAt(e), name);
            PutOobByte(f, OOB_UNIT_CLASS + e, (uint8_t)cls);
            PutOobByte(f, OOB_UNIT_NATION + e, kNation);
            PutOobByte(f, OOB_UNIT_SIZE + e, 1);
            PutOobByte(f, OOB_UNIT_MEN + e, (uint8_t)men);
            PutOobByte(f, OOB_UNIT_SPEED + e, (uint8_t)speed);
            PutOobByte(f, OOB_UNIT_WATER_SPEED + e, (uint8_t)waterSpeed);
            PutOobByte(f, OOB_UNIT_CARRY_CAPACITY + e, (uint8_t)capacity);
            PutOobWord(f, OobUnitWordAt(OOB_UNIT_COST, e), 10);
            PutOobWord(f, OobUnitWordAt(OOB_UNIT_ICON, e), 301);
        };
        entry(OOB_ENTRY_RAFT, "Raft", kRaftClass, 3, 0, 6, 12);
        entry(OOB_ENTRY_BARGE, "Barge", kBargeClass, 2, 0, 6, 230);
        entry(OOB_ENTRY_CREW, "Crew", kCrewClass, 3, 4, 0, 0);
        gOobFileNum = kNation;
    }

    // Makers for the units of these tests.
    static int Foot(int x, int y, int side = 0, int men = 8, int unitClass = rules_test::kInfantryClass) {
        return rules_test::MakeUnit(
            {.side = side, .x = x, .y = y, .unitClass = unitClass, .speed = 4, .men = men, .size = 1});
    }
    static int Carrier(int x, int y, int capacity, int unitClass = 27, int side = 0) {
        const int u =
            rules_test::MakeUnit({.side = side, .x = x, .y = y, .unitClass = unitClass, .speed = 12});
        gUnit[u].carryCapacity = (uint8_t)capacity;
        return u;
    }
    static int TowedGun(int x, int y, int side = 0) {
        const int g = rules_test::MakeUnit({.side = side,
                                            .x = x,
                                            .y = y,
                                            .unitClass = kTowedGunClass,
                                            .speed = 1,
                                            .men = 4,
                                            .isVehicle = 0,
                                            .carryCost = 8});
        gUnit[g].hasCrew = 1;
        return g;
    }
    static int Jeep(int x, int y, int side = 0) {
        return rules_test::MakeUnit(
            {.side = side, .x = x, .y = y, .unitClass = kJeepClass, .speed = 16, .men = 2, .carryCost = 2});
    }
    // A crewed vehicle of the side whose leader record and formation head it is.
    static int CrewedTank(int x, int y, int side = 0, int formation = 1) {
        const int t = rules_test::MakeUnit({.side = side, .x = x, .y = y, .speed = 10, .men = 4});
        gUnit[t].hasCrew = 1;
        gUnit[t].formation = (int16_t)formation;
        gUnit[t].leader = (int16_t)t;
        LeaderRec& l = gLeader[t];
        std::snprintf(l.name, sizeof l.name, "Leader %d", t);
        l.unit = (int16_t)t;
        l.rank = 3;
        l.inUse = 1;
        return t;
    }

    // The passengers of the carrier, newest first.
    static std::vector<int> Chain(int carrier) {
        std::vector<int> chain;
        for (int p = gUnit[carrier].passenger; p >= 0 && chain.size() < 30; p = gUnit[p].passenger)
            chain.push_back(p);
        return chain;
    }
    static std::pair<int, int> At(int u) { return {(int)gLoc[u].x, (int)gLoc[u].y}; }

    // An obstacle object in the slot with the strength on the hex.
    static void PlaceObstacle(int slot, int x, int y, int strength, int hidden = 1) {
        LocRec& o = gLoc[slot];
        o.turretFacing = (int16_t)strength;
        o.hidden = (uint8_t)hidden;
        o.facing = 5;
        o.icon2 = -1;
        PlaceLoc(slot, x, y);
    }
    static void PlaceMinefield(int x, int y, int strength, bool known, int slot = LOC_OBSTACLE_BASE) {
        PlaceObstacle(slot, x, y, strength);
        MineAt(x, y) = 1;
        MineDetectAt(x, y) = known ? 1 : 0;
    }
};
