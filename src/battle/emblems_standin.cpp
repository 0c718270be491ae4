// Stand-in for the nation emblem table until it is built: emblem frame = nation code, and every
// nation has figure style 0.
#include "battle/emblems.h"

uint8_t gFigureStyle[2] = {0, 0};

int16_t GetNationEmblemFrame(int nation, int) {
    return static_cast<int16_t>(nation < 0 ? 0 : nation);
}
uint8_t NationFigureStyle(int) {
    return 0;
}
