// A picture of an attack run in flight, drawn from the generated game data: at the moment of the
// attack the map shows the aircraft on its hex and the message panel shows the attack. With
// ZK_SHOTS_DIR set the frame is written there as air_attack_run.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "data/battlestate.h"
#include "view/mapdraw.h"
#include "view/mapview.h"
#include "rules/movement/overlays.h"
#include "data/formations.h"
#include "data/gamestate.h"
#include "data/locations.h"
#include "data/oob.h"
#include "platform/sys.h"
#include "rules/fire/fireorder.h"
#include "rules/movement/spotting.h"
#include "settings/preferences.h"
#include "shell/winmain.h"
#include "rules/support/airmissions.h"
#include "support/mapshots.h"
#include "support/oobunits.h"
#include "support/testbattlefield.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace {

constexpr int kOffsetX = 11, kOffsetY = 12;

// TakeShot fills this once, in the middle of the flight, and the test body checks it after
// FlyAirAttackRun returns. By then the aircraft is off the map again, so the evidence has to be
// stored when it is seen.
struct Shot {
    bool taken = false;
    int aircraftPixels = 0; // pixels round the aircraft's hex that change when it is taken away
    int messageInk = 0;     // pixels of the message panel other than its fill
    bool messageSaid = false;
};
Shot sShot;
int sPlane = -1;
std::vector<std::string> sLines;

// Installed as the text draw hook, it keeps each drawn string in drawing order. The lines stay in
// sLines until the next SetUp, so TakeShot can search text drawn before the shot as well.
void KeepLine(const PaneRec*, int, int, const uint8_t*, const char* text) {
    if (text != nullptr) sLines.emplace_back(text);
}

// Samples a square of 21 by 21 window pixels, 441 values, centred on the hex. The view origin is
// subtracted before the conversion and the map pane's corner is added after it. The scan order is
// fixed, so two results can be compared index by index.
std::vector<int> Around(int x, int y) {
    int px = 0, py = 0;
    HexCentreToScreen(x - gViewX, y - gViewY, &px, &py);
    const PaneRec* map = PaneAt(PANE_MAP);
    std::vector<int> pixels;
    for (int dy = -10; dy <= 10; ++dy)
        for (int dx = -10; dx <= 10; ++dx)
            pixels.push_back(oob_units::DrawWindowPixel(map->x1 + px + dx, map->y1 + py + dy));
    return pixels;
}

// At the first fire action of the dive (after the stand-off missiles): the frame as the player
// sees it.
int16_t TakeShot(int unit, int) {
    // The handler runs for every fire action, but the picture is taken only once, and not while
    // gAirAttackRun is set. Other calls leave the frame and the counters alone.
    if (sShot.taken || gAirAttackRun) return 0;
    sShot.taken = true;
    for (const std::string& l : sLines)
        if (l.find("attacking") != std::string::npos) sShot.messageSaid = true;
    const char* dir = std::getenv("ZK_SHOTS_DIR");
    if (dir != nullptr) SaveFramePng((std::string(dir) + "/air_attack_run.png").c_str());
    const PaneRec* message = PaneAt(PANE_MESSAGE);
    for (int y = message->y1; y < message->y2; ++y)
        for (int x = message->x1; x < message->x2; ++x) {
            const int p = oob_units::DrawWindowPixel(x, y);
            // Colour 12 is the panel's fill. Negative results are left out too, so they cannot
            // raise the ink count.
            if (p >= 0 && p != 12) ++sShot.messageInk;
        }
    // The position is copied first because the unit is about to lose its location, and the same
    // hex is needed for the second sample and for putting the aircraft back.
    const int x = gLoc[unit].x, y = gLoc[unit].y;
    const std::vector<int> with = Around(x, y);
    RemoveLoc(unit);
    // The map must be redrawn after the removal, otherwise the second sample would read the old
    // frame and no pixel would differ.
    RedrawMapView(0, gViewSide);
    const std::vector<int> without = Around(x, y);
    // The flight is still going on when this handler returns, so the aircraft goes back on its hex
    // and the map is drawn again before control returns to it.
    PlaceLoc(unit, x, y);
    RedrawMapView(0, gViewSide);
    for (size_t k = 0; k < with.size(); ++k)
        if (with[k] != without[k]) ++sShot.aircraftPixels;
    return 0;
}
int NoOpportunityFire(int, int) {
    return 0;
}

class AirRunShot : public ::testing::Test {
  protected:
    void SetUp() override {
        map_shots::EnterShotsFolder(&folder_, &previous_);
        ASSERT_FALSE(HasFatalFailure());
        SetMainWindowProc(MainWindowProc);
        test_battlefield::PaintTestBattlefield(test_battlefield::kSeasons[0], 44, 40, kOffsetX, kOffsetY);
        gScenario.nation[0] = 12;
        gScenario.nation[1] = 11;
        gScenario.turn = 2;
        gScenario.visibility = 20;
        gScenario.month = 6;
        gScenario.year = 95;
        gComputerSide = 2;
        gCursorHidden = 0;
        SetZoomLevel(ZOOM_DEFAULT);
        sShot = Shot{};
        sLines.clear();
        SetTextDrawHook(KeepLine);
        SetFireOrderHandler(TakeShot);
        SetOpportunityFireHandler(NoOpportunityFire);
    }
    // The hooks are global and point at functions that write this file's state, so they are
    // cleared before the next test can draw or fire.
    void TearDown() override {
        SetOpportunityFireHandler(nullptr);
        SetFireOrderHandler(nullptr);
        SetTextDrawHook(nullptr);
        SetMainWindowProc(nullptr);
        ForgetOobFile();
        map_shots::LeaveShotsFolder(folder_, previous_);
        map_shots::ForgetFreedResources();
    }
    std::string folder_, previous_;
};

// The aircraft is ordered against the tank's hex, ten columns west of the hex it is created on.
// TakeShot runs inside the flight call, so all the expectations can follow it.
TEST_F(AirRunShot, TheDiveShowsTheAircraftAndTheAttackMessage) {
    const int f0 = CreateFormation(0), f1 = CreateFormation(1);
    ASSERT_GE(f0, 0);
    ASSERT_GE(f1, 0);
    const int tank = oob_units::AddOobUnit(1, 11, f1, "T-72B", 0, kOffsetX + 10, kOffsetY + 8);
    sPlane = oob_units::AddOobUnit(0, 12, f0, "F-16 Falcon", 0, kOffsetX + 20, kOffsetY + 8);
    ASSERT_GE(tank, 0);
    ASSERT_GE(sPlane, 0);
    UnitRec& a = gUnit[sPlane];
    // AddOobUnit puts the aircraft on the map, but a run starts from off the map, so its location
    // is removed and offMapNow is set to match.
    RemoveLoc(sPlane);
    a.offMapNow = 1;
    a.target = ORDER_BOMBARD;
    a.targetX = static_cast<uint8_t>(kOffsetX + 10);
    a.targetY = static_cast<uint8_t>(kOffsetY + 8);
    a.spotter = -1;
    a.airInDir = 2; // in from the east
    a.airOutDir = 2;
    FlyAirAttackRun(sPlane);
    // Without a shot the counters would still hold their starting zeros, so the test stops here
    // rather than report misleading failures below.
    ASSERT_TRUE(sShot.taken);
    EXPECT_TRUE(sShot.messageSaid);
    EXPECT_GT(sShot.messageInk, 50) << "the attack message is on the panel";
    EXPECT_GT(sShot.aircraftPixels, 20) << "the aircraft is drawn on its hex";
    EXPECT_EQ(+gUnit[sPlane].offMapNow, 1);
}

} // namespace
