// The floor under the program's start-up: only the calls the book needs before its first screen,
// and nothing else. The window of the program's size, DirectDraw's exclusive full-screen mode and
// its display mode, the MIDI output device, the five bitmaps the program loads at start (linked
// from the same files) and one paint of the whole screen, then the message loop.
#include "yardstick_window_win.h"

#include <windows.h>
#include <ddraw.h>
#include <mmsystem.h>

#include <initializer_list>

namespace {

constexpr int SCREEN_WIDTH = 800, SCREEN_HEIGHT = 600;
HBITMAP hbmPattern = nullptr;

// Looked up at run time from the system folder, as the program looks it up.
void SetFullScreenMode(HWND hwnd) {
    using CREATE = HRESULT(WINAPI*)(GUID*, LPDIRECTDRAW*, IUnknown*);
    HMODULE hDdraw = LoadLibraryExW(L"ddraw.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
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
    HWND hwnd = yardstick::MakeWindow(hInstance, "Floor window",
                                      [] { return CreatePatternBrush(hbmPattern); });
    if (!hwnd) return 1;
    SetFullScreenMode(hwnd);
    for (const char* name :
         {"TopBottomBorder", "LeftRightBorder", "DotPatternShadow", "Titles", "DotPattern"})
        hbmPattern = LoadBitmapA(hInstance, name);
    OpenMidiDevice();
    return yardstick::Run(hwnd, nCmdShow);
}
