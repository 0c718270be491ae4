// Stand-in for the event recorder's pane fill: the fill without the replay record. Weak, so the
// recorder's own definition replaces it without a link clash.
#include "battle/recorder.h"

__attribute__((weak)) void ClearPane(const PaneRec* pane, int colour) {
    if (pane != nullptr) FillPane(pane, colour);
}
