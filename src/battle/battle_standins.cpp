// Battle and map-display stand-ins.
#include "battle/battle_standins.h"

__attribute__((weak)) void CloseRecChannel(int) {}
