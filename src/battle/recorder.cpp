// Stand-in for the event recorder: the pane fill without the replay record.
#include "battle/recorder.h"

void ClearPane(const PaneRec* pane, int colour) {
    if (pane != nullptr) FillPane(pane, colour);
}
