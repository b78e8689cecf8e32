// The page image as the fill and the wipe see it: one colour index per pixel, rows bottom-up.
#pragma once
#include <cstdint>

struct PAGE_PIXELS {
    uint8_t* pBits;
    int32_t nWidth, nHeight;

    // (x, y) with y counted from the top.
    uint8_t& At(int32_t x, int32_t y) const { return pBits[(nHeight - 1 - y) * nWidth + x]; }

    // The four neighbours that lie on the page, in the order the fill and the wipe take them:
    // above, below, left, right. Their order gives the fill and the wipe their look.
    template <class VISIT> void ForEachNeighbour(int32_t x, int32_t y, VISIT visit) const {
        if (y - 1 >= 0) visit(x, y - 1);
        if (y + 1 < nHeight) visit(x, y + 1);
        if (x - 1 >= 0) visit(x - 1, y);
        if (x + 1 < nWidth) visit(x + 1, y);
    }
};
