// Screen layout, windows and panes: presenting the drawn frame and the display switches.
#pragma once
#include <cstdint>

using ScreenUpdateHook = void (*)(int pane);
// 0 while the bombardment phase resolves rounds: no map drawing, no recording hook, no delays.
extern uint8_t gDisplayOn;
// Called with a pane index before a refresh presents the frame; null by default.
extern ScreenUpdateHook gScreenUpdateHook;
// Copies the drawing pane to the screen.
int PresentFrame();
