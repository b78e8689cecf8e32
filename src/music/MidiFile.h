// The song in memory: a Standard MIDI File (format 0 or 1, metrical timing), every track chunk held
// whole and validated event by event before it may be played, so that playback on the timer thread
// can read the track bytes without any checks.
#pragma once
#include <cstdint>

struct MIDI_TRACK {
    int32_t dwLength;       // bytes of track data, from the chunk header
    uint8_t* lpData;        // the chunk's data, owned by the song
    uint8_t* lpPos;         // playback read position inside lpData
    uint8_t bRunningStatus; // last channel status byte met in playback
    int32_t bStarted;       // playback has read the first delta time
    int32_t bEnded;         // playback has reached End of Track
    float fTicksToNext;     // ticks still to pass before the next event; may go below zero
    int32_t nTotalTicks;    // sum of the delta times up to End of Track, from validation
};

// A plain record with no destructor: the timer thread reads it without a lock. Assigning one
// record to another hands its tracks over (lpTracks is the only thing it owns), after which the
// source must no longer be freed; FreeMidiFile releases the tracks of the record holding them.
struct MIDI_FILE {
    void* hWnd;     // the window that receives the song's restart request (a window handle)
    void* hMidiOut; // the open output device (a MIDI output handle), null when none is open
    int16_t nFormat;
    int16_t nTracks;
    int16_t nDivision; // ticks per quarter note
    int32_t dwTempo;   // microseconds per quarter note
    MIDI_TRACK* lpTracks;
    uint32_t uPeriod; // timer period in milliseconds
    int32_t bPlaying; // the song's periodic timer runs and the timer period is in force
    uint32_t uTimerID;
    float fSpeed;
};

// Where the loader takes its bytes from: the song file, or bytes in memory.
class MIDI_READER {
  public:
    // Reads exactly count bytes; false when the data fails or ends first.
    virtual bool Read(void* buffer, uint32_t count) = 0;
    // Moves count bytes on from the current position.
    virtual void Skip(uint32_t count) = 0;

  protected:
    ~MIDI_READER() = default;
};

// Loads and validates the song at path into song, whose fields other than those of the song data
// are left as they are. Returns null on success, else the reason, in a buffer that stays valid
// until the next load.
const char* LoadMidiFile(const char* path, MIDI_FILE* song);
const char* LoadMidiData(MIDI_READER& reader, MIDI_FILE* song);

// Checks one loaded track completely and sets its nTotalTicks. index is only used in the message.
// Returns null when the track is valid, else the reason.
const char* ValidateTrack(MIDI_TRACK* track, int index);

// The byte at position as 0..255, advancing; -1 without moving when position has reached end.
int ReadTrackByte(const uint8_t*& position, const uint8_t* end);

// A variable-length quantity, or -1 when the data ends inside it or it grows past 0x3FFFFFFF.
int32_t ReadVarLen(const uint8_t*& position, const uint8_t* end);

// Releases the tracks' data and the track array; safe on a song that holds none of them.
void FreeMidiFile(MIDI_FILE* song);
