// Drawing the map: RedrawMapView paints the map pane layer by layer from the game tables;
// CentreViewOnHex moves the view and repaints it with the overview map.
#pragma once
#include <cstdint>

extern uint8_t gShowUnitLabels; // formation labels of the selected command group
extern uint8_t gHideWrecks;     // destroyed units and their wrecks are not drawn
extern uint8_t gShowMapText;    // map text labels
extern uint8_t gShowSmoke;      // the smoke layer

// Paints the map pane for the viewing side (0 or 1; other values show only unhidden things);
// with present set the frame is shown.
void RedrawMapView(int present, int side);
void CentreViewOnHex(int x, int y, int present, int side);
// The unit's map icons by the battle's climate, from the unit-icon table.
void SetUnitMapIcon(int side, int unit);
// The next redraw draws the ground afresh instead of reusing the ground kept from an earlier
// one (the first redraw after a scroll does the same).
void ForgetMapGround();
// The same, and the sprite frames unpacked in earlier redraws are unpacked again: for whoever
// puts terrain pages or unit and object graphics in place other than through the shape cache.
void ForgetMapGraphics();
// The next map redraw also redraws the overview map.
void SetOverviewMapFlag();
// Resource loading's optional pass over the terrain pages of every zoom level (loads nothing).
void PrecacheTerrainShapes();

// Shapes through the shape cache: terrain page of the current zoom level (0..699) and unit and
// object graphics files (0..299); null when absent.
const uint8_t* GetTerrainShape(int page);
const uint8_t* GetIconShape(int file);
