// The generated and the long campaign drivers through the battle-flow fixture's recorded calls:
// the opening and its start points, the 1950 rule, a game resumed after its battle (no second
// tally), the end by the number of battles with both summaries, the loss of the commander, and
// a long campaign dated after 1999 that goes on.
#include <gtest/gtest.h>

#include <set>

#include "battle_flow/flowfixture.h"
#include "campaign/specialbattle.h"
#include "campaign/gencamp.h"
#include "campaign/longcamp.h"
#include "data/gamestate.h"
#include "data/random.h"
#include "data/units.h"
#include "data/purchasestate.h"
#include "mapgen/locationsettings.h"
#include "data/mapsettings.h"
#include "settings/preferences.h"

namespace flow_test {
namespace {

// Continue on the rebuild screen (the test batbut.shp frames are 90 x 14).
constexpr const char* kRebuildContinue = "wait 30\nclick 130 366\nwait 30\n";
// DONE and EXIT on a purchase screen once it has opened.
constexpr const char* kCoreDone = "wait 30\nclick 380 230\nwait 30\n";
// The meaning of Esc depends on the screen: on the core purchase it cancels the campaign's
// opening, on the battle purchase it leaves a campaign that has already started.
constexpr const char* kPurchaseLeft = "wait 30\nkey Esc\nwait 30\n";
// CONTINUE on the campaign set-up screen and on the summary; Continue (or Attack) on the special
// battle's page.
constexpr const char* kSetupContinue = "wait 30\nclick 527 425\nwait 30\n";
constexpr const char* kSummaryContinue = "wait 30\nclick 320 410\nwait 30\n";
constexpr const char* kSpecialContinue = "wait 30\nclick 320 430\nwait 30\n";
constexpr const char* kAttack = "wait 30\nclick 320 400\nwait 30\n";

// The drivers run whole campaigns in one call, so a test cannot step in between. It sets the
// global state, installs a callback that scripts input whenever a call is recorded, runs the
// driver, and then checks the order of the recorded calls and the state left behind.
class CampaignDriver : public FlowTest {
  protected:
    void SetUp() override {
        FlowTest::SetUp();
        // The driver branches on a pending special battle, so one left over from another test
        // would change its path.
        gSpecialBattle = 0;
        gAnnounceSpecialBattle = 0;
        gMoney = 0;
    }
    void TearDown() override {
        gSpecialBattle = 0;
        gAnnounceSpecialBattle = 0;
        gCampNum = 0;
        gCamp = 0;
        FlowTest::TearDown();
    }
    // A campaign past its opening: the defaults of the set-up screen (months 4 to 9 of 1976,
    // the given number of battles), a core force for side 0 and an enemy force.
    void ResumedCampaign(int campNum, int phase, int fought, int battles = 10) {
        // The phase decides where the driver picks up: 0 prepares the next battle, 4 is inside a
        // battle that still has to be scored, and 5 is after the scoring.
        gCampNum = static_cast<uint8_t>(campNum);
        gCamp = 1;
        gComputerSide = 1;
        ScenarioRec& s = gScenario;
        s.campStarted = 1;
        s.phase = static_cast<uint8_t>(phase);
        s.month = 6;
        s.year = 76;
        // In order: the number of battles, start month and year, end month and year, the date step
        // in hundredths of a month, and the part of a month already saved up. With 50 and 50 the
        // next step completes a month.
        const int16_t settings[7] = {static_cast<int16_t>(battles), 4, 76, 9, 76, 50, 50};
        for (int k = 0; k < 7; ++k)
            s.campSettings[k] = settings[k];
        // This is the count of battles fought, which the driver compares with the number of
        // battles.
        s.results[3] = static_cast<int16_t>(fought);
        s.campNation[0] = 12;
        // All three enemy choices are the same nation, so the draw of the opponent cannot vary
        // unless a test changes them.
        s.campNation[1] = s.campNation[2] = s.campNation[3] = 11;
        AddBothForces();
        // The flags can only be set once the forces exist, and side 1 stays without core units.
        for (int u = 0; u < gUnitCount; ++u)
            if (gUnit[u].side == 0) gUnit[u].isCore = 1;
    }
    // The screens answer as they open: DONE (or EXIT) on the core purchase, Continue on the
    // rebuild screen, EXIT on the battle purchase; battle reports are left with Esc.
    void AnswerScreens(bool buyCore) {
        onCall_ = [this, buyCore](const CallRec& c) { Answer(c, buyCore); };
    }
    void Answer(const CallRec& c, bool buyCore) {
        // This answer decides the opening: DONE keeps the core force, Esc drops the campaign.
        if (c.name == "BuyFirstFormation") Script(buyCore ? kCoreDone : kPurchaseLeft);
        if (c.name == "GenerateRandomMap") Script(kPurchaseLeft);
        // The refit that follows the choice of the next battle leads into the rebuild screen.
        const size_t n = calls_.size();
        // The current call is already in the list, so n - 2 is the one before it, and the size
        // check keeps the index from wrapping below zero. A refit that follows
        // UpdateCoreForceAfterBattle gets no script, because no rebuild screen comes next and the
        // click would go to another screen.
        if (c.name == "RefitCoreForce" && n >= 2 &&
            (calls_[n - 2].name == "ChooseCampaignMissions" ||
             calls_[n - 2].name == "GenerateBattleConditions"))
            Script(kRebuildContinue);
        if (c.name == "ShowBattleReport") Script("wait 30\nkey Esc\n");
        if (c.name == "CampaignSetupScreen") Script(kSetupContinue);
        if (c.name == "ShowCampaignSummary") Script(kSummaryContinue);
        // The attack offer has its button at another height than the pages that only continue.
        if (c.name == "ShowSpecialBattleScreen")
            Script(c.arg == SPECIAL_PLAYER_ATTACKS ? kAttack : kSpecialContinue);
    }
    void LeaveReports() { AnswerScreens(false); }
};

TEST_F(CampaignDriver, ResumedAfterItsBattleItScoresNoSecondTimeAndEndsByCountWithBothSummaries) {
    // Four of five battles are fought and the resumed one counts as the fifth, so the campaign
    // ends by number.
    ResumedCampaign(1, 5, 4, 5);
    // Result 2 is the decisive victory. It is passed on to the core force update and raises
    // results[12].
    gScenario.results[0] = 2;
    std::vector<std::pair<int, int>> shown; // the date each summary shows
    onCall_ = [&](const CallRec& c) {
        // The screen has to be answered first, since installing this callback replaces the one
        // from AnswerScreens.
        Answer(c, false);
        if (c.name == "ShowCampaignSummary") shown.emplace_back(gScenario.month, gScenario.year);
    };
    RunGeneratedCampaign();
    EXPECT_EQ(IndexOf("TallyBattleResult(-1)"), -1) << "the battle was scored before the save";
    ExpectInOrder({"RecoverCrewsAfterBattle(-1)", "ResetUnitsForNextBattle(-1)",
                   "UpdateCoreForceAfterBattle(2)", "RefitCoreForce(-1)", "RollSpecialBattle(0)",
                   "ShowCampaignSummary(0)", "ShowCampaignSummary(1)"});
    EXPECT_EQ(Count("ShowCampaignSummary(0)"), 1);
    EXPECT_EQ(Count("ShowCampaignSummary(1)"), 1);
    EXPECT_EQ(gScenario.results[3] + 0, 5);
    EXPECT_EQ(gScenario.results[12] + 0, 1) << "the decisive victory is counted once";
    EXPECT_EQ(+gScenario.year, CAMPAIGN_END_YEAR);
    // The driver ends by writing CAMPAIGN_END_YEAR into the year, so a final summary shown after
    // that would display the marker in place of 76.
    const std::vector<std::pair<int, int>> expected{{6, 76}, {6, 76}};
    EXPECT_EQ(shown, expected) << "the summaries show the date reached, not the end marker";
}

TEST_F(CampaignDriver, DateStepsAndTheEndDate) {
    // The step is added to the accumulator and each full 100 moves the date one month. A step of
    // 250 from June gives two months and leaves 50, so August. The end month itself is still
    // played, and only a date beyond it ends the campaign. The tenth of ten battles ends it
    // whatever the date.
    struct Case {
        int month, year, step, accumulator, endMonth, endYear, fought, battles;
        int month2, year2, accumulator2;
    } cases[] = {
        {6, 76, 50, 0, 9, 76, 1, 10, 6, 76, 50},                   // half a month: the date stays
        {6, 76, 50, 50, 9, 76, 1, 10, 7, 76, 0},                   // one month on
        {12, 76, 100, 0, 9, 77, 1, 10, 1, 77, 0},                  // into the next year
        {9, 76, 100, 0, 9, 76, 1, 10, 9, CAMPAIGN_END_YEAR, 0},    // past the end month
        {12, 76, 100, 0, 12, 76, 1, 10, 12, CAMPAIGN_END_YEAR, 0}, // past the end year
        {6, 76, 0, 0, 6, 76, 9, 10, 6, 76, 0},                     // step 0: only the count ends it
        {6, 76, 0, 0, 6, 76, 10, 10, 6, CAMPAIGN_END_YEAR, 0},
        {6, 76, 250, 0, 12, 80, 1, 10, 8, 76, 50}, // two months and a half
    };
    for (const Case& c : cases) {
        ScenarioRec& s = gScenario;
        s.month = static_cast<uint8_t>(c.month);
        s.year = static_cast<uint8_t>(c.year);
        s.campSettings[0] = static_cast<int16_t>(c.battles);
        s.campSettings[3] = static_cast<int16_t>(c.endMonth);
        s.campSettings[4] = static_cast<int16_t>(c.endYear);
        s.campSettings[5] = static_cast<int16_t>(c.step);
        s.campSettings[6] = static_cast<int16_t>(c.accumulator);
        s.results[3] = static_cast<int16_t>(c.fought);
        AdvanceCampaignDate();
        EXPECT_EQ(+s.year, c.year2) << c.month << "/" << c.year << " step " << c.step;
        // Once the year holds the end marker, the row's month and accumulator are not compared.
        if (c.year2 != CAMPAIGN_END_YEAR) {
            EXPECT_EQ(+s.month, c.month2) << c.month << "/" << c.year;
            EXPECT_EQ(s.campSettings[6] + 0, c.accumulator2);
        }
    }
}

TEST_F(CampaignDriver, ALostCommanderEndsTheCampaignWithOnlyTheFinalSummary) {
    ResumedCampaign(1, 4, 2);
    // With no unit left on side 0, its commander counts as lost when the battle is scored.
    for (int u = 0; u < gUnitCount; ++u)
        if (gUnit[u].side == 0) gUnit[u].inUse = 0; // side 0's force is gone
    // The battle stands at its last turn, so it ends after one round of play.
    gScenario.turn = gScenario.length;
    LeaveReports();
    RunGeneratedCampaign();
    ExpectInOrder({"RunComputerTurn(1)", "TallyBattleResult(-1)", "ShowSpecialBattleScreen(99)",
                   "ShowCampaignSummary(1)"});
    // A loss skips the summary between battles as well as the recovery and the refit.
    EXPECT_EQ(IndexOf("ShowCampaignSummary(0)"), -1);
    EXPECT_EQ(IndexOf("RecoverCrewsAfterBattle(-1)"), -1) << "no between-battle steps";
    EXPECT_EQ(+gScenario.year, CAMPAIGN_END_YEAR);
}

TEST_F(CampaignDriver, TheOpeningBuysTheCoreForceWithTheOverridePointsThenClearsTheOverrides) {
    gCampNum = 1;
    gCamp = 1;
    gScenario.campStarted = 0;
    gScenario.phase = 0;
    // The two sides get different points, so the 3000 checked below can only be side 0's.
    gPref[PREF_POINT0] = 3000;
    gPref[PREF_POINT1] = 2000;
    // Both values are nonzero, so their absence during the core purchase can be seen.
    gAirControl[0] = 2;
    gAirControl[1] = 3;
    gScenario.results[4] = gScenario.results[8] = gScenario.results[12] = 3; // an old campaign's
    // -1 marks a value that was never captured, so a call that did not happen fails the checks.
    int allowed = -1, air = -1, corePurchase = -1;
    // These values hold only while the screen is open and the driver changes them afterwards, so
    // they are captured at the call itself.
    onCall_ = [&](const CallRec& c) {
        Answer(c, true);
        if (c.name == "BuyFirstFormation") allowed = gAllowed;
        if (c.name == "SelectFormationScreen") {
            air = gAirControl[0] + gAirControl[1];
            corePurchase = gCoreStartPurchase;
        }
    };
    RunGeneratedCampaign();
    ExpectInOrder({"CampaignSetupScreen(-1)", "ChooseCampaignMissions(-1)", "GenerateBattleConditions(-1)",
                   "BuyFirstFormation(0)", "SelectFormationScreen(0)", "AllotAirStrikes(-1)",
                   "GenerateRandomMap(-1)", "BuyCampaignBattleForces(0)"});
    EXPECT_EQ(allowed, 3000) << "the override gives exactly its points";
    EXPECT_EQ(air, 0) << "no air sorties while the core force is bought";
    EXPECT_EQ(corePurchase, 1);
    EXPECT_EQ(+gCoreStartPurchase, 0);
    EXPECT_EQ(gPref[PREF_POINT0], 0) << "the overrides act on the core purchase only";
    EXPECT_EQ(gPref[PREF_POINT1], 0);
    EXPECT_EQ(+gScenario.campStarted, 1);
    EXPECT_EQ(+gScenario.phase, 0) << "the battle purchase was left";
    // The victory counters of the earlier campaign must not flow into the new one's summary.
    EXPECT_EQ(gScenario.results[4] + gScenario.results[8] + gScenario.results[12], 0);
    EXPECT_EQ(gComputerSide, 1);
}

TEST_F(CampaignDriver, ACancelledCorePurchaseLeavesTheCampaignUnstarted) {
    gCampNum = 1;
    gScenario.campStarted = 0;
    // The opening takes the sorties away for the purchase, and a cancel has to put back these very
    // numbers.
    gAirControl[0] = 2;
    gAirControl[1] = 3;
    // False answers the core purchase with Esc, which is the cancel under test.
    AnswerScreens(false);
    RunGeneratedCampaign();
    EXPECT_EQ(+gScenario.campStarted, 0);
    EXPECT_EQ(IndexOf("AllotAirStrikes(-1)"), -1);
    EXPECT_EQ(gAirControl[0] + 0, 2) << "the air sorties come back";
    EXPECT_EQ(gAirControl[1] + 0, 3);
    EXPECT_EQ(+gCoreStartPurchase, 0);
}

TEST_F(CampaignDriver, In1950ChinaBecomesNorthKoreaForTheFirstBattleOnly) {
    // Nation 14 is China and 19 North Korea. The swap needs both a date before the autumn, June or
    // August here, and North Korea among the three choices. The November row and the row without
    // 19 must still be able to draw 14.
    struct Case {
        int month, year, third;
        bool alwaysKorea;
    } cases[] = {{8, 50, 19, true}, {6, 50, 19, true}, {11, 50, 19, false}, {8, 50, 14, false}};
    for (const Case& c : cases) {
        std::set<int> drawn;
        // One seed could give nation 19 by chance, so the draws of many seeds are collected. A
        // forced choice leaves exactly one nation in the set.
        for (uint32_t seed = 1; seed <= 24; ++seed) {
            SeedRandom(seed);
            gScenario.month = static_cast<uint8_t>(c.month);
            gScenario.year = static_cast<uint8_t>(c.year);
            gScenario.campNation[0] = 20;
            gScenario.campNation[1] = gScenario.campNation[2] = 14;
            gScenario.campNation[3] = static_cast<int16_t>(c.third);
            OpenGeneratedCampaign();
            drawn.insert(gScenario.nation[1]);
            EXPECT_EQ(+gScenario.nation[0], 20);
        }
        if (c.alwaysKorea)
            EXPECT_EQ(drawn, std::set<int>{19}) << c.month << "/" << c.year;
        else
            EXPECT_TRUE(drawn.count(14)) << c.month << "/" << c.year;
    }
    // The next battles of the same campaign draw freely.
    std::set<int> later;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SeedRandom(seed);
        // This sets its own date and nations, so the 1950 values have to be written after it. One
        // battle is already fought, which makes this a later battle of the campaign.
        ResumedCampaign(1, 0, 1);
        gScenario.month = 8;
        gScenario.year = 50;
        gScenario.campNation[1] = gScenario.campNation[2] = 14;
        gScenario.campNation[3] = 19;
        AnswerScreens(false);
        RunGeneratedCampaign();
        later.insert(gScenario.nation[1]);
        // ResumedCampaign adds both forces on each pass, and without this they would pile up.
        ClearUnitTables();
    }
    EXPECT_TRUE(later.count(14));
}

TEST_F(CampaignDriver, ASpecialBattleKeepsTheEnemyAndSkipsTheRebuild) {
    ResumedCampaign(1, 0, 3);
    gScenario.nation[1] = 11;
    // A special battle is fought at once against the same opponent, so the driver goes straight to
    // the air strikes and the map without choosing missions or rebuilding.
    gSpecialBattle = 1;
    AnswerScreens(false);
    RunGeneratedCampaign();
    EXPECT_EQ(IndexOf("ChooseCampaignMissions(-1)"), -1);
    EXPECT_EQ(IndexOf("RunRebuildScreen(0)"), -1);
    EXPECT_EQ(IndexOf("GenerateBattleConditions(-1)"), -1) << "the same location and date";
    ExpectInOrder({"AllotAirStrikes(-1)", "GenerateRandomMap(-1)", "BuyCampaignBattleForces(0)"});
    EXPECT_EQ(+gScenario.nation[1], 11);
}

TEST_F(CampaignDriver, ALongCampaignAfter1999GoesOnAfterItsBattle) {
    ResumedCampaign(4, 5, 1);
    // Years count from 1900, so this is 2003.
    gScenario.year = 103;
    // The map settings start away from their defaults to show that the driver resets them before
    // the next battle.
    gBeach = 1;
    gRiverAsStreams = 1;
    gPineWoodPercent = 70;
    AnswerScreens(false);
    RunLongCampaign();
    EXPECT_EQ(IndexOf("TallyBattleResult(-1)"), -1);
    // The refit runs twice, once after the battle and once after the missions are chosen. The
    // second one leads into the rebuild screen.
    ExpectInOrder({"UpdateCoreForceAfterBattle(0)", "RefitCoreForce(-1)", "ShowCampaignSummary(0)",
                   "ChooseCampaignMissions(-1)", "RefitCoreForce(-1)", "GenerateBattleConditions(-1)",
                   "AllotAirStrikes(-1)", "BuyCampaignBattleForces(0)"});
    // The rebuild screen opens unless the mission chooser armed a special battle.
    EXPECT_EQ(IndexOf("RunRebuildScreen(0)") >= 0, gSpecialBattle == 0);
    EXPECT_EQ(IndexOf("ShowCampaignSummary(1)"), -1) << "it goes on";
    EXPECT_EQ(+gScenario.year, 103) << "the year keeps the battle date";
    // The count goes from 1 to 2 although the battle itself is not scored again.
    EXPECT_EQ(gScenario.results[3] + 0, 2);
    EXPECT_EQ(+gRiverAsStreams, 0) << "the map settings were reset";
}

TEST_F(CampaignDriver, ResetCampaignMapSettingsClearsThePerBattleSettings) {
    gBeach = gWideRiver = gRiverAsStreams = 1;
    gSettlementLevel = 5;
    gPineWoodPercent = 60;
    SetPlaceName("Somewhere");
    ResetCampaignMapSettings();
    EXPECT_EQ(gBeach + gWideRiver + gRiverAsStreams, 0);
    EXPECT_EQ(gSettlementLevel, 0);
    // The pine share goes back to 20 per cent and not to zero like the other settings.
    EXPECT_EQ(gPineWoodPercent, 20);
    // The whole buffer is checked, so no tail of the old name may remain behind the first zero.
    for (char ch : gPlaceName)
        EXPECT_EQ(ch, 0);
}

TEST_F(CampaignDriver, ALongCampaignEndsWhenItsCommanderFalls) {
    ResumedCampaign(4, 4, 2);
    gScenario.year = 85;
    for (int u = 0; u < gUnitCount; ++u)
        if (gUnit[u].side == 0) gUnit[u].inUse = 0;
    gScenario.turn = gScenario.length;
    LeaveReports();
    RunLongCampaign();
    // Unlike the generated campaign's ending, this one shows a battle report after the final
    // summary.
    ExpectInOrder({"TallyBattleResult(-1)", "ShowSpecialBattleScreen(99)", "ShowCampaignSummary(1)",
                   "ShowBattleReport(3)"});
    EXPECT_EQ(IndexOf("ShowCampaignSummary(0)"), -1);
    // The long campaign keeps its date when it ends, so the year cannot be used to tell that it is
    // over.
    EXPECT_EQ(+gScenario.year, 85);
}

} // namespace
} // namespace flow_test
