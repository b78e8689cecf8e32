// What a page is made from, and why a picture cannot become one.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Each pixel's brightness as it shows over white paper (a transparent pixel is paper), one byte a
// pixel, the top row first; and, for a picture with colour, its colours on a grid no larger than
// twice the page each way, so that a large photo carries a small part of its size in colour.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> grey;
    // Red, green and blue over paper of the pixel at (x * colourStep, y * colourStep), for
    // colourWidth x colourHeight such pixels, the top row first; empty for a grey picture.
    int colourStep = 0, colourWidth = 0, colourHeight = 0;
    std::vector<uint8_t> colour;
};

// The brightness over white paper of a pixel of that colour and alpha.
inline uint8_t OverPaper(uint32_t red, uint32_t green, uint32_t blue, uint32_t alpha) {
    const uint32_t luma = (77u * red + 150u * green + 29u * blue + 128) >> 8;
    return uint8_t((luma * alpha + 255 * (255 - alpha) + 127) / 255);
}

// How the decoders give their rows: 8 bits a channel, alpha straight (not premultiplied).
enum PIXEL_LAYOUT {
    PIXELS_GREY,
    PIXELS_GREY_ALPHA,
    PIXELS_RGB,
    PIXELS_RGBA,
    PIXELS_BGR,
    PIXELS_BGRA
};

// A picture filled row by row, as every reader fills it. StartPicture sizes it (`coloured` when
// the file's pixels have colour channels: then the colour grid is kept); KeepRow takes row y, in
// any order, each once; FinishPicture drops the colour grid when no pixel of it had colour.
void StartPicture(Picture& picture, int width, int height, bool coloured);
void KeepRow(Picture& picture, int y, const uint8_t* pixels, PIXEL_LAYOUT layout);
void FinishPicture(Picture& picture);

// The step of the colour grid for a picture of that size: 1 up to twice the page's size.
int ColourStep(int width, int height);

// Why a picture cannot become a page, as the readers and the tracing find it. Each program tells
// the reasons in its own words.
enum class PictureRefusal {
    NONE,
    CANNOT_BE_OPENED, // there is no such file, or it is not ours to read
    CANNOT_BE_READ,   // it is no picture a reader decodes, or one cut short
    EMPTY,            // no bytes, or no pixels
    TOO_LARGE,        // more pixels than any drawing needs
    NO_OUTLINES,      // paper all over
    NO_PAPER,         // ink all over
};

struct PictureVerdict {
    PictureRefusal refusal = PictureRefusal::NONE;
    std::string detail; // in English, what the decoder said or the picture's size; often ""
    bool Refused() const { return refusal != PictureRefusal::NONE; }
};
