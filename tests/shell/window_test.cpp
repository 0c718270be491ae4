// The main window procedure's input recording and sound routing, the wait for a key or click,
// and the movement sound rules.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "data/gamestate.h"
#include "ui/soundfx.h"
#include "platform/clock.h"
#include "platform/sound.h"
#include "platform/sys.h"
#include "ui/keywait.h"
#include "settings/preferences.h"
#include "shell/winmain.h"
#include "shellfixture.h"
#include "support/wavfile.h"
#include "ui/input.h"

using shell_test::ShellTest;

namespace {

// Feeds the main window procedure with scripted input and sound notices and checks the globals it
// leaves behind. The input tests load a script and let PumpMessages or WaitForKeyOrClick play it;
// the sound tests write their own SOUNDS.INI and open and close the audio themselves, as the
// fixture does neither. TearDown loads an empty script and pumps once more before removing the
// procedure, so leftover input does not reach the next test.
class WindowTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        SetMainWindowProc(MainWindowProc);
        gKey = 0;
        memset(gArrowKeys, 0, sizeof gArrowKeys);
    }
    void TearDown() override {
        LoadInputScriptText("");
        PumpMessages();
        SetMainWindowProc(nullptr);
        ShellTest::TearDown();
    }
};

TEST_F(WindowTest, KeysArrowsAndTheMouseAreRecorded) {
    // Each pump below takes one line of this script, so the number of pumps between the checks
    // matters.
    LoadInputScriptText("key a\nkey Right\nkey Right\nkey Up\nmove 300 200\nrclick 10 20\n");
    PumpMessages();
    EXPECT_EQ(gKey, 'a'); // the character overwrites the key code
    PumpMessages();
    PumpMessages();
    // Arrow presses are counted, so two Rights give 2, while gKey holds just the latest key.
    EXPECT_EQ(gArrowKeys[ARROW_RIGHT], 2);
    EXPECT_EQ(gKey, KEY_RIGHT);
    PumpMessages();
    EXPECT_EQ(gArrowKeys[ARROW_UP], 1);
    PumpMessages();
    EXPECT_EQ(gMouseX, 300);
    EXPECT_EQ(gMouseY, 200);
    PumpMessages();
    EXPECT_EQ(gMouseX, 10);
    EXPECT_EQ(gRightButton, 1);
}

TEST_F(WindowTest, WaitForKeyOrClickEndsOnARightClickOrAKeyThatStaysPending) {
    // The wait line holds the click back, so that it arrives while WaitForKeyOrClick is already
    // waiting.
    LoadInputScriptText("wait 30\nrclick 5 5\n");
    WaitForKeyOrClick();
    EXPECT_EQ(gRightButton, 0); // the click is forgotten
    EXPECT_EQ(InputScriptFinished(), 1);
    LoadInputScriptText("wait 30\nkey x\n");
    WaitForKeyOrClick();
    EXPECT_EQ(gKey, 'x');
}

TEST_F(WindowTest, TheNoticeOfSlotSixteenFreesItLikeEveryOther) {
    WriteText("game data/sounds/a.wav", MakeWav(200));
    WriteText("game data/sounds/SOUNDS.INI", "[soundeffects]\nsound001=a.wav\n");
    gComReady = OpenAudio() >= 0 ? 1 : 0;
    memset(gPref, 0, sizeof gPref);
    gPref[PREF_SOUND] = 1;
    ResetSoundSlots();
    // Seventeen effects take slots 0 to 16; the first sixteen are then released by hand, which
    // leaves slot 16 to be freed by its own notice.
    for (int i = 0; i <= 16; ++i)
        PlaySoundEffect(1);
    ASSERT_EQ(gSoundSlot[16].state, SLOT_PLAYING);
    for (int i = 0; i < 16; ++i)
        ReleaseSoundSlot(i);
    // Allows up to 30 x 20 = 600 ms for a 200 ms sound; the limit keeps a lost notice from hanging
    // the test.
    for (int i = 0; i < 30 && gSoundSlot[16].state == SLOT_PLAYING; ++i) {
        SleepMs(20);
        PumpMessages();
    }
    EXPECT_EQ(gSoundSlot[16].state, SLOT_FREE);
    StopAllSounds();
    CloseAudio();
}

TEST_F(WindowTest, MovementSoundsFollowTheCarrierAndTheClassRules) {
    WriteText("game data/sounds/a.wav", MakeWav(200));
    gComReady = OpenAudio() >= 0 ? 1 : 0;
    memset(gPref, 0, sizeof gPref);
    gPref[PREF_SOUND] = 1;
    struct Case {
        // A moveSound of 0 leaves the choice to the other columns, as in the last two rows: the
        // same unit gives 34 with 0 and 99 with 99. Several neighbours differ in one value to pin
        // a limit, such as size 4 against 3 for sounds 33 and 31.
        int unitClass, moveClass, size, speed, moveSound, expected;
    } const cases[] = {
        {10, 3, 4, 10, 0, 33}, {10, 3, 3, 10, 0, 31},  {44, 7, 1, 9, 0, 84},   {44, 7, 1, 8, 0, 7},
        {3, 1, 1, 10, 0, 17},  {49, 2, 1, 10, 0, 16},  {20, 0, 1, 3, 0, 36},   {20, 5, 1, 3, 0, 38},
        {47, 7, 1, 50, 0, 83}, {53, 7, 1, 50, 0, 133}, {90, 7, 1, 90, 0, 202}, {90, 7, 1, 70, 0, 203},
        {20, 2, 1, 6, 0, 222}, {20, 2, 1, 7, 0, 34},   {20, 2, 1, 7, 99, 99},
    };
    for (const Case& c : cases) {
        char list[80];
        // The list names the expected sound alone, so slot 0 plays only if exactly that number is
        // chosen. The format pads to three digits: 7 becomes sound007.
        snprintf(list, sizeof list, "[soundeffects]\nsound%3.3d=a.wav\n", c.expected);
        WriteText("game data/sounds/SOUNDS.INI", list);
        ResetSoundSlots();
        memset(&gUnit[0], 0, sizeof gUnit[0]);
        // -1 means not carried; the 0 left by memset would name unit 0 as its own carrier.
        gUnit[0].carrier = -1;
        gUnit[0].unitClass = (uint8_t)c.unitClass;
        gUnit[0].moveClass = (uint8_t)c.moveClass;
        gUnit[0].size = (uint8_t)c.size;
        gUnit[0].speed = (uint8_t)c.speed;
        gUnit[0].moveSound = (uint8_t)c.moveSound;
        PlayUnitMoveSound(0);
        EXPECT_EQ(gSoundSlot[0].state, SLOT_PLAYING) << "class " << c.unitClass << " expects " << c.expected;
        StopAllSounds();
    }
    // A carried unit makes its carrier's sound: a truck (wheeled, speed 7) carrying infantry.
    WriteText("game data/sounds/SOUNDS.INI", "[soundeffects]\nsound034=a.wav\n");
    memset(&gUnit[1], 0, sizeof gUnit[1]);
    gUnit[1].moveClass = 2;
    gUnit[1].speed = 7;
    gUnit[1].carrier = -1;
    gUnit[0] = UnitRec{};
    gUnit[0].moveClass = 0;
    gUnit[0].carrier = 1;
    PlayUnitMoveSound(0);
    EXPECT_EQ(gSoundSlot[0].state, SLOT_PLAYING);
    StopAllSounds();
    CloseAudio();
}

} // namespace
