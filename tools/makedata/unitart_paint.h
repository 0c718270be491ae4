// The paints and the small drawing steps the unit graphics are made of: the colours of a
// colour scheme, dark rims that keep a sprite readable on every ground, tracks, wheels, barrels
// and rotors seen from above and from the side.
#pragma once
#include <vector>

#include "art.h"

// Colour schemes: 0 green, 1 olive, 2 sand, 3 grey, 4 winter white, 5 jungle.
struct Paint {
    int base, light, dark, deep, rim, track, metal, glass, camo;
};
Paint SchemePaint(int scheme);
// The game palette colour nearest to an RGB colour, within the art ramps.
int ArtColour(int r, int g, int b);

constexpr int kSpriteSize = 40;
// A transparent sprite with its drawing origin in the middle.
ArtImage MakeSprite(int size = kSpriteSize);
// A one-pixel rim in the colour around every drawn pixel (pixels next to transparent ones).
void AddRim(ArtImage* image, int colour);

// Seen from above, facing east, centred on (cx, cy).
void TopBox(ArtImage* a, int cx, int cy, int len, int wid, const Paint& p); // lit top, dark sides
void TopTracks(ArtImage* a, int cx, int cy, int len, int wid, int trackWidth, const Paint& p);
void TopWheels(ArtImage* a, int cx, int cy, int len, int wid, int axles, const Paint& p);
void TopBarrel(ArtImage* a, int x, int y, int len, int thick, const Paint& p, bool muzzleBrake);
void TopRotor(ArtImage* a, int cx, int cy, int radius, int blades, const Paint& p);
void TopPolygon(ArtImage* a, const std::vector<int>& points, int colour, int edge);

// Seen from the left side, facing east (right), on the ground line y.
void SideTrackRun(ArtImage* a, int x, int y, int len, int wheels, int radius, int rollers, const Paint& p);
void SideWheelSet(ArtImage* a, int x, int y, int len, int wheels, int radius, const Paint& p);
void SidePolygon(ArtImage* a, const std::vector<int>& points, const Paint& p); // filled, lit top edge
void SideBarrel(ArtImage* a, int x, int y, int len, int thick, int rise, const Paint& p, bool muzzleBrake);
void SideShadow(ArtImage* a, int x, int y, int len); // soft dark ellipse under a vehicle
// Blotches of the darker camouflage colour over the pixels already drawn in the base colour.
void Camouflage(ArtImage* a, const Paint& p, int seed);
