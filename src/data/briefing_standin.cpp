// Stand-in for the briefing screens until they are built: no text is shown.
#include "data/briefing.h"

void RunBriefingScreen(int) {}
