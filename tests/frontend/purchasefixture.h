// Fixture of the purchase tests: the rule-test fixture (cleared tables, a small map, scripted
// dice) with a temporary game folder holding an order-of-battle file that the test builds
// (entries, weapons and templates of one nation), the purchase state at its start values,
// national ratings on, and a battle in June 1965, when nation 0 is rated 70/70.
#pragma once
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "data/formations.h"
#include <chrono>
#include <filesystem>
#include <string>

#include "data/oobformat.h"
#include "data/oobfixture.h"
#include "support/rulesfixture.h"
#include "data/units.h"
#include "frontend/frontend.h"
#include "data/purchasestate.h"
#include "ui/resources.h"
#include "data/random.h"
#include "settings/config.h"
#include "data/battlestate.h"
#include "settings/preferences.h"

namespace purchase_test {

inline constexpr int kNation = 0; // rated 70/70 in the sixties
inline constexpr int kOtherNation = 4;
inline constexpr int kYear = 65; // 1965
inline constexpr int kMonth = 6;

// Unit classes the tests use.
enum : int {
    kFortClass = 0,
    kInfantryClass = 1,
    kFieldGunClass = 9, // artillery
    kTankClass = 13,    // armour
    kTruckClass = 27,   // soft transport
    kBoatClass = 42,    // assault boat: never chosen
    kFighterClass = 44, // attack aircraft, support class
    kHqClass = 55,
    kObserverClass = 57,
    kHelicopterClass = 203,
    kOffMapGunClass = 155,
};

// An entry of the nation in the image: class, base cost, service years and months, radio byte.
inline void PutEntry(OobImage& oob, int e, int unitClass, int cost, int firstYear = 50, int lastYear = 120,
                     int radio = 0, int nation = kNation) {
    char name[16];
    std::snprintf(name, sizeof name, "Entry %d", e);
    oob.Unit(e, name, unitClass, nation);
    PutOobWord(oob.f(), OobUnitWordAt(OOB_UNIT_COST, e), static_cast<int16_t>(cost));
    oob.Set(OOB_UNIT_START_YEAR, e, firstYear);
    oob.Set(OOB_UNIT_END_YEAR, e, lastYear);
    oob.Set(OOB_UNIT_START_MONTH, e, 1);
    oob.Set(OOB_UNIT_END_MONTH, e, 12);
    oob.Set(OOB_UNIT_RADIO, e, radio);
}
// A template of the nation with its size code, members and modifiers, in service 1950..2020.
inline void PutTemplate(OobImage& oob, int t, const char* name, int sizeCode,
                        std::initializer_list<int> members, int expMod = 0, int moraleMod = 0,
                        int firstYear = 50, int lastYear = 120, int nation = kNation) {
    PutOobName(oob.f(), OobTemplateNameAt(t), name);
    oob.Set(OOB_TPL_NATION, t, nation);
    oob.Set(OOB_TPL_SIZE, t, sizeCode);
    oob.Set(OOB_TPL_START_YEAR, t, firstYear);
    oob.Set(OOB_TPL_END_YEAR, t, lastYear);
    oob.Set(OOB_TPL_START_MONTH, t, 1);
    oob.Set(OOB_TPL_END_MONTH, t, 12);
    oob.Set(OOB_TPL_EXP_MOD, t, static_cast<uint8_t>(static_cast<int8_t>(expMod)));
    oob.Set(OOB_TPL_MORALE_MOD, t, static_cast<uint8_t>(static_cast<int8_t>(moraleMod)));
    int m = 0;
    for (int word : members)
        PutOobWord(oob.f(), OobTemplateMemberAt(t, m++), static_cast<int16_t>(word));
}

class PurchaseTest : public rules_test::RulesTest {
  protected:
    void SetUp() override {
        RulesTest::SetUp();
        SkipTableCheck(); // purchase tests fill bare unit records by hand, links left zero
        ForgetOobFile();
        oldDir_ = std::filesystem::current_path();
        static int serial = 0;
        const long long stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        dir_ = std::filesystem::temp_directory_path() /
               ("zk_purchase_" + std::to_string(stamp) + "_" + std::to_string(++serial));
        std::filesystem::create_directories(dir_ / "game data" / "oobs");
        std::filesystem::current_path(dir_);
        ResetPurchaseState();
        std::memset(gLeaderSurnames, 0, sizeof gLeaderSurnames);
        gArtyMode = 0;
        gInEditor = 0;
        gBrokenSide[0] = gBrokenSide[1] = 0;
        gPref[PREF_COUNTRY_EXP] = 1;
        gPref[PREF_TROOP_QUAL0] = 70;
        gPref[PREF_TROOP_QUAL1] = 70;
        gScenario.year = kYear;
        gScenario.month = kMonth;
        gScenario.nation[0] = kNation;
        gScenario.nation[1] = kOtherNation;
        gScenario.mission[0] = MISSION_ADVANCE;
        gScenario.mission[1] = MISSION_DEFEND;
        gSpent = 0;
        gAllowed = 30000;
        gAirControl[0] = gAirControl[1] = 2;
    }
    void TearDown() override {
        std::memset(gLeaderSurnames, 0, sizeof gLeaderSurnames);
        ResetPurchaseState();
        ForgetOobFile();
        std::filesystem::current_path(oldDir_);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
        RulesTest::TearDown();
    }

