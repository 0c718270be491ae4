// The unit screen fixture.
#include "unitscreenfixture.h"

#include <algorithm>
#include <cstring>

#include "view/mapdraw.h"
#include "view/mapinput.h"
#include "view/mapview.h"
#include "view/overview.h"
#include "data/formations.h"
#include "data/gamestate.h"
#include "data/locations.h"
#include "data/oob.h"
#include "data/oobformat.h"
#include "data/random.h"
#include "data/unitinit.h"
#include "data/units.h"
#include "ui/resources.h"
#include "data/orderstate.h"
#include "orders/unitcard.h"
#include "platform/sys.h"
#include "rules/fire/fireorder.h"
#include "data/battlestate.h"
#include "settings/config.h"
#include "shell/winmain.h"
#include "support/mapshots.h"
#include "support/oobunits.h"
#include "support/testbattlefield.h"
#include "ui/hoverhelp.h"
#include "ui/input.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace unitscreens_test {

namespace {

// Prepares a known game state for each unit screen test and records what the screens print. SetUp
// enters a separate folder, paints the battlefield, gives both sides a formation and fixes the
// scenario values, then hooks KeepLine into text drawing. From then on each printed text goes into
// gCaught, which the query methods search by words or pane until ClearLines empties it. Script
// supplies the input of a modal screen, and the two point-finding methods turn hexes into screen
// points for it. TearDown removes the hook and resets the shared globals before it leaves the
// folder.
struct CaughtLine {
    ScreenLine line;
    int width;
};
std::vector<CaughtLine> gCaught;

// Measures at print time, while gFont is still the font of this text; a later measurement could
// use another one. A null text is kept as an empty line.
void KeepLine(const PaneRec*, int x, int y, const uint8_t* colourTable, const char* text) {
    const std::string s = text != nullptr ? text : "";
    int widest = 0;
    size_t start = 0;
    // The bound includes the end so that an empty text or the piece after a last newline still
    // gets a turn; start then passes the size and the loop ends.
    while (start <= s.size()) {
        size_t end = s.find('\n', start);
        if (end == std::string::npos) end = s.size();
        const int w = TextWidth(s.substr(start, end - start).c_str());
        if (w > widest) widest = w;
        start = end + 1;
    }
    // Trailing newlines do not count towards the height. A text of newlines alone gives npos + 1 =
    // 0, hence an empty body and one line.
    const std::string body = s.substr(0, s.find_last_not_of('\n') + 1);
    const int lines = static_cast<int>(std::count(body.begin(), body.end(), '\n')) + 1;
    gCaught.push_back({{gCurrentPane, x, y, colourTable != nullptr ? colourTable[9] : -1, s, widest,
                        FontCharHeight(gFont) * lines},
                       widest});
}

} // namespace

void UnitScreenTest::SetUp() {
    map_shots::EnterShotsFolder(&folder_, &previous_);
    ASSERT_FALSE(HasFatalFailure());
    SetMainWindowProc(MainWindowProc);
    LoadInputScriptText("");
    // A fixed seed keeps the random draws the same in each run.
    SeedRandom(7);
    test_battlefield::PaintTestBattlefield(test_battlefield::kSeasons[0], 44, 40, kOffsetX, kOffsetY);
    for (int side = 0; side < 2; ++side) {
        gScenario.nation[side] = (uint8_t)kSideNation[side];
        formation_[side] = CreateFormation(side);
        ASSERT_GE(formation_[side], 0);
        gForm[formation_[side]].inUse = 1;
    }
    gScenario.turn = 2;
    gScenario.length = 16;
    gScenario.visibility = 20;
    gScenario.month = 6;
    gScenario.year = 85;
    gScenario.climate = 1;
    gScenario.zone = 1;
    // 2 is neither side's number, so the computer plays no side.
    gComputerSide = 2;
    gCursorHidden = 0;
    gOverviewDisabled = 0;
    gRangeCode = 0;
    gEncyclopaediaOpen = 0;
    gTypeDataX = gTypeDataY = 0;
    gOrdersSide = 0;
    gInEditor = 0;
    SetZoomLevel(ZOOM_DEFAULT);
    // Emptied just before the hook goes in, so a test starts with no lines from the set-up.
    gCaught.clear();
    SetTextDrawHook(KeepLine);
}

