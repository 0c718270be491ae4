// Engineers: the unit classes that clear obstacles and deal with demolition charges.
#pragma once

// The unit's class is an engineer class (a bad slot is not).
bool IsEngineerClass(int unit);
// The unit may act as the spotter of an artillery mission.
bool CanCallArtillery(int unit);
