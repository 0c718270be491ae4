// Stand-in for the nations' figure-style bytes until the nation table carries them: every
// nation has figure style 0 (the driver then gives side 1 style 3).
#include "battle/emblems.h"

uint8_t NationFigureStyle(int) {
    return 0;
}
