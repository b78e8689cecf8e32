#include "SongRun.h"
#include "music/PeriodCountdown.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

namespace {

// 2^power exactly, for a power a double reaches without going subnormal.
double PowerOfTwo(int power) {
    const uint64_t bits = static_cast<uint64_t>(power + 1023) << 52;
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// While a positive countdown f keeps its float exponent, f = k * u with k a whole number in
// [2^23, 2^24) and u a power of two, and a period rounds f - rate twice: to double, on a grid of
// u / 2^29 there, then to float, on the grid u. The first rounding takes the rate to a multiple x
// of u / 2^29, the same for every k (k * 2^29 is even, so half-even rounding does not depend on
// k); the second rounds k - x / 2^29 to a whole number, which takes the same m off k in every
// period, except when x / 2^29 lies halfway between two whole numbers: then the result is even,
// and from an even k it is always the even one of the two. So from f the next periods are
// k, k - m, k - 2m, ... for as long as k - x / 2^29 stays above 2^23. Takes as many of those
// periods as fit into nMaxPeriods and returns how many; 0 when the next period is no such one.
uint32_t SteadyPeriods(float& fTicksToNext, double dTicksPerPeriod, uint32_t nMaxPeriods) {
    uint32_t bits;
    std::memcpy(&bits, &fTicksToNext, sizeof bits);
    const int exponent = bits >> 23 & 0xFF;
    if (bits >> 31 || exponent == 0 || exponent == 0xFF) return 0;
    const int scale = exponent - 150; // u = 2^scale
    const double x = dTicksPerPeriod * PowerOfTwo(29 - scale);
    if (!(x < 0x1p52)) return 0;
    const double whole = std::floor(x);
    int64_t rate = static_cast<int64_t>(whole);
    const double fraction = x - whole;
    if (fraction > 0.5 || (fraction == 0.5 && (rate & 1))) ++rate;

    const int64_t k = (bits & 0x7FFFFF) | 0x800000;
    const int64_t room = (k << 29) - rate - (int64_t{1} << 52); // (k - x / 2^29 - 2^23) * 2^29
    if (room <= 0) return 0;
    const int64_t units = rate >> 29, rest = rate & ((int64_t{1} << 29) - 1);
    const int64_t half = int64_t{1} << 28;
    int64_t step;
    if (rest < half)
        step = units;
    else if (rest > half)
        step = units + 1;
    else if (k & 1)
        return 0; // halfway from an odd k: the plain period makes it even
    else
        step = units + (units & 1);
    if (step == 0) return 0; // the countdown stands still
    const int64_t nSteady = (room - 1) / (step << 29) + 1;
    const int64_t nTaken = nSteady < nMaxPeriods ? nSteady : nMaxPeriods;
    // k - nTaken * step lies in [2^23, 2^24): the product is a normal float, exactly.
    fTicksToNext = static_cast<float>(static_cast<double>(k - nTaken * step) * PowerOfTwo(scale));
    return static_cast<uint32_t>(nTaken);
}

class PERIOD_STAMPER final : public MIDI_SINK {
  public:
    explicit PERIOD_STAMPER(MIDI_PERIOD_SINK& sink) : sink(sink) {}
    void ShortMsg(uint32_t dwMsg) override { sink.ShortMsg(nPeriod, dwMsg); }
    uint32_t nPeriod = 0;

  private:
    MIDI_PERIOD_SINK& sink;
};

// Where a running track stands. Between its events a track only counts down at the rate in
// force, so its countdown is brought up to date only when it has an event due or the tempo
// changes: the track's fTicksToNext holds after period nNext - 1.
struct LANE {
    uint32_t nNext;
    bool bKnown;        // whether nEnd and nAt are known; until then nAt is the earliest period
                        // the next event can be due in
    COUNTDOWN_END nEnd; // what the rate in force does to the countdown from period nNext on
    uint32_t nAt;       // DUE: the period the next event is due in; STILL: the first period that
                        // leaves the countdown as it was
};

// A track's place among those that wait: the period it is due in, or while that is not known
// yet, the earliest period it can be due in, which comes before the known ones of that period.
struct WAIT {
    uint32_t nPeriod;
    bool bKnown;
    int iTrack;
    bool operator>(const WAIT& other) const {
        if (nPeriod != other.nPeriod) return nPeriod > other.nPeriod;
        if (bKnown != other.bKnown) return bKnown;
        return iTrack > other.iTrack;
    }
};

// How many periods at dRate a positive countdown takes at the least to become due. A period
// takes dRate off and rounds twice, to double and to float, each time by less than half the
// float spacing at fTicksToNext, which the countdown never grows past; so no period takes off
// more than dRate and that spacing, and the countdown is due only once a period begins at most
// that much above 0.
uint32_t LeastPeriods(float fTicksToNext, double dRate, uint32_t nMaxPeriods) {
    uint32_t bits;
    std::memcpy(&bits, &fTicksToNext, sizeof bits);
    const int exponent = bits >> 23 & 0xFF;
    if (exponent == 0xFF) return 1;
    const double spacing = PowerOfTwo(std::max(exponent, 1) - 150);
    const double least = fTicksToNext / (dRate + spacing) * (1 - 0x1p-40);
    if (!(dRate >= 0) || !(least >= 1)) return 1;
    return least < nMaxPeriods ? static_cast<uint32_t>(least) : nMaxPeriods;
}

// The song played period for period as PlayTick would play it, but only the periods in which
// some track has an event due are played; the periods between them are counted down in one go.
// The tracks with an event due wait in order of that period (then of their index), so that a
// period costs what its own tracks cost. Where a track's countdown goes is worked out only once
// it could be the next due: until then it waits at the earliest period it can be due in, which
// costs little to find. A tempo change, which changes every track's pace, puts every running
// track back to that; ended tracks cost nothing.
class SONG_RUNNER {
  public:
    SONG_RUNNER(MIDI_FILE* song, uint32_t nMaxPeriods, MIDI_PERIOD_SINK& sink)
        : song(song), nMaxPeriods(nMaxPeriods), stamper(sink), lanes(song->nTracks) {}

    SONG_RUN Run() {
        if (!nMaxPeriods) return {SONG_TOO_LONG, 0};
        // The first period starts every track.
        if (!PlayTick(song, stamper)) return {SONG_ENDED, 1};
        for (int i = 0; i < song->nTracks; ++i) {
            lanes[i].nNext = 1;
            nRunning += !song->lpTracks[i].bEnded;
        }
        WaitAll(TicksPerPeriod(song));
        for (;;) {
            // The next period with an event due; without one, the song has come to rest.
            while (!due.empty() && !due.front().bKnown)
                LookAhead(TakeFirstDue(), TicksPerPeriod(song));
            if (due.empty()) {
                const uint32_t nRest = std::max(stamper.nPeriod + 1, nLastStill);
                if (nLimited || nRest >= nMaxPeriods) return {SONG_TOO_LONG, nMaxPeriods};
                return {SONG_STALLED, nRest + 1};
            }
            stamper.nPeriod = due.front().nPeriod;
            if (!PlayPeriod()) return {SONG_ENDED, stamper.nPeriod + 1};
        }
    }

  private:
    // Applies the periods from the lane's nNext to nLast to the track's countdown.
    void CatchUp(int i, uint32_t nLast, double dRate) {
        LANE& lane = lanes[i];
        if (lane.nNext > nLast) return;
        MIDI_TRACK& track = song->lpTracks[i];
        track.fTicksToNext =
            RunCountdown(track.fTicksToNext, dRate, nLast - lane.nNext + 1).fTicksToNext;
        lane.nNext = nLast + 1;
    }

    // Where the track's countdown goes at dRate, and so whether and when it plays next.
    void LookAhead(int i, double dRate) {
        LANE& lane = lanes[i];
        const COUNTDOWN_RUN run =
            RunCountdown(song->lpTracks[i].fTicksToNext, dRate, nMaxPeriods - lane.nNext);
        lane.bKnown = true;
        lane.nEnd = run.nEnd;
        lane.nAt = lane.nNext + run.nPeriods - 1;
        if (lane.nEnd == COUNTDOWN_DUE) Push({lane.nAt, true, i});
        if (lane.nEnd == COUNTDOWN_STILL) nLastStill = std::max(nLastStill, lane.nAt);
        nLimited += lane.nEnd == COUNTDOWN_LIMIT;
    }

    // The track waits at the earliest period it can be due in at dRate.
    void Wait(int i, double dRate) { Push({WaitAt(i, dRate), false, i}); }

    // The earliest period the track can be due in at dRate, which it waits at.
    uint32_t WaitAt(int i, double dRate) {
        LANE& lane = lanes[i];
        lane.bKnown = false;
        lane.nAt =
            lane.nNext - 1 +
            LeastPeriods(song->lpTracks[i].fTicksToNext, dRate, nMaxPeriods - lane.nNext + 1);
        return lane.nAt;
    }

    // Every running track waits anew, at the rate in force.
    void WaitAll(double dRate) {
        due.clear();
        nLastStill = 0;
        nLimited = 0;
        for (int i = 0; i < song->nTracks; ++i)
            if (!song->lpTracks[i].bEnded) due.push_back({WaitAt(i, dRate), false, i});
        std::make_heap(due.begin(), due.end(), std::greater<>());
    }

    void Push(const WAIT& wait) {
        due.push_back(wait);
        std::push_heap(due.begin(), due.end(), std::greater<>());
    }

    // The track due first, taken out of the waiting ones.
    int TakeFirstDue() {
        std::pop_heap(due.begin(), due.end(), std::greater<>());
        const int i = due.back().iTrack;
        due.pop_back();
        return i;
    }

    // The period stamper.nPeriod for track i, which PlayTick does not pass over in it.
    void PlayTrack(int i, double dRateBefore) {
        const uint32_t nPeriod = stamper.nPeriod;
        CatchUp(i, nPeriod - 1, dRateBefore);
        if (PlayTrackTick(song, i, stamper))
            --nRunning;
        else
            lanes[i].nNext = nPeriod + 1;
    }

    // Plays the period stamper.nPeriod, in which some track has an event due: as PlayTick, the
    // tracks in index order, and a tempo change acts on the tracks after it in that same period.
    // Returns whether any track still runs.
    bool PlayPeriod() {
        const uint32_t nPeriod = stamper.nPeriod;
        const double dRate = TicksPerPeriod(song);
        while (!due.empty() && due.front().nPeriod == nPeriod) {
            const bool bKnown = due.front().bKnown;
            const int i = TakeFirstDue();
            if (!bKnown) {
                LookAhead(i, dRate);
                continue;
            }
            PlayTrack(i, dRate);
            if (TicksPerPeriod(song) != dRate) return FinishTempoPeriod(i, dRate);
            if (!song->lpTracks[i].bEnded) Wait(i, dRate);
        }
        return nRunning > 0;
    }

    // The rest of a period in which track iChanged has changed the tempo: every later track has
    // the period at the new rate, or at the one after a further change; the tracks before the
    // last change had it at the rate the period began with. Then every track waits anew.
    bool FinishTempoPeriod(int iChanged, double dRateBefore) {
        const uint32_t nPeriod = stamper.nPeriod;
        double dRate = TicksPerPeriod(song);
        int iLastChange = iChanged;
        for (int i = iChanged + 1; i < song->nTracks; ++i) {
            if (song->lpTracks[i].bEnded) continue;
            const LANE& lane = lanes[i];
            if (dRate == dRateBefore) {
                if (!lane.bKnown && lane.nAt == nPeriod) LookAhead(i, dRateBefore);
                if (!(lane.bKnown && lane.nEnd == COUNTDOWN_DUE && lane.nAt == nPeriod)) continue;
            }
            PlayTrack(i, dRateBefore);
            if (TicksPerPeriod(song) != dRate) {
                dRate = TicksPerPeriod(song);
                iLastChange = i;
            }
        }
        for (int j = 0; j < iLastChange; ++j)
            if (!song->lpTracks[j].bEnded) CatchUp(j, nPeriod, dRateBefore);
        WaitAll(dRate);
        return nRunning > 0;
    }

    MIDI_FILE* song;
    const uint32_t nMaxPeriods;
    PERIOD_STAMPER stamper;
    std::vector<LANE> lanes;
    // The waiting tracks, a heap with the earliest first.
    std::vector<WAIT> due;
    uint32_t nLastStill = 0; // the latest nAt of a track whose countdown stands still
    int nLimited = 0;        // tracks still counting down after the most periods asked for
    int nRunning = 0;        // tracks that have not ended
};

} // namespace

SONG_RUN RunSong(MIDI_FILE* song, uint32_t nMaxPeriods, MIDI_PERIOD_SINK& sink) {
    song->fSpeed = 1.0f;
    song->uPeriod = 1;
    RewindSong(song);
    return SONG_RUNNER(song, nMaxPeriods, sink).Run();
}

COUNTDOWN_RUN RunCountdown(float fTicksToNext, double dTicksPerPeriod, uint32_t nMaxPeriods) {
    uint32_t nPeriods = 0;
    while (nPeriods < nMaxPeriods) {
        nPeriods += SteadyPeriods(fTicksToNext, dTicksPerPeriod, nMaxPeriods - nPeriods);
        if (nPeriods == nMaxPeriods) break;
        // The period that leaves the exponent, or one the steady steps do not cover.
        const float fBefore = fTicksToNext;
        fTicksToNext = CountDown(fTicksToNext, dTicksPerPeriod);
        ++nPeriods;
        if (!(fTicksToNext > 0)) return {COUNTDOWN_DUE, nPeriods, fTicksToNext};
        if (fTicksToNext == fBefore) return {COUNTDOWN_STILL, nPeriods, fTicksToNext};
    }
    return {COUNTDOWN_LIMIT, nPeriods, fTicksToNext};
}
