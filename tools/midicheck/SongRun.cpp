#include "music/PeriodCountdown.h"
#include "SongRun.h"
#include "RateTimeline.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>
#include <iterator>
#include <optional>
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

// A track as it was last looked at (nLook: its number of looks then).
struct PLACE {
    int iTrack;
    uint32_t nLook;
    bool operator>(const PLACE& other) const { return iTrack > other.iTrack; }
};

// A looked-at track with its next event due in nPeriod if the rate stays as it was.
struct DUE {
    uint32_t nPeriod;
    int iTrack;
    uint32_t nLook;
    bool operator>(const DUE& other) const {
        if (nPeriod != other.nPeriod) return nPeriod > other.nPeriod;
        return iTrack > other.iTrack;
    }
};

// A track not yet looked at, waiting at its key (RATE_TIMELINE::LeastDue).
struct BOUND {
    double key;
    int iTrack;
    bool operator>(const BOUND& other) const { return key > other.key; }
};

// The tracks that wait with the same band (RATE_TIMELINE::Band) and float exponent (group band *
// 256 + exponent), the least key first, and while the rate stays, the earliest period the first
// of them can be due in.
struct GROUP {
    std::vector<BOUND> bounds; // a heap, but for the tracks after nInHeap
    size_t nInHeap = 0;
    uint32_t nVersion = 0; // that of its last place in the queue
    bool bActive = false;  // whether it is among the active ones
    bool bStale = false;   // whether it is among the stale ones
};

// A group's earliest period as it was when the group was queued with it.
struct GROUP_DUE {
    uint32_t nLeastDue;
    uint32_t nVersion;
    size_t iGroup;
    bool operator>(const GROUP_DUE& other) const { return nLeastDue > other.nLeastDue; }
};

constexpr uint64_t NONE = UINT64_MAX;

// Whether each track can change the tempo: whether its data hold the start of a Set Tempo
// anywhere (its length may be written in more bytes than one), which takes in every one it has,
// and now and then a track that has none.
std::vector<bool> TempoTracks(const MIDI_FILE* song) {
    static constexpr uint8_t SET_TEMPO[] = {0xFF, 0x51};
    std::vector<bool> bCanChange(song->nTracks);
    for (int i = 0; i < song->nTracks; ++i) {
        const MIDI_TRACK& track = song->lpTracks[i];
        const uint8_t* end = track.lpData + track.dwLength;
        bCanChange[i] = std::search(static_cast<const uint8_t*>(track.lpData), end, SET_TEMPO,
                                    std::end(SET_TEMPO)) != end;
    }
    return bCanChange;
}

// The song played period for period as PlayTick would play it, but only the periods in which
// some track has an event due are played. A track waits without being looked at until it could
// be due: its key, its countdown plus the most the periods before could have taken off it, stays
// valid across tempo changes, so a tempo change costs nothing for the tracks that wait. Only the
// tracks that have been looked at, which know the period they are due in at the rate in force,
// go back to waiting, once the period with the change is over. A track waits, is looked at (the
// places of its earlier looks are passed over where they still lie), or has played in the period
// being played. It is counted down to the present only when it is looked at or plays, across any
// number of tempo changes in one go (RATE_TIMELINE).
class SONG_RUNNER {
  public:
    SONG_RUNNER(MIDI_FILE* song, uint32_t nMaxPeriods, MIDI_PERIOD_SINK& sink)
        : song(song), nMaxPeriods(nMaxPeriods), stamper(sink), synced(song->nTracks),
          looks(song->nTracks) {}

