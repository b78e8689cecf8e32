// The distribution's decoders (libpng, libjpeg-turbo, giflib, gdk-pixbuf for BMP), each over the
// whole file in memory, filling the picture row by row. Built where those libraries are (not for
// Windows, which has its own).
#pragma once
#include <cstddef>
#include <cstdint>

#include "making/Picture.h"

// Any of the four, told apart by the file's first bytes.
PictureVerdict DecodePicture(const uint8_t* data, size_t size, Picture& picture);

PictureVerdict DecodePng(const uint8_t* data, size_t size, Picture& picture);
PictureVerdict DecodeJpeg(const uint8_t* data, size_t size, Picture& picture);
PictureVerdict DecodeGif(const uint8_t* data, size_t size, Picture& picture);
PictureVerdict DecodeBmp(const uint8_t* data, size_t size, Picture& picture);
