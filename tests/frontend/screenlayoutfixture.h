// The fixture of the front end's layout tours, shared by every tour of the program (a test suite
// has one fixture): a tour run at every screen size, from the main menu or from a screen of its own.
#pragma once
#include <string>
#include <vector>

#include "shell/mainmenu.h"
#include "support/layoutfixture.h"
#include "ui/screen.h"

namespace screen_test {

class ScreenLayout : public layout_tour::LayoutTourTest {
  protected:
    void Tour(const std::vector<layout_tour::TourStep>& steps, void (*run)(), const std::string& name) {
        TourAtEverySize(steps, run, name);
    }
    void Tour(const std::vector<layout_tour::TourStep>& steps, const std::string& name) {
        TourAtEverySize(steps, RunMainMenu, name);
    }
};

} // namespace screen_test
