// The MAP GENERATOR screen: the rows of settings with their value buttons, the prompts and
// clamps of typed values, the season choice, and generating, saving and viewing the map.
#include "frontend/mapgenscreen.h"

#include <algorithm>
#include <cstdio>

#include "data/battlestate.h"
#include "ui/helpscreens.h"
#include "view/mapdraw.h"
#include "view/mapinput.h"
#include "view/mapview.h"
#include "rules/movement/overlays.h"
#include "view/overview.h"
#include "data/gamestate.h"
#include "frontend/slotlists.h"
#include "data/figurestyles.h"
#include "mapgen/locationpreset.h"
#include "mapgen/locationtables.h"
#include "data/mapaccess.h"
#include "mapgen/mapgenerator.h"
#include "data/mapsettings.h"
#include "ui/resources.h"
#include "platform/clock.h"
#include "platform/sys.h"
#include "ui/hoverhelp.h"
#include "ui/input.h"
#include "ui/menus.h"
#include "ui/prompts.h"
#include "ui/screen.h"
#include "ui/text.h"
#include <climits>
#include <cstdio>

namespace {

// Passed to the map, overview and centring calls, and held in gViewSide for as long as the screen
// runs.
constexpr int kViewAllSides = 2;
// Also the upper bound of the ids that RunButton hands to TypeSetting, so a row with a higher id
// would not answer to its button.
constexpr int kSeasonButton = 29;
constexpr int kAridButton = 27;
constexpr int kSavannahButton = 28;
constexpr int kWinterWeight = 99;

// Working copies of the settings that GenerateRandomMap takes as arguments, plus the arid and
// savannah flags. Typing changes only this copy, and the generator sees it when Generate runs. The
// other rows write straight to globals.
struct GeneratorLocals {
    int16_t urbanisation = 0, hills = 0, maxHillHeight = 0, hillBaseSize = 1, streams = 0, trees = 0,
            grass = 0, rough = 0;
    int16_t arid = 0, savannah = 0;
};

// How a typed number is brought into range; ClampTyped holds the limits of each kind.
enum class Clamp { Range999, AtMost999, HillHeight, BaseSize, RoadCode, TerrainMod, Switch };

struct SettingRow {
    int id;
    const char* label;
    const char* tooltip;
    const char* prompt;
    Clamp clamp;
};

// Table order is the order on the panel and need not follow the ids. A new row needs an id from 8
// to kSeasonButton and its own case in RowValue, because TypeSetting writes through the pointer
// that RowValue returns.
constexpr SettingRow kRows[] = {
    {8, "Urbanisation", "Set Urbanisation Variable", "Enter new Urbanisation level : ", Clamp::Range999},
    {10, "Hill Density", "Set Hill Number variable", "Enter new Hill Number : ", Clamp::Range999},
    {12, "Max Hill Height", "Set Maximum Hill Height", "Enter new Max Hill Height : ", Clamp::HillHeight},
    {13, "Hill Base Size", "Set Hill base Width", "Enter new Hill Base Size : ", Clamp::BaseSize},
    {11, "Streams/Marsh", "Set Streams/Marsh Level", "Enter new River/Marsh Level : ", Clamp::Range999},
    {14, "Tree Level", "Set Maximum Tree level", "Enter new Tree level : ", Clamp::Range999},
    {15, "Orchard Level", "Set Maximum Orchard level", "Enter new Orchards level : ", Clamp::Range999},
    {16, "Grass Level", "Set Grassland level", "Enter new Grassland level : ", Clamp::Range999},
    {18, "Field Level", "Set Fields level", "Enter new Fields level : ", Clamp::AtMost999},
    {17, "Rough Level", "Set Rough Terrain level", "Enter new Rough Terrain level : ", Clamp::AtMost999},
    {19, "Mud Level", "Set Mud level. This will produce Earth terrain in desert maps",
     "Enter new MUD level : ", Clamp::Range999},
    {20, "River Trees", "Set level of Trees built along rivers",
     "Enter new River Tree level : ", Clamp::Range999},
    {21, "River Marsh", "Set level of Marshes built along rivers",
     "Enter new River Marsh level : ", Clamp::Range999},
    {22, "River Mud", "Set level of Mud built along rivers", "Enter new River Mud level : ", Clamp::Range999},
    {23, "River Rough", "Set level of Rough built along rivers",
     "Enter new River Rough level : ", Clamp::Range999},
    {9, "Road Code", "Set Road Code variable", "Enter new Road Code : ", Clamp::RoadCode},
    {24, "Ter Mod Code", "Set Terrain Modifier variable",
     "Enter Terrain Mod Code (0..7): ", Clamp::TerrainMod},
    {25, "Lakes", "Set Lake Modifier variable", "Enter new Lake number  : ", Clamp::Range999},
    {26, "Marsh", "Set Marsh Modifier variable", "Enter new Marsh number level : ", Clamp::Range999},
    {kAridButton, "Arid", "Set Arid Terrain Modifier variable",
     "Set Arid Off(0) or On (1) : ", Clamp::Switch},
    {kSavannahButton, "Savannah", "Set Savannah Terrain Modifier variable",
     "Set Savannah Off(0) or On (1) : ", Clamp::Switch},
    {kSeasonButton, "Season", "Set Season (Desert,Summer,Winter)",
     "Set Season Desert(0) or Summer(1) or Winter(2): ", Clamp::Switch},
};

// The value a row shows and sets; null for the season row, which is the battle's climate byte.
int16_t* RowValue(GeneratorLocals& g, int id) {
    // Some cases point into the screen's own copy and others at globals, so a value typed for the
    // second kind takes effect at once, without waiting for Generate. The pointer into g is good
    // only while that struct lives.
    switch (id) {
    case 8:
        return &g.urbanisation;
    case 10:
        return &g.hills;
    case 12:
        return &g.maxHillHeight;
    case 13:
        return &g.hillBaseSize;
    case 11:
        return &g.streams;
    case 14:
        return &g.trees;
    case 15:
        return &gOrchardLevel;
    case 16:
        return &g.grass;
    case 18:
        return &gFieldLevel;
    case 17:
        return &g.rough;
    case 19:
        return &gMudLevel;
    case 20:
        return &gRiverTrees;
    case 21:
        return &gRiverMarsh;
    case 22:
        return &gRiverMud;
    case 23:
        return &gRiverRough;
    case 9:
        return &gRoadCode;
    case 24:
        return &gTerrainMod;
    case 25:
        return &gLakeLevel;
    case 26:
        return &gMarshLevel;
    case kAridButton:
        return &g.arid;
    case kSavannahButton:
        return &g.savannah;
    default:
        return nullptr;
    }
}

bool IsWinterBattle() {
    return gScenario.climate == kClimateWinter;
}

// Turns a typed number into a storable setting. The limits are applied while the value is still a
// long, so a huge entry is cut to the limit before the cast to 16 bits and cannot wrap round.
int16_t ClampTyped(long n, Clamp clamp) {
    switch (clamp) {
    case Clamp::Range999:
        return static_cast<int16_t>(n < 0 ? 0 : (n >= 999 ? 999 : n));
    case Clamp::AtMost999:
        // Only the top is cut to 999 here; a negative entry is kept, down to the smallest 16-bit
        // value. Typing -5 stores -5, where Range999 would store 0.
        return static_cast<int16_t>(n >= 999 ? 999 : (n < INT16_MIN ? INT16_MIN : n));
    case Clamp::HillHeight:
        return static_cast<int16_t>(n < 0 ? 0 : (n > 15 ? 15 : n));
    case Clamp::BaseSize:
        return static_cast<int16_t>(n < 1 ? 1 : (n > 999 ? 999 : n));
    case Clamp::RoadCode:
        // 255 stands apart from the codes 0 to 5: a negative entry or one of 255 and above gives
        // 255, while 6 to 254 come down to 5. So -1 gives 255, 40 gives 5 and 3 stays 3.
        if (n < 0 || n >= 255) return 255;
        return static_cast<int16_t>(n >= 6 ? 5 : n);
    case Clamp::TerrainMod:
        // Anything outside 0 to 6 becomes 7, so 7 itself, 12 and -1 all store 7.
        return static_cast<int16_t>(n < 0 || n > 6 ? 7 : n);
    case Clamp::Switch:
        // Only an exact 1 switches on; 2 or -1 counts as off.
        return static_cast<int16_t>(n == 1 ? 1 : 0);
    }
    return 0;
}

// State handed to the screen's functions. redraw starts true so that the first pass of the loop
// builds the menu before it is polled.
struct GeneratorScreenRec {
    GeneratorLocals g;
    bool redraw = true;
    bool done = false;
};

// Adds one label and one value button per row to gMenu, so the menu must already be open. It
// changes the global button style and minimum width and puts both right before returning, since
// later buttons would otherwise be drawn flat and narrow.
void DrawRows(GeneratorScreenRec& s) {
    int y = MAPGEN_ROWS_TOP;
    const bool winter = IsWinterBattle();
    // Flat value buttons as wide as their figures, so that a row fits its 10 pixels and the value
    // the narrow panel.
    const int16_t keptWidth = gMinButtonWidth;
    gMinButtonWidth = 0;
    gButtonStyle = ButtonStyleRec{1, 0, 0, 0, 0, 0, nullptr};
    // The rows are laid out in the screen's text font, whatever font the screen before left.
    if (gFontFile2 != nullptr) SelectFont(gFontFile2);
    // Kept so that each row can return to this font after a label in the small one; otherwise the
    // next row's figures would be measured and drawn too small.
    const uint8_t* valueFont = gFont;
    const PaneRec* panel = PaneAt(PANE_RIGHT_PANEL);
    const int panelRight = panel != nullptr ? panel->x2 - panel->x1 : 105;
    for (const SettingRow& row : kRows) {
        // Skipped before y moves on, so in winter the rows below close up and leave no gap.
        if (winter && (row.id == kAridButton || row.id == kSavannahButton)) continue;
        const int16_t* value = RowValue(s.g, row.id);
        // The season row has no int16_t of its own and shows the climate byte.
        const int shown = value != nullptr ? *value : gScenario.climate;
        char figures[8];
        // At least three digits with leading zeros: 5 shows as 005 and -5 as -005. The longest
        // 16-bit value, -32768, takes six characters and the terminator, which fits the eight
        // bytes.
        snprintf(figures, sizeof figures, "%3.3d", shown);
        // The value keeps its column unless it would run off the panel (a negative value is a
        // figure wider); the label ends a space before it, in the small font when it needs to,
        // cut at a whole character when even that is too wide.
        const int valueX = std::min(82, panelRight - 1 - TextWidth(figures));
        const int room = valueX - 2 - TextWidth(" ");
        if (TextWidth(row.label) > room && gFontFile1 != nullptr) SelectFont(gFontFile1);
        gTextColour = 14;
        // Centres the label in the row by the font in use: an 8-pixel font in a 10-pixel row
        // starts one pixel down.
        PrintTextAt(2, y + (MAPGEN_ROW_HEIGHT - FontCharHeight(gFont)) / 2, "%.*s",
                    FittingLength(row.label, room), row.label);
        SelectFont(valueFont);
        gTextColour = 10;
        AddTextButtonAt(row.id, valueX, y, &gMenu, "%s", figures);
        SetButtonDrawHook(&gMenu, row.id, SetColourScheme4);
        SetTooltip(row.id, "%s", row.tooltip);
        y += MAPGEN_ROW_HEIGHT;
    }
    gButtonStyle = ButtonStyleRec{};
    gMinButtonWidth = keptWidth;
}

// Rebuilds the whole screen from the current state. Old menus and tooltips are cleared first so
// that buttons are not added twice, and the shape file is selected before gCurrentShape is read
// for the icon buttons. Their ids run from 2 to 7, just below the setting rows.
void RedrawGenerator(GeneratorScreenRec& s) {
    LayOutScreen();
    SetZoomLevel(gZoom);
    ClearActiveMenus();
    ClearTooltips();
    SetHelpLinePane(gRegion[4].x1, gRegion[4].y1, gRegion[4].x2, gRegion[4].y2);
    RedrawMapView(0, kViewAllSides);
    gCurrentPane = PANE_RIGHT_PANEL;
    if (PaneAt(PANE_RIGHT_PANEL) != nullptr) FillPane(PaneAt(PANE_RIGHT_PANEL), 0);
    SelectShapeFile("newbut.shp");
    gTextColour = 10;
    OpenMenu(&gMenu, 4, 1, -1, "MAP GENERATOR");
    SetActiveMenu(&gMenu);
    const uint8_t* shape = gCurrentShape;
    AddButtonWithKey(&gMenu, 2, 4, 20, shape, 300, '+', "%s", "");
    AddButtonWithKey(&gMenu, 3, 36, 20, shape, 305, '-', "%s", "");
    AddButtonWithKey(&gMenu, 5, 68, 20, shape, 440, 'q', "%s", "");
    AddButtonWithKey(&gMenu, 6, 4, 50, shape, 445, 's', "%s", "");
    AddButtonWithKey(&gMenu, 7, 36, 50, shape, 1026, 'g', "%s", "");
    AddButtonWithKey(&gMenu, 4, 4, 85, shape, 700, '?', "%s", "Help");
    SetTooltip(2, "%s", "Zoom the Map\n");
    SetTooltip(3, "%s", "Unzoom the Map\n");
    SetTooltip(5, "%s", "Quit and return to Map Editor [q]\n");
    SetTooltip(6, "%s", "Save Map to Disc [s]\n");
    SetTooltip(7, "%s", "Generate a Random Map using these variables [g]\n");
    SetTooltip(4, "%s", "Goto the Help Screen [?]\n");
    DrawRows(s);
    DrawOverviewMap(kViewAllSides, 0);
    RefreshScreenForPane(PANE_SCREEN);
    s.redraw = false;
}

// The typed line of a prompt on the message pane, read as a number (no number reads 0).
long AskNumber(const char* prompt) {
    PaneRec* pane = PaneAt(PANE_MESSAGE);
    if (pane != nullptr) FillPane(pane, 0);
    gCurrentPane = PANE_MESSAGE;
    gTextColour = 10;
    PrintTextAt(8, 4, "%s", prompt);
    RefreshScreen();
    char buffer[24] = {};
    // Drops the key that led to this prompt before the line editor starts.
    gKey = 0;
    EditTextAtCursor(PANE_MESSAGE, buffer, 1, 21);
    if (pane != nullptr) FillPane(pane, 0);
    return ParseNumber(buffer);
}

// Sets climate and zone together, and for summer asks a second question that decides between zone
// 3 with jungle and zone 2 without. A number other than 0, 1 or 2 changes neither.
void ChooseSeason(GeneratorLocals& g) {
    const long n = AskNumber("Set Season Desert(0) or Summer(1) or Winter(2): ");
    if (n == 0) {
        gScenario.climate = kClimateDesert;
        gScenario.zone = 0;
    } else if (n == 1) {
        gScenario.climate = kClimateSummer;
        if (AskNumber("Set Jungle (1) or not (0): ") == 1) {
            gJungle = 1;
            gScenario.zone = 3;
        } else {
            gJungle = 0;
            gScenario.zone = 2;
        }
    } else if (n == 2) {
        gScenario.climate = kClimateWinter;
        gScenario.zone = 2;
        // This writes to the shared location table, not to the screen's own copy.
        gLocationInfo[CheckedLocationId(gScenario.location)].climate = kWinterWeight;
    }
    // Winter hides the arid and savannah rows, so a flag left on could no longer be switched off
    // by hand.
    if (IsWinterBattle()) g.arid = g.savannah = 0;
    if (n == 1 || n == 2) AssignSideFigureStyles();
}

void TypeSetting(GeneratorScreenRec& s, int id) {
    for (const SettingRow& row : kRows) {
        if (row.id != id) continue;
        // Must come before the general path: RowValue gives null for this row, and the write below
        // would go through it.
        if (id == kSeasonButton) {
            ChooseSeason(s.g);
            return;
        }
        if (IsWinterBattle() && (id == kAridButton || id == kSavannahButton)) return;
        const int16_t value = ClampTyped(AskNumber(row.prompt), row.clamp);
        *RowValue(s.g, id) = value;
        // Arid and savannah exclude each other when typed: switching one on clears the other,
        // while typing 0 leaves the other as it was.
        if (value == 1 && id == kAridButton) s.g.savannah = 0;
        if (value == 1 && id == kSavannahButton) s.g.arid = 0;
        return;
    }
}

// Writes the message and presents the frame before the work starts, because the screen loop does
// not run again until the generator returns.
void Generate(GeneratorScreenRec& s) {
    PaneRec* pane = PaneAt(PANE_MESSAGE);
    if (pane != nullptr) FillPane(pane, 0);
    gCurrentPane = PANE_MESSAGE;
    gTextColour = 10;
    PrintTextAt(3, 3, "%s", "Generating map\n");
    PresentFrame();
    // The two flags are not among the generator's arguments, so they are stored in their globals
    // before the call.
    gAridTerrain = static_cast<uint8_t>(s.g.arid);
    gSavannahTerrain = static_cast<uint8_t>(s.g.savannah);
    const GeneratorLocals& g = s.g;
    // The argument order differs from the field order of GeneratorLocals. The fields are all
    // int16_t, so two swapped arguments would still compile.
    GenerateRandomMap(g.streams, g.hills, g.urbanisation, g.trees, g.maxHillHeight, g.hillBaseSize, g.grass,
                      g.rough);
    CentreViewOnHex(gCursorX, gCursorY, 1, kViewAllSides);
}

// Carries out one button. Zooming and quitting return early; help, saving, generating and typing a
// setting fall through to the full redraw, as they draw over the screen or change what it shows.
void RunButton(GeneratorScreenRec& s, int id) {
    switch (id) {
    case 2:
    case 3:
        // Zoom stays within 0 to 5; at either end the click only centres the view on the cursor
        // hex again.
        if (id == 2 && gZoom < 5) SetZoomLevel(gZoom + 1);
        if (id == 3 && gZoom > 0) SetZoomLevel(gZoom - 1);
        CentreViewOnHex(gCursorX, gCursorY, 1, kViewAllSides);
        return;
    case 4:
        ShowHelpScreen(5);
        break;
    case 5:
    case ID_ESCAPE:
        s.done = true;
        return;
    case 6:
        RunSaveMapList();
        break;
    case 7:
        Generate(s);
        break;
    default:
        if (id >= 8 && id <= kSeasonButton)
            TypeSetting(s, id);
        else
            return;
        break;
    }
    s.redraw = true;
}

// Puts the cursor at hex 50,40, or the nearest the map allows, and copies the location's preset
// into the working values. Typed numbers therefore leave the preset record alone.
void OpenGenerator(GeneratorScreenRec& s) {
    gOrchardChoice = gTreeChoice = gCropChoice = gGroundChoice = 1;
    LayOutScreen();
    ClearScreen(0);
    int cx = 50, cy = 40;
    ClampHexToMap(&cx, &cy);
    gCursorX = static_cast<int16_t>(cx);
    gCursorY = static_cast<int16_t>(cy);
    RedrawMapView(0, kViewAllSides);
    const LocationMapRec& m = LoadLocationPreset(gScenario.location);
    s.g.urbanisation = m.urbanisation;
    s.g.hills = m.hills;
    s.g.maxHillHeight = m.maxHillHeight;
    s.g.hillBaseSize = m.hillBaseSize;
    s.g.streams = m.streams;
    s.g.trees = m.trees;
    s.g.grass = m.grass;
    s.g.rough = m.rough;
    s.g.arid = gMapAridTerrain;
    s.g.savannah = gMapSavannahTerrain;
    // The same rule as in ChooseSeason, for a battle that is already in winter on entry.
    if (IsWinterBattle()) s.g.arid = s.g.savannah = 0;
    gSettlementLevel = 0;
    gSettlementOverride = -1;
    gRiverCrossingRequest = 0;
    gClimateZoneCode = 0;
    gRoadsideCode = 0;
    gBeachRequest = 0;
}

void CloseGenerator(const GeneratorScreenRec& s) {
    PaneRec* pane = PaneAt(PANE_MESSAGE);
    if (pane != nullptr) FillPane(pane, 0);
    ClearClicks();
    ClearDarkHexes();
    CloseMenu(&gMenu);
    ClearActiveMenus();
    DrawBackground(0);
    // Stored on leaving too, so flags typed after the last generated map, or with none generated,
    // still reach the globals.
    gAridTerrain = static_cast<uint8_t>(s.g.arid);
    gSavannahTerrain = static_cast<uint8_t>(s.g.savannah);
}

} // namespace

