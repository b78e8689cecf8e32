// The rate every track has had in every timer period of a song run so far, in segments of
// periods at one rate: what lets the song run count a waiting track's countdown across many tempo
// changes in one go, and bound from below the period it can next be due in without looking at it
// again.
#pragma once

#include "ChangeSums.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The rates a song run has had, each with its steady steps (SteadyStep) at the float exponents
// they were asked for, worked out once.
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

// A tempo change acts in its own period on the tracks after the one that makes it, on every
// track from the next period on. So a period in which the tempo changes is a segment of its own,
// in which each track has the rate set by the last change from a track before it, or the rate
// the period began with.
class RATE_TIMELINE {
  public:
    // Periods from nFirst on go at the rate iRate of rates, for the song's tracks, of which those
    // bCanChange tells can change the tempo.
    RATE_TIMELINE(uint32_t nFirst, RATE_STEPS& rates, uint32_t iRate,
                  const std::vector<bool>& bCanChange);

    // Track iTrack has changed the rate to iRate in period nPeriod, which is not before the
    // period of the last change.
    void Change(uint32_t nPeriod, int iTrack, uint32_t iRate);
    double Rate() const { return segments.back().dRate; }
    // From this period on every track goes at Rate(); the period before it is the last one in
    // which the tempo changed, if it ever has.
    uint32_t LastStart() const { return segments.back().nStart; }
    bool HasChanged() const { return !changes.empty(); }
    size_t Changes() const { return changes.size(); }
    // The rate track iTrack has in period nPeriod.
    double RateOf(uint32_t nPeriod, int iTrack) const { return RateIn(SegmentOf(nPeriod), iTrack); }

    // Track iTrack's countdown fTicksToNext after periods nFrom to nTo, in which it does not
    // become due, as PlayTrackTick leaves it period for period at the rates it has in them.
    float CountDown(float fTicksToNext, int iTrack, uint32_t nFrom, uint32_t nTo);

    // The tracks fall into bands by the tempo tracks before them, as many bands as there are
    // tempo tracks and one, up to MAX_BANDS, so that a band mostly has one rate in a period.
    static constexpr int MAX_BANDS = 16;
    int Bands() const { return nBands; }
    int Band(int iTrack) const { return bandOf[iTrack]; }

    // A period takes off a countdown with the float exponent e at most the greatest rate a track
    // of its band has in it and what its roundings can add at e (LeastDue). Reach(p, e, b) is
    // the sum of that over the periods before p, as a double whose error the functions below
    // allow for.
    double Reach(uint32_t nPeriod, int exponent, int iBand) const;
    // The earliest period p at which a countdown of band b that waits with key = its ticks +
    // Reach(the period it has counted down to, e, b) can be due, if the rate in force stays:
    // every period before p leaves it above 0. May lie before the last segment (then it is due
    // from there on at the earliest, as far as this tells), and is at most nLimit.
    uint32_t LeastDue(double key, int exponent, int iBand, uint32_t nLimit) const;

  private:
    struct SEGMENT {
        uint32_t nStart;
        uint32_t iRate;    // the rate the segment's periods begin with
        uint32_t nChanges; // the changes made in the periods before nStart
        double dRate;
    };
    // A band's greatest rate in a segment, and those of the periods before the segment summed.
    struct BAND {
        double dMost;
        double dReach;
    };
    BAND& BandIn(size_t j, int iBand) { return bands[j * nBands + iBand]; }
    const BAND& BandIn(size_t j, int iBand) const { return bands[j * nBands + iBand]; }
    // A segment after the last one, with the bands' sums where the last one leaves them.
    void AddSegment(const SEGMENT& segment);
    // The band of the tracks with nBefore tempo tracks before them.
    int BandOfRank(int nBefore) const;
    struct CHANGE {
        int iTrack;
        uint32_t iBefore, iAfter; // the rate it changed from and to
    };
    // The segment period nPeriod lies in.
    size_t SegmentOf(uint32_t nPeriod) const;
    // The rate track iTrack has in segment j, and its index in rates.
    double RateIn(size_t j, int iTrack) const { return rates->Rate(RateIndexIn(j, iTrack)); }
    uint32_t RateIndexIn(size_t j, int iTrack) const;
    // The whole segments from index j on that end by nTo and keep fTicksToNext's exponent, taken
    // in one go by track iTrack; returns the index of the segment it then lies in.
    size_t Leap(float& fTicksToNext, int iTrack, size_t j, uint32_t nTo);

    RATE_STEPS* rates;
    int nBands = 1;
    std::vector<uint8_t> bandOf;
    std::vector<SEGMENT> segments;
    std::vector<BAND> bands; // by segment and band
    std::vector<CHANGE> changes;
    uint32_t nChangedIn = 0; // the period of the last change
    CHANGE_SUMS changeSums;
    // For one float exponent, by how much the countdown's k goes down in the segments before
    // index j (nTaken[j]) at the rates they begin with, where a segment that is not steady (the
    // rate is halfway on the grid or too large for it) counts as UNSTEADY, more than k can go
    // down by; and for each change the difference it makes to that for the tracks after it, in
    // changeSums' nodes. What a track's k goes down by before segment j is nTaken[j] and those
    // differences of the changes before segment j made by tracks before it.
    struct STEPS {
        std::vector<int64_t> nTaken;
        CHANGE_SUMS::VALUES changed;
    };
    static constexpr int64_t UNSTEADY = int64_t{1} << 25;
    std::vector<STEPS> steps;
    // The exponent's sums, brought up to every segment there is, and if bSums, to every change.
    STEPS& StepsAt(int exponent, bool bSums);
    // The step a period at the rate takes off k at the exponent, or UNSTEADY.
    int64_t Steady(uint32_t iRate, int exponent);
    // What the change makes of that for the tracks after it.
    int64_t Difference(const CHANGE& change, int exponent);
    // A segment between lo and hi, not either, near the last one by which a track that has
    // taken nLo at lo and nHi at hi has taken at most nMost, found from at's nTaken alone.
    size_t Guess(const STEPS& at, size_t lo, size_t hi, int64_t nLo, int64_t nHi,
                 int64_t nMost) const;
    // Segments a leap looks at one by one rather than by the change sums.
    static constexpr size_t SCANNED = 16;
};
