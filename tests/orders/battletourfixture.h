// The fixture of the orders-phase layout tours: both sides' forces with the widest names their
// fields hold, and a tour run from side zero's orders phase at every screen size.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "battle/overlays.h"
#include "data/gamestate.h"
#include "data/units.h"
#include "orders/orders.h"
#include "orders/orderstate.h"
#include "orderscreenfixture.h"
#include "platform/sys.h"
#include "support/layoutcheck.h"
#include "support/layouttour.h"
#include "ui/screen.h"

namespace orders_test {

inline void RunSideZerosPhase() {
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
    // Both sides' forces, every unit and leader name of the widest letters a name can hold.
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
            std::snprintf(gLeader[slot].name, sizeof gLeader[slot].name, "%s", "WWWWWWWWWWWWWWW");
        }
    }
    // arrange (if any) changes the forces before the first size is run.
    void Tour(const std::vector<layout_tour::TourStep>& steps, const std::string& name,
              void (*arrange)(int formation) = nullptr) {
        // The common sizes and the widest the configuration offers.
        static const struct {
            int width, height;
        } kSizes[] = {{640, 480}, {800, 600}, {1024, 768}, {1280, 1024}, {3840, 2160}};
        AddForces();
        if (HasFatalFailure()) return;
        if (arrange != nullptr) arrange(formation_[0]);
        if (HasFatalFailure()) return;
        for (const auto& s : kSizes) {
            SetHeadlessDesktopSize(s.width > 1920 ? s.width : 1920, s.height > 1080 ? s.height : 1080);
            UseScreenSize(s.width, s.height);
            ResetOrdersState();
            gTurnEnded = 0;
            layout_tour::RunTour(steps, RunSideZerosPhase, name);
        }
    }
};

} // namespace orders_test
