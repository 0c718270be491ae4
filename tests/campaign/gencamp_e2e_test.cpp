// End to end from the main menu, headless: CAMPAIGNS, GENERATE, the set-up screen's CONTINUE, the
// core purchase, two battles played by the computer for both sides to their reports with the
// rebuild screen between, the second fought by the carried core force; then the game saved after
// the first battle loads and goes on without scoring that battle again.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "battle_flow/flowfixture.h"
#include "campaign/gencamp.h"
#include "data/gamefiles.h"
#include "data/gamestate.h"
#include "shell/mainmenu.h"

namespace flow_test {
namespace {

constexpr const char* kContinueSetup = "wait 30\nclick 527 425\nwait 30\n";
constexpr const char* kContinueSummary = "wait 30\nclick 320 410\nwait 30\n";
constexpr const char* kPurchaseDone = "wait 30\nclick 380 230\nwait 30\n";
constexpr const char* kRebuildDone = "wait 30\nclick 130 366\nwait 30\n";
constexpr const char* kQuitDeploy = "wait 30\nclick 300 198\nwait 30\n";
constexpr const char* kAttack = "wait 30\nclick 320 400\nwait 30\n";
constexpr const char* kContinueSpecial = "wait 30\nclick 320 430\nwait 30\n";
constexpr const char* kLeave = "wait 30\nkey Esc\nwait 30\n";
// CANCEL of the campaign mode, then EXIT of the main menu (both at 454, 413).
constexpr const char* kLeaveMainMenu = "wait 300\nclick 504 423\nwait 200\nclick 504 423\n";

class GeneratedCampaignEndToEnd : public FlowTest {
  protected:
    void SetUp() override {
        FlowTest::SetUp();
        toolkit_test::WriteFile("game data/graphics/kvlopen.shp",
                                toolkit_test::MakeShapeFile(2, 100, 20, 40));
        gOobUnit[0].inUse = 1;
        gOobUnit[0].men = 4;
        gOobUnit[0].speed = 6;
        gOobUnit[0].cost = 100;
        gOobUnit[0].rounds[0][0] = 30;
    }
    void TearDown() override {
        gCampNum = 0;
        gCamp = 0;
        gMoney = 0;
        FlowTest::TearDown();
    }
    int battle_ = 0;
    bool saved_ = false;
    std::map<int, int> experienceAfterFirst_; // core unit -> experience once updated
    std::map<int, int> smokeAtSecond_;
    std::map<int, int> experienceAtSecond_;

