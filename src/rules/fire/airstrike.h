// Air strikes and airborne landings.
#pragma once
#include <cstdint>

// 1 while an artillery or air strike is being resolved.
extern uint8_t gStrikeInProgress;
