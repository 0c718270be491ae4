// The main menu's MAP EDITOR button: without the separate map-editor program beside the game it
// opens the built-in MAP EDIT on a new map set up as the scenario editor sets it up, and MAP
// EDIT's Esc brings the player back to the main menu; a program that is there but does not start
// is reported in a message.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/gamestate.h"
#include "data/units.h"
#include "mapgen/hexmap.h"
#include "platform/sys.h"
#include "screenfixture.h"
#include "shell/mainmenu.h"
#include "data/battlestate.h"
#include "settings/preferences.h"
#include "support/toolkitfixture.h"

namespace {

namespace fs = std::filesystem;

constexpr int kMapGeneratorButton = 312; // on MAP EDIT's first panel page

class MapEditorButtonTest : public screen_test::ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        keptMainMenu_ = gMainMenu;
    }
    void TearDown() override {
        gMainMenu = keptMainMenu_;
        ScreenTest::TearDown();
    }
    // MAP EDITOR on the main menu, a look at MAP EDIT, Esc, then EXIT on the main menu.
    std::string OpenLookAndLeave() const {
        return "wait 100\n" + ClickAt(230, 420) + "wait 500\n" + MoveTo(300, 200) + ClickAt(612, 358) +
               "wait 100\n" + MoveTo(310, 210) + "wait 50\nkey Esc\nwait 300\n" + ClickAt(500, 420);
    }
    bool MapEditWasShown() const {
        return std::any_of(
            allSnaps_.begin(), allSnaps_.end(), [](const std::vector<screen_test::ButtonSnap>& snap) {
                return std::any_of(snap.begin(), snap.end(), [](const screen_test::ButtonSnap& b) {
                    return b.id == kMapGeneratorButton;
                });
            });
    }
    MainMenuStateRec keptMainMenu_{};
};

TEST_F(MapEditorButtonTest, OpensTheBuiltInMapEditOnANewMapAndEscGoesBackToTheMainMenu) {
    ASSERT_FALSE(fs::exists("teskmapedit.exe"));
    toolkit_test::WriteText("game data/TESKGAME.INI",
                            "[game]\nZKCPlayer0=7\nZKCPlayer1=11\nZKCScenarioMonth=4\nZKCScenarioYear=78\n");
    gMaxX = 30;
    Script(OpenLookAndLeave());
    RunMainMenu();
    EXPECT_TRUE(MapEditWasShown()) << "MAP EDIT with its MAP GENERATOR button";
    EXPECT_EQ(gInEditor, 0) << "cleared again after the editor";
    // The map it edited: the size of the preferences and the date of the game settings.
    EXPECT_EQ(gMaxX, gPref[PREF_MAP_WIDTH]);
    EXPECT_EQ(gScenario.year, 78);
    EXPECT_EQ(gScenario.month, 4);
    EXPECT_GE(std::count_if(printed_.begin(), printed_.end(),
                            [](const screen_test::TextRec& t) { return t.text == "WinZKKVL "; }),
              2)
        << "the main menu is drawn again after the editor";
}

TEST_F(MapEditorButtonTest, AMapEditorProgramThatDoesNotStartIsReported) {
    std::ofstream("teskmapedit.exe") << "not a program\n";
    Script("wait 100\n" + ClickAt(230, 420) + "wait 300\n" + ClickAt(500, 420));
    RunMainMenu();
    EXPECT_EQ(std::string(LastMessageBoxText()), "The map editor program could not be started.");
    EXPECT_FALSE(MapEditWasShown()) << "the built-in editor is for when there is no program";
}

} // namespace
