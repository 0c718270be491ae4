// Direct fire at soft targets: infantry, guns and soft vehicles.
#pragma once

// Resolves one weapon slot of the firer against the soft target unit: the round, the shown hit
// chance with the soft-target adjustments, one roll per shot, suppression from hits and near
// misses, the casualties and the round's blast. An aircraft's bombs make a bombing pass first;
// an anti-radar missile may knock out the target's radar instead.
void FireAtSoftTarget(int firer, int slot, int target);
