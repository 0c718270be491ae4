// The map of a new battle from its location's preset rows.
#pragma once

// Copies the location's preset values into the generator's settings and generates the map
// (GenerateRandomMap with the location's eight terrain parameters; it places the objectives).
void GenerateMapFromPreset(int location);
