// The MIDI output device and the song that plays on it.
#pragma once
#include "music/MidiFile.h"
#include "music/MidiSystem.h"

class MIDIMESSAGES {
  public:
    explicit MIDIMESSAGES(MIDI_SYSTEM& system) : system(system) {}
    MIDIMESSAGES(const MIDIMESSAGES&) = delete;
    MIDIMESSAGES& operator=(const MIDIMESSAGES&) = delete;

    // Chooses and opens the output device unless one is open; hWnd receives the song's restarts.
    void User_Opendevice(void* hWnd);
    void ChooseDevice();
    // Loads the song at lpPath (the last path given when null) and, when it loads, starts it from
    // its beginning in place of whatever plays.
    void PlaySong(const char* lpPath);
    // Stops and releases the song and closes the device.
    void CloseDevice();
    // The main window's part of the end of a song: the timer uTimerID has played the song to its
    // end and killed itself. Restarts the song unless it has been stopped or replaced meanwhile.
    void RestartSong(uint32_t uTimerID);

    MIDI_FILE objFile{};
    int32_t nDeviceID = 0; // a device index, or -1 for the MIDI mapper
    const char* lpFileName = nullptr;

  private:
    void* OpenMidiOut(int nDevice);
    void StopSong(MIDI_FILE* song);

    MIDI_SYSTEM& system;
};

// A song in which no track lasts a single tick would end in the period it starts and be loaded
// again every period; the program does not play such a song.
bool SongHasLength(const MIDI_FILE* song);
