// Menus and buttons with scripted input: latched clicks, hotkeys, Esc, arrow keys, overlapping
// buttons, button sizes and flow, the button and menu limits, bevels, hover and the flash.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/arena.h"
#include "platform/sys.h"
#include "support/toolkitfixture.h"
#include "ui/input.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace {

using namespace toolkit_test;

int gPressCalls;
void CountPress() {
    ++gPressCalls;
}

class MenusTest : public ToolkitTest {
  protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        gCurrentPane = PANE_SCREEN;
        gPressCalls = 0;
        gButtonPressHook = CountPress;
    }
    void TearDown() override {
        for (MenuRec& m : extra_)
            CloseMenu(&m);
        CloseMenu(&gMenu);
        ToolkitTest::TearDown();
    }
    void OpenScreenMenu(MenuRec* menu, int titleId = -100) {
        OpenMenu(menu, 0, 0, titleId, "");
        LinkActiveMenu(menu);
    }
    int RunScript(const char* text, uint8_t takeInput = 1) {
        Script(text);
        PumpUntilScriptDone();
        return PollMenus(takeInput);
    }
    MenuRec extra_[21];
};

TEST_F(MenusTest, AClickPendingWhenAMenuOpensIsDropped) {
    Script("click 15 15");
    PumpUntilScriptDone();
    ASSERT_TRUE(gClickPending);
    OpenScreenMenu(&gMenu);
    AddHotSpot(&gMenu, 5, 10, 10, 20, 20);
    EXPECT_EQ(PollMenus(1), -1);
    EXPECT_EQ(RunScript("click 15 15"), 5);
    EXPECT_EQ(PollMenus(1), -1); // taken once
}

TEST_F(MenusTest, ASecondClickBeforeTheMenusLookKeepsTheFirstPosition) {
    OpenScreenMenu(&gMenu);
    AddHotSpot(&gMenu, 5, 10, 10, 20, 20);
    AddHotSpot(&gMenu, 6, 100, 100, 120, 120);
    EXPECT_EQ(RunScript("click 15 15\nclick 110 110"), 5);
    EXPECT_TRUE(gLeftButton);
    EXPECT_TRUE(gAnyButtonPressed);
}

int gButtonHookCalls;
void CountButtonHook() {
    ++gButtonHookCalls;
}

TEST_F(MenusTest, EachMouseButtonSetsItsOwnFlagAndOnlyTheLeftOneLatchesAClick) {
    struct Case {
        uint32_t message;
        int left, right, middle;
        uint8_t latched;
    };
    const Case cases[] = {
        {MSG_LBUTTONDOWN, 1, 0, 0, 1},
        {MSG_RBUTTONDOWN, 0, 1, 0, 0},
        {MSG_MBUTTONDOWN, 0, 0, 1, 0},
    };
    gMouseButtonHook = CountButtonHook;
    for (const Case& c : cases) {
        gClickPending = 0;
        gAnyButtonPressed = 0;
        gButtonHookCalls = 0;
        PostWindowMessage(c.message, 0, (intptr_t)(40 | 30 << 16));
        PumpMessages();
        EXPECT_EQ(gLeftButton, c.left);
        EXPECT_EQ(gRightButton, c.right);
        EXPECT_EQ(gMiddleButton, c.middle);
        EXPECT_EQ(gClickPending, c.latched);
        EXPECT_EQ(gAnyButtonPressed, 1);
        EXPECT_EQ(gButtonHookCalls, 1);
        EXPECT_EQ(gMouseX, 40);
        EXPECT_EQ(gMouseY, 30);
    }
    gMouseButtonHook = nullptr;
    EXPECT_EQ(ClearClicks(), 0);
    EXPECT_EQ(gLeftButton + gRightButton + gMiddleButton, 0);
}

