// Generators of the battlefield art: every terrain page at the six zoom levels, the map object
// and explosion icon files, and the projectile sprites.
#pragma once

int GenerateTerrainPages(const char* outDir);     // "graphics/ter%2.2dz%1.1d.shp", pages 0..97
int GenerateObjectIcons(const char* outDir);      // "graphics/icon0014.shp", 0015, 0018, 0064
int GenerateAnimationSprites(const char* outDir); // "graphics/anim0000.shp"

// Number of frames written on a terrain page (0 for a page not in use).
int TerrainPageFrameCount(int page);
constexpr int kTerrainPagesInUse = 98;
