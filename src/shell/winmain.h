// The program's entry sequence: settings, windows, system layer, reset, main menu, release.
#pragma once
#include <cstdint>

int WinMain(uint32_t instance, uint32_t previousInstance, const char* commandLine, int showFlag);