TEST_F(MenusTest, HotkeysMatchEitherCase) {
    struct Case {
        int hotkey;
        const char* typed;
        int expected;
        int keyLeft;
    };
    const Case cases[] = {
        {'a', "A", 7, 0}, {'A', "a", 7, 0},    {'a', "a", 7, 0},
        {'Q', "Q", 7, 0}, {'b', "a", -1, 'a'}, {'5', "5", 7, 0},
    };
    const std::vector<uint8_t> file = MakeShapeFile(5, 20, 10, 40);
    uint8_t* shape = AllocFromArena(file.size());
    std::copy(file.begin(), file.end(), shape);
    for (const Case& c : cases) {
        OpenScreenMenu(&gMenu);
        AddButtonWithKey(&gMenu, 7, 50, 50, shape, 0, c.hotkey, "Go");
        AddHotSpot(&gMenu, -3, 0, 0, 10, 10);
        gPressCalls = 0;
        EXPECT_EQ(RunScript((std::string("text ") + c.typed).c_str()), c.expected)
            << (char)c.hotkey << c.typed;
        EXPECT_EQ(gKey, c.keyLeft);
        EXPECT_EQ(gPressCalls, c.expected == 7 ? 1 : 0);
        gKey = 0;
        CloseMenu(&gMenu);
    }
    FreeToArena(shape);
}

TEST_F(MenusTest, EscGives9999WithoutAFlash) {
    OpenScreenMenu(&gMenu);
    AddHotSpot(&gMenu, 5, 10, 10, 20, 20);
    EXPECT_EQ(RunScript("key Esc"), ID_ESCAPE);
    EXPECT_EQ(gPressCalls, 0);
    EXPECT_EQ(gKey, 0);
    EXPECT_EQ(FindHotkeyButton(27), ID_ESCAPE);
}

// While the map takes the arrow keys (it scrolls each pass), a key that waits with them is
// discarded and no hotkey fires; the map consumes the counters.
TEST_F(MenusTest, ArrowKeysWaitingForTheMapDiscardTheKeyAndFireNoHotkey) {
    OpenScreenMenu(&gMenu);
    AddTextButtonCore(&gMenu, 0, 0, 7, "Go");
    FindButton(&gMenu, 7)->hotkey = 'a';
    Script("key Right\ntext a");
    PumpUntilScriptDone();
    gArrowKeysToMap = 1;
    EXPECT_EQ(PollMenus(1), -1);
    EXPECT_EQ(gArrowKeys[ARROW_RIGHT], 1);
    EXPECT_EQ(gKey, 0);
    EXPECT_EQ(gArrowKeysToMap, 0) << "the map claims the counters again on each pass";
    gArrowKeys[ARROW_RIGHT] = 0;
    EXPECT_EQ(RunScript("text a"), 7);
    EXPECT_EQ(RunScript("text a", 0), -1); // without taking input the key waits
    EXPECT_EQ(gKey, 'a');
}

// A screen without the map: an arrow key is spent on the next poll, and Esc and the hotkeys
// work after it, whether they come in a later pass or in the same one.
TEST_F(MenusTest, WithoutTheMapEscAndHotkeysWorkAfterArrowKeys) {
    OpenScreenMenu(&gMenu);
    AddTextButtonCore(&gMenu, 0, 0, 7, "Go");
    FindButton(&gMenu, 7)->hotkey = 'a';
    EXPECT_EQ(RunScript("key Right"), -1) << "the arrow's own code ('\'') is no hotkey";
    EXPECT_EQ(gKey, 0);
    for (int k : gArrowKeys)
        EXPECT_EQ(k, 0);
    EXPECT_EQ(RunScript("key Left\nkey Up\ntext a"), 7);
    EXPECT_EQ(RunScript("key Down\nkey Esc"), ID_ESCAPE);
    EXPECT_EQ(RunScript("key Down"), -1);
    EXPECT_EQ(RunScript("key Esc"), ID_ESCAPE);
}

