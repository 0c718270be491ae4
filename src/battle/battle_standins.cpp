// Battle and map-display stand-ins.
#include "battle/battle_standins.h"

