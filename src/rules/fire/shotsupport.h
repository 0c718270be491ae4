// Small pieces that the fire at soft and at hard targets share: the class groups of firers and
// targets, the help-line and message-panel lines of a shot, and the impact picture.
#pragma once
#include <cstdint>
#include "data/records.h"

// Who fires what at whom in one shot, and where it flies from and strikes.
struct ShotParties {
    ShotParties(int f, int k, int t);
    int firer, slot, target, weapon;
    int kind;
    int ox, oy;             // origin of the shot: the firer's hex, or the target's after a bombing pass
    int ix, iy;             // impact hex: the target's, or where a stray round came down
    int R = 0;              // range from the origin
    int C = 0;              // hit chance
    bool firstShot = false; // the first shot of the fire order
    bool onTarget = true;   // the round struck the target unit
};

// Fixed-wing aircraft that attack ground targets (and may make a bombing pass).
bool IsFixedWingAttackClass(int unitClass);
// Every fixed-wing aircraft class.
bool IsFixedWingClass(int unitClass);
// Aircraft that strafe: a burst of their AP rounds per shot, fired from the air attack height.
bool IsStrafingAircraftClass(int unitClass);
// Unit classes whose class mobility is air.
bool IsAirMobilityClass(int unitClass);
// Fixed-wing strike aircraft whose attack run fires from the air attack height.
bool IsStrikeJetClass(int unitClass);

// The help line shows the weapon being fired ("using" for weapons of reach 0 or 1).
void ShowWeaponOnHelpLine(const WeaponRec& weapon);
// The help line shows the hit chance rolled against, with the panic mark when the firer panicked.
void ShowHitChanceOnHelpLine(int chance, bool panicked);
// A message of one line on the cleared message panel in colour 14, shown at once.
void ShowFireMessage(int x, int y, const char* format, const char* name);
// The same with a number in place of the name.
void ShowFireNumber(int x, int y, const char* format, int value);
// The sprite of a round's impact by the weapon.
int ImpactPicture(const WeaponRec& weapon);
// The hex one step ahead of the aircraft for its bombing pass; false when that hex lies off the map.
bool BombingPassHex(int unit, int* x, int* y);
