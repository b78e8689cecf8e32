#include "music/SongRun.h"

#include <algorithm>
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

// Where a running track stands. Between its events a track only counts down at the rate in
// force, so its countdown is brought up to date only when it has an event due or the tempo
// changes: the track's fTicksToNext holds after period nNext - 1.
struct LANE {
    uint32_t nNext;
    COUNTDOWN_END nEnd; // what the rate in force does to the countdown from period nNext on
    uint32_t nAt;       // DUE: the period the next event is due in; STILL: the first period that
                        // leaves the countdown as it was
};

// The song played period for period as PlayTick would play it, but only the periods in which
// some track has an event due are played; the periods between them are counted down in one go.
class SONG_RUNNER {
  public:
    SONG_RUNNER(MIDI_FILE* song, uint32_t nMaxPeriods, MIDI_PERIOD_SINK& sink)
        : song(song), nMaxPeriods(nMaxPeriods), stamper(sink), lanes(song->nTracks) {}

    SONG_RUN Run() {
        if (!nMaxPeriods) return {SONG_TOO_LONG, 0};
        // The first period starts every track.
        if (!PlayTick(song, stamper)) return {SONG_ENDED, 1};
        const double dRate = TicksPerPeriod(song);
        for (int i = 0; i < song->nTracks; ++i) {
            lanes[i].nNext = 1;
            if (!song->lpTracks[i].bEnded) LookAhead(i, dRate);
        }
        for (;;) {
            // The next period with an event due; without one, the song has come to rest.
            uint32_t nDue = nMaxPeriods, nRest = stamper.nPeriod + 1;
            bool bLimit = false;
            for (int i = 0; i < song->nTracks; ++i) {
                if (song->lpTracks[i].bEnded) continue;
                const LANE& lane = lanes[i];
                if (lane.nEnd == COUNTDOWN_DUE) nDue = std::min(nDue, lane.nAt);
                if (lane.nEnd == COUNTDOWN_STILL) nRest = std::max(nRest, lane.nAt);
                bLimit |= lane.nEnd == COUNTDOWN_LIMIT;
            }
            if (nDue == nMaxPeriods) {
                if (bLimit || nRest >= nMaxPeriods) return {SONG_TOO_LONG, nMaxPeriods};
                return {SONG_STALLED, nRest + 1};
            }
            stamper.nPeriod = nDue;
            if (!PlayPeriod()) return {SONG_ENDED, nDue + 1};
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

    void LookAhead(int i, double dRate) {
        LANE& lane = lanes[i];
        const COUNTDOWN_RUN run =
            RunCountdown(song->lpTracks[i].fTicksToNext, dRate, nMaxPeriods - lane.nNext);
        lane.nEnd = run.nEnd;
        lane.nAt = lane.nNext + run.nPeriods - 1;
    }

    // Plays the period stamper.nPeriod, in which some track has an event due: as PlayTick, the
    // tracks in index order, and a tempo change acts on the tracks after it in that same period.
    // Returns whether any track still runs.
    bool PlayPeriod() {
        const uint32_t nPeriod = stamper.nPeriod;
        const double dRateBefore = TicksPerPeriod(song);
        double dRate = dRateBefore;
        bool bRunning = false;
        for (int i = 0; i < song->nTracks; ++i) {
            if (song->lpTracks[i].bEnded) continue;
            LANE& lane = lanes[i];
            if (dRate == dRateBefore && !(lane.nEnd == COUNTDOWN_DUE && lane.nAt == nPeriod)) {
                bRunning = true;
                continue;
            }
            CatchUp(i, nPeriod - 1, dRateBefore);
            const bool bEnded = PlayTrackTick(song, i, stamper);
            if (!bEnded) {
                bRunning = true;
                lane.nNext = nPeriod + 1;
            }
            if (TicksPerPeriod(song) != dRate) {
                // The tracks before this one have had this period at the rate they had.
                dRate = TicksPerPeriod(song);
                for (int j = 0; j < i; ++j) {
                    if (song->lpTracks[j].bEnded) continue;
                    CatchUp(j, nPeriod, dRateBefore);
                    LookAhead(j, dRate);
                }
            }
            if (!bEnded) LookAhead(i, dRate);
        }
        return bRunning;
    }

    MIDI_FILE* song;
    const uint32_t nMaxPeriods;
    PERIOD_STAMPER stamper;
    std::vector<LANE> lanes;
};

} // namespace

SONG_RUN RunSong(MIDI_FILE* song, uint32_t nMaxPeriods, MIDI_PERIOD_SINK& sink) {
    song->fSpeed = 1.0f;
    song->uPeriod = 1;
    RewindSong(song);
    return SONG_RUNNER(song, nMaxPeriods, sink).Run();
}
