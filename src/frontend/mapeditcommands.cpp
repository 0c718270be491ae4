// The commands of the MAP EDIT screen: what each button and each key does, with its questions and
// number prompts on the message pane.
#include "data/battlestate.h"
#include "ui/helpscreens.h"
#include "view/mapdraw.h"
#include "view/mapinput.h"
#include "view/mapview.h"
#include "data/gamestate.h"
#include "data/locations.h"
#include "ui/pauses.h"
#include "frontend/slotlists.h"
#include "data/units.h"
#include "mapgen/beach.h"
#include "mapgen/hexfixup.h"
#include "mapgen/hexmap.h"
#include "mapgen/locationpreset.h"
#include "mapgen/locationtables.h"
#include "data/mapaccess.h"
#include "mapgen/mapedit.h"
#include "mapgen/mapeditstate.h"
#include "mapgen/mapgenerator.h"
#include "frontend/mapgenscreen.h"
#include "data/mapsettings.h"
#include "mapgen/riverwidening.h"
#include "mapgen/settlements.h"
#include "view/terrainedges.h"
#include "mapgen/terraintools.h"
#include "ui/palette.h"
#include "ui/keywait.h"
#include "settings/preferences.h"
#include "ui/input.h"
#include "ui/menus.h"
#include "ui/prompts.h"
#include "ui/screen.h"
#include "ui/text.h"
#include <cstdio>
#include <cstring>

