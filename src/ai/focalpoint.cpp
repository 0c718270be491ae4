// The sides' focal hexes (chosen by the computer's turn).
#include "ai/focalpoint.h"

int16_t gFocalX[2] = {-1, -1};
int16_t gFocalY[2] = {-1, -1};

void ResetFocalPoints() {
    gFocalX[0] = gFocalX[1] = -1;
    gFocalY[0] = gFocalY[1] = -1;
}
