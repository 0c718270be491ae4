// The MAP EDIT screen: its loop, the tool button panel by page and climate, the hover texts, the
// status line, brush clicks, fills and the line tools.
#include "mapgen/mapedit.h"
#include "data/battlestate.h"
#include "view/mapdraw.h"
#include "view/mapinput.h"
#include "view/mapview.h"
#include "rules/movement/overlays.h"
#include "view/overview.h"
#include "data/gamestate.h"
#include "ui/resources.h"
#include "mapgen/groundpainters.h"
#include "mapgen/hexfixup.h"
#include "mapgen/hexmap.h"
#include "mapgen/hedgetrenchlines.h"
#include "mapgen/linepieces.h"
#include "data/mapaccess.h"
#include "mapgen/mapeditstate.h"
#include "mapgen/mapgenerator.h"
#include "data/mapsettings.h"
#include "mapgen/roadlines.h"
#include "mapgen/settlements.h"
#include "mapgen/streamlines.h"
#include "view/terrainedges.h"
#include "mapgen/terrainpainters.h"
#include "mapgen/terraintools.h"
#include "orders/unitpanel.h"
#include "platform/clock.h"
#include "platform/sys.h"
#include "ui/hoverhelp.h"
#include "ui/input.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "ui/text.h"

// Runs the map editor as a loop: MapEditScreen opens the screen, repeats one pass of input and
// drawing until the record's done flag is set, then closes it. MapEditRec carries state between
// passes, such as the current tool, the panel page, a half-finished line and the rebuild request.
// A pass turns a panel button, a key or a map click into an action; tools in kLineTools take two
// clicks, the others go straight to ApplyTerrainTool. FollowUpChange then brings the map back into
// step. Buttons and hover texts both start from PanelButton, so they agree on page and climate.
const char* const gToolName[kToolNameCount] = {
    "..........",               // 6
    "Clear",                    // 7
    "Swamp",                    // 8
    "Level 1 Hill",             // 9
    "Level 2 Hill",             // 10
    "Rough",                    // 11
    "Water",                    // 12
    "Trees",                    // 13
    "Secondary Road",           // 14
    "Paved Road",               // 15
    "Stream",                   // 16
    "Wooden House",             // 17
    "Stone Building",           // 18
    "Grass Field",              // 19
    "",                         // 20
    "Beach",                    // 21
    "Wheat Field",              // 22
    "Light Damage",             // 23
    "Heavy Damage",             // 24
    "",                         // 25
    "",                         // 26
    "",                         // 27
    "Crops",                    // 28
    "Level 3 Hill",             // 29
    "Pavement",                 // 30
    "Government Building",      // 31
    "Factory",                  // 32
    "Airfield Building",        // 33
    "Misc. Building",           // 34
    "",                         // 35
    "Level 4 Hill",             // 36
    "Level 5 Hill",             // 37
    "Level 6 Hill",             // 38
    "Level 7 Hill",             // 39
    "Level 8 Hill ",            // 40
    "Level 9 Hill",             // 41
    "Level 10 Hill",            // 42
    "Level 11 Hill",            // 43
    "Level 12 Hill",            // 44
    "Level 13 Hill",            // 45
    "Level 14 Hill",            // 46
    "Level 15 Hill",            // 47
    "Orchard",                  // 48
    "Light Snow",               // 49
    "Snow Drifts",              // 50
    "Paddy Field",              // 51
    "Impassable",               // 52
    "Mud",                      // 53
    "Map Text",                 // 54
    "Bocage Hedgerow",          // 55
    "Trench",                   // 56
    "Volcanic Sand",            // 57
    "Soft Sand",                // 58
    "Railway",                  // 59
    "Laying Rail",              // 60
    "Tramlines",                // 61
    "Tilled Field",             // 62
    "Mid winter fields",        // 63
    "Light snow winter fields", // 64
    "Winter Swamp",             // 65
    "Swamp",                    // 66
    "Red Sand",                 // 67
    "Grey Sand",                // 68
    " Grey Rough Terrain",      // 69
    "Rough Terrain",            // 70
    "Desert Rough",             // 71
    "Snow Rough",               // 72
    "Crop Stubble",             // 73
    "Thick Ice",                // 74
    "Frozen Stream",            // 75
    "Rough",                    // 76
    "Clear",                    // 77
    "Bare Earth/Arid Soil",     // 78
    "Sand",                     // 79
    "Cobblestones",             // 80
    "Cobblestones",             // 81
    "Grass",                    // 82
    "Grass",                    // 83
    "Leaves",                   // 84
    "Earth",                    // 85
    "Shallow Water",            // 86
};

