#include "music/MidiMessages.h"
#include "music/MidiSequencer.h"

#include <cstdio>
#include <cstring>

bool SongHasLength(const MIDI_FILE* song) {
    for (int i = 0; i < song->nTracks; ++i)
        if (song->lpTracks[i].nTotalTicks > 0) return true;
    return false;
}

void MIDIMESSAGES::User_Opendevice(void* hWnd) {
    char text[80];
    std::snprintf(text, sizeof text, "MIDIMESSAGES::User_Opendevice objFile.hMidiOut %i",
                  static_cast<int>(reinterpret_cast<intptr_t>(objFile.hMidiOut)));
    system.WriteLog(text);
    if (objFile.hMidiOut) return;
    objFile.hWnd = hWnd;
    ChooseDevice();
    objFile.hMidiOut = OpenMidiOut(nDeviceID);
}

// The first device whose name lacks "401"; the MIDI mapper when there is none.
void MIDIMESSAGES::ChooseDevice() {
    const uint32_t nDevices = system.OutGetNumDevs();
    for (uint32_t i = 0; i < nDevices; ++i) {
        char szName[32];
        if (!system.OutGetDevName(i, szName, sizeof szName)) continue;
        if (!std::strstr(szName, "401")) {
            nDeviceID = static_cast<int32_t>(i);
            return;
        }
    }
    nDeviceID = -1;
}

// Every channel starts on program 0, whatever the device held before.
void* MIDIMESSAGES::OpenMidiOut(int nDevice) {
    void* hMidiOut = system.OutOpen(nDevice);
    if (!hMidiOut) return nullptr;
    system.OutReset(hMidiOut);
    for (uint32_t channel = 0; channel < 16; ++channel) {
        system.OutShortMsg(hMidiOut, 0xC0 + channel);
        system.Sleep(10);
    }
    return hMidiOut;
}

void MIDIMESSAGES::StopSong(MIDI_FILE* song) {
    if (!song->bPlaying) return;
    system.KillEvent(song->uTimerID);
    system.EndPeriod(song->uPeriod);
    system.OutReset(song->hMidiOut);
    system.Sleep(10);
    song->bPlaying = 0;
}

void MIDIMESSAGES::PlaySong(const char* lpPath) {
    const char* path = lpPath ? lpPath : lpFileName;
    if (!path) return;
    MIDI_FILE scratch{};
    scratch.hWnd = objFile.hWnd;
    scratch.hMidiOut = objFile.hMidiOut;
    const char* problem = LoadMidiFile(path, &scratch);
    if (!problem && !SongHasLength(&scratch)) {
        FreeMidiFile(&scratch);
        problem = "the song lasts no time";
    }
    if (problem) {
        char text[300];
        std::snprintf(text, sizeof text, "LoadMidiFile reports: %s\n", problem);
        system.WriteLog(text);
        return;
    }
    if (lpPath) lpFileName = lpPath;
    StopSong(&objFile);
    FreeMidiFile(&objFile);
    objFile = scratch; // the tracks move to objFile
    scratch.lpTracks = nullptr;
    objFile.fSpeed = 1.0f;
    objFile.uPeriod = system.GetMinPeriod();
    RewindSong(&objFile);
    system.BeginPeriod(objFile.uPeriod);
    objFile.bPlaying = 1;
    objFile.uTimerID = system.SetEvent(&objFile);
}

// The song stops and is released even when no device could be opened, so that no timer keeps
// running for a song that nobody hears.
void MIDIMESSAGES::CloseDevice() {
    StopSong(&objFile);
    if (objFile.hMidiOut) system.OutClose(objFile.hMidiOut);
    FreeMidiFile(&objFile);
    objFile.hMidiOut = nullptr;
}

// The ended song's timer may have been stopped (deactivation, Quit) or replaced (re-activation)
// while its restart request waited in the queue; then there is nothing to restart.
void MIDIMESSAGES::RestartSong(uint32_t uTimerID) {
    if (objFile.bPlaying && objFile.uTimerID == uTimerID) PlaySong(nullptr);
}
