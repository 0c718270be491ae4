// Weak stand-ins for topic generators that are still being written elsewhere; the real
// definitions replace them at link time.
#include "makedata.h"

#define WEAK __attribute__((weak))

WEAK int GenerateInterfaceShapes(const char*) { return 0; }
WEAK int GenerateScreenShapes(const char*) { return 0; }
WEAK int GenerateBattleShapes(const char*) { return 0; }
WEAK int GenerateCommandIcons(const char*) { return 0; }
WEAK int GenerateEmblems(const char*) { return 0; }
WEAK int GeneratePictures(const char*) { return 0; }
WEAK int GenerateCursors(const char*) { return 0; }
WEAK int GenerateSplash(const char*) { return 0; }
