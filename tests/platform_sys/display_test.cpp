// The SDL path with SDL's dummy video driver: the window is created, frames are presented and the
// pump runs, so the display code is exercised under the sanitizers without a screen. Also what a
// waiting screen costs (frames converted and shown, passes of its loop) and the window's size.
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/present.h"
#include "platform/sound.h"
#include "platform/sysinternal.h"
#include "support/wavfile.h"
#include "sysfixture.h"

TEST(DisplayedLayer, StartsPresentsPumpsAndShutsDown) {
    SetHeadlessMode(0);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_NE(StartSystemLayer("display test", nullptr), 0);
    WindowClassRec windowClass{};
    windowClass.size = sizeof windowClass;
    MainWindowHandle window = CreateMainWindow(&windowClass);
    if (window == 0) {
        ShutDownLayer();
        SetHeadlessMode(1);
        GTEST_SKIP() << "no window with the dummy video driver";
    }
    SetMainWindowProc(RecordingWindowProc);
    uint8_t green[3] = {0, 200, 0};
    SetPaletteEntry(4, green);
    std::vector<uint8_t> frame(320 * 200, 4);
    PresentPixels(frame.data(), 320, 200);
    PostWindowMessage(0x0555, 1, 2);
    PumpMessages();
    bool seen = false;
    for (const SeenMessage& message : gSeen)
        seen |= message.message == 0x0555;
    EXPECT_TRUE(seen);
    int width = 0, height = 0;
    const uint8_t* rgb = LastFrameRgb(&width, &height);
    ASSERT_NE(rgb, nullptr);
    EXPECT_EQ(width, 320);
    EXPECT_EQ(rgb[1], 200);
    SetCursorShape(SystemCrossCursor());
    ShutDownLayer();
    SetHeadlessMode(1);
    gSeen.clear();
}

// A layer with a real window on the dummy driver, for a frame of the given size.
class DisplayedWindow : public ::testing::Test {
  protected:
    void SetUp() override { Open(640, 480); }
    void TearDown() override { Close(); }
    void Open(int frameWidth, int frameHeight) {
        SetHeadlessMode(0);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        SetDisplayMode(frameWidth, frameHeight, 8, 1, 1);
        ASSERT_NE(StartSystemLayer("display test", nullptr), 0);
        WindowClassRec windowClass{};
        windowClass.size = sizeof windowClass;
        if (CreateMainWindow(&windowClass) == 0) {
            Close();
            GTEST_SKIP() << "no window with the dummy video driver";
        }
        SetMainWindowProc(RecordingWindowProc);
        PumpMessages(); // the window's own events of its showing
        frame_.assign((size_t)frameWidth * frameHeight, 4);
        width_ = frameWidth;
        height_ = frameHeight;
    }
    void Close() {
        ShutDownLayer();
        SetHeadlessMode(1);
        SetDisplayMode(640, 480, 8, 1, 1);
        gSeen.clear();
    }
    // Runs a screen's waiting loop (pump, pause, present the unchanged frame) for ms of real time,
    // measured on the layer's clock so that the loop itself does not read the game's clock; returns
    // the passes made.
    int WaitAtScreen(uint32_t ms) {
        int passes = 0;
        for (uint32_t start = LayerClockMs(); LayerClockMs() - start < ms; ++passes) {
            PumpMessages();
            SleepMs(5);
            PresentPixels(frame_.data(), width_, height_);
        }
        return passes;
    }
    std::vector<uint8_t> frame_;
    int width_ = 0, height_ = 0;
};

TEST_F(DisplayedWindow, AnUnchangedFrameIsConvertedAndShownOnlyOnce) {
    WaitAtScreen(50); // the frame is shown, perhaps after being held back for a refresh
    PresentCountsRec before = PresentCounts();
    int passes = WaitAtScreen(400);
    PresentCountsRec after = PresentCounts();
    EXPECT_GT(passes, 0);
    EXPECT_EQ(after.conversions, before.conversions);
    EXPECT_LE(after.shown - before.shown, 1u); // at most once more, for the window's own showing
    // A palette change is a new frame: converted and shown once more.
    uint8_t red[3] = {255, 0, 0};
    SetPaletteEntry(4, red);
    before = PresentCounts();
    WaitAtScreen(100);
    after = PresentCounts();
    EXPECT_EQ(after.conversions - before.conversions, 1u);
    EXPECT_EQ(after.shown - before.shown, 1u);
}

