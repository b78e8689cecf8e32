// Random numbers for the sound picker: a 15-bit generator that seeds itself from the system's
// millisecond clock, and again after every thousand draws.
#pragma once
#include <cstdint>

class RANDOM_SOURCE {
  public:
    typedef uint32_t (*SEED_CLOCK)(); // milliseconds

    explicit RANDOM_SOURCE(SEED_CLOCK pfnSeedClock) : pfnSeedClock(pfnSeedClock) { Reseed(); }

    void Reseed();
    // A number from low to high (low <= high). Ranges that reach 32767 take two generator values.
    int32_t Next(int32_t low, int32_t high);

    int32_t nDraws = 0; // draws since the last seeding

  private:
    int32_t Generate(); // 0..32767

    SEED_CLOCK pfnSeedClock;
    uint32_t nState = 0;
};

// The milliseconds since the system started (GetTickCount), which seed the program's random
// source. The source is made before the program runs: the multimedia clock, which counts the
// same milliseconds, would load winmm then, in front of the intro.
uint32_t SystemTickCount();
