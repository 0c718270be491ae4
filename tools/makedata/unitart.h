// Unit graphics (icon%4.4d.shp of the unit looks, soldier figures, crews, parachutes, the fixed
// icon rows, emblem objective flags 96 and ID tags 97/98) and the unit pictures pm%5.5d.lbm.
#pragma once

int GenerateUnitGraphics(const char* outDir);
// Notes a unit picture an order of battle names; the unit graphics write the pictures noted.
void RecordUnitPicture(int number);
