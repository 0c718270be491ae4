// Sound effects: effect numbers 0..255 named by the sound list.
#pragma once
#include <cstdint>

int PlaySoundEffect(int n); // 1 = a file was handed to a slot
