/*
 * Renders cue tunes as sine tones plus a second harmonic, each note shaped by an attack, decay and
 * release envelope. synthesise mixes all notes into one buffer of doubles, then scales it to the
 * target peak before rounding to 16-bit. synthesiseCue only picks the notes and timbre for each
 * cue.
 */
#include "sound/CueSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kFullScale = 32767.0;

// Raised-cosine ramp from 0 to 1 over [0, 1]: no click at either end.
double smoothRamp(double x)
{
    return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(x, 0.0, 1.0));
}

// The product of three factors: a ramp up over the first `attack` seconds, an exponential fall
// after it, and a ramp down over the last `release` seconds of the note. At t = attack + decay,
// before the release, the level is 1/e.
double envelope(double t, double length, const Timbre &v)
{
    const double attack = v.attack > 0 ? smoothRamp(t / v.attack) : 1.0;
    const double decay = t > v.attack ? std::exp(-(t - v.attack) / v.decay) : 1.0;
    const double release = v.release > 0 ? smoothRamp((length - t) / v.release) : 1.0;
    return attack * decay * release;
}

} // namespace

Pcm synthesise(const std::vector<Note> &notes, const Timbre &timbre, double peakDbfs,
               int sampleRate)
{
    double end = 0;
    for (const Note &n : notes)
        end = std::max(end, n.start + n.length);
    // One sample more than ceil(end * rate), so the sample at the latest note's end fits.
    std::vector<double> mix(size_t(std::ceil(end * sampleRate)) + 1, 0.0);
    for (const Note &n : notes) {
        const auto first = size_t(std::lround(n.start * sampleRate));
        const auto count = size_t(std::lround(n.length * sampleRate));
        // The loop runs to count inclusive, so a note spans count + 1 samples, the last at the
        // release's zero. The size check guards against rounding past the buffer.
        for (size_t i = 0; i <= count && first + i < mix.size(); ++i) {
            const double t = double(i) / sampleRate;
            const double phase = 2 * std::numbers::pi * n.hz * t;
            const double wave = std::sin(phase) + timbre.overtone * std::sin(2 * phase);
            mix[first + i] += envelope(t, n.length, timbre) * wave;
        }
    }
    double peak = 0;
    for (double s : mix)
        peak = std::max(peak, std::abs(s));
    // At -12 dBFS the factor is 10^-0.6 ≈ 0.251, so the loudest sample becomes about 8231. A
    // silent or empty mix gets gain 0 and stays all zeros.
    const double gain = peak > 0 ? kFullScale * std::pow(10.0, peakDbfs / 20) / peak : 0.0;
    Pcm pcm{sampleRate, {}};
    pcm.samples.reserve(mix.size());
    for (double s : mix)
        pcm.samples.push_back(int16_t(std::lround(s * gain)));
    return pcm;
}

Pcm synthesiseCue(SoundCue cue)
{
    // Equal-tempered pitches.
    constexpr double A3 = 220.0, C5 = 523.25, E5 = 659.26, G5 = 783.99, A5 = 880.0, C6 = 1046.50,
                     E6 = 1318.51;
    switch (cue) {
    case SoundCue::Right:
        return synthesise({{A5, 0.0, 0.09}, {E6, 0.09, 0.20}},
                          {.attack = 0.006, .decay = 0.12, .release = 0.02, .overtone = 0.25},
                          kCuePeakDbfs);
    case SoundCue::Wrong:
        // A slower attack and no bright overtone keep it gentle; a little second harmonic lets
        // small laptop speakers, which hardly reproduce 220 Hz, still carry it.
        return synthesise({{A3, 0.0, 0.32}},
                          {.attack = 0.03, .decay = 0.18, .release = 0.06, .overtone = 0.3},
                          kCuePeakDbfs);
    case SoundCue::End:
        return synthesise({{C5, 0.0, 0.12}, {E5, 0.12, 0.12}, {G5, 0.24, 0.12}, {C6, 0.36, 0.34}},
                          {.attack = 0.008, .decay = 0.16, .release = 0.025, .overtone = 0.2},
                          kCuePeakDbfs);
    }
    // Reached only for a value outside the three cues: an empty Pcm with sample rate 0, whose
    // seconds() is 0.
    return {};
}
