// The map editor screen tests' fixture.
#include "mapeditfixture.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "data/battlestate.h"
#include "view/mapdraw.h"
#include "view/mapview.h"
#include "view/overview.h"
#include "data/gamestate.h"
#include "mapgen/hexmap.h"
#include "mapgen/locationtables.h"
#include "data/mapaccess.h"
#include "mapgen/mapgenerator.h"
#include "data/mapsettings.h"
#include "view/terrainedges.h"
#include "data/terraintypes.h"
#include "ui/palette.h"
#include "platform/image.h"
#include "platform/sys.h"
#include "settings/preferences.h"
#include "shell/winmain.h"
#include "support/mapshots.h"
#include "support/typedkeys.h"
#include "ui/hoverhelp.h"
#include "ui/input.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "settings/config.h"
#include "ui/text.h"

namespace mapedit_test {

namespace fs = std::filesystem;

namespace {

// Grows over all the screens one test runs, and only SetUp or a test's own Printed().clear()
// empties it. A check that something was not printed must therefore clear it before the second
// run.
std::vector<PrintedRec> gPrinted;
std::vector<ButtonSnap> gButtons;

// Text positions arrive relative to their pane, so the pane's corner is added to get screen
// pixels. Trailing newlines are cut so that exact comparisons such as "EDITOR HELP" work; line
// breaks inside the text stay.
void KeepPrinted(const PaneRec* pane, int x, int y, const uint8_t*, const char* text) {
    if (pane == nullptr || text == nullptr) return;
    PrintedRec p{-1, pane->x1 + x, pane->y1 + y, text};
    while (!p.text.empty() && p.text.back() == '\n')
        p.text.pop_back();
    // Panes are matched by address. A pane outside the layout keeps -1, so WasPrinted still finds
    // its text but WasPrintedInPane does not find it under a layout pane.
    for (int k = 0; k < PANE_COUNT; ++k)
        if (PaneAt(k) == pane) p.pane = k;
    gPrinted.push_back(p);
}

// Replaces the whole list each time. A negative menu slot gives an empty list, and Button() then
// returns null for every id.
void TakeSnapshot() {
    std::vector<ButtonSnap> snap;
    if (gMenu.slot >= 0)
        for (const ButtonRec* b = gMenu.first; b != nullptr; b = b->next) {
            if (b->id <= 0) continue;
            const char* tip = FindTooltip(b->id);
            snap.push_back({b->id, b->frame[0], b->hotkey, b->label, tip != nullptr ? tip : ""});
        }
    gButtons = snap;
}

// The snapshot comes before the real procedure handles the move, so it shows the buttons as they
// stood until then. Tests that read Button() put a MovePanel line in the script ahead of the key
// that leaves the screen.
intptr_t SnapshotWindowProc(MainWindowHandle window, uint32_t message, uintptr_t wparam, intptr_t lparam) {
    if (message == MSG_MOUSEMOVE) TakeSnapshot();
    return MainWindowProc(window, message, wparam, lparam);
}

std::string ShotFolder() {
    const std::string folder = std::string(ZK_TEST_BIN_DIR) + "/shots/mapedit";
    fs::create_directories(folder);
    return folder;
}

} // namespace

std::vector<PrintedRec>& Printed() {
    return gPrinted;
}
std::vector<ButtonSnap>& LastButtons() {
    return gButtons;
}

// Copies the full arrays, not just the gMaxX by gMaxY hexes in play. That makes the object large,
// which is why the tests allocate it on the heap.
void MapLayers::Take() {
    std::memcpy(terrain, gTerrain, sizeof terrain);
    std::memcpy(river, gRiver, sizeof river);
    std::memcpy(road, gRoad, sizeof road);
    std::memcpy(paved, gPaved, sizeof paved);
    std::memcpy(field, gField, sizeof field);
    std::memcpy(smoke, gSmoke, sizeof smoke);
    std::memcpy(terId, gTerId, sizeof terId);
    std::memcpy(block, gBlock, sizeof block);
    std::memcpy(edge, gEdge, sizeof edge);
    std::memcpy(text, gMapText, sizeof text);
}

// Compares byte for byte, hexes outside the map in play included. Two changed layers read as
// "gRiver, gBlock"; an empty string means that nothing differs.
std::string MapLayers::Differences() const {
    std::string out;
    auto check = [&](const char* name, const void* a, const void* b, size_t n) {
        if (std::memcmp(a, b, n) != 0) out += std::string(out.empty() ? "" : ", ") + name;
    };
    check("gTerrain", terrain, gTerrain, sizeof terrain);
    check("gRiver", river, gRiver, sizeof river);
    check("gRoad", road, gRoad, sizeof road);
    check("gPaved", paved, gPaved, sizeof paved);
    check("gField", field, gField, sizeof field);
    check("gSmoke", smoke, gSmoke, sizeof smoke);
    check("gTerId", terId, gTerId, sizeof terId);
    check("gBlock", block, gBlock, sizeof block);
    check("gEdge", edge, gEdge, sizeof edge);
    check("gMapText", text, gMapText, sizeof text);
    return out;
}

void MapEditTest::SetUp() {
    map_shots::EnterShotsFolder(&folder_, &previous_);
    // A fatal assertion inside a called function leaves only that function, so this check is what
    // ends the set-up when entering the folder failed.
    ASSERT_FALSE(HasFatalFailure());
    gPrinted.clear();
    gButtons.clear();
    SetMainWindowProc(SnapshotWindowProc);
    SetTextDrawHook(KeepPrinted);
    LoadInputScriptText("");
    // A fixed seed makes each test start from the same random sequence.
    SeedRandom(4711);
    ResetTerrainTypeTable();
    ResetLocationTables();
    ResetLocationSettings();
    gInEditor = 1;
    gCursorHidden = 0;
    gOverviewDisabled = 0;
    gPref[PREF_OBJ_FLAGS] = 1;
    gKey = 0;
    // The mouse rests over the map, away from the screen edges that scroll the view.
    gMouseX = 400;
    gMouseY = 300;
    gHoverMouseX = gHoverMouseY = -1;
    MakeMap(60, 50, 1, 6);
}

void MapEditTest::TearDown() {
    SetTextDrawHook(nullptr);
    LoadInputScriptText("");
    SetMainWindowProc(nullptr);
    CloseMenu(&gMenu);
    ClearActiveMenus();
    // Must follow CloseMenu, which still needs the record's contents; blanking it first would lose
    // the button list.
    gMenu = MenuRec{};
    ClearTooltips();
    gInEditor = 0;
    ResetLocationTables();
    ResetLocationSettings();
    map_shots::LeaveShotsFolder(folder_, previous_);
}

// Zone, location and nations are reset here too, so a test that wants other values sets them after
// this call, as the jungle winter case does with zone 3.
void MapEditTest::MakeMap(int cols, int rows, int climate, int month) {
    gScenario.climate = static_cast<uint8_t>(climate);
    gScenario.month = static_cast<uint8_t>(month);
    gScenario.zone = 1;
    gScenario.location = 0;
    gScenario.nation[0] = 12;
    gScenario.nation[1] = 11;
    gJungle = 0;
    gMaxX = static_cast<int16_t>(cols);
    gMaxY = static_cast<int16_t>(rows);
    // Climate 2 gives 18, climate 0 gives 36 and any other value 1, so the default map of SetUp
    // gets 1.
    gBaseTerrain = static_cast<int16_t>(climate == 2 ? 18 : (climate == 0 ? 36 : 1));
    ClearMap();
    for (int i = 0; i < MAX_VICTORY_HEXES; ++i)
        gScenario.vhX[i] = gScenario.vhY[i] = NO_VICTORY_HEX;
    SetZoomLevel(0);
    gViewX = gViewY = 0;
    ClampViewOrigin();
}

// For "SHOT(rows)" the name starts 5 characters after the opening match and is 9 - 0 - 5 = 4 long.
// The newline behind the parenthesis is copied with the rest and ends the command. Each SHOT needs
// its closing parenthesis, and a name cannot contain one.
void MapEditTest::Script(const std::string& text) {
    std::string out;
    size_t at = 0;
    for (;;) {
        const size_t open = text.find("SHOT(", at);
        if (open == std::string::npos) break;
        const size_t close = text.find(')', open);
        out += text.substr(at, open - at) + "shot " + ShotPath(text.substr(open + 5, close - open - 5));
        at = close + 1;
    }
    out += text.substr(at);
    LoadInputScriptText(out.c_str());
}

// The running test's suite and name are part of the file name, so tests do not overwrite each
// other's shots, and LoadShot finds a shot only from the test that took it. Reusing a name within
// one test gives the same path.
std::string MapEditTest::ShotPath(const std::string& name) const {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string base =
        info != nullptr ? std::string(info->test_suite_name()) + "." + info->name() : "shot";
    return ShotFolder() + "/" + base + "-" + name + ".png";
}

namespace {
// Uses the view origin at the moment the script text is built, not when the click is played. Build
// scripts after MakeMap, and do not let the view move in between.
void HexPoint(int x, int y, int* px, int* py) {
    HexCentreToScreen(x - gViewX, y - gViewY, px, py);
    const PaneRec* map = PaneAt(PANE_MAP);
    *px += map->x1;
    *py += map->y1;
}
} // namespace

std::string MapEditTest::ClickHex(int x, int y) const {
    int px, py;
    HexPoint(x, y, &px, &py);
    return "wait 20\nclick " + std::to_string(px) + " " + std::to_string(py) + "\nwait 20\n";
}

std::string MapEditTest::RightClickHex(int x, int y) const {
    int px, py;
    HexPoint(x, y, &px, &py);
    return "wait 20\nrclick " + std::to_string(px) + " " + std::to_string(py) + "\nwait 20\n";
}

std::string MapEditTest::ClickPanel(int x, int y) const {
    return "click " + std::to_string(gRegion[1].x1 + x + 14) + " " + std::to_string(gRegion[1].y1 + y + 12) +
           "\nwait 20\n";
}

// Rows are 14 pixels apart: row 0 is clicked at dy + 75, row 3 at dy + 117.
std::string MapEditTest::ClickListRow(int row) const {
    int dx = 0, dy = 0;
    GetCentringOffsets(&dx, &dy);
    return "click " + std::to_string(dx + 343) + " " + std::to_string(dy + 75 + 14 * row) + "\nwait 20\n";
}

// Moves without pressing, which is enough to trigger a button snapshot. MovePanel(4, 140) goes to
// the panel's corner plus (18, 152).
std::string MapEditTest::MovePanel(int x, int y) const {
    return "move " + std::to_string(gRegion[1].x1 + x + 14) + " " + std::to_string(gRegion[1].y1 + y + 12) +
           "\nwait 20\n";
}

// "Hill 112<Enter>" becomes "Hill<Space>112<Enter>"; tags pass through unchanged, so they must not
// contain blanks.
std::string MapEditTest::Typed(const std::string& text) {
    std::string keys;
    for (char c : text)
        keys += c == ' ' ? std::string("<Space>") : std::string(1, c);
    return TypedKeysScript(keys);
}

// Pixels are stored row by row, so (x, y) is at y * width + x. A picture that cannot be decoded
// gives an empty vector. The decoder's buffer is copied and then released here.
std::vector<uint8_t> MapEditTest::LoadShot(const std::string& name, int* width, int* height) const {
    std::vector<uint8_t> pixels;
    uint8_t* p = DecodePictureToPalette(ShotPath(name).c_str(), gPalette, 0, 255, width, height);
    if (p != nullptr) pixels.assign(p, p + static_cast<size_t>(*width) * *height);
    free(p);
    return pixels;
}

// Matches any part of a single printed text, case included; a sentence drawn in several calls is
// not joined.
bool MapEditTest::WasPrinted(const std::string& text) const {
    for (const PrintedRec& p : gPrinted)
        if (p.text.find(text) != std::string::npos) return true;
    return false;
}

bool MapEditTest::WasPrintedInPane(const std::string& text, int pane) const {
    for (const PrintedRec& p : gPrinted)
        if (p.pane == pane && p.text.find(text) != std::string::npos) return true;
    return false;
}

// The pointer leads into the snapshot list and is no longer valid once another snapshot replaces
// it.
const ButtonSnap* MapEditTest::Button(int id) const {
    for (const ButtonSnap& b : gButtons)
        if (b.id == id) return &b;
    return nullptr;
}

// Returns -1 without a pixel buffer or outside the screen, a value no palette index (0 to 255) can
// take.
int MapEditTest::Pixel(int x, int y) const {
    const uint8_t* p = GfxWindowPixels(gDrawWindow);
    if (p == nullptr || x < 0 || y < 0 || x >= gScreenWidth || y >= gScreenHeight) return -1;
    return p[static_cast<size_t>(y) * gScreenWidth + x];
}

} // namespace mapedit_test
