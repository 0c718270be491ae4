// The generator driver: the settings it takes from its arguments, the location requests and the
// map size, and the fixed order of the passes that build the map.
#include "mapgen/mapgenerator.h"
#include "data/gamestate.h"
#include "ui/pauses.h"
#include "data/random.h"
#include "mapgen/objectives.h"
#include "mapgen/beach.h"
#include "mapgen/fieldswoods.h"
#include "mapgen/finishingpasses.h"
#include "mapgen/groundpatches.h"
#include "mapgen/hexfixup.h"
#include "mapgen/hexmap.h"
#include "mapgen/hills.h"
#include "mapgen/linepieces.h"
#include "data/mapaccess.h"
#include "mapgen/riverbanks.h"
#include "mapgen/riverwidening.h"
#include "mapgen/roadnetworks.h"
#include "mapgen/settlements.h"
#include "mapgen/streamlines.h"
#include "mapgen/streamnetwork.h"
#include "view/terrainedges.h"
#include "mapgen/terrainmodifiers.h"
#include "mapgen/terrainpainters.h"
#include "mapgen/terraintools.h"
#include "settings/cursors.h"
#include "ui/keywait.h"
#include "data/battlestate.h"
#include "ui/input.h"
#include "ui/screen.h"
#include "ui/text.h"
#include <algorithm>
#include <cctype>
#include <cstring>
#include <initializer_list>

// Builds one random map by running its passes in a fixed order: settings, water and relief, river
// banks, roads and railway, settlements, vegetation, an optional beach, then objectives and edges.
// One-shot requests are copied into the gMap values, used and cleared, so the next map does not
// inherit them. Roads come before settlements because the cluster pass looks for a road to sit on.
// Urbanisation is held twice, as an argument and in gGenUrban, and the two can drift apart once
// settlements are placed.
int16_t gSettlementOverride = -1;
uint8_t gRiverCrossingRequest = 0;
uint8_t gBeachRequest = 0;
uint8_t gMapNoTropicalCrops = 0;
uint8_t gMapAridTerrain = 0;
uint8_t gMapSavannahTerrain = 0;
uint8_t gMapPlainFieldsOnly = 0;
int16_t gMapClimateZoneCode = 0;
int16_t gMapRoadsideCode = -1;
int16_t gMapSettlementLevel = 0;
char gMapLocationName[kPlaceNameSize] = {};
GeneratorTraceHook gGeneratorTraceHook = nullptr;

