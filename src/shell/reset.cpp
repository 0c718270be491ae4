// The program reset: clears the game tables and switches, loads the resources and settings,
// and leaves an empty map with the default order of battle loaded.
#include "shell/reset.h"

#include <cstdio>
#include <cstring>

#include "flow/battle.h"
#include "view/mapview.h"
#include "view/mapdraw.h"
#include "data/pbemsecurity.h"
#include "frontend/slotlists.h"
#include "data/units.h"
#include "data/gamestate.h"
#include "data/oob.h"
#include "frontend/loadedbattle.h"
#include "frontend/mapsides.h"
#include "mapgen/hexmap.h"
#include "data/terraintypes.h"
#include "ui/palette.h"
#include "ui/pictures.h"
#include "ui/resources.h"
#include "data/opfirefilters.h"
#include "flow/ordersphase.h"
#include "platform/files.h"
#include "rules/fire/fireorder.h"
#include "rules/movement/unitmove.h"
#include "settings/config.h"
#include "data/battlestate.h"
#include "settings/preferences.h"
#include "shell/winmain.h"
#include "ui/hoverhelp.h"

namespace {

// A width outside 20..160 becomes 160 rather than the nearest bound: 10 and 170 both give 160,
// while 20 is kept. A preference word still at zero therefore gives the full width.
int32_t MapWidthFromPreferences() {
    int w = gPref[PREF_MAP_WIDTH];
    return w < 20 || w > 160 ? 160 : w;
}

// The same rule with 200 as the upper bound and the fallback, so 19 and 201 both give 200.
int32_t MapHeightFromPreferences() {
    int h = gPref[PREF_MAP_HEIGHT];
    return h < 20 || h > 200 ? 200 : h;
}

} // namespace

// Touches the three counters of both players only; the rest of the security record stays.
void ZeroPbemSecurityCounters() {
    for (int p = 0; p < 2; ++p)
        gPbemSecurity.loads[p] = gPbemSecurity.quits[p] = gPbemSecurity.fails[p] = 0;
}

// Both ends count, so 471..492 clears 22 bytes. A reversed range, or one that leaves the record,
// is refused whole and nothing is cleared.
void ClearScenarioBytes(int first, int last) {
    if (first < 0 || last >= (int)sizeof gScenario || first > last) return;
    memset(reinterpret_cast<uint8_t*>(&gScenario) + first, 0, (size_t)(last - first + 1));
}

void ClearProgramTables() {
    memset(&gExtraBlock, 0, sizeof gExtraBlock);
    // Raised after the memset, which would otherwise wipe it.
    gExtraBlock.flag = 1;
    gShowUnitLabels = 1;
    gInBombardment = 0;
    gOverviewDisabled = 0;
    gPBEMMode = 0;
    // Addresses the record by byte offset, so adding or moving fields in front of these bytes
    // changes what gets cleared.
    ClearScenarioBytes(471, 492);
    gMapSidesLocked = 0;
}

void ResetProgramState() {
    ClearProgramTables();
    if (gDebugFileOn) CreateEmptyFile("debug.txt");
    CreateEmptyFile("PBEMPaths.txt");
    LoadGameResources();
    StartPaletteTimer();
    ActivateW32Sal();
    gMaxX = MapWidthFromPreferences();
    gMaxY = MapHeightFromPreferences();
    ResetMapView();
    LoadOobFile(12);
    gWideRiver = gBeach = gInEditor = gMapInfoOn = gHitPreview = gHoverPictureOn = gHoverCardOn = 0;
    gCommandedFire = gStrikeInProgress = gAirAttackRun = gLaunchReveal = gHoverCardTall = gHoverCardBright =
        0;
    gHoverCardX = 210;
    gHoverCardY = 120;
    gHoverPictureX = 240;
    gHoverPictureY = 40;
    // Side 0 takes 12, the number LoadOobFile was called with above.
    gScenario.nation[0] = 12;
    gScenario.nation[1] = 44;
    gBaseTerrain = 1;
    gScenario.climate = 1;
    ZeroPbemSecurityCounters();
    gTournamentGame = 0;
    memset(gEmail.password, 0, sizeof gEmail.password);
    gRangeCode = 0;
    gShowIdNumbers = 0;
    memset(gScenario.locationName, 0, sizeof gScenario.locationName);
    memset(&gUserCamp, 0, sizeof gUserCamp);
    gUsrCampNum = 0;
    gOverviewX = gOverviewY = 0;
    ClearMap();
    RemoveSideUnits(0);
    RemoveSideUnits(1);
    ClearAllOpFireFilters();
    ResetOrdersState();
    // The battle header starts zeroed, which would make 21 objectives at hex (0, 0), all side
    // 0's: they start unused, as a new map makes them.
    ResetVictoryHexes();
    gBogDivisor = 60;
    // The side file is created only when DxScreens.dll is absent, but it is stamped on every
    // reset.
    if (!GameFileExists("DxScreens.dll")) CreatePbemSideFile();
    StampPbemSideFile();
    gMaxX = MapWidthFromPreferences();
    ReadGameSettings();
    // Set after the settings are read, so it is 1 here whatever they did to it.
    gShowMapText = 1;
    ReadColourCycles();
    gMech[0] = gMech[1] = 0;
    ResetTerrainTypeTable();
    // Comes last, so anything the steps above put into gBlock is gone when the reset returns.
    memset(gBlock, 0, sizeof gBlock);
}
