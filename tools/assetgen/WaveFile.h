// RIFF WAVE files: PCM mono at 22050 Hz, 8 or 16 bits per sample. Each one written is listed as
// a wave resource of the program (AssetList.h).
#pragma once
#include <string>
#include <vector>

constexpr int kSampleRate = 22050;

// Samples lie in -1..1; 8-bit files store them unsigned around 128, as the format wants.
void WriteWave(const std::vector<double>& samples, int bits, const std::string& path);
