// Sample buffers and the 16-bit PCM WAV writer.
// Synthesis loops run millions of samples: optimise them even in debug builds.
#pragma GCC optimize("O2")
#include "audio.h"
#include <cmath>
#include <cstring>

namespace {
const int kSineSize = 4096;
// The extra entry closes the cycle, giving index 4095 a right-hand neighbour to interpolate
// towards.
float gSine[kSineSize + 1];
bool gSineReady;

// Lowest byte first, as WAV requires: 22050 (0x5622) in four bytes becomes 22 56 00 00.
void PutLe(std::vector<uint8_t>* out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; i++)
        out->push_back((uint8_t)(value >> (8 * i)));
}
} // namespace

float TableSine(double phase) {
    if (!gSineReady) {
        for (int i = 0; i <= kSineSize; i++)
            gSine[i] = (float)std::sin(2.0 * M_PI * i / kSineSize);
        gSineReady = true;
    }
    // Subtracting the floor wraps phases of any sign into one cycle: -0.25 becomes 0.75, table
    // position 3072, which gives -1.
    double f = phase - std::floor(phase);
    double position = f * kSineSize;
    int i = (int)position;
    float t = (float)(position - i);
    return gSine[i] + (gSine[i + 1] - gSine[i]) * t;
}

Samples MakeSamples(double seconds) {
    return Samples((size_t)(seconds * AUDIO_RATE + 0.5), 0.0f);
}

void MixInto(Samples* target, const Samples& source, double atSeconds, double gain) {
    // Rounds to the nearest sample, as MakeSamples does. Source samples past the end of the target
    // are dropped; the target never grows. Sums may exceed 1 here, so levels are settled later by
    // NormaliseSamples or the clamp in WriteWavFile.
    size_t start = (size_t)(atSeconds * AUDIO_RATE + 0.5);
    if (start >= target->size()) return;
    size_t count = source.size();
    if (start + count > target->size()) count = target->size() - start;
    for (size_t i = 0; i < count; i++)
        (*target)[start + i] += (float)(source[i] * gain);
}

void NormaliseSamples(Samples* samples, double peak) {
    float most = 0;
    for (float s : *samples)
        most = std::fmax(most, std::fabs(s));
    // Near silence is left alone, as dividing by such a peak would blow up noise or divide by
    // zero. Otherwise quiet buffers are raised too: a peak of 0.25 brought to 0.75 scales by 3.
    if (most <= 1e-9f) return;
    float scale = (float)(peak / most);
    for (float& s : *samples)
        s *= scale;
}

int WriteWavFile(const char* outDir, const char* relPath, const Samples& samples) {
    std::vector<uint8_t> out;
    uint32_t dataBytes = (uint32_t)(samples.size() * 2);
    out.reserve(44 + dataBytes);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own first 8 bytes: 100 samples make 200 data bytes, a size of
    // 236 and a file of 244.
    PutLe(&out, 36 + dataBytes, 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutLe(&out, 16, 4);
    PutLe(&out, 1, 2); // PCM
    PutLe(&out, 1, 2); // mono
    PutLe(&out, AUDIO_RATE, 4);
    PutLe(&out, AUDIO_RATE * 2, 4); // bytes per second
    PutLe(&out, 2, 2);              // block align
    PutLe(&out, 16, 2);             // bits per sample
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    PutLe(&out, dataBytes, 4);
    size_t at = out.size();
    out.resize(at + dataBytes);
    for (float s : samples) {
        // Clamping comes before scaling because a larger value would wrap round in 16 bits and be
        // heard as a click.
        float clipped = s > 1.0f ? 1.0f : (s < -1.0f ? -1.0f : s);
        uint16_t value = (uint16_t)(int16_t)std::lrint(clipped * 32767.0f);
        out[at++] = (uint8_t)value;
        out[at++] = (uint8_t)(value >> 8);
    }
    return WriteDataFile(outDir, relPath, out.data(), out.size());
}
