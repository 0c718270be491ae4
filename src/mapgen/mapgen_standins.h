// Passes of the map generator that are not built yet (weak stand-ins that do nothing, replaced
// in place by the real ones), and the map services the program reset and the main menu call.
#pragma once
#include <cstdint>
#include "mapgen/hexmap.h"
#include "mapgen/locationpreset.h"
#include "mapgen/mapgenerator.h"
#include "mapgen/terrainedges.h"
#include "mapgen/terraintypes.h"

// Roads, railway, settlements, fields, woods, orchards, terrain modifiers and the finishing pass.
void BuildPavedRoadNetwork(int16_t code);
void BuildSecondaryRoadNetwork(int16_t code);
void PlaceRailway(int16_t urbanisation);
void PlaceTowns(int16_t urbanisation);
void PlaceVillages(int16_t urbanisation);
void LayOutTownSquare(int16_t x, int16_t y, int16_t halfSize);
void LayOutFields(int16_t grass);
void PlantWoods(int16_t trees);
void PlantOrchards(int16_t orchards);
void ApplyTerrainModifier();
void FinishStreamsAndBuildings();