    // An entry of the nation: class, base cost, service years and months, radio byte.
    void Entry(int e, int unitClass, int cost, int firstYear = 50, int lastYear = 120, int radio = 0,
               int nation = kNation) {
        PutEntry(oob, e, unitClass, cost, firstYear, lastYear, radio, nation);
    }
    // A template with its size code, members and modifiers, in service 1950..2020.
    void Template(int t, const char* name, int sizeCode, std::initializer_list<int> members, int expMod = 0,
                  int moraleMod = 0, int firstYear = 50, int lastYear = 120) {
        PutTemplate(oob, t, name, sizeCode, members, expMod, moraleMod, firstYear, lastYear);
    }
    // Writes the file of the nation (size bytes of it) and forgets the cached copy.
    void WriteOob(int nation = kNation, long size = OOB_FILE_SIZE) {
        char name[32];
        std::snprintf(name, sizeof name, "obat%.3d.obf", nation);
        std::FILE* out = std::fopen((dir_ / "game data" / "oobs" / name).c_str(), "wb");
        ASSERT_NE(out, nullptr);
        std::vector<uint8_t> bytes = oob.bytes;
        bytes.resize(static_cast<size_t>(size), 0);
        std::fwrite(bytes.data(), 1, bytes.size(), out);
        std::fclose(out);
        ForgetOobFile();
    }
    // The side's units in use, in slot order.
    static std::vector<int> SideUnits(int side) {
        std::vector<int> out;
        for (int u = 0; u < MAX_UNITS; ++u)
            if (gUnit[u].inUse && gUnit[u].side == side) out.push_back(u);
        return out;
    }
    static std::vector<int> SideFormations(int side) {
        std::vector<int> out;
        for (int f = 0; f < MAX_FORMS; ++f)
            if (gForm[f].inUse && gForm[f].side == side) out.push_back(f);
        return out;
    }
    static int RankOf(int u) { return gLeader[gUnit[u].leader].rank; }

    OobImage oob;
    std::filesystem::path oldDir_;
    std::filesystem::path dir_;
};

// The purchase of side 0 (nation 12 in June 1975, advancing on nation 11) from the generated order
// of battle, with the random source seeded and the purchase state at its start.
inline void StartGeneratedPurchase() {
    SeedRandom(1);
    ForgetOobFile();
    ResetPurchaseState();
    gInEditor = 0;
    gCamp = gCampNum = 0;
    gScenario.year = 75;
    gScenario.month = 6;
    gScenario.nation[0] = 12;
    gScenario.nation[1] = 11;
    gScenario.mission[0] = MISSION_ADVANCE;
    gScenario.mission[1] = MISSION_DEFEND;
    gSpent = 0;
    gAllowed = 30000;
    gAirControl[0] = gAirControl[1] = 2;
    gShowIdNumbers = 0;
}

} // namespace purchase_test
