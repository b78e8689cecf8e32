// A page as a picture to keep: every pixel in the colour the program shows it in on the screen.
#pragma once
#include <cstdint>
#include <vector>

#include "making/PageFiles.h"

// PNG file bytes of pixels of 1 (grey), 2 (grey and alpha), 3 (colour) or 4 (colour and alpha)
// channels, the top row first, rows packed.
std::vector<uint8_t> PngBytes(int width, int height, int channels, const uint8_t* pixels);

// PNG file bytes of the page, each page pixel a square of scale x scale pixels.
std::vector<uint8_t> PagePng(const LoadedPage& page, int scale);