namespace {

constexpr uint32_t kWidthMessageMs = 3000;

// Must run before the editor branch and the final reset clear the requests; afterwards these
// copies are the only record here of what the map was asked to be.
void TakeSnapshot() {
    gMapNoTropicalCrops = gNoTropicalCrops;
    gMapAridTerrain = gAridTerrain;
    gMapSavannahTerrain = gSavannahTerrain;
    gRiverFrozen = gFreezeRivers;
    gMapPlainFieldsOnly = gPlainFieldsOnly;
    gMapClimateZoneCode = gClimateZoneCode;
    gMapRoadsideCode = gRoadsideCode;
    gMapSettlementLevel = gSettlementLevel;
    CopyLocationName(gMapLocationName, gScenario.locationName);
}

// Raises urbanisation and gGenUrban together.
void RaiseUrbanisation(int16_t& urbanisation, int amount) {
    urbanisation = static_cast<int16_t>(urbanisation + amount);
    gGenUrban = static_cast<int16_t>(gGenUrban + amount);
}

// Larger maps need a higher level to look equally built up. The tests see values already raised by
// earlier steps: at level 6 with gMaxX 120 and gMaxY 140, the height adds 2 and the width adds 2,
// giving 10.
void ScaleUrbanisation(int16_t& urbanisation) {
    if ((gMaxY >= 120 || gMaxX >= 120) && (gGenUrban == 1 || gGenUrban == 2))
        RaiseUrbanisation(urbanisation, 1);
    if (gMaxY >= 120 && gGenUrban > 5) {
        RaiseUrbanisation(urbanisation, 1);
        if (gMaxY >= 140) RaiseUrbanisation(urbanisation, 1);
        if (gMaxY >= 180) RaiseUrbanisation(urbanisation, 1);
    }
    if (gMaxX > 100 && urbanisation > 5) {
        RaiseUrbanisation(urbanisation, 1);
        if (gMaxX >= 120) RaiseUrbanisation(urbanisation, 1);
        if (gMaxX >= 140) RaiseUrbanisation(urbanisation, 3);
    }
    // Judged on the scaled level, so size alone can turn a map into a city map.
    gCityMap = gGenUrban >= 5 ? 1 : 0;
}

void ScaleTrees(int16_t& trees) {
    if (!((gMaxY >= 100 || gMaxX > 100) && trees > 0)) return;
    // Starts at 1 for passing the size test, then gains 1 for each threshold met: gMaxX 120 and
    // gMaxY 140 meet three, so 3 trees become 7. A treeless preset stays at 0 whatever the size.
    int add = 1;
    for (bool raise : {gMaxY >= 120, gMaxY >= 140, gMaxY >= 160, gMaxX > 100, gMaxX > 130, gMaxX > 140})
        if (raise) ++add;
    trees = static_cast<int16_t>(trees + add);
    gGenTrees = static_cast<int16_t>(gGenTrees + add);
}

void ApplyClimateZoneCode() {
    switch (gClimateZoneCode) {
    case 1:
    case 2:
    case 3:
        gScenario.climate = static_cast<uint8_t>(gClimateZoneCode);
        break;
    case 96:
        gScenario.climate = kClimateSummer;
        gScenario.zone = 2;
        break;
    case 97:
    case 98:
    case 99:
        // Codes 97 to 99 change the zone alone and leave the climate as it was: 99 gives zone 3,
        // the jungle.
        gScenario.zone = static_cast<uint8_t>(gClimateZoneCode - 96);
        break;
    default:
        break;
    }
    gClimateZoneCode = 0;
    // Worked out again because the code may just have changed the zone that the caller's first
    // jungle test used.
    gJungle = gScenario.zone == kZoneJungle ? 1 : 0;
}

void ChooseBaseTerrain() {
    if (gScenario.climate == kClimateSummer) {
        gBaseTerrain = 1;
        RefineSummerBaseTerrain();
    } else if (gScenario.climate == kClimateWinter) {
        gBaseTerrain = 18;
    } else {
        gBaseTerrain = 36;
        // Replaces the pavement drawn by the caller, so this function has to run after that draw.
        gPavementType = 47;
        RefineDesertBaseTerrain();
    }
}

// The width digit of a river-crossing map outside the scenario editor; the river is widened.
char ChooseRiverWidth() {
    char digit = '7';
    if (gCampNum > 0) {
        // The second die is rolled only when the first fails, so '8' comes up 3 times in 9, '6'
        // twice and '7' four times.
        if (RollDie(3) == 1)
            digit = '8';
        else if (RollDie(3) == 1)
            digit = '6';
    } else if (gRiverWidthPreset >= 0) {
        // The preset counts from 0, with negative values meaning none, so 0 widens the river to 1.
        const int width = gRiverWidthPreset + 1;
        WidenRiver(static_cast<int16_t>(width));
        TraceGeneratorStep("WidenRiver", {width});
        return digit;
    } else if (gMaxX < 50) {
        // Under 40 hexes wide the river gets width 2, from 40 to 49 width 3. The player is told,
        // not asked.
        digit = gMaxX < 40 ? '1' : '2';
        gTextColour = 14;
        PrintTextAt(3, 66, "%s", "River width pre-set on maps under 50 hexes wide");
        RefreshScreen();
        DelayMs(kWidthMessageMs);
    } else {
        gTextColour = 14;
        PrintTextAt(10, 66, "%s", " How wide should the river be? (0-9 (x2)) ");
        RefreshScreen();
        WaitForKeyOrClick();
        // The key is cut to its low byte because tolower is defined only for unsigned char values
        // and EOF.
        digit = static_cast<char>(std::tolower(static_cast<unsigned char>(gKey & 0xFF)));
        gKey = 0;
    }
    // Any key that is not a digit counts as 0, so the width runs from 1 to 10.
    const int number = std::isdigit(static_cast<unsigned char>(digit)) ? digit - '0' : 0;
    const int width = number + 1;
    WidenRiver(static_cast<int16_t>(width));
    TraceGeneratorStep("WidenRiver", {width});
    return digit;
}

// Levels 4 and 5 raise only gGenUrban, after the roads and railway were built from the lower
// level, so the villages become denser without more roads. Starting from gGenUrban 5,
// PlaceVillages receives 8 to 10; from 4 it receives 6 or 7.
void PlaceSettlements(int16_t urbanisation) {
    if (urbanisation > 5) {
        PlaceTowns(gGenUrban);
        TraceGeneratorStep("PlaceTowns", {gGenUrban});
    } else if (urbanisation == 4) {
        gGenUrban = static_cast<int16_t>(gGenUrban + 2 + RandomBelow(2));
    } else if (urbanisation == 5) {
        PlaceSettlementCluster();
        TraceGeneratorStep("PlaceSettlementCluster");
        gGenUrban = static_cast<int16_t>(gGenUrban + 3 + RandomBelow(3));
    }
    PlaceVillages(gGenUrban);
    TraceGeneratorStep("PlaceVillages", {gGenUrban});
}

void RemoveBridgesOfCrossing(char digit) {
    if (gWideRiver != 1) return;
    bool remove;
    if (gCampNum > 0 && RollDie(5) > 1)
        remove = true;
    else if (digit == '0' || digit == '1' || digit == '2')
        remove = RandomBelow(99) < 33;
    else
        remove = true;
    if (!remove) return;
    RemoveAllBridges();
    TraceGeneratorStep("RemoveAllBridges");
}

} // namespace