void UnitScreenTest::TearDown() {
    SetTextDrawHook(nullptr);
    LoadInputScriptText("");
    SetMainWindowProc(nullptr);
    ClearActiveMenus();
    gMenu = MenuRec{};
    ClearTooltips();
    gEncyclopaediaOpen = 0;
    gRangeCode = 0;
    gOrdersSide = 0;
    gInEditor = 0;
    gAirAttackRun = 0;
    gButtonStyle.on = 0;
    SetFireOrderHandler(nullptr);
    ForgetOobFile();
    map_shots::LeaveShotsFolder(folder_, previous_); // it also forgets what pointed into the arena
}

int UnitScreenTest::FindEntry(int side, const char* name) {
    return oob_units::FindOobEntry(kSideNation[side], name);
}

int UnitScreenTest::AddUnit(int side, const char* entryName, int position, int x, int y) {
    // Tests give hexes counted from the corner of the battlefield's features: 4, 6 becomes map hex
    // 15, 18.
    return oob_units::AddOobUnit(side, kSideNation[side], formation_[side], entryName, position, kOffsetX + x,
                                 kOffsetY + y);
}

std::vector<ScreenLine> UnitScreenTest::Lines(const std::string& words) const {
    std::vector<ScreenLine> out;
    for (const CaughtLine& c : gCaught)
        if (c.line.text.find(words) != std::string::npos) out.push_back(c.line);
    return out;
}

void UnitScreenTest::ClearLines() {
    gCaught.clear();
}

int UnitScreenTest::Pixel(int x, int y) const {
    return oob_units::DrawWindowPixel(x, y);
}

int UnitScreenTest::CountPixelsNot(int x1, int y1, int x2, int y2, int colour) const {
    int n = 0;
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x) {
            const int p = Pixel(x, y);
            // Pixel gives -1 outside the window; such points are not counted.
            if (p >= 0 && p != colour) ++n;
        }
    return n;
}

int UnitScreenTest::RightmostTextEnd() const {
    return RightmostTextEndOfPane(-1);
}

int UnitScreenTest::RightmostTextEndOfPane(int pane) const {
    int end = 0;
    for (const CaughtLine& c : gCaught)
        if ((pane < 0 || c.line.pane == pane) && c.line.x + c.width > end) end = c.line.x + c.width;
    return end;
}

std::vector<ScreenLine> UnitScreenTest::LinesOfPane(int pane) const {
    std::vector<ScreenLine> out;
    for (const CaughtLine& c : gCaught)
        if (c.line.pane == pane) out.push_back(c.line);
    return out;
}

bool UnitScreenTest::PointOnUnit(int unit, int* px, int* py) const {
    const PaneRec* map = PaneAt(PANE_MAP);
    int cx = 0, cy = 0;
    HexCentreToScreen(gLoc[unit].x - gViewX, gLoc[unit].y - gViewY, &cx, &cy);
    // Units of one hex are told apart by the height of the point in it, so the rows are tried one
    // by one while the columns go in steps of 3.
    for (int dy = -30; dy <= 30; ++dy)
        for (int dx = -6; dx <= 6; dx += 3) {
            int x = -1, y = -1, percent = 0;
            const int sx = map->x1 + cx + dx, sy = map->y1 + cy + dy;
            if (!ScreenToHex(map, sx, sy, &x, &y, &percent)) continue;
            // The point is converted back to a hex and a pick, and counts only if both give this
            // unit.
            if (x == gLoc[unit].x && y == gLoc[unit].y && FindPickableUnitAt(x, y, percent) == unit) {
                *px = sx;
                *py = sy;
                return true;
            }
        }
    return false;
}

void UnitScreenTest::HexPointWhenCentredOn(int cx, int cy, int x, int y, int* px, int* py) {
    // Layout, zoom and centring come first: the conversion below reads the pane rectangle and the
    // view position they leave.
    LayOutScreen();
    SetZoomLevel(gZoom);
    CentreViewOnHex(cx, cy, 0, gOrdersSide);
    HexCentreToScreen(x - gViewX, y - gViewY, px, py);
    const PaneRec* map = PaneAt(PANE_MAP);
    *px += map->x1;
    *py += map->y1;
}

void UnitScreenTest::Script(const std::string& script) {
    // The mouse starts over the middle of the map, not at a screen edge where the view would
    // scroll (and the screens redraw) while the keys come.
    const PaneRec* map = PaneAt(PANE_MAP);
    const int x = map != nullptr ? (map->x1 + map->x2) / 2 : 300,
              y = map != nullptr ? (map->y1 + map->y2) / 2 : 200;
    LoadInputScriptText(("move " + std::to_string(x) + " " + std::to_string(y) + "\n" + script).c_str());
}

} // namespace unitscreens_test
