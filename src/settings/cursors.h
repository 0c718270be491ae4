// The three mouse cursors of the main window and the call that switches between them.
#pragma once
#include <cstdint>

enum { CURSOR_ARROW = 0, CURSOR_GUNSIGHT = 1, CURSOR_HOURGLASS = 2 };

extern uint32_t gArrowCursor, gGunsightCursor, gHourglassCursor;

void SetMouseCursor(void* pointer, int kind); // pointer is not used; other kinds do nothing
