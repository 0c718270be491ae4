// Casualties on soft targets and what a loss does to the units around it.
#pragma once

// The shock of a unit's loss on the morale of the units near it.
void SpreadMoraleShock(int unit);
