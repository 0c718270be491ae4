// The sprite animation engine's services that the map drawing calls, and the pause requests of
// the screens (animations always run to their end inside the animation loop, so a pause request
// has nothing to hold up).
#pragma once

bool IsAnimationActive();
void RunAnimationLoop();
void RequestAnimationPause();
void RequestAnimationResume();
