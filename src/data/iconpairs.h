// The unit-icon table: for each map icon number the hull graphic and the turret graphic (-1 none)
// that the map draws for a unit, and the numbering of the generated unit graphics and pictures.
// A unit graphic code c is frame (c + 1) % 100 of "icon%4.4d.shp" number (c + 1) / 100; the
// generated codes never end in 99.
#pragma once
#include <array>
#include <cstdint>

#include "data/unitlooks.h"

constexpr int kIconPairCount = 8384;

struct IconPair {
    int16_t hull;
    int16_t turret;
};

// Icon number -> {hull graphic, turret graphic}; rows no unit uses hold {-1, -1}.
extern const std::array<IconPair, kIconPairCount> gIconPair;
// The pair of an icon number; {-1, -1} outside 0..8383.
IconPair GetIconPair(int icon);

// Generated unit graphics: look 0..kUnitLooks-1 (data/unitlooks.h), colour scheme
// 0..kUnitSchemes-1 (0 green, 1 olive, 2 sand, 3 grey, 4 winter white, 5 jungle).
constexpr int kUnitLooks = L_LOOK_COUNT;
constexpr int kUnitSchemes = 6;
constexpr int kFirstUnitIcon = 100;
constexpr int kFirstUnitGraphicFile = 100;
constexpr int kFirstUnitPicture = 2000;

int UnitIconNumber(int look, int scheme);    // icon number of gIconPair
int UnitHullGraphic(int look, int scheme);   // graphic code
int UnitTurretGraphic(int look, int scheme); // graphic code, -1 for looks without a turret
int UnitPictureNumber(int look, int scheme); // pm%5.5d.lbm number
bool UnitLookHasTurret(int look);
// Looks drawn as soldier figures (graphic codes of figure style 0): men on foot.
bool UnitLookIsFigure(int look);