TEST_F(DisplayedWindow, ABurstOfFramesIsShownAtMostOncePerRefreshAndTheLastOneIsShown) {
    PresentPixels(frame_.data(), width_, height_);
    PresentCountsRec before = PresentCounts();
    uint32_t start = ClockMs();
    for (int i = 0; i < 40; ++i) {
        frame_[0] = (uint8_t)i;
        PresentPixels(frame_.data(), width_, height_);
    }
    uint32_t elapsed = ClockMs() - start;
    PresentCountsRec burst = PresentCounts();
    EXPECT_LE(burst.shown - before.shown, elapsed / 10 + 1);
    SleepMs(40);
    PumpMessages(); // the held-back last frame has its turn
    PresentCountsRec after = PresentCounts();
    EXPECT_EQ(after.shown - burst.shown, 1u);
    EXPECT_EQ(after.conversions - burst.conversions, 1u);
    WaitAtScreen(50);
    EXPECT_EQ(PresentCounts().shown, after.shown);
}

TEST_F(DisplayedWindow, AScreenWaitingForInputRestsInThePump) {
    PresentPixels(frame_.data(), width_, height_);
    // Spinning, the loop would make some 90 passes of 5 ms pauses; resting it makes a few.
    EXPECT_LT(WaitAtScreen(500), 30);
}

TEST_F(DisplayedWindow, TimersKeepTheirTimeWhileThePumpRests) {
    static int fired;
    fired = 0;
    StartTimer(MainWindow(), 7, 50, [](MainWindowHandle, uint32_t, uintptr_t, uint32_t) { ++fired; });
    PresentPixels(frame_.data(), width_, height_);
    WaitAtScreen(520);
    EXPECT_GE(fired, 8);
    EXPECT_LE(fired, 11);
}

TEST_F(DisplayedWindow, LoopsThatTimeSomethingOrWorkDoNotRest) {
    PresentPixels(frame_.data(), width_, height_);
    // A paced pause reads the clock between its pumps.
    int passes = 0;
    for (uint32_t start = ClockMs(); ClockMs() - start < 200; ++passes) {
        PumpMessages();
        SleepMs(1);
    }
    EXPECT_GT(passes, 60);
    // Work between pumps does not pause.
    passes = 0;
    for (uint32_t start = LayerClockMs(); LayerClockMs() - start < 200; ++passes)
        PumpMessages();
    EXPECT_GT(passes, 200);
}

TEST(HeadlessPresenting, FramesAreConvertedOnlyWhenRead) {
    ASSERT_EQ(IsHeadlessMode(), 1);
    std::vector<uint8_t> frame(64 * 32, 1);
    PresentCountsRec before = PresentCounts();
    for (int i = 0; i < 20; ++i) {
        frame[5] = (uint8_t)i;
        PresentPixels(frame.data(), 64, 32);
    }
    EXPECT_EQ(PresentCounts().conversions, before.conversions);
    EXPECT_EQ(PresentCounts().shown, before.shown);
    int width = 0, height = 0;
    const uint8_t* rgb = LastFrameRgb(&width, &height);
    ASSERT_NE(rgb, nullptr);
    LastFrameRgb(&width, &height);
    EXPECT_EQ(PresentCounts().conversions - before.conversions, 1u);
    uint8_t colour[3];
    GetPaletteEntry(19, colour);
    EXPECT_EQ(rgb[5 * 3], colour[0]);
    EXPECT_EQ(rgb[5 * 3 + 2], colour[2]);
}

TEST(WindowSize, TheLargestWholeMultipleOfTheFrameThatFits) {
    struct Case {
        int frameWidth, frameHeight, areaWidth, areaHeight, scale;
    } cases[] = {
        {640, 480, 1920, 1040, 2},   {640, 480, 1920, 1080, 2}, {640, 480, 3840, 2120, 4},
        {640, 480, 1280, 960, 2},    {640, 480, 1279, 960, 1},  {640, 480, 800, 400, 1},
        {1920, 1080, 1920, 1040, 1}, {320, 200, 1024, 768, 3},  {640, 480, 0, 0, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LargestWholeScale(c.frameWidth, c.frameHeight, c.areaWidth, c.areaHeight), c.scale)
            << c.frameWidth << "x" << c.frameHeight << " in " << c.areaWidth << "x" << c.areaHeight;
}

// The dummy driver's desktop is 1024 x 768.
TEST_F(DisplayedWindow, TheWindowOpensAtTheLargestWholeMultipleThatFits) {
    int width = 0, height = 0;
    DisplayWindowSize(&width, &height);
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 480);
    Close();
    Open(320, 200);
    DisplayWindowSize(&width, &height);
    EXPECT_EQ(width, 960);
    EXPECT_EQ(height, 600);
}

TEST_F(DisplayedWindow, AModeChangeFitsTheWindowAgain) {
    SetDisplayMode(400, 300, 8, 1, 1);
    std::vector<uint8_t> frame(400 * 300, 1);
    PresentPixels(frame.data(), 400, 300);
    int width = 0, height = 0;
    DisplayWindowSize(&width, &height);
    EXPECT_EQ(width, 800);
    EXPECT_EQ(height, 600);
}

