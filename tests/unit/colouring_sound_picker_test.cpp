#include "colouring/SoundPicker.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// The seed clock: counts how often the source seeds itself, and hands out a chosen seed.
int nSeedings = 0;
uint32_t nSeed = 0;
uint32_t SeedClock() {
    ++nSeedings;
    return nSeed;
}

TEST(RandomSource, SeedsOnceForTheFirst1000DrawsAndThenEvery1001) {
    nSeedings = 0;
    RANDOM_SOURCE random(SeedClock);
    EXPECT_EQ(nSeedings, 1);
    for (int i = 0; i < 1000; ++i)
        random.Next(1, 34);
    EXPECT_EQ(nSeedings, 1);
    random.Next(1, 34);
    EXPECT_EQ(nSeedings, 2) << "the 1001st draw seeds before it draws";
    EXPECT_EQ(random.nDraws, 0);
    for (int i = 0; i < 1000; ++i)
        random.Next(1, 34);
    EXPECT_EQ(nSeedings, 2);
    random.Next(1, 34);
    EXPECT_EQ(nSeedings, 3);
}

TEST(RandomSource, StaysInRangeAndRangesReaching32767TakeTwoGeneratorValues) {
    nSeed = 12345;
    RANDOM_SOURCE random(SeedClock);
    for (int i = 0; i < 500; ++i)
        EXPECT_EQ(random.Next(9, 9), 9);
    std::set<int32_t> seen;
    for (int i = 0; i < 2000; ++i) {
        const int32_t v = random.Next(-3, 3);
        ASSERT_GE(v, -3);
        ASSERT_LE(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 7u);

    // After one draw over 0..high, a source is as far along as a twin after one or two draws.
    struct Case {
        int32_t high;
        int nValues;
    } cases[] = {{100, 1}, {32766, 1}, {32767, 2}, {0x3FFFFFFF, 2}};
    for (const Case& c : cases) {
        RANDOM_SOURCE a(SeedClock), b(SeedClock);
        a.Next(0, c.high);
        for (int i = 0; i < c.nValues; ++i)
            b.Next(0, 99);
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(a.Next(0, 99), b.Next(0, 99)) << c.high;
    }
    bool bAbove = false;
    for (int i = 0; i < 100; ++i)
        bAbove |= random.Next(0, 0x3FFFFFFF) > 32767;
    EXPECT_TRUE(bAbove) << "two values make a 30-bit number";
}

TEST(PickNewSound, Plays34DifferentSoundsThenStartsAfreshWithOneOtherThanItsFirstDraw) {
    // The 35th pick starts from the 35th draw. One seed where the 36th draw gives the same
    // number, so the fresh start has to draw again, and one where it does not.
    uint32_t seeds[2] = {0, 0};
    for (uint32_t seed = 1; !seeds[0] || !seeds[1]; ++seed) {
        nSeed = seed;
        RANDOM_SOURCE twin(SeedClock);
        int draws[37];
        for (int i = 1; i <= 36; ++i)
            draws[i] = twin.Next(1, 34);
        seeds[draws[35] == draws[36] ? 0 : 1] = seed;
    }
    for (uint32_t seed : seeds) {
        nSeed = seed;
        RANDOM_SOURCE random(SeedClock), twin(SeedClock);
        SOUND_USED_TABLE used;
        std::set<int> heard;
        for (int i = 0; i < 34; ++i) {
            const int n = PickNewSound(random, used, 1, 34);
            ASSERT_GE(n, 1);
            ASSERT_LE(n, 34);
            heard.insert(n);
        }
        EXPECT_EQ(heard.size(), 34u) << seed;
        int first = 0;
        for (int i = 0; i < 35; ++i)
            first = twin.Next(1, 34); // the 35th pick's own first draw
        const int n35 = PickNewSound(random, used, 1, 34);
        EXPECT_NE(n35, first) << seed;
        for (int k = 1; k <= 34; ++k)
            EXPECT_EQ(used.flags[k], k == n35 ? 1 : 0) << seed;
    }
}

} // namespace
