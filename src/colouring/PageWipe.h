// The Clear wipe: paper spreads from the page point (330,230) as a diamond, six steps a frame,
// over every pixel but the outlines.
#pragma once
#include "colouring/ColouringHost.h"
#include "colouring/PagePixels.h"

#include <cstdint>

// pMask is scratch of the page's size; it ends up 225 everywhere.
void WipePage(COLOURING_HOST& host, const PAGE_PIXELS& page, uint8_t* pMask);
