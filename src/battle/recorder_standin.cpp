// Stand-in for the event recorder until it is built: records nothing. Weak, so the real
// recorder replaces it without a link clash.
#include "battle/recorder.h"

__attribute__((weak)) int RecordEvent(int, ...) {
    return 0;
}

// Nothing is recorded yet, so a turn opens no channel.
void StartTurnRecording(int) {}
