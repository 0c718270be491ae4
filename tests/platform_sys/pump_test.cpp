// Window messages and timers reach the game only from inside PumpMessages, in order and once.
#include "sysfixture.h"

// Drives the pump by hand and checks what reaches the window procedure and the timer callbacks,
// and when. Posted messages and due timers wait until PumpMessages delivers them; the window
// procedure records them in gSeen, while CountTimer keeps its count and last id in globals. Time
// is virtual here: it moves with sleeps, pumps and AdvanceVirtualClock, so the tests can give
// exact times. The remaining tests cover screen sizes, message boxes and restarting the layer.
static int gTimerCalls;
static uintptr_t gTimerId;
static void CountTimer(MainWindowHandle, uint32_t message, uintptr_t id, uint32_t) {
    EXPECT_EQ(message, (uint32_t)MSG_TIMER);
    gTimerId = id;
    ++gTimerCalls;
}

TEST_F(HeadlessLayer, PostedMessagesWaitForThePump) {
    PostWindowMessage(0x0500, 7, 9);
    PostWindowMessage(0x0501, 8, 10);
    EXPECT_TRUE(gSeen.empty());
    PumpMessages();
    ASSERT_EQ(gSeen.size(), 2u);
    EXPECT_EQ(gSeen[0].message, 0x0500u);
    EXPECT_EQ(gSeen[0].wparam, 7u);
    EXPECT_EQ(gSeen[0].lparam, 9);
    EXPECT_EQ(gSeen[1].message, 0x0501u);
    PumpMessages();
    EXPECT_EQ(gSeen.size(), 2u); // served once only
}

static intptr_t PostingWindowProc(MainWindowHandle window, uint32_t message, uintptr_t wparam,
                                  intptr_t lparam) {
    gSeen.push_back({message, wparam, lparam});
    // Posts from inside the pump. A pump that went on until the queue was empty would serve 0x0601
    // in the same call, and would never return if a procedure kept posting.
    if (message == 0x0600) PostWindowMessage(0x0601, 0, 0);
    return DefaultWindowProc(window, message, wparam, lparam);
}

TEST_F(HeadlessLayer, MessagesPostedWhileServingWaitForTheNextPump) {
    SetMainWindowProc(PostingWindowProc);
    PostWindowMessage(0x0600, 0, 0);
    PumpMessages();
    ASSERT_EQ(gSeen.size(), 1u);
    PumpMessages();
    ASSERT_EQ(gSeen.size(), 2u);
    EXPECT_EQ(gSeen[1].message, 0x0601u);
}

TEST_F(HeadlessLayer, TimersFireOnlyInsideThePump) {
    // The counter is a global and keeps its value between tests.
    gTimerCalls = 0;
    EXPECT_EQ(StartTimer(window, 8, 100, CountTimer), 8u);
    // The due times at 100 and 200 ms both pass during this sleep, yet the next pump makes one
    // call.
    SleepMs(250); // long past due, but nothing runs outside the pump
    EXPECT_EQ(gTimerCalls, 0);
    PumpMessages();
    EXPECT_EQ(gTimerCalls, 1); // a late timer fires once, not once per missed interval
    EXPECT_EQ(gTimerId, 8u);
    PumpMessages();
    EXPECT_EQ(gTimerCalls, 1);
    // At least one full interval has now passed since the first call, so the timer is due again.
    SleepMs(100);
    PumpMessages();
    EXPECT_EQ(gTimerCalls, 2);
    EXPECT_EQ(StopTimer(window, 8), 1);
    SleepMs(500);
    PumpMessages();
    EXPECT_EQ(gTimerCalls, 2);
    // Stopping a timer that is no longer running reports 0.
    EXPECT_EQ(StopTimer(window, 8), 0);
}

TEST_F(HeadlessLayer, TimerWithoutCallbackPostsTimerMessage) {
    // With no callback the timer's id arrives as the wparam of a MSG_TIMER message instead.
    StartTimer(window, 3, 10, nullptr);
    SleepMs(10);
    PumpMessages();
    auto timers = Seen(MSG_TIMER);
    ASSERT_EQ(timers.size(), 1u);
    EXPECT_EQ(timers[0].wparam, 3u);
    StopTimer(window, 3);
}