TEST_F(MenusTest, OverlappingButtonsHoverFirstAndClickLastAcrossMenus) {
    MenuRec* first = &extra_[0];
    MenuRec* second = &extra_[1];
    OpenScreenMenu(first); // linked first: second in the list
    AddHotSpot(first, 1, 0, 0, 50, 50);
    AddHotSpot(first, 3, 0, 0, 50, 50);
    OpenScreenMenu(second); // linked last: the head of the list
    AddHotSpot(second, 2, 0, 0, 50, 50);
    AddHotSpot(second, 4, 60, 0, 90, 50);
    struct Case {
        const char* script;
        int result, hover;
    };
    const Case cases[] = {
        {"click 25 25", 1, 2}, // the head's 2 is hit first, the later menu's first hit (1) wins
        {"click 70 25", 4, 4},
        {"click 200 200", -1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RunScript(c.script), c.result) << c.script;
        EXPECT_EQ(gHoverId, c.hover) << c.script;
    }
    EXPECT_EQ(FindButton(second, 2)->state & BUTTON_STATE_HIGHLIGHT, 0); // left when the mouse moved on
}

TEST_F(MenusTest, ClicksAreTestedInTheMenuPanesCoordinates) {
    gCurrentPane = PANE_RIGHT_PANEL; // at x 534
    OpenScreenMenu(&gMenu);
    AddHotSpot(&gMenu, 8, 0, 0, 20, 20);
    EXPECT_EQ(RunScript("click 10 10"), -1);
    EXPECT_EQ(RunScript("click 544 10"), 8);
}

TEST_F(MenusTest, TextButtonsAreAtLeastTheMinimumWidth) {
    struct Case {
        int16_t minimum;
        const char* label;
        int width, height;
    };
    const Case cases[] = {
        {0, "AB", 2 * kWideGlyphWidth + 6, kFontHeight + 6}, // text buttons are fixed pitch
        {120, "AB", 120, kFontHeight + 6},
        {10, "AB", 2 * kWideGlyphWidth + 6, kFontHeight + 6},
        {0, "", 6, kFontHeight + 6},
    };
    for (const Case& c : cases) {
        gMinButtonWidth = c.minimum;
        OpenScreenMenu(&gMenu);
        AddTextButtonAt(9, 40, 40, &gMenu, "%s", c.label);
        ButtonRec* b = FindButton(&gMenu, 9);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->x2 - b->x1, c.width) << c.minimum;
        EXPECT_EQ(b->y2 - b->y1, c.height) << c.minimum;
        CloseMenu(&gMenu);
    }
    gMinButtonWidth = 0;
}

TEST_F(MenusTest, TextButtonsFlowAfterTheTitleAndEachOther) {
    OpenMenu(&gMenu, 10, 10, -100, "T");
    LinkActiveMenu(&gMenu);
    ButtonRec* title = gMenu.first;
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->state, BUTTON_STATE_LABEL);
    EXPECT_EQ(title->x2, 10 + kGlyphWidth + 6);
    EXPECT_EQ(gLastButtonId, 100);
    AddNextTextButton(&gMenu, "%s", "AB");
    AddNextTextButton(&gMenu, "%s", "CD");
    ButtonRec* b1 = FindButton(&gMenu, 101);
    ButtonRec* b2 = FindButton(&gMenu, 102);
    ASSERT_TRUE(b1 && b2);
    EXPECT_EQ(b1->x1, title->x2); // the text end after the bevel's inset, plus 3
    EXPECT_EQ(b1->y1, 13);
    EXPECT_EQ(b2->x1, b1->x2);
    EXPECT_EQ(b2->y1, b1->y1 + 3); // the flow follows the text cursor, which sits 3 inside the bevel
    EXPECT_EQ(gMenu.count, 3);
    // A label ending in a newline sends the flow to the left margin, 3 lower.
    gLeftMargin = 0;
    AddTextButton(200, &gMenu, "E\n");
    AddTextButton(201, &gMenu, "F");
    EXPECT_EQ(FindButton(&gMenu, 201)->x1, 0);
    EXPECT_EQ(FindButton(&gMenu, 201)->y1, FindButton(&gMenu, 200)->y1 + 3 + kFontHeight + 3);
    EXPECT_EQ(gLastButtonId, 201);
    AddTextButton(-5, &gMenu, "label");
    EXPECT_EQ(FindButton(&gMenu, -5)->state, BUTTON_STATE_LABEL);
}

