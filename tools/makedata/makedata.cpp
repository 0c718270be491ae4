// Generator of the whole "game data" folder: makedata OUTPUT-FOLDER
// Each topic writes its own files; the calls below run them in turn.
#include "makedata.h"
#include <cstdio>
#include <chrono>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: makedata OUTPUT-FOLDER\n");
        return 2;
    }
    const char* out = argv[1];
    int failed = 0;
    failed |= MakeDataFolder(out, "");
    { auto t0 = std::chrono::steady_clock::now(); failed |= GeneratePalette(out); if (std::getenv("MDT")) std::fprintf(stderr, "%s %.2f\n", "GeneratePalette", std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count()); }
    { auto t0 = std::chrono::steady_clock::now(); failed |= GenerateColourCycles(out); if (std::getenv("MDT")) std::fprintf(stderr, "%s %.2f\n", "GenerateColourCycles", std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count()); }
    { auto t0 = std::chrono::steady_clock::now(); failed |= GenerateIniFiles(out); if (std::getenv("MDT")) std::fprintf(stderr, "%s %.2f\n", "GenerateIniFiles", std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count()); }
    { auto t0 = std::chrono::steady_clock::now(); failed |= GenerateFonts(out); if (std::getenv("MDT")) std::fprintf(stderr, "%s %.2f\n", "GenerateFonts", std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count()); }
    { auto t0 = std::chrono::steady_clock::now(); failed |= GenerateInterfaceShapes(out); if (std::getenv("MDT")) std::fprintf(stderr, "%s %.2f\n", "GenerateInterfaceShapes", std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count()); }
    { auto t0 = std::chrono::steady_clock::now(); failed |= GenerateScreenShapes(out); if (std::getenv("MDT")) std::fprintf(stderr, "%s %.2f\n", "GenerateScreenShapes", std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count()); }
    { auto t0 = std::chrono::steady_clock::now(); failed |= GenerateBattleShapes(out); if (std::getenv("MDT")) std::fprintf(stderr, "%s %.2f\n", "GenerateBattleShapes", std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count()); }
    { auto t0 = std::chrono::steady_clock::now(); failed |= GenerateCommandIcons(out); if (std::getenv("MDT")) std::fprintf(stderr, "%s %.2f\n", "GenerateCommandIcons", std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count()); }
    { auto t0 = std::chrono::steady_clock::now(); failed |= GenerateEmblems(out); if (std::getenv("MDT")) std::fprintf(stderr, "%s %.2f\n", "GenerateEmblems", std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count()); }
    { auto t0 = std::chrono::steady_clock::now(); failed |= GeneratePictures(out); if (std::getenv("MDT")) std::fprintf(stderr, "%s %.2f\n", "GeneratePictures", std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count()); }
    { auto t0 = std::chrono::steady_clock::now(); failed |= GenerateCursors(out); if (std::getenv("MDT")) std::fprintf(stderr, "%s %.2f\n", "GenerateCursors", std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count()); }
    { auto t0 = std::chrono::steady_clock::now(); failed |= GenerateSplash(out); if (std::getenv("MDT")) std::fprintf(stderr, "%s %.2f\n", "GenerateSplash", std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count()); }
    { auto t0 = std::chrono::steady_clock::now(); failed |= GenerateSounds(out); if (std::getenv("MDT")) std::fprintf(stderr, "%s %.2f\n", "GenerateSounds", std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count()); }
    { auto t0 = std::chrono::steady_clock::now(); failed |= GenerateMusic(out); if (std::getenv("MDT")) std::fprintf(stderr, "%s %.2f\n", "GenerateMusic", std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count()); }
    { auto t0 = std::chrono::steady_clock::now(); failed |= GenerateTexts(out); if (std::getenv("MDT")) std::fprintf(stderr, "%s %.2f\n", "GenerateTexts", std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count()); }
    { auto t0 = std::chrono::steady_clock::now(); failed |= GenerateLeaderNames(out); if (std::getenv("MDT")) std::fprintf(stderr, "%s %.2f\n", "GenerateLeaderNames", std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count()); }
    { auto t0 = std::chrono::steady_clock::now(); failed |= GenerateRankNames(out); if (std::getenv("MDT")) std::fprintf(stderr, "%s %.2f\n", "GenerateRankNames", std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count()); }
    return failed ? 1 : 0;
}
