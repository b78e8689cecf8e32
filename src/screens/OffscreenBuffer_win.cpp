/*
 * Callers draw into memory through Dc(), then BlitTo copies the whole buffer, unscaled, to the
 * target.
 */
#include "screens/OffscreenBuffer_win.h"

OFFSCREEN_BUFFER::OFFSCREEN_BUFFER(HDC hdcRef, int nWidth, int nHeight)
    : dcMem(hdcRef, nWidth, nHeight), nWidth(nWidth), nHeight(nHeight) {}

BOOL OFFSCREEN_BUFFER::BlitTo(HDC hdcTarget, int x, int y) const {
    return BitBlt(hdcTarget, x, y, nWidth, nHeight, dcMem, 0, 0, SRCCOPY);
}
