// Sound in 21 slots: a slot plays one WAV file asynchronously at a volume; when it ends, a
// completion notice is posted and delivered through the message pump. With no audio device
// (or headless) a silent device plays for the file's duration in virtual time.
#pragma once
#include <cstdint>

enum { SOUND_SLOTS = 21 };
enum : int32_t { SOUND_EVENT_COMPLETE = 1, SOUND_EVENT_ABORT = (int32_t)0x80004004u };

int OpenAudio(); // 1 = a real device, 0 = silent device
void CloseAudio();
// Starts the file in the slot; when it ends, message (usually MSG_SOUND_FIRST + slot) is posted.
// volume is in hundredths of a decibel (0 = full, -10000 = silent). 1 = started, 0 = failed
// (slot out of range or still playing, file missing or not a readable WAV file); a failed start
// leaves the slot free. Starting drops any notice still pending from the slot's previous sound.
int StartSound(int slot, const char* gamePath, int volume, uint32_t message);
void SetSoundVolume(int slot, int volume);
void StopSound(int slot); // stops it with no completion event (pending notices dropped)
// Takes the slot's next pending event: 1 with the code set, 0 when none is left.
int TakeSoundEvent(int slot, int32_t* code);
int IsSoundPlaying(int slot); // 1 until PollSounds has seen the end or StopSound
// The linear gain of a volume in hundredths of a decibel: 0 and above = 1, -10000 and below = 0.
float SoundVolumeGain(int volume);

// Checks the slots for files that ended: frees each such slot, queues SOUND_EVENT_COMPLETE
// (SOUND_EVENT_ABORT when the device was lost) and posts its message (when not 0); called by
// PumpMessages so that notices reach the game only through the pump.
void PollSounds();
// How long until PollSounds may find an end: the time left of the silent device's sounds, 0 for a
// mixed sound that ended, UINT32_MAX otherwise (the mixer wakes the event wait when a sound ends).
uint32_t MsUntilSoundNotice();
