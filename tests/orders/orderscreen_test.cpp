// The orders phase on the test battlefield, run whole with a scripted player.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstdio>
#include "battle/mapview.h"
#include "shell/preferences.h"

#include "data/gamestate.h"
#include "orders/orders_standins.h"
#include "orderscreenfixture.h"
#include "platform/sys.h"
#include "ui/screen.h"

namespace orders_test {
namespace {

class OrdersScreen : public OrdersScreenTest {
  protected:
    void AddForces() {
        AddUnit(0, "Rifle Sqd", 0, 9, 5);
        AddUnit(0, "M1A1 Abrams", 1, 10, 8);
        AddUnit(0, "M109 SP", 2, 8, 9);
        AddUnit(0, "M2 Bradley", 3, 7, 6);
        AddUnit(1, "T-72B", 0, 16, 6);
        AddUnit(1, "T-80BV", 1, 15, 4);
        AddUnit(1, "Rifle Sqd AK", 2, 14, 8);
        AddUnit(1, "BMP-2", 3, 17, 7);
    }
};

TEST_F(OrdersScreen, Explore) {
    AddForces();
    const char* shots = std::getenv("ZK_SHOTS_DIR");
    for (int size = 0; size < 2; ++size) {
        UseScreenSize(size == 0 ? 640 : 1024, size == 0 ? 480 : 768);
        std::string script = "move 300 200\nwait 300\nshot ";
        script += std::string(shots != nullptr ? shots : "/tmp") +
                  (size == 0 ? "/orders640.png" : "/orders1024.png");
        script += "\nkey q\nwait 30\nkey y\n";
        gPref[PREF_MOVE_RADIUS] = size;
        RunPhase(0, script);
        EXPECT_EQ(gTurnEnded, 1);
        fprintf(stderr, "pane0 %d %d %d %d screen %d %d\n", gPaneRect[0].x1, gPaneRect[0].y1, gPaneRect[0].x2,
                gPaneRect[0].y2, gScreenWidth, gScreenHeight);
        fprintf(stderr, "zoom %d view %d %d cols %d rows %d max %d %d\n", gZoom, gViewX, gViewY, gViewCols,
                gViewRows, gMaxX, gMaxY);
        for (auto& l : Printed())
            if (l.pane == 3)
                fprintf(stderr, "[%d %d %d c%d] %s\n", l.pane, l.x, l.y, l.colour, l.text.c_str());
    }
}

} // namespace
} // namespace orders_test
