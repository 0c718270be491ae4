// The random map generator: one call clears the map to the climate's ground, lays out the
// battle's sectors and first objective, runs the terrain passes in their fixed order and fixes
// the map up. Also the one-shot requests the next generation consumes and the snapshot of the
// last generation's location settings.
#pragma once
#include <cstdint>
#include <initializer_list>
#include "mapgen/locationsettings.h"

// One-shot requests, cleared by the generation that uses them.
extern int16_t gSettlementOverride;   // -1 none; in a single battle it replaces gSettlementLevel
extern uint8_t gRiverCrossingRequest; // 1 makes the next map a river-crossing map
extern uint8_t gBeachRequest;         // 1 makes the next map a beach-landing map

// The location settings the last generation ran with, kept until the next one.
extern uint8_t gMapNoTropicalCrops;
extern uint8_t gMapAridTerrain;
extern uint8_t gMapSavannahTerrain;
extern uint8_t gMapPlainFieldsOnly;
extern int16_t gMapClimateZoneCode;
extern int16_t gMapRoadsideCode;
extern int16_t gMapSettlementLevel;
extern char gMapLocationName[kPlaceNameSize];

void GenerateRandomMap(int16_t streams, int16_t hills, int16_t urbanisation, int16_t trees,
                       int16_t maxHillHeight, int16_t hillBaseSize, int16_t grass, int16_t rough);
// Clears the sector grids, the objectives and the registered targets, marks the battle's sectors
// and puts objective 0 into the sector of the first fighting.
void LayOutBattleSectors();
// The settlement squares of an urbanisation-5 map, all on one 10-hex block near a road.
void PlaceSettlementCluster();

// Called after each step of the generation with the step's name and the arguments it was given;
// a test records the order there. Null hook: nothing happens.
using GeneratorTraceHook = void (*)(const char* step, const int* args, int count);
extern GeneratorTraceHook gGeneratorTraceHook;
void TraceGeneratorStep(const char* step, std::initializer_list<int> args = {});
