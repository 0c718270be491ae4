// A campaign game from a file: a kind of game or a phase that no driver has is refused before
// anything changes; the campaign's points, dates, nations and difficulty are brought into range.
#include <gtest/gtest.h>

#include "battle_flow/flowfixture.h"
#include "data/campaignfields.h"
#include "data/gamefiles.h"
#include "data/gamestate.h"

namespace flow_test {
namespace {

class CampaignLoad : public FlowTest {
  protected:
    void TearDown() override {
        gCampNum = 0;
        gMoney = 0;
        gMoney2[0] = gMoney2[1] = 0;
        FlowTest::TearDown();
    }
    // Saves the game as it stands in slot 7.
    static void Save() {
        int32_t list[CHUNK_LIST_LEN];
        MakeSavedGameList(list, 0);
        ASSERT_EQ(WriteGameFile(GAMEFILE_SAVED, 7, 0, list), 1);
    }
    static int Load() {
        int32_t list[CHUNK_LIST_LEN];
        MakeSavedGameList(list, 0);
        return ReadGameFile(GAMEFILE_SAVED, 7, 0, list);
    }
};

TEST_F(CampaignLoad, AKindOrPhaseWithoutADriverIsRefusedAndChangesNothing) {
    struct Case {
        int campNum, phase;
        bool loads;
    } cases[] = {{1, 5, true},  {1, 6, false}, {4, 0, true},  {4, 9, false}, {3, 5, true},
                 {5, 13, true}, {5, 12, true}, {5, 7, false}, {2, 0, false}, {9, 3, false}};
    for (const Case& c : cases) {
        gCampNum = static_cast<uint8_t>(c.campNum);
        gScenario.phase = static_cast<uint8_t>(c.phase);
        gScenario.length = 33;
        Save();
        gCampNum = 0; // what a refused load must leave as it is
        gScenario.phase = 2;
        gScenario.length = 17;
        EXPECT_EQ(Load(), c.loads ? 1 : 0) << "kind " << c.campNum << " phase " << c.phase;
        if (c.loads) {
            EXPECT_EQ(+gCampNum, c.campNum);
            EXPECT_EQ(+gScenario.phase, c.phase);
        } else {
            EXPECT_EQ(+gCampNum, 0) << "kind " << c.campNum << " phase " << c.phase;
            EXPECT_EQ(+gScenario.phase, 2);
            EXPECT_EQ(+gScenario.length, 17);
        }
    }
}

TEST_F(CampaignLoad, CampaignFieldsAreBroughtIntoRange) {
    gCampNum = 1;
    gScenario.phase = 0;
    gMoney = 90000;
    gMoney2[0] = -5;
    gMoney2[1] = 70000;
    const int16_t settings[7] = {900, 0, 30, 13, 200, -4, 150};
    for (int k = 0; k < 7; ++k)
        gScenario.campSettings[k] = settings[k];
    gScenario.campNation[2] = 500;
    gScenario.difficulty = 9;
    gSpecialBattle = 7;
    Save();
    gMoney = 0;
    ASSERT_EQ(Load(), 1);
    EXPECT_EQ(gMoney, CAMPAIGN_MAX_POINTS);
    EXPECT_EQ(gMoney2[0], 0);
    EXPECT_EQ(gMoney2[1], CAMPAIGN_MAX_POINTS);
    const int expected[7] = {200, 1, 46, 12, 125, 0, 99};
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(gScenario.campSettings[k] + 0, expected[k]) << "setting " << k;
    EXPECT_EQ(gScenario.campNation[2] + 0, 0);
    EXPECT_EQ(gScenario.difficulty + 0, 0);
    EXPECT_EQ(gSpecialBattle + 0, 0);
}

} // namespace
} // namespace flow_test
