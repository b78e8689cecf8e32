#include "base/WindowInput_win.h"
#include "base/App_win.h"
#include "base/Services_win.h"

void FlashButton(HWND hwndButton, int id, HWND hwnd, bool bExtraWait) {
    if (hwndButton) SendMessageA(hwndButton, BM_SETSTATE, TRUE, 0);
    BusyWait(125);
    if (hwndButton) SendMessageA(hwndButton, BM_SETSTATE, FALSE, 0);
    if (bExtraWait) BusyWait(125);
    PostMessageA(hwnd, WM_COMMAND, static_cast<WPARAM>(id), 0);
}

void DiscardQueuedInput() {
    MSG msg;
    while (PeekMessageA(&msg, hWndMain, WM_KEYFIRST, 0x0108, PM_REMOVE)) {
    }
    while (PeekMessageA(&msg, hWndMain, WM_MOUSEFIRST, 0x0209, PM_REMOVE)) {
    }
}

void PostPointerMove() {
    POINT pt;
    GetCursorPos(&pt);
    PostMessageA(hWndMain, WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
}
