// Stand-in for the link turn exchange until its transport is built: there is never a link.
#include "battle/link.h"

int16_t gLinkMode = 0;

bool ReceiveLinkData(int) {
    return false;
}
bool SendLinkSetup() {
    return false;
}
bool SendLinkState() {
    return false;
}
