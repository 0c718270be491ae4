// Menus and buttons.
#pragma once
#include <cstdint>

// Serves the active menus; with takeInput 0 only hover and drawing. Id, 9999 or -1.
int PollMenus(uint8_t takeInput);
// The three mouse-button flags := 0.
int ClearClicks();
