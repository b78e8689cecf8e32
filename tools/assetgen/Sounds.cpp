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

double Env(double t, double decay) {
    return std::exp(-t / decay);
}

// Wooden bar: a strong fundamental, the bright fourth partial that dies fast, a soft mallet tick.
double Marimba(double f, double t) {
    return std::sin(kTwoPi * f * t) * Env(t, 0.16) +
           0.35 * std::sin(kTwoPi * 3.93 * f * t) * Env(t, 0.035) +
           0.12 * std::sin(kTwoPi * 9.2 * f * t) * Env(t, 0.008);
}

// Small bell: inharmonic partials, the upper ones shorter.
double Bell(double f, double t) {
    static const double ratio[] = {1.0, 2.0, 2.76, 5.40, 8.93};
    static const double gain[] = {1.0, 0.45, 0.5, 0.22, 0.1};
    static const double decay[] = {0.30, 0.22, 0.16, 0.08, 0.04};
    double v = 0;
    for (int k = 0; k < 5; ++k)
        v += gain[k] * std::sin(kTwoPi * ratio[k] * f * t) * Env(t, decay[k]);
    return v;
}

// Two bubbles rising: sine blips whose pitch glides up, the second a fifth higher.
double Bubbles(double f, double t) {
    auto blip = [](double f0, double t0) {
        if (t0 < 0 || t0 > 0.11) return 0.0;
        double glide = f0 * (t0 + 0.9 * t0 * t0 / 0.11); // integral of f0 * (1 + 1.8 t / 0.11)
        double window = std::sin(M_PI * t0 / 0.11);
        return std::sin(kTwoPi * glide) * window * window;
    };
    return blip(f, t) + 0.8 * blip(f * 1.5, t - 0.14) + 0.35 * blip(f * 2.0, t - 0.27);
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
        return Finish(Render(count, [f](double t) { return Marimba(f, t); }), 0.55);
    case 1:
        return Finish(Render(count, [f](double t) { return Bell(f, t); }), 0.45);
    default:
        return Finish(Render(count, [f](double t) { return Bubbles(f / 2, t); }), 0.5);
    }
}

// A loop is made of partials with a whole number of cycles per loop, so the last sample leads
// into the first as smoothly as any sample into the next.
double LoopFrequency(int cycles, int loopLength) {
    return cycles * double(kSampleRate) / loopLength;
}

// The fill loop: a soft warbling tone, gently pulsing twice per loop.
Signal FillLoop() {
    const int n = 1095;
    Signal s(n);
    for (int i = 0; i < n; ++i) {
        double p = double(i) / n;
        double wobble = 2.5 * std::sin(kTwoPi * 2 * p);
        double tone = std::sin(kTwoPi * 27 * p + wobble) + 0.4 * std::sin(kTwoPi * 54 * p + wobble);
        s[size_t(i)] = tone * (0.7 + 0.3 * std::cos(kTwoPi * 2 * p));
    }
    Normalize(s, 0.3);
    return s;
}

// The wipe loop: a soft rushing sound, band-limited noise built from whole-cycle partials.
Signal WipeLoop() {
    const int n = 1072;
    std::mt19937 random(36);
    std::uniform_real_distribution<double> phase(0, kTwoPi);
    Signal s(n, 0.0);
    for (int k = 12; k <= 160; ++k) {
        double f = LoopFrequency(k, n);
        double gain = std::exp(-std::pow(std::log(f / 1200.0), 2) / 0.8);
        double ph = phase(random);
        for (int i = 0; i < n; ++i)
            s[size_t(i)] += gain * std::sin(kTwoPi * k * double(i) / n + ph);
    }
    Normalize(s, 0.28);
    return s;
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
    return Finish(s, 0.5, 0.01, 0.05);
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
    return Finish(s, 0.5, 0.001, 0.03);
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
