// Music tracks track01..track09.wav: short compositions made by a small seeded sequencer,
// marches (brass melody, bass, snare and bass drum) and calm tunes (pads, bells, flute)
// over fixed chord progressions, with a light echo for space.
// Synthesis loops run millions of samples: optimise them even in debug builds.
#pragma GCC optimize("O2")
#include "audio.h"
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// Renders nine tracks from the plans in kTracks, one at a time in memory, and writes each as a WAV
// file. ComposeTrack builds its voices, draws two melodic phrases from the track's seed, then adds
// melody, chords, bass and either drums or an arpeggio into one buffer. PlayNote and PlayDrum add
// to what is already there, so parts may overlap freely. Echo and fade work on the finished mix
// and must come last. Phrases and drum noise share one random stream, so an extra draw changes
// whatever is drawn after it in that track.
const int kTableSize = 2048;

struct Voice {
    // The extra entry repeats the start of the wave, so interpolation from the last step, 2047,
    // can read table[2048].
    float table[kTableSize + 1];
    // Attack, decayTau and release are in seconds; sustain is a level relative to the peak of 1.
    double attack, decayTau, sustain, release;
    bool percussive; // decays freely instead of holding a sustain level
};

// Sums sine partials into one cycle, harmonics[k] being the strength of partial k + 1. The sum is
// not scaled, so a voice with more partials is louder at the same gain.
Voice MakeVoice(const double* harmonics, int count, double attack, double decayTau, double sustain,
                double release, bool percussive) {
    Voice voice;
    for (int i = 0; i <= kTableSize; i++) {
        double phase = (double)i / kTableSize, s = 0;
        for (int k = 0; k < count; k++)
            s += harmonics[k] * std::sin(2.0 * M_PI * (k + 1) * phase);
        voice.table[i] = (float)s;
    }
    voice.attack = attack;
    voice.decayTau = decayTau;
    voice.sustain = sustain;
    voice.release = release;
    voice.percussive = percussive;
    return voice;
}

