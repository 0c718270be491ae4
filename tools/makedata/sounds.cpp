// Synthesised sound effects (fx%03d.wav) for every effect number the game plays, and
// sounds/sounds.ini naming them and the music tracks.
// Synthesis loops run millions of samples: optimise them even in debug builds.
#pragma GCC optimize("O2")
#include "audio.h"
#include <cmath>
#include <cstdio>
#include <string>

namespace {

// One-pole low-pass and a two-pole resonant band-pass, enough for shots, blasts and engines.
struct LowPass {
    // With alpha at 1 the filter passes its input straight through until Set is called.
    float state = 0, alpha = 1;
    void Set(double cutoff) { alpha = (float)(1.0 - std::exp(-2.0 * M_PI * cutoff / AUDIO_RATE)); }
    // Moves the state a fraction alpha towards the input and returns it. The state carries over
    // between samples, so each separate sound needs its own filter.
    float Step(float x) { return state += alpha * (x - state); }
};

struct BandPass {
    // b0 starts at zero, so the filter gives silence until Set has been called.
    float a1 = 0, a2 = 0, b0 = 0, y1 = 0, y2 = 0, x1 = 0, x2 = 0;
    // Only the coefficients change, not the sample history, so a sweep can call this in mid-sound
    // without restarting the filter. A higher q gives a narrower band; the gain at the centre is
    // 1. q must not be zero.
    void Set(double centre, double q) {
        double w = 2.0 * M_PI * centre / AUDIO_RATE, alpha = std::sin(w) / (2.0 * q), a0 = 1.0 + alpha;
        b0 = (float)(alpha / a0);
        a1 = (float)(-2.0 * std::cos(w) / a0);
        a2 = (float)((1.0 - alpha) / a0);
    }
    float Step(float x) {
        // The x1 term is missing because its coefficient is zero in this band-pass form, and the
        // x2 coefficient is -b0. The history must shift oldest first, as below, or x2 and y2 would
        // receive the new values.
        float y = b0 * x - b0 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

float Noise(DataRandom* random) {
    // Stretches a unit random value to the range -1 to 1. Every call advances the generator, so
    // adding or removing a call changes all the noise that follows it in that effect.
    return (float)(DataRandomUnit(random) * 2.0 - 1.0);
}

double Decay(double t, double tau) {
    // Falls from 1 at t = 0 to about 0.37 after tau seconds and 0.05 after three times tau. tau
    // must not be zero.
    return std::exp(-t / tau);
}

// A gunshot: a sharp crack, a body of filtered noise and a low thump, with a tail for big guns.
struct ShotPlan {
    double crack, crackTau;     // level and length of the muzzle crack
    double bodyCutoff, bodyTau; // body of the report
    double thumpHz, thumpTau;   // low sine thump
    // Zero means no echo.
    double tailTau;             // rolling echo
};

// Renders the shot in a buffer of its own, with fresh filters and phase, then mixes it into out at
// the given second. Shots in a burst can therefore overlap without disturbing each other.
void AddShot(Samples* out, double at, const ShotPlan& plan, double gain, DataRandom* random) {
    // Long enough for the tail to fall below one percent. kRifle gives max(0.6, 0.21) + 0.05 =
    // 0.65 s; kMachineGun has no tail and gives 0.18 + 0.05 = 0.23 s.
    double length = std::fmax(plan.tailTau * 5.0, plan.bodyTau * 6.0) + 0.05;
    Samples shot = MakeSamples(length);
    LowPass body, tail;
    body.Set(plan.bodyCutoff);
    tail.Set(plan.bodyCutoff * 0.25);
    double phase = 0;
    for (size_t i = 0; i < shot.size(); i++) {
        double t = (double)i / AUDIO_RATE;
        // One noise value feeds the crack, the body and the tail, so they differ only in filtering
        // and envelope.
        float n = Noise(random);
        double s = plan.crack * n * Decay(t, plan.crackTau);
        s += body.Step(n) * 2.5 * Decay(t, plan.bodyTau);
        // The thump starts at 2.5 times its pitch and drops within a few hundredths of a second:
        // kTankGun slides from 137.5 Hz towards 55 Hz.
        double hz = plan.thumpHz * (1.0 + 1.5 * Decay(t, 0.02));
        // Phase counts cycles and is summed per sample, because the pitch changes; multiplying the
        // current pitch by t would bend the tone wrongly.
        phase += hz / AUDIO_RATE;
        s += 0.8 * TableSine(phase) * Decay(t, plan.thumpTau);
        // The test keeps a zero tailTau out of the division in Decay. The last factor fades the
        // echo in, so it follows the crack instead of thickening it.
        if (plan.tailTau > 0) s += tail.Step(n) * 3.0 * Decay(t, plan.tailTau) * (1.0 - Decay(t, 0.05));
        shot[i] = (float)s;
    }
    MixInto(out, shot, at, gain);
}

// Values follow the field order of ShotPlan; going down to kHeavyGun, bigger weapons get lower
// cutoffs and longer decays.
const ShotPlan kRifle = {0.9, 0.004, 2400, 0.035, 180, 0.02, 0.12};
const ShotPlan kPistolLight = {0.8, 0.003, 3000, 0.025, 220, 0.015, 0.08};
const ShotPlan kMachineGun = {0.7, 0.003, 1800, 0.03, 150, 0.02, 0.0};
const ShotPlan kHeavyMg = {0.8, 0.004, 1300, 0.05, 110, 0.04, 0.0};
const ShotPlan kAutocannon = {0.8, 0.005, 1000, 0.07, 90, 0.06, 0.0};
const ShotPlan kTankGun = {1.0, 0.008, 700, 0.18, 55, 0.25, 0.45};
const ShotPlan kFieldGun = {0.9, 0.008, 600, 0.22, 48, 0.3, 0.6};
const ShotPlan kHeavyGun = {1.0, 0.01, 450, 0.3, 40, 0.4, 0.9};
const ShotPlan kMortar = {0.4, 0.006, 500, 0.08, 70, 0.12, 0.25};

Samples Single(const ShotPlan& plan, double seconds, uint64_t seed) {
    DataRandom random;
    SeedDataRandom(&random, seed);
    Samples out = MakeSamples(seconds);
    AddShot(&out, 0.0, plan, 1.0, &random);
    return out;
}

Samples Burst(const ShotPlan& plan, int shots, double interval, double jitter, uint64_t seed) {
    DataRandom random;
    SeedDataRandom(&random, seed);
    // The extra 0.6 s leaves room for the last shot to ring: four shots at 0.05 s give 0.8 s.
    Samples out = MakeSamples(shots * interval + 0.6);
    for (int i = 0; i < shots; i++) {
        // Jitter only delays a shot, so the first never starts before zero.
        double at = i * interval + jitter * DataRandomUnit(&random);
        AddShot(&out, at, plan, 0.75 + 0.25 * DataRandomUnit(&random), &random);
    }
    return out;
}

// An explosion: a deep thump, a roar of low noise and a crackle of falling debris.
Samples Explosion(double size, double seconds, uint64_t seed) {
    DataRandom random;
    SeedDataRandom(&random, seed);
    Samples out = MakeSamples(seconds);
    LowPass roar, rumble;
    // Size lowers the roar's cutoff and, below, stretches the decays: 0.5 gives 1800 Hz, 1.6 gives
    // 562.5 Hz. It must be above zero.
    roar.Set(900 / size);
    rumble.Set(120);
    double phase = 0;
    for (size_t i = 0; i < out.size(); i++) {
        double t = (double)i / AUDIO_RATE;
        float n = Noise(&random);
        double s = n * 0.6 * Decay(t, 0.01);
        s += roar.Step(n) * 3.0 * Decay(t, 0.25 * size);
        // The rumble fades in over about 0.03 s, leaving the opening to the sharp noise burst
        // above.
        s += rumble.Step(n) * 6.0 * Decay(t, 0.6 * size) * (1.0 - Decay(t, 0.03));
        // The thump slides from 98 Hz down to 38 Hz.
        phase += (38.0 + 60.0 * Decay(t, 0.08)) / AUDIO_RATE;
        s += 0.9 * TableSine(phase) * Decay(t, 0.35 * size);
        // Random single-sample clicks begin after 0.15 s, at about 5 in 1000 samples. The cast to
        // int thins them in steps and ends them once the decay falls below one sixth, about 0.9 s
        // later for size 1. No random number is drawn before 0.15 s.
        if (t > 0.15 && DataRandomBelow(&random, 1000) < (int)(6 * Decay(t - 0.15, 0.5 * size)))
            s += Noise(&random) * 0.5;
        out[i] = (float)s;
    }
    return out;
}

// A struck metal plate: inharmonic partials over a short knock.
Samples MetalHit(double pitch, double seconds, uint64_t seed) {
    DataRandom random;
    SeedDataRandom(&random, seed);
    Samples out = MakeSamples(seconds);
    // These ratios are not whole numbers, so the partials do not fuse into one musical note.
    const double partials[5] = {1.0, 2.37, 3.6, 5.1, 6.9};
    for (size_t i = 0; i < out.size(); i++) {
        double t = (double)i / AUDIO_RATE;
        double s = Noise(&random) * 0.7 * Decay(t, 0.006);
        // Higher partials are weaker and die sooner: the first has level 0.3 and decay 0.35 s, the
        // fifth 0.06 and about 0.12 s.
        for (int k = 0; k < 5; k++)
            s += 0.3 / (k + 1) * TableSine(pitch * partials[k] * t) * Decay(t, 0.35 / (1 + k * 0.5));
        out[i] = (float)s;
    }
    return out;
}

// A ricochet: a falling whistle.
Samples Ricochet(double fromHz, double toHz, double seconds, uint64_t seed) {
    DataRandom random;
    SeedDataRandom(&random, seed);
    Samples out = MakeSamples(seconds);
    double phase = 0;
    for (size_t i = 0; i < out.size(); i++) {
        double t = (double)i / AUDIO_RATE;
        // With a decay of a third of the length, the pitch ends close to toHz: from 3200 to 1400
        // Hz it finishes near 1490.
        double hz = toHz + (fromHz - toHz) * Decay(t, seconds / 3);
        phase += hz / AUDIO_RATE;
        double s = 0.5 * TableSine(phase) * Decay(t, seconds / 2.5) + Noise(&random) * 0.5 * Decay(t, 0.008);
        out[i] = (float)s;
    }
    return out;
}

// A motor: a buzzing harmonic tone at the firing rate, rough noise, and optional track clatter.
struct EnginePlan {
    // clankRate is in clanks per second, and zero turns the clatter off.
    double baseHz, wobbleHz, roughness, clankRate, seconds;
};

Samples Engine(const EnginePlan& plan, uint64_t seed) {
    DataRandom random;
    SeedDataRandom(&random, seed);
    Samples out = MakeSamples(plan.seconds);
    LowPass rough;
    rough.Set(plan.baseHz * 4);
    BandPass clank;
    clank.Set(2200, 6);
    double phase = 0, clankPhase = 0;
    for (size_t i = 0; i < out.size(); i++) {
        double t = (double)i / AUDIO_RATE;
        // The pitch drifts by up to 3 percent either way, at wobbleHz.
        double hz = plan.baseHz * (1.0 + 0.03 * TableSine(plan.wobbleHz * t));
        phase += hz / AUDIO_RATE;
        double tone = 0;
        // Six harmonics at strength 1 / k share one phase, so they stay locked together as the
        // pitch wobbles.
        for (int k = 1; k <= 6; k++)
            tone += TableSine(phase * k) / k;
        double s = 0.35 * tone + rough.Step(Noise(&random)) * plan.roughness;
        if (plan.clankRate > 0) {
            clankPhase += plan.clankRate / AUDIO_RATE;
            // The fraction is the position within the current clank. Dividing it by clankRate
            // turns it back into seconds, so each clank decays at the same speed whatever the
            // rate: at 9 per second, half way is 0.056 s.
            double local = clankPhase - std::floor(clankPhase);
            s += clank.Step(Noise(&random)) * 4.0 * Decay(local / plan.clankRate, 0.012);
        }
        // Ramps up over 0.15 s and down over the last 0.25 s, so the motor does not start or stop
        // with a click.
        double fade = std::fmin(1.0, std::fmin(t / 0.15, (plan.seconds - t) / 0.25));
        out[i] = (float)(s * fade);
    }
    return out;
}

// Jet roar: broad noise rising through a band with a high whine.
Samples JetEngine(double seconds, double whineHz, uint64_t seed) {
    DataRandom random;
    SeedDataRandom(&random, seed);
    Samples out = MakeSamples(seconds);
    BandPass roar;
    LowPass rumble;
    rumble.Set(300);
    double phase = 0;
    for (size_t i = 0; i < out.size(); i++) {
        double t = (double)i / AUDIO_RATE;
        double x = t / seconds;
        // Retuning every 64 samples saves work, and i = 0 sets the filter before its first Step.
        // The centre rises from 500 Hz to 2000 Hz half way through, then falls back.
        if (i % 64 == 0) roar.Set(500 + 1500 * std::sin(M_PI * x), 0.7);
        float n = Noise(&random);
        // The whine climbs steadily from 0.9 to 1.1 times whineHz.
        phase += whineHz * (0.9 + 0.2 * x) / AUDIO_RATE;
        double s = roar.Step(n) * 1.2 + rumble.Step(n) * 2.0 + 0.08 * TableSine(phase);
        out[i] = (float)(s * std::sin(M_PI * x)); // passes over and away
    }
    return out;
}

// Rotor blades: thumps of band-passed noise at the blade rate over a turbine hum.
Samples Helicopter(double seconds, uint64_t seed) {
    DataRandom random;
    SeedDataRandom(&random, seed);
    Samples out = MakeSamples(seconds);
    LowPass slap;
    slap.Set(400);
    double bladePhase = 0;
    for (size_t i = 0; i < out.size(); i++) {
        double t = (double)i / AUDIO_RATE;
        bladePhase += 11.0 / AUDIO_RATE;
        double local = bladePhase - std::floor(bladePhase);
        // local is a fraction of a blade cycle, not seconds, so 0.025 is about 2.3 ms at 11 beats
        // per second. The 0.25 keeps some noise between the beats.
        double s = slap.Step(Noise(&random)) * 5.0 * (0.25 + Decay(local, 0.025));
        s += 0.05 * TableSine(1900 * t) + 0.05 * TableSine(950 * t);
        double fade = std::fmin(1.0, std::fmin(t / 0.2, (seconds - t) / 0.3));
        out[i] = (float)(s * fade);
    }
    return out;
}

// Steps on the ground: short crunches of low noise.
Samples Footsteps(int steps, double interval, double cutoff, double knockHz, uint64_t seed) {
    DataRandom random;
    SeedDataRandom(&random, seed);
    Samples out = MakeSamples(steps * interval + 0.3);
    for (int k = 0; k < steps; k++) {
        Samples step = MakeSamples(0.12);
        // A new filter for each step keeps the previous crunch from leaking into it.
        LowPass crunch;
        crunch.Set(cutoff);
        for (size_t i = 0; i < step.size(); i++) {
            double t = (double)i / AUDIO_RATE;
            double s = crunch.Step(Noise(&random)) * 3.0 * Decay(t, 0.03);
            // A knockHz of zero leaves out the hard knock, as effect 36 does.
            if (knockHz > 0) s += 0.6 * TableSine(knockHz * t) * Decay(t, 0.02);
            step[i] = (float)s;
        }
        double at = k * interval + 0.03 * DataRandomUnit(&random);
        MixInto(&out, step, at, 0.8 + 0.2 * DataRandomUnit(&random));
    }
    return out;
}

// Radio: band-limited hiss with syllable-like bursts and a squelch tone at each end.
Samples RadioCall(double seconds, uint64_t seed) {
    DataRandom random;
    SeedDataRandom(&random, seed);
    Samples out = MakeSamples(seconds);
    BandPass voice;
    voice.Set(1200, 1.2);
    double envelope = 0, target = 0;
    for (size_t i = 0; i < out.size(); i++) {
        double t = (double)i / AUDIO_RATE;
        // Every 1800 samples a new loudness is picked: two times in three a syllable between 0.5
        // and 1, otherwise a near pause at 0.05.
        if (i % 1800 == 0) target = DataRandomBelow(&random, 3) ? 0.5 + 0.5 * DataRandomUnit(&random) : 0.05;
        // The envelope glides to the target, covering about 63 percent of the way in 250 samples,
        // so syllables do not click.
        envelope += (target - envelope) * 0.004;
        double s = voice.Step(Noise(&random)) * (0.3 + 2.0 * envelope * (0.6 + 0.4 * TableSine(140 * t)));
        // The tone replaces the voice in the first and last 0.08 s, while the filter and generator
        // above keep running.
        if (t < 0.08 || t > seconds - 0.08) s = 0.4 * TableSine(1500 * t);
        out[i] = (float)s;
    }
    return out;
}

Samples Click(uint64_t seed) {
    DataRandom random;
    SeedDataRandom(&random, seed);
    Samples out = MakeSamples(0.05);
    for (size_t i = 0; i < out.size(); i++) {
        double t = (double)i / AUDIO_RATE;
        out[i] = (float)((0.8 * TableSine(1800 * t) + 0.3 * Noise(&random)) * Decay(t, 0.006));
    }
    return out;
}

Samples Chime() {
    Samples out = MakeSamples(0.6);
    for (size_t i = 0; i < out.size(); i++) {
        double t = (double)i / AUDIO_RATE;
        double s = TableSine(880 * t) * Decay(t, 0.15);
        // The second note is a fifth higher and overlaps the first. Its time is counted from 0.12
        // s so that the sine starts at zero.
        if (t > 0.12) s += TableSine(1320 * (t - 0.12)) * Decay(t - 0.12, 0.2);
        out[i] = (float)(0.5 * s);
    }
    return out;
}

// A rushing launch: ignition pop, then noise sweeping up and away.
Samples Launch(double seconds, double lowHz, double highHz, uint64_t seed) {
    DataRandom random;
    SeedDataRandom(&random, seed);
    Samples out = MakeSamples(seconds);
    BandPass rush;
    for (size_t i = 0; i < out.size(); i++) {
        double t = (double)i / AUDIO_RATE;
        // The centre moves linearly from lowHz to highHz, again retuned every 64 samples and set
        // at i = 0.
        if (i % 64 == 0) rush.Set(lowHz + (highHz - lowHz) * t / seconds, 1.5);
        // The rush swells over about 0.03 s, while the undelayed noise on the next line makes the
        // pop.
        double s = rush.Step(Noise(&random)) * 2.0 * (1.0 - Decay(t, 0.03)) * Decay(t, seconds / 2);
        s += Noise(&random) * 0.8 * Decay(t, 0.01);
        out[i] = (float)s;
    }
    return out;
}

Samples Flame(double seconds, uint64_t seed) {
    DataRandom random;
    SeedDataRandom(&random, seed);
    Samples out = MakeSamples(seconds);
    LowPass roar;
    roar.Set(700);
    BandPass hiss;
    hiss.Set(3000, 0.8);
    for (size_t i = 0; i < out.size(); i++) {
        double t = (double)i / AUDIO_RATE;
        float n = Noise(&random);
        double env = (1.0 - Decay(t, 0.05)) * std::fmin(1.0, (seconds - t) / 0.4);
        // The 7 Hz sine makes the flame flutter between 0.6 and 1.0 of its level.
        out[i] = (float)((roar.Step(n) * 3.0 + hiss.Step(n) * 0.8) * env * (0.8 + 0.2 * TableSine(7 * t)));
    }
    return out;
}

Samples Wind(double seconds, uint64_t seed) {
    DataRandom random;
    SeedDataRandom(&random, seed);
    Samples out = MakeSamples(seconds);
    BandPass band;
    for (size_t i = 0; i < out.size(); i++) {
        double t = (double)i / AUDIO_RATE;
        // The centre wanders between 200 and 800 Hz, one swing taking 2.5 s, so a two-second gust
        // covers most of a swing.
        if (i % 64 == 0) band.Set(500 + 300 * TableSine(0.4 * t), 2.0);
        out[i] = (float)(band.Step(Noise(&random)) * 2.0 * std::sin(M_PI * t / seconds));
    }
    return out;
}

Samples Hooves(double seconds, uint64_t seed) {
    DataRandom random;
    SeedDataRandom(&random, seed);
    Samples out = MakeSamples(seconds);
    const double pattern[3] = {0.0, 0.11, 0.19};
    // The 0.3 s margin leaves room for a whole bar, whose last knock ends 0.19 + 0.08 = 0.27 s
    // after its start. For 1.4 s the bars start at 0.05, 0.47 and 0.89.
    for (double bar = 0.05; bar < seconds - 0.3; bar += 0.42)
        for (double offset : pattern) {
            Samples knock = MakeSamples(0.08);
            BandPass body;
            // Each knock gets a slightly different pitch, between 420 and 500 Hz.
            body.Set(420 + 80 * DataRandomUnit(&random), 5);
            for (size_t i = 0; i < knock.size(); i++) {
                double t = (double)i / AUDIO_RATE;
                knock[i] = (float)(body.Step(Noise(&random)) * 6.0 * Decay(t, 0.015));
            }
            MixInto(&out, knock, bar + offset, 0.7 + 0.3 * DataRandomUnit(&random));
        }
    return out;
}

Samples Collapse(uint64_t seed) {
    Samples out = Explosion(1.6, 3.0, seed);
    DataRandom random;
    SeedDataRandom(&random, seed + 1);
    for (int k = 0; k < 6; k++) {
        // Every crash has its own seed, so the six do not repeat the same noise.
        Samples crash = Explosion(0.5, 0.8, seed + 10 + k);
        // The last crash starts by 2.15 s and lasts 0.8 s, so it ends inside the 3 s blast.
        MixInto(&out, crash, 0.3 + 0.35 * k + 0.1 * DataRandomUnit(&random), 0.4);
    }
    return out;
}

Samples Falling(uint64_t seed) {
    DataRandom random;
    SeedDataRandom(&random, seed);
    Samples out = MakeSamples(2.6);
    double phase = 0;
    LowPass rush;
    rush.Set(800);
    for (size_t i = 0; i < out.size(); i++) {
        double t = (double)i / AUDIO_RATE;
        // The whistle drops evenly from 1300 to 400 Hz over the 2.6 s.
        phase += (1300.0 - 900.0 * t / 2.6) / AUDIO_RATE;
        // The whistle reaches full level after 0.3 s, while the rushing noise grows until the end.
        out[i] = (float)(0.25 * TableSine(phase) * std::fmin(1.0, t / 0.3) +
                         rush.Step(Noise(&random)) * 1.5 * t / 2.6);
    }
    return out;
}

// Takes a by value because it is extended and mixed into, then returned. Zeros fill any gap: in
// effect 71 the call lasts 1.6 s and the blast starts at 1.7 s, giving 0.1 s of silence and 3.7 s
// in total.
Samples Combine(Samples a, const Samples& b, double at, double gain) {
    if (a.size() < (size_t)(at * AUDIO_RATE) + b.size()) a.resize((size_t)(at * AUDIO_RATE) + b.size(), 0.0f);
    MixInto(&a, b, at, gain);
    return a;
}

Samples MakeEffect(int number) {
    // The seed depends only on the number, so an effect comes out the same whatever else is
    // generated. Layered effects use seed + 1 for the second part to give it different noise.
    uint64_t seed = 1000 + (uint64_t)number;
    switch (number) {
    case 255:
        return Click(seed);
    case 1:
        return Chime();
    case 2:
        return Explosion(0.6, 1.2, seed);
    case 4:
        return Explosion(1.3, 2.5, seed);
    case 5:
        return Falling(seed);
    case 7:
        return Engine({62, 3, 0.8, 0, 2.0}, seed); // slow propeller aircraft
    case 84:
        return JetEngine(2.2, 2600, seed);
    case 201:
        return Engine({42, 1.5, 1.2, 0, 2.5}, seed); // heavy multi-engine drone
    case 202:
        return JetEngine(1.8, 3400, seed);
    case 203:
        return Engine({75, 4, 0.7, 0, 2.0}, seed); // light aircraft
    case 133:
        return Helicopter(2.0, seed);
    case 83:
        return Wind(2.0, seed);
    case 9:
        return Burst(kMachineGun, 4, 0.05, 0.01, seed);
    case 10:
        return Combine(Flame(0.8, seed), Explosion(0.9, 1.8, seed + 1), 0.1, 1.0);
    case 16:
        return Engine({95, 9, 0.5, 0, 1.2}, seed); // motorcycle
    case 17:
        return Hooves(1.4, seed);
    case 21:
        return Single(kMortar, 0.6, seed); // pop of a smoke or grenade discharger
    case 22:
        return Combine(MetalHit(420, 1.0, seed), Explosion(0.4, 0.6, seed + 1), 0.0, 0.5);
    case 23:
        return Single(kTankGun, 2.2, seed);
    case 24:
        return Explosion(0.9, 2.0, seed);
    case 25:
        return Launch(1.6, 400, 3000, seed);
    case 31:
        return Engine({48, 2, 1.0, 9, 1.5}, seed); // light tracked vehicle
    case 33:
        return Engine({36, 1.5, 1.4, 6, 1.8}, seed); // heavy tracked vehicle
    case 34:
        return Engine({58, 2.5, 0.8, 0, 1.4}, seed); // wheeled vehicle
    case 36:
        return Footsteps(4, 0.32, 600, 0, seed);
    case 38:
        return Combine(Engine({44, 1, 0.6, 0, 1.8}, seed), Wind(1.8, seed + 1), 0.0, 0.6); // boat
    case 222:
        return Engine({30, 1, 0.6, 2.5, 1.6}, seed); // slow and heavy: creaking wagon, tractor
    case 47:
        return Collapse(seed);
    case 71:
        return Combine(RadioCall(1.6, seed), Explosion(1.2, 2.0, seed + 1), 1.7, 0.5);
    case 72:
        return Combine(Explosion(1.1, 2.4, seed), MetalHit(300, 1.2, seed + 1), 0.05, 0.6);
    case 81:
        return Ricochet(3200, 1400, 0.6, seed);
    case 82:
        return Combine(MetalHit(900, 0.3, seed), Ricochet(2600, 1800, 0.4, seed + 1), 0.02, 0.7);
    case 232:
        return Burst({0.5, 0.006, 900, 0.12, 60, 0.1, 0.3}, 8, 0.14, 0.03, seed); // rocket ripple
    // Weapon reports by calibre.
    case 6:
        return Burst(kAutocannon, 5, 0.09, 0.01, seed); // aircraft cannon
    case 8:
        return Flame(1.4, seed);
    case 28:
        return Single(kMortar, 1.2, seed);
    case 29:
        return Single(kFieldGun, 2.0, seed);
    case 51:
        return Burst(kMachineGun, 6, 0.08, 0.01, seed);
    case 52:
        return Burst(kPistolLight, 3, 0.11, 0.02, seed);
    case 53:
        return Burst(kMachineGun, 8, 0.07, 0.008, seed);
    case 61:
        return Single(kRifle, 0.7, seed);
    case 62:
        return Burst(kRifle, 2, 0.25, 0.05, seed);
    case 63:
        return Burst(kRifle, 3, 0.2, 0.08, seed);
    case 64:
        return Burst(kPistolLight, 2, 0.18, 0.04, seed);
    case 65:
        return Burst(kRifle, 4, 0.15, 0.08, seed);
    case 66:
        return Burst(kRifle, 5, 0.09, 0.05, seed);
    case 73:
        return Single(kHeavyGun, 2.8, seed);
    case 74:
        return Combine(Single(kHeavyGun, 3.0, seed), Single(kFieldGun, 2.5, seed + 1), 0.35, 0.6);
    case 80:
        return Launch(0.9, 700, 2500, seed); // aircraft rockets
    case 100:
        return Burst(kAutocannon, 3, 0.2, 0.01, seed);
    case 101:
        return Burst(kAutocannon, 6, 0.06, 0.005, seed);
    case 200:
        return Burst(kAutocannon, 4, 0.12, 0.01, seed);
    case 206:
        return Burst(kMachineGun, 5, 0.1, 0.01, seed);
    case 208:
        return Burst(kHeavyMg, 5, 0.11, 0.01, seed);
    case 209:
        return Burst(kMachineGun, 10, 0.06, 0.006, seed);
    case 210:
        return Burst(kHeavyMg, 4, 0.14, 0.01, seed);
    case 211:
        return Burst(kHeavyMg, 7, 0.09, 0.01, seed);
    case 212:
        return Burst(kHeavyMg, 3, 0.16, 0.01, seed);
    case 213:
        return Burst(kAutocannon, 2, 0.18, 0.01, seed);
    case 221:
        return Single(kFieldGun, 2.4, seed);
    default:
        // An unknown number gives an empty sound, not an error.
        return Samples();
    }
}

// Only numbers listed here are written out, and each needs a case in MakeEffect. Adding an effect
// means changing both places.
const int kEffectNumbers[] = {1,   2,   4,   5,   6,   7,   8,   9,   10,  16,  17,  21,  22,  23,  24,
                              25,  28,  29,  31,  33,  34,  36,  38,  47,  51,  52,  53,  61,  62,  63,
                              64,  65,  66,  71,  72,  73,  74,  80,  81,  82,  83,  84,  100, 101, 133,
                              200, 201, 202, 203, 206, 208, 209, 210, 211, 212, 213, 221, 222, 232, 255};

} // namespace

int GenerateSounds(const char* outDir) {
    int result = 0;
    std::string ini = "[soundeffects]\n";
    char line[64];
    for (int number : kEffectNumbers) {
        Samples samples = MakeEffect(number);
        // The layers above are summed without a limit and can pass 1, so levels are evened out
        // before writing; the click is kept quieter than the rest.
        NormaliseSamples(&samples, number == 255 ? 0.5 : 0.85);
        std::snprintf(line, sizeof line, "sounds/fx%03d.wav", number);
        // A failed write is remembered but does not stop the remaining effects.
        result |= WriteWavFile(outDir, line, samples);
        // The same buffer is reused, so the path must already have been written. Number 7 gives
        // sound007=fx007.wav.
        std::snprintf(line, sizeof line, "sound%3.3d=fx%03d.wav\n", number, number);
        ini += line;
    }
    ini += "\n[soundtracks]\n";
    // Only the nine names are listed, such as track03=track03.wav; this loop creates no music
    // files.
    for (int track = 1; track <= 9; track++) {
        std::snprintf(line, sizeof line, "track%2.2d=track%02d.wav\n", track, track);
        ini += line;
    }
    result |= WriteDataText(outDir, "sounds/sounds.ini", ini);
    return result ? -1 : 0;
}