TEST_F(DisplayedWindow, MousePositionsMapBackToFramePixelsAtEveryScale) {
    struct Case {
        int frameWidth, frameHeight, windowed, windowX, windowY, frameX, frameY;
    } cases[] = {
        {640, 480, 1, 0, 0, 0, 0},         {640, 480, 1, 639, 479, 639, 479},
        {640, 480, 1, 321, 17, 321, 17},   {400, 300, 1, 1, 1, 0, 0},
        {400, 300, 1, 2, 3, 1, 1},         {400, 300, 1, 799, 599, 399, 299},
        {320, 200, 0, 0, 64, 0, 0},        {320, 200, 0, 1023, 703, 319, 199}, // full screen: 3.2 times
        {320, 200, 0, 512, 384, 160, 100}, {320, 200, 0, 500, 10, 156, 0},     // above the picture
    };
    for (const Case& c : cases) {
        SetDisplayMode(c.frameWidth, c.frameHeight, 8, c.windowed, 1);
        std::vector<uint8_t> frame((size_t)c.frameWidth * c.frameHeight, 1);
        PresentPixels(frame.data(), c.frameWidth, c.frameHeight);
        int x = -1, y = -1;
        MapWindowPointToFrame(c.windowX, c.windowY, &x, &y);
        EXPECT_EQ(x, c.frameX) << c.frameWidth << "x" << c.frameHeight << " at " << c.windowX << ","
                               << c.windowY;
        EXPECT_EQ(y, c.frameY) << c.frameWidth << "x" << c.frameHeight << " at " << c.windowX << ","
                               << c.windowY;
    }
}

TEST_F(DisplayedWindow, AHeldBackFrameIsShownDuringASleepAndBeforeAMessageBox) {
    WaitAtScreen(50);
    frame_[0] = 1;
    PresentPixels(frame_.data(), width_, height_);
    frame_[0] = 2; // comes within the refresh: held back
    PresentPixels(frame_.data(), width_, height_);
    PresentCountsRec before = PresentCounts();
    SleepMs(40);
    EXPECT_EQ(PresentCounts().shown - before.shown, 1u);
    frame_[0] = 3;
    PresentPixels(frame_.data(), width_, height_);
    frame_[0] = 4;
    PresentPixels(frame_.data(), width_, height_);
    before = PresentCounts();
    ShowMessageBox("text", "caption", BOX_OK); // no box on the dummy driver: the text goes to stderr
    EXPECT_EQ(PresentCounts().shown - before.shown, 1u);
}

// Waits at the screen until the sound's completion notice comes; returns when it came after the
// start (ms), with the passes made meanwhile.
static uint32_t WaitForSoundNotice(int slot, const char* file, uint32_t length, int* passes) {
    std::string path = ::testing::TempDir() + file;
    std::ofstream(path, std::ios::binary) << MakeWav(length);
    gSeen.clear();
    uint32_t start = LayerClockMs();
    EXPECT_EQ(StartSound(slot, path.c_str(), 0, MSG_SOUND_FIRST + slot), 1);
    *passes = 0;
    while (LayerClockMs() - start < 2000) {
        PumpMessages();
        for (const SeenMessage& seen : gSeen)
            if (seen.message == MSG_SOUND_FIRST + (uint32_t)slot) return LayerClockMs() - start;
        SleepMs(5);
        ++*passes;
    }
    return UINT32_MAX;
}

TEST_F(DisplayedWindow, ThePumpRestsWhileASoundPlaysAndWakesForItsEnd) {
    ASSERT_EQ(OpenAudio(), 0); // the dummy driver: the silent device, ending on the clock
    int passes = 0;
    uint32_t came = WaitForSoundNotice(2, "rest.wav", 350, &passes);
    CloseAudio();
    EXPECT_GE(came, 350u);
    EXPECT_LE(came, 385u); // not at the end of a longest rest, some 50 ms later
    EXPECT_LT(passes, 25);
}

// SDL's disk driver mixes for real, a buffer every millisecond: a 300 ms sound ends after some
// 15 ms, long before the pump's longest rest would end.
TEST_F(DisplayedWindow, TheMixerWakesTheRestingPumpWhenASoundEnds) {
    std::string output = ::testing::TempDir() + "rest.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);
    int opened = OpenAudio();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(opened, 1);
    WaitAtScreen(30); // resting
    int passes = 0;
    uint32_t came = WaitForSoundNotice(3, "mixed.wav", 300, &passes);
    CloseAudio();
    EXPECT_LT(came, 80u);
}
