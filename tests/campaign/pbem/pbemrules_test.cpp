// The PBEM campaign's own bookkeeping: player 2's battle points, the count of each result for
// both players, the advance of the date, the campaign scores and the date buttons of the set-up.
#include <gtest/gtest.h>

#include "data/nationdates.h"
#include "campaign/pbemcamp.h"
#include "campaign/pbemscreens.h"
#include "campaign/pbemsetup.h"
#include "data/gamestate.h"

namespace {

// Calls the campaign's rule functions directly, with no screen and no script. The battle points
// and the date buttons work on values passed in, while the counts, the date advance and the scores
// read and write gScenario. That record is global, so the fixture resets it around each test, and
// the loops that write to it reset it again for each case. The scores rest on the counts:
// CountPbemBattleResult adds to words 4 to 13 of the results, and PbemCampaignScore weighs those
// same words.
class PbemRules : public ::testing::Test {
  protected:
    void SetUp() override { ResetGameState(); }
    void TearDown() override { ResetGameState(); }
};

// The two missions pick a percentage that scales a, and b is taken off afterwards: 36 % of 1000 is
// 360, less 60 gives 300. A difference below zero turns into 100, while an exact zero stays 0. In
// the last case 20,000,000 x 278 is 5,560,000,000, which needs more than 32 bits before the
// division by 100.
TEST_F(PbemRules, Player2BattlePointsFollowMissionsAndPlayer2sOwnForce) {
    const struct {
        int32_t a, b;
        int mission0, mission1;
        int32_t expected;
    } cases[] = {
        {1000, 300, MISSION_ADVANCE, MISSION_ADVANCE, 700}, // meeting engagement: a - b
        {1000, 1000, MISSION_ADVANCE, MISSION_ADVANCE, 0},
        {1000, 1001, MISSION_ADVANCE, MISSION_ADVANCE, 100}, // b above p
        {1000, 0, MISSION_ASSAULT, MISSION_DEFEND, 360},     // Defend 36 %
        {1000, 60, MISSION_ASSAULT, MISSION_DEFEND, 300},
        {1000, 361, MISSION_ASSAULT, MISSION_DEFEND, 100},
        {1000, 0, MISSION_DEFEND, MISSION_ASSAULT, 2780}, // Assault 278 %
        {1000, 0, MISSION_DELAY, MISSION_ADVANCE, 2000},  // advance against delay: 200 %
        {1000, 0, MISSION_ADVANCE, MISSION_DELAY, 500},
        {999, 0, MISSION_ASSAULT, MISSION_DEFEND, 359},           // the fraction is dropped
        {20000000, 0, MISSION_DEFEND, MISSION_ASSAULT, 55600000}, // no overflow in the product
    };
    for (const auto& c : cases)
        EXPECT_EQ(PbemPlayer2BattlePoints(c.a, c.b, c.mission0, c.mission1), c.expected)
            << c.a << " " << c.b << " missions " << c.mission0 << "/" << c.mission1;
}

// Player 1's counts sit in the even words 4 to 12 and player 2's in the odd words 5 to 13, both
// from worst to best. A result r goes to word 8 + 2r for player 1 and word 9 - 2r for player 2: 2
// gives words 12 and 5, -1 gives 6 and 11.
TEST_F(PbemRules, EachResultCountsForPlayer1AndItsMirrorForPlayer2) {
    const struct {
        int result, word1, word2;
    } cases[] = {{2, 12, 5}, {1, 10, 7}, {0, 8, 9}, {-1, 6, 11}, {-2, 4, 13}};
    for (const auto& c : cases) {
        ResetGameState();
        gScenario.results[0] = static_cast<int16_t>(c.result);
        gScenario.results[1] = static_cast<int16_t>(-c.result);
        // Starting from 3 shows that the count is added to and not overwritten: this word must
        // reach 4 while player 2's goes from 0 to 1.
        gScenario.results[c.word1] = 3;
        CountPbemBattleResult(1);
        for (int k = 4; k <= 13; ++k) {
            const int expected = k == c.word1 ? 4 : (k == c.word2 ? 1 : 0);
            EXPECT_EQ(+gScenario.results[k], expected) << "result " << c.result << " word " << k;
        }
        EXPECT_EQ(+gScenario.results[3], 0) << "the battles fought are the driver's";
    }
}

TEST_F(PbemRules, NoCountWithoutTheFlagOrForAResultOutOfRange) {
    for (int result : {2, 3, -3, 99}) {
        ResetGameState();
        gScenario.results[0] = static_cast<int16_t>(result);
        // Result 2 is valid and goes in with the flag at 0; 3, -3 and 99 go in with the flag at 1.
        // Each case so has a single reason not to count.
        CountPbemBattleResult(result == 2 ? 0 : 1);
        for (int k = 4; k <= 13; ++k)
            EXPECT_EQ(+gScenario.results[k], 0) << "result " << result;
    }
    // The last case counted nothing, so word 9 is still 0 here. A draw adds to words 8 and 9, and
    // each stops on its own: the full word 8 stays put and does not wrap to a negative count,
    // while word 9 still rises.
    gScenario.results[0] = 0;
    gScenario.results[8] = INT16_MAX;
    CountPbemBattleResult(1);
    EXPECT_EQ(+gScenario.results[8], INT16_MAX) << "a count stops at its largest value";
    EXPECT_EQ(+gScenario.results[9], 1);
}

// The step, in hundredths of a month, is added to the accumulator; whole hundreds move the date
// and the rest is kept. From 12/80, 60 + 150 = 210 moves two months to 2/81 and leaves 10. The
// rest is kept past the end too: 99 + 33 = 132 leaves 32.
TEST_F(PbemRules, TheDateMovesByTheStepAndEndsPastTheEndDate) {
    const struct {
        const char* name;
        int month, year, step, accumulator, endMonth, endYear;
        int wantMonth, wantYear, wantAccumulator;
    } cases[] = {
        {"a third of a month", 5, 74, 33, 0, 6, 74, 5, 74, 33},
        {"three thirds stay below a month", 5, 74, 33, 66, 6, 74, 5, 74, 99},
        {"a whole month", 5, 74, 50, 50, 6, 74, 6, 74, 0},
        {"past the end month", 6, 74, 33, 99, 6, 74, 126, 126, 32},
        {"step 0 never moves", 6, 74, 0, 0, 6, 74, 6, 74, 0},
        {"a year ends", 12, 80, 150, 60, 6, 90, 2, 81, 10},
        {"past the end year", 12, 80, 100, 0, 12, 80, 126, 126, 0},
        {"past 2025", 12, 125, 100, 0, 12, 125, 126, 126, 0},
    };
    for (const auto& c : cases) {
        ResetGameState();
        ScenarioRec& s = gScenario;
        s.month = static_cast<uint8_t>(c.month);
        s.year = static_cast<uint8_t>(c.year);
        s.campSettings[3] = static_cast<int16_t>(c.endMonth);
        s.campSettings[4] = static_cast<int16_t>(c.endYear);
        s.campSettings[5] = static_cast<int16_t>(c.step);
        s.campSettings[6] = static_cast<int16_t>(c.accumulator);
        AdvancePbemCampaignDate();
        // Year 126, one past 2025, stands for a campaign that is over, so the month is left out of
        // the comparison.
        if (c.wantYear == 126) {
            EXPECT_EQ(+s.year, 126) << c.name;
        } else {
            EXPECT_EQ(+s.month, c.wantMonth) << c.name;
            EXPECT_EQ(+s.year, c.wantYear) << c.name;
        }
        EXPECT_EQ(+s.campSettings[6], c.wantAccumulator) << c.name;
    }
}

TEST_F(PbemRules, ScoresWeighTheCountsOneToFive) {
    // Player 1: 2 decisive victories and 1 marginal defeat; player 2 the mirror.
    gScenario.results[12] = 2;
    gScenario.results[6] = 1;
    gScenario.results[5] = 2;
    gScenario.results[11] = 1;
    // The weights run from 1 for a decisive defeat to 5 for a decisive victory: 2 x 5 + 1 x 2 = 12
    // here, and 2 x 1 + 1 x 4 = 6 for player 2.
    EXPECT_EQ(PbemCampaignScore(0), 12);
    EXPECT_EQ(PbemCampaignScore(1), 6);
    ResetGameState();
    gScenario.results[8] = 3;
    gScenario.results[9] = 3;
    EXPECT_EQ(PbemCampaignScore(0), PbemCampaignScore(1));
    // 16-bit arithmetic: 13,108 decisive victories wrap past 65,535.
    gScenario.results[12] = 13108;
    // Word 8 still holds the three draws from above, worth 9. 65,540 + 9 = 65,549, and less 65,536
    // the score is 13.
    EXPECT_EQ(PbemCampaignScore(0), static_cast<uint16_t>(13108 * 5 + 9));
    EXPECT_STREQ(PbemResultName(-2), "Decisive defeat");
    EXPECT_STREQ(PbemResultName(2), "Decisive victory");
    EXPECT_STREQ(PbemResultName(3), "-");
}

// A start year that passes the end takes the end along, but a start month stepping past the end
// stays where it was. An end that wraps to before the start pulls the start back. The month
// buttons wrap within their year and leave the year alone.
TEST_F(PbemRules, DateButtonsWrapTheirValueThenClampToThePlayersPeriod) {
    // GB against Russia may fight in any month of 1946..2025; nation 57 only from March 1992.
    const struct {
        const char* name;
        int id, nation2;
        PbemCampaignDates before, after;
    } cases[] = {
        {"start year + 1 at 2025 wraps", 230, 11, {5, 125, 6, 125}, {5, 46, 6, 125}},
        {"... and clamps to a later nation", 230, 57, {5, 125, 6, 125}, {3, 92, 6, 125}},
        {"start year - 1 at 1946 passes the end", 229, 11, {5, 46, 6, 80}, {5, 125, 5, 125}},
        {"start decade + 10 at 2020", 228, 11, {5, 120, 6, 125}, {5, 46, 6, 125}},
        {"end decade - 10 at 1950", 237, 11, {5, 46, 6, 50}, {5, 46, 6, 125}},
        {"start month + at December", 212, 11, {12, 74, 12, 75}, {1, 74, 12, 75}},
        {"end month - at January", 201, 11, {1, 74, 1, 75}, {1, 74, 12, 75}},
        {"start month + past the end month", 212, 11, {6, 74, 6, 74}, {6, 74, 6, 74}},
        {"start month - keeps the end", 211, 11, {6, 74, 6, 74}, {5, 74, 6, 74}},
        {"end month - before the start month, unclamped", 201, 11, {6, 74, 6, 74}, {6, 74, 6, 74}},
        {"end month + wraps before the start", 202, 11, {6, 74, 12, 74}, {1, 74, 1, 74}},
    };
    for (const auto& c : cases) {
        gCampaignNation[0] = 7;
        gCampaignNation[1] = gCampaignNation[2] = gCampaignNation[3] = static_cast<int16_t>(c.nation2);
        PbemCampaignDates d = c.before;
        EXPECT_TRUE(ApplyPbemDateButton(c.id, d)) << c.name;
        EXPECT_EQ(d.startMonth, c.after.startMonth) << c.name;
        EXPECT_EQ(d.startYear, c.after.startYear) << c.name;
        EXPECT_EQ(d.endMonth, c.after.endMonth) << c.name;
        EXPECT_EQ(d.endYear, c.after.endYear) << c.name;
    }
    PbemCampaignDates d{5, 74, 6, 74};
    EXPECT_FALSE(ApplyPbemDateButton(300, d));
    // The nations are a global of their own, so they are zeroed here to keep the last case from
    // reaching later tests.
    for (int16_t& n : gCampaignNation)
        n = 0;
}

} // namespace
