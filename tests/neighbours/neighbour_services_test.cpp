// The small services of the later subsystems that are built for real: the unit on a hex, the
// live-unit count, placing a unit with its pause, the off-map fire origin and the key catch.
#include <gtest/gtest.h>

#include "ai/ai_standins.h"
#include "battle/battle_standins.h"
#include "data/statefixture.h"
#include "orders/orders_standins.h"
#include "platform/clock.h"
#include "platform/sys.h"
#include "shell/config.h"
#include "shell/winmain.h"
#include "support/support_standins.h"
#include "ui/input.h"
#include "ui/screen.h"

namespace {

class NeighbourServicesTest : public GameStateTest {};

TEST_F(NeighbourServicesTest, UnitAtHexFindsTheFirstSlotInUseWrecksIncluded) {
    gMaxX = 40;
    gMaxY = 30;
    int a = MakeTestUnit(0, 5, 6);
    int b = MakeTestUnit(1, 5, 6);
    int c = MakeTestUnit(1, 39, 29);
    EXPECT_EQ(UnitAtHex(5, 6), a);
    gUnit[a].status = UNIT_DESTROYED; // a wreck still answers
    EXPECT_EQ(UnitAtHex(5, 6), a);
    EXPECT_EQ(CountUnitsAtHex(5, 6), 1);
    gUnit[a].inUse = 0;
    EXPECT_EQ(UnitAtHex(5, 6), b);
    EXPECT_EQ(UnitAtHex(39, 29), c);
    EXPECT_EQ(UnitAtHex(7, 7), -1);
    gLoc[c].x = 40; // held beyond the map edge
    EXPECT_EQ(UnitAtHex(40, 29), -1);
    EXPECT_EQ(UnitAtHex(-1, 6), -1);
    EXPECT_EQ(UnitAtHex(5, 30), -1);
}

TEST_F(NeighbourServicesTest, PlaceUnitAndPauseMovesTheUnitAndTheCursorAndWaits) {
    int u = MakeTestUnit(0, 1, 1);
    gUnitMoveDelay = 5;
    gDisplayOn = 1;
    uint32_t start = ClockMs();
    EXPECT_EQ(PlaceUnitAndPause(u, 8, 9), 1);
    EXPECT_GE(ClockMs() - start, 5u);
    EXPECT_EQ((int)gLoc[u].x, 8);
    EXPECT_EQ((int)gLoc[u].y, 9);
    EXPECT_EQ(gCursorX, 8);
    EXPECT_EQ(gCursorY, 9);
}

TEST_F(NeighbourServicesTest, AnOffMapFirerShootsFromItsSidesMapEdge) {
    gMaxX = 60;
    gMaxY = 41;
    int u = MakeTestUnit(1, 60, 3);
    gScenario.mapEdge[1] = 0;
    int16_t x = 60, y = 3;
    GetOffMapFireOrigin((int16_t)u, &x, &y);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 20);
    gScenario.mapEdge[1] = 1;
    x = 75;
    GetOffMapFireOrigin((int16_t)u, &x, &y);
    EXPECT_EQ(x, 59);
    x = 12;
    y = 7; // on the map: unchanged
    GetOffMapFireOrigin((int16_t)u, &x, &y);
    EXPECT_EQ(x, 12);
    EXPECT_EQ(y, 7);
    x = 70;
    GetOffMapFireOrigin((int16_t)(gUnitCount + 1), &x, &y); // not a unit in the loop range
    EXPECT_EQ(x, 70);
}

TEST_F(NeighbourServicesTest, PumpAndCatchKeyTakesThePendingKey) {
    SetMainWindowProc(MainWindowProc);
    gKeyInterrupt = 0;
    LoadInputScriptText("key q\n");
    PumpAndCatchKey();
    EXPECT_EQ(gKey, 0);
    EXPECT_EQ(gKeyInterrupt, 1);
    LoadInputScriptText("");
    SetMainWindowProc(nullptr);
    gKeyInterrupt = 0;
}

} // namespace
