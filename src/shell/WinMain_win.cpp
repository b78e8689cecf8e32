// The entry point: one copy only, the window, the music, then the message loop.
#include "base/App_win.h"
#include "base/Services_win.h"
#include "music/MidiManager.h"
#include "shell/MainWindow_win.h"
#include "shell/StaticObjects_win.h"

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int nCmdShow) {
    SearchSystemFolderForLibraries();
    char szInstanceName[64];
    BuildInstanceName(szInstanceName);
    if (!InstanceGuard.IsFirstInstance(szInstanceName)) return 0;

    RegisterMainClass(hInstance);
    if (!CreateMainWindow(hInstance, nCmdShow)) return 0;

    MidiManager.InitializeFileNames(MusicFileNames, hWndMain);
    MidiManager.bInitialized = 1;
    WriteLog("MidiManager.InitializedMIDI();");

    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
