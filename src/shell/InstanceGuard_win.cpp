#include "shell/InstanceGuard_win.h"

// One variable in a section of its own that every running copy maps to the same memory.
#ifdef _MSC_VER
#pragma data_seg(".shr")
HWND hWndShared = nullptr;
#pragma data_seg()
#pragma comment(linker, "/SECTION:.shr,RWS")
#else
HWND hWndShared __attribute__((section(".shr"), shared)) = nullptr;
#endif

INSTANCE_GUARD::~INSTANCE_GUARD() {
    if (hMutex) CloseHandle(hMutex);
}

int INSTANCE_GUARD::IsFirstInstance(const char* name) {
    hMutex = CreateMutexA(nullptr, TRUE, name);
    const bool bExists = GetLastError() == ERROR_ALREADY_EXISTS;
    if (hMutex) ReleaseMutex(hMutex); // only a marker: nobody waits on it
    if (!bExists) return 1;

    HWND hwndOther = hWndShared;
    if (!hwndOther) return 0; // the other copy has no window yet
    if (IsIconic(hwndOther)) ShowWindow(hwndOther, SW_RESTORE);
    SetForegroundWindow(hwndOther);
    EnableWindow(hwndOther, TRUE);
    return 0;
}
