#include "Sounds.h"
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>
#include "Loudness.h"
#include "WaveFile.h"
#include "sound/WaveNumbers.h"

namespace {

using Signal = std::vector<double>;
constexpr double kTwoPi = 2 * M_PI;

Signal Render(int count, const std::function<double(double)>& voice) {
    Signal s(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        s[size_t(i)] = voice(double(i) / kSampleRate);
    return s;
}

void RemoveDc(Signal& s) {
    double mean = 0;
    for (double v : s)
        mean += v;
    mean /= double(s.size());
    for (double& v : s)
        v -= mean;
}

// Raised-cosine fades so that no sound starts or stops with a click.
void Fade(Signal& s, double inSeconds, double outSeconds) {
    size_t in = size_t(inSeconds * kSampleRate), out = size_t(outSeconds * kSampleRate);
    for (size_t i = 0; i < in && i < s.size(); ++i)
        s[i] *= 0.5 - 0.5 * std::cos(M_PI * double(i) / double(in));
    for (size_t i = 0; i < out && i < s.size(); ++i)
        s[s.size() - 1 - i] *= 0.5 - 0.5 * std::cos(M_PI * double(i) / double(out));
}

void Normalize(Signal& s, double peak) {
    double m = 0;
    for (double v : s)
        m = std::max(m, std::fabs(v));
    if (m > 0)
        for (double& v : s)
            v *= peak / m;
}

// Every sound is set by its loudness, not its peak: the loudest 400 ms of a fill note (BS.1770
// momentary loudness) lie a little under the song as the launcher plays it (about -15 LUFS), so
// a parent who sets the volume for the song hears each note as soft, never as a jolt. A peak
// near full scale would make a short note some 10 LU louder than the song.
constexpr double kNoteLoudness = -16;
// The click of a colour choice lasts a tenth of a second: its 400 ms are mostly silence.
constexpr double kClickLoudness = -22.5;

void SetLoudness(Signal& s, double lufs, int repeats = 1) {
    const double gain =
        std::pow(10.0, (lufs - loudness::MomentaryMax(s, kSampleRate, repeats)) / 20);
    for (double& v : s)
        v *= gain;
}

// Eight bits leave about 48 dB between a steady full-scale tone and the rounding noise, and a note
// at its loudness lies some 10 dB under full scale. A struck note spends most of its time far
// below its attack, so the note's body is brought up towards the attack: a gain that follows the
// note's envelope and eases its loudest moments down. The envelope holds each peak for 50 ms both
// ways and is smoothed over 20 ms, so the gain moves far slower than the waveform and adds no
// harmonics.
void EvenOut(Signal& s, double strength) {
    Normalize(s, 1.0);
    const size_t n = s.size();
    const double release = std::exp(-1 / (0.05 * kSampleRate));
    Signal forward(n), level(n);
    double held = 0;
    for (size_t i = 0; i < n; ++i)
        forward[i] = held = std::max(std::fabs(s[i]), held * release);
    held = 0;
    for (size_t i = n; i-- > 0;)
        level[i] = held = std::max(forward[i], held * release);
    const double smoothing = std::exp(-1 / (0.01 * kSampleRate));
    double smooth = level[0];
    for (size_t i = 0; i < n; ++i)
        level[i] = smooth = smoothing * smooth + (1 - smoothing) * level[i];
    for (size_t i = n; i-- > 0;)
        level[i] = smooth = smoothing * smooth + (1 - smoothing) * level[i];
    for (size_t i = 0; i < n; ++i)
        if (level[i] > 1e-9) s[i] *= std::tanh(strength * level[i]) / (strength * level[i]);
}

// The note ends with a raised cosine from `from` to `to` seconds and is silent after: its tail
// never sinks into the last bits, where it would be more hiss than note.
void EndBy(Signal& s, double from, double to) {
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kSampleRate;
        if (t >= to)
            s[i] = 0;
        else if (t > from)
            s[i] *= 0.5 + 0.5 * std::cos(M_PI * (t - from) / (to - from));
    }
}

// A one-shot sound: DC removed, faded at both ends, at its loudness.
Signal Finish(Signal s, double lufs, double fadeIn = 0.003, double fadeOut = 0.025) {
    RemoveDc(s);
    Fade(s, fadeIn, fadeOut);
    SetLoudness(s, lufs);
    return s;
}

// A fill-start note: evened out, ended early, at the notes' loudness.
Signal FinishNote(Signal s, double strength, double endFrom, double endBy) {
    EvenOut(s, strength);
    RemoveDc(s);
    Fade(s, 0.003, 0.025);
    EndBy(s, endFrom, endBy);
    SetLoudness(s, kNoteLoudness);
    return s;
}

double Env(double t, double decay) {
    return std::exp(-t / decay);
}

// How much of a partial at `frequency` a sound keeps: all of it up to 0.40 of the sample rate,
// tapering to nothing at 0.45. A partial above half the rate would fold back as an off-pitch tone
// below it (the top bell's ninth partial, 15.7 kHz, at 6.3 kHz); the taper keeps the notes that
// lose a partial near the limit from changing colour all at once.
double BelowNyquist(double frequency) {
    const double from = 0.40 * kSampleRate, to = 0.45 * kSampleRate;
    if (frequency <= from) return 1;
    if (frequency >= to) return 0;
    return 0.5 + 0.5 * std::cos(M_PI * (frequency - from) / (to - from));
}

struct StruckPartial {
    double ratio, gain, decay;
};

// A struck note: partials at fixed ratios to the fundamental, each dying away at its own rate.
template <size_t N> double Struck(const StruckPartial (&partials)[N], double f, double t) {
    double v = 0;
    for (const StruckPartial& p : partials)
        v += p.gain * BelowNyquist(p.ratio * f) * std::sin(kTwoPi * p.ratio * f * t) *
             Env(t, p.decay);
    return v;
}

// Wooden bar: a strong fundamental, the bright fourth partial that dies fast, a soft mallet tick.
double Marimba(double f, double t) {
    static const StruckPartial partials[] = {
        {1.0, 1.0, 0.25}, {3.93, 0.35, 0.035}, {9.2, 0.12, 0.008}};
    return Struck(partials, f, t);
}

// Small bell: inharmonic partials, the upper ones shorter.
double Bell(double f, double t) {
    static const StruckPartial partials[] = {{1.0, 1.0, 0.60},
                                             {2.0, 0.3, 0.44},
                                             {2.76, 0.32, 0.32},
                                             {5.40, 0.14, 0.16},
                                             {8.93, 0.06, 0.08}};
    return Struck(partials, f, t);
}

// Three bubbles rising: sine blips whose pitch glides up, each a fifth or a fourth higher.
double Bubbles(double f, double t) {
    constexpr double length = 0.14;
    auto blip = [](double f0, double t0) {
        if (t0 < 0 || t0 > length) return 0.0;
        double glide = f0 * (t0 + 0.9 * t0 * t0 / length); // integral of f0 (1 + 1.8 t / length)
        double window = std::sin(M_PI * t0 / length);
        return std::sin(kTwoPi * glide) * window * window;
    };
    return blip(f, t) + 0.85 * blip(f * 1.5, t - length) + 0.7 * blip(f * 2.0, t - 2 * length);
}

// A major pentatonic scale from G4 upwards, twelve notes.
double PentatonicNote(int step) {
    static const int semis[] = {0, 2, 4, 7, 9};
    int octave = step / 5, degree = step % 5;
    double c5 = 523.2511;
    return c5 * std::pow(2.0, (semis[degree] + 12 * octave - 5) / 12.0);
}

Signal FillStart(int n) {
    int index = n - 1; // 0..33
    int timbre = index / 12, step = index % 12;
    double f = PentatonicNote(step);
    int count = int(0.45 * kSampleRate);
    switch (timbre) {
    case 0:
        return FinishNote(Render(count, [f](double t) { return Marimba(f, t); }), 3, 0.28, 0.40);
    case 1:
        return FinishNote(Render(count, [f](double t) { return Bell(f, t); }), 5, 0.36, 0.44);
    default:
        return FinishNote(Render(count, [f](double t) { return Bubbles(f / 2, t); }), 2.5, 0.36,
                          0.44);
    }
}

// A loop repeats some twenty times a second, and whatever changes within it comes back at that
// rate as a buzz. So the loops hold still: each a soft chord of partials that all have a whole
// number of cycles per loop, sharing a common period far shorter than the loop, so that what the
// ear hears repeat is a pitch. The last sample leads into the first as any sample into the next.
struct Partial {
    int cycles; // per loop
    double gain;
};

template <size_t N> Signal SteadyChord(int length, const Partial (&partials)[N], double lufs) {
    Signal s(size_t(length), 0.0);
    for (const Partial& p : partials)
        for (int i = 0; i < length; ++i) // a different phase per partial keeps the peaks low
            s[size_t(i)] += p.gain * std::sin(kTwoPi * p.cycles * i / length + 0.7 * p.cycles);
    SetLoudness(s, lufs, 20); // heard for a second, as a fill plays it
    return s;
}

// The fill loop: a warm open fifth on C, in the key of the song: C4, C5, G5, C6 and G6 at 13, 26,
// 39, 52 and 78 cycles in 1095 samples (261.8, 523.6 and 785.3 Hz ...), all within 3 cents.
Signal FillLoop() {
    static const Partial chord[] = {{13, 0.45}, {26, 1.0}, {39, 0.55}, {52, 0.25}, {78, 0.08}};
    return SteadyChord(1095, chord, kNoteLoudness);
}

// The wipe loop: a light, glassy fifth higher up, E6 and B6 over E5 (32, 64, 96 and 128 cycles in
// 1072 samples: 658, 1316, 1975 and 2633 Hz).
Signal WipeLoop() {
    static const Partial chord[] = {{32, 0.3}, {64, 1.0}, {96, 0.6}, {128, 0.25}};
    return SteadyChord(1072, chord, kNoteLoudness);
}

// A two-pole resonant band-pass over white noise whose centre glides up and back down.
Signal WipeStart() {
    const int n = 9020;
    std::mt19937 random(37);
    std::normal_distribution<double> noise(0, 1);
    Signal s(n);
    double low = 0, band = 0;
    for (int i = 0; i < n; ++i) {
        double p = double(i) / n;
        double centre = 300 + 2200 * std::sin(M_PI * p) * std::sin(M_PI * p);
        double fc = 2 * std::sin(M_PI * centre / kSampleRate), q = 0.9;
        double in = noise(random);
        double high = in - low - q * band;
        band += fc * high;
        low += fc * band;
        double env = std::pow(std::sin(M_PI * std::min(1.0, p * 1.15)), 1.5);
        s[size_t(i)] = band * env;
    }
    EvenOut(s, 2);
    return Finish(s, kNoteLoudness, 0.01, 0.05);
}

// Knock of a small wooden block: two damped modes and a short tick of noise.
Signal Click() {
    const int n = 2307;
    std::mt19937 random(38);
    std::uniform_real_distribution<double> noise(-1, 1);
    Signal s(n);
    for (int i = 0; i < n; ++i) {
        double t = double(i) / kSampleRate;
        s[size_t(i)] = std::sin(kTwoPi * 880 * t) * Env(t, 0.025) +
                       0.5 * std::sin(kTwoPi * 2170 * t) * Env(t, 0.006) +
                       0.3 * noise(random) * Env(t, 0.0015);
    }
    return Finish(s, kClickLoudness, 0.001, 0.03);
}

} // namespace

void WriteSounds(const std::string& waveDir) {
    auto path = [&](int n) { return waveDir + "/" + std::to_string(n) + ".wav"; };
    for (int n = WAVE_FILL_FIRST; n <= WAVE_FILL_LAST; ++n)
        WriteWave(FillStart(n), n <= 4 ? 16 : 8, path(n));
    WriteWave(FillLoop(), 16, path(WAVE_FILL_LOOP));
    WriteWave(WipeLoop(), 16, path(WAVE_WIPE_LOOP));
    WriteWave(WipeStart(), 16, path(WAVE_WIPE_START));
    WriteWave(Click(), 16, path(WAVE_CLICK));
}
