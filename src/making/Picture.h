// What a page is made from, and why a picture could not be read.
#pragma once
#include <cstdint>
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

// A reader returns "" when the picture was read, else why not, as the end of a sentence that
// starts with the file's name ("is empty", "cannot be read: unknown image type"). Each reason
// starts with one of these, which tell them apart; some go on after a colon.
constexpr const char PICTURE_CANNOT_BE_OPENED[] = "cannot be opened";
constexpr const char PICTURE_CANNOT_BE_READ[] = "cannot be read";
constexpr const char PICTURE_IS_EMPTY[] = "is empty";
constexpr const char PICTURE_IS_TOO_LARGE[] = "is too large";
