// Rally and taking cover: the two orders a unit can be given besides moving and firing.
#pragma once
#include <cstdint>

// The unit's leaders try to cut its suppression; announce 1 shows what happens. 1 when a leader
// cut it.
uint8_t AttemptRally(int unit, int announce);
// The unit tries to take cover; force 1 skips the movement-point requirement.
void OrderTakeCover(int unit, int force);
