#include "colouring/PageClick.h"
#include "pages/ScreenLayout.h"

#include "pages/PageFormat.h"

bool FillStartFromClick(const PAGE_PIXELS& page, uint32_t lParam, int32_t nColor, int32_t* pX,
                        int32_t* pY) {
    const int32_t xScreen = static_cast<int32_t>(lParam & 0xFFFF);
    const int32_t yScreen = static_cast<int32_t>(lParam >> 16);
    if (!PAGE_RECT.Contains(xScreen, yScreen)) return false;
    const int32_t x = xScreen - PAGE_RECT.left, y = yScreen - PAGE_RECT.top;
    if (x >= page.nWidth || y >= page.nHeight) return false;
    const uint8_t pixel = page.At(x, y);
    if (pixel == COLOR_OUTLINE || pixel == nColor) return false;
    *pX = x;
    *pY = y;
    return true;
}
