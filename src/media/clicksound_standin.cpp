// Stand-in for the interface click until the sound effects are built: silent. Weak, so the real
// one replaces it without a link clash.
#include "media/clicksound.h"

__attribute__((weak)) void PlayClickSound() {}
