// The MAP GENERATOR screen: every generator setting of the battle's location shown beside the
// map, typed by hand, and maps generated from them until one pleases.
#pragma once

void MapGeneratorScreen();
