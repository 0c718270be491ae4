// The orders-phase screen fixture.
#include "orderscreenfixture.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "view/mapdraw.h"
#include "view/mapview.h"
#include "data/battlestate.h"
#include "view/overview.h"
#include "rules/movement/overlays.h"
#include "data/formations.h"
#include "data/gamestate.h"
#include "data/locations.h"
#include "data/oob.h"
#include "data/oobformat.h"
#include "data/random.h"
#include "data/unitinit.h"
#include "ui/resources.h"
#include "data/units.h"
#include "flow/orders.h"
#include "platform/sys.h"
#include "settings/config.h"
#include "settings/preferences.h"
#include "shell/winmain.h"
#include "support/mapshots.h"
#include "support/oobunits.h"
#include "support/testbattlefield.h"
#include "ui/hoverhelp.h"
#include "ui/input.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace orders_test {

namespace {

// Filled in drawing order by KeepLine and emptied only by SetUp or by a test through Printed(), so
// the front entry is the earliest drawing of a text and the back entry the latest.
std::vector<ScreenLine> gLines;

// Text draw hook: keeps the string unchanged but measures a trimmed copy, line by line. Closing
// newlines do not count towards the height, while leading or inner ones do: "WEAPON\n\n" is one
// font line high, "\nPress I" two. An empty text still passes the loop once and so gets a height
// of one line and no width.
void KeepLine(const PaneRec*, int x, int y, const uint8_t* colourTable, const char* text) {
    // A text drawn without a colour table is kept with colour -1, which no palette index in the
    // table can be.
    ScreenLine line{gCurrentPane, x, y, colourTable != nullptr ? colourTable[9] : -1,
                    text != nullptr ? text : ""};
    const std::string body = line.text.substr(0, line.text.find_last_not_of('\n') + 1);
    size_t start = 0;
    for (;;) {
        const size_t end = body.find('\n', start);
        // Blanks at a line's end draw nothing on these screens (no text background).
        std::string part = body.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // For a part of blanks alone the search gives npos, and npos + 1 wraps to 0, so the whole
        // part is erased and adds no width.
        part.erase(part.find_last_not_of(' ') + 1);
        line.width = std::max(line.width, TextWidth(part.c_str()));
        line.height += FontCharHeight(gFont);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    gLines.push_back(line);
}

} // namespace

std::vector<ScreenLine>& OrdersScreenTest::Printed() {
    return gLines;
}

void OrdersScreenTest::SetUp() {
    map_shots::EnterShotsFolder(&folder_, &previous_);
    // A fatal failure inside a helper only returns from that helper, so it is asked for here to
    // stop the setup as well.
    ASSERT_FALSE(HasFatalFailure());
    SetMainWindowProc(MainWindowProc);
    LoadInputScriptText("");
    SeedRandom(7);
    test_battlefield::PaintTestBattlefield(test_battlefield::kSeasons[0], 44, 40, kOffsetX, kOffsetY);
    for (int side = 0; side < 2; ++side) {
        gScenario.nation[side] = (uint8_t)kSideNation[side];
        formation_[side] = CreateFormation(side);
        ASSERT_GE(formation_[side], 0);
        gForm[formation_[side]].inUse = 1;
    }
    // Every slot is marked empty first, so slot 0 below is the only victory hex: battlefield hex
    // 10, 5, which is map hex 21, 17 with the offsets.
    for (int i = 0; i < MAX_VICTORY_HEXES; ++i)
        gScenario.vhX[i] = gScenario.vhY[i] = NO_VICTORY_HEX;
    gScenario.vhX[0] = (uint8_t)(kOffsetX + 10);
    gScenario.vhY[0] = (uint8_t)(kOffsetY + 5);
    gScenario.vhOwner[0] = 0;
    gScenario.vhValue[0] = 10;
    gScenario.turn = 2;
    gScenario.length = 16;
    gScenario.visibility = 20;
    gScenario.month = 6;
    gScenario.year = 85;
    // Sides are 0 and 1, so 2 matches neither of them.
    gComputerSide = 2;
    gPref[PREF_OBJ_FLAGS] = 1;
    gPref[PREF_MOVE_RADIUS] = 1;
    gPref[PREF_ID_TAG] = 1;
    gCursorHidden = 0;
    gOverviewDisabled = 0;
    SetZoomLevel(ZOOM_DEFAULT);
    ResetOrdersState();
    gLines.clear();
    // Set last and after the list is emptied, so nothing printed while setting up is taken for
    // output of the phase.
    SetTextDrawHook(KeepLine);
}

void OrdersScreenTest::TearDown() {
    SetTextDrawHook(nullptr);
    LoadInputScriptText("");
    SetMainWindowProc(nullptr);
    ClearActiveMenus();
    gMenu = MenuRec{};
    ClearTooltips();
    ResetOrdersState();
    ForgetOobFile();
    map_shots::LeaveShotsFolder(folder_, previous_);
    // The arena is gone: nothing may point into it for the tests that follow.
    gFont = nullptr;
    for (uint8_t** p : {&gFontFile1, &gFontFile2, &gTextFont, &gDefaultFont, &gZkFont1, &gZkFont6, &gZkFont7,
                        &gZkFont8, &gZkFont9, &gActionMenuShape, &gMenuButtonShape1, &gMenuButtonShape2,
                        &gMenuButtonShape3, &gPzbutShape, &gMbmuzShape})
        *p = nullptr;
    std::memset(gIconShape, 0, sizeof gIconShape);
    std::memset(gTerrainShape, 0, sizeof gTerrainShape);
}

void OrdersScreenTest::UseScreenSize(int width, int height) {
    // Only the exact pair 640 x 480 runs windowed; 1024 x 768 sets the flag to 1. The layout calls
    // below take no arguments, so the globals have to be set first.
    gFullScreen = width == 640 && height == 480 ? 0 : 1;
    gRequestedWidth = width;
    gRequestedHeight = height;
    LayOutScreen();
    CreateScreenWindows();
}

int OrdersScreenTest::AddUnit(int side, const char* entryName, int position, int x, int y) {
    const int u = oob_units::AddOobUnit(side, kSideNation[side], formation_[side], entryName, position,
                                        kOffsetX + x, kOffsetY + y);
    // A negative index means the unit was not made; it is returned for the caller to check and
    // must not index gUnit.
    if (u >= 0) gUnit[u].retreatDir = 9;
    return u;
}

// Call it after the units are added. It returns only when the phase is over, so the script has to
// contain the keys that end it.
void OrdersScreenTest::RunPhase(int side, const std::string& script) {
    PlaceUnitIdTags();
    LoadInputScriptText(script.c_str());
    RunOrdersPhase(side);
}

std::vector<ScreenLine> OrdersScreenTest::Lines(const std::string& words) const {
    std::vector<ScreenLine> out;
    for (const ScreenLine& l : gLines)
        if (l.text.find(words) != std::string::npos) out.push_back(l);
    return out;
}

int OrdersScreenTest::Pixel(int x, int y) const {
    return oob_units::DrawWindowPixel(x, y);
}

// Taking off the view's origin gives a place within the map pane, and the pane's corner makes it a
// screen point. The result holds only until the view scrolls or zooms.
void OrdersScreenTest::HexCentre(int x, int y, int* px, int* py) const {
    HexCentreToScreen(x - gViewX, y - gViewY, px, py);
    const PaneRec* map = PaneAt(PANE_MAP);
    *px += map->x1;
    *py += map->y1;
}

void OrdersScreenTest::PanelPoint(int x, int y, int* px, int* py) const {
    *px = gRegion[1].x1 + x;
    *py = gRegion[1].y1 + y;
}

} // namespace orders_test