void TraceGeneratorStep(const char* step, std::initializer_list<int> args) {
    if (gGeneratorTraceHook != nullptr)
        gGeneratorTraceHook(step, args.begin(), static_cast<int>(args.size()));
}

void GenerateRandomMap(int16_t streams, int16_t hills, int16_t urbanisation, int16_t trees,
                       int16_t maxHillHeight, int16_t hillBaseSize, int16_t grass, int16_t rough) {
    SetMouseCursor(nullptr, CURSOR_HOURGLASS);
    gGenTrees = trees;
    gGenStreams = streams;
    gGenUrban = urbanisation;
    gBroadRiver = 0;
    TakeSnapshot();
    gJungle = gScenario.zone == kZoneJungle ? 1 : 0;

    // The editor drops the level, climate, river and beach requests but keeps the ground and crop
    // flags, which stay in force until the end of the run.
    if (gInEditor == 1) {
        gSettlementLevel = 0;
        gRiverCrossingRequest = 0;
        gClimateZoneCode = 0;
        gBeachRequest = 0;
    }
    if (gSettlementLevel > 0 || gSettlementOverride > -1) {
        // An override replaces the preset and can lower it: 2 over a preset of 5 makes both
        // urbanisation values 2. A location's own level goes through the max below and cannot
        // lower the argument.
        if (gCamp == 0 && gSettlementOverride >= 0) {
            gSettlementLevel = gSettlementOverride;
            urbanisation = gSettlementLevel;
        }
        gGenUrban = gSettlementLevel;
        urbanisation = std::max(urbanisation, gSettlementLevel);
        gSettlementLevel = 0;
        gSettlementOverride = -1;
    }
    // Scaling waits until the level is settled and comes before the big-town test, which is meant
    // for the scaled value: level 7 with gMaxY 120 becomes 8 and counts as a big town.
    ScaleUrbanisation(urbanisation);
    ScaleTrees(trees);

    if (gRiverCrossingRequest == 1) {
        gWideRiver = 1;
        gRiverCrossingRequest = 0;
    }
    gGenHills = hills;
    gBuildingSize = 0;
    gGenRough = rough;
    gGenBigTown = gGenUrban > 7 ? 1 : 0;

    // Of 100 rolls, 1 to 39 give 47, 40 to 79 give 483 and 80 to 100 give 482.
    const int pavement = RollDie(100);
    gPavementType = pavement < 40 ? 47 : (pavement < 80 ? 483 : 482);
    // The climate code goes first because the base terrain is chosen from the climate it may set.
    if (gClimateZoneCode != 0) ApplyClimateZoneCode();
    ChooseBaseTerrain();

    ClearMap();
    TraceGeneratorStep("ClearMap");
    LayOutBattleSectors();
    TraceGeneratorStep("LayOutBattleSectors");

    // A wide crossing river takes the place of the stream network, unless gRiverAsStreams asks for
    // streams.
    if (gWideRiver == 1 && gRiverAsStreams == 0) {
        DrawCrossingRiver();
        TraceGeneratorStep("DrawCrossingRiver");
    } else {
        BuildStreamNetwork(streams);
        TraceGeneratorStep("BuildStreamNetwork", {streams});
    }

    RaiseHills(hills, maxHillHeight, hillBaseSize);
    TraceGeneratorStep("RaiseHills", {hills, maxHillHeight, hillBaseSize});
    ScatterRises(hills);
    TraceGeneratorStep("ScatterRises", {hills});
    ScatterGrassPatches(grass);
    TraceGeneratorStep("ScatterGrassPatches", {grass});
    ScatterScrubPatches(grass);
    TraceGeneratorStep("ScatterScrubPatches", {grass});
    ScatterLakes(gLakeLevel);
    TraceGeneratorStep("ScatterLakes", {gLakeLevel});
    ScatterMarshes(gMarshLevel);
    TraceGeneratorStep("ScatterMarshes", {gMarshLevel});
    ScatterRoughGround(hills);
    TraceGeneratorStep("ScatterRoughGround", {hills});
    ScatterMudPatches(gMudLevel);
    TraceGeneratorStep("ScatterMudPatches", {gMudLevel});
    TerraceHills(hills);
    TraceGeneratorStep("TerraceHills", {hills});

    // Keeps '7' when no width is chosen; the digit is carried past the road passes to
    // RemoveBridgesOfCrossing.
    char widthDigit = '7';
    if (gInEditor == 0 && gWideRiver == 1) widthDigit = ChooseRiverWidth();
    RiverBanks();
    TraceGeneratorStep("RiverBanks");

    BuildPavedRoadNetwork(urbanisation);
    TraceGeneratorStep("BuildPavedRoadNetwork", {urbanisation});
    BuildSecondaryRoadNetwork(urbanisation);
    TraceGeneratorStep("BuildSecondaryRoadNetwork", {urbanisation});
    PlaceRailway(urbanisation);
    TraceGeneratorStep("PlaceRailway", {urbanisation});
    PlaceSettlements(urbanisation);

    LayOutFields(grass);
    TraceGeneratorStep("LayOutFields", {grass});
    PlantWoods(trees);
    TraceGeneratorStep("PlantWoods", {trees});
    PlantOrchards(gOrchardLevel);
    TraceGeneratorStep("PlantOrchards", {gOrchardLevel});
    DryUpWater();
    TraceGeneratorStep("DryUpWater");
    RefitLineTiles();
    TraceGeneratorStep("RefitLineTiles");

    // The request only switches gBeach on; a beach flag that was already set also leads to
    // MakeBeach below.
    if (gBeachRequest == 1) {
        gBeach = 1;
        gScenario.beachBattle = gScenario.results[3];
        gBeachRequest = 0;
    }
    if (gBeach == 1) {
        MakeBeach(-1);
        TraceGeneratorStep("MakeBeach", {-1});
    }
    ApplyTerrainModifier();
    TraceGeneratorStep("ApplyTerrainModifier");
    RemoveBridgesOfCrossing(widthDigit);

    SetMouseCursor(nullptr, CURSOR_ARROW);
    PlaceVictoryObjectives();
    TraceGeneratorStep("PlaceVictoryObjectives");
    NormaliseMapHexes();
    TraceGeneratorStep("NormaliseMapHexes");
    FinishStreamsAndBuildings();
    TraceGeneratorStep("FinishStreamsAndBuildings");
    BuildTerrainEdges();
    TraceGeneratorStep("BuildTerrainEdges");
    PaintMapBorder();
    TraceGeneratorStep("PaintMapBorder");
    SyncBuildingHexes();
    TraceGeneratorStep("SyncBuildingHexes");

    // Clears what the passes have consumed. The level, river and beach requests were already
    // cleared at the point of use.
    gNoTropicalCrops = 0;
    gSavannahTerrain = 0;
    gAridTerrain = 0;
    gFreezeRivers = 0;
    gPlainFieldsOnly = 0;
    gClimateZoneCode = 0;
    gRoadsideCode = -1;
}

