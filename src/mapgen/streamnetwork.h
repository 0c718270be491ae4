// The generator's stream network: streams that wander in from a map edge, may fork once, end in
// a pond where they meet another stream, and drop swamp patches on their way; on a crossing map
// whose river is made of streams, the two streams that the widening turns into the river.
#pragma once
#include <cstdint>

// level is the generator's streams setting; below 1 nothing is drawn.
void BuildStreamNetwork(int16_t level);
