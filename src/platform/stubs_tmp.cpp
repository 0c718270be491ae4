// Temporary definitions until the layer's files land.
#include "platform/sys.h"
static int gHeadless;
void SetHeadlessMode(int on) { gHeadless = on; }
int IsHeadlessMode() { return gHeadless; }
