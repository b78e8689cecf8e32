// The tick engine: what one timer period of a playing song does. It reads the validated track data
// without checks of its own (see MidiFile.h) and hands every channel message to a sink.
#pragma once
#include "music/MidiFile.h"

// Takes the channel messages the song sends: status in the lowest byte, then the data bytes.
class MIDI_SINK {
  public:
    virtual void ShortMsg(uint32_t dwMsg) = 0;

  protected:
    ~MIDI_SINK() = default;
};

// The MIDI ticks one timer period lasts at the tempo in force, in double precision.
double TicksPerPeriod(const MIDI_FILE* song);

// A variable-length quantity at position, which it advances past it.
uint32_t GetVarLen(uint8_t*& position);

// Performs the next event of the track; returns its bEnded.
int PlayNextEvent(MIDI_FILE* song, int index, MIDI_SINK& sink);

// Puts every track back to its beginning and the tempo to its default.
void RewindSong(MIDI_FILE* song);

// One timer period of one running track: starts it or counts it down at the rate in force, then
// performs every event that has become due. Returns the track's bEnded.
int PlayTrackTick(MIDI_FILE* song, int index, MIDI_SINK& sink);

// One timer period: advances every running track and sends what has become due. Returns how many
// tracks are still running; 0 means the song has ended in this period.
int PlayTick(MIDI_FILE* song, MIDI_SINK& sink);
