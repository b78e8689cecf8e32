#include "SongRun.h"
#include "RateTimeline.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

namespace {

class PERIOD_STAMPER final : public MIDI_SINK {
  public:
    explicit PERIOD_STAMPER(MIDI_PERIOD_SINK& sink) : sink(sink) {}
    void ShortMsg(uint32_t dwMsg) override { sink.ShortMsg(nPeriod, dwMsg); }
    uint32_t nPeriod = 0;

  private:
    MIDI_PERIOD_SINK& sink;
};

// Where a running track stands. Between its events a track only counts down, so its countdown
// is brought up to date only when it is looked at: the track's fTicksToNext holds after period
// nNext - 1. A track waits in one place at a time, the one with its nStamp; places it has left
// are passed over where they still lie.
struct LANE {
    uint32_t nNext;
    uint32_t nStamp;
};

struct PLACE {
    int iTrack;
    uint32_t nStamp;
};

// A track with its next event due in nPeriod if the rate in force stays.
struct DUE {
    uint32_t nPeriod;
    int iTrack;
    uint32_t nStamp;
    bool operator>(const DUE& other) const {
        if (nPeriod != other.nPeriod) return nPeriod > other.nPeriod;
        return iTrack > other.iTrack;
    }
};

// A track not yet looked at, waiting at its key (RATE_TIMELINE::LeastDue).
struct BOUND {
    double key;
    int iTrack;
    uint32_t nStamp;
    bool operator>(const BOUND& other) const { return key > other.key; }
};

// The tracks that wait with the same float exponent, the least key first, and while the rate
// stays, the earliest period the first of them can be due in.
struct GROUP {
    std::vector<BOUND> bounds;
    uint32_t nLeastDue = 0;
    bool bLeastDueKnown = false;
};

constexpr uint64_t NONE = UINT64_MAX;

// The song played period for period as PlayTick would play it, but only the periods in which
// some track has an event due are played. A track waits without being looked at until it could
// be due: its key, its countdown plus the most the periods before could have taken off it, stays
// valid across tempo changes, so a tempo change costs nothing for the tracks that wait. Only the
// tracks that have been looked at, which know the period they are due in at the rate in force,
// go back to waiting, and the tracks before the one that changes the tempo are counted through
// the period at the rate it began with. A track is counted down to the present only when it is
// looked at or plays, across any number of tempo changes in one go (RATE_TIMELINE).
class SONG_RUNNER {
  public:
    SONG_RUNNER(MIDI_FILE* song, uint32_t nMaxPeriods, MIDI_PERIOD_SINK& sink)
        : song(song), nMaxPeriods(nMaxPeriods), stamper(sink), lanes(song->nTracks), groups(256) {}

    SONG_RUN Run() {
        if (!nMaxPeriods) return {SONG_TOO_LONG, 0};
        // The first period starts every track.
        if (!PlayTick(song, stamper)) return {SONG_ENDED, 1};
        timeline = RATE_TIMELINE(1, TicksPerPeriod(song));
        for (int i = 0; i < song->nTracks; ++i) {
            lanes[i] = {1, 0};
            if (song->lpTracks[i].bEnded) continue;
            ++nRunning;
            rewait.push_back(i);
        }
        WaitAnew();
        for (;;) {
            // The next period with an event due; without one, the song has come to rest.
            size_t iGroup;
            const uint64_t nBound = FirstBound(iGroup), nDue = FirstDue();
            if (nBound == NONE && nDue == NONE) {
                const uint32_t nRest = std::max(stamper.nPeriod + 1, nLastStill);
                if (nLimited || nRest >= nMaxPeriods) return {SONG_TOO_LONG, nMaxPeriods};
                return {SONG_STALLED, nRest + 1};
            }
            if (nBound <= nDue) {
                LookAhead(TakeFirstBound(iGroup));
                continue;
            }
            stamper.nPeriod = static_cast<uint32_t>(nDue);
            if (!PlayPeriod()) return {SONG_ENDED, stamper.nPeriod + 1};
        }
    }

