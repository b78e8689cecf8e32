#include "music/MidiManager.h"

#include <cstdio>

#include "base/ProgramNames.h"

const char* const MusicFileNames[1] = {SONG_FILE_NAME};

namespace {

// A current directory too long for the full path leaves the bare name, which the system looks up
// in the current directory all the same.
void BuildPath(MIDI_FILENAME& entry, MIDI_SYSTEM& system) {
    char szDir[260];
    if (system.GetCurrentDir(szDir, sizeof szDir)) {
        const int length =
            std::snprintf(entry.szPath, sizeof entry.szPath, "%s%s", szDir, entry.lpName);
        if (length >= 0 && static_cast<size_t>(length) < sizeof entry.szPath) return;
    }
    std::snprintf(entry.szPath, sizeof entry.szPath, "%s", entry.lpName);
}

} // namespace

void MIDI_MANAGER::InitializeFileNames(const char* const* table, void* hWnd) {
    system.WriteLog("MIDI_MANAGER::InitializeFileNames");
    aFiles[0].lpName = table[0];
    BuildPath(aFiles[0], system);
    messages.User_Opendevice(hWnd);
    StartSong();
}

void MIDI_MANAGER::ActivateApp(int bActive, void* hWnd) {
    bAppActive = bActive;
    char text[48];
    std::snprintf(text, sizeof text, "MIDI_MANAGER::ActivateApp %i", bActive);
    system.WriteLog(text);
    if (!bActive)
        CloseMusic();
    else if (bInitialized == 1)
        InitializeFileNames(MusicFileNames, hWnd);
}

void MIDI_MANAGER::StartSong() {
    if (bAppActive) messages.PlaySong(aFiles[nCurrent].szPath);
}

void MIDI_MANAGER::CloseMusic() {
    messages.CloseDevice();
}
