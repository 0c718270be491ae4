// The beach strip of an amphibious battle: half the map becomes sea, a strip of sand with a
// wandering shore runs down the middle, the shallows in front of it widen, and the map becomes
// a beach map.
#pragma once
#include <cstdint>

// side below 0: the sea lies on the assaulting side's map edge; 0: on the left half; above 0:
// on the right half.
void MakeBeach(int16_t side);
