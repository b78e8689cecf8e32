// midicheck FILE: tells a parent whether Pigmentia will play FILE as its song "tinto2.mid".
// It loads the file with the program's own loader; a refused file gives the loader's message on
// stderr and exit status 1. A song that loads gives one line per channel message the program would
// send, "<period> <status> <data1> <data2>" in decimal, period being the index of the 1 ms timer
// period it goes out in (the first period is 0), and exit status 0. A song in which nothing would
// ever be heard (no note, or time that stands still, as with a division of 0) gives those lines,
// the reason on stderr and exit status 1. A wrong command line gives the usage on stderr and exit
// status 2.
#include "music/MidiMessages.h"
#include "SongRun.h"
#include "version.h"

#include <cstdio>
#include <cstring>
#include <exception>

namespace {

// A day of music: a song that plays longer than that is cut off here, not in the program.
constexpr uint32_t MAX_PERIODS = 24u * 60 * 60 * 1000;

class PRINTER final : public MIDI_PERIOD_SINK {
  public:
    void ShortMsg(uint32_t nPeriod, uint32_t dwMsg) override {
        std::printf("%u %u %u %u\n", nPeriod, dwMsg & 0xFF, dwMsg >> 8 & 0xFF, dwMsg >> 16 & 0xFF);
        bNoteHeard = bNoteHeard || ((dwMsg & 0xF0) == 0x90 && (dwMsg >> 16 & 0x7F) != 0);
    }
    bool bNoteHeard = false; // a note on with a velocity: a note off it is not
};

constexpr char USAGE[] = "usage: midicheck FILE\n";

int CheckSong(int argc, char** argv) {
    if (argc == 2 && (!std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h"))) {
        std::printf("%s\nChecks whether Pigmentia plays FILE as its song: one line per message it "
                    "would send,\n\"<millisecond> <status> <data1> <data2>\", exit status 0; a "
                    "song it refuses gives the\nreason on stderr and exit status 1; a wrong "
                    "command line exit status 2.\nSee midicheck(1).\n",
                    USAGE);
        return 0;
    }
    if (argc == 2 && !std::strcmp(argv[1], "--version")) {
        std::printf("midicheck (Pigmentia) " PIGMENTIA_VERSION_TEXT "\n");
        return 0;
    }
    if (argc != 2 || (argv[1][0] == '-' && argv[1][1])) {
        std::fputs(USAGE, stderr);
        return 2;
    }
    MIDI_FILE song{};
    if (const char* problem = LoadMidiFile(argv[1], &song)) {
        std::fprintf(stderr, "%s\n", problem);
        return 1;
    }
    if (!SongHasLength(&song)) {
        std::fputs("The song lasts no time: the program does not play it.\n", stderr);
        FreeMidiFile(&song);
        return 1;
    }
    PRINTER printer;
    const SONG_RUN run = RunSong(&song, MAX_PERIODS, printer);
    FreeMidiFile(&song);
    if (run.nEnd == SONG_STALLED) {
        std::fprintf(stderr,
                     "midicheck: time stands still after period %u: nothing more is ever heard "
                     "and the song never ends\n",
                     run.nPeriods - 1);
        return 1;
    }
    if (!printer.bNoteHeard) {
        std::fputs("midicheck: the song plays no note: nothing would ever be heard\n", stderr);
        return 1;
    }
    if (run.nEnd == SONG_TOO_LONG)
        std::fprintf(stderr, "midicheck: the song has not ended after %u periods\n", run.nPeriods);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // A song the checker has no memory for is refused in one line, never by an exception that
    // ends the program.
    try {
        return CheckSong(argc, argv);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "midicheck: %s\n", failure.what());
        return 1;
    }
}
