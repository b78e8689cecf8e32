#include "colouring/RandomSource.h"

namespace {
constexpr int32_t DRAWS_PER_SEED = 1000;
constexpr int32_t GENERATOR_MAX = 32767;
} // namespace

void RANDOM_SOURCE::Reseed() {
    nState = pfnSeedClock();
    nDraws = 0;
}

// The C library's generator differs between platforms (glibc gives 31 bits); this one gives the
// same 15-bit values everywhere.
int32_t RANDOM_SOURCE::Generate() {
    nState = nState * 214013u + 2531011u;
    return static_cast<int32_t>((nState >> 16) & GENERATOR_MAX);
}

int32_t RANDOM_SOURCE::Next(int32_t low, int32_t high) {
    if (++nDraws > DRAWS_PER_SEED) Reseed();
    int64_t v;
    if (high >= GENERATOR_MAX) {
        const int64_t r1 = Generate();
        v = (r1 << 15) | Generate();
    } else {
        v = Generate();
    }
    return static_cast<int32_t>(low + v % (int64_t{high} - low + 1));
}
