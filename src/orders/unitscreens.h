// The screens the orders phase opens on one unit: the TARGET list of the enemies it can hit and
// the choice of a single weapon, an observer's NLOS missile mission from a friendly launcher, the
// load and unload screen and the unit information page.
#pragma once
#include <cstdint>

#include "data/records.h"
#include "orders/unitpanel.h"

// The current unit's targets sorted by increasing range, ended by -1.
extern int16_t gTargetList[MAX_UNITS];

// Fills gTargetList with the enemies the unit sees and can hit (a sniper also lists an enemy
// demolition charge it does not see), nearest first; a seen enemy it cannot hit is dropped from
// its spotting row. A slot outside the units in play leaves the list alone.
void BuildTargetList(int unit);
// The TARGET screen: steps through the list, sets the chosen unit as the direct-fire target
// (and fires at once with f). The unit's order and fire range change when a target is chosen.
void RunTargetScreen(int unit, int currentOrder);
// The hex line from the unit to the target on the map pane, presented.
void DrawTargetLine(int unit, int target);
// The box listing the unit's four weapon slots for firing one alone; the caller reads the key.
void ShowWeaponChoice(int unit);

// Fills gTargetList with every enemy on the map the observer's side knows of (no demolition
// charges, nothing hidden), nearest to the observer first.
void BuildNlosTargetList(int observer);
// The NLOS TARGETING screen: the target selected last, -1 without a target, -2 without a free
// NLOS firer.
int RunNlosTargeting(int observer);

// Unloads a carrier's passengers at once, or loads the unit with the one clicked; the unit that
// should become current (the carrier after loading, the last passenger out after unloading, the
// unit itself otherwise), or the unloading's refusal code (-2, -3).
int RunLoadUnloadScreen(int unit);

// The information page of one unit in use; 1 when an altitude button acted during the visit.
int RunUnitInfoScreen(int unit);
