// A page as a picture to keep: every pixel in the colour the program shows it in on the screen.
#pragma once
#include <cstdint>
#include <vector>

#include "making/CrispPage.h"
#include "making/PageFiles.h"

// PNG file bytes of pixels of 1 (grey), 2 (grey and alpha), 3 (colour) or 4 (colour and alpha)
// channels, the top row first, rows packed.
std::vector<uint8_t> PngBytes(int width, int height, int channels, const uint8_t* pixels);

// PNG file bytes of the page as the screen shows it, at its own size, pixel for pixel.
std::vector<uint8_t> PagePng(const LoadedPage& page);

// PNG file bytes of a page drawn from its outlines.
std::vector<uint8_t> PngOf(const CrispPicture& picture);

// PNG file bytes of the page on a sheet of A4 at 300 dots an inch (3508x2480), drawn from its
// outlines as printed: the picture the parents' program saves.
std::vector<uint8_t> A4Png(const LoadedPage& page, const PageOutlines& outlines);
