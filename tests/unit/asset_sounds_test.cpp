// The 38 generated wave sounds: their formats and lengths, that they are soft (as loud as the song
// or softer), click-free, free of folded partials and seamless where they loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>

#include "../../tools/assetgen/Loudness.h"
#include "asset_files.h"

namespace {

WaveFile Sound(int n) {
    return WaveFile(AssetPath("wav/" + std::to_string(n) + ".wav"));
}

double Peak(const std::vector<double>& s, size_t from, size_t to) {
    double m = 0;
    for (size_t i = from; i < to && i < s.size(); ++i)
        m = std::max(m, std::fabs(s[i]));
    return m;
}

double LargestStep(const std::vector<double>& s) {
    double m = 0;
    for (size_t i = 1; i < s.size(); ++i)
        m = std::max(m, std::fabs(s[i] - s[i - 1]));
    return m;
}

// The song's gated integrated loudness as the launcher plays it: `fluidsynth -ni -g 1.8 -r 44100`
// with FluidR3_GM, measured once by the same K-weighting.
constexpr double kSongLufs = -15.0;

bool Loops(int n) {
    return n == 35 || n == 36;
}

TEST(AssetSounds, FormatAndLengthPerNumber) {
    for (int n = 1; n <= 38; ++n) {
        WaveFile w = Sound(n);
        ASSERT_TRUE(w.valid) << n;
        EXPECT_EQ(w.format, 1) << n;
        EXPECT_EQ(w.channels, 1) << n;
        EXPECT_EQ(w.rate, 22050) << n;
        EXPECT_EQ(w.bits, n >= 5 && n <= 34 ? 8 : 16) << n;
        size_t count = w.samples.size();
        if (n <= 34) {
            EXPECT_GE(count, size_t(0.42 * 22050)) << n;
            EXPECT_LE(count, size_t(0.47 * 22050)) << n;
        }
    }
    const std::pair<int, size_t> exact[] = {{35, 1095}, {36, 1072}, {37, 9020}, {38, 2307}};
    for (auto& [n, count] : exact)
        EXPECT_EQ(Sound(n).samples.size(), count) << n;
}

TEST(AssetSounds, SoftWithoutClippingOrOffset) {
    const double minusOneDb = std::pow(10.0, -1.0 / 20);
    for (int n = 1; n <= 38; ++n) {
        WaveFile w = Sound(n);
        ASSERT_FALSE(w.samples.empty()) << n;
        double peak = Peak(w.samples, 0, w.samples.size());
        EXPECT_LT(peak, minusOneDb) << n;
        EXPECT_GT(peak, 0.1) << n << " is hardly audible";
        double mean = 0;
        for (double v : w.samples)
            mean += v;
        EXPECT_LT(std::fabs(mean / double(w.samples.size())), 0.01) << n;
    }
}

// BS.1770's reference: a full-scale 997 Hz sine reads -3.01 LUFS, at either rate the book uses.
TEST(AssetSounds, LoudnessMeasureReadsTheReferenceTone) {
    for (int rate : {22050, 44100}) {
        std::vector<double> tone(static_cast<size_t>(rate));
        for (size_t i = 0; i < tone.size(); ++i)
            tone[i] = std::sin(2 * loudness::kPi * 997 * double(i) / rate);
        EXPECT_NEAR(loudness::MomentaryMax(tone, rate), -3.01, 0.05) << rate;
    }
}

// A parent sets the volume for the song: no sound's loudest 400 ms is more than 4 LU above it or
// so far under it that it is lost, and the fill notes are one family in level too.
TEST(AssetSounds, AsLoudAsTheSongOrSofterAndTheNotesAlike) {
    double quietest = 0, loudest = -100;
    for (int n = 1; n <= 38; ++n) {
        const double lufs = loudness::MomentaryMax(Sound(n).samples, 22050, Loops(n) ? 20 : 1);
        EXPECT_LE(lufs, kSongLufs + 4) << n << " is louder than the song";
        EXPECT_GE(lufs, kSongLufs - 8) << n << " is lost under the song";
        if (n <= 34) quietest = std::min(quietest, lufs), loudest = std::max(loudest, lufs);
    }
    EXPECT_LE(loudest - quietest, 4.0) << "the fill notes differ in loudness";
}

// The magnitude spectrum of a sound in dB: Hann-windowed, zero-padded to 16384 samples, bins
// 1.35 Hz apart at 22050 Hz.
std::vector<double> SpectrumDb(const std::vector<double>& s) {
    const size_t size = 16384;
    std::vector<std::complex<double>> x(size);
    for (size_t i = 0; i < s.size() && i < size; ++i)
        x[i] = s[i] * (0.5 - 0.5 * std::cos(2 * loudness::kPi * double(i) / double(s.size())));
    for (size_t i = 1, j = 0; i < size; ++i) {
        size_t bit = size >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j) std::swap(x[i], x[j]);
    }
    for (size_t length = 2; length <= size; length <<= 1) {
        const std::complex<double> step = std::polar(1.0, -2 * loudness::kPi / double(length));
        for (size_t at = 0; at < size; at += length) {
            std::complex<double> w = 1;
            for (size_t k = 0; k < length / 2; ++k, w *= step) {
                const std::complex<double> even = x[at + k], odd = w * x[at + k + length / 2];
                x[at + k] = even + odd;
                x[at + k + length / 2] = even - odd;
            }
        }
    }
    std::vector<double> db(size / 2);
    for (size_t b = 0; b < db.size(); ++b)
        db[b] = 20 * std::log10(std::abs(x[b]) + 1e-12);
    return db;
}