// Runs the screen until Quit or Escape. Each pass redraws if asked, then tries the overview map,
// scrolling and the menu in that order. gViewSide is switched for the duration and given back at
// the end.
void MapGeneratorScreen() {
    GeneratorScreenRec s;
    const int16_t keptViewSide = gViewSide;
    gViewSide = kViewAllSides;
    OpenGenerator(s);
    while (!s.done) {
        PumpMessages();
        SleepMs(5);
        if (s.redraw || gRepaintRequest) {
            gRepaintRequest = 0;
            RedrawGenerator(s);
        }
        // A click taken by the overview map ends the pass, so the menu is not polled with it.
        if (ClickOverviewMap(kViewAllSides, 1)) {
            DrawOverviewMap(kViewAllSides, 0);
            RedrawMapView(1, kViewAllSides);
            continue;
        }
        if (ScrollMapView()) {
            DrawOverviewMap(kViewAllSides, 0);
            RedrawMapView(1, kViewAllSides);
        }
        const int id = PollMenus(1);
        ShowHoverHelp(15, 1);
        if (id != -1) RunButton(s, id);
        // Clears the key so that the next pass does not act on it again.
        gKey = 0;
        PresentFrame();
    }
    CloseGenerator(s);
    gViewSide = keptViewSide;
}
