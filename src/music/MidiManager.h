// The background music: which song, and following the application's activation.
#pragma once
#include "music/MidiMessages.h"

extern const char* const MusicFileNames[1];

class MIDI_FILENAME {
  public:
    virtual ~MIDI_FILENAME() = default;

    char szPath[260] = {}; // the current directory and the file name, joined
    const char* lpName = nullptr;
};

class MIDI_MANAGER {
  public:
    MIDI_MANAGER(MIDIMESSAGES& messages, MIDI_SYSTEM& system)
        : messages(messages), system(system) {}
    MIDI_MANAGER(const MIDI_MANAGER&) = delete;
    MIDI_MANAGER& operator=(const MIDI_MANAGER&) = delete;

    // Builds the song's path from the current directory, opens the output device if none is open
    // and starts the song when the application is active.
    void InitializeFileNames(const char* const* table, void* hWnd);
    void ActivateApp(int bActive, void* hWnd);
    void StartSong();
    void CloseMusic();

    int32_t nCurrent = 0;
    MIDI_FILENAME aFiles[1];
    int32_t bAppActive = 0;
    int32_t bInitialized = 0;

  private:
    MIDIMESSAGES& messages;
    MIDI_SYSTEM& system;
};

extern MIDI_MANAGER MidiManager;
extern MIDIMESSAGES MidiMessages;
