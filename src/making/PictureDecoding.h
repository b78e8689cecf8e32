// What every picture decoder shares: the largest picture it takes, and its refusals.
#pragma once
#include <cstdint>
#include <string>

#include "making/Picture.h"

// A picture this large would take gigabytes once decoded; no drawing needs it.
constexpr uint64_t MAX_PICTURE_PIXELS = 100'000'000;

// No refusal when a picture of that size can be decoded. Checked before a decoder sets memory
// aside for the picture.
inline PictureVerdict SizeRefusal(uint64_t width, uint64_t height) {
    if (width == 0 || height == 0) return {PictureRefusal::EMPTY, ""};
    if (width > MAX_PICTURE_PIXELS || height > MAX_PICTURE_PIXELS ||
        width * height > MAX_PICTURE_PIXELS)
        return {PictureRefusal::TOO_LARGE,
                std::to_string(width) + "x" + std::to_string(height) + " pixels"};
    return {};
}

// A file cut short (a download that broke off): the decoders would make the rest ink or grey.
inline PictureVerdict CutShort() {
    return {PictureRefusal::CANNOT_BE_READ, "the file ends before the picture does"};
}

// What the decoder said about a damaged file, on one line.
inline PictureVerdict Unreadable(std::string why) {
    for (char& c : why)
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    while (!why.empty() && (why.back() == ' ' || why.back() == '.'))
        why.pop_back();
    return {PictureRefusal::CANNOT_BE_READ,
            why.empty() ? std::string("it holds no picture that can be decoded") : why};
}
