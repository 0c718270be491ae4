// The battle tally on a prepared battle, the result codes, and the report screen's printed lines.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "data/battlestate.h"
#include "flow/tally.h"
#include "data/gamestate.h"
#include "data/units.h"
#include "flowfixture.h"
#include "ui/resources.h"
#include "flow/orders.h"
#include "settings/config.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace flow_test {
namespace {

class TallyTest : public FlowTest {
  protected:
    // A cls below 0 selects the armour class, so a caller that leaves it out gets an armoured
    // unit. The row is worked out from the unit count before the add: with 4 units it is 3 + 4 %
    // 30 = 7, which spreads a side's units down its column as the count grows.
    int AddCosted(int side, int status, int cost, int cls = -1) {
        if (cls < 0) cls = ArmourClass();
        const int u = AddUnit(side, side == 0 ? 3 : 30, 3 + gUnitCount % 30, status);
        gUnit[u].cost = static_cast<uint16_t>(cost);
        gUnit[u].unitClass = static_cast<uint8_t>(cls);
        return u;
    }
    static int ArmourClass() {
        for (int c = 0; c < 256; ++c)
            if (gClassCategory[c] == CAT_ARMOUR && gClassMobility[c] != MOVE_AIR) return c;
        return -1;
    }
    // Returns the first air-moving class outside the excluded codes. Code 44 has to be among these
    // because PrepareBattle adds it separately, and the two air losses are expected in different
    // loss columns, 8 and 9.
    static int HelicopterLikeClass() {
        for (int c = 0; c < 256; ++c)
            if (gClassMobility[c] == MOVE_AIR && c != 44 && c != 62 && c != 214 && c != 215 && c != 223 &&
                c != 253)
                return c;
        return -1;
    }
    // The prepared battle: objectives 50 (side 0), 30 (side 1), 40 (nobody), and a mix of losses.
    void PrepareBattle() {
        // Owner 2 is neither side, so the 40 points go to nobody. The objective scores are then 50
        // to 30, which gives side 0 the field and decides what becomes of the abandoned units.
        ScenarioRec& s = gScenario;
        s.vhValue[0] = 50;
        s.vhOwner[0] = 0;
        s.vhValue[1] = 30;
        s.vhOwner[1] = 1;
        s.vhValue[2] = 40;
        s.vhOwner[2] = 2;
        AddCosted(0, UNIT_READY, 100);
        const int tank = AddCosted(0, UNIT_DESTROYED, 200);
        gUnit[tank].menLost = 4;
        const int damaged = AddCosted(1, UNIT_READY, 100);
        gUnit[damaged].damage = 30;
        const int wreckish = AddCosted(1, UNIT_READY, 100);
        // Damage above the unit's cost is capped: 500 on a unit of cost 100 gives side 0 100
        // points, while the damage of 30 above gives 30.
        gUnit[wreckish].damage = 500; // counts only its cost
        abandonedEnemy_ = AddCosted(1, UNIT_ABANDONED, 100);
        abandonedOwn_ = AddCosted(0, UNIT_ABANDONED, 100);
        gUnit[abandonedEnemy_].men = 0; // their crews have left them
        gUnit[abandonedOwn_].men = 0;
        // A destroyed unit with x at -1 must add nothing to the score or the loss columns,
        // although its cost is 100.
        const int offMap = AddCosted(1, UNIT_DESTROYED, 100);
        gLoc[offMap].x = -1;
        gUnit[offMap].hasCrew = 1;
        const int crew = AddCosted(1, UNIT_READY, 10, 54);
        gUnit[crew].oobEntry = 249;
        gUnit[crew].menLost = 3;
        const int vehicle = AddCosted(1, UNIT_DESTROYED, 100);
        gUnit[vehicle].menLost = 2;
        // Links the vehicle to its crew unit, whose lost men are then counted through the vehicle:
        // 2 + 3 = 5 for side 1. Counting the crew on its own as well would give 8.
        gUnit[vehicle].crewOf = static_cast<int16_t>(crew);
        AddCosted(0, UNIT_DESTROYED, 100, 44);
        AddCosted(0, UNIT_BURNING, 100, HelicopterLikeClass());
        // Overload points are credited to the opponent: side 0's 5 go to side 1, and side 1's 7 to
        // side 0. The timed points below stay with their own side.
        s.artilleryOverload[0] = 5;
        s.artilleryOverload[1] = 7;
        s.timedObjValue = 3;
        s.timedObjPoints[0] = 11;
        s.timedObjPoints[1] = 13;
    }
    int abandonedEnemy_ = -1, abandonedOwn_ = -1;
};

TEST_F(TallyTest, ScoresObjectivesLossesAndBonusesOfAPreparedBattle) {
    // Without this check a result of -1 would reach AddCosted as its default and quietly add
    // another armoured unit, so the loss columns would fail with no hint of the cause.
    ASSERT_GE(HelicopterLikeClass(), 0);
    PrepareBattle();
    // The keys are queued before the tally because the report opens inside TallyBattleResult and
    // waits there for Esc.
    Script("wait 30\nkey Esc\n");
    TallyBattleResult();
    const ScenarioRec& s = gScenario;
    // Side 0: objective 50, damage 30, capped damage 100, the abandoned enemy 100, the vehicle 100,
    // overload 7 owed by side 1, timed 11.
    EXPECT_EQ(+s.score[0], 50 + 30 + 100 + 100 + 100 + 7 + 11);
    // Side 1: objective 30, tank 200, fighter-bomber 100, helicopter 100, overload 5, timed 13.
    EXPECT_EQ(+s.score[1], 30 + 200 + 100 + 100 + 5 + 13);
    EXPECT_EQ(+gUnit[abandonedEnemy_].status, UNIT_DESTROYED) << "side 0 holds the field";
    EXPECT_EQ(+gUnit[abandonedOwn_].status, UNIT_ABANDONED);
    EXPECT_EQ(+s.menLostBattle[0], 4);
    EXPECT_EQ(+s.menLostBattle[1], 5) << "the vehicle counts its crew's men, the crew none of its own";
    EXPECT_EQ(+s.lossesBattle[0][1], 1);
    EXPECT_EQ(+s.lossesBattle[0][8], 1);
    EXPECT_EQ(+s.lossesBattle[0][9], 1);
    EXPECT_EQ(+s.lossesBattle[1][1], 2)
        << "the abandoned enemy and the vehicle; the off-map unit is not counted";
    // The running total equals this battle's figure because the cleared state carries no earlier
    // losses.
    EXPECT_EQ(+s.lossesTotal[1][1], 2);
    EXPECT_EQ(+s.results[0], 0) << "398 is not above 2 x 448";
    EXPECT_EQ(+s.results[1], 0);

    char line[120];
    std::snprintf(line, sizeof line, "TOTAL SCORE                    %5d                 %5d", 398, 448);
    EXPECT_TRUE(WasPrinted(line)) << line;
    // The standard score is the total without overload and timed points: 398 - 7 - 11 = 380 and
    // 448 - 5 - 13 = 430.
    std::snprintf(line, sizeof line, "Standard score:                %5d                 %5d", 380, 430);
    EXPECT_TRUE(WasPrinted(line)) << line;
    std::snprintf(line, sizeof line, "Artillery Overload points:     %5d                 %5d", 7, 5);
    EXPECT_TRUE(WasPrinted(line)) << line;
    std::snprintf(line, sizeof line, "Timed Objective points:        %5d                 %5d", 11, 13);
    EXPECT_TRUE(WasPrinted(line)) << line;
    std::snprintf(line, sizeof line, "    %5d : %5d        %5d : %5d", 4, 4, 5, 5);
    EXPECT_TRUE(WasPrinted(line)) << "men lost: " << line;
    std::snprintf(line, sizeof line, "    %5d : %5d        %5d : %5d", 1, 1, 2, 2);
    EXPECT_TRUE(WasPrinted(line)) << "AFVs: " << line;
    EXPECT_TRUE(WasPrinted("BATTLE REPORT"));
    EXPECT_TRUE(WasPrinted("       Player 1 Losses       Player 2 Losses"));
    EXPECT_TRUE(WasPrinted("Air Transports/Helos"));
    EXPECT_TRUE(WasPrinted("Player 2"));
    EXPECT_EQ(Names().back(), "RunBriefingScreen(1003)") << "a draw";
}

// With objectives at 20 each the tie goes to side 1, so side 0's abandoned unit is lost to it and
// becomes destroyed.
TEST_F(TallyTest, EqualObjectiveScoresGiveTheFieldToSideOne) {
    gScenario.vhValue[0] = 20;
    gScenario.vhOwner[0] = 0;
    gScenario.vhValue[1] = 20;
    gScenario.vhOwner[1] = 1;
    const int own = AddCosted(0, UNIT_ABANDONED, 100);
    Script("wait 30\nkey Esc\n");
    TallyBattleResult();
    EXPECT_EQ(+gUnit[own].status, UNIT_DESTROYED);
}

// The preset 77 shows that the tally returns before it resets or adds anything. No keys are
// scripted, since no screen opens.
TEST_F(TallyTest, AQuitGameLeavesEveryCounterAsItWas) {
    PrepareBattle();
    gScenario.score[0] = 77;
    gGameQuit = 1;
    TallyBattleResult();
    EXPECT_EQ(+gScenario.score[0], 77);
    EXPECT_TRUE(calls_.empty()) << "no report";
}

TEST_F(TallyTest, ASuspendedBattleIsTalliedWithoutItsReport) {
    PrepareBattle();
    gGameEndedByPlayer = 1;
    TallyBattleResult();
    EXPECT_EQ(+gScenario.score[0], 398);
    EXPECT_EQ(IndexOf("ShowBattleReport(0)"), -1);
}

// No units or objectives are set up, so the scores come from the forced code. 2000 is above 2 x
// 500 but not above 8 x 500, hence -1 for side 0. The code is cleared so that it cannot decide a
// later battle too.
TEST_F(TallyTest, AForcedDebugResultSetsTheScoresAndIsCleared) {
    gCheatOn = 1;
    gEndBattleCode = 4;
    Script("wait 30\nkey Esc\n");
    TallyBattleResult();
    EXPECT_EQ(+gScenario.score[0], 500);
    EXPECT_EQ(+gScenario.score[1], 2000);
    EXPECT_EQ(gEndBattleCode, 0);
    EXPECT_EQ(+gScenario.results[0], -1);
}

TEST_F(TallyTest, APbemCampaignReportHasOnlyContinue) {
    gCampNum = 5;
    // The report is called directly, without a tally, so it shows the figures of the cleared
    // state.
    Script("wait 30\nkey Esc\n");
    ShowBattleReport();
    EXPECT_TRUE(WasPrinted("Continue"));
    EXPECT_FALSE(WasPrinted("Player 1"));
    EXPECT_FALSE(WasPrinted("View Map"));
    EXPECT_EQ(Names().back(), "RunCampaignBriefing(1)");
}

// Every line of the report, printed with the game's own fonts, ends inside the 640 x 480 panel
// and inside the screen, at every screen size and with the widest figures and nation names.
struct PrintedExtent {
    std::string text;
    int left, right; // relative to the panel (the whole-screen pane), right exclusive
    int screenRight;
};
// Global because the text hook has no parameter through which a test could pass its own list.
std::vector<PrintedExtent> gExtents;
void RecordExtent(const PaneRec* pane, int x, int, const uint8_t*, const char* text) {
    // Text in other panes is skipped, as its x is relative to those panes and cannot be held
    // against the 640 panel width.
    if (pane == nullptr || text == nullptr || pane != PaneAt(PANE_SCREEN)) return;
    // Measured while the line is being drawn, with the font selected at that moment. A line at x
    // 600 that is 40 wide has right 640 and still fits.
    const int width = TextWidth(text);
    gExtents.push_back({text, x, x + width, pane->x1 + x + width});
}

TEST_F(TallyTest, EveryLineOfTheReportEndsInsideThePanelAtEveryScreenSize) {
    namespace fs = std::filesystem;
    // The fonts must be in place before LoadGameFonts runs below. Overwriting is needed because
    // copy_file throws when a font of that name already exists.
    for (const auto& font : fs::directory_iterator(fs::path(ZK_TEST_GAME_DIR) / "game data" / "fonts"))
        fs::copy_file(font.path(), fs::path("game data/fonts") / font.path().filename(),
                      fs::copy_options::overwrite_existing);
    ScenarioRec& s = gScenario;
    s.nation[0] = s.nation[1] = 57; // the longest nation name
    for (int side = 0; side < 2; ++side) {
        s.score[side] = 99999;
        s.artilleryOverload[side] = 99999;
        s.timedObjPoints[side] = 99999;
        s.menLostBattle[side] = 99999;
        s.menLost[side] = 32767;
        for (int c = 0; c < 10; ++c)
            s.lossesBattle[side][c] = s.lossesTotal[side][c] = 99999;
    }
    s.timedObjValue = 30;
    const int sizes[][2] = {{640, 480}, {800, 600}, {1024, 768}, {1280, 1024}};
    for (int largeFont = 0; largeFont < 2; ++largeFont) {
        // Set before the fonts are loaded, so that each pass loads and measures with its own
        // setting.
        gUseLargeFont = static_cast<uint8_t>(largeFont);
        ASSERT_EQ(LoadGameFonts(), 0);
        SelectFont(gDefaultFont);
        for (const auto& size : sizes) {
            UseScreenSize(size[0], size[1]);
            ASSERT_EQ(gScreenWidth, size[0]);
            gExtents.clear();
            gTextDrawHook = RecordExtent;
            Script("wait 30\nkey Esc\n");
            ShowBattleReport();
            gTextDrawHook = nullptr;
            // An empty list would pass the loop below without checking a single line.
            ASSERT_GT(gExtents.size(), 20u);
            for (const PrintedExtent& e : gExtents) {
                EXPECT_GE(e.left, 0) << e.text;
                EXPECT_LE(e.right, 640)
                    << size[0] << "x" << size[1] << " font " << largeFont << ": " << e.text;
                EXPECT_LE(e.screenRight, gScreenWidth) << e.text;
            }
        }
    }
    // These globals outlive the test, so they are put back for the tests that follow.
    gUseLargeFont = 0;
    UseScreenSize(640, 480);
}

struct ResultCase {
    uint32_t t0, t1;
    int r0;
};
class ResultCodeTest : public ::testing::TestWithParam<ResultCase> {};

TEST_P(ResultCodeTest, FromTheTotals) {
    // 9 lies outside the result range of -2 to 2, so an output left unwritten fails the checks.
    int16_t r0 = 9, r1 = 9;
    ComputeBattleResults(GetParam().t0, GetParam().t1, &r0, &r1);
    EXPECT_EQ(r0, GetParam().r0) << GetParam().t0 << " : " << GetParam().t1;
    EXPECT_EQ(r1, -GetParam().r0);
}
// The rows sit at the edges of the rules. Exactly twice, 200 to 100, is still a draw, while 201
// wins by 1. For side 1 the higher step starts above 8 x 100 = 800, so 801 gives -2. Against 0 a
// single point is above any multiple and gives 2, but 0 to 0 is a draw.
INSTANTIATE_TEST_SUITE_P(Table, ResultCodeTest,
                         ::testing::Values(ResultCase{1000, 125, 2},  // above 7.99 x 125 = 998.75
                                           ResultCase{125, 1000, -1}, // not above 8 x 125
                                           ResultCase{100, 801, -2}, ResultCase{201, 100, 1},
                                           ResultCase{200, 100, 0}, ResultCase{100, 150, 0},
                                           ResultCase{0, 0, 0}, ResultCase{1, 0, 2}));

} // namespace
} // namespace flow_test