  private:
    // Where the track's countdown goes at the rate in force, and so whether and when it plays
    // next. It is counted down to the last tempo change first, so that it then goes as a track
    // synced there would go.
    void LookAhead(int i) {
        LANE& lane = lanes[i];
        MIDI_TRACK& track = song->lpTracks[i];
        const uint32_t nStart = timeline.LastStart();
        if (lane.nNext < nStart) {
            track.fTicksToNext = timeline.CountDown(track.fTicksToNext, lane.nNext, nStart - 1);
            lane.nNext = nStart;
        }
        const COUNTDOWN_RUN run =
            RunCountdown(track.fTicksToNext, timeline.Rate(), nMaxPeriods - lane.nNext);
        const uint32_t nAt = lane.nNext + run.nPeriods - 1;
        ++lane.nStamp;
        if (run.nEnd == COUNTDOWN_DUE) {
            due.push_back({nAt, i, lane.nStamp});
            std::push_heap(due.begin(), due.end(), std::greater<>());
            return;
        }
        // It stays as it is, or goes past the most periods, unless the tempo changes.
        if (run.nEnd == COUNTDOWN_STILL) nLastStill = std::max(nLastStill, nAt);
        nLimited += run.nEnd == COUNTDOWN_LIMIT;
        resting.push_back({i, lane.nStamp});
    }

    // The track waits at its key, among those of its float exponent.
    void Wait(int i) {
        LANE& lane = lanes[i];
        const float fTicksToNext = song->lpTracks[i].fTicksToNext;
        uint32_t bits;
        std::memcpy(&bits, &fTicksToNext, sizeof bits);
        const int exponent = bits >> 23 & 0xFF;
        GROUP& group = groups[exponent];
        if (group.bounds.empty()) active.push_back(exponent);
        const double key = fTicksToNext + timeline.Reach(lane.nNext, exponent);
        group.bounds.push_back({key, i, ++lane.nStamp});
        std::push_heap(group.bounds.begin(), group.bounds.end(), std::greater<>());
        if (group.bounds.front().iTrack == i) group.bLeastDueKnown = false;
    }

    // The tracks played or counted through the period wait, once the rate of the period after
    // it is known.
    void WaitAnew() {
        for (const int i : rewait)
            Wait(i);
        rewait.clear();
    }

    bool Live(int i, uint32_t nStamp) const { return lanes[i].nStamp == nStamp; }

    // The earliest period a waiting track can be due in and the group it waits in, or NONE.
    uint64_t FirstBound(size_t& iGroup) {
        uint64_t nFirst = NONE;
        for (size_t a = 0; a < active.size();) {
            GROUP& group = groups[active[a]];
            while (!group.bounds.empty() &&
                   !Live(group.bounds.front().iTrack, group.bounds.front().nStamp)) {
                std::pop_heap(group.bounds.begin(), group.bounds.end(), std::greater<>());
                group.bounds.pop_back();
                group.bLeastDueKnown = false;
            }
            if (group.bounds.empty()) {
                active[a] = active.back();
                active.pop_back();
                continue;
            }
            if (!group.bLeastDueKnown) {
                group.nLeastDue =
                    timeline.LeastDue(group.bounds.front().key, active[a], nMaxPeriods);
                group.bLeastDueKnown = true;
            }
            if (group.nLeastDue < nFirst) {
                nFirst = group.nLeastDue;
                iGroup = active[a];
            }
            ++a;
        }
        return nFirst;
    }

    int TakeFirstBound(size_t iGroup) {
        GROUP& group = groups[iGroup];
        std::pop_heap(group.bounds.begin(), group.bounds.end(), std::greater<>());
        const int i = group.bounds.back().iTrack;
        group.bounds.pop_back();
        group.bLeastDueKnown = false;
        return i;
    }