TEST_F(HeadlessLayer, VirtualClockMovesWithSleepsAndPumps) {
    uint32_t start = ClockMs();
    int64_t counterStart = HighResCounter();
    SleepMs(40);
    EXPECT_EQ(ClockMs() - start, 40u);
    PumpMessages();
    EXPECT_EQ(ClockMs() - start, 41u); // each pump moves the clock one step
    AdvanceVirtualClock(9);
    EXPECT_EQ(ClockMs() - start, 50u);
    // The counter must agree with the millisecond clock: 40 slept, 1 pumped and 9 advanced make
    // 50. Multiplying before dividing keeps the milliseconds.
    EXPECT_EQ((HighResCounter() - counterStart) * 1000 / HighResFrequency(), 50);
}

TEST_F(HeadlessLayer, ScreenSizesTakeTheLargestOfferedThatFits) {
    // A wish for 1000 x 700 gives 800 x 600, as 1024 x 768 would exceed it. A wish below the
    // smallest size, such as 500 x 400, still gives 640 x 480.
    struct Case {
        int desktopWidth, desktopHeight, wantWidth, wantHeight, width, height;
    } cases[] = {
        {1920, 1080, 1024, 768, 1024, 768},   {1920, 1080, 1000, 700, 800, 600},
        {1920, 1080, 2560, 1440, 1920, 1080}, {1920, 1080, 1366, 768, 1366, 768},
        {1920, 1080, 500, 400, 640, 480},     {1280, 1024, 1920, 1080, 1280, 1024},
        {1024, 768, 1920, 1080, 1024, 768},   {1920, 1080, 1600, 1000, 1600, 900},
    };
    for (const Case& c : cases) {
        SetHeadlessDesktopSize(c.desktopWidth, c.desktopHeight);
        // Width and height carry the wish in and the chosen size out. The extras are what exceeds
        // 640 x 480: for 1024 x 768 they are 384 and 288.
        int width = c.wantWidth, height = c.wantHeight, extraWidth = -1, extraHeight = -1;
        SetScreenSizes(&width, &height, &extraWidth, &extraHeight);
        EXPECT_EQ(width, c.width) << c.wantWidth << "x" << c.wantHeight;
        EXPECT_EQ(height, c.height) << c.wantWidth << "x" << c.wantHeight;
        EXPECT_EQ(extraWidth, c.width - 640);
        EXPECT_EQ(extraHeight, c.height - 480);
    }
    SetHeadlessDesktopSize(1920, 1080);
    EXPECT_EQ(ScreenMetric(METRIC_SCREEN_WIDTH), 1920);
    EXPECT_EQ(ScreenMetric(METRIC_SCREEN_HEIGHT), 1080);
    EXPECT_LT(ScreenMetric(METRIC_FULLSCREEN_HEIGHT), 1080);
    EXPECT_GT(ScreenMetric(METRIC_FRAME_WIDTH), 0);
    EXPECT_EQ(IsTaskbarAutoHidden(), 0);
}

TEST_F(HeadlessLayer, MessageBoxWithoutScriptAnswerTakesItsFirstButton) {
    EXPECT_EQ(ShowMessageBox("Proceed?", "Question", BOX_OKCANCEL | BOX_ICONWARNING), ANSWER_OK);
    EXPECT_EQ(ShowMessageBox("Save?", "Question", BOX_YESNO), ANSWER_YES);
    EXPECT_EQ(ShowMessageBox("Done", "Note", BOX_OK), ANSWER_OK);
    EXPECT_STREQ(LastMessageBoxText(), "Done");
}

TEST_F(HeadlessLayer, ShutDownForgetsHeldKeysAndPendingKeyUps) {
    LoadInputScriptText("key a\n");
    PumpMessages(); // the key is down now; its key-up waits for the next pump
    ASSERT_NE(AsyncKeyState('A') & 0x8000, 0);
    ShutDownLayer();
    StartLayer(nullptr);
    // Read before any pump, so the key must have been released by the restart itself and not by a
    // late key-up.
    EXPECT_EQ(AsyncKeyState('A'), 0);
    PumpMessages();
    EXPECT_TRUE(Seen(MSG_KEYUP).empty()) << "a key-up left over from the layer's last run";
}
