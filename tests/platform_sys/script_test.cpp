// The headless input script: one input command per pump, typed keys and text, clicks in frame
// pixels, message-box answers, frame shots, waits in virtual time, the end of the script and
// malformed lines.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "platform/image.h"
#include "sysfixture.h"

// Loads input scripts as text or from a file, pumps, and compares the messages recorded in gSeen
// with the commands. Malformed lines are reported while loading; good ones are carried out as the
// pump reaches them, and a message box can also take an answer straight from the script. Tests
// that need an exit callback restart the layer, since the callback is given at its start.
// PumpUntilFinished stops at its limit, so a script that never ends cannot hang a test, and
// returns the pumps made.
static int PumpUntilFinished(int limit) {
    int pumps = 0;
    while (!InputScriptFinished() && pumps < limit) {
        PumpMessages();
        ++pumps;
    }
    return pumps;
}

TEST_F(HeadlessLayer, KeyCommandGivesKeyDownThenCharacterAndHoldsTheKeyForOnePump) {
    LoadInputScriptText("key Left\nkey a\n");
    PumpMessages();
    ASSERT_EQ(gSeen.size(), 1u);
    EXPECT_EQ(gSeen[0].message, (uint32_t)MSG_KEYDOWN);
    EXPECT_EQ(gSeen[0].wparam, (uintptr_t)KEY_LEFT);
    EXPECT_NE(AsyncKeyState(KEY_LEFT) & 0x8000, 0);
    gSeen.clear();
    // Left's key-up comes first in this pump, ahead of the next key's messages, so the two keys
    // are never down together.
    PumpMessages();
    EXPECT_EQ(AsyncKeyState(KEY_LEFT), 0);
    ASSERT_EQ(gSeen.size(), 3u);
    EXPECT_EQ(gSeen[0].message, (uint32_t)MSG_KEYUP);
    EXPECT_EQ(gSeen[1].message, (uint32_t)MSG_KEYDOWN);
    EXPECT_EQ(gSeen[1].wparam, (uintptr_t)'A');
    EXPECT_EQ(gSeen[2].message, (uint32_t)MSG_CHAR);
    EXPECT_EQ(gSeen[2].wparam, (uintptr_t)'a'); // the character overwrites the key code, case as typed
}

TEST_F(HeadlessLayer, ControlKeysAlsoGiveTheirControlCharacters) {
    LoadInputScriptText("key Enter\nkey Esc\nkey Backspace\nkey Tab\nkey F5\n");
    PumpUntilFinished(20);
    // The script counts as finished once its last key is down; one more pump delivers that key's
    // key-up, the fifth one counted below.
    PumpMessages();
    std::vector<uintptr_t> characters;
    for (const SeenMessage& seen : Seen(MSG_CHAR))
        characters.push_back(seen.wparam);
    // Five keys give four characters, because F5 has none.
    EXPECT_EQ(characters, (std::vector<uintptr_t>{13, 27, 8, 9}));
    EXPECT_EQ(Seen(MSG_KEYDOWN).size(), 5u);
    EXPECT_EQ(Seen(MSG_KEYUP).size(), 5u);
}

TEST_F(HeadlessLayer, TextComesOneCharacterPerPump) {
    // The text is the rest of the line with its inner space, so "Hi 5" takes four pumps.
    LoadInputScriptText("text Hi 5\n");
    std::vector<uintptr_t> perPump;
    for (int i = 0; i < 4; ++i) {
        gSeen.clear();
        PumpMessages();
        ASSERT_EQ(gSeen.size(), 1u) << "pump " << i;
        EXPECT_EQ(gSeen[0].message, (uint32_t)MSG_CHAR);
        perPump.push_back(gSeen[0].wparam);
    }
    EXPECT_EQ(perPump, (std::vector<uintptr_t>{'H', 'i', ' ', '5'}));
    EXPECT_EQ(InputScriptFinished(), 1);
}

TEST_F(HeadlessLayer, ClickIsMoveDownUpAtFramePixels) {
    LoadInputScriptText("click 300 200\nrclick 5 470\nmove 639 0\n");
    PumpMessages();
    ASSERT_EQ(gSeen.size(), 3u);
    EXPECT_EQ(gSeen[0].message, (uint32_t)MSG_MOUSEMOVE);
    EXPECT_EQ(gSeen[1].message, (uint32_t)MSG_LBUTTONDOWN);
    EXPECT_EQ(gSeen[2].message, (uint32_t)MSG_LBUTTONUP);
    for (const SeenMessage& seen : gSeen) {
        // The position is packed as in Windows mouse messages, x in the low 16 bits and y in the
        // next 16.
        EXPECT_EQ(seen.lparam & 0xFFFF, 300);
        EXPECT_EQ((seen.lparam >> 16) & 0xFFFF, 200);
    }
    gSeen.clear();
    PumpMessages();
    ASSERT_EQ(gSeen.size(), 3u);
    EXPECT_EQ(gSeen[1].message, (uint32_t)MSG_RBUTTONDOWN);
    EXPECT_EQ(gSeen[2].message, (uint32_t)MSG_RBUTTONUP);
    EXPECT_EQ(gSeen[1].lparam, 5 | 470 << 16);
    gSeen.clear();
    PumpMessages();
    ASSERT_EQ(gSeen.size(), 1u);
    // With y at 0 the whole lparam equals x.
    EXPECT_EQ(gSeen[0].lparam, 639);
}

