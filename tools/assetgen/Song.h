// The book's song: reads the score text and writes it as a format 1 Standard MIDI File.
#pragma once
#include <string>

void WriteSong(const std::string& scorePath, const std::string& midiPath);
