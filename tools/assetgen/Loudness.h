// Loudness as BS.1770 measures it, for the generator to set its sounds' levels by and for the
// tests to hold them to: K-weighting (a high shelf of +4 dB above about 1.7 kHz and a high-pass at
// 38 Hz, designed for the sound's own rate) and the mean square over a 400 ms window, the
// momentary loudness, in LUFS. Header only: the tests built for Windows use it too.
#pragma once
#include <algorithm>
#include <cmath>
#include <vector>

namespace loudness {

constexpr double kPi = 3.14159265358979323846;

struct Biquad {
    double b0, b1, b2, a1, a2;
    std::vector<double> run(const std::vector<double>& in) const {
        std::vector<double> out(in.size());
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (size_t i = 0; i < in.size(); ++i) {
            const double y = b0 * in[i] + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1, x1 = in[i], y2 = y1, y1 = y;
            out[i] = y;
        }
        return out;
    }
};

// The two stages of the K-weighting at `rate`, from their analogue prototypes.
inline std::vector<double> KWeighted(const std::vector<double>& samples, int rate) {
    double k = std::tan(kPi * 1681.974450955533 / rate), q = 0.7071752369554196;
    const double vh = std::pow(10.0, 3.999843853973347 / 20), vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1 + k / q + k * k;
    const Biquad shelf{(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0,
                       (vh - vb * k / q + k * k) / a0, 2 * (k * k - 1) / a0,
                       (1 - k / q + k * k) / a0};
    k = std::tan(kPi * 38.13547087602444 / rate), q = 0.5003270373238773;
    a0 = 1 + k / q + k * k;
    const Biquad highPass{1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    return highPass.run(shelf.run(samples));
}

inline double Lufs(double meanSquare) {
    return -0.691 + 10 * std::log10(std::max(meanSquare, 1e-30));
}

// The loudest 400 ms of a mono sound, in steps of 10 ms, played once (a sound shorter than the
// window is heard with silence after it) or, with `repeats`, that many times over as a loop.
inline double MomentaryMax(const std::vector<double>& sound, int rate, int repeats = 1) {
    std::vector<double> played;
    for (int r = 0; r < repeats; ++r)
        played.insert(played.end(), sound.begin(), sound.end());
    const std::vector<double> weighted = KWeighted(played, rate);
    const size_t window = size_t(0.4 * rate), hop = size_t(0.01 * rate);
    double loudest = 0;
    for (size_t start = 0; start == 0 || start + window <= weighted.size(); start += hop) {
        double sum = 0;
        for (size_t i = start; i < start + window && i < weighted.size(); ++i)
            sum += weighted[i] * weighted[i];
        loudest = std::max(loudest, sum / double(window));
    }
    return Lufs(loudest);
}

} // namespace loudness
