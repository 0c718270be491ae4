// Stand-in for the sound effects until the shell's sound service is merged: plays nothing.
#include "media/soundfx.h"

int PlaySoundEffect(int) {
    return 0;
}
