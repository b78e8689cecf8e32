// A started track's countdown over many timer periods at one rate, worked out without playing
// the periods one by one, yet landing exactly where PlayTick lands.
#pragma once

#include <bitset>
#include <cstdint>

enum COUNTDOWN_END {
    COUNTDOWN_DUE,   // the last period run brought the countdown to 0 or below
    COUNTDOWN_STILL, // the last period run left it as it was, as every later one will
    COUNTDOWN_LIMIT, // the most periods asked for have run
};

struct COUNTDOWN_RUN {
    COUNTDOWN_END nEnd;
    uint32_t nPeriods; // periods run, the last one included
    float fTicksToNext;
};

// What PlayTick does to a started track's countdown in the periods that follow, at a rate that
// stays: period after period the rate is taken off, rounded to float, until the countdown is due,
// stands still, or nMaxPeriods periods have run. The result is exactly that of those periods one
// by one, but all the periods in which the countdown keeps its float exponent cost as one.
COUNTDOWN_RUN RunCountdown(float fTicksToNext, double dTicksPerPeriod, uint32_t nMaxPeriods);

// 2^power exactly, for a power a double reaches without going subnormal.
double PowerOfTwo(int power);

// While a positive countdown f keeps its float exponent, f = k * u with k a whole number in
// [2^23, 2^24) and u = 2^(exponent - 150), and a period rounds f - rate twice: to double, on a
// grid of u / 2^29 there, then to float, on the grid u. The first rounding takes the rate to a
// multiple nRate of u / 2^29, the same for every k (k * 2^29 is even, so half-even rounding does
// not depend on k); the second rounds k - nRate / 2^29 to a whole number, which takes the same
// nStep off k in every period, except when nRate / 2^29 lies halfway between two whole numbers:
// then the result is even, and from an even k it is always the even one of the two. So the
// periods take k to k - nStep, k - 2 nStep, ... for as long as k - nRate / 2^29 stays above 2^23,
// from an even k if bHalfway.
struct STEADY_STEP {
    bool bValid; // false when the rate is too large against u for the grid to hold it
    bool bHalfway;
    int64_t nRate;
    int64_t nStep;
};
STEADY_STEP SteadyStep(double dTicksPerPeriod, int exponent);

// The steady steps of one rate, each worked out when it is first asked for at its float exponent:
// what countdowns run one after another at the same rate ask for again and again.
class STEADY_STEPS {
  public:
    explicit STEADY_STEPS(double dTicksPerPeriod) : dRate(dTicksPerPeriod) {}
    double Rate() const { return dRate; }
    const STEADY_STEP& At(int exponent);

  private:
    double dRate;
    std::bitset<256> known;
    STEADY_STEP steps[256];
};

// RunCountdown at the rate of steps, with the steady steps it keeps.
COUNTDOWN_RUN RunCountdown(float fTicksToNext, STEADY_STEPS& steps, uint32_t nMaxPeriods);