    // The period the first looked-at track is due in, or NONE.
    uint64_t FirstDue() {
        while (!due.empty() && !Live(due.front().iTrack, due.front().nStamp))
            TakeFirstDue();
        return due.empty() ? NONE : due.front().nPeriod;
    }

    int TakeFirstDue() {
        std::pop_heap(due.begin(), due.end(), std::greater<>());
        const int i = due.back().iTrack;
        due.pop_back();
        return i;
    }

    // Plays the period stamper.nPeriod, in which some track has an event due: as PlayTick, the
    // tracks in index order, and a tempo change acts on the tracks after it in that same period.
    // Every track that can be due in the period is looked at before any of them plays. Returns
    // whether any track still runs.
    bool PlayPeriod() {
        const uint32_t nPeriod = stamper.nPeriod;
        for (;;) {
            size_t iGroup;
            while (FirstBound(iGroup) <= nPeriod)
                LookAhead(TakeFirstBound(iGroup));
            if (FirstDue() != nPeriod) break;
            const int i = TakeFirstDue();
            LANE& lane = lanes[i];
            MIDI_TRACK& track = song->lpTracks[i];
            if (lane.nNext < nPeriod)
                track.fTicksToNext =
                    timeline.CountDown(track.fTicksToNext, lane.nNext, nPeriod - 1);
            ++lane.nStamp;
            if (PlayTrackTick(song, i, stamper)) {
                --nRunning;
            } else {
                lane.nNext = nPeriod + 1;
                rewait.push_back(i);
            }
            if (TicksPerPeriod(song) != timeline.Rate()) ChangeRate(i);
        }
        WaitAnew();
        return nRunning > 0;
    }

    // Track iChanged has changed the tempo in this period. The tracks before it have had the
    // period at the rate it began with; the later ones have it at the new rate, which holds
    // from this period on. The tracks looked at were looked at for the old rate: they wait again.
    void ChangeRate(int iChanged) {
        const uint32_t nPeriod = stamper.nPeriod;
        for (int j = 0; j < iChanged; ++j) {
            LANE& lane = lanes[j];
            MIDI_TRACK& track = song->lpTracks[j];
            if (track.bEnded || lane.nNext > nPeriod) continue;
            track.fTicksToNext = timeline.CountDown(track.fTicksToNext, lane.nNext, nPeriod);
            lane.nNext = nPeriod + 1;
            ++lane.nStamp;
            rewait.push_back(j);
        }
        timeline.SetRate(nPeriod, TicksPerPeriod(song));
        for (const DUE& looked : due)
            if (Live(looked.iTrack, looked.nStamp)) Wait(looked.iTrack);
        due.clear();
        for (const PLACE& place : resting)
            if (Live(place.iTrack, place.nStamp)) Wait(place.iTrack);
        resting.clear();
        nLastStill = 0;
        nLimited = 0;
        for (GROUP& group : groups)
            group.bLeastDueKnown = false;
    }

    MIDI_FILE* song;
    const uint32_t nMaxPeriods;
    PERIOD_STAMPER stamper;
    std::vector<LANE> lanes;
    RATE_TIMELINE timeline{1, 0};
    std::vector<GROUP> groups; // by float exponent
    std::vector<int> active;   // the exponents of the groups that may have tracks
    // The looked-at tracks that are due at the rate in force, a heap with the earliest first.
    std::vector<DUE> due;
    std::vector<PLACE> resting; // the looked-at tracks that are not
    std::vector<int> rewait;    // the tracks to wait anew once the period is over
    uint32_t nLastStill = 0;    // the latest period from which a resting countdown stands still
    int nLimited = 0;           // tracks still counting down after the most periods asked for
    int nRunning = 0;           // tracks that have not ended
};

} // namespace

SONG_RUN RunSong(MIDI_FILE* song, uint32_t nMaxPeriods, MIDI_PERIOD_SINK& sink) {
    song->fSpeed = 1.0f;
    song->uPeriod = 1;
    RewindSong(song);
    return SONG_RUNNER(song, nMaxPeriods, sink).Run();
}
