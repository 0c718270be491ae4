// The layout tour of the campaign screens: the campaign set-up, the generated and long campaigns'
// pages, the rebuild screen and the PBEM campaign's screens entered headless and driven by scripted
// clicks at every screen size, each screen's texts, buttons and pictures checked where they land.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "campaign/campsetup.h"
#include "data/gamestate.h"
#include "data/purchasestate.h"
#include "support/layoutfixture.h"
#include "ui/screen.h"

namespace {

using layout_tour::TourStep;

class ScreenLayout : public layout_tour::LayoutTourTest {
  protected:
    void Tour(const std::vector<TourStep>& steps, void (*run)(), const std::string& name,
              void (*prepare)() = nullptr) {
        TourAtEverySize(steps, run, name, prepare);
    }
};

void PrepareCampaignSetup() {
    gScenario.timedObjValue = 12;
    gScenario.locationPreset = 3;
    gCoreStartPurchase = 1;
    gComputerSide = 2;
    std::memset(&gEmail, 0, sizeof gEmail);
}

// The difficulty arrows, the map style button and the battles' tens arrow of the 640 x 480 layout.
const std::vector<TourStep> kCampaignSetup = {
    {"campaign set-up", "wait 300"},
    {"campaign set-up, easier", "click 261 341 | click 261 341"},
    {"campaign set-up, easiest", "click 261 341"},
    {"campaign set-up, hardest", "click 261 330 | click 261 330 | click 261 330 | click 261 330 | "
                                 "click 261 330 | click 261 330"},
    {"campaign set-up, harder", "click 261 341"},
    {"campaign set-up, desert map", "click 540 320"},
    {"campaign set-up, default map", "click 540 320"},
    {"campaign set-up, plains map", "click 540 320"},
    {"campaign set-up, forest map", "click 540 320"},
    {"campaign set-up, mountains map", "click 540 320"},
    {"campaign set-up, jungle map", "click 540 320"},
    {"campaign set-up, more battles", "click 236 390 | click 236 390 | click 236 390 | click 236 390 | "
                                      "click 236 390 | click 236 390 | click 236 390 | click 236 390 | "
                                      "click 236 390 | click 236 390"},
    {"campaign set-up, timed objectives", "click 240 436"},
    {"campaign set-up, start in September", "click 303 340 | click 303 340 | click 303 340 | click 303 340 | "
                                            "click 303 340"},
    {"campaign set-up left", "button CONTINUE"},
};

TEST_F(ScreenLayout, CampaignSetup) {
    Tour(
        kCampaignSetup, [] { CampaignSetupScreen(); }, "campsetup", PrepareCampaignSetup);
}

} // namespace
