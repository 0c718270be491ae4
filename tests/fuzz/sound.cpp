// Fuzz target for the sounds: the input is the sound list "SOUNDS.INI" and a sound file, split at
// the first 0xFF byte (a list needs none). Every effect the list names is played through the
// game's sound slots, and the sound file is started and stopped in a slot of its own. Whatever
// the files hold, the slots must stay in range and a sound that fails gives its slot back.
// Seeds (ZK_FUZZ_SEED_DIR): the generated list with each of a few generated sounds.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "data/gamestate.h"
#include "fuzz/fuzzsupport.h"
#include "ui/soundfx.h"
#include "platform/sound.h"
#include "settings/preferences.h"
#include "shell/winmain.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::EnterFolder(false);
    fuzz::StartHeadless();
    if (!StartSystemLayer("fuzz", nullptr)) std::abort();
    OpenAudio(); // headless: the silent device, which times each sound by its length
    gComReady = 1;
    if (getcwd(gProgramFolder, sizeof gProgramFolder) == nullptr) std::abort();
    const std::filesystem::path data = fuzz::GameData();
    if (std::getenv("ZK_FUZZ_SEED_DIR") != nullptr && !data.empty()) {
        const std::vector<uint8_t> list = fuzz::GetFile((data / "sounds" / "sounds.ini").string());
        for (const char* name : {"fx001.wav", "fx004.wav", "fx010.wav"}) {
            std::vector<uint8_t> seed = list;
            seed.push_back(0xFF);
            const std::vector<uint8_t> wav = fuzz::GetFile((data / "sounds" / name).string());
            seed.insert(seed.end(), wav.begin(), wav.end());
            fuzz::PutSeed(name, seed);
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    size_t cut = 0;
    while (cut < size && data[cut] != 0xFF)
        ++cut;
    fuzz::PutFile("game data/sounds/SOUNDS.INI", data, cut);
    const size_t wavAt = cut < size ? cut + 1 : size;
    // The sound file of the input is "fx001.wav"; any other name of the list is a missing file.
    fuzz::PutFile("game data/sounds/fx001.wav", data + wavAt, size - wavAt);
    gPref[PREF_SOUND] = 1;
    gPref[PREF_SOUND_VOL] = static_cast<int16_t>(size % 6);
    ResetSoundSlots();
    for (int n = 0; n < 256; ++n)
        if (HasSoundEffect(n)) PlaySoundEffect(n);
    PlaySoundFile("fx001.wav", 1);
    for (int k = 0; k < 3; ++k) {
        PumpMessages();
        for (int slot = 0; slot < SOUND_SLOT_COUNT; ++slot)
            HandleSoundEvents(slot);
    }
    StopAllSounds();
    if (StartSound(SOUND_SLOTS - 1, "game data/sounds/fx001.wav", -600, 0)) StopSound(SOUND_SLOTS - 1);
    for (int slot = 0; slot < SOUND_SLOT_COUNT; ++slot)
        if (gSoundSlot[slot].state != SLOT_FREE) std::abort();
    return 0;
}
