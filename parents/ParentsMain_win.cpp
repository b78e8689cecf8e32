// PigmentiaParents.exe: the parents' corner beside the book, run in the folder that holds the
// book's pages.
#include <windows.h>

#include <commctrl.h>

#include "ParentsWindow_win.h"
#include "base/App_win.h"

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int nCmdShow) {
    hInst = hInstance;
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    if (!CreateParentsWindow(nCmdShow)) return 1;
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return int(msg.wParam);
}