namespace {

// Carries out the button and key commands of the map editor. RunMapEditButton and RunMapEditKey
// receive an id or key and either store a tool in the MapEditRec, for later use at the cursor, or
// change the map at once through a helper. Prompts go through the message pane, and
// ClearMessagePane makes it the current pane, which the printing after it relies on. Commands that
// alter the screen set the rebuild flag, and leaving the editor is signalled by the done flag.
constexpr int kViewAllSides = 2;
constexpr int kLastRegion = 250;
// Lies above the last region, so the same prompt can take a region number or this value.
constexpr int kGeneratorRegion = 500;
constexpr int kMaxFillRange = 200;
constexpr int kMaxSplatter = 90;

int Clamp(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}

void CentreOnCursor() {
    CentreViewOnHex(gCursorX, gCursorY, 1, kViewAllSides);
}

// A pending line starts again at the cursor hex.
void MoveLineStartToCursor(MapEditRec& e) {
    if (!e.lineStarted) return;
    // The mark shows the start of the pending line, so the old hex is unmarked before the new one
    // is marked. The hex tests guard the block lookup against positions outside the store.
    if (IsStoreHex(e.lineX, e.lineY)) BlockAt(e.lineX, e.lineY).mark = 0;
    e.lineX = gCursorX;
    e.lineY = gCursorY;
    if (IsStoreHex(e.lineX, e.lineY)) BlockAt(e.lineX, e.lineY).mark = 1;
}

// Choosing a line tool drops a line that was begun: its start mark goes, and the last direction is
// forgotten.
void StartNewLine(MapEditRec& e, int tool) {
    e.tool = tool;
    if (e.lineStarted && IsStoreHex(e.lineX, e.lineY)) BlockAt(e.lineX, e.lineY).mark = 0;
    e.lineStarted = false;
    e.lastDir = -1;
}

// The name is looked up with the checked id, while the number printed is the scenario's own. The
// message pane stays current, and the text background is switched off again.
void PrintLocationLine(const char* lead) {
    const int id = CheckedLocationId(gScenario.location);
    ClearMessagePane(12);
    gLeftMargin = 1;
    gTextBackground = 12;
    char line[160];
    std::snprintf(line, sizeof line, "%sZK Tesk map location ID #%d -> %s \n", lead, gScenario.location,
                  gLocationName[id]);
    PrintTextAt(3, 3, "%s", line);
    gTextBackground = -1;
    RefreshScreen();
}

// Just the upper end is limited here, so 300 becomes 250; the callers turn negative numbers away
// first. The settlement level is set to -1 with each new region.
void TakeRegion(int n) {
    gScenario.location = static_cast<int16_t>(n > kLastRegion ? kLastRegion : n);
    gSettlementLevel = -1;
}

// The list, help and generator screens draw on the whole screen.
void EnterWholeScreen() {
    gCurrentPane = PANE_SCREEN;
    gTextBackground = -1;
}

// The stored requests go back into the generator's globals before its screen opens, except the
// settlement level, which keeps its current value. What the player leaves there for roadside and
// settlement is then copied into the requests, so a later PutRequestsBack does not undo it.
void RunMapGeneratorFromEditor(MapEditRec& e) {
    PutRequestsBack(e.requests, false);
    EnterWholeScreen();
    MapGeneratorScreen();
    e.requests.roadsideCode = gRoadsideCode;
    e.requests.settlementLevel = gSettlementLevel;
    ClearScreen(0);
}

void ConvertStreamsToRivers() {
    if (AskEditorKey("Are you sure you wish to convert all streams to rivers? Y/N") != 'y') {
        ClearMessagePane();
        return;
    }
    ClearMessagePane();
    gTextColour = 10;
    PrintTextAt(2, 12, "%s", "How wide do you want to make it? ( range is 0 - 9 ):   ");
    PrintTextAt(
        2, 22, "%s",
        "NOTE: Rivers will be twice as wide as the number entered. Entering 0 will convert the stream "
        "to swampland.");
    RefreshScreen();
    gKey = 0;
    WaitForKeyOrClick();
    const int key = gKey;
    gKey = 0;
    // A digit is raised by one, so 0 gives width 1 and 9 gives 10. Other keys give 2, the same as
    // typing 1.
    const int width = key >= '0' && key <= '9' ? key - '0' + 1 : 2;
    WidenRiver(static_cast<int16_t>(width));
    // The terrain edges are worked out from the map, so they are built again after the rivers have
    // changed it.
    BuildTerrainEdges();
    KeepCursorInView();
    ClearMessagePane();
}

// L passes 0 and R passes 1 to MakeBeach; another key leaves the map alone.
void LayBeachStrip() {
    const int key = AskEditorKey("Make a beach on the Left or the Right? L/R");
    if (key == 'l' || key == 'r') {
        MakeBeach(key == 'l' ? 0 : 1);
        KeepCursorInView();
    }
    ClearMessagePane();
}

// The town is laid out with the building size at 0, and the player's own setting is put back
// afterwards. The size is held to 1..99, so 0 lays a grid of 1 and 150 one of 99. The tool is then
// cleared.
void PlaceCityGrid(MapEditRec& e) {
    const int16_t keptSize = gBuildingSize;
    gBuildingSize = 0;
    const int n = PromptNumber(PANE_HELP_LINE, "Enter how large a city grid you want to place: ");
    e.cityGrid = Clamp(n, 1, 99);
    LayOutTownSquare(gCursorX, gCursorY, static_cast<int16_t>(e.cityGrid));
    gBuildingSize = keptSize;
    NormaliseMapHexes();
    BuildTerrainEdges();
    KeepCursorInView();
    e.tool = 0;
}

// The river crossing and beach flags go with the terrain, or the empty map would still count as an
// assault map.
void EraseMap() {
    gTextBackground = 0;
    if (AskEditorKey("Erase the Map  Y/N ") == 'y') {
        ClearMap();
        gWideRiver = 0;
        gBeach = 0;
        KeepCursorInView();
        gShowMapText = 1;
    }
    ClearMessagePane();
}

// Palette cycling is stopped while the list has the whole screen and started again after the map
// view is back.
void SaveMap() {
    StopPaletteCycling();
    EnterWholeScreen();
    RunSaveMapList();
    ClearScreen(0);
    KeepCursorInView();
    StartPaletteCycling();
}

// Aborting the first prompt leaves both settings unchanged. The range is held to 1..200 and the
// splatter value to 0..90, where 0 means a solid block fill.
void SetFillRange(MapEditRec& e) {
    const int range = PromptNumber(PANE_MESSAGE, "New Fill Range: ");
    if (range == PROMPT_ABORTED) return;
    e.fillRange = Clamp(range, 1, kMaxFillRange);
    const int splatter = PromptNumber(PANE_MESSAGE, "Enter 0 for Block fill, or 1-90 for a Splatter Effect ");
    gSplatter = static_cast<int16_t>(Clamp(splatter, 0, kMaxSplatter));
}

void FillAreaAtCursor(MapEditRec& e) {
    // Tools 14, 15 and 16 draw lines from a start hex and have no area to fill.
    if (e.tool == 14 || e.tool == 15 || e.tool == 16) return;
    FillTerrainArea(gCursorX, gCursorY, static_cast<int16_t>(e.tool), static_cast<int16_t>(e.fillRange));
    NormaliseMapHexes();
    BuildTerrainEdges();
    CentreOnCursor();
}

void ToggleJungle(MapEditRec& e) {
    gJungle = gJungle ? 0 : 1;
    // Jungle forces zone 3; switching it off brings back the zone the editor opened with. The base
    // terrain is chosen after that.
    gScenario.zone = static_cast<uint8_t>(gJungle ? 3 : e.zoneAtOpening);
    ChooseEditorBaseTerrain();
}

void EnterMapRegion() {
    gKey = 0;
    char prompt[80];
    std::snprintf(prompt, sizeof prompt, "Enter map region (0..%d) : ", kLastRegion);
    const int n = PromptNumber(PANE_MESSAGE, prompt);
    // A negative number cancels. A region typed here generates a new map without a further
    // question, unlike EnterRegionOrGenerator.
    if (n >= 0) {
        TakeRegion(n);
        PrintLocationLine("using ");
        GenerateMapForRegion(1);
        gShowMapText = 1;
        DelayMs(2000);
    }
    ClearMessagePane();
}

int AskToolChoice(const char* question, int colour = 0) {
    return AskEditorKey(question, colour);
}

// ---- Keys ----

void ClearAllMapTexts() {
    if (AskEditorKey("Clear all map text strings? Y/N") == 'y') {
        // The strings and the text index of each hex are cleared together, so that no hex refers
        // to a string that is gone.
        std::memset(gMapText, 0, sizeof gMapText);
        for (int i = 0; i < MAP_HEXES; ++i)
            gBlock[i].text = 0;
    }
    gShowMapText = 1;
    ClearMessagePane();
}

// Texts for one kind of assault map. toNormal is asked while the flag is on and toSpecial while it
// is off. conducts is a format string and must take two strings, the attacker first and the
// defender second.
struct AssaultSwitchTexts {
    const char* toNormal;
    const char* toSpecial;
    const char* neither;
    const char* conducts;
    const char* nobody;
};

constexpr AssaultSwitchTexts kBeachTexts = {
    "This is a BEACH LANDING map - change to a normal map (Y/N)?",
    "This is a normal map - change to a BEACH LANDING map (Y/N)?",
    "NEITHER side is assigned the assault, and this is a BEACH map!",
    "%s will conduct an amphibious assault against %s",
    "NOBODY will conduct an amphibious assault though this is a BEACH ASSAULT map",
};
constexpr AssaultSwitchTexts kRiverTexts = {
    "This is a RIVER CROSSING ASSAULT map - change to a normal map (Y/N)?",
    "This is a normal map - change to a RIVER CROSSING ASSAULT map (Y/N)?",
    "NEITHER side is assigned the assault, and this is a RIVER CROSSING ASSAULT map!",
    "%s will conduct a river crossing assault against %s",
    "NOBODY will conduct an assault though this is a RIVER CROSSING ASSAULT map",
};

// Waits for a fresh key and returns its low byte with capitals made small, so callers compare with
// small letters. gKey is zero again on return, and the key cannot trigger a second command.
int WaitLowerKey() {
    gKey = 0;
    WaitForKeyOrClick();
    int key = gKey & 0xFF;
    gKey = 0;
    if (key >= 'A' && key <= 'Z') key += 'a' - 'A';
    return key;
}

// The beach-landing or river-crossing switch: flag is the switched map flag, other the one that
// turning it on clears. Turned on with neither side assaulting, a side is asked for.
void SwitchAssaultMap(uint8_t& flag, uint8_t& other, const AssaultSwitchTexts& t) {
    ClearMessagePane();
    gTextColour = 10;
    PrintTextAt(5, 5, "%s", flag == 1 ? t.toNormal : t.toSpecial);
    RefreshScreen();
    if (WaitLowerKey() == 'y') {
        flag = flag == 1 ? 0 : 1;
        if (flag == 1) other = 0;
    }
    // This test also runs when the switch was refused, so a map that was already special but has
    // no attacker leads to the question as well.
    if (flag == 1 && gScenario.mission[0] != MISSION_ASSAULT && gScenario.mission[1] != MISSION_ASSAULT) {
        const char* side0 = NationName(gScenario.nation[0]);
        const char* side1 = NationName(gScenario.nation[1]);
        ClearMessagePane(12);
        gTextBackground = 12;
        PrintTextAt(5, 5, "%s", t.neither);
        PrintTextAt(5, 15, "Please choose a side to assault 0 for %s or 1 for %s [0 or 1]", side0, side1);
        RefreshScreen();
        const int key = WaitLowerKey();
        ClearMessagePane(12);
        if (key == '0' || key == '1') {
            // The key is the side number, and 1 - attacker is the other side, which is set to
            // defend. With another key the map stays special and both missions stay as they were.
            const int attacker = key - '0';
            gScenario.mission[attacker] = MISSION_ASSAULT;
            gScenario.mission[1 - attacker] = MISSION_DEFEND;
            char line[200];
            std::snprintf(line, sizeof line, t.conducts, attacker == 0 ? side0 : side1,
                          attacker == 0 ? side1 : side0);
            PrintTextAt(5, 5, "%s", line);
        } else {
            PrintTextAt(5, 5, "%s", t.nobody);
            PrintTextAt(5, 15, "%s", "This MAY cause problems with your scenario design!");
            RefreshScreen();
            DelayMs(1000);
        }
        RefreshScreen();
        DelayMs(1000);
        gTextBackground = -1;
    }
    ClearMessagePane();
}

// Height, obstacle or density of the cursor hex typed; Esc keeps the value.
void SetCursorHexValue(const char* prompt, int16_t BlockRec::*field) {
    const int16_t n = PromptNumber(PANE_MESSAGE, prompt);
    if (n != PROMPT_ABORTED && IsStoreHex(gCursorX, gCursorY)) BlockAt(gCursorX, gCursorY).*field = n;
    ClearMessagePane();
}

void EnterRegionOrGenerator(MapEditRec& e) {
    gKey = 0;
    char prompt[96];
    std::snprintf(prompt, sizeof prompt,
                  "Enter map region (0..%d) or 500 for the Map Generator: ", kLastRegion);
    const int n = PromptNumber(PANE_MESSAGE, prompt);
    // The generator number is tested first, because TakeRegion would turn 500 into region 250.
    if (n == kGeneratorRegion) {
        RunMapGeneratorFromEditor(e);
    } else if (n >= 0) {
        TakeRegion(n);
        PrintLocationLine("using ");
        DelayMs(1000);
        ClearMessagePane(12);
        gTextBackground = 12;
        PrintTextAt(16, 2, "%s", "Do you want to generate a new random map?  Y/N ");
        gTextBackground = -1;
        RefreshScreen();
        // Any key but N generates the map. After N the new region is kept, but the terrain stays.
        if (WaitLowerKey() != 'n') {
            PrintLocationLine("using ");
            GenerateMapForRegion(1);
            gShowMapText = 1;
            DelayMs(1000);
        }
    }
    ClearMessagePane();
}

void ToggleHouseLock() {
    ClearMessagePane();
    gTextColour = 10;
    // Locking needs a house type placed before, as -1 stands for unlocked. With a lock on, or no
    // type known yet, the command ends unlocked.
    if (gLockedHouseType == -1 && gLastHouseType >= 0) {
        LockHouseType();
        PrintTextAt(5, 5, "Locked house to type %d", gLockedHouseType);
    } else {
        gLockedHouseType = -1;
        PrintTextAt(5, 5, "%s", "Houses UNLOCKED ");
    }
    RefreshScreen();
    DelayMs(333);
    ClearMessagePane();
}

void RegenerateLocation(MapEditRec& e) {
    PrintLocationLine("using ");
    // All stored requests, the settlement level included, are put back so that the generator
    // starts from them. The three climate results of the new map then replace the stored requests.
    PutRequestsBack(e.requests, true);
    GenerateMapForRegion(1);
    e.requests.savannah = gMapSavannahTerrain;
    e.requests.arid = gMapAridTerrain;
    e.requests.noTropicalCrops = gMapNoTropicalCrops;
    // Old victory hexes would not fit the new terrain, so each one is emptied, with value 50 and
    // owner 2, which is neither side.
    for (int i = 0; i < MAX_VICTORY_HEXES; ++i) {
        gScenario.vhX[i] = NO_VICTORY_HEX;
        gScenario.vhY[i] = NO_VICTORY_HEX;
        gScenario.vhValue[i] = 50;
        gScenario.vhOwner[i] = 2;
        PlaceLoc(LOC_FLAG_BASE + i, 0, 0);
    }
    gShowMapText = 1;
    DelayMs(1000);
    ClearMessagePane();
}

void ShowToggle(const char* text) {
    ClearMessagePane();
    gTextColour = 10;
    PrintTextAt(5, 5, "%s", text);
    RefreshScreen();
    DelayMs(1000);
    ClearMessagePane();
}

} // namespace

