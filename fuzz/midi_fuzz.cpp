// Arbitrary bytes as the song file: whatever the loader accepts is then played through the tick
// engine. Nothing may crash, read outside a track (AddressSanitizer watches the exact-size track
// buffers), leak, hang, or send what is not a channel message; and the song run, which only plays
// the periods with events, must send exactly what the timer's period-by-period PlayTick sends.
#include "music/MidiMemoryReader.h"
#include "SongRun.h"

#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace {

// Minutes of music at 1 ms per period: enough to reach every event of a small song.
constexpr uint32_t MAX_PERIODS = 1u << 18;

using SENT = std::vector<std::pair<uint32_t, uint32_t>>; // (period, message)

class CHECKING_SINK final : public MIDI_PERIOD_SINK {
  public:
    void ShortMsg(uint32_t nPeriod, uint32_t dwMsg) override {
        const uint32_t status = dwMsg & 0xFF, data1 = dwMsg >> 8 & 0xFF, data2 = dwMsg >> 16;
        if (status < 0x80 || status >= 0xF0 || data1 >= 0x80 || data2 >= 0x80) std::abort();
        const uint32_t kind = status >> 4;
        if ((kind == 0xC || kind == 0xD) && data2 != 0) std::abort();
        sent.emplace_back(nPeriod, dwMsg);
    }
    SENT sent;
};

class TIMER_SINK final : public MIDI_SINK {
  public:
    void ShortMsg(uint32_t dwMsg) override { sent.emplace_back(nPeriod, dwMsg); }
    uint32_t nPeriod = 0;
    SENT sent;
};

struct TRACK_STATE {
    const uint8_t* lpPos;
    float fTicksToNext;
    bool operator==(const TRACK_STATE& other) const {
        return lpPos == other.lpPos && fTicksToNext == other.fTicksToNext;
    }
};

void TakeState(const MIDI_FILE* song, std::vector<TRACK_STATE>& state) {
    state.clear();
    for (int i = 0; i < song->nTracks; ++i)
        state.push_back({song->lpTracks[i].lpPos, song->lpTracks[i].fTicksToNext});
}

// The song as the timer plays it, one PlayTick per period, with the run's account of its end: a
// period that changes no track's position or countdown is a stall.
SONG_RUN PlayPeriodByPeriod(MIDI_FILE* song, TIMER_SINK& sink) {
    song->fSpeed = 1.0f;
    song->uPeriod = 1;
    RewindSong(song);
    std::vector<TRACK_STATE> before, after;
    TakeState(song, after);
    for (; sink.nPeriod < MAX_PERIODS; ++sink.nPeriod) {
        before.swap(after);
        if (!PlayTick(song, sink)) return {SONG_ENDED, sink.nPeriod + 1};
        TakeState(song, after);
        if (before == after) return {SONG_STALLED, sink.nPeriod + 1};
    }
    return {SONG_TOO_LONG, MAX_PERIODS};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MIDI_MEMORY_READER reader(data, size);
    MIDI_FILE song{};
    if (const char* problem = LoadMidiData(reader, &song)) {
        if (song.lpTracks || std::strlen(problem) >= 256) std::abort();
        return 0;
    }
    CHECKING_SINK sink;
    const SONG_RUN run = RunSong(&song, MAX_PERIODS, sink);
    TIMER_SINK timer;
    const SONG_RUN played = PlayPeriodByPeriod(&song, timer);
    if (run.nEnd != played.nEnd || run.nPeriods != played.nPeriods || sink.sent != timer.sent)
        std::abort();
    FreeMidiFile(&song);
    return 0;
}
