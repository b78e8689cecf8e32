// The flood fill: breadth first over four neighbours from the clicked pixel, animated.
#pragma once
#include "colouring/ColouringHost.h"
#include "colouring/PagePixels.h"

#include <cstdint>

// Fills the region around (x, y), y counted from the top, with nColor (1..224): every pixel that
// is reachable through pixels that are neither outline nor nColor already. nStartSound (1..34)
// plays first; a fill that runs past 450 ms loops the fill sound from a frame on.
void FloodFill(COLOURING_HOST& host, const PAGE_PIXELS& page, int32_t x, int32_t y, int32_t nColor,
               int nStartSound);
