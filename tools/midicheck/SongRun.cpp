#include "SongRun.h"
#include "RateTimeline.h"

#include <algorithm>
#include <climits>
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
    int iClass; // the rates it counts down at (CLASS)
};

// A tempo change acts in its own period on the tracks after the one that changes it, on the
// others from the next period on. So the tracks between two tracks that change the tempo count
// down at the same rates, those of their class's timeline, where a change by track c acts from
// its own period if c < iFrom. A track takes the class with the highest iFrom up to its index;
// a change that does not fit its class counts it to the period the change acts from and it
// takes a class that fits (only a track that is the first to change the tempo, or one after the
// most classes there are, makes such changes).
struct CLASS {
    int iFrom;
    RATE_TIMELINE timeline;
    std::vector<uint64_t> tracks; // a bit for each track that was last in it
    int iLow, iHigh;              // they lie in [iLow, iHigh]
};
// More classes cost more at each tempo change than the tracks that fit none do.
constexpr int MAX_CLASSES = 64;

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

// The tracks that wait with the same class and float exponent (group class * 256 + exponent),
// the least key first, and while the rate stays, the earliest period the first of them can be
// due in.
struct GROUP {
    std::vector<BOUND> bounds; // a heap, but for the places after nInHeap
    size_t nInHeap = 0;
    uint32_t nVersion = 0; // that of its last place in the queue
    bool bActive = false;  // whether it is among the active ones
    bool bLeft = false;    // whether many of its tracks may have left their places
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
        : song(song), nMaxPeriods(nMaxPeriods), stamper(sink), lanes(song->nTracks),
          changed(song->nTracks) {}

