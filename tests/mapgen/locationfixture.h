// Fixture of the battle location tests: the rules fixture's cleared tables and scripted dice,
// the location settings block back at its defaults before and after each test, and a battle date
// set in gScenario for ChooseBattleLocation.
#pragma once
#include <cstring>
#include <set>
#include <string>
#include "data/gamestate.h"
#include "data/random.h"
#include "mapgen/locationchooser.h"
#include "mapgen/locationsettings.h"
#include "support/rulesfixture.h"

// Nation codes of the tests, written out here rather than taken from the code under test.
enum TestNation : int {
    kGermany0 = 0,
    kEgypt = 1,
    kPoland = 2,
    kIsrael = 4,
    kFrance = 6,
    kBritain = 7,
    kIran = 10,
    kRussia = 11,
    kUsArmy = 12,
    kUsMarines = 13,
    kChina = 14,
    kGulfStates = 16,
    kIraq = 17,
    kNorthKorea = 19,
    kMujahideen = 22,
    kNorthVietnam = 23,
    kSouthVietnam = 24,
    kAfghanistan = 26,
    kBelgium = 27,
    kNetherlands = 28,
    kNorway = 29,
    kGreece = 31,
    kTurkey = 32,
    kItaly = 34,
    kDenmark = 35,
    kCzechoslovakia = 37,
    kGermany = 44,
    kArgentina = 45,
    kCyprus = 47,
    kCuba = 49,
    kThailand = 54,
    kSlovakia = 51,
    kSouthAfrica = 52,
    kAngola = 56,
    kFinland = 65,
    kSweden = 66,
    kVietCong = 72,
    kUkraine = 79,
    kRhodesia = 86,
    kTanzania = 89,
    kUganda = 90,
    kGeorgia = 93,
};

// Location ids of PickMiddleEastLocation.
inline const std::set<int> kMiddleEastIds = {12, 33, 195, 32, 190, 192, 71};

class LocationTest : public rules_test::RulesTest {
  protected:
    void SetUp() override {
        RulesTest::SetUp();
        ResetBlock();
        SetDate(6, 1985);
    }
    void TearDown() override {
        ResetBlock();
        RulesTest::TearDown();
    }
    static void ResetBlock() {
        ResetLocationSettings();
        gMiddleEastBuildings = 0;
        gNoTropicalCrops = 0;
        gPlainFieldsOnly = 0;
        gPlantationRequest = 0;
    }
    static void SetDate(int month, int year) {
        gScenario.month = static_cast<uint8_t>(month);
        gScenario.year = static_cast<uint8_t>(year - 1900);
    }
    // The chooser for the battle date in gScenario.
    static int Choose(int nation0, int nation1) {
        return ChooseBattleLocation(gScenario.year, gScenario.month, nation0, nation1);
    }
    static int ChooseOn(int month, int year, int nation0, int nation1) {
        SetDate(month, year);
        return Choose(nation0, nation1);
    }
    static std::string PlaceName() { return std::string(gPlaceName, strnlen(gPlaceName, sizeof gPlaceName)); }
};
