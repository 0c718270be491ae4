// Victory objectives of a new battle: the 21 objective hexes with their values and starting
// owners, as three clusters in the defender's part of the map, a scatter over it, or for a
// meeting engagement three clusters in the middle or a line across the map.
#pragma once

// Places all 21 objectives (and resets the pre-registered artillery targets of both sides).
void PlaceVictoryObjectives();
// The meeting-engagement layouts (both sides advance).
void PlaceMeetingObjectives();
// The scatter layout over the defender's part of the map.
void PlaceScatteredObjectives();
