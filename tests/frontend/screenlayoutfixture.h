// The fixture of the front end's layout tours: a tour run at every screen size, from the main menu
// or from a screen of its own.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sys.h"
#include "screenfixture.h"
#include "shell/mainmenu.h"
#include "support/layoutcheck.h"
#include "support/layouttour.h"
#include "ui/screen.h"

namespace screen_test {

struct TourSize {
    int width, height;
};

// The sizes of the tour: the common ones and the widest the configuration offers.
inline constexpr TourSize kTourSizes[] = {{640, 480}, {800, 600}, {1024, 768}, {1280, 1024}, {3840, 2160}};

class ScreenLayout : public ScreenTest {
  protected:
    void TearDown() override {
        layout_check::StopLayoutRecording();
        SetHeadlessDesktopSize(1920, 1080);
        ScreenTest::TearDown();
    }
    void UseSize(const TourSize& s) {
        SetHeadlessDesktopSize(s.width > 1920 ? s.width : 1920, s.height > 1080 ? s.height : 1080);
        UseScreenSize(s.width, s.height);
    }
    void Tour(const std::vector<layout_tour::TourStep>& steps, void (*run)(), const std::string& name) {
        for (const TourSize& s : kTourSizes) {
            UseSize(s);
            if (HasFatalFailure()) return;
            layout_tour::RunTour(steps, run, name);
        }
    }
    void Tour(const std::vector<layout_tour::TourStep>& steps, const std::string& name) {
        Tour(steps, RunMainMenu, name);
    }
};

} // namespace screen_test
