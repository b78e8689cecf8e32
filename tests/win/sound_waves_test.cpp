// The wave sounds as the program holds them after loading its resources.
#include "sound/Waves_win.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>

namespace {

// Little-endian fields of a RIFF WAVE image whose "fmt " chunk comes first.
uint32_t Field(const void* p, int offset, int bytes) {
    uint32_t v = 0;
    std::memcpy(&v, static_cast<const char*>(p) + offset, bytes);
    return v;
}

} // namespace

TEST(Waves, AllThirtyEightSoundsAreLoadedInTheirFormats) {
    LoadWaves(GetModuleHandleA(nullptr));
    for (int n = 1; n <= WAVE_COUNT; ++n) {
        const void* p = lpWaveData[n];
        ASSERT_NE(p, nullptr) << n;
        ASSERT_EQ(std::memcmp(p, "RIFF", 4), 0) << n;
        ASSERT_EQ(std::memcmp(static_cast<const char*>(p) + 8, "WAVEfmt ", 8), 0) << n;
        EXPECT_EQ(Field(p, 20, 2), 1u) << n << ": PCM";
        EXPECT_EQ(Field(p, 22, 2), 1u) << n << ": mono";
        EXPECT_EQ(Field(p, 24, 4), 22050u) << n;
        const uint32_t bits = Field(p, 34, 2);
        EXPECT_EQ(bits, n >= 5 && n <= 34 ? 8u : 16u) << n;
        // The data chunk follows the 16-byte format chunk.
        ASSERT_EQ(std::memcmp(static_cast<const char*>(p) + 36, "data", 4), 0) << n;
        const uint32_t samples = Field(p, 40, 4) / (bits / 8);
        if (n <= WAVE_FILL_LAST) {
            EXPECT_GE(samples, 22050u * 42 / 100) << n;
            EXPECT_LE(samples, 22050u * 47 / 100) << n;
        } else {
            const uint32_t expected[] = {1095, 1072, 9020, 2307};
            EXPECT_EQ(samples, expected[n - WAVE_FILL_LOOP]) << n;
        }
    }
}
