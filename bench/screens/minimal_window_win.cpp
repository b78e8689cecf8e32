// The yardstick for the program's start-up: the least a full-screen Windows program does to show
// its first screen. One 800x600 popup window at the origin that paints itself one flat colour and
// runs its message loop until it is closed.
//
// It is also the yardstick for the program's idle cost: with "timer" on its command line it runs
// the program's 50 ms window timer, with "music" also the sequencer's timer (a periodic multimedia
// timer at the timer device's shortest period, whose callback does nothing). winmm is loaded only
// then, so that the start-up yardstick stays the bare window.
#include <windows.h>
#include <mmsystem.h>

#include <cstring>

namespace {

LRESULT CALLBACK MinimalWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(hwnd, &ps);
        HBRUSH brush = CreateSolidBrush(RGB(40, 120, 200));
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
    WNDCLASSA wc = {};
    wc.lpfnWndProc = MinimalWndProc;
    wc.hInstance = hInstance;
    wc.lpszClassName = "MinimalWindow";
    RegisterClassA(&wc);
    HWND hwnd = CreateWindowExA(0, wc.lpszClassName, "Minimal window", WS_POPUP, 0, 0, 800, 600,
                                nullptr, nullptr, hInstance, nullptr);
    if (!hwnd) return 1;
    if (std::strstr(lpCmdLine, "timer")) SetTimer(hwnd, 1, 50, nullptr);
    if (std::strstr(lpCmdLine, "music")) StartSequencerTimer();
    ShowWindow(hwnd, nCmdShow);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