TEST_F(MenusTest, TheThousandthButtonIsRefused) {
    OpenScreenMenu(&gMenu);
    for (int i = 1; i < MENU_MAX_BUTTONS; ++i)
        ASSERT_TRUE(AddHotSpot(&gMenu, i, 0, 0, 1, 1)) << i;
    EXPECT_EQ(gMenu.count, 999);
    EXPECT_FALSE(AddHotSpot(&gMenu, 1000, 0, 0, 1, 1));
    AddTextButtonCore(&gMenu, 0, 0, 1001, "x");
    EXPECT_EQ(gMenu.count, 999);
    EXPECT_EQ(FindButton(&gMenu, 1000), nullptr);
    EXPECT_EQ(FindButton(&gMenu, 1001), nullptr);
}

TEST_F(MenusTest, TheTwentyFirstMenuIsRefused) {
    for (int i = 0; i < MENU_SLOTS; ++i) {
        OpenMenu(&extra_[i], 0, 0, -1, "");
        ASSERT_GE(extra_[i].slot, 0) << i;
    }
    MenuRec* last = &extra_[20];
    OpenMenu(last, 0, 0, -1, "");
    EXPECT_EQ(last->slot, -1);
    EXPECT_FALSE(AddHotSpot(last, 5, 0, 0, 10, 10));
    EXPECT_EQ(last->first, nullptr);
    // Closing a menu that was never made active gives its slot back.
    CloseMenu(&extra_[3]);
    OpenMenu(last, 0, 0, -1, "");
    EXPECT_EQ(last->slot, 3);
    EXPECT_TRUE(AddHotSpot(last, 5, 0, 0, 10, 10));
    // Re-opening frees the old buttons: the slot stays the same and the count starts again.
    OpenMenu(last, 0, 0, -1, "");
    EXPECT_EQ(last->count, 1);
    EXPECT_EQ(FindButton(last, 5), nullptr);
}

