// The orders-phase behaviour fixture.
#include "ordersphasefixture.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "battle/mapdraw.h"
#include "battle/mapview.h"
#include "battle/overview.h"
#include "data/gamestate.h"
#include "media/arena.h"
#include "media/datafiles.h"
#include "media/resources.h"
#include "media/shapecache.h"
#include "orders/orders.h"
#include "rules/fire/fireorder.h"
#include "platform/sys.h"
#include "shell/config.h"
#include "shell/preferences.h"
#include "support/toolkitfixture.h"
#include "ui/hoverhelp.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace orders_test {

namespace {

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
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    previous_ = cwd;
    char pattern[] = "/tmp/zkordersXXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    ASSERT_EQ(0, chdir(folder_.c_str()));
    toolkit_test::WriteFile("game data/graphics/newbut.shp", toolkit_test::MakeShapeFile(1086, 16, 16, 20));
    toolkit_test::WriteFile("game data/graphics/menubut1.shp", toolkit_test::MakeShapeFile(30, 90, 14, 60));
    toolkit_test::WriteFile("game data/graphics/Icon0095.shp", toolkit_test::MakeShapeFile(140, 8, 8, 100));
    ASSERT_TRUE(InitArena(8000000));
    gMenuButtonShape1 = LoadGraphicsFile("menubut1.shp");
    gFont = nullptr;
    gFullScreen = 0;
    gBigScreenMode = 0;
    gWorkAreaWidth = gWorkAreaHeight = 0;
    gRequestedWidth = 640;
    gRequestedHeight = 480;
    LayOutScreen();
    CreateScreenWindows();
    SetZoomLevel(ZOOM_DEFAULT);
    gOverviewDisabled = 0;
    gScreenUpdateHook = nullptr;
    ClearActiveMenus();
    gMenu = MenuRec{};
    ClearTooltips();
    ResetOrdersState();
    gCheatOn = 0;
    gRecorderAllowed = 0;
    gPref[PREF_MOVE_RADIUS] = 1;
    gPref[PREF_OBJ_FLAGS] = 0;
    gScrollSpeed = 0;
    gFireOrderCallCount = 0;
    gFireOrderLastCall = {-1, -1, 0};
    SetFireOrderHandler(NoteFireOrder);
}

void OrdersPhaseTest::TearDown() {
    SetFireOrderHandler(nullptr);
    ClearActiveMenus();
    gMenu = MenuRec{};
    ClearTooltips();
    ResetOrdersState();
    gCheatOn = 0;
    gMenuButtonShape1 = nullptr;
    gCurrentShape = nullptr;
    gCurrentShapeName[0] = 0;
    FreeScreenWindows();
    ReleaseVxrCache();
    ReleaseArena();
    if (!previous_.empty()) {
        EXPECT_EQ(0, chdir(previous_.c_str()));
    }
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
    RulesTest::TearDown();
}

void OrdersPhaseTest::HexPoint(int startUnit, int x, int y, int* px, int* py) const {
    const int16_t keptX = gViewX, keptY = gViewY;
    CentreViewOnHex(gLoc[startUnit].x, gLoc[startUnit].y, 0, gLoc[startUnit].side);
    HexCentreToScreen(x - gViewX, y - gViewY, px, py);
    *px += PaneAt(PANE_MAP)->x1;
    *py += PaneAt(PANE_MAP)->y1;
    gViewX = keptX;
    gViewY = keptY;
}

std::string OrdersPhaseTest::ClickHex(int startUnit, int x, int y, bool right) const {
    int px = 0, py = 0;
    HexPoint(startUnit, x, y, &px, &py);
    return std::string(right ? "rclick " : "click ") + std::to_string(px) + " " + std::to_string(py) + "\n";
}

void OrdersPhaseTest::Play(int side, const std::string& steps) {
    const std::string script =
        std::string(kSettle) + steps + "\nmove 260 200\nwait 60\nkey q\nwait 30\nkey y\n";
    LoadInputScriptText(script.c_str());
    RunOrdersPhase(side);
}

const rules_test::PrintedLine* OrdersPhaseTest::Found(const std::string& words) {
    for (const rules_test::PrintedLine& l : Printed())
        if (l.text.find(words) != std::string::npos) return &l;
    return nullptr;
}

} // namespace orders_test
