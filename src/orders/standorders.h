// Standing orders of a unit set from the orders phase and the deployment screen: the
// OP FIRE FILTER screen with its overwatch marker, the fire range screen, and the rally point
// screen of the formations with its marker.
#pragma once
#include <cstdint>

// Puts the unit's overwatch marker (its plan marker) on the hex for the side of the unit's map
// record, seen only by that side; a hex with x or y below 1, or off the map, takes it off.
void PlaceOverwatchMarker(int unit, int x, int y);
// Edits the op-fire filters of the side's units one after another; always 1.
int RunOpFireFilterScreen(int unit);
// Sets how far the unit (or its formation) reacts with opportunity fire.
void RunFireRangeScreen(int unit);

// Puts the rally marker on the hex for the unit's side, seen only by that side; a hex with x or
// y below 1, or off the map, takes it off.
void PlaceRallyMarker(int unit, int x, int y);
// The unit standing for the previous formation of the unit's map side that has a unit on the
// map, wrapping to the highest one; the side's first unit when there is none.
int PreviousFormationHQ(int unit);
// Walks the side's formations setting their rally hexes; on return the unit variable holds the
// first unit of the formation shown last, which also becomes the orders phase's current unit.
void RunSetRallyPointScreen(int16_t* unit);
