// Sound in 21 slots over SDL2 audio: one device whose callback mixes the playing slots, WAV files
// converted to the device format when they start. Without a device (no audio, the dummy driver or
// headless mode) a silent device "plays" each file for its length measured on ClockMs. The callback
// only mixes; ends are found and announced by PollSounds on the main thread, from the message pump.
#include "platform/sound.h"

#include <SDL.h>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/sys.h"
#include "platform/sysinternal.h"

namespace {

enum { MAX_PENDING_EVENTS = 4 };
constexpr long MAX_SOUND_FILE_SIZE = 256L << 20;

struct SoundSlot {
    int playing;    // from StartSound until PollSounds sees its end or StopSound
    int finished;   // set by the mixer once the samples are used up
    float* samples; // in the device format; null on the silent device
    size_t sampleCount;
    size_t position;
    float gain;
    uint32_t startMs;
    uint32_t durationMs;
    uint32_t message;
    int32_t events[MAX_PENDING_EVENTS];
    int eventCount;
};

SoundSlot gSlots[SOUND_SLOTS];
SDL_AudioDeviceID gDevice; // 0 = the silent device
SDL_AudioSpec gDeviceFormat;
int gAudioSubsystemStarted;
uint32_t gWakeEvent = (uint32_t)-1; // pushed when a sound ends, to end the pump's rest

void PushWakeEvent() {
    if (gWakeEvent == (uint32_t)-1) return;
    SDL_Event wake{};
    wake.type = gWakeEvent;
    SDL_PushEvent(&wake);
}

void LockSlots() {
    if (gDevice) SDL_LockAudioDevice(gDevice);
}

void UnlockSlots() {
    if (gDevice) SDL_UnlockAudioDevice(gDevice);
}

// Runs on the audio thread with the device lock held: only mixes and marks the ends.
void MixPlayingSlots(void*, Uint8* stream, int length) {
    float* out = (float*)stream;
    size_t count = (size_t)length / sizeof(float);
    memset(stream, 0, (size_t)length);
    int ended = 0;
    for (SoundSlot& slot : gSlots) {
        if (!slot.playing || slot.finished || !slot.samples) continue;
        size_t left = slot.sampleCount - slot.position;
        size_t take = left < count ? left : count;
        const float* from = slot.samples + slot.position;
        for (size_t i = 0; i < take; i++)
            out[i] += from[i] * slot.gain;
        slot.position += take;
        if (slot.position >= slot.sampleCount) slot.finished = ended = 1;
    }
    if (ended) PushWakeEvent();
    for (size_t i = 0; i < count; i++) {
        if (out[i] > 1.0f)
            out[i] = 1.0f;
        else if (out[i] < -1.0f)
            out[i] = -1.0f;
    }
}

// Empties the slot; the caller holds the slot lock. The samples are freed after unlocking.
float* ReleaseSlotLocked(SoundSlot& slot) {
    float* samples = slot.samples;
    slot.playing = 0;
    slot.finished = 0;
    slot.samples = nullptr;
    slot.sampleCount = 0;
    slot.position = 0;
    return samples;
}

void ReleaseSlot(SoundSlot& slot) {
    LockSlots();
    float* samples = ReleaseSlotLocked(slot);
    UnlockSlots();
    free(samples);
}

void QueueEvent(SoundSlot& slot, int32_t code) {
    if (slot.eventCount < MAX_PENDING_EVENTS) slot.events[slot.eventCount++] = code;
}

int IsValidSlot(int slot) {
    return slot >= 0 && slot < SOUND_SLOTS;
}

// Converts loaded WAV data to the device format; null when it cannot be converted.
float* ConvertToDevice(const SDL_AudioSpec& wav, const Uint8* data, Uint32 length, size_t* sampleCount) {
    SDL_AudioCVT convert;
    if (SDL_BuildAudioCVT(&convert, wav.format, wav.channels, wav.freq, gDeviceFormat.format,
                          gDeviceFormat.channels, gDeviceFormat.freq) < 0)
        return nullptr;
    convert.len = (int)length;
    size_t capacity = (size_t)length * (size_t)(convert.len_mult > 0 ? convert.len_mult : 1);
    convert.buf = (Uint8*)malloc(capacity > 0 ? capacity : 1);
    if (!convert.buf) return nullptr;
    if (length > 0) memcpy(convert.buf, data, length);
    if (convert.needed && SDL_ConvertAudio(&convert) != 0) {
        free(convert.buf);
        return nullptr;
    }
    size_t converted = convert.needed ? (size_t)convert.len_cvt : (size_t)length;
    size_t frame = sizeof(float) * gDeviceFormat.channels;
    *sampleCount = converted / frame * gDeviceFormat.channels;
    return (float*)convert.buf;
}

int IsDummyDriver(const char* name) {
    return name && strcasecmp(name, "dummy") == 0;
}

} // namespace

float SoundVolumeGain(int volume) {
    if (volume >= 0) return 1.0f;
    if (volume <= -10000) return 0.0f;
    return powf(10.0f, (float)volume / 2000.0f); // hundredths of a decibel of amplitude
}

