// Sound effects, the music rotation and the unit movement sounds over the platform's sound slots.
#include "ui/soundfx.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "data/gamestate.h"
#include "platform/files.h"
#include "platform/profile.h"
#include "platform/sound.h"
#include "platform/sys.h"
#include "settings/config.h"
#include "settings/preferences.h"

// Plays effects, music and unit movement sounds through one fixed table of slots, finding file
// names by number in SOUNDS.INI. PlaySoundEffect and PlayMusicTrack look the name up and pass it
// to PlaySoundFile, which takes a free slot and starts the sound. HandleSoundEvents later frees
// the slot and, when the music has ended, starts the next track. gMusicSlot marks the slot of the
// music, -1 for none, and gMusicTrack keeps the place in the rotation. Effects and music share the
// slots, so a request is dropped silently when none is free.
static_assert((int)SOUND_SLOT_COUNT == (int)SOUND_SLOTS);

SoundSlotRec gSoundSlot[SOUND_SLOT_COUNT];
int32_t gMusicSlot = -1;
int32_t gMusicTrack = 0;
uint8_t gGameRunning = 0;

namespace {

// Passed as the default of the profile read, so that a missing entry can be told from a real name.
constexpr const char* kNoEntry = "NONEFOUND";
enum { SOUND_NAME_SIZE = 260 };

bool IsSlot(int slot) {
    return slot >= 0 && slot < SOUND_SLOT_COUNT;
}

// A name from the sound list must stay inside the sounds folder.
bool IsSafeSoundName(const char* name) {
    if (name[0] == '\0' || name[0] == '\\' || name[0] == '/') return false;
    return strstr(name, "..") == nullptr && strchr(name, ':') == nullptr;
}

void SoundListPath(char* out, int outSize) {
    snprintf(out, (size_t)outSize, "%s\\game data\\sounds\\SOUNDS.INI", gProgramFolder);
}

} // namespace

bool LookUpSoundName(const char* section, const char* key, char* out, int outSize) {
    char path[300];
    SoundListPath(path, sizeof path);
    char value[SOUND_NAME_SIZE];
    ReadProfileString(section, key, kNoEntry, value, sizeof value, path);
    if (strcmp(value, kNoEntry) == 0 || value[0] == '\0') {
        if (outSize > 0) out[0] = '\0';
        return false;
    }
    snprintf(out, (size_t)outSize, "%s", value);
    return true;
}

// Each step below 4 takes 450 off the base: step 2 with a base of 0 gives -900. Steps of 4 and
// above leave the base as it is.
int SoundVolumeFor(int base) {
    int step = gPref[PREF_SOUND_VOL];
    return step >= 4 ? base : base - (4 - step) * 450;
}

// Only resets the records and stops nothing; StopAllSounds is the call for sounds that may still
// be playing.
void ResetSoundSlots() {
    for (SoundSlotRec& s : gSoundSlot)
        s = SoundSlotRec{SLOT_FREE, 0, 0};
    gMusicSlot = -1;
}

int FindFreeSoundSlot() {
    for (int s = 0; s < SOUND_SLOT_COUNT; ++s)
        if (gSoundSlot[s].state == SLOT_FREE) return s;
    return -1;
}

void ReleaseSoundSlot(int slot) {
    if (!IsSlot(slot)) return;
    if (gSoundSlot[slot].state == SLOT_PLAYING) {
        // Leaving SLOT_PLAYING before the stop makes HandleSoundEvents ignore anything that
        // arrives for this slot meanwhile.
        gSoundSlot[slot].state = SLOT_RELEASING;
        StopSound(slot);
    }
    gSoundSlot[slot] = SoundSlotRec{SLOT_FREE, 0, 0};
    if (slot == gMusicSlot) gMusicSlot = -1;
}

void StopAllSounds() {
    for (int s = 0; s < SOUND_SLOT_COUNT; ++s)
        ReleaseSoundSlot(s);
}

void PlaySoundFile(const char* name, int music) {
    if (!gComReady || name == nullptr) return;
    // From here gMusicSlot stays -1 unless the new track gets a slot, and UpdateMusic takes -1 as
    // the sign to start music.
    if (music) gMusicSlot = -1;
    int slot = FindFreeSoundSlot();
    if (slot < 0) return;
    if (!IsSafeSoundName(name)) return;
    char path[SOUND_NAME_SIZE + 32];
    if (snprintf(path, sizeof path, "game data\\sounds\\%s", name) >= (int)sizeof path) return;
    if (!GameFileExists(path)) return;
    int volume = SoundVolumeFor(music ? gBattleSoundsLevel : 0);
    // The record and gMusicSlot are set before the start, so that ReleaseSoundSlot can undo both
    // if it fails.
    gSoundSlot[slot] = SoundSlotRec{SLOT_PLAYING, (uint8_t)(music ? 1 : 0), volume};
    if (music) gMusicSlot = slot;
    // A file that cannot be started gives its slot back at once, so failures never use up slots.
    if (!StartSound(slot, path, volume, MSG_SOUND_FIRST + (uint32_t)slot)) ReleaseSoundSlot(slot);
}

// The result 1 says only that sound is on and the list names a file; the file may still be missing
// or the slots full. Number 7 is looked up as sound007, and the unsigned comparison also rejects
// negative numbers.
int PlaySoundEffect(int n) {
    if (gPref[PREF_SOUND] == 0 || (unsigned)n >= 256u) return 0;
    char key[16], name[SOUND_NAME_SIZE];
    snprintf(key, sizeof key, "sound%3.3d", n);
    if (!LookUpSoundName("soundeffects", key, name, sizeof name)) return 0;
    PlaySoundFile(name, 0);
    return 1;
}