// Copies the editor's stored requests into the globals that generation reads. Without
// withSettlement, the settlement level set elsewhere survives.
void PutRequestsBack(const EditorRequestsRec& r, bool withSettlement) {
    gNoTropicalCrops = r.noTropicalCrops;
    gAridTerrain = r.arid;
    gSavannahTerrain = r.savannah;
    gFreezeRivers = r.freezeRivers;
    gPlainFieldsOnly = r.plainFieldsOnly;
    gClimateZoneCode = r.climateZoneCode;
    gRoadsideCode = r.roadsideCode;
    if (withSettlement) gSettlementLevel = r.settlementLevel;
}

// The message pane becomes current even if there is no pane record to fill, so callers can print
// straight after this.
void ClearMessagePane(int colour) {
    PaneRec* pane = PaneAt(PANE_MESSAGE);
    if (pane != nullptr) FillPane(pane, colour);
    gCurrentPane = PANE_MESSAGE;
}

void ShowEditorLine(int colour, int x, int y, const char* text) {
    ClearMessagePane(colour);
    gTextColour = 10;
    PrintTextAt(x, y, "%s", text);
    RefreshScreen();
}

// The question stays on the pane after the answer; the caller clears it.
int AskEditorKey(const char* question, int colour) {
    ShowEditorLine(colour, 2, 2, question);
    return WaitLowerKey();
}

