// Fixture of the computer-purchase tests: the purchase fixture's game folder with an order of
// battle whose templates 1..300 are all in service (a few of them empty or out of date on
// request), pick-list files written by the test, and recording doubles in place of the formation
// purchase. The doubles record every call with the points left, the artillery mode and the
// holding-force flag, and charge a price per template (half under general support, three
// quarters under direct support) without making units.
#pragma once
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "ai/forcebuy.h"
#include "frontend/purchasefixture.h"
#include "data/purchasestate.h"
#include "data/mapsettings.h"
#include "settings/preferences.h"

namespace forcebuy_test {

inline constexpr int kTemplates = 300;
inline constexpr int kEntryInfantry = 2;
inline constexpr int kEntryHq = 7;

enum CallKind : int { CALL_FIRST, CALL_CHOOSE, CALL_BUY };

struct BuyCall {
    CallKind kind;
    int t;
    int64_t left; // points left when the call was made
    int artyMode;
    int artyApplies;
    int garrison;
    int pass; // the pass under way, -1 in the set-up and the opening buys
};

inline std::vector<BuyCall>& Calls() {
    static std::vector<BuyCall> calls;
    return calls;
}
inline int& CurrentPass() {
    static int pass = -1;
    return pass;
}
inline int& UnitPrice() {
    static int price = 30;
    return price;
}

inline BuyCall MakeCall(CallKind kind, int t) {
    return BuyCall{
        kind,         t, static_cast<int64_t>(gAllowed) - gSpent, gArtyMode, gArtyModeApplies, gGarrisonBuy,
        CurrentPass()};
}
inline int16_t RecordChoose(int t, int) {
    Calls().push_back(MakeCall(CALL_CHOOSE, t));
    return static_cast<int16_t>(UnitPrice());
}
inline void RecordBuy(int, int t) {
    Calls().push_back(MakeCall(CALL_BUY, t));
    int price = UnitPrice();
    if (gArtyModeApplies == 1 && gArtyMode == 1) price = price * 3 / 4;
    if (gArtyModeApplies == 1 && gArtyMode == 2) price = price / 2;
    gSpent += price;
}
inline void RecordFirst(int) {
    Calls().push_back(MakeCall(CALL_FIRST, 1));
    gSpent += 250;
}

class ForceBuyTest : public purchase_test::PurchaseTest {
  protected:
    void SetUp() override {
        PurchaseTest::SetUp();
        std::filesystem::create_directories(dir_ / "game data" / "picklists");
        Calls().clear();
        CurrentPass() = -1;
        UnitPrice() = 30;
        gNoEnemyAir = 0;
        gBroadRiver = 0;
        gRiverFrozen = 0;
        gBeach = 0;
        gWideRiver = 0;
        gMineBuy = 0;
        gMaxY = 100;
        gPref[PREF_AITKHVY] = 0;
        gScenario.visibility = 50;
        gAirControl[0] = gAirControl[1] = 0;
        gScenario.mission[0] = MISSION_DEFEND;
        gScenario.mission[1] = MISSION_ASSAULT;
        gScenario.nation[0] = gScenario.nation[1] = purchase_test::kNation;
        gAllowed = 3000;
        Entry(kEntryInfantry, purchase_test::kInfantryClass, 10);
        Entry(kEntryHq, purchase_test::kHqClass, 20);
        Template(1, "Force HQ", 0, {kEntryHq});
        for (int t = 2; t <= kTemplates; ++t)
            Template(t, "Platoon", 0, {kEntryInfantry, kEntryInfantry});
        WriteOob();
        UseDoubles();
    }
    void TearDown() override {
        ResetForceBuyServices();
        gNoEnemyAir = 0;
        gBroadRiver = 0;
        gRiverFrozen = 0;
        PurchaseTest::TearDown();
    }
    void UseDoubles() { gForceBuyServices = ForceBuyServices{RecordChoose, RecordBuy, RecordFirst}; }
    // Writes the order of battle for the nation (templates as set up, with any changes made).
    void WriteOobFor(int nation) { WriteOob(nation); }
    // A pick-list file read for the nation when no index or variant file exists (pick list 1):
    // the values given, one a line, in the order [1], [2] ...
    void WritePickList(int nation, const std::vector<int64_t>& values) {
        std::string text;
        for (int64_t v : values)
            text += std::to_string(v) + "\n";
        WritePickListText(nation, text);
    }
    void WritePickListText(int nation, const std::string& text) {
        char name[32];
        std::snprintf(name, sizeof name, "P%.3d0001.dat", nation);
        std::FILE* out = std::fopen((dir_ / "game data" / "picklists" / name).c_str(), "wb");
        ASSERT_NE(out, nullptr);
        std::fwrite(text.data(), 1, text.size(), out);
        std::fclose(out);
    }
    // The built-in values with some of them changed: pairs of value number and value.
    static std::vector<int64_t> BuiltInsWith(std::initializer_list<std::pair<int, int64_t>> changes,
                                             int nation93 = 0) {
        std::vector<int64_t> values;
        for (int n = 1; n <= kPickListValues; ++n)
            values.push_back(PickListBuiltIn(n, nation93));
        for (const auto& c : changes)
            values[static_cast<size_t>(c.first - 1)] = c.second;
        return values;
    }
    // The whole purchase, pass by pass, so that each call knows its pass.
    void RunPurchase(ForceBuyState* st, int side, int nation) {
        CurrentPass() = -1;
        SetUpForceBuy(st, side, nation);
        BuyOpeningFormations(st);
        do {
            CurrentPass() = st->pass;
            RunPurchasePass(st);
        } while (EndPurchasePass(st));
        CurrentPass() = -1;
    }
    static std::vector<BuyCall> CallsOf(CallKind kind) {
        std::vector<BuyCall> out;
        for (const BuyCall& c : Calls())
            if (c.kind == kind) out.push_back(c);
        return out;
    }
};

} // namespace forcebuy_test