    SONG_RUN Run() {
        if (!nMaxPeriods) return {SONG_TOO_LONG, 0};
        // The first period starts every track.
        if (!PlayTick(song, stamper)) return {SONG_ENDED, 1};
        iRate = rates.Add(TicksPerPeriod(song));
        // The tracks after every track that changes the tempo, and those before any.
        AddClass(INT_MAX, 1);
        AddClass(0, 1);
        for (int i = 0; i < song->nTracks; ++i) {
            lanes[i] = {1, 0, 0};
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
        RATE_TIMELINE& timeline = classes[lane.iClass].timeline;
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

    // The track waits at its key, among those of its class and float exponent.
    void Wait(int i, int iClass) {
        LANE& lane = lanes[i];
        SetClass(i, iClass);
        const float fTicksToNext = song->lpTracks[i].fTicksToNext;
        uint32_t bits;
        std::memcpy(&bits, &fTicksToNext, sizeof bits);
        const int exponent = bits >> 23 & 0xFF;
        const int iGroup = iClass * 256 + exponent;
        GROUP& group = groups[iGroup];
        if (!group.bActive) active.push_back(iGroup);
        group.bActive = true;
        MakeStale(iGroup);
        const double key = fTicksToNext + classes[iClass].timeline.Reach(lane.nNext, exponent);
        group.bounds.push_back({key, i, ++lane.nStamp});
    }

    // Takes the group's new tracks into its heap: one by one, or when they are many, as a tempo
    // change makes them, with the heap built anew without the places that have been left.
    void Settle(GROUP& group) {
        std::vector<BOUND>& bounds = group.bounds;
        if (group.nInHeap == bounds.size() && !group.bLeft) return;
        if (group.bLeft || bounds.size() - group.nInHeap > group.nInHeap / 4) {
            bounds.erase(std::remove_if(bounds.begin(), bounds.end(),
                                        [this](const BOUND& bound) {
                                            return !Live(bound.iTrack, bound.nStamp);
                                        }),
                         bounds.end());
            std::make_heap(bounds.begin(), bounds.end(), std::greater<>());
        } else {
            for (size_t n = group.nInHeap + 1; n <= bounds.size(); ++n)
                std::push_heap(bounds.begin(), bounds.begin() + n, std::greater<>());
        }
        group.nInHeap = bounds.size();
        group.bLeft = false;
    }

    // Many tracks of the class have left their places.
    void LeftClass(int iClass) {
        for (int exponent = 0; exponent < 256; ++exponent) {
            groups[iClass * 256 + exponent].bLeft = true;
            if (groups[iClass * 256 + exponent].bActive) MakeStale(iClass * 256 + exponent);
        }
    }

    // The group's earliest period is to be worked out anew.
    void MakeStale(size_t iGroup) {
        if (groups[iGroup].bStale) return;
        groups[iGroup].bStale = true;
        stale.push_back(iGroup);
    }

    // The tracks played or counted through the period wait, once the rate of the period after
    // it is known.
    void WaitAnew() {
        for (const int i : rewait)
            Wait(i, ClassOf(i, -1));
        rewait.clear();
    }

    // The class with the highest iFrom up to track i that a change by track iChanged acts on
    // from its own period; without one, the class with the lowest iFrom after iChanged.
    int ClassOf(int i, int iChanged) const {
        const auto after = [this](int iTrack) {
            return std::upper_bound(froms.begin(), froms.end(), iTrack,
                                    [](int n, const FROM& from) { return n < from.iFrom; });
        };
        const auto best = after(i);
        if (best != froms.begin() && std::prev(best)->iFrom > iChanged)
            return std::prev(best)->iClass;
        return after(iChanged)->iClass;
    }

    // A class for the tracks from iFrom on, whose timeline starts at nStart at the rate in force.
    void AddClass(int iFrom, uint32_t nStart) {
        classes.push_back({iFrom, RATE_TIMELINE(nStart, rates, iRate),
                           std::vector<uint64_t>(song->nTracks / 64 + 1), INT_MAX, -1});
        groups.resize(classes.size() * 256);
        const FROM from{iFrom, static_cast<int>(classes.size()) - 1};
        froms.insert(
            std::upper_bound(froms.begin(), froms.end(), from,
                             [](const FROM& a, const FROM& b) { return a.iFrom < b.iFrom; }),
            from);
    }

    void SetClass(int i, int iClass) {
        classes[lanes[i].iClass].tracks[i / 64] &= ~(uint64_t{1} << i % 64);
        CLASS& to = classes[iClass];
        to.tracks[i / 64] |= uint64_t{1} << i % 64;
        to.iLow = std::min(to.iLow, i);
        to.iHigh = std::max(to.iHigh, i);
        lanes[i].iClass = iClass;
    }

    // Calls take(i) for every running track of the class with its index in [iFrom, iTo]; it
    // may move the track to another class.
    template <typename TAKE> int ForEachInClass(int iClass, int iFrom, int iTo, TAKE take) {
        const CLASS& of = classes[iClass];
        iFrom = std::max(iFrom, of.iLow);
        iTo = std::min(iTo, of.iHigh);
        int nTaken = 0;
        for (int w = iFrom / 64; iFrom <= iTo && w <= iTo / 64; ++w) {
            uint64_t word = of.tracks[w];
            while (word) {
                const int i = w * 64 + __builtin_ctzll(word);
                word &= word - 1;
                if (i < iFrom || i > iTo || song->lpTracks[i].bEnded) continue;
                nTaken += take(i);
            }
        }
        return nTaken;
    }

    bool Live(int i, uint32_t nStamp) const { return lanes[i].nStamp == nStamp; }

    // The earliest period a waiting track can be due in and the group it waits in, or NONE. The
    // queue holds every group that may have tracks, each at least once with its earliest period
    // as it was worked out last; one that is stale is worked out anew. The earliest period of the
    // first in the queue holds if its first track is still there.
    uint64_t FirstBound(size_t& iGroup) {
        for (const size_t iStale : stale) {
            GROUP& group = groups[iStale];
            group.bStale = false;
            if (TakeLeftFirst(group)) Queue(iStale);
        }
        stale.clear();
        while (!queue.empty()) {
            const GROUP_DUE first = queue.front();
            GROUP& group = groups[first.iGroup];
            if (first.nVersion == group.nVersion && !group.bounds.empty() &&
                Live(group.bounds.front().iTrack, group.bounds.front().nStamp)) {
                iGroup = first.iGroup;
                return first.nLeastDue;
            }
            std::pop_heap(queue.begin(), queue.end(), std::greater<>());
            queue.pop_back();
            if (first.nVersion == group.nVersion && TakeLeftFirst(group)) Queue(first.iGroup);
        }
        return NONE;
    }

    // Settles the group and takes the places that have been left off its front; returns whether
    // a track is left in it.
    bool TakeLeftFirst(GROUP& group) {
        Settle(group);
        while (!group.bounds.empty() &&
               !Live(group.bounds.front().iTrack, group.bounds.front().nStamp)) {
            std::pop_heap(group.bounds.begin(), group.bounds.end(), std::greater<>());
            group.bounds.pop_back();
            group.nInHeap = group.bounds.size();
        }
        ++group.nVersion;
        return !group.bounds.empty();
    }

    // Queues the group at the earliest period of its first track, which may have left it (then
    // the period is too early, and worked out anew once it comes first); bHeap: in the heap's
    // order, or only at the end.
    void Queue(size_t iGroup, bool bHeap = true) {
        GROUP& group = groups[iGroup];
        ++group.nVersion;
        queue.push_back({classes[iGroup / 256].timeline.LeastDue(group.bounds.front().key,
                                                                 iGroup % 256, nMaxPeriods),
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
                track.fTicksToNext = classes[lane.iClass].timeline.CountDown(
                    track.fTicksToNext, lane.nNext, nPeriod - 1);
            ++lane.nStamp;
            const double dRate = TicksPerPeriod(song);
            if (PlayTrackTick(song, i, stamper)) {
                --nRunning;
            } else {
                lane.nNext = nPeriod + 1;
                rewait.push_back(i);
            }
            if (TicksPerPeriod(song) != dRate) ChangeRate(i);
        }
        WaitAnew();
        return nRunning > 0;
    }

    // Track iChanged has changed the tempo in this period. The tracks before it have had the
    // period at the rate it began with (or that of an earlier change in it), the later ones have
    // it at the new rate; from the next period on, every track has. The tracks of the other mode
    // are counted to where the change acts on them and take the mode that fits it. The tracks
    // looked at were looked at for the old rate: they wait again.
    void ChangeRate(int iChanged) {
        const uint32_t nPeriod = stamper.nPeriod;
        iRate = rates.Add(TicksPerPeriod(song));
        // The tracks from the first one that changes the tempo on to the next class get one.
        if (!changed[iChanged] && static_cast<int>(classes.size()) < MAX_CLASSES)
            AddClass(iChanged + 1, nPeriod);
        changed[iChanged] = true;
        const int nClasses = static_cast<int>(classes.size());
        for (int k = 0; k < nClasses; ++k) {
            if (iChanged >= classes[k].iFrom) continue;
            // The class has the change from this period on: its tracks up to the changer have
            // had the period at the rate it began with.
            const int nMoved = ForEachInClass(k, 0, iChanged, [&](int j) {
                LANE& lane = lanes[j];
                if (lane.nNext > nPeriod) return 0;
                MIDI_TRACK& track = song->lpTracks[j];
                track.fTicksToNext =
                    classes[k].timeline.CountDown(track.fTicksToNext, lane.nNext, nPeriod);
                lane.nNext = nPeriod + 1;
                ++lane.nStamp;
                rewait.push_back(j);
                return 1;
            });
            if (nMoved > 64) LeftClass(k);
        }
        for (CLASS& of : classes)
            of.timeline.SetRate(iChanged < of.iFrom ? nPeriod : nPeriod + 1, iRate);
        for (int k = 0; k < nClasses; ++k) {
            if (iChanged < classes[k].iFrom) continue;
            // The class has the change from the next period on: its tracks after the changer
            // have it already in this one, and may be due in it.
            int iKept = iChanged;
            const int nMoved = ForEachInClass(k, iChanged + 1, song->nTracks, [&](int j) {
                LANE& lane = lanes[j];
                if (lane.nNext > nPeriod) {
                    iKept = j;
                    return 0;
                }
                MIDI_TRACK& track = song->lpTracks[j];
                if (lane.nNext < nPeriod)
                    track.fTicksToNext =
                        classes[k].timeline.CountDown(track.fTicksToNext, lane.nNext, nPeriod - 1);
                lane.nNext = nPeriod;
                Wait(j, ClassOf(j, iChanged));
                return 1;
            });
            // Its tracks after iKept have all gone to classes from after the changer on.
            classes[k].iHigh = std::min(classes[k].iHigh, iKept);
            if (nMoved > 64) LeftClass(k);
        }
        for (const DUE& looked : due)
            if (Live(looked.iTrack, looked.nStamp))
                Wait(looked.iTrack, lanes[looked.iTrack].iClass);
        due.clear();
        for (const PLACE& place : resting)
            if (Live(place.iTrack, place.nStamp)) Wait(place.iTrack, lanes[place.iTrack].iClass);
        resting.clear();
        nLastStill = 0;
        nLimited = 0;
        // Every class has a new rate: every group's earliest period is to be worked out anew.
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
            if (group.bStale || group.bLeft || group.nInHeap != group.bounds.size())
                MakeStale(iGroup);
            else
                Queue(iGroup, false);
        }
        std::make_heap(queue.begin(), queue.end(), std::greater<>());
    }

    MIDI_FILE* song;
    const uint32_t nMaxPeriods;
    PERIOD_STAMPER stamper;
    std::vector<LANE> lanes;
    RATE_STEPS rates;
    uint32_t iRate = 0; // the rate in force
    std::vector<CLASS> classes;
    struct FROM {
        int iFrom;
        int iClass;
    };
    std::vector<FROM> froms;      // the classes by iFrom
    std::vector<GROUP> groups;    // by class and float exponent
    std::vector<bool> changed;    // whether the track has changed the tempo
    std::vector<size_t> active;   // the groups that may have tracks
    std::vector<size_t> stale;    // the groups whose earliest period is to be worked out anew
    std::vector<GROUP_DUE> queue; // a heap of the groups by earliest period, the first first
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
