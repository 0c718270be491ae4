// A user campaign played headless end to end: two nodes set up from their battle files, each
// battle fought with the scripted battle screens, its result page and the save list, node 1's
// intro and rebuild screen, the core force carried into node 1; the first purchase of an OPEN
// core campaign, none in a FIXED one; a branch to a node without a battle file; bad campaign
// files and bad saved games refused.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "battle_flow/flowfixture.h"
#include "campaign/campaign.h"
#include "campaign/campsummary.h"
#include "campaign/usercamp.h"
#include "frontend/usercampfile.h"
#include "data/gamefiles.h"
#include "data/gamestate.h"
#include "frontend/slotlists.h"
#include "platform/files.h"
#include "settings/preferences.h"

namespace flow_test {
namespace {

constexpr int kSlot = 1;
constexpr const char* kContinuePage = "wait 50\nclick 300 427\n";    // the go-on button of a text page
constexpr const char* kSummaryContinue = "wait 50\nclick 300 410\n"; // CONTINUE of the campaign summary

class UserCampaignRunTest : public FlowTest {
  protected:
    void SetUp() override {
        FlowTest::SetUp();
        toolkit_test::WriteFile("game data/graphics/mbtopen.shp",
                                toolkit_test::MakeShapeFile(40, 40, 12, 20));
        MakeGameFolder("campaigns");
        MakeGameFolder("scenarios");
        gUserCamp = UserCampRec{};
        gSkipAuxCarry = 0;
    }
    void TearDown() override {
        gUserCamp = UserCampRec{};
        gCampNum = 0;
        gCamp = 0;
        FlowTest::TearDown();
    }
    // A node's battle file: side 0 defends the objectives it holds against side 1's assault; the
    // side-0 units are named by the prefix.
    void WriteNode(int node, const char* side0, const char* side1) {
        ResetGameState();
        gMaxX = gMaxY = 40;
        for (int k = 0; k < 3; ++k) {
            const int a = AddUnit(0, 4, 5 + k);
            std::snprintf(gUnit[a].name, sizeof gUnit[a].name, "%s%d", side0, k);
            const int b = AddUnit(1, 30, 5 + k);
            std::snprintf(gUnit[b].name, sizeof gUnit[b].name, "%s%d", side1, k);
        }
        for (int k = 0; k < MAX_VICTORY_HEXES; ++k)
            gScenario.vhOwner[k] = NO_VICTORY_HEX;
        gScenario.vhX[0] = 5;
        gScenario.vhY[0] = 6;
        gScenario.vhValue[0] = 50;
        gScenario.vhOwner[0] = 0;
        ASSERT_EQ(WriteGameFile(GAMEFILE_CAMPAIGN, kSlot, node, nullptr), 1);
        ResetGameState();
    }
    // The campaign record of slot 1: nodes 0 and 1 linked, node 0 going on to node `after0`
    // whatever the result, node 1 ending the campaign.
    void WriteCampaign(int coreType, int after0) {
        UserCampRec& c = gUserCamp;
        c = UserCampRec{};
        std::snprintf(c.name, sizeof c.name, "%s", "Two Nodes");
        c.nation = 1;
        c.coreType = static_cast<int16_t>(coreType);
        c.levels[0] = 1;
        c.levels[1] = 2;
        c.levels[2] = 3;
        c.levels[3] = 5;
        c.buildPoints[0] = -1500;
        for (int n = 0; n < 2; ++n) {
            c.linked[n] = 1;
            std::snprintf(c.scenarioName[n], sizeof c.scenarioName[n], "Node %d", n);
            c.nodeYear[n] = 85;
            c.nodeMonth[n] = static_cast<int16_t>(6 + n);
            c.nodeEnemyNation[n] = 2;
            c.nodeMissions[n][0] = MISSION_DEFEND;
            c.nodeMissions[n][1] = MISSION_ASSAULT;
            c.nodeLength[n] = 2;
            c.nodeVisibility[n] = 20;
            c.flights[n] = 0;
            for (int b = 0; b < 5; ++b)
                c.branch[n][b] = static_cast<int16_t>(n == 0 ? after0 : USER_CAMP_END);
        }
        ASSERT_EQ(SaveUserCampaign(kSlot), 1);
        gUserCamp = UserCampRec{};
    }
    // Scripts every screen of a campaign battle as the flow reaches it.
    void PlayScreens() {
        onCall_ = [this](const CallRec& c) {
            if (c.name == "CarryOverUserCampaignForce" && gSkipAuxCarry == 0)
                Script((std::string("wait 50\n") + kClickPurchaseDone).c_str()); // the support purchase
            if (c.name == "RunDeployPhaseMenu") Script(kClickQuitDeploy);
            if (c.name == "RunOrdersPhaseMenu") Script(kClickStartTurn);
            // The refit before a node's battle leads into the rebuild screen: its Continue.
            const size_t n = calls_.size();
            if (c.name == "RefitCoreForce" && (n < 2 || calls_[n - 2].name != "UpdateCoreForceAfterBattle"))
                Script("wait 30\nclick 130 366\nwait 30\n");
            // The battle report, the result page, the save list left without saving, then
            // CONTINUE on the campaign summary.
            if (c.name == "ShowBattleReport")
                Script((std::string("wait 30\nkey Esc\n") + kContinuePage + "wait 50\nkey Esc\n" +
                        kSummaryContinue)
                           .c_str());
            if (c.name == "ShowCampaignSummary" && c.arg == 0) Script(kContinuePage); // node 1's intro
        };
    }
    void StartCampaign(const char* firstScript = "") {
        gScenario.campStarted = 0;
        gScenario.phase = 0;
        Script(firstScript);
        RunUserCampaign(kSlot);
    }
    bool HasUnitNamed(const char* name) const {
        for (int u = 0; u < MAX_UNITS; ++u)
            if (gUnit[u].inUse && std::strcmp(gUnit[u].name, name) == 0) return true;
        return false;
    }
};

TEST_F(UserCampaignRunTest, AFixedCoreCampaignPlaysBothNodesAndCarriesItsForce) {
    WriteNode(0, "Core", "Foe");
    WriteNode(1, "Extra", "Rival");
    WriteCampaign(UCAMP_FIXED_CORE, 1);
    // The text viewer prints word by word: one word a page.
    toolkit_test::WriteText("scenarios/scendv.txt", "Triumph");
    toolkit_test::WriteText("scenarios/scenmv.txt", "Success");
    toolkit_test::WriteText("scenarios/scendrw.txt", "Stalemate");
    toolkit_test::WriteText("scenarios/scenmd.txt", "Setback");
    toolkit_test::WriteText("scenarios/scendd.txt", "Disaster");
    toolkit_test::WriteText("campaigns/U001i001.txt", "Onwards");
    PlayScreens();
    StartCampaign();

    EXPECT_EQ(IndexOf("SelectFormationScreen(0)"), -1) << "a FIXED core campaign buys no first force";
    ExpectInOrder({"CarryOverUserCampaignForce(1)",
                   "BuyCampaignBattleForces(1)",
                   "CarryOverUserCampaignForce(0)",
                   "RunDeployPhaseMenu(0)",
                   "RunOrdersPhaseMenu(0)",
                   "ShowBattleReport(3)",
                   "TallyBattleResult(-1)",
                   "RunSaveGameList(0)",
                   "UpdateCoreForceAfterBattle(-1)",
                   "RefitCoreForce(-1)",
                   "ShowCampaignSummary(0)",
                   "RefitCoreForce(-1)",
                   "RunRebuildScreen(0)",
                   "CarryOverUserCampaignForce(0)",
                   "BuyCampaignBattleForces(1)",
                   "RunDeployPhaseMenu(0)",
                   "TallyBattleResult(-1)",
                   "RunSaveGameList(0)",
                   "UpdateCoreForceAfterBattle(-1)",
                   "ShowCampaignSummary(1)"});
    EXPECT_EQ(Count("TallyBattleResult(-1)"), 2);
    EXPECT_EQ(Count("CarryOverUserCampaignForce(1)"), 1) << "the fixed start only in the first pass";
    EXPECT_TRUE(WasPrinted("Onwards")) << "node 1's intro";
    // Side 0 held its objective with equal forces: a decisive victory, whose general page shows.
    EXPECT_EQ(+gScenario.results[0], 2);
    EXPECT_TRUE(WasPrinted("Triumph"));
    EXPECT_FALSE(WasPrinted("Disaster"));
    // Node 1 is fought by the force of node 0's file against node 1's enemy.
    EXPECT_TRUE(HasUnitNamed("Core0"));
    EXPECT_TRUE(HasUnitNamed("Core2"));
    EXPECT_FALSE(HasUnitNamed("Extra0")) << "node 1's own side 0 stays out";
    EXPECT_TRUE(HasUnitNamed("Rival0"));
    EXPECT_FALSE(HasUnitNamed("Foe0"));
    EXPECT_EQ(+gScenario.results[3], 2) << "two battles fought";
    EXPECT_GE(+gScenario.results[2], +USER_CAMP_NODES);
    EXPECT_EQ(+gScenario.month, 7) << "node 1's date";
    EXPECT_EQ(+gCampNum, 3);
    // The final summary judges the campaign against its victory levels.
    EXPECT_TRUE(WasPrinted("THE CAMPAIGN IS FINISHED !!"));
    EXPECT_TRUE(WasPrinted("Campaign Result"));
    EXPECT_TRUE(WasPrinted(UserCampaignVerdictText(JudgeUserCampaign(gUserCamp, ComputeCampaignScore()))));
}

TEST_F(UserCampaignRunTest, AnOpenCoreCampaignBuysWithNodeZerosPointsAndABranchToAMissingNodeNamesItsFile) {
    WriteNode(0, "Core", "Foe");
    WriteCampaign(0, 5);
    int32_t allowed = -1;
    PlayScreens();
    const auto play = onCall_;
    onCall_ = [&](const CallRec& c) {
        if (c.name == "BuyFirstFormation") {
            allowed = gAllowed;
            for (int k = 0; k < 3; ++k) { // the force the player buys
                const int u = AddUnit(0, -1, -1);
                std::snprintf(gUnit[u].name, sizeof gUnit[u].name, "Bought%d", k);
                gUnit[u].isCore = 1;
            }
        }
        play(c);
    };
    // The first purchase: DONE at once.
    StartCampaign((std::string("wait 50\n") + kClickPurchaseDone + "wait 3000\nkey Enter\n").c_str());
    ExpectInOrder({"BuyFirstFormation(0)", "SelectFormationScreen(0)", "CarryOverUserCampaignForce(0)",
                   "TallyBattleResult(-1)", "ShowCampaignSummary(0)"});
    EXPECT_EQ(allowed, 1500) << "the absolute value of node 0's build points";
    EXPECT_EQ(+gScenario.results[2], 5);
    EXPECT_TRUE(HasUnitNamed("Bought0")) << "the bought force fought node 0";
    EXPECT_TRUE(WasPrinted("Error loading campaigns/C001s005.dat [enter]!"));
    EXPECT_EQ(IndexOf("ShowCampaignSummary(1)"), -1) << "the campaign stops at the missing file";
}

TEST_F(UserCampaignRunTest, EmptyOrUnreadableCampaignsAndBadSavedNodesAreRefused) {
    StartCampaign("wait 50\nkey Enter\n");
    EXPECT_TRUE(WasPrinted("Error loading campaigns/ucamp001.dat [enter]!")) << "an empty slot";
    EXPECT_TRUE(calls_.empty());

    printed_.clear();
    std::vector<uint8_t> big(USER_CAMP_BYTES + 1, 0);
    toolkit_test::WriteFile("campaigns/ucamp001.dat", big);
    StartCampaign("wait 50\nkey Enter\n");
    EXPECT_TRUE(WasPrinted("Error loading campaigns/ucamp001.dat [enter]!")) << "an oversize file";
    EXPECT_TRUE(calls_.empty());

    // A saved game of the campaign whose node lies outside it.
    WriteCampaign(0, 1);
    printed_.clear();
    gScenario.campStarted = 1;
    gScenario.phase = 0;
    gScenario.results[2] = -7;
    Script("wait 50\nkey Enter\n");
    RunUserCampaign(kSlot);
    EXPECT_TRUE(WasPrinted("Save game failed to load !!!\n"));
    EXPECT_TRUE(calls_.empty());
    // And one whose campaign slot lies outside 0..1000.
    printed_.clear();
    gScenario.results[2] = 0;
    Script("wait 50\nkey Enter\n");
    RunUserCampaign(1001);
    EXPECT_TRUE(WasPrinted("Save game failed to load !!!\n"));
    EXPECT_TRUE(calls_.empty());
}

} // namespace
} // namespace flow_test
