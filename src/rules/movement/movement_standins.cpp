// Movement global stand-ins.
#include "rules/movement/movement_standins.h"

__attribute__((weak)) int16_t gBogDivisor = 60;
