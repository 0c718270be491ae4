// Stand-ins of the unit panel services that the unit screens call, until the orders phase's unit
// panel is built (weak, so its definitions replace them): the spotting row is kept as it is, and
// a unit message is printed in the message panel for the message delay.
#include <cstdarg>
#include <cstdio>

#include "media/pictures.h"
#include "orders/unitscreens.h"
#include "ui/screen.h"
#include "ui/text.h"
#include "ui/textviewer.h"

__attribute__((weak)) void PruneSpottingRow(int) {}

__attribute__((weak)) void ShowUnitMessage(int unit, const char* format, ...) {
    char text[PRINT_BUFFER_SIZE];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    ClearMessagePanel();
    const int keptPane = gCurrentPane;
    gCurrentPane = PANE_MESSAGE;
    PrintTextAt(16, 12, "%s", text);
    gCurrentPane = keptPane;
    RefreshScreenForPane(PANE_MESSAGE);
    WaitMessageDelay();
    ClearMessagePanel();
    DrawUnitPanel(unit, 1);
}
