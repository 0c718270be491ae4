// Map overlays: objective flags, dug-in markers and unit ID tags on the map.
#pragma once

// Places the ID tag (gLoc 4221 + u) of every unit on the map on its hex, removes the others.
void PlaceUnitIdTags();