    void AddForce(int side) {
        for (int k = 0; k < 3; ++k) {
            const int u = AddUnit(side, side == 0 ? 2 : 30, 5 + k);
            gUnit[u].isCore = side == 0 ? 1 : 0;
            gUnit[u].formation = 0;
            gUnit[u].unitType = 0;
            gUnit[u].weapon[0] = 0; // a slot the refit fills, no weapon to fire
            gUnit[u].experience = 60;
            gUnit[u].morale = 60;
        }
    }
    bool HasUnits(int side) {
        for (int u = 0; u < gUnitCount; ++u)
            if (gUnit[u].inUse && gUnit[u].side == side) return true;
        return false;
    }
    void React(const CallRec& c) {
        ScenarioRec& s = gScenario;
        if (c.name == "CampaignSetupScreen") Script(kContinueSetup);
        if (c.name == "GenerateBattleConditions" && s.campStarted == 0) {
            s.campSettings[0] = 2; // two battles
            s.difficulty = 0;      // no special battles
        }
        if (c.name == "BuyFirstFormation") {
            gForm[0].inUse = 1;
            gForm[0].side = 0;
            AddForce(0);
            Script(kPurchaseDone);
        }
        if (c.name == "GenerateRandomMap") Script(kPurchaseDone);
        if (c.name == "BuyCampaignBattleForces" && !HasUnits(1)) AddForce(1);
        if (c.name == "RunDeployPhaseMenu") Script(kQuitDeploy);
        if (c.name == "DigInUnits" && c.arg == 1) gComputerSide = 3; // the computer plays both sides
        if (c.name == "PrepareUnitsForBattle") {
            ++battle_;
            for (int u = 0; u < gUnitCount; ++u) {
                if (!gUnit[u].inUse || !gUnit[u].isCore) continue;
                if (battle_ == 1) gUnit[u].smokeAmmo = 0; // spent in the first battle
                if (battle_ == 2) {
                    smokeAtSecond_[u] = gUnit[u].smokeAmmo;
                    experienceAtSecond_[u] = gUnit[u].experience;
                }
            }
        }
        if (c.name == "ShowBattleReport") Script("wait 30\nkey Esc\n");
        // A special battle the missions armed: Attack on the offer, Continue on the other pages.
        if (c.name == "ShowSpecialBattleScreen") Script(c.arg == 2 ? kAttack : kContinueSpecial);
        if (c.name == "TallyBattleResult") Script(kLeave); // the save game list
        if (c.name == "RunSaveGameList" && !saved_) {
            int32_t list[CHUNK_LIST_LEN];
            MakeSavedGameList(list, 0);
            saved_ = WriteGameFile(GAMEFILE_SAVED, 2, 0, list) == 1;
        }
        const size_t n = calls_.size();
        if (c.name == "RefitCoreForce" && n >= 2 && calls_[n - 2].name == "UpdateCoreForceAfterBattle" &&
            experienceAfterFirst_.empty())
            for (int u = 0; u < gUnitCount; ++u)
                if (gUnit[u].inUse && gUnit[u].isCore) experienceAfterFirst_[u] = gUnit[u].experience;
        if (c.name == "RefitCoreForce" && n >= 2 && calls_[n - 2].name == "GenerateBattleConditions")
            Script(kRebuildDone);
        if (c.name == "ShowCampaignSummary")
            Script(c.arg == 1 ? (std::string(kContinueSummary) + kLeaveMainMenu).c_str() : kContinueSummary);
    }
};

TEST_F(GeneratedCampaignEndToEnd, TwoBattlesFromTheMainMenuAndASavedGameGoesOn) {
    onCall_ = [this](const CallRec& c) { React(c); };
    Script("wait 100\nclick 372 358\nwait 100\nclick 372 358\n"); // CAMPAIGNS, then GENERATE
    RunMainMenu();

    ExpectInOrder({"CampaignSetupScreen(-1)", "BuyFirstFormation(0)", "SelectFormationScreen(0)",
                   "BuyCampaignBattleForces(1)", "AutoDeploySide(1)", "PrepareUnitsForBattle(-1)",
                   "RunComputerTurn(0)", "RunComputerTurn(1)", "TallyBattleResult(-1)", "RunSaveGameList(0)",
                   "ShowCampaignSummary(0)", "BuyCampaignBattleForces(1)", "PrepareUnitsForBattle(-1)",
                   "TallyBattleResult(-1)", "ShowCampaignSummary(1)"});
    EXPECT_EQ(battle_, 2);
    // Between the battles the rebuild screen opens, unless the missions armed a special battle.
    const int summary = IndexOf("ShowCampaignSummary(0)");
    EXPECT_TRUE(IndexOf("RunRebuildScreen(0)", summary) >= 0 ||
                IndexOf("ShowSpecialBattleScreen(1)", summary) >= 0 ||
                IndexOf("ShowSpecialBattleScreen(2)", summary) >= 0);
    EXPECT_EQ(Count("TallyBattleResult(-1)"), 2);
    EXPECT_EQ(+gScenario.year, CAMPAIGN_END_YEAR);
    ASSERT_EQ(experienceAfterFirst_.size(), 3u);
    EXPECT_EQ(experienceAtSecond_.size(), 3u) << "the same core units fight the second battle";
    for (const auto& [u, experience] : experienceAfterFirst_) {
        EXPECT_EQ(experienceAtSecond_[u], experience) << "unit " << u << " keeps its updated experience";
        EXPECT_GE(smokeAtSecond_[u], 2) << "unit " << u << " is refitted: an infantry unit's smoke rounds";
    }
    ASSERT_TRUE(saved_);

    // The game saved after the first battle goes on with the between-battle steps.
    ResetGameState();
    calls_.clear();
    battle_ = 0;
    gOobUnit[0].inUse = 1;
    gOobUnit[0].rounds[0][0] = 30;
    int32_t list[CHUNK_LIST_LEN];
    MakeSavedGameList(list, 0);
    ASSERT_EQ(ReadGameFile(GAMEFILE_SAVED, 2, 0, list), 1);
    EXPECT_EQ(+gScenario.phase, 5);
    EXPECT_EQ(+gCampNum, 1);
    onCall_ = [this](const CallRec& c) {
        if (c.name == "ShowCampaignSummary" && c.arg == 1) {
            Script(kContinueSummary);
            return;
        }
        React(c);
    };
    RunGeneratedCampaign();
    const std::vector<std::string> names = Names();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names[0], "RecoverCrewsAfterBattle(-1)") << "no second tally of the first battle";
    EXPECT_EQ(Count("TallyBattleResult(-1)"), 1) << "only the second battle is scored";
    EXPECT_EQ(battle_, 1);
    EXPECT_EQ(+gScenario.year, CAMPAIGN_END_YEAR);
}

} // namespace
} // namespace flow_test
