// Placeholder screens: plain colours, the colouring screen with its page area.
#include "screens/ScreenPaint.h"
#include "controls/Controls.h"
#include "shell/App.h"

void PaintIntroScreen(HDC hdcPaint) {
    RECT rc = {0, 0, 800, 600};
    HBRUSH brush = CreateSolidBrush(RGB(250, 220, 120));
    FillRect(hdcPaint, &rc, brush);
    DeleteObject(brush);
}

void PaintPageScreen(HWND hwnd, HDC hdcPaint) {
    DestroyStartButton();
    RECT rc = {0, 0, 800, 600};
    HBRUSH frame = CreateSolidBrush(RGB(160, 100, 50));
    FillRect(hdcPaint, &rc, frame);
    DeleteObject(frame);
    RECT page = {70, 70, 730, 530};
    HBRUSH paper = CreateSolidBrush(RGB(239, 239, 239));
    FillRect(hdcPaint, &page, paper);
    DeleteObject(paper);
    if (!bLongOperation) EnableWindow(hWndMain, TRUE);
    DiscardQueuedInput();
    SetFocus(hwnd);
}
