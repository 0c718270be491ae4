// The sample scenarios and maps that the generator writes beside the game data: their
// definitions (samples_table.cpp) and the writer (samples.cpp).
#pragma once
#include <cstdint>

enum : int { SAMPLE_NO_WATER = 0, SAMPLE_RIVER = 1, SAMPLE_BEACH = 2 };
enum : int { SAMPLE_DESERT = 0, SAMPLE_SUMMER = 1, SAMPLE_WINTER = 2 };

// A generated map: the location preset it is built from, the place name, the climate (0 desert,
// 1 summer, 2 winter), the water feature, the river width preset (0..9) of a river crossing, the
// size and the seed of the generator.
struct SampleMapDef {
    int location;
    const char* place;
    int climate;
    int water;
    int riverWidth;
    int cols, rows;
    uint32_t seed;
};

struct SampleScenarioDef {
    int slot;
    const char* title; // the description shown in the scenario lists
    int nation[2];
    int missionState; // the set-up screen's mission pair, 0..4 (SETUP_MISSION_*)
    int edge0;        // side 0's map edge: 0 left, 1 right
    int month, year;  // year in full, 1946..2025
    SampleMapDef map;
    int points0; // side 0's purchase points; side 1's follow from them by its mission
    int length;  // turns
    int visibility;
    int wind;
    const char* briefing; // '*' breaks a line
};

struct SampleMapFile {
    int slot;
    const char* description;
    int month, year;
    SampleMapDef map;
};

extern const SampleScenarioDef kSampleScenarios[];
extern const int kSampleScenarioCount;
extern const SampleMapFile kSampleMaps[];
extern const int kSampleMapCount;

// Writes "scenarios/zkscn%3.3d.dat" with its ".cmt" and ".txt" for every sample scenario and
// "maps/zkmap%2.2d.dat" with its ".cmt" for every sample map, in the folder of outDir (the
// "game data" folder), which must already hold the orders of battle and pick lists.
int GenerateSamples(const char* outDir);
