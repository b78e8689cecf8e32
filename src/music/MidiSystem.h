// What the music needs from the system: the MIDI output devices, the multimedia timer, a pause,
// the current directory and the diagnostic log. The program binds it to winmm (WinMidiSystem.h);
// the tests script it.
#pragma once
#include "music/MidiFile.h"

#include <cstddef>

class MIDI_SYSTEM {
  public:
    virtual uint32_t OutGetNumDevs() = 0;
    // The product name of output device index; false when its capabilities cannot be read.
    virtual bool OutGetDevName(uint32_t index, char* szName, size_t size) = 0;
    // Opens device index, or the MIDI mapper for -1; null when it cannot be opened.
    virtual void* OutOpen(int nDeviceID) = 0;
    virtual void OutReset(void* hMidiOut) = 0;
    virtual void OutShortMsg(void* hMidiOut, uint32_t dwMsg) = 0;
    virtual void OutClose(void* hMidiOut) = 0;

    virtual uint32_t GetMinPeriod() = 0;
    virtual void BeginPeriod(uint32_t uPeriod) = 0;
    virtual void EndPeriod(uint32_t uPeriod) = 0;
    // Starts song's periodic timer at song->uPeriod; each period plays one tick of the song and
    // the end of the song asks song->hWnd for the restart. Returns the timer's id.
    virtual uint32_t SetEvent(MIDI_FILE* song) = 0;
    // Kills a timer; when it returns, no callback of that timer runs or will run.
    virtual void KillEvent(uint32_t uTimerID) = 0;
    virtual void Sleep(uint32_t ms) = 0;

    // The current directory followed by the separator a file name is joined to it with (a
    // backslash on Windows). False when it cannot be read or does not fit into size characters.
    virtual bool GetCurrentDir(char* szDir, size_t size) = 0;
    virtual void WriteLog(const char* text) = 0;

  protected:
    ~MIDI_SYSTEM() = default;
};
