#include "CountdownRun.h"
#include "music/PeriodCountdown.h"

#include <cmath>
#include <cstring>

double PowerOfTwo(int power) {
    const uint64_t bits = static_cast<uint64_t>(power + 1023) << 52;
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

STEADY_STEP SteadyStep(double dTicksPerPeriod, int exponent) {
    STEADY_STEP step{};
    const double x = dTicksPerPeriod * PowerOfTwo(29 - (exponent - 150));
    if (!(x < 0x1p52)) return step;
    const double whole = std::floor(x);
    step.nRate = static_cast<int64_t>(whole);
    const double fraction = x - whole;
    if (fraction > 0.5 || (fraction == 0.5 && (step.nRate & 1))) ++step.nRate;
    const int64_t units = step.nRate >> 29, rest = step.nRate & ((int64_t{1} << 29) - 1);
    const int64_t half = int64_t{1} << 28;
    step.bValid = true;
    step.bHalfway = rest == half;
    if (rest < half)
        step.nStep = units;
    else if (rest > half)
        step.nStep = units + 1;
    else
        step.nStep = units + (units & 1);
    return step;
}

const STEADY_STEP& STEADY_STEPS::At(int exponent) {
    if (!known[exponent]) {
        steps[exponent] = SteadyStep(dRate, exponent);
        known[exponent] = true;
    }
    return steps[exponent];
}

namespace {

// Takes as many of the steady periods from fTicksToNext (see SteadyStep) as fit into nMaxPeriods
// and returns how many; 0 when the next period is no such one.
uint32_t SteadyPeriods(float& fTicksToNext, STEADY_STEPS& steps, uint32_t nMaxPeriods) {
    uint32_t bits;
    std::memcpy(&bits, &fTicksToNext, sizeof bits);
    const int exponent = bits >> 23 & 0xFF;
    if (bits >> 31 || exponent == 0 || exponent == 0xFF) return 0;
    const STEADY_STEP& step = steps.At(exponent);
    if (!step.bValid) return 0;
    const int64_t k = (bits & 0x7FFFFF) | 0x800000;
    const int64_t room = (k << 29) - step.nRate - (int64_t{1} << 52); // (k - x / 2^29 - 2^23) 2^29
    if (room <= 0) return 0;
    if (step.bHalfway && (k & 1)) return 0; // the plain period makes it even
    if (step.nStep == 0) return 0;          // the countdown stands still
    const int64_t nSteady = (room - 1) / (step.nStep << 29) + 1;
    const int64_t nTaken = nSteady < nMaxPeriods ? nSteady : nMaxPeriods;
    // k - nTaken * step lies in [2^23, 2^24): the product is a normal float, exactly.
    fTicksToNext = static_cast<float>(static_cast<double>(k - nTaken * step.nStep) *
                                      PowerOfTwo(exponent - 150));
    return static_cast<uint32_t>(nTaken);
}

} // namespace

COUNTDOWN_RUN RunCountdown(float fTicksToNext, double dTicksPerPeriod, uint32_t nMaxPeriods) {
    STEADY_STEPS steps(dTicksPerPeriod);
    return RunCountdown(fTicksToNext, steps, nMaxPeriods);
}

COUNTDOWN_RUN RunCountdown(float fTicksToNext, STEADY_STEPS& steps, uint32_t nMaxPeriods) {
    uint32_t nPeriods = 0;
    while (nPeriods < nMaxPeriods) {
        nPeriods += SteadyPeriods(fTicksToNext, steps, nMaxPeriods - nPeriods);
        if (nPeriods == nMaxPeriods) break;
        // The period that leaves the exponent, or one the steady steps do not cover.
        const float fBefore = fTicksToNext;
        fTicksToNext = CountDown(fTicksToNext, steps.Rate());
        ++nPeriods;
        if (!(fTicksToNext > 0)) return {COUNTDOWN_DUE, nPeriods, fTicksToNext};
        if (fTicksToNext == fBefore) return {COUNTDOWN_STILL, nPeriods, fTicksToNext};
    }
    return {COUNTDOWN_LIMIT, nPeriods, fTicksToNext};
}