TEST_F(HeadlessLayer, WaitHoldsLaterCommandsForThatMuchGameTime) {
    LoadInputScriptText("wait 100\nkey Space\n");
    PumpMessages(); // starts the wait
    // The wait counts from the pump that reached it, not from loading. About 50 ms have passed at
    // the next pump, too few, and over 100 at the one after.
    SleepMs(50);
    PumpMessages();
    EXPECT_TRUE(Seen(MSG_KEYDOWN).empty());
    SleepMs(50);
    PumpMessages();
    EXPECT_EQ(Seen(MSG_KEYDOWN).size(), 1u);
}

TEST_F(HeadlessLayer, AnswersReachTheNextMessageBox) {
    // An answer consumed before the box is kept for it; one the pump has not reached is taken when
    // the box comes first; a box with no answer in the script takes its first button.
    LoadInputScriptText("answer no\nkey Esc\nanswer cancel\n");
    PumpMessages();
    EXPECT_EQ(ShowMessageBox("Save?", "Question", BOX_YESNO), ANSWER_NO);
    PumpMessages();
    EXPECT_EQ(ShowMessageBox("Proceed?", "Warning", BOX_OKCANCEL), ANSWER_CANCEL);
    EXPECT_EQ(InputScriptFinished(), 1);
    EXPECT_EQ(ShowMessageBox("Proceed?", "Warning", BOX_OKCANCEL), ANSWER_OK);
    // An answer the box does not offer gives its first button.
    LoadInputScriptText("answer no\n");
    testing::internal::CaptureStderr();
    // A box with just an OK button has no "no" to give, so the scripted answer falls back to OK.
    EXPECT_EQ(ShowMessageBox("Done", "Note", BOX_OK), ANSWER_OK);
    testing::internal::GetCapturedStderr();
}

TEST_F(HeadlessLayer, MalformedLinesAreSkippedWithAMessage) {
    testing::internal::CaptureStderr();
    LoadInputScriptText("# a comment\n\nbogus 1 2\nkey NoSuchKey\nmove 1\nwait soon\nclick -4 5\n"
                        "answer maybe\nshot\ntext\n   key B\r\n");
    // Read before the first pump: the faults must be reported by loading, not when a line's turn
    // comes.
    std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("line 3: unknown command"), std::string::npos) << errors;
    EXPECT_NE(errors.find("line 4: unknown key"), std::string::npos) << errors;
    for (const char* line : {"line 5", "line 6", "line 7", "line 8", "line 9", "line 10"})
        EXPECT_NE(errors.find(line), std::string::npos) << line << "\n" << errors;
    EXPECT_EQ(errors.find("line 1:"), std::string::npos);
    EXPECT_EQ(errors.find("line 11"), std::string::npos);
    PumpUntilFinished(10);
    ASSERT_EQ(Seen(MSG_KEYDOWN).size(), 1u); // only the last line was good
    EXPECT_EQ(Seen(MSG_KEYDOWN)[0].wparam, (uintptr_t)'B');
    EXPECT_TRUE(Seen(MSG_MOUSEMOVE).empty());
}

TEST_F(HeadlessLayer, ScriptFromAMissingFileIsRefused) {
    EXPECT_EQ(LoadInputScriptFile("/nonexistent/script.txt"), -1);
    std::string path = TempPath("script_file.txt");
    FILE* file = fopen(path.c_str(), "w");
    ASSERT_NE(file, nullptr);
    fputs("key Q\n", file);
    fclose(file);
    EXPECT_EQ(LoadInputScriptFile(path.c_str()), 0);
    PumpMessages();
    ASSERT_EQ(Seen(MSG_CHAR).size(), 1u);
    EXPECT_EQ(Seen(MSG_CHAR)[0].wparam, (uintptr_t)'Q');
    remove(path.c_str());
}

static int gExitCalls;
// Given to StartLayer as the exit callback. It counts and returns, so the test goes on after a
// close and can check for a second one.
static void CountExit() {
    ++gExitCalls;
}

TEST_F(HeadlessLayer, ScriptEndClosesLikeTheWindowOnlyWithAnExitCallback) {
    LoadInputScriptText("key A\n");
    // More pumps than the one key needs, so that the end of the script is passed and a close, if
    // there were one, would be seen.
    for (int i = 0; i < 5; ++i)
        PumpMessages();
    EXPECT_TRUE(Seen(MSG_CLOSE).empty()); // unit tests: nothing more is delivered

    ShutDownLayer();
    StartLayer(CountExit);
    gExitCalls = 0;
    LoadInputScriptText("key A\n");
    for (int i = 0; i < 5; ++i)
        PumpMessages();
    // The pumps after the end must not send the close again.
    EXPECT_EQ(Seen(MSG_CLOSE).size(), 1u);
    EXPECT_EQ(gExitCalls, 1); // through DefaultWindowProc, as a closed window
}

