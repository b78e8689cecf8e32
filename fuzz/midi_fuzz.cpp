// Arbitrary bytes as the song file: whatever the loader accepts is then played through the tick
// engine. Nothing may crash, read outside a track (AddressSanitizer watches the exact-size track
// buffers), leak, hang, or send what is not a channel message.
#include "music/MidiMemoryReader.h"
#include "music/SongRun.h"

#include <cstdlib>
#include <cstring>

namespace {

// Minutes of music at 1 ms per period: enough to reach every event of a small song.
constexpr uint32_t MAX_PERIODS = 1u << 18;

class CHECKING_SINK final : public MIDI_PERIOD_SINK {
  public:
    void ShortMsg(uint32_t, uint32_t dwMsg) override {
        const uint32_t status = dwMsg & 0xFF, data1 = dwMsg >> 8 & 0xFF, data2 = dwMsg >> 16;
        if (status < 0x80 || status >= 0xF0 || data1 >= 0x80 || data2 >= 0x80) std::abort();
        const uint32_t kind = status >> 4;
        if ((kind == 0xC || kind == 0xD) && data2 != 0) std::abort();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MIDI_MEMORY_READER reader(data, size);
    MIDI_FILE song{};
    if (const char* problem = LoadMidiData(reader, &song)) {
        if (song.lpTracks || std::strlen(problem) >= 256) std::abort();
        return 0;
    }
    CHECKING_SINK sink;
    RunSong(&song, MAX_PERIODS, sink);
    FreeMidiFile(&song);
    return 0;
}
