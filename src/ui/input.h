// Input globals written by the window procedure.
#pragma once
#include <cstdint>

extern int16_t gKey;
extern int gArrowKeys[4];
extern int gMouseX, gMouseY;
extern int gLeftButton, gRightButton, gMiddleButton;
