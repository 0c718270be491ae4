// Four small services of the computer's battle preparation: demolition charges on bridges, roads,
// railways and fords of the own half; a carrier paired with (and at deployment loaded with) the
// nearest fitting infantry; a defender's hidden forward outpost on the enemy's likely approach;
// and a unit made a reinforcement with its arrival turn and hex.
#pragma once

void PlaceDemolitionCharges(int side);
bool TryDemolitionHex(int unit, int x, int y);
void PlaceDemolitionFallback(int unit);
// Another unit of class 134 (of either side) stands on the hex.
bool DemolitionUnitAt(int unit, int x, int y);
void AssignCarrier(int carrier, int side);
// For the defending side gOrdersSide.
void PlaceForwardOutpost();
void SetUnitEntry(int unit, int x, int y, int turn);
