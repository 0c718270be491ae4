// Where a round strikes a unit: the part (hull, turret, top) and face, the angle it meets the
// armour at, the quick test against the weakest plate, and whether a unit is in cover.
#pragma once
#include <cstdint>

enum : int { HIT_PART_HULL = 0, HIT_PART_TURRET = 1, HIT_PART_TOP = 2 };
enum : int {
    HIT_FACE_FRONT = 0,
    HIT_FACE_SIDE = 1,
    HIT_FACE_REAR = 2,
    HIT_FACE_OTHER_SIDE = 3,
    HIT_FACE_TOP = 4
};

// Rolls the struck part (written to part) and returns the face 0..4; indirect is non-zero for
// area hits. Draws RollDie(90), then RandomBelow(100), then what the rules reach.
int RollHitLocation(int target, int firer, int* part, int indirect);
// The angle in degrees 0..180 at which a round from the firer meets the face of the part.
int ComputeHitAngle(int target, int firer, int face, int part);
// Whether a round's penetration, a little raised, beats the target's weakest plate.
bool PenetratesWeakestArmour(int weapon, int range, int kind, int firer, int target);
// Whether the unit is in cover against the observer: dug in, or standing still in buildings,
// rough ground or well above the observer.
bool IsInCover(int unit, int observer);
