// Stand-ins for topic generators of the data folder that are not written yet; each real
// generator replaces its stand-in (these are weak definitions, so a real one wins at link).
#include "makedata.h"

#define ZK_STANDIN_GENERATOR(name) \
    __attribute__((weak)) int name(const char*) { return 0; }

ZK_STANDIN_GENERATOR(GenerateInterfaceShapes)
ZK_STANDIN_GENERATOR(GenerateScreenShapes)
ZK_STANDIN_GENERATOR(GenerateBattleShapes)
ZK_STANDIN_GENERATOR(GenerateCommandIcons)
ZK_STANDIN_GENERATOR(GenerateEmblems)
ZK_STANDIN_GENERATOR(GeneratePictures)
ZK_STANDIN_GENERATOR(GenerateCursors)
ZK_STANDIN_GENERATOR(GenerateSplash)
