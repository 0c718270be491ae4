// Modal prompts with scripted typing: limits, Backspace, Esc, ignored characters, masked entry
// and the clamping of typed numbers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "support/toolkitfixture.h"
#include "support/typedkeys.h"
#include "ui/input.h"
#include "ui/prompts.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace {

using namespace toolkit_test;

// Each string passed to text drawing, in order, so back() is what was shown last. Tests clear it
// when earlier draws would disturb a check.
std::vector<std::string> gDrawn;
void CaptureText(const PaneRec*, int, int, const uint8_t*, const char* text) {
    gDrawn.push_back(text ? text : "");
}

// Turns text with key names such as <Enter> or <Bksp> into an input script for Script().
std::string Keys(const std::string& keys) {
    return TypedKeysScript(keys);
}

// Keeps the capture hook installed for the whole of each test, so what a prompt displays can be
// checked as well as the text it returns.
class PromptsTest : public ToolkitTest {
  protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        gDrawn.clear();
        SetTextDrawHook(CaptureText);
    }
    void TearDown() override {
        SetTextDrawHook(nullptr);
        ToolkitTest::TearDown();
    }
};

TEST_F(PromptsTest, EditingTakesLimitsBackspaceEscAndIgnoresWhatItMust) {
    // 117 characters leave room for two more below the maximum of 119: of "abcde" the "a" and "b"
    // fit and the rest is refused.
    const std::string longStart(117, 'x');
    const char* kLongStart = longStart.c_str();
    // limit counts the terminating zero as well. clear 1 starts from an empty text, and 0
    // continues after start. result is 1 for Enter and 0 for Esc, which also empties the buffer. A
    // null expected means that only the length is checked.
    struct Case {
        int limit, clear;
        const char* start;
        std::string keys;
        const char* expected;
        int result;
    };
    const Case cases[] = {
        {120, 1, "old", "hello<Enter>", "hello", 1},
        {10, 1, "", "abcdefghijkl<Enter>", "abcdefghi", 1}, // limit 10: at most 9 characters
        {120, 0, "ab", "c<Enter>", "abc", 1},               // continues after the text
        {120, 1, "", "abc<Bksp>d<Enter>", "abd", 1},
        {120, 1, "", "<Bksp><Bksp>a<Enter>", "a", 1}, // Backspace on an empty text
        {120, 1, "", "ab<Esc>", "", 0},
        {120, 1, "", "a{|}~b<Tab>c<Enter>", "abc", 1}, // above 'z' and control codes
        // Keys without a character leave their key code ('%', '&', '(', '\'', '.', 'p', '$'): not text.
        {120, 1, "", "a<Left><Up><Down><Right><Delete><F1><Home>b<Enter>", "ab", 1},
        {120, 1, "", "<Delete>9<Insert><F12>0<Enter>", "90", 1},
        {120, 1, "", "a<Space>z<Enter>", "a z", 1},
        {200, 0, kLongStart, "abcde<Enter>", nullptr, 1}, // never more than 119, whatever the limit
    };
    for (const Case& c : cases) {
        // As large as the biggest limit in the table, so even that case stays inside the buffer.
        char buffer[200];
        snprintf(buffer, sizeof buffer, "%s", c.start);
        Script(Keys(c.keys).c_str());
        EXPECT_EQ(PromptText(PANE_MESSAGE, buffer, "Name:", c.clear, c.limit, 3, 3), c.result) << c.keys;
        if (c.expected)
            EXPECT_STREQ(buffer, c.expected) << c.keys;
        else
            EXPECT_EQ(strlen(buffer), (size_t)PROMPT_MAX_TEXT);
        // The key that closed the prompt has been consumed and can't reach the next one.
        EXPECT_EQ(gKey, 0);
    }
    EXPECT_EQ(gDrawn.back().substr(0, 6), "Name: ");
}

