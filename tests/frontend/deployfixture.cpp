// The deployment screens' fixture.
#include "deployfixture.h"

#include <unistd.h>

#include <filesystem>

#include "view/mapdraw.h"
#include "view/mapview.h"
#include "view/overview.h"
#include "data/gamestate.h"
#include "frontend/deployscreen.h"
#include "frontend/frontend.h"
#include "data/arena.h"
#include "ui/datafiles.h"
#include "ui/resources.h"
#include "data/shapecache.h"
#include "flow/orders.h"
#include "platform/sys.h"
#include "settings/config.h"
#include "data/battlestate.h"
#include "settings/preferences.h"
#include "support/mapscreenfixture.h"
#include "support/toolkitfixture.h"
#include "ui/hoverhelp.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace deploy_test {

// Order matters: the rule fixture comes up first, then the map screen folder, and the button shape
// file is written there before LoadGraphicsFile looks for it. TearDown goes back the other way and
// drops gPzbutShape before it leaves the folder.
void DeployTest::SetUp() {
    RulesTest::SetUp();
    map_screen_test::EnterMapScreenFolder("/tmp/zkdeployXXXXXX", &folder_, &previous_);
    // A fatal assertion inside a helper ends only that helper, so without this check the shape
    // file would be written even though the folder was never set up.
    if (HasFatalFailure()) return;
    toolkit_test::WriteFile("game data/graphics/pzbut.shp", toolkit_test::MakeShapeFile(180, 16, 16, 30));
    gPzbutShape = LoadGraphicsFile("pzbut.shp");
    ResetDeployState();
    gPref[PREF_OBJ_FLAGS] = 0;
    gPref[PREF_HEX_SIDE] = 0;
    gScrollSpeed = 0;
    gScenario.mapEdge[0] = 0;
    gScenario.mapEdge[1] = 1;
    gScenario.mission[0] = MISSION_DEFEND;
    gScenario.mission[1] = MISSION_ASSAULT;
    gScenario.length = 20;
    gScenario.turn = 0; // deployment comes before the first turn
}

void DeployTest::TearDown() {
    ResetDeployState();
    gPzbutShape = nullptr;
    map_screen_test::LeaveMapScreenFolder(folder_, previous_);
    RulesTest::TearDown();
}

void DeployTest::ResetDeployState() {
    gInEditor = 0;
    gCampNum = 0;
    gMapChangeAllowed = 0;
}

// Centres the view for real to find the point, then puts gViewX and gViewY back. HexCentreToScreen
// takes the hex relative to the view's origin, and adding the map pane's corner turns the result
// into a screen point.
void DeployTest::HexPoint(int cx, int cy, int x, int y, int* px, int* py) const {
    const int16_t keptX = gViewX, keptY = gViewY;
    LayOutScreen();
    SetZoomLevel(gZoom);
    CentreViewOnHex(cx, cy, 0, 0);
    HexCentreToScreen(x - gViewX, y - gViewY, px, py);
    *px += PaneAt(PANE_MAP)->x1;
    *py += PaneAt(PANE_MAP)->y1;
    gViewX = keptX;
    gViewY = keptY;
}

std::string DeployTest::ClickHex(int cx, int cy, int x, int y, bool right) const {
    int px = 0, py = 0;
    HexPoint(cx, cy, x, y, &px, &py);
    return std::string(right ? "rclick " : "click ") + std::to_string(px) + " " + std::to_string(py) +
           "\nwait 30\n";
}

// Aims 8 pixels in from the button's corner. gRegion[1] is read at once, so the layout must
// already stand.
std::string DeployTest::ClickButton(int x, int y) {
    return "click " + std::to_string(gRegion[1].x1 + x + 8) + " " + std::to_string(gRegion[1].y1 + y + 8) +
           "\nwait 30\n";
}

// The whole script must be loaded before DeployScreen starts, since control returns only when the
// screen closes; the final q closes it.
void DeployTest::Deploy(int side, const std::string& steps) {
    const std::string script = std::string(kSettle) + steps + "\nwait 30\nkey q\nwait 30\n";
    LoadInputScriptText(script.c_str());
    DeployScreen(side);
}

// Only position 0 sets firstUnit, so a formation needs that member to have a leading unit.
int DeployTest::Member(int side, int formation, int position, int unitClass) {
    const int u = rules_test::MakeUnit({.side = side, .x = -1, .unitClass = unitClass});
    gUnit[u].formation = static_cast<int16_t>(formation);
    gUnit[u].formPos = static_cast<uint8_t>(position);
    gForm[formation].inUse = 1;
    gForm[formation].side = static_cast<int16_t>(side);
    if (position == 0) gForm[formation].firstUnit = static_cast<int16_t>(u);
    return u;
}

} // namespace deploy_test