// Returns false for an id it does not know. Handled ids ask for a rebuild, except zooming and
// Escape. Buttons that choose a tool change nothing on the map yet.
bool RunMapEditButton(MapEditRec& e, int id) {
    bool rebuild = true;
    switch (id) {
    case 2:
    case 3:
        // The zoom level stays within 0..5; at either end the button just centres the view again.
        if (id == 2 && gZoom < 5) SetZoomLevel(gZoom + 1);
        if (id == 3 && gZoom > 0) SetZoomLevel(gZoom - 1);
        CentreOnCursor();
        MoveLineStartToCursor(e);
        rebuild = false;
        break;
    case 7:
    case 8:
    case 9:
    case 10:
    case 19:
    case 22:
    case 29:
    case 36:
    case 57:
    case 58:
    case 62:
    case 63:
    case 64:
    case 65:
    case 66:
    case 67:
    case 68:
    case 69:
    case 73:
    case 76:
    case 77:
    case 78:
    case 79:
    case 80:
    case 81:
    case 83:
    case 84:
    case 85:
        e.tool = id;
        break;
    case 70:
    case 71:
    case 72:
        e.tool = 11;
        break;
    case 101:
        e.tool = 21;
        break;
    case 102:
        e.tool = 23;
        break;
    case 103:
        e.tool = 24;
        break;
    case 303:
    case 304:
    case 305:
    case 306:
    case 307:
        // Ids 303 to 307 become tools 50 to 54.
        e.tool = id - 253;
        break;
    case 12:
        e.tool =
            AskToolChoice("Press 1 for -3 deep water or Press 2 for -1 shallow water ", 15) == '2' ? 86 : 12;
        ClearMessagePane();
        break;
    case 13:
        gTreeChoice = AskToolChoice("Press 1 for mixed Trees, 2 for Pines \n") == '2' ? 2 : 1;
        e.tool = 13;
        break;
    case 14:
    case 15:
    case 16:
        StartNewLine(e, id);
        break;
    case 308:
        StartNewLine(e, 55);
        break;
    case 309:
        StartNewLine(e, 56);
        break;
    case 310:
        StartNewLine(e, 59);
        break;
    case 311:
        StartNewLine(e, 61);
        break;
    case 75:
    case 74: {
        const int m = BattleMonth();
        // These two tools need a winter climate, no jungle, and month 1 or 2; otherwise the tool
        // in hand stays. Id 75 then draws lines as tool 16.
        if (BattleClimate() == kClimateWinter && !gJungle && (m == 1 || m == 2)) {
            if (id == 75)
                StartNewLine(e, 16);
            else
                e.tool = 74;
        }
        break;
    }
    case 17:
    case 18:
        // Each press of either button swaps the building size between 2 and 1, and a locked house
        // type is released.
        gBuildingSize = gBuildingSize == 2 ? 1 : 2;
        e.tool = id;
        gLockedHouseType = -1;
        break;
    case 31:
        // Each press moves to the next of four special buildings: 0, 1, 2, 3 and back to 0, which
        // gives tools 31 to 34.
        gSpecialBuilding =
            static_cast<int16_t>(gSpecialBuilding >= 3 || gSpecialBuilding < 0 ? 0 : gSpecialBuilding + 1);
        gBuildingSize = 2;
        e.tool = 31 + gSpecialBuilding;
        gLockedHouseType = -1;
        break;
    case 28:
        gCropChoice = AskToolChoice("Press 1 for Crops, 2 for Tilled \n") == '2' ? 2 : 1;
        e.tool = 28;
        break;
    case 30:
        e.tool = 30;
        gPavementType = 47;
        break;
    case 37:
        e.tool = e.topHill + 32;
        break;
    case 38:
        // The top height runs from 5 to 15 and starts again at 5, so the tool lies between 37 and
        // 47.
        e.topHill = e.topHill >= 15 ? 5 : e.topHill + 1;
        e.tool = e.topHill + 32;
        break;
    case 82:
        gGroundChoice = 1;
        if (AskToolChoice("Press 1 for regular grass, 2 for scrub grass") == '2') gGroundChoice = 3;
        e.tool = 82;
        break;
    case 301: {
        const int key = AskToolChoice("Press 1 for orchard, 2 for Vineyard, 3 for Coconut Grove \n");
        gOrchardChoice = static_cast<int16_t>(key >= '1' && key <= '3' ? key - '0' : 1);
        e.tool = 48;
        break;
    }
    case 302:
        gGroundChoice = 1;
        // The question about snow is asked in winter alone, because the climate test comes first;
        // elsewhere the choice stays 1.
        if (BattleClimate() == kClimateWinter &&
            AskToolChoice("Press 1 for light snow, 2 for very light snow") == '2')
            gGroundChoice = 2;
        e.tool = 49;
        break;
    case 20:
        ConvertStreamsToRivers();
        break;
    case 21:
        LayBeachStrip();
        break;
    case 23:
        PlaceCityGrid(e);
        break;
    case 26:
        if (AskEditorKey("Really exit (have you saved your edits?) Y/N ") == 'y')
            e.done = true;
        else
            ClearMessagePane();
        break;
    case 27:
        EraseMap();
        break;
    case 33:
        SaveMap();
        break;
    case 111:
        FillAreaAtCursor(e);
        break;
    case 112:
        SetFillRange(e);
        break;
    case 121:
        ToggleJungle(e);
        break;
    case 300:
        e.page = 1 - e.page;
        break;
    case 312:
        RunMapGeneratorFromEditor(e);
        break;
    case 313:
        EnterMapRegion();
        break;
    case 333:
        StopPaletteCycling();
        EnterWholeScreen();
        ShowHelpScreen(4);
        ClearScreen(0);
        StartPaletteCycling();
        break;
    case ID_ESCAPE:
        // Escape leaves at once, without the question that the exit button asks.
        e.done = true;
        return true;
    default:
        return false;
    }
    if (rebuild) e.rebuild = true;
    return true;
}

