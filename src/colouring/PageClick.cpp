#include "colouring/PageClick.h"

#include "pages/PageFormat.h"

namespace {
constexpr int32_t PAGE_LEFT = 70, PAGE_TOP = 70;
}

bool FillStartFromClick(const PAGE_PIXELS& page, uint32_t lParam, int32_t nColor, int32_t* pX,
                        int32_t* pY) {
    const int32_t x = static_cast<int32_t>(lParam & 0xFFFF) - PAGE_LEFT;
    const int32_t y = static_cast<int32_t>(lParam >> 16) - PAGE_TOP;
    if (x < 0 || y < 0 || x >= page.nWidth || y >= page.nHeight) return false;
    const uint8_t pixel = page.At(x, y);
    if (pixel == COLOR_OUTLINE || pixel == nColor) return false;
    *pX = x;
    *pY = y;
    return true;
}