// Works in cells of ten hexes: c is the main column and r the main row, and the first victory hex
// falls inside that cell. With 80 rows, b is 8 and r lies between 2 and 5.
void LayOutBattleSectors() {
    std::memset(gSectorGrid, 0, sizeof gSectorGrid);
    std::memset(gTownGrid, 0, sizeof gTownGrid);
    ResetVictoryHexes();
    for (auto& side : gPri)
        for (PriRec& p : side)
            p = {0, 0, NO_VICTORY_HEX, NO_VICTORY_HEX};

    const int a = MapCols() / 10;
    const int b = MapRows() / 10;
    // The minimum of 2 keeps a choice of two rows on low maps, where b / 2 would be 0 or 1.
    const int r = RandomBelow(static_cast<int16_t>(std::max(b / 2, 2))) + b / 4;
    int c = TruncatedShare(a, 0.4) + RandomBelow(2);
    // A side whose mission is above 1 pulls the column towards its map edge and owns the first
    // victory hex. If both qualify, side 1 is handled last and takes the ownership.
    for (int side = 0; side < 2; ++side) {
        if (gScenario.mission[side] <= 1) continue;
        if (gScenario.mapEdge[side] == 0)
            c = TruncatedShare(a, 0.2);
        else if (gScenario.mapEdge[side] == 1)
            c = TruncatedShare(a, 0.7);
        gScenario.vhOwner[0] = static_cast<uint8_t>(side);
    }
    for (int xs = 1; xs <= 8; ++xs) {
        for (int ys = 1; ys <= 6; ++ys) {
            // An off-centre column marks its inward neighbour 2, its outward neighbour 1 and a far
            // column 1. With c at 2, column 3 gets 2 and columns 1 and 7 get 1; elsewhere only row
            // r is marked. For c from 4 to 6 the row is all that is marked.
            int mark = 0;
            if ((xs == c + 1 && c < 4) || (xs == c - 1 && c > 6))
                mark = 2;
            else if ((xs == c - 1 && c < 4) || (xs == c + 1 && c > 6))
                mark = 1;
            else if (ys == r)
                mark = 1;
            else if ((c > 6 && xs == 2) || (c < 4 && xs == 7))
                mark = 1;
            MarkSectorCell(gSectorGrid, xs, ys, mark);
        }
    }
    gScenario.vhX[0] = static_cast<uint8_t>(c * 10 + RandomBelow(10));
    gScenario.vhY[0] = static_cast<uint8_t>(r * 10 + RandomBelow(10));
}