// Closes the device and the audio part of SDL; the slots must hold no samples any more.
static void ShutAudioDevice() {
    if (gDevice) SDL_CloseAudioDevice(gDevice);
    gDevice = 0;
    if (gAudioSubsystemStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    gAudioSubsystemStarted = 0;
}

int OpenAudio() {
    if (gDevice) return 1;
    if (IsHeadlessMode() || IsDummyDriver(getenv("SDL_AUDIODRIVER"))) return 0;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
    gAudioSubsystemStarted = 1;
    if (IsDummyDriver(SDL_GetCurrentAudioDriver())) {
        ShutAudioDevice();
        return 0;
    }
    SDL_AudioSpec wanted;
    memset(&wanted, 0, sizeof wanted);
    wanted.freq = 44100;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.callback = MixPlayingSlots;
    if (gWakeEvent == (uint32_t)-1) gWakeEvent = SDL_RegisterEvents(1);
    // Sounds already "playing" on the silent device keep their clock-measured end.
    gDevice = SDL_OpenAudioDevice(nullptr, 0, &wanted, &gDeviceFormat, 0);
    if (!gDevice) {
        ShutAudioDevice();
        return 0;
    }
    SDL_PauseAudioDevice(gDevice, 0);
    return 1;
}

void CloseAudio() {
    for (int slot = 0; slot < SOUND_SLOTS; slot++)
        StopSound(slot);
    ShutAudioDevice();
}

int StartSound(int slot, const char* gamePath, int volume, uint32_t message) {
    if (!IsValidSlot(slot) || !gamePath || gSlots[slot].playing) return 0;
    long fileSize = GameFileSize(gamePath);
    if (fileSize < 0 || fileSize > MAX_SOUND_FILE_SIZE) return 0;
    char path[4096];
    if (ResolveGamePath(gamePath, path, sizeof path) != 0) return 0;

    SDL_AudioSpec wav;
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path, &wav, &data, &length)) return 0;
    uint64_t bytesPerSecond = (uint64_t)wav.freq * wav.channels * (SDL_AUDIO_BITSIZE(wav.format) / 8);
    if (bytesPerSecond == 0) {
        SDL_FreeWAV(data);
        return 0;
    }
    float* samples = nullptr;
    size_t sampleCount = 0;
    if (gDevice) {
        samples = ConvertToDevice(wav, data, length, &sampleCount);
        if (!samples) {
            SDL_FreeWAV(data);
            return 0;
        }
    }
    SDL_FreeWAV(data);

    SoundSlot& target = gSlots[slot];
    target.eventCount = 0; // notices of an earlier sound in this slot are stale now
    LockSlots();
    target.samples = samples;
    target.sampleCount = sampleCount;
    target.position = 0;
    target.finished = gDevice && sampleCount == 0;
    target.gain = SoundVolumeGain(volume);
    target.startMs = LayerClockMs();
    target.durationMs = (uint32_t)(((uint64_t)length * 1000 + bytesPerSecond - 1) / bytesPerSecond);
    target.message = message;
    target.playing = 1;
    UnlockSlots();
    return 1;
}

void SetSoundVolume(int slot, int volume) {
    if (!IsValidSlot(slot)) return;
    LockSlots();
    gSlots[slot].gain = SoundVolumeGain(volume);
    UnlockSlots();
}

void StopSound(int slot) {
    if (!IsValidSlot(slot)) return;
    ReleaseSlot(gSlots[slot]);
    gSlots[slot].eventCount = 0;
}

int TakeSoundEvent(int slot, int32_t* code) {
    if (!IsValidSlot(slot) || gSlots[slot].eventCount == 0) return 0;
    SoundSlot& target = gSlots[slot];
    if (code) *code = target.events[0];
    memmove(target.events, target.events + 1, sizeof(int32_t) * (size_t)(target.eventCount - 1));
    target.eventCount--;
    return 1;
}

int IsSoundPlaying(int slot) {
    return IsValidSlot(slot) && gSlots[slot].playing ? 1 : 0;
}

void PollSounds() {
    // A lost device (unplugged) ends every sound it was mixing with an abort.
    int deviceLost = gDevice && SDL_GetAudioDeviceStatus(gDevice) == SDL_AUDIO_STOPPED;
    uint32_t now = LayerClockMs();
    for (SoundSlot& slot : gSlots) {
        if (!slot.playing) continue;
        LockSlots();
        int mixed = slot.samples != nullptr;
        int ended = mixed ? slot.finished : (uint32_t)(now - slot.startMs) >= slot.durationMs;
        UnlockSlots();
        int32_t code = SOUND_EVENT_COMPLETE;
        if (!ended && mixed && deviceLost) {
            ended = 1;
            code = SOUND_EVENT_ABORT;
        }
        if (!ended) continue;
        ReleaseSlot(slot);
        QueueEvent(slot, code);
        if (slot.message) PostWindowMessage(slot.message, 0, 0);
    }
}

uint32_t MsUntilSoundNotice() {
    uint32_t now = LayerClockMs(), soonest = UINT32_MAX;
    LockSlots();
    for (const SoundSlot& slot : gSlots) {
        if (!slot.playing) continue;
        if (slot.samples) {
            if (slot.finished) soonest = 0; // otherwise the mixer's wake event tells the end
            continue;
        }
        uint32_t since = now - slot.startMs;
        uint32_t left = since >= slot.durationMs ? 0 : slot.durationMs - since;
        if (left < soonest) soonest = left;
    }
    UnlockSlots();
    return soonest;
}
