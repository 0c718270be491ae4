// Shared set-up of the map view picture tests: a temporary game folder linked to the generated
// game data, a 1024 x 768 headless screen with the game's resources loaded, and the map pane of
// the last presented frame written as a PNG file.
#pragma once
#include <string>

namespace map_shots {

// Enters a fresh game folder and loads the resources (gtest assertions on failure); folder and
// previous receive the new and the old working folder.
void EnterShotsFolder(std::string* folder, std::string* previous);
// Frees what EnterShotsFolder loaded, resets the game tables and goes back to the old folder.
void LeaveShotsFolder(const std::string& folder, const std::string& previous);
// Clears the font and shape pointers that point into the arena once the resources are freed,
// so that nothing the next test runs draws with them.
void ForgetFreedResources();
// Pixels of the drawing window outside the map pane that are not the backdrop colour.
int CountPixelsOutsideMapPane(int backdrop);
// The map pane of the last presented frame as a PNG file; 0 when written.
int WriteMapPanePng(const char* path);

} // namespace map_shots
