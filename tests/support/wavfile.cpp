// Small WAV files for the sound tests.
#include "support/wavfile.h"

#include <cmath>

namespace {

void Put16(std::string& out, uint16_t v) {
    out.append({(char)(v & 0xFF), (char)(v >> 8)});
}

void Put32(std::string& out, uint32_t v) {
    Put16(out, (uint16_t)(v & 0xFFFF));
    Put16(out, (uint16_t)(v >> 16));
}

} // namespace

std::string MakeWav(uint32_t milliseconds) {
    uint32_t samples = 8 * milliseconds;
    std::string wav = "RIFF";
    Put32(wav, 36 + samples * 2);
    wav += "WAVEfmt ";
    Put32(wav, 16);
    Put16(wav, 1);     // PCM
    Put16(wav, 1);     // mono
    Put32(wav, 8000);  // samples a second
    Put32(wav, 16000); // bytes a second
    Put16(wav, 2);     // bytes a frame
    Put16(wav, 16);    // bits a sample
    wav += "data";
    Put32(wav, samples * 2);
    for (uint32_t i = 0; i < samples; i++)
        Put16(wav, (uint16_t)(int16_t)(8000 * sin(i * 0.3)));
    return wav;
}
