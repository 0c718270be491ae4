// Battle conditions and the battle summary: the location row from the nation pair, date and the
// location chooser, the climate from the row's winter chance, the zone, visibility and name, the
// water features of an assault, and the summary pop-up.
#include "frontend/battleconditions.h"
#include <cstdio>
#include <cstring>
#include "ai/forcebuy.h"
#include "data/gamestate.h"
#include "data/oob.h"
#include "ui/pauses.h"
#include "data/random.h"
#include "data/units.h"
#include "data/figurestyles.h"
#include "mapgen/locationchooser.h"
#include "mapgen/locationsettings.h"
#include "mapgen/locationtables.h"
#include "mapgen/mapgenerator.h"
#include "data/mapsettings.h"
#include "data/terraintypes.h"
#include "data/purchasestate.h"
#include "data/battlestate.h"
#include "ui/input.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "ui/text.h"

// Turns the nation pair and date in gScenario into a location row, then derives climate, zone,
// visibility, name and water flags from that row and the set-up choices. GenerateBattleConditions
// drives the work: a table search supplies a default row, the location chooser may replace it, and
// the later steps read the row finally chosen. Results go into gScenario and shared map flags
// rather than being returned. ResetBattleBuildSettings puts those flags back and so belongs before
// a new battle's choices, not after them.
uint8_t gWaterCondition = 0;

const uint8_t gLocationStart[kLocationStartNations] = {
    0,  12, 1,   12, 58,  10,  63,  0,  12,  70, 12,  39, 0,   0,   13, 5,   71,  12, 177,
    18, 18, 0,   12, 116, 116, 177, 59, 0,   0,  7,   84, 107, 67,  16, 2,   15,  9,  51,
    55, 1,  3,   18, 3,   1,   9,   65, 231, 2,  65,  65, 155, 18,  77, 201, 116, 18, 77,
    18, 6,  65,  18, 78,  72,  145, 69, 15,  17, 153, 12, 78,  156, 80, 116, 2,   76, 77,
    75, 75, 198, 19, 77,  77,  65,  65, 65,  65, 77,  1,  197, 78,  78, 1,   1,   1};

namespace {

constexpr int kNoLocation = -1;

// A nation code outside the table uses entry 0, whose start row is 0, so the search then covers
// the rows from 1 on.
int LocationStartOf(int nation) {
    return gLocationStart[nation >= 0 && nation < kLocationStartNations ? nation : 0];
}

// The nations match in either order. The year must be equal, while a row with month 0 fits every
// month of its year.
bool IsRowOfBattle(const LocationInfoRec& row, int n0, int n1) {
    const ScenarioRec& s = gScenario;
    const bool pair = (row.nationA == n0 && row.nationB == n1) || (row.nationA == n1 && row.nationB == n0);
    return pair && row.year == s.year && (row.month == s.month || row.month == 0);
}

// The last row tied to the nation pair and date after the start row; later matches replace an
// earlier one with chance 15 in 99 outside a campaign.
int SearchLocationRows(int start, int n0, int n1) {
    // The start row itself is never tested but is the answer when nothing matches: with start 12
    // the first row examined is 13, and 12 comes back if none fits.
    int best = start;
    bool found = false;
    for (int r = start + 1; r < kLocationCount; ++r) {
        if (!IsRowOfBattle(gLocationInfo[r], n0, n1)) continue;
        if (!found) {
            best = r;
            found = true;
        } else if (RandomBelow(99) < 15 && gCamp == 0) {
            best = r;
        }
    }
    return best;
}

// Percent chance of winter. Classes below 3 return their own number, which RollBattleClimate
// treats as no winter at all. A class of 20 gives 60 in January, 20 in March or November and 0 in
// July.
int WinterChance(int climateClass, int month) {
    if (climateClass < 3) return climateClass;
    if (month >= 4 && month <= 10) return 0;
    if (month == 12 || month == 1 || month == 2) return 3 * climateClass;
    return climateClass;
}

void SetLocationName(int best) {
    ScenarioRec& s = gScenario;
    CopyLocationName(s.locationName, gLocationName[CheckedLocationId(best)]);
    // A waiting gPlaceName overrides the table's name and is wiped once used, so it names one
    // battle only; the next call falls back to the table.
    if (gPlaceName[0] != '\0') {
        CopyLocationName(s.locationName, gPlaceName);
        std::memset(gPlaceName, 0, sizeof gPlaceName);
    }
}

bool IsEitherSideAssaulting() {
    return gScenario.mission[0] == MISSION_ASSAULT || gScenario.mission[1] == MISSION_ASSAULT;
}

// The row's kind can only raise a flag, and only when a side assaults. The set-up choice comes
// second and, for 1 to 3, writes all three flags, so it wins: a beach row with choice 1 first sets
// gBeach, then ends with gWideRiver 1 and gBeach 0. Choice 0 leaves the flags as they were.
void SetWaterFeatures(const LocationInfoRec& row) {
    if (row.kind == kLocationRiverCrossing && IsEitherSideAssaulting()) gWideRiver = 1;
    if (row.kind == kLocationBeachLanding && IsEitherSideAssaulting()) gBeach = 1;
    switch (gWaterCondition) {
    case 1:
        gWideRiver = 1, gRiverRandomCourse = 0, gBeach = 0;
        break;
    case 2:
        gWideRiver = 0, gRiverRandomCourse = 0, gBeach = 1;
        break;
    case 3:
        gWideRiver = 1, gRiverRandomCourse = 1, gBeach = 0;
        break;
    default:
        break;
    }
}

const char* SummaryMissionText(int side) {
    const ScenarioRec& s = gScenario;
    const int mission = s.mission[side];
    const bool attacking = mission == MISSION_ASSAULT || mission == MISSION_ADVANCE;
    // On dry ground, equal missions on both sides read as a meeting engagement whatever they are;
    // otherwise the side's own mission is named, with the upper bound guarding the name table.
    if (gBeach == 0 && gWideRiver == 0) {
        if (s.mission[0] == s.mission[1]) return "Meeting Engagement";
        return mission <= MISSION_DEFEND ? gMissionNames[mission] : "";
    }
    // With water, only the attacking side gets a text, and the beach is tested before the river.
    // The other side gets an empty string, which ShowBattleSummary does not print.
    if (gBeach == 1 && attacking) return "Amphibious Landing";
    if (gWideRiver == 1 && attacking) return "River Crossing";
    return "";
}

} // namespace

