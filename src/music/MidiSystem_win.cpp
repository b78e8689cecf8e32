// The music's system calls, bound to winmm. Kept thin: what the music decides lives in the
// platform-free files beside this one.
#include "base/CommandIds.h"
#include "base/Services_win.h"
#include "music/MidiSequencer.h"
#include "music/WinMidiSystem.h"

#include <windows.h>
#include "base/Winmm_win.h"

#include <cstdio>

namespace {

class MIDI_OUT_SINK final : public MIDI_SINK {
  public:
    explicit MIDI_OUT_SINK(HMIDIOUT hMidiOut) : hMidiOut(hMidiOut) {}
    void ShortMsg(uint32_t dwMsg) override { Winmm::midiOutShortMsg(hMidiOut, dwMsg); }

  private:
    HMIDIOUT hMidiOut;
};

// Runs on the multimedia timer's own thread, which may only send short messages and post: the
// restart at the end of the song reads the file, so it goes to the window's thread, and this
// timer ends here so that the request is made once.
void CALLBACK MidiTimerProc(UINT uTimerID, UINT, DWORD_PTR dwUser, DWORD_PTR, DWORD_PTR) {
    MIDI_FILE* song = reinterpret_cast<MIDI_FILE*>(dwUser);
    MIDI_OUT_SINK sink(static_cast<HMIDIOUT>(song->hMidiOut));
    if (PlayTick(song, sink)) return;
    Winmm::timeKillEvent(uTimerID);
    PostMessageA(static_cast<HWND>(song->hWnd), WM_RESTARTSONG, uTimerID, 0);
}

class WIN_MIDI_SYSTEM final : public MIDI_SYSTEM {
  public:
    uint32_t OutGetNumDevs() override { return Winmm::midiOutGetNumDevs(); }
    bool OutGetDevName(uint32_t index, char* szName, size_t size) override {
        MIDIOUTCAPSA caps;
        if (Winmm::midiOutGetDevCapsA(index, &caps, sizeof caps) != MMSYSERR_NOERROR) return false;
        std::snprintf(szName, size, "%.*s", static_cast<int>(sizeof caps.szPname), caps.szPname);
        return true;
    }
    void* OutOpen(int nDeviceID) override {
        HMIDIOUT hMidiOut = nullptr;
        const UINT device = nDeviceID < 0 ? MIDI_MAPPER : static_cast<UINT>(nDeviceID);
        if (Winmm::midiOutOpen(&hMidiOut, device, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR)
            return nullptr;
        return hMidiOut;
    }
    void OutReset(void* hMidiOut) override { Winmm::midiOutReset(static_cast<HMIDIOUT>(hMidiOut)); }
    void OutShortMsg(void* hMidiOut, uint32_t dwMsg) override {
        Winmm::midiOutShortMsg(static_cast<HMIDIOUT>(hMidiOut), dwMsg);
    }
    void OutClose(void* hMidiOut) override { Winmm::midiOutClose(static_cast<HMIDIOUT>(hMidiOut)); }

    uint32_t GetMinPeriod() override {
        TIMECAPS caps{};
        Winmm::timeGetDevCaps(&caps, sizeof caps);
        return caps.wPeriodMin;
    }
    void BeginPeriod(uint32_t uPeriod) override { Winmm::timeBeginPeriod(uPeriod); }
    void EndPeriod(uint32_t uPeriod) override { Winmm::timeEndPeriod(uPeriod); }
    // TIME_KILL_SYNCHRONOUS makes timeKillEvent wait for a callback that is under way, so the song
    // may be replaced or released as soon as it returns.
    uint32_t SetEvent(MIDI_FILE* song) override {
        return Winmm::timeSetEvent(song->uPeriod, 0, MidiTimerProc,
                                   reinterpret_cast<DWORD_PTR>(song),
                                   TIME_PERIODIC | TIME_CALLBACK_FUNCTION | TIME_KILL_SYNCHRONOUS);
    }
    void KillEvent(uint32_t uTimerID) override { Winmm::timeKillEvent(uTimerID); }
    void Sleep(uint32_t ms) override { ::Sleep(ms); }

    bool GetCurrentDir(char* szDir, size_t size) override {
        const DWORD length = GetCurrentDirectoryA(static_cast<DWORD>(size), szDir);
        if (length == 0 || length + 1 >= size) return false;
        szDir[length] = '\\';
        szDir[length + 1] = '\0';
        return true;
    }
    void WriteLog(const char* text) override { ::WriteLog("%s", text); }
};

} // namespace

MIDI_SYSTEM& WinMidiSystem() {
    static WIN_MIDI_SYSTEM system;
    return system;
}
