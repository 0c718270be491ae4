// What the terrain page generators share: the look of each ground, and the page drawers that
// terrain_pages.cpp calls for each page and zoom level.
#pragma once
#include "terrainart.h"
#include <vector>

// Looks of whole-hex ground.
enum GroundLook : int {
    kLookGrass,
    kLookMeadow,
    kLookDryGrass,
    kLookRough,
    kLookField,
    kLookWheat,
    kLookTilled,
    kLookStubble,
    kLookPaddy,
    kLookSwamp,
    kLookMarsh,
    kLookDriedSwamp,
    kLookWetGround,
    kLookEarth,
    kLookDarkEarth,
    kLookMud,
    kLookSand,
    kLookDesert,
    kLookRedDesert,
    kLookGravelDesert,
    kLookDesertRough,
    kLookRedRough,
    kLookGreyRough,
    kLookSnow,
    kLookSnowRough,
    kLookSnowField,
    kLookLightSnow,
    kLookFieldSnow,
    kLookIce,
    kLookWater,
    kLookOpenWater,
    kLookShallow,
    kLookFrozenShallow,
    kLookBorder,
    kLookBrick,
    kLookCobbles,
    kLookHeath,
    kLookSavannah,
    kLookDormant,
    kLookScrub,
    kLookSoftSand,
    kLookSteppe,
    kLookYoungCrop,
    kLookCount
};

// Builds every table the ground drawers fill on first use (colour ramps, edge bands and
// textures), so that pages can then be drawn side by side.
void PrepareGroundArt();
// Whole-hex variant (opaque over the hex mask) and edge graphic for arc 0..30.
ArtImage DrawGroundVariant(int look, int zoom, int variant, bool hill);
ArtImage DrawGroundEdge(int look, int zoom, int arc, bool hill);

// Line pages: stream, frozen stream, hedgerow, trench (frames 0..22), stream mouths (opaque,
// frames 0..22), roads and rails (frames 0..103).
enum LineLook : int {
    kLineStream,
    kLineFrozenStream,
    kLineHedge,
    kLineHedgeWinter,
    kLineTrench,
    kLineTrenchWinter,
    kLineTrenchDesert
};
ArtImage DrawWaterPiece(int look, int zoom, int frame);
ArtImage DrawStreamMouth(bool frozen, int zoom, int frame);
ArtImage DrawRoadFrame(bool rail, int zoom, int frame);
// Directions (bit 1 << d) that the water piece in frame 0..22 joins.
int WaterFrameJoins(int frame);

// Object pages.
enum TreeLook : int { kTreesSummer, kTreesWinter, kTreesDesert, kTreesCold, kTreesAutumn };
ArtImage DrawTreeFrame(int look, int zoom, int frame);
enum OrchardLook : int { kOrchardDry, kOrchardCold, kOrchardSummer };
ArtImage DrawOrchardFrame(int look, int zoom, int frame);
ArtImage DrawHouseFrame(bool middleEast, int zoom, int frame);
ArtImage DrawBuildingFrame(bool stone, int zoom, int frame);
ArtImage DrawSmokeFrame(int zoom, int frame);
ArtImage DrawCursorFrame(int zoom, int frame);
