// A fixture for the map tests: a cleared summer map of a chosen size with a seeded random source
// and the battle settings the map code reads set to plain values.
#pragma once
#include <gtest/gtest.h>
#include "mapgen/hexmap.h"
#include "mapgen/mapaccess.h"
#include "mapgen/mapsettings.h"
#include "mapgen/terraintypes.h"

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
    static int PageOf(int tile) { return tile / kTilesPerPage; }
    static int FrameOf(int tile) { return tile % kTilesPerPage; }
};
