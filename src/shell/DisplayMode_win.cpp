#include "shell/DisplayMode.h"
#include "shell/App.h"
#include "shell/Services.h"

#include <ddraw.h>

namespace {
LPDIRECTDRAW lpDirectDraw = nullptr;
}

int InitDirectDraw() {
    if (DirectDrawCreate(nullptr, &lpDirectDraw, nullptr) != DD_OK) {
        lpDirectDraw = nullptr;
        WriteLog("DirectDrawCreateEx");
        return 0;
    }
    if (lpDirectDraw->SetCooperativeLevel(hWndMain, DDSCL_EXCLUSIVE | DDSCL_FULLSCREEN) != DD_OK) {
        WriteLog("SetCooperativeLevel");
        return 0;
    }
    if (lpDirectDraw->SetDisplayMode(800, 600, 32) != DD_OK) {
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
