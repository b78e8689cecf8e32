#include "screens/ScreenPaint_win.h"
#include "base/App_win.h"
#include "base/WindowInput_win.h"
#include "controls/Controls_win.h"
#include "pages/BookPages_win.h"
#include "pages/PageDraw_win.h"
#include "pages/ScreenLayout.h"
#include "screens/Border_win.h"
#include "screens/OffscreenBuffer_win.h"

void PaintPageScreen(HWND hWnd, HDC hdcPaint) {
    // No input reaches the window while the screen is composed; what came meanwhile is dropped.
    EnableWindow(hWndMain, FALSE);
    {
        OFFSCREEN_BUFFER buffer(hdcPaint, SCREEN_WIDTH, SCREEN_HEIGHT);
        DrawBorder(buffer.Dc());
        DrawPage(buffer.Dc());
        DrawTitleStrip(buffer.Dc());
        DrawButtonFaces(buffer.Dc()); // the buttons paint the same faces over them afterwards
        buffer.BlitTo(hdcPaint, 0, 0);
    }
    // A fill, a wipe or a print job that pumps this paint keeps the window disabled until it ends.
    if (!bLongOperation) EnableWindow(hWndMain, TRUE);
    DiscardQueuedInput();
    SetFocus(hWnd);
}
