// Unit graphics (icon%4.4d.shp of the unit looks, soldier figures, crews, parachutes, the fixed
// icon rows, emblem objective flags 96 and ID tags 97/98) and the unit pictures pm%5.5d.lbm.
#pragma once

int GenerateUnitGraphics(const char* outDir);
// The drawn look (the numbering of the unit graphics and pictures) of a unit look.
int ArtLookOf(int look);
