// Sound slots on the silent device: completion notices come only through the message pump, on the
// virtual clock, and a slot is free again once its notice has been posted.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "iofixture.h"
#include "support/wavfile.h"
#include "platform/clock.h"
#include "platform/sound.h"
#include "platform/sys.h"

namespace {

std::vector<uint32_t> gDelivered;

intptr_t RecordMessage(MainWindowHandle, uint32_t message, uintptr_t, intptr_t) {
    gDelivered.push_back(message);
    return 0;
}

class SoundTest : public TempFolderTest {
  protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        WriteText("game data/sounds/fx001.wav", MakeWav(100));
        WriteText("game data/sounds/fx002.wav", MakeWav(250));
        WriteText("game data/sounds/broken.wav", "RIFF this is no sound");
        SetMainWindowProc(RecordMessage);
        EXPECT_EQ(OpenAudio(), 0); // headless: the silent device
        PumpMessages();
        gDelivered.clear();
    }
    void TearDown() override {
        CloseAudio();
        PumpMessages();
        SetMainWindowProc(nullptr);
        TempFolderTest::TearDown();
    }
};

} // namespace

TEST_F(SoundTest, CompletionArrivesOnlyThroughThePump) {
    ASSERT_EQ(StartSound(3, "Game Data\\Sounds\\FX001.WAV", 0, MSG_SOUND_FIRST + 3), 1);
    EXPECT_EQ(IsSoundPlaying(3), 1);
    int32_t code = 0;
    AdvanceVirtualClock(99);
    PollSounds(); // (the headless pump moves the virtual clock on by itself, so poll directly)
    EXPECT_TRUE(gDelivered.empty());
    EXPECT_EQ(IsSoundPlaying(3), 1);
    EXPECT_EQ(TakeSoundEvent(3, &code), 0);

    AdvanceVirtualClock(1);
    EXPECT_EQ(TakeSoundEvent(3, &code), 0); // the end is noticed by the poll, not by the clock alone
    EXPECT_EQ(IsSoundPlaying(3), 1);
    PollSounds();
    EXPECT_TRUE(gDelivered.empty()); // posted, not yet delivered
    EXPECT_EQ(IsSoundPlaying(3), 0); // but the slot is free already
    PumpMessages();
    ASSERT_EQ(gDelivered.size(), 1u);
    EXPECT_EQ(gDelivered[0], (uint32_t)MSG_SOUND_FIRST + 3);
    ASSERT_EQ(TakeSoundEvent(3, &code), 1);
    EXPECT_EQ(code, SOUND_EVENT_COMPLETE);
    EXPECT_EQ(TakeSoundEvent(3, &code), 0);

    AdvanceVirtualClock(1000);
    PumpMessages();
    EXPECT_EQ(gDelivered.size(), 1u); // one notice per sound
}

TEST_F(SoundTest, StopGivesNoEventAndRestartDropsStaleNotices) {
    ASSERT_EQ(StartSound(0, "game data\\sounds\\fx001.wav", -900, MSG_SOUND_FIRST), 1);
    StopSound(0);
    EXPECT_EQ(IsSoundPlaying(0), 0);
    AdvanceVirtualClock(500);
    PumpMessages();
    int32_t code = 0;
    EXPECT_TRUE(gDelivered.empty());
    EXPECT_EQ(TakeSoundEvent(0, &code), 0);

    // A notice still pending when the slot gets a new sound belongs to the old one.
    ASSERT_EQ(StartSound(1, "game data\\sounds\\fx001.wav", 0, MSG_SOUND_FIRST + 1), 1);
    AdvanceVirtualClock(100);
    PollSounds();
    ASSERT_EQ(StartSound(1, "game data\\sounds\\fx002.wav", 0, MSG_SOUND_FIRST + 1), 1);
    EXPECT_EQ(TakeSoundEvent(1, &code), 0);
    StopSound(1);
    StopSound(1); // stopping a free slot is harmless
    StopSound(-1);
    StopSound(SOUND_SLOTS);
}

TEST_F(SoundTest, FullSlotsRefuseAndAFreedSlotIsUsableAgain) {
    for (int slot = 0; slot < SOUND_SLOTS; slot++)
        ASSERT_EQ(StartSound(slot, "game data\\sounds\\fx002.wav", 0, MSG_SOUND_FIRST + slot), 1) << slot;
    EXPECT_EQ(
        StartSound(SOUND_SLOTS, "game data\\sounds\\fx001.wav", 0, MSG_SOUND_FIRST + (uint32_t)SOUND_SLOTS),
        0);
    EXPECT_EQ(StartSound(-1, "game data\\sounds\\fx001.wav", 0, MSG_SOUND_FIRST), 0);
    EXPECT_EQ(StartSound(7, "game data\\sounds\\fx001.wav", 0, MSG_SOUND_FIRST + 7), 0); // still playing
    EXPECT_EQ(IsSoundPlaying(SOUND_SLOTS), 0);

    StopSound(7);
    ASSERT_EQ(StartSound(7, "game data\\sounds\\fx001.wav", 0, MSG_SOUND_FIRST + 7), 1);
    AdvanceVirtualClock(100);
    PumpMessages();
    ASSERT_EQ(gDelivered.size(), 1u);
    EXPECT_EQ(gDelivered[0], (uint32_t)MSG_SOUND_FIRST + 7);
    AdvanceVirtualClock(150);
    PumpMessages();
    EXPECT_EQ(gDelivered.size(), (size_t)SOUND_SLOTS); // the 20 others end together
    for (int slot = 0; slot < SOUND_SLOTS; slot++)
        EXPECT_EQ(IsSoundPlaying(slot), 0) << slot;
}

