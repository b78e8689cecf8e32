// The floor under the program's start-up: only the calls the book needs before its first screen,
// and nothing else. The window of the program's size, DirectDraw's exclusive full-screen mode and
// its display mode, the MIDI output device, the five bitmaps the program loads at start (linked
// from the same files) and one paint of the whole screen, then the message loop.
#include <windows.h>
#include <ddraw.h>
#include <mmsystem.h>

#include <initializer_list>

namespace {

constexpr int SCREEN_WIDTH = 800, SCREEN_HEIGHT = 600;
HBITMAP hbmPattern = nullptr;

LRESULT CALLBACK FloorWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(hwnd, &ps);
        HBRUSH brush = CreatePatternBrush(hbmPattern);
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

// Looked up as the program looks it up, so that the same libraries load.
void SetFullScreenMode(HWND hwnd) {
    using CREATE = HRESULT(WINAPI*)(GUID*, LPDIRECTDRAW*, IUnknown*);
    HMODULE hDdraw = LoadLibraryA("ddraw.dll");
    if (!hDdraw) return;
    const auto create = reinterpret_cast<CREATE>(
        reinterpret_cast<void*>(GetProcAddress(hDdraw, "DirectDrawCreate")));
    LPDIRECTDRAW lpDirectDraw = nullptr;
    if (!create || create(nullptr, &lpDirectDraw, nullptr) != DD_OK) return;
    if (lpDirectDraw->SetCooperativeLevel(hwnd, DDSCL_EXCLUSIVE | DDSCL_FULLSCREEN) != DD_OK)
        return;
    lpDirectDraw->SetDisplayMode(SCREEN_WIDTH, SCREEN_HEIGHT, 32);
}

// The device the program chooses: the first one there is, else the MIDI mapper.
void OpenMidiDevice() {
    const UINT device = midiOutGetNumDevs() > 0 ? 0 : MIDI_MAPPER;
    HMIDIOUT hMidiOut = nullptr;
    if (midiOutOpen(&hMidiOut, device, 0, 0, CALLBACK_NULL) == MMSYSERR_NOERROR)
        midiOutReset(hMidiOut);
}

} // namespace

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int nCmdShow) {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = FloorWndProc;
    wc.hInstance = hInstance;
    wc.lpszClassName = "FloorWindow";
    RegisterClassA(&wc);
    HWND hwnd = CreateWindowExA(0, wc.lpszClassName, "Floor window", WS_POPUP, 0, 0, SCREEN_WIDTH,
                                SCREEN_HEIGHT, nullptr, nullptr, hInstance, nullptr);
    if (!hwnd) return 1;
    SetFullScreenMode(hwnd);
    for (const char* name :
         {"TopBottomBorder", "LeftRightBorder", "DotPatternShadow", "Titles", "DotPattern"})
        hbmPattern = LoadBitmapA(hInstance, name);
    OpenMidiDevice();
    ShowWindow(hwnd, nCmdShow);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
