#include "music/PeriodCountdown.h"
#include "RateTimeline.h"
#include "CountdownRun.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The most a period can take off a countdown with the float exponent e beyond its rate: the
// rounding to float takes off at most half the float spacing there, and the rounding to double
// before it under 2^-29 of it (the countdown is below 2^24 spacings).
double Overshoot(int exponent) {
    return PowerOfTwo(std::max(exponent, 1) - 151) * (1 + 0x1p-20);
}

} // namespace

uint32_t RATE_STEPS::Add(double dRate) {
    rates.push_back(dRate);
    return static_cast<uint32_t>(rates.size() - 1);
}

int64_t RATE_STEPS::Step(uint32_t iRate, int exponent) {
    std::vector<int64_t>& at = steps[exponent];
    while (at.size() <= iRate) {
        const STEADY_STEP step = SteadyStep(rates[at.size()], exponent);
        at.push_back(step.bValid && !step.bHalfway ? step.nStep : -1);
    }
    return at[iRate];
}

RATE_TIMELINE::RATE_TIMELINE(uint32_t nFirst, RATE_STEPS& rates, uint32_t iRate,
                             const std::vector<bool>& bCanChange)
    : rates(&rates), bandOf(bCanChange.size()), segments{{nFirst, iRate, 0, rates.Rate(iRate)}},
      changeSums(bCanChange), steps(256) {
    nBands = std::min(MAX_BANDS, changeSums.TempoTracks() + 1);
    for (size_t i = 0; i < bCanChange.size(); ++i)
        bandOf[i] = static_cast<uint8_t>(BandOfRank(changeSums.TempoTracksBefore(int(i))));
    bands.assign(nBands, {rates.Rate(iRate), 0});
}

int RATE_TIMELINE::BandOfRank(int nBefore) const {
    return static_cast<int>(int64_t{nBefore} * nBands / (changeSums.TempoTracks() + 1));
}

void RATE_TIMELINE::AddSegment(const SEGMENT& segment) {
    const size_t j = segments.size() - 1;
    const double nPeriods = static_cast<double>(segment.nStart - segments[j].nStart);
    for (int b = 0; b < nBands; ++b) {
        const BAND& before = BandIn(j, b);
        bands.push_back({segment.dRate, before.dReach + nPeriods * before.dMost});
    }
    segments.push_back(segment);
}

void RATE_TIMELINE::Change(uint32_t nPeriod, int iTrack, uint32_t iRate) {
    const uint32_t iBefore = segments.back().iRate;
    const double dRate = rates->Rate(iRate);
    if (nChangedIn != nPeriod) {
        // The period becomes a segment of its own, at the rate it began with for the tracks up
        // to the changer, and the periods after it one at the new rate.
        const SEGMENT last = segments.back();
        if (last.nStart < nPeriod) AddSegment({nPeriod, last.iRate, last.nChanges, last.dRate});
        AddSegment({nPeriod + 1, iRate, 0, dRate});
        nChangedIn = nPeriod;
    }
    // The tracks after the changer have the new rate in the period, every track after it: the
    // bands of those alone have it as their greatest, the band with tracks on both sides has it
    // besides.
    const size_t jIn = segments.size() - 2;
    const int nAfter = changeSums.TempoTracksBefore(iTrack) + 1;
    const int iFirst = BandOfRank(nAfter);
    for (int b = iFirst; b < nBands; ++b) {
        double& dMost = BandIn(jIn, b).dMost;
        dMost = b == iFirst && BandOfRank(nAfter - 1) == b ? std::max(dMost, dRate) : dRate;
    }
    SEGMENT& after = segments.back();
    after.iRate = iRate;
    after.nChanges = static_cast<uint32_t>(changes.size() + 1);
    after.dRate = dRate;
    for (int b = 0; b < nBands; ++b)
        BandIn(jIn + 1, b) = {dRate, BandIn(jIn, b).dReach + BandIn(jIn, b).dMost};
    changes.push_back({iTrack, iBefore, iRate});
    changeSums.Add(iTrack);
}

// The periods asked for lie mostly near the end: the search goes back from there in growing
// strides, then halves the last one.
size_t RATE_TIMELINE::SegmentOf(uint32_t nPeriod) const {
    const size_t nSegments = segments.size();
    if (nPeriod >= segments.back().nStart) return nSegments - 1;
    size_t nStride = 1, iAfter = nSegments - 1; // segments[iAfter] starts after nPeriod
    while (nStride < iAfter && segments[iAfter - nStride].nStart > nPeriod) {
        iAfter -= nStride;
        nStride *= 2;
    }
    const size_t iFrom = nStride < iAfter ? iAfter - nStride : 0;
    const auto after =
        std::upper_bound(segments.begin() + iFrom, segments.begin() + iAfter, nPeriod,
                         [](uint32_t n, const SEGMENT& segment) { return n < segment.nStart; });
    return static_cast<size_t>(after - segments.begin()) - 1;
}