void ResetBattleBuildSettings() {
    ForgetOobFile();
    ResetForceBuyServices();
    ResetPurchaseState();
    ResetLocationSettings();
    ResetLocationTables();
    ResetTerrainTypeTable();
    gNoEnemyAir = 0;
    gBroadRiver = 0;
    gRiverFrozen = 0;
    // Here -1 stands for no override; 0 would count as a real settlement level in
    // GenerateBattleConditions.
    gSettlementOverride = -1;
    gRiverCrossingRequest = 0;
    gBeachRequest = 0;
    gRiverAsStreams = 0;
    gRiverWidthPreset = -1;
    gRiverRandomCourse = 0;
    gWideRiver = 0;
    gBeach = 0;
    gInEditor = 0;
    gCamp = 0;
    gCampNum = 0;
}

int ZoneOfClass(int climateClass) {
    if (climateClass == 1) return 3;
    return climateClass == 0 ? 0 : 2;
}

int RollBattleClimate(int climateClass, int month) {
    const int v = WinterChance(climateClass, month);
    if (LocationAsksForSummer()) return 1;
    if (climateClass == 0) return 0;
    // The draw is made before v > 2 is tested, so classes 1 and 2 also consume a random number
    // although they always end as summer. Class 30 in January gives v = 90, hence winter for draws
    // 0 to 89.
    return RandomBelow(100) < v && v > 2 ? 2 : 1;
}

void GenerateBattleConditions() {
    ScenarioRec& s = gScenario;
    const int n0 = s.nation[0];
    const int n1 = s.nation[1];
    const int start0 = LocationStartOf(n0);
    const int start1 = LocationStartOf(n1);
    // The later of the two starts is used: with starts 12 and 58 the search begins at row 59, and
    // earlier rows are not considered.
    int best = SearchLocationRows(start0 > start1 ? start0 : start1, n0, n1);

    gSettlementLevel = 0;
    gPineWoodPercent = 20;
    const int chosen = ChooseBattleLocation(s.year, s.month, n0, n1);
    // A result of -1 means the chooser made no choice, and the row found by the search stands.
    if (chosen > kNoLocation) best = CheckedLocationId(chosen);
    s.location = static_cast<uint16_t>(best);
    if (gCamp == 0) {
        // Applied after the chooser has run, so outside a campaign an override has the last word
        // on the settlement level; a campaign discards it instead.
        if (gSettlementOverride >= 0) gSettlementLevel = gSettlementOverride;
    } else {
        gSettlementOverride = -1;
    }

    const LocationInfoRec& row = gLocationInfo[CheckedLocationId(best)];
    // With gInEditor at 1 the climate already in the scenario is kept, but the zone still follows
    // the row.
    if (gInEditor != 1) s.climate = static_cast<uint8_t>(RollBattleClimate(row.climate, s.month));
    s.zone = static_cast<uint8_t>(ZoneOfClass(row.climate));
    AssignSideFigureStyles();
    if (gInEditor == 0) {
        RollRandomVisibility();
        s.location = static_cast<uint16_t>(best);
        SetLocationName(best);
        ShowBattleSummary(0);
    }
    SetWaterFeatures(row);
}

