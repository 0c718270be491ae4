// The campaign summary: the score from the record, the user campaign's left-over points and its
// divisor limit, the verdict levels, and the page run headless with both headings.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "campaign/campsummary.h"
#include "frontend/usercampfile.h"
#include "data/gamestate.h"
#include "frontend/screenfixture.h"
#include "mapgen/locationsettings.h"
#include "mapgen/mapgenerator.h"

namespace {

// Entries 0 to 3 are the scores needed for the verdicts, in rising order; entry 4 is the divisor
// for the left-over points. The field is unsigned 16 bit, so 65535 is the largest value that
// arrives unchanged.
void SetLevel(int k, int value) {
    gUserCamp.levels[k] = static_cast<uint16_t>(value);
}

int Level(int k) {
    return gUserCamp.levels[k];
}

// Gives each test the same battle record, date and money, with a campaign that is not a user
// campaign; a test that wants one sets gCampNum to 3 itself.
class CampaignSummaryTest : public screen_test::ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        std::memset(&gUserCamp, 0, sizeof gUserCamp);
        int16_t* r = gScenario.results;
        // Side 0: 4 and 5 defeats, 3 draws, 1 marginal and 2 decisive victories; side 1 elsewhere.
        const int16_t record[14] = {1, -1, 0, 13, 4, 9, 5, 9, 3, 9, 1, 9, 2, 9};
        // Entry 0 is side 0's last result, entry 3 the battles fought, and the even entries from 4
        // on are side 0's counters. Side 1's counters are all 9, so reading the wrong side shows.
        // The counters add up to 15, not 13, so the number of battles can't come from a sum.
        std::memcpy(r, record, sizeof record);
        gScenario.month = 4;
        gScenario.year = 76;
        gCampNum = 1;
        gMoney = 1250;
    }
    void TearDown() override {
        // These globals outlive the test, so they are cleared for whatever runs next in the same
        // process.
        gCampNum = 0;
        gMoney = 0;
        std::memset(&gUserCamp, 0, sizeof gUserCamp);
        ScreenTest::TearDown();
    }
    std::string Continue() const { return ClickAt(290, 406) + "wait 40\n"; }
};

TEST_F(CampaignSummaryTest, TheScore) {
    EXPECT_EQ(ComputeCampaignScore(), 11) << "3 x 2 + 2 x 1 + 3, whatever the defeats";
    // The money divided by the divisor, rounded down, is added to 11: 1250 / 100 gives 12 and so
    // 23. A divisor of 0 adds nothing, and one above 9999 is cut to 9999 and stored back, so 99990
    // gives 10 more. Debts take nothing off.
    struct Case {
        int money, divisor, score, stored;
    } const cases[] = {{1250, 100, 23, 100},     {1250, 0, 11, 0},     {1250, 10000, 11, 9999},
                       {99990, 65535, 21, 9999}, {-500, 100, 11, 100}, {99, 100, 11, 100}};
    gCampNum = 3;
    for (const Case& c : cases) {
        gMoney = c.money;
        // Set anew for each case, because the call may have changed the divisor in the record.
        SetLevel(4, c.divisor);
        EXPECT_EQ(ComputeCampaignScore(), c.score) << c.money << " / " << c.divisor;
        EXPECT_EQ(Level(4), c.stored) << c.divisor;
    }
    gCampNum = 1;
    SetLevel(4, 100);
    EXPECT_EQ(ComputeCampaignScore(), 11) << "only a user campaign counts its points";
}

