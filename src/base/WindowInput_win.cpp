#include "base/WindowInput_win.h"
#include "base/App_win.h"
#include "base/Services_win.h"

// GdiFlush hands over what GDI still holds back, and a wait of zero milliseconds, which neither
// removes nor dispatches a message, lets a system that copies window drawing to the display only
// when the thread next waits for messages (Wine) copy it now.
void ShowDrawingNow() {
    GdiFlush();
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 0, QS_ALLINPUT);
}

namespace {
// Presses or releases a button. A face that a busy wait follows must be on the display before the
// thread spins, and the spin talks to nobody: the button draws it at once and it is shown.
void SetPressed(HWND hwndButton, BOOL bPressed, bool bWaitFollows) {
    if (!hwndButton) return;
    SendMessageA(hwndButton, BM_SETSTATE, bPressed, 0);
    if (!bWaitFollows) return;
    UpdateWindow(hwndButton);
    ShowDrawingNow();
}
} // namespace

void FlashButton(HWND hwndButton, int id, HWND hwnd, bool bExtraWait) {
    SetPressed(hwndButton, TRUE, true);
    BusyWait(125);
    SetPressed(hwndButton, FALSE, bExtraWait);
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
