// Sound effects and music on the silent device: completion notices reach the game only through
// the pump, free their slots and move the music on; bad names and files never keep a slot.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "data/gamestate.h"
#include "ui/soundfx.h"
#include "platform/clock.h"
#include "platform/sound.h"
#include "platform/sys.h"
#include "settings/config.h"
#include "settings/preferences.h"
#include "shell/winmain.h"
#include "shellfixture.h"
#include "support/wavfile.h"

using shell_test::ShellTest;

namespace {

// Counts the completion message of each sound slot while the tests play short generated WAV files.
// The fixture writes the sounds and their SOUNDS.INI, then puts CountingProc in front of
// MainWindowProc, so a notice is tallied here and still handled as in the game. The tests move
// time on with AdvanceVirtualClock or PumpFor and then look at the slot table. Slots, preferences
// and the music track are globals, so SetUp sets them anew for each test.
int gNotices[SOUND_SLOT_COUNT];

intptr_t CountingProc(MainWindowHandle w, uint32_t message, uintptr_t wp, intptr_t lp) {
    // Slot n reports as MSG_SOUND_FIRST + n; the upper bound keeps the index inside gNotices.
    if (message >= MSG_SOUND_FIRST && message < MSG_SOUND_FIRST + (uint32_t)SOUND_SLOT_COUNT)
        ++gNotices[message - MSG_SOUND_FIRST];
    return MainWindowProc(w, message, wp, lp);
}

class SoundFxTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        WriteText("game data/sounds/fx001.wav", MakeWav(100));
        WriteText("game data/sounds/click.wav", MakeWav(20));
        WriteText("game data/sounds/t1.wav", MakeWav(200));
        WriteText("game data/sounds/t2.wav", MakeWav(200));
        WriteText("game data/sounds/t4.wav", MakeWav(200));
        WriteText("game data/sounds/broken.wav", "RIFF this is no sound");
        // Sounds 2 to 5 each fail in their own way: a damaged file, a path climbing out of the
        // folder, a rooted path and a missing file. Track 3 is left out so that the rotation has a
        // gap to skip.
        WriteText("game data/sounds/SOUNDS.INI",
                  "[soundeffects]\nsound001=fx001.wav\nsound002=broken.wav\nsound003=..\\..\\secret.wav\n"
                  "sound004=\\etc\\fx001.wav\nsound005=missing.wav\nsound255=click.wav\n"
                  "[soundtracks]\ntrack01=t1.wav\ntrack02=t2.wav\ntrack04=t4.wav\n");
        memset(gPref, 0, sizeof gPref);
        gPref[PREF_SOUND] = 1;
        gPref[PREF_MUSIC] = 1;
        gPref[PREF_SOUND_VOL] = 2;
        gBattleSoundsLevel = -600;
        memset(gNotices, 0, sizeof gNotices);
        SetMainWindowProc(CountingProc);
        gComReady = OpenAudio() >= 0 ? 1 : 0;
        ResetSoundSlots();
        gMusicTrack = 0;
    }
    void TearDown() override {
        StopAllSounds();
        gGameRunning = 0;
        CloseAudio();
        // Pumped while CountingProc is still installed, so notices left by this test are handled
        // before the next one starts.
        PumpMessages();
        SetMainWindowProc(nullptr);
        ShellTest::TearDown();
    }
    // Sleeps and pumps in steps of 10 ms, so a track that ends midway is followed by the next one
    // within the same call.
    void PumpFor(uint32_t ms) {
        for (uint32_t t = 0; t < ms; t += 10) {
            SleepMs(10);
            PumpMessages();
        }
    }
};

TEST_F(SoundFxTest, EffectCompletionArrivesThroughThePumpAndFreesTheSlot) {
    EXPECT_EQ(PlaySoundEffect(1), 1);
    ASSERT_EQ(gSoundSlot[0].state, SLOT_PLAYING);
    EXPECT_EQ(gSoundSlot[0].volume, -900);
    AdvanceVirtualClock(150);
    PollSounds(); // the end is seen, but the game learns of it only in the pump
    EXPECT_EQ(gSoundSlot[0].state, SLOT_PLAYING);
    EXPECT_EQ(gNotices[0], 0);
    PumpMessages();
    EXPECT_EQ(gNotices[0], 1);
    EXPECT_EQ(gSoundSlot[0].state, SLOT_FREE);
}

