// A started headless layer with a main window whose procedure records every message it gets.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/sys.h"

struct SeenMessage {
    uint32_t message;
    uintptr_t wparam;
    intptr_t lparam;
};

// The window procedure is a plain function with no fixture object to write to, so the record is
// global. The fixture empties it before each start and after each shutdown, so no test sees
// another's messages.
inline std::vector<SeenMessage> gSeen;

inline intptr_t RecordingWindowProc(MainWindowHandle window, uint32_t message, uintptr_t wparam,
                                    intptr_t lparam) {
    gSeen.push_back({message, wparam, lparam});
    // Recording only observes: the message still gets its default handling, and that result goes
    // back to the sender.
    return DefaultWindowProc(window, message, wparam, lparam);
}

class HeadlessLayer : public ::testing::Test {
  protected:
    void SetUp() override { StartLayer(nullptr); }
    void TearDown() override {
        // The shutdown comes before the clearing, so messages recorded while it runs are dropped
        // too.
        ShutDownLayer();
        LoadInputScriptText("");
        gSeen.clear();
    }
    void StartLayer(SystemExitCallback exitCallback) {
        gSeen.clear();
        ASSERT_EQ(IsHeadlessMode(), 1);
        ASSERT_NE(StartSystemLayer("test", exitCallback), 0);
        WindowClassRec windowClass{};
        windowClass.size = sizeof windowClass;
        window = CreateMainWindow(&windowClass);
        ASSERT_NE(window, 0u);
        // The procedure is set only once the window exists, so messages sent during its creation
        // are not in gSeen.
        SetMainWindowProc(RecordingWindowProc);
    }
    std::vector<SeenMessage> Seen(uint32_t message) const {
        std::vector<SeenMessage> found;
        for (const SeenMessage& seen : gSeen)
            if (seen.message == message) found.push_back(seen);
        return found;
    }
    static std::string TempPath(const char* name) { return ::testing::TempDir() + name; }
    MainWindowHandle window = 0;
};
