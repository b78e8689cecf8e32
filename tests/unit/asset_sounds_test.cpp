// The 38 generated wave sounds: their formats and lengths, and that they are soft, click-free and
// seamless where they loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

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