// Several characters in one pump, Backspace, Esc and Enter among them, are taken in order; what
// follows Enter waits for the next prompt.
TEST_F(PromptsTest, CharactersArrivingInOnePumpAreTakenInOrder) {
    struct Case {
        std::string typed;
        const char* expected;
        int result;
    };
    // The case with text after Enter has to stay last: its leftover characters remain queued and
    // would otherwise be typed into the next case's prompt.
    const Case cases[] = {
        {"abc\bd\r", "abd", 1},
        {"ab\x1b", "", 0},
        {"\b\bx y\rleft", "x y", 1},
    };
    for (const Case& c : cases) {
        char buffer[200] = "";
        Script("wait 1000\n");
        TypeInOnePump(c.typed, 20);
        EXPECT_EQ(PromptText(PANE_MESSAGE, buffer, "Name:", 1, 120, 3, 3), c.result) << c.expected;
        EXPECT_STREQ(buffer, c.expected);
        EXPECT_EQ(gKey, 0);
    }
    std::string left;
    // TakeTypedCharacter returns 0 once the queue is empty, so this drains what the last prompt
    // left behind.
    for (int typed; (typed = TakeTypedCharacter()) != 0;)
        left += static_cast<char>(typed);
    EXPECT_EQ(left, "left");
    EXPECT_EQ(gDrawn.back(), "Name: x y") << "the text as entered is shown";
}

// The queue holds 256 characters. Of the 300 recorded, the first 256 come back in order and the
// last 44 are dropped, although RecordInputMessage returns 1 for those too.
TEST(TypedQueueTest, KeepsTheCharactersInOrderUpToItsSizeAndNoMore) {
    // The queue is global, so characters left by an earlier test would otherwise come out first.
    ClearTypedCharacters();
    for (int i = 0; i < 300; ++i)
        EXPECT_EQ(RecordInputMessage(MSG_CHAR, static_cast<uintptr_t>('a' + i % 26), 1), 1);
    RecordInputMessage(MSG_KEYDOWN, KEY_LEFT, 1); // a key without a character is no text
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(TakeTypedCharacter(), 'a' + i % 26) << i;
    EXPECT_EQ(TakeTypedCharacter(), 0);
    RecordInputMessage(MSG_CHAR, 'z', 1);
    ClearTypedCharacters();
    EXPECT_EQ(TakeTypedCharacter(), 0);
}

TEST_F(PromptsTest, BackspaceClearsThePaneForACleanRedraw) {
    char buffer[50] = "";
    // Colour 5 marks pixels that nobody has redrawn. The check far from the text then shows that
    // Backspace repaints the whole pane, not just the spot of the removed character.
    FillPane(PaneAt(PANE_MESSAGE), 5);
    Script(Keys("ab<Bksp><Enter>").c_str());
    EditText(PANE_MESSAGE, buffer, 1, 50, 3, 3);
    EXPECT_STREQ(buffer, "a");
    EXPECT_EQ(Pixel(400, 470), 12); // inside pane 3, away from the text
    EXPECT_EQ(gCurrentPane, PANE_MESSAGE);
}

// The last argument of 1 masks the display only; the buffer still receives the real characters.
TEST_F(PromptsTest, AMaskedEntryNeverShowsTheTypedText) {
    char buffer[20] = "";
    Script(Keys("Secret9<Bksp>x<Enter>").c_str());
    EditText(PANE_MESSAGE, buffer, 1, 20, 3, 3, 1);
    EXPECT_STREQ(buffer, "Secretx");
    // Without at least one draw the loop below would pass without checking anything.
    ASSERT_FALSE(gDrawn.empty());
    for (const std::string& drawn : gDrawn)
        EXPECT_EQ(drawn.find_first_not_of('*'), std::string::npos) << drawn;
    // Seven asterisks for the seven characters of "Secretx": the mask shows the length of the
    // entry.
    EXPECT_EQ(gDrawn.back(), "*******");
    // Drawn as asterisks on the screen too: a star glyph, not the letters' glyphs.
    gDrawn.clear();
    // EditTextAtCursor has no position arguments and takes its place from these two globals.
    gTextX = 3;
    gTextY = 20;
    Script(Keys("ab<Enter>").c_str());
    // The buffer still holds "Secretx", but the clear argument of 1 starts the entry afresh, so
    // only "ab" comes back.
    EditTextAtCursor(PANE_MESSAGE, buffer, 1, 20, 1);
    EXPECT_STREQ(buffer, "ab");
    EXPECT_EQ(gDrawn.back(), "**");
}

