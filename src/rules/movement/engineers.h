// Engineers: the unit classes that clear obstacles and deal with demolition charges.
#pragma once

// The unit's class is an engineer class (a bad slot is not).
bool IsEngineerClass(int unit);
// The unit may act as the spotter of an artillery mission.
bool CanCallArtillery(int unit);
// After the turn end's fresh look: the unit may find hidden enemy minefields and demolition
// charges near it.
void DetectHiddenObstacles(int unit);
// The side's engineers try to clear visible enemy demolition charges on or in front of their hex.
void ClearDemolitions(int side);
