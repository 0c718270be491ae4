// The player nationality picker: the flags of the date with full names, the chosen flag, EXIT and
// CONTINUE, the Chechnya flag from May 2000, and the encyclopaedia's use of it.
#include <gtest/gtest.h>

#include <string>

#include "frontend/nationpicker.h"
#include "data/gamestate.h"
#include "data/oob.h"
#include "data/units.h"
#include "frontend/encyclopaedia.h"
#include "frontend/flaggrid.h"
#include "referencefixture.h"

namespace reference_test {
namespace {

// These tests click flags at fixed places in the grid, so they need the real grid and are skipped
// without it. Checks that do without flags are in PickerFrameTest, which always runs.
class NationPickerTest : public ReferenceTest {
  protected:
    void SetUp() override {
        ReferenceTest::SetUp();
        // Until the set-up screens' flag grid is built, its stand-in shows no flags.
        if (FlagButtonName(12)[0] == 0)
            GTEST_SKIP() << "the flag grid of the set-up screens is not built yet";
        // A skip returns before this point and the test body is not run, so the scenario is set
        // only for tests that go on.
        gScenario.nation[0] = 12;
        gScenario.nation[1] = 11;
        gScenario.month = 6;
        gScenario.year = 85;
    }
    // A click on a nation's flag at its place in the grid of the 640 x 480 layout.
    std::string Flag(int column, int row) const {
        // Columns are an even 45 apart, but the row steps are 29 and once 30, so the rows need a
        // table. Column and row count from 0, and the added 8 puts the click inside the flag:
        // Flag(5, 0) clicks at 283, 44.
        static const int kRowY[8] = {36, 65, 94, 123, 152, 182, 211, 240};
        return ClickAt(50 + 45 * column + 8, kRowY[row] + 8);
    }
    // Both buttons belong to the picker and are not at the places of the encyclopaedia's buttons.
    std::string Exit() const { return ClickAt(467, 368); }
    std::string Continue() const { return ClickAt(467, 413); }
};

// The picker's own parts, which need no flag grid.
class PickerFrameTest : public ReferenceTest {};

TEST_F(PickerFrameTest, TheChosenFlagExitAndContinueWithTheirTextsAndEscDoesNothing) {
    gScenario.nation[0] = 12;
    gScenario.nation[1] = 11;
    Script("wait 100\nkey Esc\nwait 50\n" + MoveTo(300, 300) + ClickAt(467, 368));
    // The argument counts sides from 0 while the texts count players from 1, so side 1 is shown as
    // Player 2. EXIT returns the nation the side had on entry.
    EXPECT_EQ(PlayerNationalityScreen(1), 11);
    ASSERT_EQ(ClickShots().size(), 1u) << "Esc left nothing";
    const ButtonShot* chosen = ButtonAtClick(0, PICKER_CHOSEN_ID);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->x1 - dx_, 299);
    EXPECT_EQ(chosen->y1 - dy_, 350);
    EXPECT_EQ(chosen->tooltip, "Player 2 nationality is " + std::string(NationName(11)));
    const ButtonShot* exit = ButtonAtClick(0, PICKER_EXIT_ID);
    const ButtonShot* go = ButtonAtClick(0, PICKER_CONTINUE_ID);
    ASSERT_TRUE(exit && go);
    EXPECT_EQ(exit->label, "EXIT");
    EXPECT_EQ(exit->x1 - dx_, 457);
    EXPECT_EQ(exit->y1 - dy_, 360);
    EXPECT_EQ(go->label, "CONTINUE");
    EXPECT_EQ(go->y1 - dy_, 405);
    EXPECT_EQ(go->tooltip, "Pick natonality " + std::string(NationName(11)));
    EXPECT_LE(go->x2, dx_ + 640);
    const Printed* title = First("PLAYER NATIONALITY");
    ASSERT_NE(title, nullptr);
    EXPECT_LE(title->y2 - dy_, 350) << "above the chosen flag";
    // The full names of the hover texts.
    struct Name {
        int nation;
        const char* name;
    };
    for (const Name& n :
         {Name{7, "Great Britain"}, Name{12, "USA"}, Name{13, "USMC"}, Name{19, "North Korea"},
          Name{20, "South Korea"}, Name{23, "North Vietnam"}, Name{24, "South Vietnam"},
          Name{36, "East Germany"}, Name{57, "Bosnia-Herzegovina"}})
        EXPECT_STREQ(PickerNationName(n.nation), n.name);
    // A nation without a longer name here keeps its usual one.
    EXPECT_STREQ(PickerNationName(11), NationName(11));
    ExpectAllTextOnScreen(true);
}

TEST_F(NationPickerTest, FlagsOfTheDateWithFullNamesAndTheChosenNation) {
    struct Case {
        int month, year;
        bool southVietnam; // 24, window 1/1948 .. 4/1975
    };
    // The two dates lie one month to either side of the window's last month, so the flag must be
    // there in the first case and gone in the second.
    const Case cases[] = {{3, 75, true}, {5, 75, false}};
    for (const Case& c : cases) {
        gScenario.month = static_cast<uint8_t>(c.month);
        gScenario.year = static_cast<uint8_t>(c.year);
        // The records of the first case would otherwise still be there when the second expects
        // exactly one click.
        const_cast<std::vector<ClickShot>&>(ClickShots()).clear();
        Script("wait 100\n" + MoveTo(300, 300) + Exit());
        EXPECT_EQ(PlayerNationalityScreen(0), 12);
        ASSERT_EQ(ClickShots().size(), 1u);
        EXPECT_EQ(ButtonAtClick(0, FlagButtonId(24)) != nullptr, c.southVietnam) << c.month << "/" << c.year;
        // Flag 72 is expected to come and go with flag 24 at both dates.
        EXPECT_EQ(ButtonAtClick(0, FlagButtonId(72)) != nullptr, c.southVietnam) << c.month << "/" << c.year;
        const ButtonShot* usa = ButtonAtClick(0, FlagButtonId(12));
        ASSERT_NE(usa, nullptr);
        EXPECT_EQ(usa->x1 - dx_, 50);
        EXPECT_EQ(usa->y1 - dy_, 36);
        EXPECT_EQ(usa->tooltip, "USA");
        EXPECT_EQ(ButtonAtClick(0, FlagButtonId(11))->tooltip, PickerNationName(11));
        EXPECT_EQ(ButtonAtClick(0, PICKER_CHOSEN_ID)->tooltip,
                  "Player 1 nationality is " + std::string(NationName(12)));
        EXPECT_EQ(ButtonAtClick(0, PICKER_EXIT_ID)->tooltip, "Cancel this selection");
        EXPECT_EQ(ButtonAtClick(0, PICKER_CONTINUE_ID)->tooltip,
                  "Pick natonality " + std::string(NationName(12)));
    }
    EXPECT_TRUE(WasPrinted("PLAYER NATIONALITY"));
    ExpectAllTextOnScreen(true);
}

TEST_F(NationPickerTest, ClicksChooseExitRestoresAndContinueKeeps) {
    // Russia (column 5 of row 1), then Canada (column 6): EXIT gives the entry value back.
    Script("wait 100\n" + Flag(5, 0) + Flag(6, 0) + MoveTo(300, 300) + Exit());
    EXPECT_EQ(PlayerNationalityScreen(0), 12);
    EXPECT_EQ(gScenario.nation[0], 12);
    // A flag click takes effect at once. The last record, made before EXIT acts, still shows
    // nation 30 as chosen, and only EXIT puts 12 back.
    ASSERT_EQ(ClickShots().size(), 3u);
    EXPECT_EQ(ButtonAtClick(2, PICKER_CHOSEN_ID)->tooltip,
              "Player 1 nationality is " + std::string(NationName(30)));
    // Player 2 keeps what CONTINUE confirms.
    Script("wait 100\n" + Flag(2, 0) + MoveTo(300, 300) + Continue());
    // The third flag of the top row is nation 7. CONTINUE both returns it and stores it for side
    // 1, and side 0 must stay as it was.
    EXPECT_EQ(PlayerNationalityScreen(1), 7);
    EXPECT_EQ(gScenario.nation[1], 7);
    EXPECT_EQ(gScenario.nation[0], 12);
}

TEST_F(NationPickerTest, TheChechnyaFlagGivesGeorgiaFromMay2000) {
    struct Case {
        int month, year, nation;
    };
    // Year 100 is 2000. The same flag gives nation 70 in April and 93 from May, so the result
    // depends on the date and not only on the place clicked.
    const Case cases[] = {{4, 100, 70}, {5, 100, 93}};
    for (const Case& c : cases) {
        gScenario.month = static_cast<uint8_t>(c.month);
        gScenario.year = static_cast<uint8_t>(c.year);
        // CONTINUE of the first case left its choice in the scenario, so both cases start again
        // from nation 12.
        gScenario.nation[0] = 12;
        Script("wait 100\n" + Flag(7, 3) + MoveTo(300, 300) + Continue());
        EXPECT_EQ(PlayerNationalityScreen(0), c.nation) << c.month << "/" << c.year;
    }
}

TEST_F(NationPickerTest, TheEncyclopaediaViewsAnotherNationAndGivesSide0sBack) {
    // The flag button, Russia, CONTINUE; then EXIT of the encyclopaedia.
    Script("wait 200\n" + ClickAt(340, 92) + "wait 100\n" + Flag(5, 0) + MoveTo(300, 300) + Continue() +
           "wait 100\n" + MoveTo(300, 300) + ClickAt(45, 410));
    RunEncyclopaediaScreen();
    // The other nation's name shows that the choice took effect before it was undone on leaving.
    EXPECT_TRUE(WasPrinted(NationName(11)));
    EXPECT_EQ(gScenario.nation[0], 12);
    // Giving back the nation alone is not enough: the file in memory must be side 0's too, or its
    // types would be read from nation 11's file.
    EXPECT_EQ(gOobFileNum, 12) << "side 0's file loaded again";
    // The flag button, the flag, CONTINUE and EXIT. Record 3 is made before EXIT acts, so it still
    // shows the list of the nation just chosen.
    ASSERT_EQ(ClickShots().size(), 4u);
    EXPECT_NE(ButtonAtClick(3, ENC_ROW_ID), nullptr) << "Russia's types listed";
}

} // namespace
} // namespace reference_test
