// Line of sight and visibility: how far a unit can see, whether a sight line to a hex or a unit is
// clear, and, for a target still hidden, whether the observer picks it out (its detection value
// against the target's concealment value). Also the eye height of a unit and the flying height of
// helicopters.
//
// Observer o spots target t when DetectionValue(o, t) >= ConcealmentValue(o, t) and
// LineOfSightRange(o, t, VisibilityRange(o)) < 999.
#pragma once
#include <cstdint>
#include "data/locations.h"

// The larger of the battle's visibility and the unit's own vision, in hexes.
int VisibilityRange(int unit);
// The budget a sight line of the unit may spend on smoke and obstacles: the larger of the battle's
// visibility + 1 and the unit's vision, at most 30.
int SightBudget(int unit);
// Vision of 40 or more, or fire control of 100 or more against a unit that flies.
bool HasAdvancedVision(int observer, int target);
// The eye height of a unit for sight lines: an aircraft's own height, else its hex's height + 3;
// 0 for a unit slot not counted or a unit off the map.
int UnitSightHeight(int unit);

// Range in hexes at which the observer sees the target, 0 for the same hex, 999 when not seen.
// A target of 0 or more is a unit (y unused); a negative target means the hex (|target|, |y|).
// An observer or target off the map is never seen.
int LineOfSightRange(int observer, int target, int y);
// True when LineOfSightRange(observer, target, .) is 999 by distance alone: the unit target lies
// beyond the observer's visibility range and is no aircraft that the observer's radar reaches.
bool IsBeyondSightRange(int observer, int target);

// Detection value of the observer against the target unit. Raises the observer's hexesMovedLast
// to this turn's hexesMoved.
int32_t DetectionValue(int observer, int target);
// Concealment value of the target unit against the observer: 0 for a target already seen.
// Raises the target's hexesMovedLast to this turn's hexesMoved while the target is hidden.
int32_t ConcealmentValue(int observer, int target);
// The writes that DetectionValue and then ConcealmentValue of the pair make, without working out
// either value: for pairs already known to be out of sight.
void TouchSightPair(int observer, int target);

// SetHelicopterAltitude: data/locations.h.