uint32_t RATE_TIMELINE::RateIndexIn(size_t j, int iTrack) const {
    const SEGMENT& segment = segments[j];
    if (j + 1 == segments.size() || segments[j + 1].nChanges == segment.nChanges)
        return segment.iRate;
    // The period's changes, made in the order of the tracks: the last one before iTrack.
    const auto first = changes.begin() + segment.nChanges;
    const auto after =
        std::lower_bound(first, changes.begin() + segments[j + 1].nChanges, iTrack,
                         [](const CHANGE& change, int i) { return change.iTrack < i; });
    return after == first ? segment.iRate : std::prev(after)->iAfter;
}

float RATE_TIMELINE::CountDown(float fTicksToNext, int iTrack, uint32_t nFrom, uint32_t nTo) {
    size_t j = SegmentOf(nFrom);
    uint32_t nPeriod = nFrom;
    while (nPeriod <= nTo) {
        const uint32_t nEnd =
            j + 1 < segments.size() ? std::min(segments[j + 1].nStart - 1, nTo) : nTo;
        const double dRate = RateIn(j, iTrack);
        // A period or two are cheaper counted as PlayTrackTick counts them.
        if (nEnd - nPeriod < 2) {
            for (; nPeriod <= nEnd; ++nPeriod)
                fTicksToNext = ::CountDown(fTicksToNext, dRate);
        } else {
            fTicksToNext = RunCountdown(fTicksToNext, dRate, nEnd - nPeriod + 1).fTicksToNext;
        }
        if (nEnd == nTo) break;
        j = Leap(fTicksToNext, iTrack, j + 1, nTo);
        nPeriod = segments[j].nStart;
    }
    return fTicksToNext;
}

RATE_TIMELINE::STEPS& RATE_TIMELINE::StepsAt(int exponent, bool bSums) {
    STEPS& at = steps[exponent];
    if (at.nTaken.empty()) at.nTaken.push_back(0);
    for (size_t i = at.nTaken.size() - 1; i + 1 < segments.size(); ++i) {
        const int64_t nStep = Steady(segments[i].iRate, exponent);
        const int64_t nPeriods = segments[i + 1].nStart - segments[i].nStart;
        at.nTaken.push_back(at.nTaken.back() + (nStep < UNSTEADY ? nPeriods * nStep : UNSTEADY));
    }
    if (bSums)
        changeSums.Fill(at.changed, [&](size_t k) { return Difference(changes[k], exponent); });
    return at;
}

int64_t RATE_TIMELINE::Steady(uint32_t iRate, int exponent) {
    const int64_t nStep = rates->Step(iRate, exponent);
    return nStep >= 0 ? nStep : UNSTEADY;
}

int64_t RATE_TIMELINE::Difference(const CHANGE& change, int exponent) {
    return Steady(change.iAfter, exponent) - Steady(change.iBefore, exponent);
}

