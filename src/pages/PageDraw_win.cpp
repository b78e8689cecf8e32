#include "pages/PageDraw_win.h"
#include "pages/PageStore.h"
#include "pages/ScreenLayout.h"

int DrawPage(HDC hdc) {
    if (!lpDib) return 0;
    const int nWidth = bmiPage.bmiHeader.biWidth, nHeight = bmiPage.bmiHeader.biHeight;
    StretchDIBits(hdc, PAGE_RECT.left, PAGE_RECT.top, nWidth, nHeight, 0, 0, nWidth, nHeight, lpDib,
                  reinterpret_cast<const BITMAPINFO*>(&bmiPage), DIB_RGB_COLORS, SRCCOPY);
    return 1;
}
