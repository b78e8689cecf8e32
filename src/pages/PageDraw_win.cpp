#include "pages/PageDraw_win.h"
#include "pages/PageStore.h"
#include "pages/ScreenLayout.h"

int DrawPage(HDC hdc) {
    if (!PageStore.lpDib) return 0;
    const int nWidth = PageStore.bmiPage.bmiHeader.biWidth,
              nHeight = PageStore.bmiPage.bmiHeader.biHeight;
    StretchDIBits(hdc, PAGE_RECT.left, PAGE_RECT.top, nWidth, nHeight, 0, 0, nWidth, nHeight,
                  PageStore.lpDib, reinterpret_cast<const BITMAPINFO*>(&PageStore.bmiPage),
                  DIB_RGB_COLORS, SRCCOPY);
    return 1;
}
