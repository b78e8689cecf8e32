#include "screens/OffscreenBuffer.h"

OFFSCREEN_BUFFER::OFFSCREEN_BUFFER(HDC hdcRef, int nWidth, int nHeight)
    : hdcMem(CreateCompatibleDC(hdcRef)), hbmMem(CreateCompatibleBitmap(hdcRef, nWidth, nHeight)),
      nWidth(nWidth), nHeight(nHeight) {
    SelectObject(hdcMem, hbmMem);
}

OFFSCREEN_BUFFER::~OFFSCREEN_BUFFER() {
    DeleteDC(hdcMem);
    DeleteObject(hbmMem);
}

BOOL OFFSCREEN_BUFFER::BlitTo(HDC hdcTarget, int x, int y) const {
    return BitBlt(hdcTarget, x, y, nWidth, nHeight, hdcMem, 0, 0, SRCCOPY);
}
