// The music's system calls bound to winmm; one object for the whole program.
#pragma once
#include "music/MidiSystem.h"

MIDI_SYSTEM& WinMidiSystem();
