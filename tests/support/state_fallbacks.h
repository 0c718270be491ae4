// Links the weak platform and input fallbacks of the game-state tests (state_fallbacks.cpp).
#pragma once

void LinkStateFallbacks();
