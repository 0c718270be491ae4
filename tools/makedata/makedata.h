// Shared services of the game-data generator: output files and folders, a seeded random
// source, and the list of topic generators that main calls in turn.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Writes a file under outDir (relPath uses '/'), creating its folders; 0 = written, -1 = failed.
// Every writer reports its own failure on stderr.
int WriteDataFile(const char* outDir, const char* relPath, const void* data, size_t size);
int WriteDataText(const char* outDir, const char* relPath, const std::string& text);
int MakeDataFolder(const char* outDir, const char* relPath);
std::string DataPath(const char* outDir, const char* relPath);

// A small deterministic random source (64-bit LCG); each generator seeds its own.
struct DataRandom {
    uint64_t state;
};
void SeedDataRandom(DataRandom* random, uint64_t seed);
uint32_t NextDataRandom(DataRandom* random);    // 32 random bits
int DataRandomBelow(DataRandom* random, int n); // 0..n-1 (0 for n <= 0)
double DataRandomUnit(DataRandom* random);      // 0 <= x < 1

// Topic generators; each returns 0 when all its files were written.
int GeneratePalette(const char* outDir);
int GenerateColourCycles(const char* outDir);
int GenerateIniFiles(const char* outDir);
int GenerateFonts(const char* outDir);
int GenerateInterfaceShapes(const char* outDir);
int GenerateScreenShapes(const char* outDir);
int GenerateBattleShapes(const char* outDir);
int GenerateCommandIcons(const char* outDir);
int GenerateEmblems(const char* outDir);
int GeneratePictures(const char* outDir);
int GenerateCursors(const char* outDir);
int GenerateSplash(const char* outDir);
int GenerateSounds(const char* outDir);
int GenerateMusic(const char* outDir);
int GenerateTexts(const char* outDir);
int GenerateLeaderNames(const char* outDir);
int GenerateRankNames(const char* outDir);