TEST_F(CampaignSummaryTest, AScoreEqualToALevelReachesIt) {
    // Each level is the lowest score for its verdict, so the cases stand on a level or just below
    // one. The score 65535 makes sure that it is compared as unsigned and not taken for -1.
    const int levels[4] = {5, 10, 15, 20};
    for (int k = 0; k < 4; ++k)
        SetLevel(k, levels[k]);
    struct Case {
        uint16_t score;
        const char* verdict;
    } const cases[] = {{0, "Decisively beaten"}, {4, "Decisively beaten"}, {5, "Marginally beaten"},
                       {9, "Marginally beaten"}, {10, "A draw"},           {15, "Marginal win"},
                       {19, "Marginal win"},     {20, "Decisive victory"}, {65535, "Decisive victory"}};
    for (const Case& c : cases)
        EXPECT_STREQ(UserCampaignVerdictText(JudgeUserCampaign(gUserCamp, c.score)), c.verdict) << c.score;
}

TEST_F(CampaignSummaryTest, TheSummaryBetweenBattles) {
    // All six requests get values other than their cleared ones, so the checks at the end prove
    // that the summary reset them.
    gWideRiver = 1;
    gBeach = 1;
    gSettlementLevel = 5;
    gRiverCrossingRequest = 1;
    gClimateZoneCode = 96;
    gBeachRequest = 1;
    Script("wait 30\n" + MoveTo(600, 470) + "shot SHOT(between)\n" + Continue());
    ShowCampaignSummary(0);
    ExpectEverythingOnScreen();
    const screen_test::TextRec* heading = FindShown("CAMPAIGN SUMMARY");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->x1 - dx_, 268);
    EXPECT_EQ(heading->y1 - dy_, 95);
    ASSERT_NE(FindShown("Date: 4/1976"), nullptr);
    EXPECT_EQ(FindShown("Date: 4/1976")->x1 - dx_, 288);
    struct Row {
        const char* label;
        const char* value;
    } const rows[6] = {{"Decisive Defeats", "4"},   {"Marginal Defeats", "5"},   {"Drawn Battles", "3"},
                       {"Marginal Victories", "1"}, {"Decisive Victories", "2"}, {"Battles Fought", "13"}};
    for (int k = 0; k < 6; ++k) {
        const screen_test::TextRec* label = FindShown(rows[k].label);
        ASSERT_NE(label, nullptr) << rows[k].label;
        EXPECT_EQ(label->x1 - dx_, 230);
        EXPECT_EQ(label->y1 - dy_, 144 + 10 * k);
        // Numbers such as 1 or 3 could be printed elsewhere too, so the value is looked for by its
        // text, its column at 400 and its label's row together.
        bool valueShown = false;
        for (const screen_test::TextRec& t : drawn_)
            valueShown = valueShown || (t.text == rows[k].value && t.x1 - dx_ == 400 && t.y1 == label->y1);
        EXPECT_TRUE(valueShown) << rows[k].label;
        EXPECT_LT(label->x2 - dx_, 400) << "the label ends before its number";
    }
    const screen_test::TextRec* score = FindShown("11");
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->x1 - dx_, 350);
    EXPECT_EQ(score->y1 - dy_, 245);
    // The verdict on the last battle comes from entry 0 of the record, which is 1.
    ASSERT_NE(FindShown("Marginal victory"), nullptr);
    EXPECT_EQ(FindShown("Marginal victory")->x1 - dx_, 330);
    EXPECT_FALSE(EverPrinted("Campaign Result"));
    EXPECT_FALSE(EverPrinted("THE CAMPAIGN IS FINISHED !!"));
    ASSERT_FALSE(allSnaps_.empty());
    buttons_ = allSnaps_.front();
    ASSERT_NE(Button(1), nullptr);
    EXPECT_EQ(Button(1)->label, "CONTINUE");
    EXPECT_EQ(Button(1)->x1 - dx_, 270);
    EXPECT_EQ(Button(1)->y1 - dy_, 400);
    EXPECT_EQ(Tooltip(1), "Press this button to continue");
    // The map requests of the last battle are cleared.
    EXPECT_EQ(gWideRiver, 0);
    EXPECT_EQ(gBeach, 0);
    // The settlement level is cleared to -1, unlike the other requests, since 0 would be a level
    // of its own.
    EXPECT_EQ(gSettlementLevel, -1);
    EXPECT_EQ(gRiverCrossingRequest, 0);
    EXPECT_EQ(gClimateZoneCode, 0);
    EXPECT_EQ(gBeachRequest, 0);
    // The picture columns are drawn beside the text.
    const screen_test::ShotFrame shot = LoadShot("between");
    ASSERT_EQ(shot.width, 640);
    // Two columns of three pictures, each box 160 x 80 pixels. The background is sampled 5 pixels
    // below the box, and more than 400 of its 12800 pixels must differ.
    for (int x : {50, 430})
        for (int y : {95, 195, 295})
            EXPECT_GT(shot.CountOther(x, y, x + 160, y + 80, shot.At(x + 80, y + 85)), 400) << x << "," << y;
}

