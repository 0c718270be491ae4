// Generator of the whole "game data" folder: makedata OUTPUT-FOLDER
// Each topic writes its own files; the calls below run them in turn.
#include "makedata.h"
#include "terrain.h"
#include <cstdio>

#include "oob_files.h"
#include "samples.h"
#include "unitart.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: makedata OUTPUT-FOLDER\n");
        return 2;
    }
    const char* out = argv[1];
    int failed = 0;
    failed |= MakeDataFolder(out, "");
    failed |= GeneratePalette(out);
    failed |= GenerateColourCycles(out);
    failed |= GenerateIniFiles(out);
    failed |= GenerateFonts(out);
    failed |= GenerateInterfaceShapes(out);
    failed |= GenerateScreenShapes(out);
    failed |= GenerateBattleShapes(out);
    failed |= GenerateCommandIcons(out);
    failed |= GenerateEmblems(out);
    failed |= GeneratePictures(out);
    failed |= GenerateOrdersOfBattle(out);
    failed |= GenerateUnitGraphics(out);
    failed |= GenerateCursors(out);
    failed |= GenerateSplash(out);
    failed |= GenerateSounds(out);
    failed |= GenerateMusic(out);
    failed |= GenerateTexts(out);
    failed |= GenerateLeaderNames(out);
    failed |= GenerateRankNames(out);
    failed |= GenerateTerrainPages(out);
    failed |= GenerateObjectIcons(out);
    failed |= GenerateAnimationSprites(out);
    // Last: the samples are bought from the orders of battle and pick lists written above.
    failed |= GenerateSamples(out);
    return failed ? 1 : 0;
}
