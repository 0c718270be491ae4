// Byte-link turn exchange between two machines. No screen starts link play: gLinkMode stays 0.
#pragma once
#include <cstdint>

extern int16_t gLinkMode; // 0 = no link

// Each answers false (nothing sent or received) without a link.
bool ReceiveLinkData(int step);
bool SendLinkSetup();
bool SendLinkState();
