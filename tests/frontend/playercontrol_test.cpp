// The SET PLAYER CONTROL screen run headless with scripted clicks: what it shows at entry, the
// saved control settings it starts from, side 1 fixed in a campaign, and a scenario started by
// two humans going on into the security menu and, with a password, the PBEM game list.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/gamestate.h"
#include "data/passwords.h"
#include "data/pbemsecurity.h"
#include "frontend/slotlists.h"
#include "data/units.h"
#include "frontend/playercontrol.h"
#include "frontend/securitymenu.h"
#include "platform/sys.h"
#include "screenfixture.h"
#include "support/layoutcheck.h"
#include "support/typedkeys.h"
#include "ui/resources.h"
#include "ui/screen.h"
#include "settings/config.h"
#include "ui/text.h"

namespace {

namespace fs = std::filesystem;

// Points of the 640 x 480 layout.
constexpr int kSide0[2] = {165, 200};
// Clicking here switches PLAYER 2 between human and computer; kSide0 does the same for PLAYER 1.
constexpr int kSide1[2] = {165, 300};
constexpr int kContinue[2] = {497, 407};
// The security menu's password line has to be clicked before the password is typed.
constexpr int kSecurityPassword[2] = {320, 189};
constexpr int kSecurityContinue[2] = {320, 299};

// Starts from a game under way, U.S. Army against Russia at turn 3, with no saved control
// settings. A test writes its whole input as a script first, because SetPlayerControlScreen
// returns only when the player has left the screen; the checks then read the globals and the
// recorded texts and buttons.
class PlayerControlTest : public screen_test::ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        gScenario.nation[0] = 12;
        gScenario.nation[1] = 11;
        // Turn and phase are not 0, so the screen leaves the phase alone. Tests of a scenario's
        // start set both to 0.
        gScenario.turn = 3;
        gScenario.phase = 4;
        gCamp = 0;
        gPbemGame = 0;
        gPbemSlot = -1;
        // Makes the screen begin with its own default, human against computer, instead of the
        // settings another run saved.
        gEmail.savedValid = 0;
    }
    void TearDown() override {
        gCamp = 0;
        gPbemGame = 0;
        ScreenTest::TearDown();
    }
    std::string Click(const int* point) const { return ClickAt(point[0], point[1]); }
    // Parks the pointer in the lower right corner, away from the hot spots of both sides.
    std::string Settle() const { return "wait 30\n" + MoveTo(600, 470); }
};

