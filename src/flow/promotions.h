// Formations, promotions and experience after a battle: keeping formations and units
// consistent, announcing leader promotions and improved units, resetting fire ranges.
#pragma once
#include "data/formations.h"

// RenumberFormations: data/formations.h.
// Shows a leader's promotion (kind 1); a replacement (kind 2) shows nothing. A unit above 199
// means none is given and the formation is shown.
void ShowLeaderChange(int leader, int formation, int unit, int kind);
// Shows a unit that gained experience, with its new rating and badge.
void ShowUnitImproved(int unit);
// Fire ranges from each unit's first weapon, rally points and opportunity-fire filters cleared.
void ResetFireRanges();
