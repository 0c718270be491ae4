// The program's entry sequence.
#include "shell/winmain.h"

int WinMain(uint32_t, uint32_t, const char*, int) { return 0; }