namespace {

// Stored in gViewSide while the editor is open and passed to the map and overview calls, so that
// they all work on the same view.
constexpr int kViewAllSides = 2;
constexpr int kStartCursorX = 50;
constexpr int kStartCursorY = 40;

bool IsWinter() {
    return BattleClimate() == kClimateWinter;
}
bool IsDesert() {
    return BattleClimate() == kClimateDesert;
}
// Months count from 1 and the season wraps round the end of the year, so the months are tested one
// by one and not as a range.
bool IsMidWinter() {
    const int m = BattleMonth();
    return m == 12 || m == 1 || m == 2;
}
// Wider than IsMidWinter by November and March: month 11 is true here and false there. Climate
// plays no part, so callers narrow it down themselves.
bool IsColdSeason() {
    const int m = BattleMonth();
    return (m >= 1 && m <= 3) || m == 11 || m == 12;
}
// Winter in January or February outside the jungle: streams and water are frozen.
bool IsFrozenSeason() {
    const int m = BattleMonth();
    // December is left out although IsMidWinter counts it, so a winter map in December still gets
    // the plain stream and water buttons, 16 and 12.
    return IsWinter() && !gJungle && (m == 1 || m == 2);
}
// Off-season summer ground of the temperate zone.
bool IsOffSeasonSummer() {
    // Looks at zone and month, not at climate. PanelButton uses the answer only once winter and
    // desert have been ruled out.
    return !gJungle && BattleZone() < 3 && IsColdSeason();
}

// What one panel place offers: the id the button is registered under, its shape frame, its
// shortcut key and a label of at most three characters plus the terminator.
struct ButtonPick {
    int id;
    int frame;
    int key;
    char label[4];
};

// The label is copied, not pointed to, so a caller may pass a temporary. snprintf cuts a longer
// text to three characters and still terminates it.
ButtonPick Pick(int id, int frame, int key, const char* label = "") {
    ButtonPick b{id, frame, key, {}};
    std::snprintf(b.label, sizeof b.label, "%s", label);
    return b;
}

// The button of each place of the panel, by page and climate; places are numbered row by row,
// three to a row.
ButtonPick PanelButton(const MapEditRec& e, int place) {
    // Only page 1 is told apart; any other page value gets the other set. Places such as 0 to 2, 6
    // to 11 and 33 to 35 ignore the page, which keeps zoom, hills, save, quit and the page change
    // where they are.
    const bool p1 = e.page == 1;
    const bool winter = IsWinter(), desert = IsDesert();
    switch (place) {
    case 0:
        return Pick(2, 300, '+');
    case 1:
        return Pick(3, 305, '-');
    case 2:
        return Pick(27, 310, 'x');
    case 3: {
        // The frame follows climate and season while the id follows the page: a desert map shows
        // frame 420 on both pages, but with id 77 on page 1 and 7 otherwise.
        const int frame = winter ? 946 : desert ? 420 : (IsOffSeasonSummer() ? 996 : 315);
        return Pick(p1 ? 77 : 7, frame, 'c');
    }
    case 4:
        // A winter map outside December to February drops to the next line and gets the ordinary
        // swamp button, 66 in the jungle or 8 elsewhere.
        if (winter && IsMidWinter()) return Pick(65, 961, 'u');
        return gJungle ? Pick(66, 966, 'u') : Pick(8, 320, 'u');
    case 5:
        if (p1) return Pick(69, 991, 'r');
        return winter ? Pick(72, 986, 'r') : desert ? Pick(71, 981, 'r') : Pick(70, 325, 'r');
    case 6:
        return Pick(9, 330, '1', "1");
    case 7:
        return Pick(10, 335, '2', "2");
    case 8:
        return Pick(29, 340, '3', "3");
    case 9:
        return Pick(36, 340, '4', "4");
    case 10: {
        // Id 37 stands for whatever level e.topHill holds, so its label is written at run time;
        // level 12, for example, uses two of the three characters. SetPanelTooltips singles out
        // the same id for the same reason.
        ButtonPick b = Pick(37, 340, '5');
        std::snprintf(b.label, sizeof b.label, "%d", e.topHill);
        return b;
    }
    case 11:
        // A button id is not always a tool number: 38 is the button that cycles the top hill
        // level, although gToolName lists 38 as a hill.
        return Pick(38, 340, 'k', "+");
    case 12:
        if (p1) return Pick(308, 560, 's');
        return IsFrozenSeason() ? Pick(75, 1016, 's') : Pick(16, 345, 's');
    case 13:
        if (p1) return Pick(309, 565, 'w');
        return IsFrozenSeason() ? Pick(74, 1011, 'w') : Pick(12, 350, 'w');
    case 14:
        return p1 ? Pick(82, 1056, 't') : Pick(13, gJungle ? 655 : 355, 't');
    case 15:
        // The month chooses between two field tools: a winter map in January gets 63, one in March
        // gets 64. On this place the page matters only in the desert.
        if (winter) return IsMidWinter() ? Pick(63, 956, 'f') : Pick(64, 185, 'f');
        if (desert) return p1 ? Pick(68, 976, 'f') : Pick(67, 971, 'f');
        return Pick(22, 360, 'f');
    case 16:
        return winter ? Pick(303, 195, 'v') : desert ? Pick(57, 936, 'v') : Pick(28, 365, 'v');
    case 17:
        if (p1) return Pick(84, 1066, 'g');
        if (winter) return Pick(302, 190, 'g');
        if (desert) return Pick(58, 941, 'g');
        // Winter and desert have returned by now. The month changes only the picture, 1001 or 370;
        // the id stays 19, so the tool is the same all year.
        return Pick(19, !gJungle && BattleZone() != 3 && IsColdSeason() ? 1001 : 370, 'g');
    case 18:
        return p1 ? Pick(80, 1046, 'h') : Pick(17, 375, 'h');
    case 19:
        return p1 ? Pick(81, 1051, 'b') : Pick(18, 380, 'b');
    case 20:
        return p1 ? Pick(83, 1061, 'l') : Pick(31, 385, '/');
    case 21:
        return p1 ? Pick(310, 575, 'd') : Pick(14, 395, 'd');
    case 22:
        return p1 ? Pick(311, 570, 'p') : Pick(15, 400, 'p');
    case 23:
        if (p1) return Pick(21, 405, 'a');
        if (gJungle) return Pick(304, 880, 'a');
        return winter ? Pick(73, 1006, 'a') : desert ? Pick(76, 1021, 'a') : Pick(62, 951, 'a');
    case 24:
        return p1 ? Pick(30, 620, 'y') : Pick(305, 885, 'y');
    case 25:
        return p1 ? Pick(20, 410, 'o') : Pick(301, 895, 'o');
    case 26:
        return p1 ? Pick(101, 1041, 'i') : Pick(307, 675, 'i');
    case 27:
        return p1 ? Pick(102, 425, '9') : Pick(78, 1036, '9');
    case 28:
        return p1 ? Pick(103, 430, '0') : Pick(79, 1041, '[');
    case 29:
        return p1 ? Pick(23, 390, '8') : Pick(306, 890, '8');
    case 30:
        // Button 121 shows the jungle state by its frame, 660 while gJungle is set and 665 while
        // it is not.
        return p1 ? Pick(85, 1071, 'j') : Pick(121, gJungle ? 660 : 665, 'j');
    case 31:
        return p1 ? Pick(312, 1026, '\\') : Pick(111, 625, '7');
    case 32:
        return p1 ? Pick(313, 720, ' ') : Pick(112, 630, '6');
    case 33:
        return Pick(33, 445, 'e');
    case 34:
        return Pick(26, 440, 'q');
    case 35:
        return Pick(300, 850, 'n');
    default:
        // Places run from 0 to 35. Anything beyond gets id -1, the value RunEditorPass takes to
        // mean that no button was pressed.
        return Pick(-1, 0, 0);
    }
}
// Must match the cases in PanelButton: 36 places are twelve rows of three. AddPanelButtons and
// SetPanelTooltips both loop up to it, so raising it without adding cases would register buttons
// with id -1.
constexpr int kPanelPlaces = 36;
constexpr int kHelpButton = 333;

void AddPanelButtons(const MapEditRec& e) {
    for (int place = 0; place < kPanelPlaces; ++place) {
        const ButtonPick b = PanelButton(e, place);
        // Columns are 32 apart and rows 30 apart. Place 35 is column 2 of row 11, so x = 4 + 64 =
        // 68 and y = 20 + 330 = 350; the Help button at y 380 takes the next row.
        const int x = 4 + 32 * (place % 3);
        const int y = 20 + 30 * (place / 3);
        AddButtonWithKey(&gMenu, b.id, x, y, gCurrentShape, b.frame, b.key, "%s", b.label);
    }
    AddButtonWithKey(&gMenu, kHelpButton, 4, 380, gMenuButtonShape1, 20, '?', "%s", "Help");
}

// Keyed by button id and not by place, so a tool keeps its text wherever the panel puts it. Null
// means there is no fixed text, as for id 37, whose text contains the current hill level.
const char* HoverText(const MapEditRec& e, int id) {
    switch (id) {
    case 2:
        return "Zoom the Map [+]\n";
    case 3:
        return "Unzoom the Map [-]\n";
    case 27:
        return "Clear the Entire Map and Start Over [X]\n";
    case 7:
        return "Clear All Terrain From Hex - Add Level Terrain [C]\n";
    case 77:
        return "Add clear terrain to hex following the contours of the existing map  [C]";
    case 65:
        return "Add Winter Swamp Terrain to hex [U]\n";
    case 66:
    case 8:
        return "Make Swamp Terrain in Hex [U]\n";
    case 69:
        return "Add Grey Rough to hex [R]\n";
    case 70:
        return "Add Rough to hex [R]\n";
    case 71:
        return "Add Desert Rough to hex [R]\n";
    case 72:
        return "Add Winter Rough to hex [R]\n";
    case 9:
        return "Create a Level 1 Hill in the Hex [1]\n";
    case 10:
        return "Create a Level 2 Hill in the Hex [2]\n";
    case 29:
        return "Create a Level 3 Hill in the Hex [3]\n";
    case 36:
        return "Create a Level 4 Hill in the Hex [4]\n";
    case 38:
        return "Cycle Through Top Hill Levels [K]\n";
    case 75:
        return "Add Frozen Stream to Hex [S]\n";
    case 74:
        return "Add Thick Ice to Hex [W]\n";
    case 16:
        return "Make a Stream - Set Start and End Points [S]\n";
    case 12:
        return "Make a Water Hex [W]\n";
    case 308:
        return "Add Hedgerows to hex [S]\n";
    case 309:
        return "Add Trench Line to hex [W]\n";
    case 13:
        return "Add Trees to Hex [T]\n";
    case 82:
        return "Add Short Grass to Hex [T]\n";
    case 83:
        return "Add Short Grass to Hex [L]\n";
    case 63:
        return "Add Mid Winter Cultivated Fields to hex [F]\n";
    case 64:
        return "Add Light Snow Cultivated Fields to hex [F]\n";
    case 22:
        return "Add Wheat Crops to Hex [F]\n";
    case 67:
        return "Add Red sand to hex [F]\n";
    case 68:
        return "Add Grey sand to hex [F]\n";
    case 303:
        return "Add Winter Snowdrifts to hex [V]\n";
    case 57:
        return "Add Black Volcanic sand to hex [V]\n";
    case 28:
        return "Add Green Crops to Hex [V]\n";
    case 302:
        return "Add Light Snow to hex [G]\n";
    case 19:
        return "Add High Grass to Hex [G]\n";
    case 58:
        return "Add soft sand to Hex [G]\n";
    case 84:
        return "Add Forest Ground Cover to Hex [G]\n";
    case 17:
        return "Add a Wooden Building to Hex [H]\n";
    case 18:
        return "Add a Concrete/Stone Building to Hex [B]\n";
    case 31:
        return "Add a Special Building to the Hex [/]\n";
    case 80:
        return "Add Brick Cobblestones to Hex [H] \n";
    case 81:
        return "Add Stone Cobblestones to Hex [B]\n";
    case 14:
        return "Make a Secondary Road - Set Start and End Points [D]\n";
    case 15:
        return "Make a Paved Road - Set Start and End Points [P]\n";
    case 310:
        return "Make a Railway Line - Set Start and End Points [D]";
    case 311:
        return "Make a Tramline - Set Start and End Points [P]";
    case 304:
        return "Add Paddy Fields to hex [A]\n";
    case 73:
        return "Add Crop Stubble Fields to Hex [A] \n";
    case 62:
        return "Add Tilled Fields to Hex [A]\n";
    case 76:
        return "Add Red Sand Rough to Hex [A]\n";
    case 21:
        return "Add a Strip of Beach - Make Half of the Map into Ocean [A]\n";
    case 305:
        return "Add Impassable Terrain to hex [Y]\n";
    case 30:
        return "Make a Pavement Hex [Y]\n";
    case 301:
        return "Add Orchards in this hex [O]\n";
    case 20:
        return "Convert All Streams into Wide Rivers [O]\n";
    case 307:
        return "Add Descriptive Text to hex [I]\n";
    case 101:
        return "Make a Beach Hex [I]-clears all other terrain\n";
    case 78:
        return "Add Bare Earth to Hex [9]\n";
    case 102:
        return "Add Light Damage to Hex [9]\n";
    case 79:
        return "Add Beach Sand to Hex [ [ ]\n";
    case 103:
        return "Add Heavy Damage to Hex [0]\n";
    case 306:
        return "Add Muddy Terrain to hex [8]\n";
    case 23:
        return "Add a Section of City-Grid [8]\n";
    case 121:
        // Names what a press will do, so it reads as the opposite of the current state.
        return gJungle ? "Toggle Jungle Terrain Off  [J]\n" : "Toggle Jungle Terrain On [J]\n";
    case 85:
        return "Add Red Earth to Hex [J]\n";
    case 111:
        return "Fill Area with Current Terrain [7] \n";
    case 112:
        return "Set Terrain Fill Range [6] \n";
    case 312:
        return "Goto the Map Generator [\\] ";
    case 313:
        return "Input new Map Region Code [,] ";
    case 33:
        return "Save the Current Map to Disk [E]\n";
    case 26:
        return "Quit the Map Edit Menu [Q]\n";
    case 300:
        return "Go to the next editor button page [N]\n";
    case kHelpButton:
        return "Goto the Help Screen [?]\n";
    default:
        (void)e;
        return nullptr;
    }
}

// Runs on every pass, not just on a rebuild, so the texts follow a change of page, climate, jungle
// flag or top hill level without waiting for the panel to be drawn again.
void SetPanelTooltips(const MapEditRec& e) {
    for (int place = 0; place < kPanelPlaces; ++place) {
        const int id = PanelButton(e, place).id;
        if (id == 37) {
            SetTooltip(37, "Create a Level %d Hill in the Hex [5]\n", e.topHill);
            continue;
        }
        const char* text = HoverText(e, id);
        if (text != nullptr) SetTooltip(id, "%s", text);
    }
    SetTooltip(kHelpButton, "%s", HoverText(e, kHelpButton));
}

const char* BuildingSizeMode() {
    switch (gBuildingSize) {
    case 0:
        return "random size";
    case 1:
        return "single hex";
    default:
        return "multiple hex";
    }
}

void DrawStatusLine(const MapEditRec& e) {
    ClearMessagePane(0);
    gTextColour = 10;
    // The name table starts at kNoTool, so the tool number is shifted down before indexing: with
    // kNoTool at 6, tool 17 reads entry 11, "Wooden House". Having no tool, or one past the table,
    // prints no name.
    if (e.tool > kNoTool && e.tool - kNoTool < kToolNameCount) {
        PrintTextAt(16, 12, "%s", gToolName[e.tool - kNoTool]);
        // The building size is shown only beside the building tools, 17, 18 and 31 to 34.
        if (e.tool == 17 || e.tool == 18 || (e.tool >= 31 && e.tool <= 34))
            PrintTextAt(320, 12, "%s", BuildingSizeMode());
    }
    DrawTurnHeader();
}

// Draws the whole screen again and clears e.rebuild last. Setting that flag, as ClickLineTool
// does, puts the work off until the start of the next pass, and scrolling and map clicks are held
// back until then.
void RebuildScreen(MapEditRec& e) {
    LayOutScreen();
    SetZoomLevel(gZoom);
    SyncBuildingHexes();
    SetActiveMenu(&gMenu);
    SelectShapeFile("newbut.shp");
    RedrawMapView(0, kViewAllSides);
    gCurrentPane = PANE_RIGHT_PANEL;
    if (PaneAt(PANE_RIGHT_PANEL) != nullptr) FillPane(PaneAt(PANE_RIGHT_PANEL), 0);
    // Fixed pitch is on for the menu title alone; it goes off again before the buttons are added.
    gFixedPitch = 1;
    gTextColour = 10;
    gMinButtonWidth = 94;
    OpenMenu(&gMenu, 4, 1, -1, "    MAP EDIT\n");
    gFixedPitch = 0;
    AddPanelButtons(e);
    DrawOverviewMap(kViewAllSides, 0);
    DrawStatusLine(e);
    RefreshScreenForPane(PANE_SCREEN);
    e.rebuild = false;
}

// Ends each terrain edit made by a line tool, a fill or a single click. The edges are built after
// buildings and hexes have been settled, so that they are derived from the final map; changing the
// order could leave them stale.
void FollowUpChange() {
    SyncBuildingHexes();
    NormaliseMapHexes();
    BuildTerrainEdges();
    KeepCursorInView();
}

// One two-click tool: draw lays the line and returns a direction, pick chooses the tile for a hex,
// and layer gives a writable reference to the map layer that takes it. The road flag selects how a
// one-hex piece is finished in ClickLineTool.
struct LineToolRec {
    int tool;
    int (*draw)(int x0, int y0, int x1, int y1, int prev);
    int16_t (*pick)(int x, int y, int* joinDir);
    int16_t& (*layer)(int x, int y);
    bool road;
};

// Secondary road, railway and tramline share RoadAt, while stream, hedgerow and trench share
// RiverAt. A hex holds one value per layer, so a later line in a group replaces an earlier one
// there. Listing a tool here also bars it from right-click fills, through IsLineTool.
const LineToolRec kLineTools[] = {
    {14, DrawSecondaryRoad, PickSecondaryTile, RoadAt, true},
    {15, DrawPavedRoad, PickPavedTile, PavedAt, true},
    {59, DrawRailway, PickRailTile, RoadAt, true},
    {61, DrawTramline, PickTramTile, RoadAt, true},
    {16, DrawStreamLine, PickStreamTile, RiverAt, false},
    {55, DrawHedgerow, PickHedgeTile, RiverAt, false},
    {56, DrawTrenchLine, PickTrenchTile, RiverAt, false},
};

// The pointer refers to the static table and stays valid. Null marks an ordinary tool, which is
// how IsLineTool and ApplyToolAtCursor tell the two kinds apart.
const LineToolRec* LineToolOf(int tool) {
    for (const LineToolRec& t : kLineTools)
        if (t.tool == tool) return &t;
    return nullptr;
}

void WritePickedTile(const LineToolRec& t, int x, int y) {
    // Keeps a line end outside the stored map from being written through the reference that
    // t.layer returns.
    if (!IsStoreHex(x, y)) return;
    if (t.tool == 55 || t.tool == 56) ClearHexBuilding(x, y);
    int join;
    // The picker also reports a join direction, which is not needed here.
    t.layer(x, y) = t.pick(x, y, &join);
}

// Works in two steps kept apart by e.lineStarted. The first click only records and marks the start
// hex, and is ignored outside the stored map; as no terrain has changed, it skips FollowUpChange.
// The second click draws the line, or a single piece if it hits the same hex.
void ClickLineTool(MapEditRec& e, const LineToolRec& t) {
    const int x = gCursorX, y = gCursorY;
    if (!e.lineStarted) {
        if (!IsStoreHex(x, y)) return;
        BlockAt(x, y).mark = 1;
        e.lineX = x;
        e.lineY = y;
        e.lineStarted = true;
        KeepCursorInView();
        return;
    }
    if (x == e.lineX && y == e.lineY) {
        // A one-hex piece: the tool is applied once, then roads are joined by MergeRoadPieces
        // while the other line tools get a tile from their picker. The mark from the first click
        // is removed here, and e.lastDir keeps its value.
        ApplyTerrainTool(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(t.tool));
        if (t.road)
            MergeRoadPieces(x, y);
        else
            WritePickedTile(t, x, y);
        BlockAt(x, y).mark = 0;
        e.lineStarted = false;
        FollowUpChange();
        return;
    }
    // The direction returned by the last line goes in as prev, and the new result is kept for the
    // next one.
    const int dir = t.draw(e.lineX, e.lineY, x, y, e.lastDir);
    // Both ends are picked again once the whole line has been drawn, so their tiles are chosen
    // with the new line in place.
    WritePickedTile(t, x, y);
    WritePickedTile(t, e.lineX, e.lineY);
    ClearDarkHexes();
    FollowUpChange();
    e.lineStarted = false;
    e.lastDir = dir;
    // A direction of -1 drops the tool, and the rebuild takes its name off the status line.
    if (dir == -1) {
        e.tool = kNoTool;
        e.rebuild = true;
    }
}

void HandleMapClicks(MapEditRec& e) {
    if (gRightButton) {
        // Picking the hex comes first because the fill starts from the cursor. Line tools need two
        // end points and so cannot fill; tool 60 is excluded as well. The clicks are cleared even
        // when nothing was filled.
        if (PickHexOnRightClick(-1) && !IsLineTool(e.tool) && e.tool != 60) {
            FillTerrainArea(gCursorX, gCursorY, static_cast<int16_t>(e.tool),
                            static_cast<int16_t>(e.fillRange));
            FollowUpChange();
        }
        ClearClicks();
        return;
    }
    if (gLeftButton && PickHexOnLeftClick()) ApplyToolAtCursor(e);
}

void OpenEditor(MapEditRec& e) {
    gTreeChoice = gOrchardChoice = gCropChoice = gGroundChoice = 1;
    // Copies the map's current settings into the editor's own requests, so these start out equal
    // to the globals.
    e.requests.noTropicalCrops = gMapNoTropicalCrops;
    e.requests.arid = gMapAridTerrain;
    e.requests.savannah = gMapSavannahTerrain;
    e.requests.freezeRivers = gRiverFrozen;
    e.requests.plainFieldsOnly = gMapPlainFieldsOnly;
    e.requests.climateZoneCode = gMapClimateZoneCode;
    e.requests.roadsideCode = gMapRoadsideCode;
    e.requests.settlementLevel = gMapSettlementLevel;
    e.zoneAtOpening = gScenario.zone;
    // The jungle flag is derived from the scenario zone on each opening; a value left over from
    // before does not survive.
    gJungle = gScenario.zone == 3 ? 1 : 0;
    gBuildingSize = 1;
    LayOutScreen();
    ClearScreen(0);
    ClearActiveMenus();
    gViewSide = kViewAllSides;
    gGenTrees = 0;
    // The opening cursor hex, kept on a map too small for it.
    int cx = kStartCursorX, cy = kStartCursorY;
    // Plain ints are used because the clamp takes int pointers, while the cursor globals are 16
    // bits wide.
    ClampHexToMap(&cx, &cy);
    gCursorX = static_cast<int16_t>(cx);
    gCursorY = static_cast<int16_t>(cy);
    SetHelpLinePane(gRegion[4].x1, gRegion[4].y1, gRegion[4].x2, gRegion[4].y2);
    ClearTooltips();
    RedrawMapView(0, kViewAllSides);
    gMapInfoOn = 1;
    ChooseEditorBaseTerrain();
    gShowMapText = 1;
}

// Takes the view side saved by MapEditScreen, since OpenEditor has overwritten gViewSide by then.
void CloseEditor(int16_t keptViewSide) {
    if (PaneAt(PANE_RIGHT_PANEL) != nullptr) FillPane(PaneAt(PANE_RIGHT_PANEL), 0);
    gTextBackground = 0;
    ClearClicks();
    ClearDarkHexes();
    CloseMenu(&gMenu);
    ClearActiveMenus();
    gViewSide = keptViewSide;
    DrawBackground(0);
}

// One pass handles input in a fixed order: overview map, panel button, scrolling, key, map click.
// e.acted records that something has used the input, so that a press on a button or the overview
// does not also paint the map.
void RunEditorPass(MapEditRec& e) {
    PumpMessages();
    // Gives up the processor for a moment, so an idle editor makes at most about 200 passes a
    // second.
    SleepMs(5);
    e.acted = false;
    if (e.rebuild) RebuildScreen(e);
    SetPanelTooltips(e);
    int id = -1;
    if (ClickOverviewMap(kViewAllSides, 1)) {
        DrawOverviewMap(kViewAllSides, 0);
        RedrawMapView(1, kViewAllSides);
        e.acted = true;
    } else {
        id = PollMenus(1);
    }
    ShowHoverHelp(15, 1);
    if (id != -1) {
        // The call is evaluated before e.acted is read, so a flag set inside it through the
        // reference is kept even if it returns false.
        e.acted = RunMapEditButton(e, id) || e.acted;
        // Leaves at once when the editor is done, without handling more input or presenting
        // another frame.
        if (e.done) return;
    }
    if (!e.rebuild && ScrollMapView()) {
        // A key that scrolled the map is used up here, otherwise it would go on to RunMapEditKey
        // as a command.
        gKey = 0;
        DrawOverviewMap(kViewAllSides, 0);
        RedrawMapView(1, kViewAllSides);
    }
    if (id < 0 && gKey > 0) {
        int key = gKey & 0xFF;
        gKey = 0;
        // Capitals are folded to match the lower-case keys of the panel: 'C' is 67, and adding 32
        // gives 99, 'c'.
        if (key >= 'A' && key <= 'Z') key += 'a' - 'A';
        RunMapEditKey(e, key);
        e.acted = true;
        if (e.done) return;
    }
    if (!e.acted && !e.rebuild) HandleMapClicks(e);
    DrawOverviewMap(kViewAllSides, 0);
    PresentFrame();
}

} // namespace

