// The MAP GENERATOR screen: every generator setting of the battle's location shown beside the
// map, typed by hand, and maps generated from them until one pleases.
#pragma once

// The settings' rows on the right panel: the first row's top (below the Help button, 85 to 112)
// and the row height.
constexpr int MAPGEN_ROWS_TOP = 114, MAPGEN_ROW_HEIGHT = 10;

void MapGeneratorScreen();
