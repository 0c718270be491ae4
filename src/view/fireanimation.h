// Weapon-fire and explosion animations: a projectile sprite flies along the line from the
// firer to the impact point over the map, then the impact explosion plays there with its sound.
#pragma once
#include "data/recorder.h"
#include <cstdint>

// gFireSound (ui/recorder.h): impact sound of the current shot, 0 = chosen by sprite.

// Two hexes, or (x1 or y1 negative) firing unit -x1 and target unit -y1. exact: impact at the
// target's centre, else scattered around it. weapon: gWeapon slot or -1.
void AnimateWeaponFire(int x1, int y1, int x2, int y2, int exact, int sprite, int weapon);
// 0 nothing to show, 1 an impact without flight, 2 the flight's sprites are started.
int AnimateProjectile(int x1, int y1, int x2, int y2, int exact, int sprite, int weapon, int* impactX,
                      int* impactY);
void AnimateExplosion(int x, int y, int sprite, int count, int spread, int soundAndRun);
// Lines on the map pane between the cell centres of two hexes.
void DrawHexLine(int x1, int y1, int x2, int y2);
void DrawHexLineInColour(int x1, int y1, int x2, int y2, int colour);
