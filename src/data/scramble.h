// The byte-wise transform that keeps PBEM game and tournament files from being read or edited as
// plain game files. It is its own inverse: the same routine scrambles and unscrambles.
#pragma once
#include <cstddef>
#include <cstdint>

enum : int { SCRAMBLE_PBEM = 0, SCRAMBLE_TOURNAMENT = 1 };

extern const uint8_t gScrambleTable[25];

// The byte at a position of the file (counted from 0) of a slot, scrambled or unscrambled.
uint8_t ScrambleByte(uint8_t v, uint32_t position, int slot);
// Applies ScrambleByte to every byte of a file image held in memory.
void ScrambleBuffer(uint8_t* data, size_t size, int slot);
// Rewrites the slot's file scrambled (or unscrambled): the new form goes to a temporary twin that
// replaces the file only when complete. 1 when the file was rewritten, 0 when it could not be
// read or the new copy could not be written (the file is then as it was).
int ScrambleFile(int slot, int kind);