// The first part adds up to 20..57, and four optional dice can raise that to 97. The later blocks
// replace the value instead of adding to it, so their order sets their priority: the last one,
// when it strikes, overrides everything before it.
void RollRandomVisibility() {
    int v = 20;
    v += RandomBelow(10);
    v += RandomBelow(20);
    v += RandomBelow(10);
    for (int k = 0; k < 2; ++k)
        if (RollDie(5) > 2) v += RollDie(10);
    for (int k = 0; k < 2; ++k)
        if (RollDie(2) == 1) v += RollDie(10);
    // One in six of the values below 55 is lifted to 71..89.
    if (v < 55 && RollDie(6) == 3) {
        v = 70 + RollDie(10);
        v += RandomBelow(10);
    }
    // Draws 81 to 98, 18 chances in 99, cut the value to 6..11, plus at most 5 twice, so 21 at
    // most.
    if (RandomBelow(99) > 80) {
        v = 6 + RandomBelow(6);
        for (int k = 0; k < 2; ++k)
            if (RandomBelow(99) > 80) v += RandomBelow(6);
    }
    // Another 18 chances in 99 give the shortest sight, 1 to 4; the loop bound keeps it from
    // passing 4.
    if (RandomBelow(99) > 80) {
        v = 1;
        while (v < 4 && RandomBelow(99) > 50)
            ++v;
    }
    gScenario.visibility = static_cast<uint8_t>(v);
}

// Blocks for the whole delay. Clicks are cleared before and after it, so none made while the box
// is up reaches the next screen.
void ShowBattleSummary(int side) {
    const ScenarioRec& s = gScenario;
    const int own = side == 1 ? 1 : 0;
    CloseMenu(&gMenu);
    ClearClicks();
    char name[sizeof s.locationName];
    std::memcpy(name, s.locationName, sizeof name);
    // The copy is terminated by force, so a name that fills the whole field cannot make the text
    // calls run past its end.
    name[sizeof name - 1] = '\0';

    int dx = 0, dy = 0;
    GetCentringOffsets(&dx, &dy);
    PaneRec* pane =
        SetScreenRegion(PANE_PICTURE, static_cast<int16_t>(200 + dx), static_cast<int16_t>(200 + dy),
                        static_cast<int16_t>(461 + dx), static_cast<int16_t>(281 + dy));
    const int keptPane = gCurrentPane;
    const uint8_t keptColour = gTextColour;
    // Without a pane the box is skipped, but the refresh and the delay still take place.
    if (pane != nullptr) {
        FillPane(pane, 1);
        gCurrentPane = PANE_PICTURE;
        gTextBackground = -1;
        gTextColour = 13;
        // Lines end inside the frame (right border at 260): a long one is cut at a whole character.
        constexpr int kRight = 256;
        char line[96];
        snprintf(line, sizeof line, "%s vs %s", NationName(s.nation[own]), NationName(s.nation[1 - own]));
        PrintTextAt(16, 16, "%.*s\n", FittingLength(line, kRight - 16), line);
        // Years count from 1900: month 6 of year 44 prints 6/1944, and of year 105 prints 6/2005.
        if (s.year < 100)
            PrintTextAt(16, 26, "Date: %d/19%.2d\n", s.month, s.year);
        else
            PrintTextAt(16, 26, "Date: %d/20%.2d\n", s.month, s.year - 100);
        snprintf(line, sizeof line, "Battle Location: %d", s.location);
        PrintTextAt(16, 46, "%s", line);
        // The name keeps its column unless the id reaches it; then it follows a space after the id.
        const int idEnd = 16 + TextWidth(line) + TextWidth(" ");
        const int nameX = idEnd > 125 ? idEnd : 125;
        PrintTextAt(nameX, 46, "%.*s", FittingLength(name, kRight - nameX), name);
        PrintTextAt(16, 56, "Mission:");
        const char* mission = SummaryMissionText(own);
        if (mission[0] != '\0') PrintTextAt(65, 56, "%s", mission);
        // The frame uses pane coordinates 0..260 and 0..80, one less than the region's spans of
        // 461 - 200 = 261 and 281 - 200 = 81.
        DrawLine(pane, 0, 0, 260, 0, 8);
        DrawLine(pane, 0, 80, 260, 80, 8);
        DrawLine(pane, 0, 0, 0, 80, 8);
        DrawLine(pane, 260, 0, 260, 80, 8);
    }
    gCurrentPane = keptPane;
    gTextColour = keptColour;
    RefreshScreen();
    DelayMs(3000);
    ClearClicks();
}