bool IsLineTool(int tool) {
    return LineToolOf(tool) != nullptr;
}

// Line tools return early because ClickLineTool calls FollowUpChange itself when a line is
// finished. For the rest, tool 54 needs the status line drawn again after it has run.
void ApplyToolAtCursor(MapEditRec& e) {
    if (const LineToolRec* line = LineToolOf(e.tool)) {
        ClickLineTool(e, *line);
        return;
    }
    ApplyTerrainTool(gCursorX, gCursorY, static_cast<int16_t>(e.tool));
    if (e.tool == 54) DrawStatusLine(e);
    FollowUpChange();
}

// Sets a starting value by climate; desert and the default case then let a refine step adjust it,
// so the value must be in place before that call. Winter keeps 18 as it is.
void ChooseEditorBaseTerrain() {
    switch (BattleClimate()) {
    case kClimateWinter:
        gBaseTerrain = 18;
        break;
    case kClimateDesert:
        gBaseTerrain = 36;
        RefineDesertBaseTerrain();
        break;
    default:
        gBaseTerrain = 1;
        RefineSummerBaseTerrain();
        break;
    }
}

void LockHouseType() {
    // -1 means that there is no last house type; the existing lock is then left alone.
    if (gLastHouseType != -1) gLockedHouseType = gLastHouseType;
}

void MapEditScreen() {
    MapEditRec e;
    // Must be read before OpenEditor, which replaces gViewSide with the all-sides view.
    const int16_t keptViewSide = gViewSide;
    OpenEditor(e);
    while (!e.done)
        RunEditorPass(e);
    CloseEditor(keptViewSide);
}
