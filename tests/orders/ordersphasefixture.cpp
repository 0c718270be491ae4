// The orders-phase behaviour fixture.
#include "ordersphasefixture.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "view/mapdraw.h"
#include "view/mapview.h"
#include "data/battlestate.h"
#include "view/overview.h"
#include "data/gamestate.h"
#include "data/arena.h"
#include "ui/datafiles.h"
#include "ui/resources.h"
#include "data/shapecache.h"
#include "flow/orders.h"
#include "rules/fire/fireorder.h"
#include "platform/sys.h"
#include "settings/config.h"
#include "settings/preferences.h"
#include "support/mapscreenfixture.h"
#include "support/toolkitfixture.h"
#include "ui/hoverhelp.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace orders_test {

namespace {

// Takes the place of the real fire order while a test runs: it counts the call, then clears
// gFireOrderFired and returns 0. The target is read from the unit at the moment of the call, so a
// later change of orders does not alter the record. A unit number outside the slots is recorded
// with target -1 instead of being used as an index.
int16_t NoteFireOrder(int unit, int shotsPerSlot) {
    ++gFireOrderCallCount;
    gFireOrderLastCall.unit = static_cast<int16_t>(unit);
    gFireOrderLastCall.target = IsUnitSlot(unit) ? gUnit[unit].target : -1;
    gFireOrderLastCall.shotsPerSlot = static_cast<int16_t>(shotsPerSlot);
    gFireOrderFired = 0;
    return 0;
}

} // namespace

void OrdersPhaseTest::SetUp() {
    RulesTest::SetUp();
    map_screen_test::EnterMapScreenFolder("/tmp/zkordersXXXXXX", &folder_, &previous_);
    // A fatal failure inside the helper leaves just the helper, so it has to be tested here before
    // anything is written.
    if (HasFatalFailure()) return;
    // The path is relative, so the test folder must already have been entered.
    toolkit_test::WriteFile("game data/graphics/Icon0095.shp", toolkit_test::MakeShapeFile(140, 8, 8, 100));
    gCheatOn = 0;
    gRecorderAllowed = 0;
    gPref[PREF_MOVE_RADIUS] = 1;
    gPref[PREF_OBJ_FLAGS] = 0;
    gScrollSpeed = 0;
    gFireOrderCallCount = 0;
    gFireOrderLastCall = {-1, -1, 0};
    SetFireOrderHandler(NoteFireOrder);
}

// Undoes SetUp from the end backwards: the handler goes first and the base fixture last.
void OrdersPhaseTest::TearDown() {
    SetFireOrderHandler(nullptr);
    gCheatOn = 0;
    map_screen_test::LeaveMapScreenFolder(folder_, previous_);
    RulesTest::TearDown();
}

// Centres the view as the phase will, converts the hex relative to that view, then adds the map
// pane's corner to get a screen point. The view position is put back, so asking for a point does
// not scroll the map.
void OrdersPhaseTest::HexPoint(int startUnit, int x, int y, int* px, int* py) const {
    const int16_t keptX = gViewX, keptY = gViewY;
    CentreViewOnHex(gLoc[startUnit].x, gLoc[startUnit].y, 0, gLoc[startUnit].side);
    HexCentreToScreen(x - gViewX, y - gViewY, px, py);
    *px += PaneAt(PANE_MAP)->x1;
    *py += PaneAt(PANE_MAP)->y1;
    gViewX = keptX;
    gViewY = keptY;
}

// The line ends in a newline, so several clicks can be joined as they are.
std::string OrdersPhaseTest::ClickHex(int startUnit, int x, int y, bool right) const {
    int px = 0, py = 0;
    HexPoint(startUnit, x, y, &px, &py);
    return std::string(right ? "rclick " : "click ") + std::to_string(px) + " " + std::to_string(py) + "\n";
}

// The whole script is loaded before the phase starts, since RunOrdersPhase holds control until it
// ends. The closing q and y are what end it.
void OrdersPhaseTest::Play(int side, const std::string& steps) {
    const std::string script =
        std::string(kSettle) + steps + "\nmove 260 200\nwait 60\nkey q\nwait 30\nkey y\n";
    LoadInputScriptText(script.c_str());
    RunOrdersPhase(side);
}

// Gives the first match in printing order. The pointer leads into the printed list and is good
// until that list changes.
const rules_test::PrintedLine* OrdersPhaseTest::Found(const std::string& words) {
    for (const rules_test::PrintedLine& l : Printed())
        if (l.text.find(words) != std::string::npos) return &l;
    return nullptr;
}

} // namespace orders_test
