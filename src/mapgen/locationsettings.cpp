// Storage and operations of the location settings block.
#include "mapgen/locationsettings.h"
#include <cstring>
#include "data/gamestate.h"

// Holds the requests that describe the next map and the small functions that set them in
// consistent combinations. A location starts from ResetLocationSettings, and later calls overwrite
// single values. The savannah helpers keep the arid and savannah flags from both being set by the
// same call.
char gPlaceName[kPlaceNameSize] = {};
int16_t gSettlementLevel = 0;
int16_t gClimateZoneCode = 0;
uint8_t gSavannahTerrain = 0;
uint8_t gFreezeRivers = 0;
uint8_t gNoTropicalCrops = 0;
uint8_t gPlainFieldsOnly = 0;
int16_t gRoadsideCode = -1;
int16_t gMiddleEastBuildings = 0;
int16_t gPineWoodPercent = 20;
int16_t gPlantationRequest = 0;
int16_t gRailwayChance = 0;

int ResetLocationSettings() {
    gPineWoodPercent = 20;
    gRailwayChance = 0;
    gSettlementLevel = 0;
    gClimateZoneCode = 0;
    gFreezeRivers = 0;
    gAridTerrain = 0;
    gSavannahTerrain = 0;
    gPlaceName[0] = '\0';
    gRoadsideCode = -1;
    return -1;
}

void SetRailwayChance(int n) {
    // An out-of-range chance becomes 0 instead of being clamped, so 120 means no railway bonus,
    // not 100. The test runs on the int, before narrowing.
    gRailwayChance = static_cast<int16_t>(n >= 0 && n <= 100 ? n : 0);
}

void SetSeasonalSavannah() {
    gMiddleEastBuildings = 0;
    const int month = gScenario.month;
    const bool dry = month >= 4 && month <= 8;
    gAridTerrain = dry ? 1 : 0;
    gSavannahTerrain = dry ? 0 : 1;
    gClimateZoneCode = kClimateCodeSummerTemperate;
}

void SetSummerSavannah() {
    gMiddleEastBuildings = 0;
    const int month = gScenario.month;
    if (month >= 5 && month <= 8) {
        gSavannahTerrain = 1;
        gAridTerrain = 0;
    }
}

int LocationAsksForSummer() {
    return gClimateZoneCode == 1 || gClimateZoneCode == kClimateCodeSummerTemperate ? 1 : 0;
}

void CopyLocationName(char* field, const char* name) {
    if (name == nullptr) name = "";
    // The limit of 29 leaves room for the terminator: a 40-character name keeps its first 29 and
    // gets the zero at index 29.
    const size_t length = strnlen(name, kPlaceNameSize - 1);
    memcpy(field, name, length);
    field[length] = '\0';
}

void SetPlaceName(const char* name) {
    CopyLocationName(gPlaceName, name);
}