// Enter uses the current tool and returns without setting the rebuild flag here, as do unknown
// keys; the other commands all set it.
void RunMapEditKey(MapEditRec& e, int key) {
    switch (key) {
    case 13:
        ApplyToolAtCursor(e);
        return;
    case '#':
        ClearAllMapTexts();
        break;
    case '$':
        // The first flag is the one switched and the second the one cleared, so the two calls pass
        // them in opposite order and a map cannot be switched to both kinds.
        SwitchAssaultMap(gBeach, gWideRiver, kBeachTexts);
        break;
    case '^':
        SwitchAssaultMap(gWideRiver, gBeach, kRiverTexts);
        break;
    case '*':
        SetCursorHexValue("Set hex height > ", &BlockRec::height);
        break;
    case '<':
        SetCursorHexValue("Set Obstacle height > ", &BlockRec::obstacle);
        break;
    case '>':
        SetCursorHexValue("Set Density of terrain > ", &BlockRec::density);
        break;
    case ',':
        EnterRegionOrGenerator(e);
        break;
    case '.':
        // Flips between 0 and 1, which relies on the preference holding one of the two.
        gPref[PREF_HEX_SIDE] = static_cast<int16_t>(1 - gPref[PREF_HEX_SIDE]);
        CentreOnCursor();
        break;
    case ';':
        ToggleHouseLock();
        break;
    case '=':
        RegenerateLocation(e);
        break;
    case '_':
        gPref[PREF_OBJ_FLAGS] = static_cast<int16_t>(gPref[PREF_OBJ_FLAGS] ? 0 : 1);
        ShowToggle(gPref[PREF_OBJ_FLAGS] ? "Victory hex display ENABLED" : "DISABLED Victory hex display");
        break;
    case 'm':
        gShowMapText = gShowMapText ? 0 : 1;
        ShowToggle(gShowMapText ? "Map text ENABLED" : "Map text OFF");
        break;
    case '|':
        PrintLocationLine("Currently using ");
        DelayMs(2000);
        ClearMessagePane();
        break;
    default:
        return;
    }
    e.rebuild = true;
}
