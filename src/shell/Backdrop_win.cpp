// The book stays an 800x600 window whatever the screen. Where the mode switch leaves the screen
// bigger (remote desktops, virtual machines, a desktop on which Wine cannot change the mode),
// moving that window to the middle keeps every coordinate the program works with (the page,
// the buttons, the clicks, the cursor, the dialogs placed over it) exactly as on an 800x600
// screen; only the rest of the screen needs covering, by a window of its own that does nothing
// but show one colour. The book's window is owned by it, so the two stay together in the
// z-order: the owned window is always just above its owner.
#include "shell/Backdrop_win.h"
#include "base/App_win.h"
#include "pages/ScreenLayout.h"

namespace {
constexpr const char* BACKDROP_CLASS_NAME = "ZAZOZUDA2Backdrop";
constexpr COLORREF BACKDROP_COLOUR = RGB(34, 30, 44); // a dusky violet, darker than the frame

HWND hWndBackdrop = nullptr;
HBRUSH hbrBackdrop = nullptr;

LRESULT CALLBACK BackdropWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_MOUSEACTIVATE:
        // A click beside the book does nothing: the book keeps the focus and its cursor.
        return MA_NOACTIVATEANDEAT;
    case WM_SETCURSOR:
        SetCursor(hCursorArrow);
        return TRUE;
    default:
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}
} // namespace

void PlaceBookOnScreen(HINSTANCE hInstance) {
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    if (screenWidth == SCREEN_WIDTH && screenHeight == SCREEN_HEIGHT) return;

    hbrBackdrop = CreateSolidBrush(BACKDROP_COLOUR);
    WNDCLASSA wc = {};
    wc.lpfnWndProc = BackdropWndProc;
    wc.hInstance = hInstance;
    wc.hbrBackground = hbrBackdrop;
    wc.lpszClassName = BACKDROP_CLASS_NAME;
    RegisterClassA(&wc);
    // Topmost like the book when the full-screen level made it so; no button on the task bar.
    const LONG_PTR topmost = GetWindowLongPtrA(hWndMain, GWL_EXSTYLE) & WS_EX_TOPMOST;
    hWndBackdrop = CreateWindowExA(WS_EX_TOOLWINDOW | static_cast<DWORD>(topmost),
                                   BACKDROP_CLASS_NAME, "", WS_POPUP, 0, 0, screenWidth,
                                   screenHeight, nullptr, nullptr, hInstance, nullptr);
    if (hWndBackdrop) {
        SetWindowLongPtrA(hWndMain, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(hWndBackdrop));
        // Owned windows have no task bar button of their own unless they ask for one.
        SetWindowLongPtrA(hWndMain, GWL_EXSTYLE,
                          GetWindowLongPtrA(hWndMain, GWL_EXSTYLE) | WS_EX_APPWINDOW);
        ShowWindow(hWndBackdrop, SW_SHOWNOACTIVATE);
    }
    // A screen smaller than the book shows its middle.
    SetWindowPos(hWndMain, nullptr, (screenWidth - SCREEN_WIDTH) / 2,
                 (screenHeight - SCREEN_HEIGHT) / 2, SCREEN_WIDTH, SCREEN_HEIGHT,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void RemoveBackdrop() {
    if (hWndBackdrop) {
        // Destroying an owner destroys what it owns: the book lets go of it first.
        SetWindowLongPtrA(hWndMain, GWLP_HWNDPARENT, 0);
        DestroyWindow(hWndBackdrop);
        hWndBackdrop = nullptr;
    }
    if (hbrBackdrop) DeleteObject(hbrBackdrop);
    hbrBackdrop = nullptr;
}
