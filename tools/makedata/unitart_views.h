// The drawn views of the unit looks: from above (hull and turret frames of the map icons) and
// from the side (the unit pictures, 160 x 80).
#pragma once
#include "art.h"
#include "unitart_paint.h"

ArtImage DrawLookHull(int look, const Paint& p);
ArtImage DrawLookTurret(int look, const Paint& p); // an empty sprite for looks without a turret
ArtImage DrawLookPicture(int look, int scheme);
// A helicopter or aircraft from the side, flying across the sky of a picture.
void DrawAirSide(ArtImage* a, int look, const Paint& p);
