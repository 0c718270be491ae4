// The layout tour of the orders phase: the phase run whole at every screen size with the widest
// names its fields hold, and the command screens its keys open, each screen's texts, buttons and
// pictures checked where they land.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "battle/overlays.h"
#include "data/gamestate.h"
#include "data/locations.h"
#include "data/units.h"
#include "orders/orders.h"
#include "orders/orderstate.h"
#include "orderscreenfixture.h"
#include "platform/sys.h"
#include "support/layoutcheck.h"
#include "support/layouttour.h"
#include "ui/screen.h"

namespace orders_test {
namespace {

using layout_tour::TourStep;

struct Size {
    int width, height;
};

// The common sizes and the widest the configuration offers.
constexpr Size kSizes[] = {{640, 480}, {800, 600}, {1024, 768}, {1280, 1024}, {3840, 2160}};

void RunSideZerosPhase() {
    PlaceUnitIdTags();
    RunOrdersPhase(0);
}

class ScreenLayout : public OrdersScreenTest {
  protected:
    void TearDown() override {
        layout_check::StopLayoutRecording();
        SetHeadlessDesktopSize(1920, 1080);
        OrdersScreenTest::TearDown();
    }
    // Both sides' forces, every name of the widest letters a name can hold.
    void AddForces() {
        const struct {
            int side;
            const char* entry;
            int x, y;
        } units[] = {{0, "M1A1 Abrams", 9, 5},
                     {0, "Rifle Sqd", 10, 8},
                     {0, "M2 Bradley", 8, 9},
                     {1, "T-72B", 16, 6},
                     {1, "BMP-2", 15, 4}};
        int position[2] = {0, 0};
        for (const auto& u : units) {
            const int slot = AddUnit(u.side, u.entry, position[u.side]++, u.x, u.y);
            ASSERT_GE(slot, 0) << u.entry;
            std::snprintf(gUnit[slot].name, sizeof gUnit[slot].name, "%s", "WWWWWWWWWWWWWWW");
        }
    }
    void Tour(const std::vector<TourStep>& steps, const std::string& name) {
        AddForces();
        if (HasFatalFailure()) return;
        for (const Size& s : kSizes) {
            SetHeadlessDesktopSize(s.width > 1920 ? s.width : 1920, s.height > 1080 ? s.height : 1080);
            UseScreenSize(s.width, s.height);
            ResetOrdersState();
            gTurnEnded = 0;
            layout_tour::RunTour(steps, RunSideZerosPhase, name);
        }
    }
};

const std::vector<TourStep> kOrdersPhase = {
    {"orders phase", "move 300 200 | wait 300"},
    {"unit information", "key Space"},
    {"unit type data", "button Information"},
    {"unit information after the type data", "key Esc"},
    {"orders phase after unit information", "button Continue"},
    {"op-fire filter", "key 0"},
    {"orders phase after the op-fire filter", "key Esc"},
    {"unit list", "key j"},
    {"orders phase after the unit list", "button EXIT"},
    {"fire range", "key y"},
    {"orders phase after the fire range", "key Esc"},
    {"rally point", "key ^"},
    {"orders phase after the rally point", "key Esc"},
    {"Bombard menu", "key b"},
    {"orders phase after the Bombard menu", "key Esc"},
    {"target list", "key t"},
    {"orders phase after the target list", "key Esc"},
    {"single weapon", "key w"},
    {"orders phase after the single weapon", "key Esc"},
    {"NLOS", "key i"},
    {"orders phase after NLOS", "key Esc"},
    {"loading", "key l"},
    {"orders phase after loading", "key Esc"},
    {"end of the orders phase", "key q | wait 30 | key y", false},
};

TEST_F(ScreenLayout, OrdersPhaseAndItsKeyScreens) {
    Tour(kOrdersPhase, "orders");
}

} // namespace
} // namespace orders_test
