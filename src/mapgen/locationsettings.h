// The location settings block: one-shot settings that the battle location chooser writes and the
// next map generation reads (place name, settlement level, climate and vegetation code, ground,
// water, woods, crops, building style and railway requests), and the small operations on it.
#pragma once
#include <cstdint>
#include "data/mapsettings.h" // gAridTerrain belongs to the block as well

constexpr int kPlaceNameSize = 30; // at most 29 characters and the terminator

extern char gPlaceName[kPlaceNameSize]; // empty = none; the caller empties it after copying
extern int16_t gSettlementLevel;        // 0..13; when positive the map's urbanisation level
// 0 none; 1..3 the battle's climate byte; 96 summer and zone 2; 97 zone 1; 98 zone 2; 99 zone 3.
extern int16_t gClimateZoneCode;
extern uint8_t gSavannahTerrain;     // 1 = savannah ground
extern uint8_t gFreezeRivers;        // 1 = a river-crossing map's water freezes to thick ice
extern uint8_t gNoTropicalCrops;     // 1 = no paddies or coconut groves on a jungle map
extern uint8_t gPlainFieldsOnly;     // 1 = every field is the climate's plain field
extern int16_t gRoadsideCode;        // 255 = no road verges; -1 or 0 = as the road code says
extern int16_t gMiddleEastBuildings; // 1 = the town pass takes the alternative building page
extern int16_t gPineWoodPercent;     // chance in 99 that a wood is a pine wood; default 20
extern int16_t gPlantationRequest;   // 0 none, 2 vineyards, 4 coconut groves
extern int16_t gRailwayChance;       // 0..100 added to the urbanisation for the railway draw

constexpr int16_t kNoRoadVerges = 255;
constexpr int16_t kClimateCodeWinter = 2;
constexpr int16_t kClimateCodeSummerTemperate = 96;

// Back to the defaults a location starts from (pines 20, no railway, level 0, no climate code,
// no frost, arid or savannah ground, no place name, road verges as the road code says).
// Answers -1, the id of "no location".
int ResetLocationSettings();
// gRailwayChance := n when 0 <= n <= 100, else 0.
void SetRailwayChance(int n);
// Standard buildings and climate code 96; arid ground in April to August, savannah otherwise.
void SetSeasonalSavannah();
// Standard buildings; savannah instead of arid ground in May to August, no change otherwise.
void SetSummerSavannah();
// 1 when the location asks for a summer battle: the climate code is summer (1) or 96. The battle
// conditions then give summer whatever the location table's climate says.
int LocationAsksForSummer();
// Copies a place name into gPlaceName, cut to 29 characters and terminated; null empties it.
void SetPlaceName(const char* name);
// Copies a name into a 30-byte location-name field the same way (ScenarioRec.locationName).
void CopyLocationName(char* field, const char* name);
