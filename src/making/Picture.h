// What a page is made from, and why a picture cannot become one.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Each pixel's brightness as it shows over white paper (a transparent pixel is paper), one byte a
// pixel, the top row first.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> grey;
};

// The brightness over white paper of a pixel of that colour and alpha.
inline uint8_t OverPaper(uint32_t red, uint32_t green, uint32_t blue, uint32_t alpha) {
    const uint32_t luma = (77u * red + 150u * green + 29u * blue + 128) >> 8;
    return uint8_t((luma * alpha + 255 * (255 - alpha) + 127) / 255);
}

// Why a picture cannot become a page, as the readers and the tracing find it. Each program tells
// the reasons in its own words.
enum class PICTURE_REFUSAL {
    NONE,
    CANNOT_BE_OPENED, // there is no such file, or it is not ours to read
    CANNOT_BE_READ,   // it is no picture a reader decodes, or one cut short
    EMPTY,            // no bytes, or no pixels
    TOO_LARGE,        // more pixels than any drawing needs
    NO_OUTLINES,      // paper all over
    NO_PAPER,         // ink all over
};

struct PICTURE_VERDICT {
    PICTURE_REFUSAL refusal = PICTURE_REFUSAL::NONE;
    std::string detail; // in English, what the decoder said or the picture's size; often ""
    bool Refused() const { return refusal != PICTURE_REFUSAL::NONE; }
};
