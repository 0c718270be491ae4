#include "makedata.h"
int GenerateBattleShapes(const char*) { return 0; }
int GenerateCommandIcons(const char*) { return 0; }
int GenerateEmblems(const char*) { return 0; }
int GeneratePictures(const char*) { return 0; }
int GenerateCursors(const char*) { return 0; }
int GenerateSplash(const char*) { return 0; }
