// A location's preset handed to the map generator.
#include "mapgen/locationpreset.h"
#include "data/battlestate.h"
#include "view/mapdraw.h"
#include "view/mapview.h"
#include "data/gamestate.h"
#include "mapgen/objectives.h"
#include "mapgen/mapgenerator.h"
#include "data/mapsettings.h"

// Turns a location id into a finished map through three nested calls: the outermost resets the
// brush choices and jungle flag, the next hands the preset to GenerateRandomMap, and the innermost
// fills the generator's globals. The globals must be loaded before generation starts, because
// GenerateRandomMap reads the lake, marsh, mud and orchard levels from them instead of taking them
// as arguments.
const LocationMapRec& LoadLocationPreset(int location) {
    const int id = CheckedLocationId(location);
    const LocationInfoRec& info = gLocationInfo[id];
    const LocationMapRec& map = gLocationMap[id];
    gRoadCode = info.roadCode;
    gTerrainMod = info.terrainMod;
    gFieldLevel = map.fields;
    gRiverTrees = info.riverTrees;
    gRiverMarsh = info.riverMarsh;
    gRiverMud = info.riverMud;
    gRiverRough = info.riverRough;
    gMudLevel = info.mud;
    gOrchardLevel = info.orchards;
    gLakeLevel = info.lakes;
    gMarshLevel = info.marsh;
    return map;
}

void GenerateMapFromPreset(int location) {
    const LocationMapRec& m = LoadLocationPreset(location);
    // The arguments follow GenerateRandomMap's order, not the record's, which starts with
    // urbanisation. All eight are int16_t, so swapping two would still compile.
    GenerateRandomMap(m.streams, m.hills, m.urbanisation, m.trees, m.maxHillHeight, m.hillBaseSize, m.grass,
                      m.rough);
}

void GenerateMapForRegion(int recentre) {
    gOrchardChoice = 1;
    gTreeChoice = 1;
    gCropChoice = 1;
    gGroundChoice = 1;
    gJungle = gScenario.zone == 3 ? 1 : 0;
    GenerateMapFromPreset(gScenario.location);
    if (recentre != 0) CentreViewOnHex(gCursorX, gCursorY, 0, gViewSide);
    if (gInEditor == 0) {
        PlaceVictoryObjectives();
        TraceGeneratorStep("PlaceVictoryObjectives");
    }
}
