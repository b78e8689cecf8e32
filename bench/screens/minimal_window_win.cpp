// The yardstick for the program's start-up: the least a full-screen Windows program does to show
// its first screen. One 800x600 popup window at the origin that paints itself one flat colour and
// runs its message loop until it is closed.
//
// It is also the yardstick for the program's idle cost: with "timer" on its command line it runs
// the program's 50 ms window timer, with "music" also the sequencer's timer (a periodic multimedia
// timer at the timer device's shortest period, whose callback does nothing). winmm is loaded only
// then, so that the start-up yardstick stays the bare window.
#include "yardstick_window_win.h"

#include <windows.h>
#include <mmsystem.h>

#include <cstring>

namespace {

void CALLBACK IdleTimerProc(UINT, UINT, DWORD_PTR, DWORD_PTR, DWORD_PTR) {}

// What the program's sequencer asks of winmm while a song plays, without the song.
void StartSequencerTimer() {
    HMODULE hWinmm = LoadLibraryA("winmm.dll");
    if (!hWinmm) return;
    auto getDevCaps = reinterpret_cast<decltype(&timeGetDevCaps)>(
        reinterpret_cast<void*>(GetProcAddress(hWinmm, "timeGetDevCaps")));
    auto beginPeriod = reinterpret_cast<decltype(&timeBeginPeriod)>(
        reinterpret_cast<void*>(GetProcAddress(hWinmm, "timeBeginPeriod")));
    auto setEvent = reinterpret_cast<decltype(&timeSetEvent)>(
        reinterpret_cast<void*>(GetProcAddress(hWinmm, "timeSetEvent")));
    if (!getDevCaps || !beginPeriod || !setEvent) return;
    TIMECAPS caps{};
    getDevCaps(&caps, sizeof caps);
    beginPeriod(caps.wPeriodMin);
    setEvent(caps.wPeriodMin, 0, IdleTimerProc, 0, TIME_PERIODIC | TIME_CALLBACK_FUNCTION);
}

} // namespace

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR lpCmdLine, int nCmdShow) {
    HWND hwnd = yardstick::MakeWindow(hInstance, "Minimal window",
                                      [] { return CreateSolidBrush(RGB(40, 120, 200)); });
    if (!hwnd) return 1;
    if (std::strstr(lpCmdLine, "timer")) SetTimer(hwnd, 1, 50, nullptr);
    if (std::strstr(lpCmdLine, "music")) StartSequencerTimer();
    return yardstick::Run(hwnd, nCmdShow);
}