// Unlike PlaySoundEffect, this ignores the sound preference and plays nothing.
bool HasSoundEffect(int n) {
    if ((unsigned)n >= 256u) return false;
    char key[16], name[SOUND_NAME_SIZE];
    snprintf(key, sizeof key, "sound%3.3d", n);
    return LookUpSoundName("soundeffects", key, name, sizeof name);
}

void PlayClickSound() {
    if (gPref[PREF_SOUND] == 1 && gInterfaceClick != 0) PlaySoundEffect(255);
}

int HandleSoundEvents(int slot) {
    if (!IsSlot(slot) || gSoundSlot[slot].state != SLOT_PLAYING) return 0;
    int32_t code = 0;
    while (TakeSoundEvent(slot, &code)) {
        if (code == SOUND_EVENT_COMPLETE) {
            // Has to be read before the release, which resets gMusicSlot. Only a completed track
            // leads on to the next one; an aborted one does not.
            bool wasMusic = slot == gMusicSlot;
            ReleaseSoundSlot(slot);
            if (wasMusic) PlayNextMusicTrack();
            break;
        }
        if (code == SOUND_EVENT_ABORT) {
            ReleaseSoundSlot(slot);
            break;
        }
    }
    return 1;
}

// True means the track is listed, not that it is heard, so the search in PlayNextMusicTrack ends
// at the first listed track.
bool PlayMusicTrack(int n) {
    if (gPref[PREF_MUSIC] == 0 || (unsigned)n >= (unsigned)MUSIC_TRACKS) return false;
    char key[16], name[SOUND_NAME_SIZE];
    snprintf(key, sizeof key, "track%2.2d", n);
    if (!LookUpSoundName("soundtracks", key, name, sizeof name)) return false;
    PlaySoundFile(name, 1);
    return true;
}

void PlayNextMusicTrack() {
    if (gPref[PREF_MUSIC] == 0) {
        StopMusic();
        return;
    }
    // The rotation runs through tracks 1 to 10; a stored 0 or 10 leads to 1, and track 0 is never
    // picked here.
    int n = gMusicTrack >= 1 && gMusicTrack <= 9 ? gMusicTrack + 1 : 1;
    // Unlisted tracks are passed over: after 6, with 7 unlisted, 8 plays and is remembered. Twelve
    // tries cover the whole round, so the loop ends even when no track is listed.
    for (int tries = 1; !PlayMusicTrack(n) && tries < 12; ++tries) {
        n = n + 1;
        if (n > 10) n = 1;
    }
    gMusicTrack = n;
}

void UpdateMusic() {
    if (gPref[PREF_MUSIC] == 0 || gGameRunning == 0) {
        StopMusic();
        return;
    }
    // Music that already holds a slot is left to play on; otherwise the rotation begins again at
    // track 1.
    if (gMusicSlot < 0) {
        gMusicTrack = 0;
        PlayNextMusicTrack();
    }
}

// Does not look at gGameRunning, so music can play in the menus, where UpdateMusic would stop it.
void StartMenuMusic() {
    if (gPref[PREF_MUSIC] == 0 || gMusicSlot >= 0) return;
    gMusicTrack = 0;
    PlayNextMusicTrack();
}

void StopMusic() {
    if (gMusicSlot != -1) ReleaseSoundSlot(gMusicSlot);
    gMusicSlot = -1;
}

void ApplyMusicVolume() {
    if (!IsSlot(gMusicSlot) || gSoundSlot[gMusicSlot].state != SLOT_PLAYING) return;
    gSoundSlot[gMusicSlot].volume = SoundVolumeFor(gBattleSoundsLevel);
    SetSoundVolume(gMusicSlot, gSoundSlot[gMusicSlot].volume);
}

void PlayUnitMoveSound(int unit) {
    if (!IsUnitSlot(unit)) return;
    // A carried unit sounds like its carrier, so the class, speed and size below are the
    // carrier's.
    int u = gUnit[unit].carrier >= 0 && IsUnitSlot(gUnit[unit].carrier) ? gUnit[unit].carrier : unit;
    const UnitRec& r = gUnit[u];
    // The unit's own sound wins if it is listed. With sound switched off this also gives 0, and
    // the call at the end then stays silent too.
    if (r.moveSound != 0 && PlaySoundEffect(r.moveSound)) return;
    const int cls = r.unitClass;
    auto isOneOf = [cls](std::initializer_list<int> list) {
        for (int c : list)
            if (c == cls) return true;
        return false;
    };
    int sound;
    // The class lists come before the movement classes and so override them. Class 44 gets sound 7
    // at speed 8 and sound 84 at speed 9.
    if (isOneOf({44, 62, 214, 215, 223, 253}))
        sound = r.speed > 8 ? 84 : 7;
    else if (isOneOf({3, 150}))
        sound = 17;
    else if (isOneOf({49, 187, 188}))
        sound = 16;
    else if (r.moveClass == 0)
        sound = 36;
    else if (r.moveClass == 5)
        sound = 38;
    else if (r.moveClass == 3)
        sound = r.size > 3 ? 33 : 31;
    else if (r.moveClass == 7) {
        // Within movement class 7 named classes come first, and speed decides for the rest: 79
        // gives 203, 80 gives 202.
        if (cls == 47)
            sound = 83;
        else if (cls == 60 || cls == 50)
            sound = 203;
        else if (isOneOf({53, 203, 221, 222, 204, 205}))
            sound = 133;
        else
            sound = r.speed < 80 ? 203 : 202;
    } else
        sound = r.speed == 6 ? 222 : 34;
    PlaySoundEffect(sound);
}
