#include "print/PrintGeometry.h"

// Sizes are 32-bit so that printers whose printable area exceeds 32767 pixels place the picture
// as smaller ones do; products of two sizes are taken in 64 bits.

STRETCHED_PLACEMENT PlaceStretchedPicture(int32_t xPage, int32_t yPage, int32_t pictureW,
                                          int32_t pictureH) {
    STRETCHED_PLACEMENT place;
    place.destH = (yPage >> 2) * 3;
    place.yTop = (yPage - place.destH) >> 1;
    place.destW = static_cast<int32_t>(int64_t{pictureW} * place.destH / pictureH);
    place.xLeft = (xPage - place.destW) / 2;
    return place;
}

TILED_PLACEMENT PlaceTiledPicture(int32_t xPage, int32_t yPage, int32_t pictureW,
                                  int32_t pictureH) {
    TILED_PLACEMENT place;
    int64_t s = int64_t{yPage} * 9 / 10 / pictureH;
    if (s < TILE_SCALE_MIN) s = TILE_SCALE_MIN;
    if (s > TILE_SCALE_MAX) s = TILE_SCALE_MAX;
    place.s = static_cast<int32_t>(s);
    place.yTop = (yPage - place.s * pictureH) >> 1;
    place.xLeft = (xPage - place.s * pictureW) >> 1;
    return place;
}
