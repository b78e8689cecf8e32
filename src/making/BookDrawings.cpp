#include "making/BookOutlines.h"

namespace {

// The asset generator's page-outlines.bin, as the lines of an array.
const uint8_t OUTLINE_BYTES[] = {
#include "page-outlines.inc"
};

} // namespace

const std::vector<BOOK_DRAWING>& BookDrawings() {
    static const std::vector<BOOK_DRAWING> drawings =
        ReadBookOutlines(OUTLINE_BYTES, sizeof OUTLINE_BYTES);
    return drawings;
}
