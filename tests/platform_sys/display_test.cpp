// The SDL path with SDL's dummy video driver: the window is created, frames are presented and the
// pump runs, so the display code is exercised under the sanitizers without a screen.
#include <cstdlib>
#include <vector>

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
