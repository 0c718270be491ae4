// The battle location tables, indexed by location id 0..349: each location's name, the map
// generator preset it is built from and the battle conditions it asks for. Ids 0..250 are
// filled; the others are empty rows of zeros.
#pragma once
#include <array>
#include <cstdint>

constexpr int kLocationCount = 350;
constexpr int kFilledLocations = 251;

#pragma pack(push, 1)
// The generator preset of a location: the arguments of GenerateRandomMap and the fields level.
struct LocationMapRec {
    int16_t urbanisation;
    int16_t hills;
    int16_t trees;
    int16_t streams;
    int16_t maxHillHeight;
    int16_t hillBaseSize;
    int16_t grass;
    int16_t rough;
    int16_t fields;
    int16_t spare[2]; // not read
};
static_assert(sizeof(LocationMapRec) == 22);

// The battle conditions of a location and the rest of its generator settings.
struct LocationInfoRec {
    uint8_t nationA; // nation pair the row is tied to, 99 = any
    uint8_t nationB;
    uint8_t month;   // 0 = any
    uint8_t year;    // year - 1900, 0 = any
    uint8_t kind;    // 1 river crossing, 2 beach landing, else 0
    uint8_t climate; // 0 desert, 1 jungle, 2 temperate without winter, 3+ weight of a winter battle
    uint8_t roadCode;
    uint8_t terrainMod;
    uint8_t extraTurns;
    uint8_t riverTrees;
    uint8_t riverMarsh;
    uint8_t riverMud;
    uint8_t riverRough;
    uint8_t mud;
    uint8_t orchards;
    uint8_t spare15; // not read
    uint8_t lakes;
    uint8_t marsh;
};
static_assert(sizeof(LocationInfoRec) == 18);
#pragma pack(pop)

enum : uint8_t { kLocationRiverCrossing = 1, kLocationBeachLanding = 2 };

extern const std::array<const char*, kLocationCount> gLocationName; // "" for the empty rows
extern const std::array<LocationMapRec, kLocationCount> gLocationMap;
// Written only by the map generator screen (the climate byte); ResetLocationTables restores it.
extern std::array<LocationInfoRec, kLocationCount> gLocationInfo;

void ResetLocationTables();
// A location id as read from a file or a screen: ids outside 0..349 stand for row 0.
int CheckedLocationId(int location);
