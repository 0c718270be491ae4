// Stand-in for the map list until the file list screens are built: the map stays as it is.
#include "data/maplist.h"

void RunLoadMapList() {}
