// Cursor handles (loaded at start) and switching the main window's cursor. Weak, so that the
// start-up code may define them with the rest of the main window without a link clash.
#include "shell/cursors.h"

#include "platform/sys.h"

__attribute__((weak)) uint32_t gArrowCursor;
__attribute__((weak)) uint32_t gGunsightCursor;
__attribute__((weak)) uint32_t gHourglassCursor;

__attribute__((weak)) void SetMouseCursor(void*, int kind) {
    if (kind == CURSOR_ARROW)
        SetCursorShape(gArrowCursor);
    else if (kind == CURSOR_GUNSIGHT)
        SetCursorShape(gGunsightCursor);
    else if (kind == CURSOR_HOURGLASS)
        SetCursorShape(gHourglassCursor);
}
