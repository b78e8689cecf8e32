// The window of both start-up yardsticks: one 800x600 popup at the origin that paints itself whole
// with one brush, made anew for each paint, and runs its message loop until it is closed.
#pragma once
#include <windows.h>

namespace yardstick {

inline HBRUSH (*MakeBrush)() = nullptr;

inline LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(hwnd, &ps);
        HBRUSH brush = MakeBrush();
        FillRect(hdc, &ps.rcPaint, brush);
        DeleteObject(brush);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

// The window, not shown yet; null when it cannot be made.
inline HWND MakeWindow(HINSTANCE hInstance, const char* name, HBRUSH (*makeBrush)()) {
    MakeBrush = makeBrush;
    WNDCLASSA wc = {};
    wc.lpfnWndProc = WndProc;
    wc.hInstance = hInstance;
    wc.lpszClassName = name;
    RegisterClassA(&wc);
    return CreateWindowExA(0, name, name, WS_POPUP, 0, 0, 800, 600, nullptr, nullptr, hInstance,
                           nullptr);
}

// Shows the window and runs until it is closed.
inline int Run(HWND hwnd, int nCmdShow) {
    ShowWindow(hwnd, nCmdShow);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}

} // namespace yardstick