TEST_F(SoundTest, MissingOrUnreadableFilesLeaveTheSlotFree) {
    EXPECT_EQ(StartSound(2, "game data\\sounds\\none.wav", 0, MSG_SOUND_FIRST + 2), 0);
    EXPECT_EQ(StartSound(2, "game data\\sounds\\broken.wav", 0, MSG_SOUND_FIRST + 2), 0);
    EXPECT_EQ(StartSound(2, "game data\\sounds", 0, MSG_SOUND_FIRST + 2), 0);
    EXPECT_EQ(StartSound(2, nullptr, 0, MSG_SOUND_FIRST + 2), 0);
    EXPECT_EQ(IsSoundPlaying(2), 0);
    AdvanceVirtualClock(1000);
    PumpMessages();
    EXPECT_TRUE(gDelivered.empty());
    EXPECT_EQ(StartSound(2, "game data\\sounds\\fx001.wav", 0, MSG_SOUND_FIRST + 2), 1);
}

TEST(SoundVolume, HundredthsOfADecibelBecomeALinearGain) {
    struct Case {
        int volume;
        float gain;
    } cases[] = {{0, 1.0f},      {100, 1.0f},         {-600, 0.501187f}, {-2000, 0.1f},
                 {-4000, 0.01f}, {-9999, 1.0012e-5f}, {-10000, 0.0f},    {-20000, 0.0f}};
    for (const Case& c : cases)
        EXPECT_NEAR(SoundVolumeGain(c.volume), c.gain, c.gain * 1e-4f + 1e-9f) << c.volume;
}

// The real mixer, on SDL's disk driver: it writes what the device plays into a file, as fast as it
// can. The file shows the converted sound at its gain; the end is still announced by the pump.
using SoundDeviceTest = TempFolderTest;

TEST_F(SoundDeviceTest, RealDeviceMixesAtTheVolumeAndAnnouncesTheEnd) {
    std::string wav = MakeWav(0);
    std::string constant = MakeWav(50);
    for (size_t i = 44; i < constant.size(); i += 2) {
        constant[i] = 0;
        constant[i + 1] = 0x40; // 16384: half of full scale
    }
    WriteText("fx.wav", constant);
    WriteText("empty.wav", wav);
    std::string output = (folder_ / "device.raw").string();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1); // 1 ms a buffer: much faster than real time, yet bounded
    SetHeadlessMode(0);
    int opened = OpenAudio();
    SetHeadlessMode(1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(opened, 1);
    SetMainWindowProc(RecordMessage);
    gDelivered.clear();

    ASSERT_EQ(StartSound(4, "FX.WAV", -600, MSG_SOUND_FIRST + 4), 1);
    ASSERT_EQ(StartSound(5, "Empty.wav", 0, MSG_SOUND_FIRST + 5), 1);
    for (int i = 0; i < 2000 && gDelivered.size() < 2; i++) {
        PumpMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    int32_t code = 0;
    EXPECT_EQ(TakeSoundEvent(4, &code), 1);
    EXPECT_EQ(code, SOUND_EVENT_COMPLETE);
    EXPECT_EQ(IsSoundPlaying(4), 0);
    CloseAudio();
    SetMainWindowProc(nullptr);
    ASSERT_EQ(gDelivered.size(), 2u);

    std::string raw = ReadText(output);
    EXPECT_LT(raw.size(), 4u << 20);
    std::vector<float> samples(raw.size() / sizeof(float));
    memcpy(samples.data(), raw.data(), samples.size() * sizeof(float));
    std::vector<float> loud;
    for (float sample : samples)
        if (sample > 0.1f) loud.push_back(sample);
    // 50 ms at 44100 frames a second in stereo, at half scale times the gain of -6 dB (the
    // resampler rings a little at the edges, so the level is the median).
    EXPECT_NEAR((double)loud.size(), 4410.0, 60.0);
    ASSERT_FALSE(loud.empty());
    std::nth_element(loud.begin(), loud.begin() + loud.size() / 2, loud.end());
    EXPECT_NEAR(loud[loud.size() / 2], 0.5f * SoundVolumeGain(-600), 0.005f);
}