TEST_F(SoundFxTest, MusicFollowsTheRotationOnEachCompletion) {
    gGameRunning = 1;
    UpdateMusic();
    ASSERT_GE(gMusicSlot, 0);
    EXPECT_EQ(gMusicTrack, 1);
    EXPECT_EQ(gSoundSlot[gMusicSlot].volume, -1500);
    // Each track lasts 200 ms and each PumpFor 250 ms, so the checks fall at about 250, 500 and
    // 750 ms: track 2 runs from 200 to 400, track 4 from 400 to 600 and track 1 again from 600 to
    // 800.
    PumpFor(250);
    EXPECT_EQ(gMusicTrack, 2);
    ASSERT_GE(gMusicSlot, 0);
    PumpFor(250);
    EXPECT_EQ(gMusicTrack, 4); // no entry for track 3
    ASSERT_GE(gMusicSlot, 0);
    PumpFor(250);
    EXPECT_EQ(gMusicTrack, 1); // tracks 5 .. 10 missing: wraps to 1
    StopMusic();
    EXPECT_EQ(gMusicSlot, -1);
    for (const SoundSlotRec& s : gSoundSlot)
        EXPECT_EQ(s.state, SLOT_FREE);
}

TEST_F(SoundFxTest, RefusedAndFailedSoundsNeverKeepASlot) {
    for (int n : {2, 3, 4, 5})
        EXPECT_EQ(PlaySoundEffect(n), 1) << n; // handed on, not played
    for (const SoundSlotRec& s : gSoundSlot)
        EXPECT_EQ(s.state, SLOT_FREE);
    EXPECT_EQ(PlaySoundEffect(6), 0); // no entry
    EXPECT_EQ(PlaySoundEffect(256), 0);
    EXPECT_EQ(PlaySoundEffect(-1), 0);
    for (int i = 0; i < 30; ++i)
        PlaySoundEffect(2); // more failures than slots
    // Landing in slot 0 shows that none of the failures before it kept a slot.
    EXPECT_EQ(PlaySoundEffect(1), 1);
    EXPECT_EQ(gSoundSlot[0].state, SLOT_PLAYING);
}

TEST_F(SoundFxTest, TwentyTwoRequestsDropTheLastUntilASlotFrees) {
    for (int i = 0; i < SOUND_SLOT_COUNT; ++i)
        PlaySoundEffect(1);
    EXPECT_EQ(FindFreeSoundSlot(), -1);
    PlaySoundEffect(1); // dropped
    // With the table full, slot 7 becomes the only free one, so both the search and the next
    // effect must end up there.
    ReleaseSoundSlot(7);
    ReleaseSoundSlot(7); // an already free slot stays free and usable
    EXPECT_EQ(FindFreeSoundSlot(), 7);
    PlaySoundEffect(1);
    EXPECT_EQ(gSoundSlot[7].state, SLOT_PLAYING);
}

TEST_F(SoundFxTest, SwitchesAndTheClick) {
    gPref[PREF_SOUND] = 0;
    EXPECT_EQ(PlaySoundEffect(1), 0);
    PlayClickSound();
    // Slot 0 is still free, so neither call above started a sound.
    EXPECT_EQ(FindFreeSoundSlot(), 0);
    gPref[PREF_SOUND] = 1;
    gInterfaceClick = 1;
    PlayClickSound();
    EXPECT_EQ(gSoundSlot[0].state, SLOT_PLAYING);
    gPref[PREF_MUSIC] = 0;
    gGameRunning = 1;
    UpdateMusic();
    EXPECT_EQ(gMusicSlot, -1);
    EXPECT_TRUE(HasSoundEffect(255));
    EXPECT_FALSE(HasSoundEffect(6));
}

} // namespace
