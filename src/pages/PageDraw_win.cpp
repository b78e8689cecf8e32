#include "pages/PageDraw.h"
#include "pages/PageStore.h"

int DrawPage(HDC hdc) {
    if (!lpDib) return 0;
    const int nWidth = bmiPage.bmiHeader.biWidth, nHeight = bmiPage.bmiHeader.biHeight;
    StretchDIBits(hdc, 70, 70, nWidth, nHeight, 0, 0, nWidth, nHeight, lpDib,
                  reinterpret_cast<const BITMAPINFO*>(&bmiPage), DIB_RGB_COLORS, SRCCOPY);
    return 1;
}
