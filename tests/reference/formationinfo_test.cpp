// The formation information pager: which buttons each page offers, what they do, the bound of
// the page stack, and the page drawn into its box.
#include <gtest/gtest.h>

#include <string>

#include "frontend/formationinfo.h"
#include "referencefixture.h"
#include "ui/textviewer.h"

namespace reference_test {
namespace {

// Most tests play a script on the real screen and check the buttons present at each click. The
// last one needs no screen: it drives the pager's state record directly, to reach a full page
// stack without thousands of clicks.
class FormationInfoTest : public ReferenceTest {
  protected:
    // A text of n paragraphs that each fill a line or more.
    static std::string LongText(int paragraphs) {
        std::string text;
        // Each paragraph carries its own number, so a test can tell from the printed text which
        // page was drawn.
        for (int i = 0; i < paragraphs; ++i)
            text += "Paragraph " + std::to_string(i + 1) +
                    " of the formation text runs on with words enough to wrap across the box. * ";
        return text;
    }
    std::vector<int> ShownAt(size_t click) const {
        std::vector<int> ids;
        // The result follows the order of this list, not the place on the screen. Expected lists
        // must name EXIT, MORE, BEGINNING and PREVIOUS in the same order.
        for (int id :
             {FORMATION_INFO_EXIT, FORMATION_INFO_MORE, FORMATION_INFO_BEGINNING, FORMATION_INFO_PREVIOUS})
            if (ButtonAtClick(click, id) != nullptr) ids.push_back(id);
        return ids;
    }
    // The four buttons stand in one column, 35 apart.
    std::string Exit() const { return ClickAt(470, 48); }
    std::string More() const { return ClickAt(470, 83); }
    std::string Beginning() const { return ClickAt(470, 118); }
    std::string Previous() const { return ClickAt(470, 153); }
};

TEST_F(FormationInfoTest, AOnePageFileShowsOnlyExit) {
    // The file name is made of the two arguments, three digits each: 7 and 12 give ft007012.txt.
    WriteText("ft007012.txt", "A short description of the formation.");
    Script("wait 100\n" + MoveTo(300, 300) + Exit());
    ShowFormationInfo(7, 12);
    ASSERT_EQ(ClickShots().size(), 1u);
    EXPECT_EQ(ShownAt(0), (std::vector<int>{FORMATION_INFO_EXIT}));
    const ButtonShot* exit = ButtonAtClick(0, FORMATION_INFO_EXIT);
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->x1 - dx_, 450);
    EXPECT_EQ(exit->y1 - dy_, 40);
    EXPECT_EQ(exit->tooltip, "Exit the formation information screen");
    const Printed* text = First("A short description");
    ASSERT_NE(text, nullptr);
    EXPECT_GE(text->x1, 40 + dx_);
    // The text must end by 431, which keeps it clear of the button column starting at 450.
    EXPECT_LE(text->x2, 431 + dx_);
    EXPECT_GE(text->y1, 40 + dy_);
    ExpectAllTextOnScreen(true);
}

TEST_F(FormationInfoTest, MoreThenPreviousAndBeginningPageAsWritten) {
    // The text has to run past three pages, since MORE must still be offered on the third.
    WriteText("ft012003.txt", LongText(120));
    Script("wait 100\n" + MoveTo(300, 300) + More() + MoveTo(300, 300) + More() + MoveTo(300, 300) +
           Previous() + MoveTo(300, 300) + More() + MoveTo(300, 300) + Beginning() + MoveTo(300, 300) +
           Exit());
    ShowFormationInfo(12, 3);
    // Record k shows the page before click k, so record 0 is the first page and record 5 is what
    // BEGINNING left.
    ASSERT_EQ(ClickShots().size(), 6u);
    const std::vector<int> first = {FORMATION_INFO_EXIT, FORMATION_INFO_MORE};
    const std::vector<int> middle = {FORMATION_INFO_EXIT, FORMATION_INFO_MORE, FORMATION_INFO_BEGINNING,
                                     FORMATION_INFO_PREVIOUS};
    EXPECT_EQ(ShownAt(0), first);  // page 1
    EXPECT_EQ(ShownAt(1), middle); // page 2
    EXPECT_EQ(ShownAt(2), middle); // page 3
    EXPECT_EQ(ShownAt(3), middle); // back on page 2
    EXPECT_EQ(ShownAt(4), middle); // page 3 again
    EXPECT_EQ(ShownAt(5), first);  // BEGINNING: page 1, no BEGINNING or PREVIOUS
    // Page 1 was drawn twice: at the start and after BEGINNING.
    EXPECT_EQ(Lines("Paragraph 1 of").size(), 2u);
    ExpectAllTextOnScreen(true);
}

TEST_F(FormationInfoTest, AMissingFileShowsAnEmptyBoxAndOnlyExit) {
    Script("wait 100\n" + MoveTo(300, 300) + Exit());
    // No file is written for this pair. The pager must still open and wait for EXIT, not fail or
    // return at once.
    ShowFormationInfo(98, 999);
    ASSERT_EQ(ClickShots().size(), 1u);
    EXPECT_EQ(ShownAt(0), (std::vector<int>{FORMATION_INFO_EXIT}));
    for (const Printed& p : Lines(""))
        EXPECT_NE(p.pane, 6) << p.text;
}

TEST_F(FormationInfoTest, ThePagerButtonsFollowTheStateAndStopAtTheLastStackEntry) {
    // Static storage keeps the record and its page stack off the call stack. It also keeps its
    // contents between repeated runs, so it is reset by assignment.
    static FormationPagerRec pager;
    pager = FormationPagerRec{};
    // A counter of 1 means the first page, where there is nothing to go back to. The next field is
    // the offset at which the following page starts.
    pager.counter = 1;
    pager.next = 500;
    EXPECT_FALSE(IsPagerButtonShown(pager, FORMATION_INFO_PREVIOUS));
    EXPECT_FALSE(ApplyPagerButton(pager, FORMATION_INFO_BEGINNING));
    // MORE saves the offset being left in stack[1], raises the counter to 2 and moves to the
    // offset in next. Here 0 is saved and 500 becomes current.
    ASSERT_TRUE(ApplyPagerButton(pager, FORMATION_INFO_MORE));
    EXPECT_EQ(pager.offset, 500);
    EXPECT_EQ(pager.counter, 2);
    EXPECT_EQ(pager.stack[1], 0);
    pager.next = 900;
    ASSERT_TRUE(ApplyPagerButton(pager, FORMATION_INFO_MORE));
    // The second MORE saved 500 in stack[2] and went to 900 with counter 3. PREVIOUS lowers the
    // counter to 2 and reads stack[2], which gives 500 again.
    ASSERT_TRUE(ApplyPagerButton(pager, FORMATION_INFO_PREVIOUS));
    EXPECT_EQ(pager.offset, 500);
    EXPECT_EQ(pager.counter, 2);
    // The drawer's end marks and failures offer no MORE.
    for (long next : {-1L, static_cast<long>(TEXT_PAGE_END), 1000000L}) {
        pager.next = next;
        EXPECT_FALSE(IsPagerButtonShown(pager, FORMATION_INFO_MORE)) << next;
    }
    // A text longer than the stack: MORE goes on until the last entry, then stops.
    pager.next = 1000;
    int pushed = 0;
    // Each round sets next a little past the current offset, so there is always a following page
    // and only the full stack can refuse MORE. The limit of 5000 ends the loop if it never does.
    while (ApplyPagerButton(pager, FORMATION_INFO_MORE) && pushed < 5000) {
        ++pushed;
        pager.next = pager.offset + 10;
    }
    EXPECT_EQ(pager.counter, FORMATION_PAGE_STACK - 1);
    EXPECT_FALSE(IsPagerButtonShown(pager, FORMATION_INFO_MORE));
    ASSERT_TRUE(ApplyPagerButton(pager, FORMATION_INFO_PREVIOUS));
    // The last MORE saved its offset in the entry just below the final counter, so PREVIOUS finds
    // it there even with the stack full.
    EXPECT_EQ(pager.offset, pager.stack[FORMATION_PAGE_STACK - 2]);
    // BEGINNING, then PREVIOUS is gone.
    ASSERT_TRUE(ApplyPagerButton(pager, FORMATION_INFO_BEGINNING));
    EXPECT_EQ(pager.offset, 0);
    EXPECT_FALSE(IsPagerButtonShown(pager, FORMATION_INFO_PREVIOUS));
    // A number that is none of the four buttons is not shown.
    EXPECT_FALSE(IsPagerButtonShown(pager, 12345));
}

} // namespace
} // namespace reference_test
