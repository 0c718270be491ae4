// Stand-in for the map overlays' dark-hex marks until the overlays are built: there are none.
#include "battle/overlays.h"

void ClearDarkHexes() {}
