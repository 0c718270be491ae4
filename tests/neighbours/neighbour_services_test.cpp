// The small services of the later subsystems that are built for real: the off-map fire origin
// and the key catch (the unit on a hex and the placing pause are tested with the orders phase).
#include <gtest/gtest.h>

#include "ai/computerturn.h"
#include "ui/keywait.h"
#include "flow/battle.h"
#include "data/statefixture.h"
#include "flow/orders.h"
#include "platform/clock.h"
#include "platform/sys.h"
#include "settings/config.h"
#include "shell/winmain.h"
#include "data/gamestate.h"
#include "rules/support/support.h"
#include "ui/input.h"
#include "ui/screen.h"

namespace {

class NeighbourServicesTest : public GameStateTest {};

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
