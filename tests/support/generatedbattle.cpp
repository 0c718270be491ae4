// Building a generated battle for the deployment tests and pictures.
#include "support/generatedbattle.h"
#include "view/mapview.h"

#include <cstring>

#include "ai/forcebuy.h"
#include "data/gamestate.h"
#include "data/oob.h"
#include "data/random.h"
#include "data/units.h"
#include "frontend/battleconditions.h"
#include "data/purchasestate.h"
#include "frontend/startplacement.h"
#include "data/unitcreation.h"
#include "mapgen/locationpreset.h"
#include "mapgen/locationsettings.h"
#include "mapgen/locationtables.h"
#include "mapgen/mapgenerator.h"
#include "data/mapsettings.h"
#include "data/terraintypes.h"
#include "ui/resources.h"

namespace generated_battle {

// Builds a battle in the game's global tables from one BattleDef, in an order that matters: resets
// and settings, then the map, then each side's purchase, and last the placement of the units
// bought. The seed is set just before the map is generated, so the steps after it start from a
// known random state. ForgetGeneratedBattle resets the settings and leader names afterwards.
void MakeGeneratedBattle(const BattleDef& b) {
    ResetGameState();
    ResetBattleBuildSettings();
    LoadLeaderSurnames();
    ResetLeaderNames();
    gMaxX = b.cols;
    gMaxY = b.rows;
    ScenarioRec& s = gScenario;
    const int id = CheckedLocationId(b.location);
    const int climateClass = gLocationInfo[id].climate;
    s.location = static_cast<uint16_t>(b.location);
    s.month = static_cast<uint8_t>(b.month);
    s.year = static_cast<uint8_t>(b.year);
    s.climate = static_cast<uint8_t>(climateClass == 0 ? 0 : 1);
    // Climate class 0 gives zone 0, class 1 gives zone 3 and any other class zone 2.
    s.zone = static_cast<uint8_t>(climateClass == 0 ? 0 : (climateClass == 1 ? 3 : 2));
    s.visibility = 50;
    s.length = 20;
    s.turn = 0;
    s.isScenario = 0;
    for (int side = 0; side < 2; ++side) {
        s.nation[side] = static_cast<uint8_t>(b.nation[side]);
        s.mission[side] = static_cast<uint8_t>(b.mission[side]);
        // Works for edge0 of 0 or 1: with 0, side 0 takes edge 0 and side 1 takes edge 1.
        s.mapEdge[side] = static_cast<uint8_t>(side == 0 ? b.edge0 : 1 - b.edge0);
    }
    gComputerSide = static_cast<int16_t>(b.computerSide);
    gCompDeploy[0] = gCompDeploy[1] = 1;
    gRiverCrossingRequest = b.water == WATER_RIVER ? 1 : 0;
    gBeachRequest = b.water == WATER_BEACH ? 1 : 0;
    gRiverWidthPreset = b.water == WATER_RIVER ? 2 : -1;
    SeedRandom(b.seed);
    GenerateMapFromPreset(b.location);
    // The width preset was meant for this map alone, so it goes back to -1, the value used without
    // a river.
    gRiverWidthPreset = -1;
    for (int side = 0; side < 2; ++side) {
        // Both purchases share these globals, so they start afresh for each side, and the mine
        // count is stored per side before the next round clears it.
        gAllowed = b.points[side];
        gSpent = 0;
        gMineBuy = 0;
        BuyForceFromPickLists(side, b.nation[side]);
        gMineBuy2[side] = gMineBuy;
    }
    gMineBuy = 0;
    PlaceUnitsAtStart(-1);
}

void ForgetGeneratedBattle() {
    ResetBattleBuildSettings();
    std::memset(gLeaderSurnames, 0, sizeof gLeaderSurnames);
    ResetLeaderNames();
}

} // namespace generated_battle
