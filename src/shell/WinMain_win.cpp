// The entry point: one copy only, the window, then the message loop (the music starts once the
// intro shows).
#include "base/App_win.h"
#include "base/ProgramNames.h"
#include "base/Services_win.h"
#include "shell/MainWindow_win.h"
#include "shell/StaticObjects_win.h"

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int nCmdShow) {
    SearchSystemFolderForLibraries();
    if (!InstanceGuard.IsFirstInstance(INSTANCE_NAME)) return 0;

    RegisterMainClass(hInstance);
    if (!CreateMainWindow(hInstance, nCmdShow)) return 0;

    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
