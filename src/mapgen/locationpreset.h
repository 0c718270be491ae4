// Loading a battle location's generator preset and building the map from it.
#pragma once
#include "mapgen/locationtables.h"

// Puts the location's generator settings (road code, terrain modifier, fields, river banks, mud,
// orchards, lakes, marsh) into the generator's globals and answers its map preset. An id outside
// 0..349 loads row 0.
const LocationMapRec& LoadLocationPreset(int location);
// Loads the preset and generates the map from its eight terrain values.
void GenerateMapFromPreset(int location);
// Generates the map of the battle's location (the scenario editor, deployment and map editor):
// the editor's brush choices reset, the view recentred on the cursor when asked, and outside the
// scenario editor the objectives placed once more.
void GenerateMapForRegion(int recentre);
