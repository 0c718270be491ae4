// Waiting for the player: a key or a mouse click ends the wait, with the window kept alive
// (built with the splash player).
#pragma once
#include "shell/intro.h"
