// Smoke and fire on the map: smoke levels of the hexes, burning hexes and their graphics.
#pragma once

// Adds smoke to the hex (0 only refreshes its graphic); nothing on the first or last column.
void AddSmokeToHex(int x, int y, int amount);
