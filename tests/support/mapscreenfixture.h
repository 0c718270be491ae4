// The headless map screen that the orders-phase and deployment screen tests run their screens on:
// a temporary game folder with plain button shapes, the arena, a 640 x 480 screen with the default
// zoom and the overview map on, no fonts, no menus, no tooltips and the orders-phase state reset.
#pragma once
#include <string>

namespace map_screen_test {

// Makes the folder (from the pattern, e.g. "/tmp/zkordersXXXXXX") and enters it; folder and
// previous get the new and the old working folder. Call from SetUp; it may fail the test.
void EnterMapScreenFolder(const char* pattern, std::string* folder, std::string* previous);
// Everything back as it was: menus, tooltips, orders state, shapes, windows, the shape cache, the
// arena, and the folder left and removed.
void LeaveMapScreenFolder(const std::string& folder, const std::string& previous);

} // namespace map_screen_test