TEST_F(MenusTest, ABevelledButtonIsDrawnInItsStateColours) {
    gColourTable[1][9] = 11;
    gColourTable[2][9] = 14;
    OpenScreenMenu(&gMenu);
    AddTextButtonAt(9, 10, 50, &gMenu, "AB"); // fixed pitch: (10, 50) - (32, 64), 'A' inked at 14..19
    struct Probe {
        int x, y, normal, pressed;
    };
    const Probe probes[] = {
        {14, 53, 11, 13},                 // glyph ink through the state's table (pressed: table 4)
        {29, 55, 6, 4},                   // face
        {15, 50, 8, 6},                   // top
        {15, 51, 8, 4},                   // second top row only when not pressed
        {15, 62, 3, 1},                   // bottom
        {15, 63, 3, 4},   {10, 55, 9, 7}, // left
        {11, 55, 9, 4},   {32, 55, 4, 2}, // right: the column at x2 itself
        {31, 55, 4, 4},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(Pixel(p.x, p.y), p.normal) << p.x << "," << p.y;
    SetButtonState(&gMenu, 9, BUTTON_STATE_PRESSED);
    RedrawButton(&gMenu, 9, 1);
    for (const Probe& p : probes)
        EXPECT_EQ(Pixel(p.x, p.y), p.pressed) << p.x << "," << p.y;
    SetButtonState(&gMenu, 9, 0);
    RedrawButton(&gMenu, 9, 1);
    // Hovering highlights the button: its label turns to table 2's colour.
    RunScript("move 20 55");
    EXPECT_EQ(gHoverId, 9);
    EXPECT_EQ(Pixel(14, 53), 14);
    RunScript("move 300 300");
    EXPECT_EQ(gHoverId, -1);
    EXPECT_EQ(Pixel(14, 53), 11);
}

TEST_F(MenusTest, AClickFlashesTheButtonOnceAndLeavesItUnpressed) {
    const std::vector<uint8_t> file = MakeShapeFile(5, 20, 10, 40);
    uint8_t* shape = AllocFromArena(file.size());
    std::copy(file.begin(), file.end(), shape);
    OpenScreenMenu(&gMenu);
    ASSERT_EQ(AddButton(&gMenu, 12, 100, 100, shape, 0, "%s", "Go"), 1);
    ButtonRec* b = FindButton(&gMenu, 12);
    EXPECT_EQ(b->x2 - b->x1, 20);
    EXPECT_EQ(b->y2 - b->y1, 10);
    EXPECT_EQ(Pixel(119, 100), 40); // frame 0 for the normal state
    EXPECT_EQ(RunScript("click 105 105"), 12);
    EXPECT_EQ(gPressCalls, 1);
    EXPECT_EQ(b->state, BUTTON_STATE_HIGHLIGHT);
    EXPECT_EQ(Pixel(119, 100), 41); // frame 1: highlighted
    EXPECT_FALSE(AddButton(&gMenu, 13, 0, 0, nullptr, 0, "no shape"));
    FreeToArena(shape);
}

TEST_F(MenusTest, AColourSchemeLastsForOneButton) {
    struct Case {
        void (*scheme)();
        uint8_t colours[6];
    };
    const Case cases[] = {
        {SetDefaultColours, {10, 11, 14, 15, 13, 118}},    {SetColourScheme1, {11, 10, 14, 15, 13, 118}},
        {SetColourScheme2, {13, 13, 14, 15, 11, 118}},     {SetColourScheme3, {243, 242, 241, 0, 118, 15}},
        {SetColourScheme4, {11, 11, 14, 15, 13, 118}},     {SetColourScheme5, {99, 99, 40, 118, 241, 14}},
        {SetColourScheme6, {40, 40, 99, 118, 241, 14}},    {SetColourScheme7, {118, 118, 240, 125, 241, 14}},
        {SetColourScheme8, {240, 240, 241, 243, 118, 13}}, // a selected entry under the mouse reads
    };
    for (const Case& c : cases) {
        c.scheme();
        for (int t = 0; t < 6; ++t)
            EXPECT_EQ(gColourTable[t][9], c.colours[t]);
    }
    SetDefaultColours();
    OpenScreenMenu(&gMenu);
    AddTextButtonAt(9, 10, 50, &gMenu, "AB");
    EXPECT_EQ(SetButtonDrawHook(&gMenu, 9, SetColourScheme5), 1);
    EXPECT_EQ(Pixel(14, 53), 99);      // state 0 uses table 1, which the scheme set to 99
    EXPECT_EQ(gColourTable[1][9], 11); // and the defaults are back afterwards
    EXPECT_EQ(SetButtonDrawHook(&gMenu, 77, SetColourScheme5), 0);
}

TEST_F(MenusTest, LockedAndStateSettersFindTheirButton) {
    OpenScreenMenu(&gMenu);
    AddHotSpot(&gMenu, 4, 0, 0, 5, 5);
    EXPECT_TRUE(SetButtonLocked(&gMenu, 4, 1));
    EXPECT_EQ(FindButton(&gMenu, 4)->locked, 1);
    EXPECT_FALSE(SetButtonLocked(&gMenu, 5, 1));
    EXPECT_FALSE(SetButtonState(&gMenu, 5, 2));
    EXPECT_EQ(RedrawButton(&gMenu, 5, 1), 0);
    EXPECT_TRUE(IsMenuActive(&gMenu));
    SetActiveMenu(&extra_[0]);
    EXPECT_FALSE(IsMenuActive(&gMenu));
    EXPECT_EQ(ClearActiveMenus(), 0);
    EXPECT_EQ(gActiveMenus, nullptr);
}

} // namespace
