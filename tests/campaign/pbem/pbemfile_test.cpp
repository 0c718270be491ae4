// A PBEM campaign file comes from the other player: a phase the driver lacks refuses the whole
// file with nothing changed, and every other campaign field is brought into range on the load.
#include <gtest/gtest.h>

#include <cstring>

#include "battle_flow/flowfixture.h"
#include "campaign/pbemcamp.h"
#include "data/chunks.h"
#include "data/gamefiles.h"
#include "data/gamestate.h"
#include "data/pbemsecurity.h"
#include "frontend/slotlists.h"
#include "frontend/securitymenu.h"

namespace flow_test {
namespace {

constexpr int kSlot = 6;

class PbemFileTest : public FlowTest {
  protected:
    void SetUp() override {
        FlowTest::SetUp();
        MakePbemGame(kSlot);
        gCampNum = PBEM_CAMPAIGN;
        ScenarioRec& s = gScenario;
        s.campStarted = 1;
        s.phase = 3;
        s.month = 5;
        s.year = 74;
        const int16_t settings[7] = {3, 5, 74, 6, 74, 33, 0};
        for (int k = 0; k < 7; ++k)
            s.campSettings[k] = settings[k];
        s.campNation[0] = 7;
        s.campNation[1] = s.campNation[2] = s.campNation[3] = 11;
    }
    int Load() {
        int32_t list[CHUNK_LIST_LEN];
        MakeSavedGameList(list, 1);
        return ReadGameFile(GAMEFILE_PBEM, kSlot, 0, list);
    }
};

TEST_F(PbemFileTest, APhaseTheDriverLacksRefusesTheFileWithNothingChanged) {
    for (int phase : {5, 6, 7, 9, 10, 14, 222, 255}) {
        gScenario.phase = static_cast<uint8_t>(phase);
        ASSERT_EQ(1, AutoSavePbemGame(0, 1));
        // The game in memory before the load: another campaign in phase 2.
        gScenario.phase = 2;
        gScenario.results[3] = 7;
        gMoney2[1] = 4321;
        ScenarioRec before;
        std::memcpy(&before, &gScenario, sizeof before);
        EXPECT_EQ(0, Load()) << "phase " << phase;
        EXPECT_EQ(0, std::memcmp(&before, &gScenario, sizeof before)) << "phase " << phase;
        EXPECT_EQ(gMoney2[1], 4321);
        gScenario.results[3] = 0;
        gMoney2[1] = 0;
    }
    // A PBEM game that is no campaign keeps its battle driver's phases.
    gCampNum = 0;
    gScenario.phase = 9;
    ASSERT_EQ(1, AutoSavePbemGame(0, 1));
    EXPECT_EQ(1, Load());
    EXPECT_EQ(+gScenario.phase, 9);
}

TEST_F(PbemFileTest, EveryPhaseOfTheDriverLoads) {
    for (int phase : {0, 1, 2, 3, 4, 8, 11, 12, 13}) {
        gScenario.phase = static_cast<uint8_t>(phase);
        ASSERT_EQ(1, AutoSavePbemGame(1, 1));
        gScenario.phase = 77;
        EXPECT_EQ(1, Load()) << "phase " << phase;
        EXPECT_EQ(+gScenario.phase, phase);
    }
}

TEST_F(PbemFileTest, OutOfRangeCampaignFieldsAreBroughtIntoRange) {
    ScenarioRec& s = gScenario;
    s.campSettings[0] = 500; // battles
    s.campSettings[1] = 0;   // start month
    s.campSettings[2] = 20;  // start year
    s.campSettings[4] = -3;  // end year
    s.campSettings[5] = -40; // date step
    s.campSettings[6] = 900; // accumulator
    s.campNation[1] = 400;
    s.nation[1] = 95; // a nation byte the load keeps, but no nation of a campaign
    s.mission[0] = 9;
    s.month = 13;
    s.year = 127;
    s.results[0] = 5;
    s.results[1] = -9;
    s.results[7] = -4;
    s.difficulty = -100;
    s.timedObjValue = 200;
    s.locationPreset = 12;
    s.pbemResult = 3;
    gMoney2[0] = 999999;
    gMoney2[1] = -5;
    ASSERT_EQ(1, AutoSavePbemGame(0, 1));
    ASSERT_EQ(1, Load());
    EXPECT_EQ(+s.campSettings[0], 21);
    EXPECT_EQ(+s.campSettings[1], 1);
    EXPECT_EQ(+s.campSettings[2], 46);
    EXPECT_EQ(+s.campSettings[4], 46) << "not before the start year";
    EXPECT_EQ(+s.campSettings[5], 0);
    EXPECT_EQ(+s.campSettings[6], 99);
    EXPECT_EQ(+s.campNation[1], 0);
    EXPECT_EQ(+s.nation[1], 0);
    EXPECT_EQ(+s.mission[0], MISSION_ADVANCE);
    EXPECT_EQ(+s.month, 1);
    EXPECT_EQ(+s.year, 126) << "a year past 2025 ends the campaign";
    EXPECT_EQ(+s.results[0], 2);
    EXPECT_EQ(+s.results[1], -2);
    EXPECT_EQ(+s.results[7], 0);
    EXPECT_EQ(+s.difficulty, 0) << "Normal";
    EXPECT_EQ(+s.timedObjValue, 0);
    EXPECT_EQ(+s.locationPreset, 999);
    EXPECT_EQ(+s.pbemResult, 0);
    EXPECT_EQ(gMoney2[0], 65000);
    EXPECT_EQ(gMoney2[1], 0);
}

} // namespace
} // namespace flow_test