TEST_F(CampaignSummaryTest, TheDateAfterTheLastBattleAndIn2000s) {
    // With the end marker in the year, the page must take the date from the campaign's end
    // settings: 9/103 is shown as 9/2003. Any other year is shown with the scenario's own month,
    // as the second run checks.
    gScenario.campSettings[3] = 9;
    gScenario.campSettings[4] = 103;
    gScenario.year = 126; // the end marker
    Script("wait 30\n" + Continue());
    ShowCampaignSummary(0);
    EXPECT_TRUE(EverPrinted("Date: 9/2003")) << "the campaign's last date, not 2026";
    gScenario.year = 104;
    gScenario.month = 11;
    Script("wait 30\n" + Continue());
    ShowCampaignSummary(0);
    EXPECT_TRUE(EverPrinted("Date: 11/2004"));
}

TEST_F(CampaignSummaryTest, TheFinalSummaryOfAUserCampaignGivesItsVerdict) {
    gCampNum = 3;
    for (int k = 0; k < 4; ++k)
        SetLevel(k, 10 + 5 * k); // 10, 15, 20, 25
    // The score of 23 reaches the third level, 20, but not the fourth, 25, hence the marginal win
    // expected below. Without the points it would be 11 and only reach the first level.
    SetLevel(4, 100);            // 1250 / 100 = 12 more: 23
    Script("wait 30\n" + MoveTo(600, 470) + "shot SHOT(final)\n" + Continue());
    ShowCampaignSummary(1);
    ExpectEverythingOnScreen();
    const screen_test::TextRec* finished = FindShown("THE CAMPAIGN IS FINISHED !!");
    ASSERT_NE(finished, nullptr);
    EXPECT_EQ(finished->x1 - dx_, 237);
    EXPECT_EQ(finished->colour, 14);
    ASSERT_NE(FindShown("Here is your final score:"), nullptr);
    EXPECT_EQ(FindShown("Here is your final score:")->y1 - dy_, 105);
    EXPECT_FALSE(EverPrinted("CAMPAIGN SUMMARY"));
    ASSERT_NE(FindShown("23"), nullptr);
    const screen_test::TextRec* result = FindShown("Campaign Result");
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->y1 - dy_, 265);
    const screen_test::TextRec* verdict = FindShown("Marginal win");
    ASSERT_NE(verdict, nullptr);
    EXPECT_EQ(verdict->x1 - dx_, 330);
    EXPECT_EQ(verdict->y1, result->y1);
    const screen_test::ShotFrame shot = LoadShot("final");
    EXPECT_GT(shot.CountOther(finished->x1, finished->y1, finished->x2 + 1, finished->y2 + 1,
                              shot.At(finished->x1 - 2, finished->y1)),
              20);
}

TEST_F(CampaignSummaryTest, TheFinalSummaryOfAGeneratedCampaignHasNoVerdict) {
    // The score of 11 would reach this level, so the missing verdict is due to the kind of
    // campaign and not to empty levels.
    SetLevel(0, 1);
    Script("wait 30\n" + Continue());
    ShowCampaignSummary(1);
    EXPECT_TRUE(EverPrinted("THE CAMPAIGN IS FINISHED !!"));
    EXPECT_FALSE(EverPrinted("Campaign Result"));
}

} // namespace
