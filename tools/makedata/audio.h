// Sample buffers, synthesis building blocks and the WAV writer shared by the effects and the music.
#pragma once
#include "makedata.h"
#include <vector>

inline constexpr int AUDIO_RATE = 22050;

using Samples = std::vector<float>;

Samples MakeSamples(double seconds);
void MixInto(Samples* target, const Samples& source, double atSeconds, double gain);
// Scales the peak to the given level (0..1); a silent buffer stays silent.
void NormaliseSamples(Samples* samples, double peak);
// 16-bit mono PCM WAV; 0 = written.
int WriteWavFile(const char* outDir, const char* relPath, const Samples& samples);
// Sine from a shared table (phase in cycles).
float TableSine(double phase);
