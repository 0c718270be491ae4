// Silhouettes and landscapes shared by the decoration pictures and the splash picture.
#pragma once
#include "art.h"

// Silhouettes standing on the ground line y, left end at x, in units of `size` pixels.
void DrawTankSilhouette(ArtImage* image, int x, int y, int size, int colour);
void DrawTruckSilhouette(ArtImage* image, int x, int y, int size, int colour);
void DrawGunSilhouette(ArtImage* image, int x, int y, int size, int colour);
void DrawSoldierSilhouette(ArtImage* image, int x, int y, int size, int colour);
void DrawHelicopterSilhouette(ArtImage* image, int x, int y, int size, int colour); // y: body centre
void DrawJetSilhouette(ArtImage* image, int x, int y, int size, int colour);        // y: body centre
void DrawPineSilhouette(ArtImage* image, int x, int y, int size, int colour);
void DrawPalmSilhouette(ArtImage* image, int x, int y, int size, int colour);
void DrawHouseSilhouette(ArtImage* image, int x, int y, int size, int colour);
// A rolling ridge from x 0 to the image width around baseY, filled down to the bottom.
void DrawRidge(ArtImage* image, int baseY, int amplitude, double frequency, double phase, int colour);
