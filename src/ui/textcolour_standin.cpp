// Stand-in storage of the default text colour until the screen toolkit's text state lands; the
// toolkit's definition replaces it at link time.
#include "ui/textcolour.h"

__attribute__((weak)) uint8_t gTextColour = 0;
