// The PBEM CAMPAIGN SET UP screen run headless on the generated game data: CONTINUE at once
// gives the default campaign, the buttons keep their limits and cycles, and every control and
// text lies where the 640 x 480 layout puts it.
#include <gtest/gtest.h>

#include <string>

#include "data/battlestate.h"
#include "campaign/campsetup.h"
#include "campaign/pbemsetup.h"
#include "data/gamestate.h"
#include "frontend/flaggrid.h"
#include "reference/referencefixture.h"

namespace reference_test {
namespace {

class PbemSetupTest : public ReferenceTest {
  protected:
    void TearDown() override {
        gGameQuit = 0;
        ReferenceTest::TearDown();
    }
    // A press of the button whose top left corner the layout puts at (x, y).
    std::string Press(int x, int y, int times = 1) const {
        std::string script;
        for (int k = 0; k < times; ++k)
            script += ClickAt(x + 3, y + 3);
        return script;
    }
};

TEST_F(PbemSetupTest, ContinueAtOnceGivesTheDefaultCampaign) {
    gScenario.campSettings[0] = 77; // an earlier game's words are cleared
    gScenario.menLost[1] = 9;
    Script("wait 50\nshot pbemsetup.png\n" + Press(477, 415));
    EXPECT_EQ(PbemCampaignSetupScreen(), 1);
    const ScenarioRec& s = gScenario;
    EXPECT_EQ(+s.campStarted, 5);
    EXPECT_EQ(+s.campNation[0], 7) << "GB";
    for (int k = 1; k < 4; ++k)
        EXPECT_EQ(+s.campNation[k], 11) << "Russia in word " << k;
    const int want[7] = {3, 5, 74, 6, 74, 33, 0}; // one month x 100 / 3 battles
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(+s.campSettings[k], want[k]) << "word " << k;
    EXPECT_EQ(+s.month, 5);
    EXPECT_EQ(+s.year, 74);
    EXPECT_EQ(+s.difficulty, 0);
    EXPECT_EQ(+s.locationPreset, 999);
    EXPECT_EQ(+s.timedObjValue, 0);
    EXPECT_EQ(+s.menLost[1], 0);
    EXPECT_EQ(gComputerSide, 2);
    EXPECT_EQ(+gEmail.savedValid, 1);
    EXPECT_EQ(+gEmail.savedComputerSide, 2);

    // What the player saw when pressing CONTINUE.
    ASSERT_EQ(ClickShots().size(), 1u);
    for (const char* text : {"PBEM CAMPAIGN SET UP", "May 1974", "June 1974", "Normal", "PLAYER 1",
                             "PLAYER 2", "START DATE", "END DATE", "BATTLES", "DIFFICULTY LEVEL"})
        EXPECT_TRUE(WasPrinted(text)) << text;
    const Printed* title = First("PBEM CAMPAIGN SET UP");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->x1, dx_ + 237);
    EXPECT_EQ(title->colour, 14);
    ExpectAllTextOnScreen(true);
    const struct {
        int id, x, y;
        const char* tooltip;
    } buttons[] = {
        {CAMP_CONTINUE_ID, 477, 415, "Start this campaign"},
        {CAMP_EXIT_ID, 477, 380, "Cancel this campaign"},
        {CAMP_MAP_STYLE_ID, 477, 310, "Battle location is : Default Map"},
        {CAMP_PLAYER_BUTTON, 40, 320, "Set player 1 nationality (GB)"},
        {CAMP_PLAYER_BUTTON + 1, 90, 320, nullptr},
        {CAMP_BATTLES_UP, 220, 386, "Increase number of battles."},
        {CAMP_TIMED_OBJECTIVES_ID, 220, 430, "Timed Objectives are OFF.  Press to change settings."},
        {212, 299, 326, "Next Month"},
        {201, 299, 397, "Previous Month"},
    };
    for (const auto& b : buttons) {
        const ButtonShot* shot = ButtonAtClick(0, b.id);
        ASSERT_NE(shot, nullptr) << b.id;
        EXPECT_EQ(shot->x1, dx_ + b.x) << b.id;
        EXPECT_EQ(shot->y1, dy_ + b.y) << b.id;
        EXPECT_LE(shot->x2, dx_ + 640) << b.id;
        EXPECT_LE(shot->y2, dy_ + 480) << b.id;
        if (b.tooltip != nullptr) {
            EXPECT_EQ(shot->tooltip, b.tooltip) << b.id;
        }
    }
    EXPECT_EQ(ButtonAtClick(0, CAMP_PLAYER_BUTTON + 2), nullptr) << "two players only";
    EXPECT_EQ(ButtonAtClick(0, CAMP_BATTLES_UP_TEN), nullptr) << "battles in steps of 1 only";
    // The flag grid at the start date: GB in the first row; Rhodesia (to 4/80) in the place that
    // Georgia takes from 5/91.
    const ButtonShot* gb = ButtonAtClick(0, FlagButtonId(7));
    ASSERT_NE(gb, nullptr);
    EXPECT_EQ(gb->x1, dx_ + 140);
    EXPECT_EQ(gb->y1, dy_ + 36);
    EXPECT_NE(ButtonAtClick(0, FlagButtonId(86)), nullptr);
    EXPECT_EQ(ButtonAtClick(0, FlagButtonId(93)), nullptr);
    // The picture behind: the title's ink on the frame that was presented.
    EXPECT_GT(CountFramePixels(title->x1, title->y1, title->x2, title->y2, 14), 0);
}

TEST_F(PbemSetupTest, ButtonsKeepTheirLimitsAndCycles) {
    std::string script = "wait 50\n";
    script += Press(220, 397, 2);  // battles - 1 at 3 does nothing
    script += Press(220, 386, 25); // + 1 stops at 21
    script += Press(257, 326, 5);  // difficulty + 1 stops at 3
    script += Press(220, 430, 12); // timed objectives 3, 6 .. 30, 0, 3
    script += Press(477, 310, 7);  // map style 0 .. 4, 999, 0
    script += Press(477, 415);
    Script(script);
    EXPECT_EQ(PbemCampaignSetupScreen(), 1);
    EXPECT_EQ(+gScenario.campSettings[0], 21);
    EXPECT_EQ(+gScenario.difficulty, 3);
    EXPECT_EQ(+gScenario.timedObjValue, 3);
    EXPECT_EQ(+gScenario.locationPreset, 0);
    EXPECT_EQ(+gScenario.campSettings[5], 100 / 21) << "one month over 21 battles";
    EXPECT_TRUE(WasPrinted("Hardest=repair-20%"));
    EXPECT_TRUE(WasPrinted("Timed Objectives - 30"));
    EXPECT_TRUE(WasPrinted("Desert")) << "the style's location name on its button";
}

TEST_F(PbemSetupTest, ExitLeavesWithoutStartingTheCampaign) {
    Script("wait 50\n" + Press(477, 380));
    EXPECT_EQ(PbemCampaignSetupScreen(), 0);
    EXPECT_EQ(+gScenario.campStarted, 0);
    EXPECT_EQ(gGameQuit, 1);
}

} // namespace
} // namespace reference_test