// Equal temperament from note 69 at 440 Hz: 12 semitones down, note 57 gives 220 Hz.
double NoteHz(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Start and length are in seconds, and start must not be negative. The release follows after
// length, so a note sounds for up to length + release.
void PlayNote(Samples* out, const Voice& voice, int midi, double start, double length, double gain,
              double detune) {
    double hz = NoteHz(midi) * (1.0 + detune);
    double total = length + voice.release;
    size_t first = (size_t)(start * AUDIO_RATE);
    size_t count = (size_t)(total * AUDIO_RATE);
    // This test must come before the clipping below, or the unsigned subtraction could wrap.
    if (first >= out->size()) return;
    if (first + count > out->size()) count = out->size() - first;
    // The envelope advances by one multiplication per sample: exp() per sample is far too slow.
    double phase = 0, step = hz / AUDIO_RATE;
    // The added 1 keeps the attack division below from dividing by zero when the attack is 0.
    size_t attackSamples = (size_t)(voice.attack * AUDIO_RATE) + 1;
    size_t holdSamples = (size_t)(length * AUDIO_RATE);
    // After decayTau seconds of decay the level has fallen to 1/e, about 0.37.
    double decayFactor = std::exp(-1.0 / (voice.decayTau * AUDIO_RATE));
    double releaseStep = 1.0 / (voice.release * AUDIO_RATE);
    double decaying = 1.0, released = 1.0;
    for (size_t i = 0; i < count; i++) {
        double env;
        if (i < attackSamples) {
            env = (double)i / attackSamples;
        } else {
            decaying *= decayFactor;
            // A held voice settles towards its sustain level: with sustain 0.6, one decayTau
            // brings it to 0.6 + 0.4 * 0.37, about 0.75.
            env = voice.percussive ? decaying : voice.sustain + (1.0 - voice.sustain) * decaying;
        }
        // The release scales the current envelope, so it starts without a jump even if the attack
        // has not finished.
        if (i > holdSamples) {
            released -= releaseStep;
            if (released <= 0) break;
            env *= released;
        }
        double position = phase * kTableSize;
        int at = (int)position;
        float frac = (float)(position - at);
        float s = voice.table[at] + (voice.table[at + 1] - voice.table[at]) * frac;
        (*out)[first + i] += (float)(s * env * gain);
        phase += step;
        // One subtraction is enough while the pitch is below the sample rate; it keeps the table
        // index at 2047 or less.
        if (phase >= 1.0) phase -= 1.0;
    }
}

void PlayDrum(Samples* out, double start, bool snare, double gain, DataRandom* random) {
    size_t first = (size_t)(start * AUDIO_RATE);
    size_t count = (size_t)((snare ? 0.18 : 0.3) * AUDIO_RATE);
    if (first >= out->size()) return;
    if (first + count > out->size()) count = out->size() - first;
    double phase = 0;
    float low = 0;
    for (size_t i = 0; i < count; i++) {
        double t = (double)i / AUDIO_RATE, s;
        // Drawn for both drums, so a bass drum also moves the random stream on for the snares
        // after it.
        float n = (float)(DataRandomUnit(random) * 2.0 - 1.0);
        if (snare) {
            // low follows the slow part of the noise; subtracting it leaves the hiss.
            low += 0.5f * (n - low);
            s = (n - low) * 0.9 * std::exp(-t / 0.05) + 0.3 * TableSine(190 * t) * std::exp(-t / 0.03);
        } else {
            // The pitch term drops from 145 towards 55, so phase is accumulated step by step
            // instead of being computed from t.
            phase += (55.0 + 90.0 * std::exp(-t / 0.02)) / AUDIO_RATE;
            s = TableSine(phase) * std::exp(-t / 0.12);
        }
        (*out)[first + i] += (float)(s * gain);
    }
}

// Reads samples that already hold earlier echoes, so repeats fade as 0.32, 0.10, 0.03 for feedback
// 0.32. Feedback must stay below 1, and the buffer does not grow.
void AddEcho(Samples* out, double delaySeconds, double feedback) {
    size_t delay = (size_t)(delaySeconds * AUDIO_RATE);
    for (size_t i = delay; i < out->size(); i++)
        (*out)[i] += (float)((*out)[i - delay] * feedback);
}

struct TrackPlan {
    int root; // MIDI note of the key
    bool minor;
    int tempo; // beats per minute, four beats a bar
    bool march;
    // Entries 1 to 4 carry phrase A and 5 to 8 phrase B. Values must stay within 1..7, because
    // value - 1 indexes chordCache.
    int progression[8]; // scale degrees 1..7, one chord per bar, repeated
    int leadVoice;      // 0 brass, 1 flute, 2 bell
    uint64_t seed;
};

const TrackPlan kTracks[9] = {
    {60, false, 112, true, {1, 4, 5, 1, 6, 2, 5, 1}, 0, 11},
    {57, true, 70, false, {1, 6, 3, 7, 1, 6, 4, 5}, 2, 12},
    {65, false, 120, true, {1, 5, 6, 4, 1, 4, 5, 1}, 0, 13},
    {62, true, 64, false, {1, 4, 6, 5, 1, 7, 6, 5}, 1, 14},
    {55, false, 80, false, {1, 4, 1, 5, 6, 4, 5, 1}, 0, 15},
    {58, true, 100, true, {1, 6, 4, 5, 1, 7, 3, 5}, 0, 16},
    {52, true, 76, false, {1, 7, 6, 7, 1, 4, 6, 5}, 1, 17},
    {62, false, 126, true, {1, 4, 1, 5, 4, 1, 5, 1}, 0, 18},
    {63, false, 72, false, {1, 6, 4, 5, 1, 3, 4, 5}, 2, 19},
};

int ScaleNote(const TrackPlan& plan, int degree) { // degree 0-based, may exceed 6
    static const int major[7] = {0, 2, 4, 5, 7, 9, 11};
    static const int minor[7] = {0, 2, 3, 5, 7, 8, 10};
    const int* scale = plan.minor ? minor : major;
    // Rounds down for negative degrees too, keeping step within 0..6: degree -1 gives octave -1
    // and step 6, the note just below the root.
    int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
    int step = degree - octave * 7;
    return plan.root + 12 * octave + scale[step];
}

Samples ComposeTrack(const TrackPlan& plan) {
    static const double brass[8] = {1.0, 0.7, 0.5, 0.35, 0.25, 0.15, 0.1, 0.06};
    static const double flute[4] = {1.0, 0.2, 0.08, 0.03};
    static const double bell[5] = {1.0, 0.45, 0.25, 0.12, 0.06};
    static const double pad[3] = {1.0, 0.35, 0.12};
    static const double bass[3] = {1.0, 0.5, 0.2};
    Voice lead = plan.leadVoice == 0   ? MakeVoice(brass, 8, 0.03, 0.25, 0.6, 0.08, false)
                 : plan.leadVoice == 1 ? MakeVoice(flute, 4, 0.06, 0.4, 0.7, 0.2, false)
                                       : MakeVoice(bell, 5, 0.005, 0.6, 0.0, 0.3, true);
    Voice padVoice = MakeVoice(pad, 3, plan.march ? 0.05 : 0.6, 1.0, 0.8, plan.march ? 0.2 : 0.9, false);
    Voice bassVoice = MakeVoice(bass, 3, 0.01, 0.3, 0.5, 0.1, false);
    Voice arpeggioVoice = MakeVoice(bell, 5, 0.004, 0.35, 0.0, 0.2, true);

    const int bars = 16;
    double beat = 60.0 / plan.tempo;
    // The extra 2.5 seconds hold the closing chord and its tail.
    Samples out = MakeSamples(bars * 4 * beat + 2.5);
    DataRandom random;
    SeedDataRandom(&random, plan.seed);

    // Two four-bar melodic phrases, A and B, played A A B A.
    struct Note {
        double beatOffset, length;
        int degree;
    };
    std::vector<Note> phrases[2];
    for (int p = 0; p < 2; p++) {
        int degree = p == 0 ? 4 : 2; // start on the fifth or the third
        for (int bar = 0; bar < 4; bar++) {
            int chord = plan.progression[(p * 4 + bar) % 8] - 1;
            double at = 0;
            while (at < 4.0 - 1e-9) {
                double length;
                int r = DataRandomBelow(&random, 10);
                if (plan.march)
                    length = r < 4 ? 1.0 : (r < 8 ? 0.5 : (at <= 2.0 ? 1.5 : 1.0));
                else
                    length = r < 5 ? 2.0 : (r < 8 ? 1.0 : 4.0 - at);
                // Keeps each note inside its bar and so over its own chord: at beat 3 a two-beat
                // note becomes one beat.
                if (at + length > 4.0) length = 4.0 - at;
                // On strong beats move to a chord tone near the last note; elsewhere step by one.
                bool strong = std::fmod(at, 2.0) < 1e-9;
                if (strong) {
                    int best = degree, bestDistance = 99;
                    // The chord's three tones, two of them an octave up and two an octave down.
                    // The chord's root is within 0..11, so a tone is always found.
                    for (int tone :
                         {chord, chord + 2, chord + 4, chord + 7, chord + 9, chord - 3, chord - 5}) {
                        // The random penalty varies close choices. From degree 4 over chord 3,
                        // tones 3 and 5 are both 1 away; 3 wins the tie by coming first, but loses
                        // if only it is penalised.
                        int distance = std::abs(tone - degree) + (DataRandomBelow(&random, 3) == 0 ? 1 : 0);
                        if (distance < bestDistance && tone >= 0 && tone <= 11) {
                            bestDistance = distance;
                            best = tone;
                        }
                    }
                    degree = best;
                } else {
                    degree += DataRandomBelow(&random, 2) ? 1 : -1;
                    // Turns back at the edges, so the melody stays within 0..11.
                    if (degree < 0) degree = 1;
                    if (degree > 11) degree = 10;
                }
                phrases[p].push_back({bar * 4.0 + at, length, degree});
                at += length;
            }
        }
    }
    phrases[0].back().degree = 7; // phrase A comes home to the tonic
    const int order[4] = {0, 0, 1, 0};
    // Indexed by zero-based chord; an empty entry is one not yet rendered. Reuse works because
    // every bar of a track has the same length and pad voice.
    Samples chordCache[7];

    for (int section = 0; section < 4; section++) {
        double sectionStart = section * 16 * beat + 0.05;
        for (const Note& note : phrases[order[section]]) {
            double gain = plan.leadVoice == 2 ? 0.30 : 0.22;
            PlayNote(&out, lead, ScaleNote(plan, note.degree), sectionStart + note.beatOffset * beat,
                     note.length * beat * 0.92, gain, 0.0);
        }
        for (int bar = 0; bar < 4; bar++) {
            int chord = plan.progression[(order[section] * 4 + bar) % 8] - 1;
            double barStart = sectionStart + bar * 4 * beat;
            // Chord: three tones below the melody, detuned pairs for warmth; each chord is
            // rendered once and mixed in wherever it comes again.
            if (chordCache[chord].empty()) {
                chordCache[chord] = MakeSamples(4 * beat + padVoice.release + 0.05);
                for (int tone = 0; tone < 3; tone++) {
                    // Steps of two scale degrees stack thirds: chord 4 in C major takes 67, 71 and
                    // 74, lowered to 55, 59 and 62.
                    int midi = ScaleNote(plan, chord + 2 * tone) - 12;
                    PlayNote(&chordCache[chord], padVoice, midi, 0, 4 * beat * 0.98, 0.06, -0.002);
                    PlayNote(&chordCache[chord], padVoice, midi, 0, 4 * beat * 0.98, 0.06, 0.002);
                }
            }
            MixInto(&out, chordCache[chord], barStart, 1.0);
            int bassNote = ScaleNote(plan, chord) - 24;
            if (plan.march) {
                // Root and fifth alternate, the fifth being 7 semitones up.
                for (int b = 0; b < 4; b++)
                    PlayNote(&out, bassVoice, b % 2 ? bassNote + 7 : bassNote, barStart + b * beat,
                             beat * 0.7, 0.2, 0);
                for (int b = 0; b < 4; b++) {
                    PlayDrum(&out, barStart + b * beat, b % 2 == 1, b % 2 ? 0.16 : 0.28, &random);
                    if (b == 3 && bar == 3) // a roll into the next phrase
                        for (int k = 1; k < 4; k++)
                            PlayDrum(&out, barStart + (b + k / 4.0) * beat, true, 0.1, &random);
                }
            } else {
                // A soft arpeggio of the chord in eighths keeps the calm tunes moving.
                static const int kArpeggio[8] = {0, 2, 4, 7, 4, 2, 4, 2};
                for (int step = 0; step < 8; step++)
                    PlayNote(&out, arpeggioVoice, ScaleNote(plan, chord + kArpeggio[step]) - 12,
                             barStart + step * beat / 2, beat / 2, step == 0 ? 0.09 : 0.06, 0);
                PlayNote(&out, bassVoice, bassNote, barStart, 2 * beat, 0.18, 0);
                PlayNote(&out, bassVoice, bassNote + 7, barStart + 2 * beat, 2 * beat, 0.14, 0);
            }
        }
    }
    // A final chord on the tonic.
    double end = 4 * 16 * beat + 0.05;
    for (int tone = 0; tone < 3; tone++)
        PlayNote(&out, padVoice, ScaleNote(plan, 2 * tone) - 12, end, 1.6, 0.08, 0);
    PlayNote(&out, bassVoice, plan.root - 24, end, 1.6, 0.2, 0);
    AddEcho(&out, plan.march ? 0.09 : 0.23, plan.march ? 0.18 : 0.32);
    // Fade the last second.
    size_t fade = (size_t)AUDIO_RATE;
    // Runs backwards from the last sample, which is multiplied by 0. The size test stops the index
    // from wrapping on a short buffer.
    for (size_t i = 0; i < fade && i < out.size(); i++)
        out[out.size() - 1 - i] *= (float)i / fade;
    return out;
}

} // namespace

int GenerateMusic(const char* outDir) {
    int result = 0;
    for (int track = 0; track < 9; track++) {
        Samples samples = ComposeTrack(kTracks[track]);
        // The parts are summed without a limit, so the level is set only once the mix is complete.
        NormaliseSamples(&samples, 0.8);
        char rel[40];
        std::snprintf(rel, sizeof rel, "sounds/track%02d.wav", track + 1);
        result |= WriteWavFile(outDir, rel, samples);
    }
    return result ? -1 : 0;
}