TEST_F(HeadlessLayer, QuitClosesAtOnceAndIgnoresTheRest) {
    ShutDownLayer();
    StartLayer(CountExit);
    gExitCalls = 0;
    LoadInputScriptText("quit\nkey A\n");
    PumpMessages();
    EXPECT_EQ(gExitCalls, 1);
    // Pumping on after the quit must neither call the callback again nor reach "key A".
    for (int i = 0; i < 5; ++i)
        PumpMessages();
    EXPECT_EQ(gExitCalls, 1);
    EXPECT_TRUE(Seen(MSG_KEYDOWN).empty());
}

// A small modal loop as the screens run it: present, pump, act on the last key or click.
TEST_F(HeadlessLayer, ScriptedRunTypesClicksAnswersAndSavesTheFrame) {
    uint8_t palette[768];
    // The 256 colours all differ, since red equals the index. The local copy lets the saved
    // picture be turned back into the same indexes: entry 200 is (200, 55, 120), as 200 * 7 wraps
    // to 120 in a byte.
    for (int i = 0; i < 256; ++i) {
        uint8_t rgb[3] = {(uint8_t)i, (uint8_t)(255 - i), (uint8_t)(i * 7)};
        SetPaletteEntry(i, rgb);
        palette[i * 3] = rgb[0], palette[i * 3 + 1] = rgb[1], palette[i * 3 + 2] = rgb[2];
    }
    const int width = 64, height = 48;
    std::vector<uint8_t> frame(width * height, 3);
    std::string shot = TempPath("scripted_shot.png");
    // A shot left by an earlier run would otherwise let the test pass without saving one.
    remove(shot.c_str());
    // The shot comes after a wait so that the loop makes further passes first and presents the
    // frame with its marked pixel.
    std::string script = "text ok\nclick 10 20\nanswer yes\nkey Enter\nwait 30\nshot " + shot + "\n";
    LoadInputScriptText(script.c_str());
    std::string typed;
    int answer = 0, passes = 0;
    // The second condition ends the loop if the script never finishes.
    while (!InputScriptFinished() && passes < 200) {
        PresentPixels(frame.data(), width, height);
        PumpMessages();
        SleepMs(5);
        for (const SeenMessage& seen : gSeen) {
            // Enter also gives a character, 13; leaving out those below 32 keeps "ok" as the typed
            // text.
            if (seen.message == MSG_CHAR && seen.wparam >= 32) typed += (char)seen.wparam;
            if (seen.message == MSG_LBUTTONDOWN) {
                int x = (int)(seen.lparam & 0xFFFF), y = (int)(seen.lparam >> 16);
                // The click at 10,20 marks byte 20 * 64 + 10 = 1290, the pixel checked in the
                // shot.
                frame[y * width + x] = 200; // the click marks its pixel
                answer = ShowMessageBox("Mark it?", "Question", BOX_YESNO);
            }
        }
        // Without this the same click would be handled again, with another box, on each later
        // pass.
        gSeen.clear();
        ++passes;
    }
    EXPECT_EQ(typed, "ok");
    EXPECT_EQ(answer, ANSWER_YES);
    int shotWidth = 0, shotHeight = 0;
    uint8_t* indexes = DecodePictureToPalette(shot.c_str(), palette, 0, 255, &shotWidth, &shotHeight);
    ASSERT_NE(indexes, nullptr) << "the shot was not saved";
    ASSERT_EQ(shotWidth, width);
    ASSERT_EQ(shotHeight, height);
    EXPECT_EQ(indexes[20 * width + 10], 200);
    EXPECT_EQ(indexes[0], 3);
    EXPECT_EQ(indexes[width * height - 1], 3);
    free(indexes);
    remove(shot.c_str());
}

// A loop that pumps on after its input ran out ends with exit code 124 once the limit has passed;
// with no limit (as a fuzz target sets) it goes on pumping.
static void PumpForRealSeconds(int seconds) {
    // Real time is needed, because SleepMs in a headless run moves the virtual clock and so does
    // not measure the seconds that pass.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < end) {
        PumpMessages();
        SleepMs(5);
    }
}

TEST_F(HeadlessLayer, PumpingLongAfterTheInputRanOutEndsTheRunUnlessNoLimitIsSet) {
    LoadInputScriptText("key a\n");
    SetHeadlessIdleLimit(1);
    // The block runs in a child process, so its exit leaves the test program running. Three
    // seconds of pumping are well past the limit of one; if the limit did not act, the child would
    // exit with 0 and not match 124.
    EXPECT_EXIT(
        {
            PumpForRealSeconds(3);
            std::exit(0);
        },
        ::testing::ExitedWithCode(124), "still waiting for input 1 s after the input ran out");
    // Zero means no limit, so the same loop runs its full three seconds and reaches its own exit
    // with 0.
    SetHeadlessIdleLimit(0);
    EXPECT_EXIT(
        {
            PumpForRealSeconds(3);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    // Puts a long limit in place of none for whatever runs next.
    SetHeadlessIdleLimit(120);
}
