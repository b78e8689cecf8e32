// The book's two colours beside its paints: ink, the dark brown every outline is drawn in, and
// cream, its paper panels (the dialogs', behind their buttons; the parents' window's words). The
// asset generator paints with them, the parents' program and its previews show them.
#pragma once
#include <cstdint>

struct BOOK_COLOUR {
    uint8_t red, green, blue;
    constexpr uint32_t Rgb() const { return uint32_t(red) << 16 | uint32_t(green) << 8 | blue; }
};

constexpr BOOK_COLOUR BOOK_INK{58, 36, 22};
constexpr BOOK_COLOUR BOOK_CREAM{255, 246, 222};
