#include "Sounds.h"
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>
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

// A one-shot sound: DC removed, faded at both ends, at a soft level well below full scale.
Signal Finish(Signal s, double peak, double fadeIn = 0.003, double fadeOut = 0.025) {
    RemoveDc(s);
    Fade(s, fadeIn, fadeOut);
    Normalize(s, peak);
    return s;
}

// Eight bits leave about 48 dB between a steady tone at this level and the rounding noise. A
// struck note spends most of its time far below its attack, so the note's body is brought up
// towards the attack: a gain that follows the note's envelope and eases its loudest moments down.
// The envelope holds each peak for 50 ms both ways and is smoothed over 20 ms, so the gain moves
// far slower than the waveform and adds no harmonics.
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

// A fill-start note: evened out, a little more than 1 dB under full scale, ended early.
Signal FinishNote(Signal s, double strength, double endFrom, double endBy) {
    EvenOut(s, strength);
    s = Finish(std::move(s), 0.88);
    EndBy(s, endFrom, endBy);
    return s;
}

double Env(double t, double decay) {
    return std::exp(-t / decay);
}

// Wooden bar: a strong fundamental, the bright fourth partial that dies fast, a soft mallet tick.
double Marimba(double f, double t) {
    return std::sin(kTwoPi * f * t) * Env(t, 0.25) +
           0.35 * std::sin(kTwoPi * 3.93 * f * t) * Env(t, 0.035) +
           0.12 * std::sin(kTwoPi * 9.2 * f * t) * Env(t, 0.008);
}

// Small bell: inharmonic partials, the upper ones shorter.
double Bell(double f, double t) {
    static const double ratio[] = {1.0, 2.0, 2.76, 5.40, 8.93};
    static const double gain[] = {1.0, 0.3, 0.32, 0.14, 0.06};
    static const double decay[] = {0.60, 0.44, 0.32, 0.16, 0.08};
    double v = 0;
    for (int k = 0; k < 5; ++k)
        v += gain[k] * std::sin(kTwoPi * ratio[k] * f * t) * Env(t, decay[k]);
    return v;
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

template <size_t N> Signal SteadyChord(int length, const Partial (&partials)[N], double peak) {
    Signal s(size_t(length), 0.0);
    for (const Partial& p : partials)
        for (int i = 0; i < length; ++i) // a different phase per partial keeps the peaks low
            s[size_t(i)] += p.gain * std::sin(kTwoPi * p.cycles * i / length + 0.7 * p.cycles);
    Normalize(s, peak);
    return s;
}

// The fill loop: a warm open fifth on C, in the key of the song: C4, C5, G5, C6 and G6 at 13, 26,
// 39, 52 and 78 cycles in 1095 samples (261.8, 523.6 and 785.3 Hz ...), all within 3 cents.
Signal FillLoop() {
    static const Partial chord[] = {{13, 0.45}, {26, 1.0}, {39, 0.55}, {52, 0.25}, {78, 0.08}};
    return SteadyChord(1095, chord, 0.5);
}

// The wipe loop: a light, glassy fifth higher up, E6 and B6 over E5 (32, 64, 96 and 128 cycles in
// 1072 samples: 658, 1316, 1975 and 2633 Hz).
Signal WipeLoop() {
    static const Partial chord[] = {{32, 0.3}, {64, 1.0}, {96, 0.6}, {128, 0.25}};
    return SteadyChord(1072, chord, 0.4);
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
    EvenOut(s, 2); // level with the louder fill notes
    return Finish(s, 0.88, 0.01, 0.05);
}

// Knock of a small wooden block: two damped modes and a short tick of noise.
Signal Click() {
    const int n = 2307;
    std::mt19937 random(38);
    std::uniform_real_distribution<double> noise(-1, 1);
    Signal s(n);
    for (int i = 0; i < n; ++i) {
        double t = double(i) / kSampleRate;
        s[size_t(i)] = std::sin(kTwoPi * 880 * t) * Env(t, 0.014) +
                       0.5 * std::sin(kTwoPi * 2170 * t) * Env(t, 0.006) +
                       0.3 * noise(random) * Env(t, 0.0015);
    }
    return Finish(s, 0.88, 0.001, 0.03);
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
