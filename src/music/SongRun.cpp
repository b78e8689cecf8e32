#include "music/SongRun.h"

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

struct TRACK_STATE {
    const uint8_t* lpPos;
    float fTicksToNext;
    bool operator==(const TRACK_STATE& other) const {
        return lpPos == other.lpPos && fTicksToNext == other.fTicksToNext;
    }
};

// What a period can change: every track's position and countdown (the tempo and the ends only
// change with a position).
void TakeState(const MIDI_FILE* song, std::vector<TRACK_STATE>& state) {
    state.clear();
    for (int i = 0; i < song->nTracks; ++i)
        state.push_back({song->lpTracks[i].lpPos, song->lpTracks[i].fTicksToNext});
}

} // namespace

SONG_RUN RunSong(MIDI_FILE* song, uint32_t nMaxPeriods, MIDI_PERIOD_SINK& sink) {
    song->fSpeed = 1.0f;
    song->uPeriod = 1;
    RewindSong(song);
    PERIOD_STAMPER stamper(sink);
    std::vector<TRACK_STATE> before, after;
    TakeState(song, after);
    for (; stamper.nPeriod < nMaxPeriods; ++stamper.nPeriod) {
        before.swap(after);
        if (!PlayTick(song, stamper)) return {SONG_ENDED, stamper.nPeriod + 1};
        TakeState(song, after);
        if (before == after) return {SONG_STALLED, stamper.nPeriod + 1};
    }
    return {SONG_TOO_LONG, stamper.nPeriod};
}
