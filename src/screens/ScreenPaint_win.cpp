#include "screens/ScreenPaint.h"
#include "controls/Controls.h"
#include "pages/PageBook.h"
#include "pages/PageDraw.h"
#include "screens/BitmapDraw.h"
#include "screens/Border.h"
#include "screens/GdiOwners.h"
#include "screens/OffscreenBuffer.h"
#include "shell/App.h"

namespace {
// The intro frame covers (216..575, 120..479); its shadow is the same square 8 pixels lower right.
constexpr int INTRO_FRAME_X = 216, INTRO_FRAME_Y = 120, INTRO_FRAME_SIZE = 360, TILE = 8;

void DrawIntroBackground(HDC hdc, HDC hdcTiles) {
    SelectObject(hdcTiles, hbmDotPattern);
    for (int y = 0; y < 600; y += TILE)
        for (int x = 0; x < 800; x += TILE)
            BitBlt(hdc, x, y, TILE, TILE, hdcTiles, 0, 0, SRCCOPY);

    SelectObject(hdcTiles, hbmDotPatternShadow);
    const int right = INTRO_FRAME_X + INTRO_FRAME_SIZE, bottom = INTRO_FRAME_Y + INTRO_FRAME_SIZE;
    for (int y = INTRO_FRAME_Y + TILE; y <= bottom; y += TILE)
        BitBlt(hdc, right, y, TILE, TILE, hdcTiles, 0, 0, SRCCOPY);
    for (int x = INTRO_FRAME_X + TILE; x < right; x += TILE)
        BitBlt(hdc, x, bottom, TILE, TILE, hdcTiles, 0, 0, SRCCOPY);
}
} // namespace

void PaintIntroScreen(HDC hdcPaint) {
    OFFSCREEN_BUFFER buffer(hdcPaint, 800, 600);
    MEMORY_DC tiles(buffer.Dc());
    DrawIntroBackground(buffer.Dc(), tiles);
    DrawNamedBitmap(buffer.Dc(), "IntroBackGrd", INTRO_FRAME_X, INTRO_FRAME_Y);
    DrawIntroPictures(buffer.Dc(), INTRO_FRAME_X, INTRO_FRAME_Y);
    buffer.BlitTo(hdcPaint, 0, 0);
}

BOOL DrawIntroPictures(HDC hdc, int x, int y) {
    GDI_BITMAP picture(LoadBitmapA(hInst, "IntroScr"));
    GDI_BITMAP caption(LoadBitmapA(hInst, "CopyRight"));
    MEMORY_DC source(hdc);
    const SIZE pictureSize = picture.Size(), captionSize = caption.Size();
    source.Select(picture);
    BitBlt(hdc, x + 14, y + 14, pictureSize.cx, pictureSize.cy, source, 0, 0, SRCCOPY);
    source.Select(caption);
    BitBlt(hdc, x + 19, y + 234, captionSize.cx, captionSize.cy, source, 0, 0, SRCCOPY);
    return TRUE;
}

void PaintPageScreen(HWND hWnd, HDC hdcPaint) {
    DestroyStartButton();
    // No input reaches the window while the screen is composed; what came meanwhile is dropped.
    EnableWindow(hWndMain, FALSE);
    {
        OFFSCREEN_BUFFER buffer(hdcPaint, 800, 600);
        DrawBorder(buffer.Dc());
        DrawPage(buffer.Dc());
        DrawTitleStrip(buffer.Dc());
        buffer.BlitTo(hdcPaint, 0, 0);
    }
    // A fill, a wipe or a print job that pumps this paint keeps the window disabled until it ends.
    if (!bLongOperation) EnableWindow(hWndMain, TRUE);
    DiscardQueuedInput();
    SetFocus(hWnd);
}
