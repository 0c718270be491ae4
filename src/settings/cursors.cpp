// Cursor handles (loaded at start) and switching the main window's cursor.
#include "settings/cursors.h"

#include "platform/sys.h"

uint32_t gArrowCursor, gGunsightCursor, gHourglassCursor;

void SetMouseCursor(void*, int kind) {
    if (kind == CURSOR_ARROW)
        SetCursorShape(gArrowCursor);
    else if (kind == CURSOR_GUNSIGHT)
        SetCursorShape(gGunsightCursor);
    else if (kind == CURSOR_HOURGLASS)
        SetCursorShape(gHourglassCursor);
}