// PromptNumber clamps to -32768..32767 and PromptUnsignedShort to 0..65535, even for digits too
// long for an integer type. Esc gives PROMPT_ABORTED from the first but 0 from the second, so
// there a caller can't tell Esc from a typed 0.
TEST_F(PromptsTest, TypedNumbersAreClampedToTheirType) {
    struct Case {
        std::string keys;
        int number, unsignedShort;
    };
    const Case cases[] = {
        {"70000<Enter>", 32767, 65535}, {"-70000<Enter>", -32768, 0},
        {"12abc<Enter>", 12, 12},       {"<Esc>", PROMPT_ABORTED, 0},
        {"abc<Enter>", 0, 0},           {"-5<Enter>", -5, 0},
        {"65535<Enter>", 32767, 65535}, {"99999999999999999999<Enter>", 32767, 65535},
    };
    for (const Case& c : cases) {
        Script(Keys(c.keys).c_str());
        EXPECT_EQ(PromptNumber(PANE_MESSAGE, "Value?"), c.number) << c.keys;
        EXPECT_EQ(gLeftMargin, 1);
        // The first prompt has used up its keys, so the same script is loaded again for the
        // second.
        Script(Keys(c.keys).c_str());
        EXPECT_EQ(PromptUnsignedShort(PANE_MESSAGE, "Value?"), c.unsignedShort) << c.keys;
    }
}

// The starting value is put in the entry as text, and the keys edit that text. "<Bksp>300" turns
// "7" into "300", which a byte clamps to 255, but turns "-5" into "-300", because the minus sign
// remains. "0000" makes 25 into 250000 and -5 into -50000, both beyond their type. Esc returns 0
// and not the starting value.
TEST_F(PromptsTest, EditedNumbersStartFromTheirValue) {
    struct Case {
        std::string keys;
        uint8_t byteStart;
        int byteResult;
        int16_t shortStart;
        int shortResult;
        uint16_t ushortStart;
        int ushortResult;
    };
    const Case cases[] = {
        {"<Enter>", 7, 7, -5, -5, 65535, 65535},
        {"<Bksp>300<Enter>", 7, 255, -5, -300, 1, 300},
        {"<Esc>", 7, 0, -5, 0, 9, 0},
        {"<Bksp>-3<Enter>", 7, 0, 4, -3, 8, 0},
        {"0000<Enter>", 25, 255, -5, -32768, 65535, 65535},
    };
    for (const Case& c : cases) {
        Script(Keys(c.keys).c_str());
        EXPECT_EQ(EditByte(PANE_MESSAGE, "Byte", c.byteStart), c.byteResult) << c.keys;
        Script(Keys(c.keys).c_str());
        EXPECT_EQ(EditShort(PANE_MESSAGE, "Short", c.shortStart), c.shortResult) << c.keys;
        Script(Keys(c.keys).c_str());
        EXPECT_EQ(EditUnsignedShort(PANE_MESSAGE, "Word", c.ushortStart), c.ushortResult) << c.keys;
    }
}

// Leading blanks and one sign are accepted, and reading stops at the first character that isn't a
// digit. Text without leading digits, an empty text and a null pointer all give 0.
TEST_F(PromptsTest, ParseNumberReadsTheLeadingDigits) {
    struct Case {
        const char* text;
        long value;
    };
    const Case cases[] = {{"42", 42}, {"  -17x", -17}, {"+8", 8}, {"x5", 0}, {"", 0}, {"12 34", 12}};
    for (const Case& c : cases)
        EXPECT_EQ(ParseNumber(c.text), c.value) << c.text;
    // Only the sign is checked, since the largest long differs between platforms; an overflowing
    // number must not wrap to a negative one.
    EXPECT_GT(ParseNumber("999999999999999999999999"), 0);
    EXPECT_EQ(ParseNumber(nullptr), 0);
}

} // namespace
