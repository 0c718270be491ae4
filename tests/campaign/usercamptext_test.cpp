// The text pages of a user campaign: the campaign's own page, the general result pages in its
// place, the silently skipped intro, Exit and Esc, and the 30-page limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "campaign/usercamp.h"
#include "data/gamestate.h"
#include "platform/sys.h"
#include "support/toolkitfixture.h"
#include "ui/text.h"

namespace {

// Holds the texts in drawing order, repeats included. Nothing but the tests' own clear() empties
// it, so a check that something was not shown means little unless the list was cleared before the
// call.
std::vector<std::string> gShown;

void RecordText(const PaneRec*, int, int, const uint8_t*, const char* text) {
    if (text != nullptr) gShown.emplace_back(text);
}

// Matches a whole drawn string, not a part of one, so the page texts in these tests are single
// short words.
bool WasShown(const std::string& text) {
    return std::find(gShown.begin(), gShown.end(), text) != gShown.end();
}

// Buttons 40 x 12: continue at (294, 422), Exit at (294, 436), the arrows at (540, 415) and (540, 435).
constexpr const char* kContinue = "wait 20\nclick 300 427\n";
// A button spans 40 x 12 from its corner, so Exit covers x 294 to 333 and y 436 to 447, and (300,
// 441) lies inside it. The continue button ends at y 433, which keeps the two clicks apart.
constexpr const char* kExit = "wait 20\nclick 300 441\n";
constexpr const char* kNext = "wait 20\nclick 550 440\n";

class UserCampTextTest : public toolkit_test::ToolkitTest {
  protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        toolkit_test::WriteFile("game data/graphics/mbtopen.shp",
                                toolkit_test::MakeShapeFile(40, 40, 12, 20));
        gShown.clear();
        gTextDrawHook = RecordText;
    }
    void TearDown() override {
        // The hook goes first, so nothing drawn during the base class's teardown is recorded.
        gTextDrawHook = nullptr;
        ToolkitTest::TearDown();
    }
};

// Slot and node are padded to three digits. A result picks its letter by counting from 'a', so 0
// gives 'a' and 4 gives 'e', while the intro has the letter 'i'.
TEST_F(UserCampTextTest, ThePathNamesSlotKindAndNode) {
    char path[64];
    UserCampaignTextPath(path, sizeof path, 3, 12, UCAMP_PAGE_INTRO);
    EXPECT_STREQ(path, "campaigns/U003i012.txt");
    UserCampaignTextPath(path, sizeof path, 3, 12, 4);
    EXPECT_STREQ(path, "campaigns/U003e012.txt");
    UserCampaignTextPath(path, sizeof path, 3, 12, 0);
    EXPECT_STREQ(path, "campaigns/U003a012.txt");
}

TEST_F(UserCampTextTest, ResultPagesFallBackToTheGeneralTextsAndIntrosWithoutAFileAreSkipped) {
    // These two calls get no input script, because with nothing to show they must return 1 without
    // waiting for a click.
    EXPECT_EQ(ShowUserCampaignText(3, 1, UCAMP_PAGE_INTRO, "Start", 1), 1) << "no intro file: nothing shown";
    EXPECT_TRUE(gShown.empty());
    EXPECT_EQ(ShowUserCampaignText(3, 1, 4, "Go On", 0), 1) << "no file and no general text either";
    EXPECT_TRUE(gShown.empty());

    toolkit_test::WriteText("scenarios/scendv.txt", "Glorious");
    Script(kContinue);
    EXPECT_EQ(ShowUserCampaignText(3, 1, 4, "Go On", 0), 1);
    EXPECT_TRUE(WasShown("Glorious"));
    EXPECT_TRUE(WasShown("Go On"));
    EXPECT_FALSE(WasShown("Exit"));

    // The general text is still on disk here, so the cleared list proves that the campaign's own
    // file takes precedence over it.
    gShown.clear();
    toolkit_test::WriteText("campaigns/U003e001.txt", "Ours");
    Script(kContinue);
    EXPECT_EQ(ShowUserCampaignText(3, 1, 4, "Go On", 0), 1);
    EXPECT_TRUE(WasShown("Ours"));
    EXPECT_FALSE(WasShown("Glorious"));

    gShown.clear();
    Script("wait 20\nkey Esc\n");
    EXPECT_EQ(ShowUserCampaignText(3, 1, 4, "Go On", 0), 1) << "Esc on a page without Exit goes on";
}

TEST_F(UserCampTextTest, AnIntroAnswersZeroOnExitOrEscAndOneOnItsButton) {
    toolkit_test::WriteText("campaigns/U003i000.txt", "Briefing");
    Script(kExit);
    EXPECT_EQ(ShowUserCampaignText(3, 0, UCAMP_PAGE_INTRO, "Start", 1), 0);
    EXPECT_TRUE(WasShown("Exit"));
    EXPECT_TRUE(WasShown("Start"));
    // Each call uses up its script, so a new one is loaded before the next. The intro file stays,
    // and only the way of leaving the page changes the answer.
    Script("wait 20\nkey Esc\n");
    EXPECT_EQ(ShowUserCampaignText(3, 0, UCAMP_PAGE_INTRO, "Start", 1), 0);
    Script(kContinue);
    EXPECT_EQ(ShowUserCampaignText(3, 0, UCAMP_PAGE_INTRO, "Start", 1), 1);
}

// The highest line number shown after the next arrow was pressed so many times.
int LastLineAfter(int nextPresses) {
    // Without this the maximum below could come from an earlier, longer walk through the pages.
    gShown.clear();
    std::string script;
    for (int k = 0; k < nextPresses; ++k)
        script += kNext;
    script += kContinue;
    LoadInputScriptText(script.c_str());
    EXPECT_EQ(ShowUserCampaignText(3, 2, 2, "Go On", 0), 1);
    int last = -1;
    // Only strings such as "L57" count, giving 57; the button texts do not start with 'L'. Earlier
    // pages are recorded too, but their line numbers are lower, so the maximum belongs to the last
    // page reached.
    for (const std::string& s : gShown)
        if (s.size() > 1 && s[0] == 'L') last = std::max(last, std::atoi(s.c_str() + 1));
    return last;
}

// No press shows page 1, so 28 presses reach page 29 and 29 reach page 30. The 35 presses at the
// end would lead to page 36 if there were no limit.
TEST_F(UserCampTextTest, ALongTextIsReadUpToItsThirtiethPage) {
    std::string text;
    for (int line = 0; line < 3000; ++line)
        text += "L" + std::to_string(line) + "*";
    toolkit_test::WriteText("campaigns/U003c002.txt", text);
    const int page1 = LastLineAfter(0);
    ASSERT_GT(page1, 5);
    const int page29 = LastLineAfter(28);
    const int page30 = LastLineAfter(29);
    EXPECT_GT(page30, page29);
    // The last line written is L2999, so a lower number shows that the reading stopped at the page
    // limit and not at the end of the text.
    EXPECT_LT(page30, 2999) << "the text is longer than thirty pages";
    EXPECT_EQ(LastLineAfter(35), page30) << "the next arrow does nothing on the thirtieth page";
}

} // namespace
