// Terrain painters: each turns one hex into one kind of ground at the hex's own hill level,
// laying a random graphic of the ground's type and setting the hex's flags, height, obstacle
// height and density; shared by the map editor's tools and the generator's passes. Also the
// two routines that choose a generated map's regional base terrain.
#pragma once
#include <cstdint>

// Type of the family whose level-0 id is family at hill level 0..15.
int FamilyTypeAtLevel(int family, int level);

void PaintSnowHex(int x, int y, int family); // 153 light snow, anything else snowdrifts
void PaintImpassableHex(int x, int y);
void PaintVolcanicSandHex(int x, int y);
void PaintRedSandHex(int x, int y);
void PaintGreySandHex(int x, int y);
void PaintBareEarthHex(int x, int y);
void PaintBeachSandHex(int x, int y);
void PaintRedEarthHex(int x, int y);
void PaintForestFloorHex(int x, int y);
void PaintShortGrassHex(int x, int y);
void PaintShortGrassHex2(int x, int y);
void PaintBrickPavingHex(int x, int y);
void PaintStonePavingHex(int x, int y);
// Bare hill of level 4..15 (higher codes give 15); only the graphic and type change.
void PaintHighHillHex(int x, int y, int levelCode);
// Rough ground; the graphic changes only for the rough families 5, 22, 32, 366 and 434.
void PaintRoughHex(int x, int y, int family);
void PaintClearHex(int x, int y);
void PaintGrassHex(int x, int y);
void PaintMeadowHex(int x, int y); // the ground under the generator's fields
void PaintLakeHex(int x, int y);   // ends with the whole-map fix-ups
// The lake painter without the fix-ups, for a pass that fixes the map up itself afterwards.
void PaintLakeHexOnly(int x, int y);
void PaintMarshHex(int x, int y);
void PaintMudHex(int x, int y);
void PaintFieldHex(int fieldType, int x, int y);
// Hill ground of hill level L + 1 (L 0..14) with a chance of rough from the hill setting n; the
// caller sets the height.
void PaintHillHex(int L, int x, int y, int n);
// Whether the hex is dry ground low enough for a hill of top level k to start on.
bool IsHexLowGround(int x, int y, int k);

// The desert locations whose ground is red sand and earth, and those of grey sand.
bool IsRedDesertLocation(int location);
bool IsGreyDesertLocation(int location);
// The rough type of the walk and terrace passes for the battle's climate and location: in the
// desert off the red sand, 366 when a draw of RandomBelow(99) reaches desertBound, else 32.
int ChooseRegionRoughType(int desertBound);

void RefineDesertBaseTerrain();
void RefineSummerBaseTerrain();
