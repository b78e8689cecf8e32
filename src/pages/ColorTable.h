// The program's colours: outline, the 224 paint colours and paper, as the page palette and the
// swatch faces both show them.
#pragma once
#include <cstdint>
#include "pages/PageFormat.h"

struct COLOR_ENTRY {
    uint8_t red, green, blue, reserved;
};

extern const COLOR_ENTRY ColorTable[nColorCount];