    SONG_RUN Run() {
        if (!nMaxPeriods) return {SONG_TOO_LONG, 0};
        // The first period starts every track.
        if (!PlayTick(song, stamper)) return {SONG_ENDED, 1};
        timeline.emplace(1, rates, rates.Add(TicksPerPeriod(song)), TempoTracks(song));
        groups.resize(static_cast<size_t>(timeline->Bands()) * 256);
        inForce.emplace(timeline->Rate());
        for (int i = 0; i < song->nTracks; ++i) {
            synced[i] = 1;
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
    // next. It is counted down first to the last period in which the tempo changed, which may
    // still get changes from tracks before it while that period is played: that period is
    // counted on top, at the rate the track has in it so far.
    void LookAhead(int i) {
        ++looks[i].nLook;
        looks[i].nChanges = timeline->Changes();
        uint32_t& nSynced = synced[i];
        float& fTicksToNext = song->lpTracks[i].fTicksToNext;
        const uint32_t nStart = timeline->LastStart();
        const uint32_t nSettled = timeline->HasChanged() ? nStart - 1 : nStart;
        if (nSynced < nSettled) {
            fTicksToNext = timeline->CountDown(fTicksToNext, i, nSynced, nSettled - 1);
            nSynced = nSettled;
        }
        float fTicks = fTicksToNext;
        uint32_t nFrom = nSynced;
        if (nFrom < nStart) {
            fTicks = CountDown(fTicks, timeline->RateOf(nFrom, i));
            if (!(fTicks > 0)) {
                Due(nFrom, i);
                return;
            }
            ++nFrom;
        }
        const COUNTDOWN_RUN run = RunCountdown(fTicks, *inForce, nMaxPeriods - nFrom);
        const uint32_t nAt = nFrom + run.nPeriods - 1;
        if (run.nEnd == COUNTDOWN_DUE) {
            Due(nAt, i);
            return;
        }
        // It stays as it is, or goes past the most periods, unless the tempo changes.
        if (run.nEnd == COUNTDOWN_STILL) nLastStill = std::max(nLastStill, nAt);
        nLimited += run.nEnd == COUNTDOWN_LIMIT;
        resting.push_back({i, looks[i].nLook});
        ToCheck(i);
    }

    void Due(uint32_t nPeriod, int i) {
        const bool bNow = bPlaying && nPeriod == stamper.nPeriod;
        std::vector<DUE>& into = bNow ? dueNow : due;
        into.push_back({nPeriod, i, looks[i].nLook});
        std::push_heap(into.begin(), into.end(), std::greater<>());
        if (!bNow) ToCheck(i);
    }

    // After a tempo change in the period being played, a track looked at waits again when the
    // period comes to it, if a change came after its look; one the period has passed has the
    // rate it has in it for good.
    void ToCheck(int i) {
        if (!bChangedNow || i <= iPlayed) return;
        check.push_back({i, looks[i].nLook});
        std::push_heap(check.begin(), check.end(), std::greater<>());
    }

    bool Live(int i, uint32_t nLook) const { return looks[i].nLook == nLook; }

    // Calls take(i) for every looked-at track that is not due in the period being played.
    template <typename TAKE> void ForEachLookedAt(TAKE take) {
        for (const DUE& looked : due)
            if (Live(looked.iTrack, looked.nLook)) take(looked.iTrack);
        for (const PLACE& place : resting)
            if (Live(place.iTrack, place.nLook)) take(place.iTrack);
    }
    bool Stale(int i) const { return looks[i].nChanges != timeline->Changes(); }

    // The track waits at its key, among those of its band and float exponent; the places of its
    // looks are left.
    void Wait(int i) {
        ++looks[i].nLook;
        const float fTicksToNext = song->lpTracks[i].fTicksToNext;
        uint32_t bits;
        std::memcpy(&bits, &fTicksToNext, sizeof bits);
        const int exponent = bits >> 23 & 0xFF;
        const int iBand = timeline->Band(i);
        const size_t iGroup = static_cast<size_t>(iBand) * 256 + exponent;
        GROUP& group = groups[iGroup];
        if (!group.bActive) active.push_back(iGroup);
        group.bActive = true;
        MakeStale(iGroup);
        group.bounds.push_back({fTicksToNext + timeline->Reach(synced[i], exponent, iBand), i});
    }

    // Takes the group's new tracks into its heap: one by one, or when they are many, as a tempo
    // change makes them, with the heap built anew; returns whether a track is in it.
    bool Settle(GROUP& group) {
        std::vector<BOUND>& bounds = group.bounds;
        if (bounds.size() - group.nInHeap > group.nInHeap / 4) {
            std::make_heap(bounds.begin(), bounds.end(), std::greater<>());
        } else {
            for (size_t n = group.nInHeap + 1; n <= bounds.size(); ++n)
                std::push_heap(bounds.begin(), bounds.begin() + n, std::greater<>());
        }
        group.nInHeap = bounds.size();
        ++group.nVersion;
        return !bounds.empty();
    }

    // The group's earliest period is to be worked out anew.
    void MakeStale(size_t iGroup) {
        if (groups[iGroup].bStale) return;
        groups[iGroup].bStale = true;
        stale.push_back(iGroup);
    }

    // The tracks played in the period wait, once the rate of the period after it is known.
    void WaitAnew() {
        for (const int i : rewait)
            Wait(i);
        rewait.clear();
    }

    // The earliest period a waiting track can be due in and the group it waits in, or NONE. The
    // queue holds every group that has tracks, each at least once with its earliest period as it
    // was worked out last; one that is stale is worked out anew.
    uint64_t FirstBound(size_t& iGroup) {
        for (const size_t iStale : stale) {
            GROUP& group = groups[iStale];
            group.bStale = false;
            if (Settle(group)) Queue(iStale);
        }
        stale.clear();
        while (!queue.empty()) {
            const GROUP_DUE first = queue.front();
            if (first.nVersion == groups[first.iGroup].nVersion) {
                iGroup = first.iGroup;
                return first.nLeastDue;
            }
            std::pop_heap(queue.begin(), queue.end(), std::greater<>());
            queue.pop_back();
        }
        return NONE;
    }

    // Queues the group at the earliest period of its first track; bHeap: in the heap's order,
    // or only at the end.
    void Queue(size_t iGroup, bool bHeap = true) {
        GROUP& group = groups[iGroup];
        ++group.nVersion;
        queue.push_back(
            {timeline->LeastDue(group.bounds.front().key, static_cast<int>(iGroup % 256),
                                static_cast<int>(iGroup / 256), nMaxPeriods),
             group.nVersion, iGroup});
        if (bHeap) std::push_heap(queue.begin(), queue.end(), std::greater<>());
    }

    int TakeFirstBound(size_t iGroup) {
        GROUP& group = groups[iGroup];
        std::pop_heap(group.bounds.begin(), group.bounds.end(), std::greater<>());
        const int i = group.bounds.back().iTrack;
        group.bounds.pop_back();
        group.nInHeap = group.bounds.size();
        MakeStale(iGroup);
        return i;
    }

    // The period the first looked-at track is due in, or NONE.
    uint64_t FirstDue() {
        while (!due.empty() && !Live(due.front().iTrack, due.front().nLook))
            TakeFirst(due);
        return due.empty() ? NONE : due.front().nPeriod;
    }

    template <typename PLACED> static PLACED TakeFirst(std::vector<PLACED>& heap) {
        std::pop_heap(heap.begin(), heap.end(), std::greater<>());
        const PLACED first = heap.back();
        heap.pop_back();
        return first;
    }

    // Plays the period stamper.nPeriod, in which some track has an event due: as PlayTick, the
    // tracks in index order, and a tempo change acts on the tracks after it in that same period.
    // Every track that can be due in the period is looked at before any of them plays. A track
    // looked at before a tempo change in it is looked at again when its turn comes, or waits
    // again when the period comes to it if it is due later, once every change before it in the
    // period has been made. Returns whether any track still runs.
    bool PlayPeriod() {
        const uint32_t nPeriod = stamper.nPeriod;
        bPlaying = true;
        while (FirstDue() == nPeriod) {
            dueNow.push_back(TakeFirst(due));
            std::push_heap(dueNow.begin(), dueNow.end(), std::greater<>());
        }
        for (;;) {
            size_t iGroup;
            while (FirstBound(iGroup) <= nPeriod)
                LookAhead(TakeFirstBound(iGroup));
            const int iNext = dueNow.empty() ? INT_MAX : dueNow.front().iTrack;
            if (!check.empty() && check.front().iTrack < iNext) {
                const PLACE place = TakeFirst(check);
                if (Live(place.iTrack, place.nLook) && Stale(place.iTrack)) Wait(place.iTrack);
                continue;
            }
            if (dueNow.empty()) break;
            const int i = TakeFirst(dueNow).iTrack;
            if (Stale(i)) {
                LookAhead(i);
                continue;
            }
            MIDI_TRACK& track = song->lpTracks[i];
            if (synced[i] < nPeriod)
                track.fTicksToNext =
                    timeline->CountDown(track.fTicksToNext, i, synced[i], nPeriod - 1);
            const double dRate = TicksPerPeriod(song);
            iPlayed = i;
            if (PlayTrackTick(song, i, stamper)) {
                --nRunning;
            } else {
                synced[i] = nPeriod + 1;
                rewait.push_back(i);
            }
            if (TicksPerPeriod(song) != dRate) ChangeRate(i);
        }
        bPlaying = false;
        iPlayed = -1;
        if (bChangedNow) {
            // The looked-at tracks were looked at for rates that no longer follow.
            ForEachLookedAt([this](int i) { Wait(i); });
            due.clear();
            resting.clear();
            nLastStill = 0;
            nLimited = 0;
            bChangedNow = false;
        }
        WaitAnew();
        return nRunning > 0;
    }

    // Track iChanged has changed the tempo in this period: every group's earliest period is worked
    // out anew, and the tracks looked at are to be checked as the period comes to them.
    void ChangeRate(int iChanged) {
        timeline->Change(stamper.nPeriod, iChanged, rates.Add(TicksPerPeriod(song)));
        inForce.emplace(timeline->Rate());
        if (!bChangedNow) {
            bChangedNow = true;
            ForEachLookedAt([this](int i) { ToCheck(i); });
        }
        queue.clear();
        active.erase(std::remove_if(active.begin(), active.end(),
                                    [this](size_t iGroup) {
                                        GROUP& group = groups[iGroup];
                                        group.bActive = !group.bounds.empty();
                                        return !group.bActive;
                                    }),
                     active.end());
        for (const size_t iGroup : active) {
            const GROUP& group = groups[iGroup];
            if (group.bStale || group.nInHeap != group.bounds.size())
                MakeStale(iGroup);
            else
                Queue(iGroup, false);
        }
        std::make_heap(queue.begin(), queue.end(), std::greater<>());
    }

    MIDI_FILE* song;
    const uint32_t nMaxPeriods;
    PERIOD_STAMPER stamper;
    RATE_STEPS rates;
    std::optional<RATE_TIMELINE> timeline; // from the end of the first period on
    std::optional<STEADY_STEPS> inForce;   // the steady steps of the rate in force
    // For each track, the period its countdown has been counted down to: its fTicksToNext holds
    // after the period before.
    std::vector<uint32_t> synced;
    // For each track, its number of looks, and the number of tempo changes made at the last one.
    struct LOOK {
        uint32_t nLook;
        size_t nChanges;
    };
    std::vector<LOOK> looks;
    std::vector<GROUP> groups;    // by band and float exponent
    std::vector<size_t> active;   // the groups that may have tracks
    std::vector<size_t> stale;    // the groups whose earliest period is to be worked out anew
    std::vector<GROUP_DUE> queue; // a heap of the groups by earliest period, the first first
    // The looked-at tracks due after the period being played, or any when none is, at the rate
    // in force, a heap with the earliest first; and those due in the period being played, the
    // first first.
    std::vector<DUE> due, dueNow;
    bool bPlaying = false;      // whether a period is being played
    bool bChangedNow = false;   // whether the tempo has changed in it
    int iPlayed = -1;           // the last track played in it
    std::vector<PLACE> resting; // the looked-at tracks that are not due
    // The looked-at tracks to check as the period being played comes to them, the first first.
    std::vector<PLACE> check;
    std::vector<int> rewait; // the tracks played in the period, to wait once it is over
    uint32_t nLastStill = 0; // the latest period from which a resting countdown stands still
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
