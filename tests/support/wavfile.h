// Small WAV files for the sound tests: 16-bit mono PCM at 8000 samples a second.
#pragma once
#include <cstdint>
#include <string>

// A tone of the given length, as the bytes of a WAV file.
std::string MakeWav(uint32_t milliseconds);
