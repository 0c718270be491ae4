// A fixture for the map tests: a cleared summer map of a chosen size with a seeded random source
// and the battle settings the map code reads set to plain values.
#pragma once
#include <gtest/gtest.h>
#include <cstring>
#include <initializer_list>
#include <vector>
#include "mapgen/hexmap.h"
#include "mapgen/locationtables.h"
#include "data/mapaccess.h"
#include "mapgen/mapgenerator.h"
#include "data/mapsettings.h"
#include "data/terraintypes.h"
#include "data/battlestate.h"

inline void ResetBattleSettings(int climate = kClimateSummer, int month = 6) {
    gScenario.climate = static_cast<uint8_t>(climate);
    gScenario.month = static_cast<uint8_t>(month);
    gScenario.zone = 1;
    gScenario.location = 0;
    gBeach = 0;
    gWideRiver = 0;
    gJungle = 0;
    gRiverFrozen = 0;
    gAridTerrain = 0;
    gGenStreams = 0;
}

// Both sides' missions and map edges.
inline void SetBattleSides(int mission0, int mission1, int edge0, int edge1) {
    gScenario.mission[0] = static_cast<uint8_t>(mission0);
    gScenario.mission[1] = static_cast<uint8_t>(mission1);
    gScenario.mapEdge[0] = static_cast<uint8_t>(edge0);
    gScenario.mapEdge[1] = static_cast<uint8_t>(edge1);
}

// The generator's settings, requests, working values and the location settings block back to
// their start values; the random script and the trace hook off.
inline void ResetGeneratorState() {
    ResetLocationSettings();
    gNoTropicalCrops = gPlainFieldsOnly = 0;
    gMiddleEastBuildings = gPlantationRequest = 0;
    gSettlementOverride = -1;
    gRiverCrossingRequest = gBeachRequest = 0;
    gRoadCode = gTerrainMod = gFieldLevel = gRiverTrees = gRiverMarsh = gRiverMud = gRiverRough = 0;
    gMudLevel = gOrchardLevel = gLakeLevel = gMarshLevel = 0;
    gRiverWidthPreset = -1;
    gRiverAsStreams = 0;
    gGenHills = gGenUrban = gGenTrees = gGenRough = gGenBigTown = gCityMap = gBuildingSize = 0;
    gPavementType = 47;
    gBroadRiver = 0;
    std::memset(gSectorGrid, 0, sizeof gSectorGrid);
    std::memset(gTownGrid, 0, sizeof gTownGrid);
    gInEditor = 0;
    gGeneratorTraceHook = nullptr;
    ResetLocationTables();
    ClearRandomScript();
}

// Draws answered by the script (see SetRandomScript); the fault hook is the caller's.
inline void ScriptDraws(std::initializer_list<int32_t> values) {
    const std::vector<int32_t> v(values);
    SetRandomScript(v.data(), static_cast<int>(v.size()));
}

inline void MakeClearMap(int cols, int rows, int baseTerrain = 1) {
    gMaxX = cols;
    gMaxY = rows;
    gBaseTerrain = static_cast<int16_t>(baseTerrain);
    ClearMap();
}

class MapTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetGameState();
        ResetGeneratorState();
        previousFaultHook_ = SetRandomScriptFaultHook(
            +[](const char* message) { ADD_FAILURE() << "scripted draws: " << message; });
        SeedRandom(12345);
        ResetTerrainTypeTable();
        ResetBattleSettings();
        MakeClearMap(40, 40);
    }
    // Sets ground type and height of one hex without any other change.
    static void SetGround(int x, int y, int type, int height) {
        TerIdAt(x, y) = static_cast<int16_t>(type);
        BlockAt(x, y).height = static_cast<int16_t>(height);
    }
    void TearDown() override {
        ResetGeneratorState();
        SetRandomScriptFaultHook(previousFaultHook_);
    }
    static int PageOf(int tile) { return tile / kTilesPerPage; }
    static int FrameOf(int tile) { return tile % kTilesPerPage; }

  private:
    RandomScriptFaultHook previousFaultHook_ = nullptr;
};