// The partials of a sound, as ratios to its strongest: every local maximum of the spectrum within
// 50 dB of the strongest (above the 8-bit notes' rounding noise) that is the largest within 2% of
// its frequency.
std::vector<double> PartialRatios(const std::vector<double>& sound) {
    const std::vector<double> db = SpectrumDb(sound);
    const size_t strongest = size_t(std::max_element(db.begin(), db.end()) - db.begin());
    std::vector<double> ratios;
    for (size_t b = 8; b < db.size(); ++b) {
        if (db[b] < db[strongest] - 50) continue;
        const size_t reach = std::max<size_t>(3, b / 50);
        bool peak = true;
        for (size_t c = b - std::min(b, reach); c <= b + reach && c < db.size() && peak; ++c)
            peak = c == b || db[c] < db[b];
        if (peak) ratios.push_back(double(b) / double(strongest));
    }
    return ratios;
}

// A struck note's partials stand at fixed ratios to its fundamental, so every partial of a higher
// marimba or bell note is one the lowest note of its kind has too. A partial computed above half
// the sample rate would fold back to an off-pitch tone that no other note has. (The bubbles glide
// and have no fixed partials; they stay far below the limit.)
TEST(AssetSounds, StruckNotesFoldNoPartialBack) {
    for (int lowest : {1, 13}) {
        const std::vector<double> reference = PartialRatios(Sound(lowest).samples);
        ASSERT_GE(reference.size(), 2u) << lowest;
        for (int n = lowest + 1; n < lowest + 12; ++n)
            for (double ratio : PartialRatios(Sound(n).samples)) {
                bool known = false;
                for (double r : reference)
                    known = known || std::fabs(ratio / r - 1) < 0.015;
                EXPECT_TRUE(known)
                    << n << " has a partial at " << ratio << " times its fundamental";
            }
    }
}

// One-shot sounds start and end quietly, so they make no click; loops instead must join up.
TEST(AssetSounds, OneShotsFadeInAndOutLoopsJoinSeamlessly) {
    const size_t ms = 22;
    for (int n : {1, 2, 3, 4, 5, 12, 20, 27, 34, 37, 38}) {
        const std::vector<double>& s = Sound(n).samples;
        ASSERT_GT(s.size(), 2 * ms) << n;
        double peak = Peak(s, 0, s.size());
        EXPECT_LT(std::fabs(s.front()), 0.02) << n;
        EXPECT_LT(std::fabs(s.back()), 0.02) << n;
        EXPECT_LT(Peak(s, 0, ms / 2), 0.5 * peak) << n << " starts abruptly";
        EXPECT_LT(Peak(s, s.size() - ms, s.size()), 0.2 * peak) << n << " stops abruptly";
    }
    for (int n : {35, 36}) {
        const std::vector<double>& s = Sound(n).samples;
        ASSERT_FALSE(s.empty()) << n;
        EXPECT_LE(std::fabs(s.front() - s.back()), LargestStep(s)) << n << " clicks at its loop";
    }
}

// An 8-bit note ends before its tail sinks into the last bits: its last 10 ms are silence.
TEST(AssetSounds, EightBitNotesEndInSilence) {
    const size_t tail = 22050 * 10 / 1000;
    for (int n = 5; n <= 34; ++n) {
        const std::vector<double>& s = Sound(n).samples;
        ASSERT_GT(s.size(), tail) << n;
        EXPECT_EQ(Peak(s, s.size() - tail, s.size()), 0.0) << n << " hisses at its end";
    }
}

// A loop comes back twenty times a second; held still, it repeats a pitch's short period (at
// most an eighth of the loop, between 1 and 6 ms) and is heard as that pitch, not as a buzz.
TEST(AssetSounds, LoopsRepeatAPitchWithinTheLoop) {
    for (int n : {35, 36}) {
        const std::vector<double>& s = Sound(n).samples;
        ASSERT_FALSE(s.empty()) << n;
        const size_t count = s.size();
        double energy = 0;
        for (double v : s)
            energy += v * v;
        double best = -1;
        for (size_t lag = 22; lag <= count / 8; ++lag) {
            double sum = 0;
            for (size_t i = 0; i < count; ++i)
                sum += s[i] * s[(i + lag) % count];
            best = std::max(best, sum / energy);
        }
        EXPECT_GT(best, 0.95) << n << " changes within its loop";
    }
}

TEST(AssetSounds, FillStartSoundsArePairwiseDifferent) {
    std::vector<std::vector<double>> fills;
    for (int n = 1; n <= 34; ++n)
        fills.push_back(Sound(n).samples);
    for (size_t a = 0; a < fills.size(); ++a)
        for (size_t b = a + 1; b < fills.size(); ++b) {
            size_t count = std::min(fills[a].size(), fills[b].size());
            double difference = 0;
            for (size_t i = 0; i < count; ++i)
                difference += std::fabs(fills[a][i] - fills[b][i]);
            EXPECT_GT(difference / double(count), 0.01) << a + 1 << " sounds like " << b + 1;
        }
}

} // namespace
