// The standing-order screens' fixture.
#include "standingfixture.h"

#include <algorithm>
#include <cstdio>

#include "view/mapdraw.h"
#include "view/mapview.h"
#include "data/battlestate.h"
#include "flow/orders.h"
#include "platform/gfx.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "settings/config.h"

namespace orders_test {

namespace {

// Kept outside the fixture because the present hook is a plain function without an object. The
// pixels are a copy and can be examined after the screen has closed.
std::vector<uint8_t> gKeptFrame;
// The width the kept frame was taken at. Pixel lookups use it rather than the current screen
// width, which a test may change.
int gKeptWidth = 0;
std::vector<SeenButton> gSeenButtons;
int gSeenViewX = 0, gSeenViewY = 0, gSeenMapX = 0, gSeenMapY = 0, gSeenMapX2 = 0, gSeenMapY2 = 0;

// Only while a screen's menu stands: what its exit draws is not the screen's frame.
void KeepFrame(int) {
    // A present without pixels or without an active menu leaves the previous record whole, so
    // view, pane, buttons and pixels come from the same present.
    const uint8_t* p = GfxWindowPixels(gDrawWindow);
    if (p == nullptr || !IsMenuActive(&gMenu)) return;
    gSeenViewX = gViewX;
    gSeenViewY = gViewY;
    if (const PaneRec* map = PaneAt(PANE_MAP)) {
        gSeenMapX = map->x1;
        gSeenMapY = map->y1;
        gSeenMapX2 = map->x2;
        gSeenMapY2 = map->y2;
    }
    gSeenButtons.clear();
    // Buttons are copied out of the menu's linked list, since the list may be gone when a test
    // asks. Those with id 0 or 1 are left out, so Seen returns null for them.
    for (const ButtonRec* b = gMenu.first; b != nullptr; b = b->next)
        if (b->id > 1) gSeenButtons.push_back({b->id, b->x1, b->y1, b->x2, b->y2, b->hotkey, b->state});
    // One byte a pixel, rows following each other without a gap.
    gKeptFrame.assign(p, p + (size_t)gScreenWidth * (size_t)gScreenHeight);
    gKeptWidth = gScreenWidth;
}

} // namespace

void StandingScreenTest::SetUp() {
    OrdersScreenTest::SetUp();
    gKeptFrame.clear();
    gSeenButtons.clear();
    gKeptWidth = 0;
    // Set last, after the old record is cleared, so what a test finds comes from its own screens.
    SetScreenUpdateHook(KeepFrame);
}

void StandingScreenTest::TearDown() {
    // The hook is removed before the base fixture closes down, so presents made during that are
    // not recorded.
    SetScreenUpdateHook(nullptr);
    gKeptFrame.clear();
    OrdersScreenTest::TearDown();
}

std::string StandingScreenTest::Keys(std::initializer_list<std::string> commands) {
    // The mouse away from the screen's edges, where it would scroll the map; the screen's first
    // drawing forgets keys pressed before it.
    std::string script = "move 100 200\nwait 100\n";
    // The wait after each command gives the screen time to handle it before the next. Commands
    // come without a newline; it is added here.
    for (const std::string& c : commands) {
        script += c;
        script += "\nwait 60\n";
    }
    return script;
}

// "12" becomes key 1, a wait, key 2, a wait and key Enter. The last line has no newline because
// Keys adds one.
std::string StandingScreenTest::Typed(const char* text) {
    std::string script;
    for (const char* c = text; *c != 0; ++c) {
        script += "key ";
        script += *c;
        script += "\nwait 30\n";
    }
    return script + "key Enter";
}

// The view and pane corner come from the kept present and not from the current globals, which may
// have changed since the screen closed.
std::string StandingScreenTest::ClickHex(int x, int y) const {
    int px = 0, py = 0;
    HexCentreToScreen(x - gSeenViewX, y - gSeenViewY, &px, &py);
    px += gSeenMapX;
    py += gSeenMapY;
    char line[48];
    // The buffer is ample: two ints of up to 11 characters with the word, the spaces and the end
    // mark need 30.
    std::snprintf(line, sizeof line, "click %d %d", px, py);
    return line;
}

// The place must match exactly; a line printed one pixel away is not included.
std::vector<ScreenLine> StandingScreenTest::LinesAt(int pane, int x, int y) const {
    std::vector<ScreenLine> out;
    for (const ScreenLine& l : Printed())
        if (l.pane == pane && l.x == x && l.y == y) out.push_back(l);
    return out;
}

std::string StandingScreenTest::LastAt(int pane, int x, int y) const {
    const std::vector<ScreenLine> lines = LinesAt(pane, x, y);
    return lines.empty() ? std::string() : lines.back().text;
}

// The pointer leads into the kept list and ends with the next kept present, which rebuilds it.
const SeenButton* StandingScreenTest::Seen(int id) {
    for (const SeenButton& b : gSeenButtons)
        if (b.id == id) return &b;
    return nullptr;
}

std::vector<uint8_t>& StandingScreenTest::Frame() {
    return gKeptFrame;
}

int& StandingScreenTest::FrameWidth() {
    return gKeptWidth;
}

int StandingScreenTest::FramePixel(int x, int y) const {
    // x is checked against the width because a column too far right would otherwise read a pixel
    // of the next row. Rows below the frame are caught by the size test, which also covers an
    // empty frame.
    if (gKeptWidth <= 0 || x < 0 || y < 0 || x >= gKeptWidth) return -1;
    const size_t i = (size_t)y * (size_t)gKeptWidth + (size_t)x;
    return i < gKeptFrame.size() ? gKeptFrame[i] : -1;
}

// x2 and y2 are not included. Points outside the frame are skipped, so a rectangle wholly outside
// it has no ink.
bool StandingScreenTest::HasInkIn(int x1, int y1, int x2, int y2, int background) const {
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x) {
            const int p = FramePixel(x, y);
            if (p >= 0 && p != background) return true;
        }
    return false;
}

// Redraws the map with the kept view and counts the pixels equal to the kept frame. It leaves that
// view and the new drawing in place.
double StandingScreenTest::MapPaneLikeness(int side) const {
    gViewX = static_cast<int16_t>(gSeenViewX);
    gViewY = static_cast<int16_t>(gSeenViewY);
    RedrawMapView(0, side);
    const PaneRec* map = PaneAt(PANE_MAP);
    const uint8_t* fresh = GfxWindowPixels(gDrawWindow);
    // With a different pane corner the two pictures would be out of step, so the answer is 0
    // rather than a chance share.
    if (map == nullptr || fresh == nullptr || map->x1 != gSeenMapX || map->y1 != gSeenMapY) return 0;
    // Just the area common to both panes is compared, in case their far edges differ.
    const int x2 = std::min<int>(map->x2, gSeenMapX2), y2 = std::min<int>(map->y2, gSeenMapY2);
    long same = 0, all = 0;
    for (int y = gSeenMapY; y < y2; ++y)
        for (int x = gSeenMapX; x < x2; ++x, ++all)
            if (FramePixel(x, y) == fresh[(size_t)y * (size_t)gScreenWidth + (size_t)x]) ++same;
    // An empty area gives 0 and avoids dividing by zero; 99 equal pixels out of 100 give 0.99.
    return all == 0 ? 0 : static_cast<double>(same) / static_cast<double>(all);
}

} // namespace orders_test
