// Small painters shared by the line drawers, the generator's passes and the map editor: bank
// ground beside a new stream, taking a building off a hex, and four painters that lay one ground
// family at the hex's own hill level.
#pragma once

// Smoke level 0 and no smoke, stream, road, pavement or field piece on the hex.
void ClearOverlays(int x, int y);
// No stream, field, pavement or road piece on the hex.
void ClearLinePieces(int x, int y);
// A base tile of type t and the type in gTerId.
void LayGround(int x, int y, int type);

// Bank ground of type s round (x, y); p is the caller's swamp type and r its rough type.
void ScatterBankTerrain(int x, int y, int s, int p, int r);
void ClearHexBuilding(int x, int y);
void PaintScrubGroundHex(int x, int y);
void PaintMudGroundHex(int x, int y);
void PaintLightGroundHex(int x, int y, int kind); // kind 2 very light snow, 3 scrub grass
void PaintWoodlandGroundHex(int x, int y);
