// The rate of every timer period of a song run so far, in segments of periods at one rate: what
// lets the song run count a waiting track's countdown across many tempo changes in one go, and
// bound from below the period it can next be due in without looking at it again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The rates a song run has had, each with its steady steps (SteadyStep) at the float exponents
// they were asked for, worked out once for every timeline that has the rate.
class RATE_STEPS {
  public:
    RATE_STEPS() : steps(256) {}
    uint32_t Add(double dRate);
    double Rate(uint32_t iRate) const { return rates[iRate]; }
    // By how much a period at rate iRate takes a countdown's k down at the exponent while it
    // keeps it, or -1 if that is not the same in every such period.
    int64_t Step(uint32_t iRate, int exponent);

  private:
    std::vector<double> rates;
    std::vector<std::vector<int64_t>> steps; // by exponent, for the rates before its size
};

class RATE_TIMELINE {
  public:
    // Periods from nFirst on go at the rate iRate of rates.
    RATE_TIMELINE(uint32_t nFirst, RATE_STEPS& rates, uint32_t iRate);

    // Periods from nPeriod on go at the rate iRate; nPeriod is not before the start of the last
    // segment.
    void SetRate(uint32_t nPeriod, uint32_t iRate);
    double Rate() const { return segments.back().dRate; }
    uint32_t LastStart() const { return segments.back().nStart; }

    // The countdown fTicksToNext after periods nFrom to nTo, in which it does not become due, as
    // PlayTrackTick leaves it period for period at the rates of those periods.
    float CountDown(float fTicksToNext, uint32_t nFrom, uint32_t nTo);

    // A period takes off a countdown with the float exponent e at most its rate and the float
    // spacing at e (LeastDue). Reach(p, e) is the sum of that over the periods before p, as a
    // double whose error the functions below allow for.
    double Reach(uint32_t nPeriod, int exponent) const;
    // The earliest period p at which a countdown that waits with key = its ticks + Reach(the
    // period it has counted down to, e) can be due, if the last segment's rate stays: every period
    // before p leaves it above 0. May lie before the last segment (then it is due from there on
    // at the earliest, as far as this tells), and is at most nLimit.
    uint32_t LeastDue(double key, int exponent, uint32_t nLimit) const;

  private:
    struct SEGMENT {
        uint32_t nStart;
        uint32_t iRate;
        double dRate;
        double dReach; // the rates of the periods before nStart, summed
    };
    // The segment period nPeriod lies in.
    size_t SegmentOf(uint32_t nPeriod) const;
    // The whole segments from index j on that end by nTo and keep fTicksToNext's exponent, taken
    // in one go; returns the index of the segment it then lies in.
    size_t Leap(float& fTicksToNext, size_t j, uint32_t nTo);

    RATE_STEPS* rates;
    std::vector<SEGMENT> segments;
    // For each float exponent, over the segments from nBase to the last one: by how much the
    // countdown's k goes down in the segments from nBase to before index j (nTaken[j - nBase]),
    // where a segment that is not steady (the rate is halfway on the grid or too large for it)
    // counts as UNSTEADY, more than k can go down by.
    struct STEPS {
        size_t nBase = 0;
        std::vector<int64_t> nTaken;
    };
    static constexpr int64_t UNSTEADY = int64_t{1} << 25;
    std::vector<STEPS> steps;
};
