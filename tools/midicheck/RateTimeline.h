// The rate of every timer period of a song run so far, in segments of periods at one rate: what
// lets the song run count a waiting track's countdown across many tempo changes in one go, and
// bound from below the period it can next be due in without looking at it again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class RATE_TIMELINE {
  public:
    // Periods from nFirst on go at dRate.
    RATE_TIMELINE(uint32_t nFirst, double dRate);

    // Periods from nPeriod on go at dRate; nPeriod is not before the start of the last segment.
    void SetRate(uint32_t nPeriod, double dRate);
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
        double dRate;
        double dReach; // the rates of the periods before nStart, summed
    };
    // The segment period nPeriod lies in.
    size_t SegmentOf(uint32_t nPeriod) const;
    // The whole segments from index j on that end by nTo and keep fTicksToNext's exponent, taken
    // in one go; returns the index of the segment it then lies in.
    size_t Leap(float& fTicksToNext, size_t j, uint32_t nTo);

    std::vector<SEGMENT> segments;
    // For each float exponent, over the segments but the last one: by how much the countdown's
    // k goes down in the segments before index j (nTaken[j]), and how many of them are not steady
    // (nUnsteady[j]: the rate is halfway on the grid or too large for it).
    struct STEPS {
        std::vector<int64_t> nTaken{0};
        std::vector<uint32_t> nUnsteady{0};
    };
    std::vector<STEPS> steps;
};
