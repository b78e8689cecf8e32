#include "colouring/WindowHost_win.h"

#include "base/GdiOwners_win.h"
#include "pages/PageDraw_win.h"
#include "sound/Waves_win.h"

WINDOW_HOST::WINDOW_HOST(HWND hwnd) : hwnd(hwnd) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    nLookInterval = frequency.QuadPart / 1000;
}

void WINDOW_HOST::DrawPage() {
    ::DrawPage(WINDOW_DC(hwnd));
}

// The fill asks after every pixel. PeekMessage is a round trip to the server under Wine (about
// 40 us, against well under a microsecond for a pixel), so the queue is looked at only when a
// millisecond has passed since it was last found empty; while messages wait, every call takes
// one, as often as the fill asks.
void WINDOW_HOST::DispatchWaitingMessage() {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    if (now.QuadPart < nNextLook) return;
    MSG msg;
    if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
        return;
    }
    nNextLook = now.QuadPart + nLookInterval;
}

void WINDOW_HOST::PlayWave(int nSound) {
    ::PlayWave(nSound);
}
void WINDOW_HOST::PlayWaveLoop(int nSound) {
    ::PlayWaveLoop(nSound);
}
void WINDOW_HOST::StopWave() {
    ::StopWave();
}
