#include "screens/IntroScreen_win.h"
#include "base/App_win.h"
#include "base/BitmapDraw_win.h"
#include "base/CommandIds.h"
#include "base/GdiOwners_win.h"
#include "controls/Controls_win.h"
#include "pages/ScreenLayout.h"
#include "screens/Dialogs_win.h"
#include "screens/OffscreenBuffer_win.h"

namespace {
// The intro frame covers (216..575, 120..479); its shadow is the same square 8 pixels lower right.
constexpr int INTRO_FRAME_X = 216, INTRO_FRAME_Y = 120, INTRO_FRAME_SIZE = 360, TILE = 8;

// The tiles lie on a grid of 8 from the screen's corner, so a brush of the tile, whose pattern
// starts at the corner too, paints exactly what copying tile after tile would, in three calls
// instead of 7,589 copies.
void FillWithTile(HDC hdc, HBITMAP hbmTile, const RECT& rc) {
    GDI_BRUSH tiles(CreatePatternBrush(hbmTile));
    FillRect(hdc, &rc, tiles);
}

void DrawIntroBackground(HDC hdc) {
    FillWithTile(hdc, hbmDotPattern, {0, 0, SCREEN_WIDTH, SCREEN_HEIGHT});
    const int right = INTRO_FRAME_X + INTRO_FRAME_SIZE, bottom = INTRO_FRAME_Y + INTRO_FRAME_SIZE;
    FillWithTile(hdc, hbmDotPatternShadow,
                 {right, INTRO_FRAME_Y + TILE, right + TILE, bottom + TILE});
    FillWithTile(hdc, hbmDotPatternShadow, {INTRO_FRAME_X + TILE, bottom, right, bottom + TILE});
}
} // namespace

void PaintIntroScreen(HDC hdcPaint) {
    OFFSCREEN_BUFFER buffer(hdcPaint, SCREEN_WIDTH, SCREEN_HEIGHT);
    DrawIntroBackground(buffer.Dc());
    DrawNamedBitmap(buffer.Dc(), "IntroBackGrd", INTRO_FRAME_X, INTRO_FRAME_Y);
    DrawIntroPictures(buffer.Dc(), INTRO_FRAME_X, INTRO_FRAME_Y);
    DrawButtonFaces(buffer.Dc()); // the start button, once it exists
    buffer.BlitTo(hdcPaint, 0, 0);
}

BOOL DrawIntroPictures(HDC hdc, int x, int y) {
    GDI_BITMAP picture(LoadPicture("IntroScr"));
    GDI_BITMAP caption(LoadPicture("CopyRight"));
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
    // bModalActive is clear already: commands reach this only then, and every MODAL_SCOPE has
    // put it back by the time its dialog or print job has ended.
    nScreenState = SCREEN_LEAVING_INTRO;
    return 0;
}
