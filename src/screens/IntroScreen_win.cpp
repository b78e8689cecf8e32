#include "screens/IntroScreen_win.h"
#include "base/App_win.h"
#include "base/BitmapDraw_win.h"
#include "base/CommandIds.h"
#include "base/GdiOwners_win.h"
#include "pages/ScreenLayout.h"
#include "screens/Dialogs_win.h"
#include "screens/OffscreenBuffer_win.h"

namespace {
// The intro frame covers (216..575, 120..479); its shadow is the same square 8 pixels lower right.
constexpr int INTRO_FRAME_X = 216, INTRO_FRAME_Y = 120, INTRO_FRAME_SIZE = 360, TILE = 8;

void DrawIntroBackground(HDC hdc, MEMORY_DC& tiles) {
    tiles.Select(hbmDotPattern);
    for (int y = 0; y < SCREEN_HEIGHT; y += TILE)
        for (int x = 0; x < SCREEN_WIDTH; x += TILE)
            BitBlt(hdc, x, y, TILE, TILE, tiles, 0, 0, SRCCOPY);

    tiles.Select(hbmDotPatternShadow);
    const int right = INTRO_FRAME_X + INTRO_FRAME_SIZE, bottom = INTRO_FRAME_Y + INTRO_FRAME_SIZE;
    for (int y = INTRO_FRAME_Y + TILE; y <= bottom; y += TILE)
        BitBlt(hdc, right, y, TILE, TILE, tiles, 0, 0, SRCCOPY);
    for (int x = INTRO_FRAME_X + TILE; x < right; x += TILE)
        BitBlt(hdc, x, bottom, TILE, TILE, tiles, 0, 0, SRCCOPY);
}
} // namespace

void PaintIntroScreen(HDC hdcPaint) {
    OFFSCREEN_BUFFER buffer(hdcPaint, SCREEN_WIDTH, SCREEN_HEIGHT);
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

LRESULT OnStartCommand(HWND hWnd) {
    LoadPrintLayout();
    EnableWindow(hWnd, FALSE); // the first colouring-screen paint enables it again
    bModalActive = FALSE;
    nScreenState = SCREEN_LEAVING_INTRO;
    InvalidateRect(hWnd, nullptr, FALSE);
    return 0;
}
