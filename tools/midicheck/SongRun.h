// One run of a loaded song through the tick engine without a timer: every message in the period
// the program would send it in with a 1 ms timer, for the song checker, the fuzzer and the tests.
#pragma once
#include "music/MidiSequencer.h"

#include <cstdint>

enum COUNTDOWN_END {
    COUNTDOWN_DUE,   // the last period run brought the countdown to 0 or below
    COUNTDOWN_STILL, // the last period run left it as it was, as every later one will
    COUNTDOWN_LIMIT, // the most periods asked for have run
};

struct COUNTDOWN_RUN {
    COUNTDOWN_END nEnd;
    uint32_t nPeriods; // periods run, the last one included
    float fTicksToNext;
};

// What PlayTick does to a started track's countdown in the periods that follow, at a rate that
// stays: period after period the rate is taken off, rounded to float, until the countdown is due,
// stands still, or nMaxPeriods periods have run. The result is exactly that of those periods one
// by one, but all the periods in which the countdown keeps its float exponent cost as one.
COUNTDOWN_RUN RunCountdown(float fTicksToNext, double dTicksPerPeriod, uint32_t nMaxPeriods);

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