void PlaceSettlementCluster() {
    // Drawn before the early return, so the random sequence advances even when nothing is built.
    const int repetitions = 4 + RandomBelow(2);
    if (gGenUrban == 0) return;
    int x = gScenario.vhX[RandomBelow(MAX_VICTORY_HEXES)];
    if (gScenario.mission[0] == gScenario.mission[1] || RandomBelow(99) < 20) {
        // The difference of two draws from 0 to 24 keeps x between 26 and 74 and favours the
        // middle.
        const int east = RandomBelow(25);
        const int west = RandomBelow(25);
        x = 50 + east - west;
    } else if (x == NO_VICTORY_HEX) {
        return;
    }
    const int rows = MapRows();
    const int third = rows / 3;
    const int down = RandomBelow(static_cast<int16_t>(third));
    const int up = RandomBelow(static_cast<int16_t>(third));
    int y = rows / 2 + down - up;
    // Only the road lookup uses the clamped column; x itself is left unchanged.
    const int column = std::clamp(x, 0, MAP_STORE_X - 1);
    auto isRoad = [&](int row) {
        return IsStoreHex(column, row) && HasFlag(column, row, HEX_SECONDARY_ROAD | HEX_PAVED_ROAD);
    };
    int found = -1;
    // Searches towards higher rows first and turns back only if that finds nothing, so a road
    // there wins over a nearer one on the other side. Without any road, y stays as drawn.
    for (int q = std::max(y, 0); q <= rows - 2 && found < 0; ++q)
        if (isRoad(q)) found = q;
    for (int q = std::min(y, rows - 1); q >= 1 && found < 0; --q)
        if (isRoad(q)) found = q;
    if (found >= 0) y = found;
    // Snaps to the corner of the ten-hex cell, so 57 becomes 50 and the town grid is marked at
    // index 5.
    x = x / 10 * 10;
    y = y / 10 * 10;
    for (int i = 0; i < repetitions; ++i) {
        MarkSectorCell(gTownGrid, x / 10, y / 10, 3);
        LayOutTownSquare(static_cast<int16_t>(x), static_cast<int16_t>(y), 12);
        TraceGeneratorStep("LayOutTownSquare", {x, y, 12});
    }
}
