// The fixture of the layout tours: a screen test that runs a tour at every screen size the tours
// cover, the common ones and the widest the configuration offers.
#pragma once
#include <string>
#include <vector>

#include "frontend/screenfixture.h"
#include "platform/sys.h"
#include "support/layoutcheck.h"
#include "support/layouttour.h"

namespace layout_tour {

struct TourSize {
    int width, height;
};

constexpr TourSize kTourSizes[] = {{640, 480}, {800, 600}, {1024, 768}, {1280, 1024}, {3840, 2160}};

class LayoutTourTest : public screen_test::ScreenTest {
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
    // Runs the tour from run at every size; prepare (if any) sets the state the first screen opens
    // on before each run.
    void TourAtEverySize(const std::vector<TourStep>& steps, void (*run)(), const std::string& name,
                         void (*prepare)() = nullptr) {
        for (const TourSize& s : kTourSizes) {
            UseSize(s);
            if (HasFatalFailure()) return;
            if (prepare != nullptr) prepare();
            RunTour(steps, run, name);
        }
    }
};

} // namespace layout_tour
