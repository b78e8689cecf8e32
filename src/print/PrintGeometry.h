// Where each print layout puts the picture on the printable area, in device pixels.
#pragma once
#include <cstdint>

enum : int { PRINT_DEFAULT = 0, PRINT_ALTERNATE1 = 1, PRINT_ALTERNATE2 = 2 };

// The printed picture is the page turned a quarter turn inside a black frame: 468x668 source
// pixels for the default layout (4-pixel frame), 466x666 for the alternatives (3-pixel frame).
constexpr int32_t DEFAULT_FRAME = 4;
constexpr int32_t ALTERNATE_FRAME = 3;

// Both stretched layouts: three quarters of the printable height, the width in proportion.
struct STRETCHED_PLACEMENT {
    int32_t xLeft, yTop, destW, destH;
};
STRETCHED_PLACEMENT PlaceStretchedPicture(int32_t xPage, int32_t yPage, int32_t pictureW,
                                          int32_t pictureH);

// The tiled layout: each source pixel an s x s block, the whole picture centred.
struct TILED_PLACEMENT {
    int32_t s, xLeft, yTop;
};
constexpr int32_t TILE_SCALE_MIN = 3, TILE_SCALE_MAX = 20;
TILED_PLACEMENT PlaceTiledPicture(int32_t xPage, int32_t yPage, int32_t pictureW, int32_t pictureH);
