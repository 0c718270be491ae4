// The stored-map list screen of a new battle.
#pragma once

// Lets the player choose a stored map and loads it.
void RunLoadMapList();