// In a steady segment k goes down by the same step every period (SteadyStep), so over several
// such segments by the sum of their steps, as long as before each period k - nRate / 2^29 stays
// above 2^23. That holds while k stays at 2^23 + 1 or above after the periods: the step is
// nRate / 2^29 rounded, at most half away.
size_t RATE_TIMELINE::Leap(float& fTicksToNext, int iTrack, size_t j, uint32_t nTo) {
    uint32_t bits;
    std::memcpy(&bits, &fTicksToNext, sizeof bits);
    const int exponent = bits >> 23 & 0xFF;
    if (bits >> 31 || exponent == 0 || exponent == 0xFF) return j;
    const size_t jLast = SegmentOf(nTo); // the segments before it end before nTo
    if (jLast <= j) return j;
    // A few segments are counted one by one, without the change sums.
    const bool bFew = jLast - j < SCANNED;
    const STEPS& at = StepsAt(exponent, !bFew);
    // By how much the track's k goes down from segment j to before segment x, and in segment x.
    const auto taken = [&](size_t x) {
        return at.nTaken[x] - at.nTaken[j] +
               changeSums.Between(at.changed, segments[j].nChanges, segments[x].nChanges, iTrack);
    };
    const auto stepIn = [&](size_t x) {
        // A period in which the tempo changes is a segment of one period.
        if (segments[x + 1].nChanges == segments[x].nChanges)
            return at.nTaken[x + 1] - at.nTaken[x];
        return Steady(RateIndexIn(x, iTrack), exponent);
    };
    const int64_t k = (bits & 0x7FFFFF) | 0x800000;
    const int64_t nMost = k - (int64_t{1} << 23) - 1;
    // The last index J with room for the steps of the segments from j to J, so none unsteady,
    // is narrowed down to taken(lo) = nLo <= nMost < taken(hi) = nHi, where hi past jLast
    // stands for past the end.
    size_t lo = j, hi = jLast + 1;
    int64_t nLo = 0, nHi = 0;
    // Segment x, where the track has taken n, narrows it down.
    const auto narrow = [&](size_t x, int64_t n) {
        if (n <= nMost) {
            lo = x;
            nLo = n;
        } else {
            hi = x;
            nHi = n;
        }
    };
    // Up to nSegments segments after lo, one by one.
    const auto walk = [&](size_t nSegments) {
        for (size_t n = 0; n < nSegments && lo + 1 < hi; ++n)
            narrow(lo + 1, nLo + stepIn(lo));
    };
    if (!bFew) {
        // A first guess, where the steps at the rates the segments begin with would end it,
        // and the segments just before it one by one.
        const auto first = at.nTaken.begin();
        const size_t guess = static_cast<size_t>(
            std::upper_bound(first + j, first + jLast + 1, at.nTaken[j] + nMost) - first - 1);
        if (guess > j) {
            narrow(guess, taken(guess));
            if (hi == guess)
                for (size_t n = 0; n < SCANNED && lo + 1 < hi; ++n)
                    narrow(hi - 1, nHi - stepIn(hi - 1));
        }
    }
    walk(SCANNED);
    if (lo + 1 < hi && hi > jLast) narrow(jLast, taken(jLast));
    bool bGuess = true;
    while (hi - lo > SCANNED) {
        const size_t nWide = hi - lo;
        const size_t mid = bGuess ? Guess(at, lo, hi, nLo, nHi, nMost) : lo + nWide / 2;
        narrow(mid, taken(mid));
        // A guess that does not halve the segments left is followed by a halving.
        bGuess = !bGuess || hi - lo <= nWide / 2;
    }
    walk(SCANNED);
    if (lo == j) return j;
    // k stays in [2^23, 2^24): the product is a normal float, exactly.
    fTicksToNext = static_cast<float>(static_cast<double>(k - nLo) * PowerOfTwo(exponent - 150));
    return lo;
}

// Where a track's sum would reach nMost if it went as the steps at the rates the segments begin
// with go, between lo and hi.
size_t RATE_TIMELINE::Guess(const STEPS& at, size_t lo, size_t hi, int64_t nLo, int64_t nHi,
                            int64_t nMost) const {
    const auto first = at.nTaken.begin();
    const double share = static_cast<double>(nMost - nLo) / static_cast<double>(nHi - nLo);
    const double target = static_cast<double>(at.nTaken[lo]) +
                          share * static_cast<double>(at.nTaken[hi] - at.nTaken[lo]);
    const auto after =
        std::upper_bound(first + lo, first + hi, target, [](double x, int64_t n) { return x < n; });
    const size_t guess = static_cast<size_t>(after - first) - 1;
    return std::min(std::max(guess, lo + 1), hi - 1);
}

double RATE_TIMELINE::Reach(uint32_t nPeriod, int exponent, int iBand) const {
    const size_t j = SegmentOf(nPeriod);
    const BAND& band = BandIn(j, iBand);
    return band.dReach + static_cast<double>(nPeriod - segments[j].nStart) * band.dMost +
           static_cast<double>(nPeriod) * Overshoot(exponent);
}

// Each period takes off at most its rate and the overshoot at the countdown's exponent, which it
// never grows past. So a countdown is due in period p only once Reach(p + 1) - Reach(synced)
// exceeds it. The sums in double are off by less than 2^-52 per addition of what they sum up to,
// which the slack and the factor below more than cover, so the period found is never after the
// exact one.
uint32_t RATE_TIMELINE::LeastDue(double key, int exponent, int iBand, uint32_t nLimit) const {
    const SEGMENT& last = segments.back();
    const double slack = static_cast<double>(segments.size() + 8) * 0x1p-50 * key;
    const double base = Reach(last.nStart, exponent, iBand);
    const double periods =
        (key - slack - base) / (last.dRate + Overshoot(exponent)) * (1 - 0x1p-50);
    if (!(periods >= 1)) return std::min(last.nStart - 1, nLimit);
    if (!(periods < static_cast<double>(nLimit))) return nLimit;
    // Reach(p + 1) reaches key - slack at the earliest after `periods` periods from nStart.
    const uint64_t nDue = last.nStart - 1 + static_cast<uint64_t>(periods);
    return nDue < nLimit ? static_cast<uint32_t>(nDue) : nLimit;
}
