#include "base/App_win.h"
#include "base/Services_win.h"
#include "pages/ScreenLayout.h"
#include "shell/DisplayMode.h"

#include <ddraw.h>

namespace {
LPDIRECTDRAW lpDirectDraw = nullptr;

// DirectDraw is looked up when it is needed rather than imported, so that a system without it
// still starts the program, which then runs in the current display mode.
HRESULT CreateDirectDraw(LPDIRECTDRAW* ppDirectDraw) {
    using CREATE = HRESULT(WINAPI*)(GUID*, LPDIRECTDRAW*, IUnknown*);
    const auto create = LookUpSystemFunction<CREATE>("ddraw.dll", "DirectDrawCreate");
    return create ? create(nullptr, ppDirectDraw, nullptr) : DDERR_GENERIC;
}
} // namespace

int InitDirectDraw() {
    if (CreateDirectDraw(&lpDirectDraw) != DD_OK) {
        lpDirectDraw = nullptr;
        WriteLog("DirectDrawCreateEx");
        return 0;
    }
    if (lpDirectDraw->SetCooperativeLevel(hWndMain, DDSCL_EXCLUSIVE | DDSCL_FULLSCREEN) != DD_OK) {
        WriteLog("SetCooperativeLevel");
        return 0;
    }
    if (lpDirectDraw->SetDisplayMode(SCREEN_WIDTH, SCREEN_HEIGHT, 32) != DD_OK) {
        WriteLog("SetDisplayMode");
        return 0;
    }
    return 1;
}

int ReleaseDirectDraw() {
    if (lpDirectDraw) {
        lpDirectDraw->RestoreDisplayMode();
        lpDirectDraw->Release();
        lpDirectDraw = nullptr;
    }
    return 0;
}
