// The background music: which song, which output device, and following the activation.
#pragma once
#include <windows.h>

extern const char* const MusicFileNames[1];

class MIDI_MANAGER {
  public:
    MIDI_MANAGER() = default;
    MIDI_MANAGER(const MIDI_MANAGER&) = delete;
    MIDI_MANAGER& operator=(const MIDI_MANAGER&) = delete;
    virtual ~MIDI_MANAGER() = default;

    void InitializeFileNames(const char* const* table, HWND hwnd);
    void ActivateApp(int bActive, HWND hwnd);
    void CloseMusic();

    int bInitialized = 0;
};

class MIDIMESSAGES {
  public:
    MIDIMESSAGES() : nDeviceID(0) {}
    int nDeviceID;
};

extern MIDI_MANAGER MidiManager;
extern MIDIMESSAGES MidiMessages;