// The parameter is the screen's width and height.
class PlayerControlSizeTest : public PlayerControlTest,
                              public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(PlayerControlSizeTest, WithoutSavedSettingsSideZeroIsHumanAndSideOneTheComputers) {
    UseScreenSize(GetParam().first, GetParam().second);
    // Esc comes before the picture: if it closed the screen, the rest of the script would have
    // nothing to act on. Continue is the way out.
    Script("wait 50\nkey Esc\n" + Settle() + "shot SHOT(fresh)\n" + Click(kContinue));
    SetPlayerControlScreen(PLAYER_CONTROL_OTHER);
    ExpectEverythingOnScreen();
    EXPECT_EQ(allSnaps_.size(), 2u) << "the screen stayed after Esc";
    EXPECT_TRUE(Shown("SET PLAYER CONTROL"));
    EXPECT_TRUE(Shown("PLAYER 1"));
    EXPECT_TRUE(Shown("PLAYER 2"));
    const std::string n0 = NationName(12), n1 = NationName(11);
    EXPECT_TRUE(Shown(n0));
    EXPECT_TRUE(Shown(n1));
    // 180 is side 0's hot spot, 182 side 1's and 199 the Continue button.
    EXPECT_EQ(Tooltip(180), "Human " + n0);
    EXPECT_EQ(Tooltip(182), "Computer " + n1);
    ASSERT_NE(Button(199), nullptr);
    EXPECT_EQ(Button(199)->label, "Continue");
    EXPECT_EQ(Tooltip(199), "Continue with this Set Up");
    // gComputerSide names the side the computer plays: 0 or 1 for that side, 2 for neither, 3 for
    // both. The two gSideIsComputer flags must always agree with it.
    EXPECT_EQ(gComputerSide, 1);
    EXPECT_EQ(gSideIsComputer[0], 0);
    EXPECT_EQ(gSideIsComputer[1], 1);
    EXPECT_EQ(gEmail.savedValid, 1);
    EXPECT_EQ(gEmail.savedComputerSide, 1);
    EXPECT_EQ(gScenario.phase, 4) << "a game under way keeps its phase";
    EXPECT_EQ(gPbemGame, 0);

    // The picture: the title's glyphs on the screen, the hot spots of both sides inside it.
    const screen_test::ShotFrame shot = LoadShot("fresh");
    ASSERT_EQ(shot.width, GetParam().first);
    const screen_test::TextRec* title = FindShown("SET PLAYER CONTROL");
    ASSERT_NE(title, nullptr);
    // dx_ is the sideways shift of the 640-wide layout on a wider screen.
    EXPECT_EQ(title->x1, 67 + dx_);
    // Compares the title's box with a background pixel two columns to its left; more than 20
    // differing pixels mean that the letters were really drawn, not just recorded as text.
    EXPECT_GT(shot.CountOther(title->x1, title->y1, title->x2 + 1, title->y2 + 1,
                              shot.At(title->x1 - 2, title->y1)),
              20);
    for (int id : {180, 182}) {
        const screen_test::ButtonSnap* spot = Button(id);
        ASSERT_NE(spot, nullptr);
        EXPECT_EQ(spot->x1, 130 + dx_);
        EXPECT_LE(spot->x2, GetParam().first);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, PlayerControlSizeTest,
                         ::testing::Values(std::make_pair(640, 480), std::make_pair(1024, 768)));

TEST_F(PlayerControlTest, TheSavedSettingsChooseTheStartAndAValueOutsideTheTableGivesHumanAgainstComputer) {
    struct Case {
        int saved;
        int computerSide; // after the screen, no click
        uint8_t side0, side1;
    } const cases[] = {
        {2, 2, 0, 0}, {0, 0, 1, 0}, {1, 1, 0, 1}, {3, 3, 1, 1}, {7, 1, 0, 1}, {-1, 1, 0, 1},
    };
    for (const Case& c : cases) {
        gEmail.savedValid = 1;
        gEmail.savedComputerSide = static_cast<int16_t>(c.saved);
        // Both flags say computer, which contradicts every saved word here but 3, so a screen that
        // read the flags would fail.
        gEmail.savedSideIsComputer[0] = gEmail.savedSideIsComputer[1] = 1; // the word decides alone
        Script("wait 50\n" + Click(kContinue));
        SetPlayerControlScreen(PLAYER_CONTROL_OTHER);
        EXPECT_EQ(gComputerSide, c.computerSide) << c.saved;
        EXPECT_EQ(gSideIsComputer[0], c.side0) << c.saved;
        EXPECT_EQ(gSideIsComputer[1], c.side1) << c.saved;
        // The setting in use is saved again on leaving, so an invalid 7 is replaced by 1.
        EXPECT_EQ(gEmail.savedComputerSide, c.computerSide) << c.saved;
    }
}

TEST_F(PlayerControlTest, ClicksToggleEachSideButInACampaignSideOneStaysTheComputers) {
    // Both sides are switched from the default, which turns human against computer into computer
    // against human.
    Script("wait 50\n" + Click(kSide0) + Click(kSide1) + Settle() + Click(kContinue));
    SetPlayerControlScreen(PLAYER_CONTROL_OTHER);
    EXPECT_EQ(gComputerSide, 0) << "side 0 the computer's, side 1 human";
    EXPECT_EQ(Tooltip(180), "Computer " + std::string(NationName(12)));
    EXPECT_EQ(Tooltip(182), "Human " + std::string(NationName(11)));

    gCamp = 1;
    // The first run saved its own setting, computer against human. Without this the campaign run
    // would start from that instead of the default.
    gEmail.savedValid = 0;
    Script("wait 50\n" + Click(kSide1) + Click(kSide0) + Settle() + Click(kContinue));
    SetPlayerControlScreen(PLAYER_CONTROL_OTHER);
    // Side 0 becomes the computer's while the click on side 1 has no effect, so the computer plays
    // both: 3.
    EXPECT_EQ(gComputerSide, 3) << "only side 0 changed";
    EXPECT_EQ(gSideIsComputer[1], 1);
    EXPECT_EQ(Tooltip(182), "This Option is NOT AVAILABLE in Campaign Games");
}

TEST_F(PlayerControlTest, TwoHumansStartingAScenarioWithoutAPasswordPlayHotSeatFromPhaseThree) {
    gScenario.turn = 0;
    gScenario.phase = 0;
    // One click on side 1 makes both sides human. The second Continue belongs to the security
    // menu, which opens after the first.
    Script("wait 50\n" + Click(kSide1) + Click(kContinue) + "wait 50\n" + Click(kSecurityContinue));
    SetPlayerControlScreen(PLAYER_CONTROL_SCENARIO_START);
    EXPECT_TRUE(EverPrinted("SECURITY MENU"));
    EXPECT_EQ(gComputerSide, 2);
    EXPECT_EQ(gScenario.phase, 3);
    EXPECT_EQ(gPbemGame, 1);
    EXPECT_FALSE(fs::exists("PBEM Games")) << "nothing is written";
}

TEST_F(PlayerControlTest, WithAPasswordTheFirstPlayerSavesThePbemGameInTheList) {
    gScenario.turn = 0;
    gScenario.phase = 0;
    // After the password, the click at (340, 75) picks the first line of the game list and Enter
    // confirms it, which leads to slot 0 and the file ZkEml000.dat.
    Script("wait 50\n" + Click(kSide1) + Click(kContinue) + "wait 50\n" + Click(kSecurityPassword) +
           TypedKeysScript("Sesame<Enter>") + "wait 30\n" + Click(kSecurityContinue) + "wait 100\n" +
           ClickAt(340, 75) + "wait 30\nkey Enter\nwait 30\n");
    SetPlayerControlScreen(PLAYER_CONTROL_SCENARIO_START);
    // Typed as Sesame and accepted as sesame: the check ignores case.
    EXPECT_EQ(CheckPbemPassword(0, "sesame"), 1);
    EXPECT_EQ(gScenario.phase, 222) << "the PBEM set-up phase travels in the file";
    EXPECT_EQ(gPbemSlot, 0) << "the list names the slot";
    EXPECT_TRUE(fs::exists("PBEM Games/ZkEml000.dat"));
}

TEST_F(PlayerControlTest, LeavingThePbemListUnsavedAsksFirstAndOffersTheListAgain) {
    gScenario.turn = 0;
    gScenario.phase = 0;
    // Esc asks the question, n returns to the list, a second Esc asks again and y leaves. The
    // waits give each screen time to open before its key arrives.
    Script("wait 50\n" + Click(kSide1) + Click(kContinue) + "wait 50\n" + Click(kSecurityPassword) +
           TypedKeysScript("Sesame<Enter>") + "wait 30\n" + Click(kSecurityContinue) +
           "wait 100\nkey Esc\nwait 30\nkey n\nwait 100\nkey Esc\nwait 30\nkey y\n");
    SetPlayerControlScreen(PLAYER_CONTROL_SCENARIO_START);
    int asked = 0;
    for (const screen_test::TextRec& t : printed_)
        asked += t.text == "Leave without saving? The game is not sent. Y/N";
    EXPECT_EQ(asked, 2) << "no: the list again; yes: leave";
    // The script is used up to its last key, so the list really came back after the n and took the
    // second Esc.
    EXPECT_EQ(InputScriptFinished(), 1);
    EXPECT_FALSE(fs::exists("PBEM Games/ZkEml000.dat"));
}

TEST_F(PlayerControlTest, TheLeavingQuestionsLieWhollyInsideTheirPopUp) {
    // The question comes in whatever font the screen before it left current: the title font is
    // the widest.
    const uint8_t* kept = gFont;
    // Four fonts with two questions each: the pop-up has to be wide enough for the font in use at
    // that moment, not for one fixed font.
    for (const uint8_t* font : {gTextFont, gDefaultFont, gFontFile1, gZkFont1})
        for (const char* question : {"Leave without saving? The forces bought are lost. Y/N",
                                     "Leave without saving? The game is not sent. Y/N"}) {
            ASSERT_NE(font, nullptr);
            SelectFont(font);
            layout_check::StartLayoutRecording();
            Script("wait 30\nkey n\n");
            // The scripted n answers the question, which returns 0.
            EXPECT_EQ(AskFileQuestion(question), 0);
            int seen = 0;
            for (const layout_check::DrawItem& d : layout_check::LayoutLog()) {
                if (d.kind != layout_check::ITEM_TEXT || d.text != question) continue;
                ++seen;
                // The text must lie inside its pane from left to right, and the pane itself must
                // lie on the screen.
                EXPECT_TRUE(d.box.x1 >= d.pane.x1 && d.box.x2 <= d.pane.x2 && d.pane.x1 >= 0 &&
                            d.pane.x2 < gScreenWidth)
                    << "\"" << d.text << "\" " << layout_check::DescribeBox(d.box) << " in its pop-up "
                    << layout_check::DescribeBox(d.pane);
            }
            // Without this a question that was never drawn would pass, because the loop above
            // would have checked nothing.
            EXPECT_EQ(seen, 1) << question;
            layout_check::StopLayoutRecording();
        }
    // The loop leaves its last font selected, so the one found at the start is put back.
    SelectFont(kept);
}

// The same clicks as for a scenario start, but the caller passes PLAYER_CONTROL_OTHER: the
// security menu is skipped, no PBEM game begins, and the phase goes from 0 to 6.
TEST_F(PlayerControlTest, TwoHumansAtTurnZeroFromAnotherCallerGoToSideOnesPurchase) {
    gScenario.turn = 0;
    gScenario.phase = 0;
    Script("wait 50\n" + Click(kSide1) + Click(kContinue));
    SetPlayerControlScreen(PLAYER_CONTROL_OTHER);
    EXPECT_EQ(gScenario.phase, 6);
    EXPECT_EQ(gPbemGame, 0);
    EXPECT_FALSE(EverPrinted("SECURITY MENU"));
}

} // namespace
