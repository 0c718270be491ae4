// The layout tour of a battle's set-up and end: the security menu and its password prompts, each
// screen run at every screen size with the widest names its fields hold, its texts, buttons and
// pictures checked where they land.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/flowstate.h"
#include "data/gamestate.h"
#include "data/pbemsecurity.h"
#include "frontend/securitymenu.h"
#include "platform/sys.h"
#include "screenfixture.h"
#include "support/layoutcheck.h"
#include "support/layouttour.h"
#include "ui/screen.h"

namespace {

using layout_tour::TourStep;

struct Size {
    int width, height;
};

// The sizes of the tour: the common ones and the widest the configuration offers.
constexpr Size kSizes[] = {{640, 480}, {800, 600}, {1024, 768}, {1280, 1024}, {3840, 2160}};

// The nation of the longest name.
constexpr int kLongestNation = 57;

class ScreenLayout : public screen_test::ScreenTest {
  protected:
    void TearDown() override {
        layout_check::StopLayoutRecording();
        SetHeadlessDesktopSize(1920, 1080);
        ScreenTest::TearDown();
    }
    void Tour(const std::vector<TourStep>& steps, void (*run)(), const std::string& name) {
        for (const Size& s : kSizes) {
            SetHeadlessDesktopSize(s.width > 1920 ? s.width : 1920, s.height > 1080 ? s.height : 1080);
            UseScreenSize(s.width, s.height);
            if (HasFatalFailure()) return;
            layout_tour::RunTour(steps, run, name);
        }
    }
};

// Player 1 of the longest nation sets a password of the widest letters, then is asked for it.
void RunSecurityAndPrompt() {
    gComputerSide = 2;
    gCampNum = 0;
    gPBEMMode = 0;
    gGameQuit = 0;
    gPbemSlot = -1;
    gScenario.nation[0] = kLongestNation;
    gScenario.nation[1] = kLongestNation;
    SecurityMenu(0);
    AskPlayerPassword(0);
}

const std::vector<TourStep> kSecurity = {
    {"security menu", "wait 300"},
    {"security menu, password typed", "click 320 189 | text WWWWWWWWW | key Enter | move 600 460"},
    {"password prompt", "click 320 299 | wait 300"},
    {"password prompt, password typed", "text WWWWWWWWW"},
    {"after the password prompt", "key Enter | wait 2100", false},
};

TEST_F(ScreenLayout, SecurityMenuAndPasswordPrompt) {
    Tour(kSecurity, RunSecurityAndPrompt, "security");
}

} // namespace
