// Placeholder music manager: no music yet.
#include "music/MidiManager.h"

const char* const MusicFileNames[1] = {"tinto2.mid"};

void MIDI_MANAGER::InitializeFileNames(const char* const*, HWND) {}
void MIDI_MANAGER::ActivateApp(int, HWND) {}
void MIDI_MANAGER::CloseMusic() {}
