/*
 * Turns the page's one-byte pixels into a second buffer, which framing then copies into a larger
 * third.
 */
#include "print/PageRotation.h"

#include "pages/PageFormat.h"
#include "print/PrintGeometry.h"

void RotatePageForPrint(const uint8_t* lpSource, uint8_t* lpTarget, int W, int H) {
    for (int i = 0; i < W; ++i) {
        for (int j = 0; j < H; ++j) {
            uint8_t c = lpSource[j * W + i];
            if (c == COLOR_PAPER) c = COLOR_PRINT_WHITE;
            // Source column i becomes row i, reversed: with H = 460, pixel (0, 0) lands at 459.
            lpTarget[i * H + (H - 1 - j)] = c;
        }
    }
}

void FramePageForPrint(const uint8_t* lpRotated, uint8_t* lpFramed, int W, int H) {
    // With H = 460 the stride is 468, so the first pixel lands at 4 * 468 + 4 = 1876.
    const int m = DEFAULT_FRAME, stride = H + 2 * m;
    for (int r = 0; r < W; ++r) {
        for (int c = 0; c < H; ++c)
            lpFramed[(r + m) * stride + c + m] = lpRotated[r * H + c];
    }
}
