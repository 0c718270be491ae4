// Nation flags: the flag buttons of battle.shp (kind-1 emblem numbers), the large emblems of
// Icon0095.shp (kind-3 numbers, also the map's objective flags), drawn from one design table.
#pragma once
#include "art.h"

// Draws the flag of a kind-1 or kind-3 emblem number into the box; returns 0, or -1 when the
// number names no nation (the box is then left as it was).
int PaintFlagForButton(ArtImage* image, int x, int y, int w, int h, int kind1Number);
int PaintFlagForEmblem(ArtImage* image, int x, int y, int w, int h, int kind3Number);
// The large emblem frame (a small flag on a staff, 30 x 16, centred hot spot) of a kind-3 number 0..132.
ArtImage MakeNationEmblem(int kind3Number);
// Whether a kind-1 number is a flag button group of battle.shp.
int IsFlagButtonNumber(int kind1Number);
// Puts the five frames of every flag button group into the frames of battle.shp.
void PutFlagButtons(std::vector<ArtImage>* frames);
