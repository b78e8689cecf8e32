// midicheck FILE: tells a parent whether Pigmentia will play FILE as its song "tinto2.mid".
// It loads the file with the program's own loader; a refused file gives the loader's message and
// exit status 1. A song that loads gives one line per channel message the program would send,
// "<period> <status> <data1> <data2>" in decimal, period being the index of the 1 ms timer period
// it goes out in (the first period is 0), and exit status 0.
#include "music/MidiMessages.h"
#include "music/SongRun.h"

#include <cstdio>

namespace {

// A day of music: a song that plays longer than that is cut off here, not in the program.
constexpr uint32_t MAX_PERIODS = 24u * 60 * 60 * 1000;

class PRINTER final : public MIDI_PERIOD_SINK {
  public:
    void ShortMsg(uint32_t nPeriod, uint32_t dwMsg) override {
        std::printf("%u %u %u %u\n", nPeriod, dwMsg & 0xFF, dwMsg >> 8 & 0xFF, dwMsg >> 16 & 0xFF);
    }
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: midicheck FILE\n");
        return 2;
    }
    MIDI_FILE song{};
    if (const char* problem = LoadMidiFile(argv[1], &song)) {
        std::printf("%s\n", problem);
        return 1;
    }
    if (!SongHasLength(&song)) {
        std::printf("The song lasts no time: the program does not play it.\n");
        FreeMidiFile(&song);
        return 1;
    }
    PRINTER printer;
    const SONG_RUN run = RunSong(&song, MAX_PERIODS, printer);
    if (run.nEnd == SONG_STALLED)
        std::fprintf(stderr, "midicheck: nothing moves after period %u: the song never ends\n",
                     run.nPeriods - 1);
    if (run.nEnd == SONG_TOO_LONG)
        std::fprintf(stderr, "midicheck: the song has not ended after %u periods\n", run.nPeriods);
    FreeMidiFile(&song);
    return 0;
}
