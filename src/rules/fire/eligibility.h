// What may shoot at what: soft and hard targets.
#pragma once
#include <cstdint>

// A unit slot or hex order word: true for a hex order (above 1000) and for targets resolved as
// casualties rather than against armour.
bool IsSoftTarget(int16_t target);
