// One run of a loaded song through the tick engine without a timer: every message in the period
// the program would send it in with a 1 ms timer, for the song checker, the fuzzer and the tests.
#pragma once
#include "CountdownRun.h"
#include "music/MidiSequencer.h"

#include <cstdint>

// Takes each channel message with the index of the period it goes out in (the start is period 0).
class MIDI_PERIOD_SINK {
  public:
    virtual void ShortMsg(uint32_t nPeriod, uint32_t dwMsg) = 0;

  protected:
    ~MIDI_PERIOD_SINK() = default;
};

enum SONG_RUN_END {
    SONG_ENDED,    // every track reached End of Track
    SONG_STALLED,  // a period changed nothing, so no later one will: the song never ends
    SONG_TOO_LONG, // still playing after the most periods asked for
};

struct SONG_RUN {
    SONG_RUN_END nEnd;
    uint32_t nPeriods; // periods played, the last one included
};

// Starts song from its beginning and plays it until it ends, stalls or has played nMaxPeriods.
SONG_RUN RunSong(MIDI_FILE* song, uint32_t nMaxPeriods, MIDI_PERIOD_SINK& sink);
