#include "makedata.h"
int GeneratePictures(const char*) { return 0; }
int GenerateCursors(const char*) { return 0; }
int GenerateSplash(const char*) { return 0; }
