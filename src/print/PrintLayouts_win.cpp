#include "print/PrintLayouts_win.h"

#include "base/GdiOwners_win.h"
#include "pages/PageStore.h"
#include "print/PageRotation.h"
#include "print/PrintGeometry.h"
#include "print/PrintJob_win.h"

namespace {

// The page's header and colours describing a picture of another size; the page's own header
// stays untouched, so a repaint during the job never sees it changed.
PAGE_INFO PictureInfo(int32_t width, int32_t height) {
    PAGE_INFO info = PageStore.bmiPage;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biSizeImage = 0;
    return info;
}

const BITMAPINFO* AsBitmapInfo(const PAGE_INFO& info) {
    return reinterpret_cast<const BITMAPINFO*>(&info);
}

// A white canvas with a solid black rectangle over its top-left 466x333 pixels: half the framed
// picture, which the turned page's half then covers but for the frame.
void PaintFrameHalf(HDC hdc, int W, int H, int canvasW, int canvasH) {
    PatBlt(hdc, 0, 0, canvasW, canvasH, WHITENESS);
    HGDIOBJ oldPen = SelectObject(hdc, GetStockObject(BLACK_PEN));
    HGDIOBJ oldBrush = SelectObject(hdc, GetStockObject(BLACK_BRUSH));
    const POINT corners[] = {{0, 0}, {H + 5, 0}, {H + 5, (W + 6) / 2 - 1}, {0, (W + 6) / 2 - 1}};
    Polygon(hdc, corners, 4);
    SelectObject(hdc, oldBrush);
    SelectObject(hdc, oldPen);
}

// Sends a half through the enlarger tile by tile, each tile at most 400x400 printer pixels.
void PrintTiles(HDC hdcPrn, HDC hdcHalf, HDC hdcEnlarger, const TILED_PLACEMENT& place, int yHalf) {
    const int s = place.s, tile = 20;
    for (int k = 0; k < 20; ++k) {
        for (int l = 0; l < 25; ++l) {
            StretchBlt(hdcEnlarger, 0, 0, tile * s, tile * s, hdcHalf, tile * l, tile * k, tile,
                       tile, SRCCOPY);
            BitBlt(hdcPrn, place.xLeft + tile * l * s, place.yTop + yHalf + tile * k * s, tile * s,
                   tile * s, hdcEnlarger, 0, 0, SRCCOPY);
        }
    }
}

} // namespace

BOOL PrintDefaultLayout(HDC hdcPrn, int xPage, int yPage) {
    if (!PageStore.lpDib) return FALSE;
    const int W = PageStore.bmiPage.bmiHeader.biWidth, H = PageStore.bmiPage.bmiHeader.biHeight;
    const int m = DEFAULT_FRAME;
    const STRETCHED_PLACEMENT place = PlaceStretchedPicture(xPage, yPage, H + 2 * m, W + 2 * m);
    RotatePageForPrint(PageStore.lpDib, PageStore.lpDibClear, W, H);
    FramePageForPrint(PageStore.lpDibClear, PageStore.lpDibPrint, W, H);
    const PAGE_INFO info = PictureInfo(H + 2 * m, W + 2 * m);
    StretchDIBits(hdcPrn, place.xLeft, place.yTop, place.destW, place.destH, 0, 0, H + 2 * m,
                  W + 2 * m, PageStore.lpDibPrint, AsBitmapInfo(info), DIB_RGB_COLORS, SRCCOPY);
    return TRUE;
}

BOOL PrintAlternateLayout(HDC hdcPrn, int xPage, int yPage) {
    if (!PageStore.lpDib) return FALSE;
    const int W = PageStore.bmiPage.bmiHeader.biWidth, H = PageStore.bmiPage.bmiHeader.biHeight;
    const int m = ALTERNATE_FRAME, pictureW = H + 2 * m, pictureH = W + 2 * m;
    const int halfH = pictureH / 2; // 333: each half with its own part of the frame
    RotatePageForPrint(PageStore.lpDib, PageStore.lpDibClear, W, H);

    {
        // Screen-compatible canvases, each with its own bitmap.
        const WINDOW_DC screen(nullptr);
        const int canvasW = H + 40, canvasH = (W + 140) / 2; // 500x400: room for a 20x20 tile at 20
        MEMORY_DC upper(screen, canvasW, canvasH), lower(screen, canvasW, canvasH);
        MEMORY_DC upperEnlarger(screen, canvasW, canvasH);
        MEMORY_DC lowerEnlarger(screen, canvasW, canvasH);
        PaintFrameHalf(upper, W, H, canvasW, canvasH);
        PaintFrameHalf(lower, W, H, canvasW, canvasH);

        // The turned page is a bottom-up DIB, so its upper half starts W/2 rows up from the
        // bottom.
        const PAGE_INFO info = PictureInfo(H, W);
        SetDIBitsToDevice(upper, m, m, H, W / 2, 0, W / 2, 0, W, PageStore.lpDibClear,
                          AsBitmapInfo(info), DIB_RGB_COLORS);
        SetDIBitsToDevice(lower, m, 0, H, W / 2, 0, 0, 0, W / 2, PageStore.lpDibClear,
                          AsBitmapInfo(info), DIB_RGB_COLORS);

        if (nPrintLayout == PRINT_ALTERNATE2) {
            const TILED_PLACEMENT place = PlaceTiledPicture(xPage, yPage, pictureW, pictureH);
            PrintTiles(hdcPrn, upper, upperEnlarger, place, 0);
            PrintTiles(hdcPrn, lower, lowerEnlarger, place, halfH * place.s);
        } else {
            const STRETCHED_PLACEMENT place =
                PlaceStretchedPicture(xPage, yPage, pictureW, pictureH);
            const int destHalf = place.destH / 2;
            StretchBlt(hdcPrn, place.xLeft, place.yTop, place.destW, destHalf, upper, 0, 0,
                       pictureW, halfH, SRCCOPY);
            StretchBlt(hdcPrn, place.xLeft, place.yTop + destHalf, place.destW, destHalf, lower, 0,
                       0, pictureW, halfH, SRCCOPY);
        }
    }
    return TRUE;
}
