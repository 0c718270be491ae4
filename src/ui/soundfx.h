// Sound effects and music: effect numbers 0..255 and music tracks named by the sound list
// "\game data\sounds\SOUNDS.INI", each sound played in one of 21 slots; a slot's completion
// notice arrives through the message pump (message MSG_SOUND_FIRST + slot) and frees it.
#pragma once
#include <cstdint>

enum { SOUND_SLOT_COUNT = 21, SLOT_RELEASING = 0, SLOT_PLAYING = 2, SLOT_FREE = 3, MUSIC_TRACKS = 10 };

struct SoundSlotRec {
    uint8_t state; // SLOT_FREE, SLOT_PLAYING; SLOT_RELEASING only while being released
    uint8_t music; // the slot plays a music track
    int volume;    // hundredths of a decibel
};

extern SoundSlotRec gSoundSlot[SOUND_SLOT_COUNT];
extern int32_t gMusicSlot;   // slot of the current music track, -1 none
extern int32_t gMusicTrack;  // number of the current track
extern uint8_t gGameRunning; // a battle or campaign started from the main menu runs (music plays)

int PlaySoundEffect(int n); // 1 = a file was handed to a slot
bool HasSoundEffect(int n);
void PlayClickSound();
void PlaySoundFile(const char* name, int music);
int HandleSoundEvents(int slot);
void ReleaseSoundSlot(int slot);
void ResetSoundSlots();
void StopAllSounds();
int FindFreeSoundSlot();
bool PlayMusicTrack(int n);
void PlayNextMusicTrack();
void UpdateMusic();
void StopMusic();
// The main menu plays the music rotation too (when music is on and no track plays).
void StartMenuMusic();
void ApplyMusicVolume();
void PlayUnitMoveSound(int unit);
// Volume in hundredths of a decibel: the base lowered by 450 per PREF_SOUND_VOL step below 4.
int SoundVolumeFor(int base);
// The sound list's file name of an effect or track into out ("" when there is none).
bool LookUpSoundName(const char* section, const char* key, char* out, int outSize);
