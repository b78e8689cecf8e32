#include "base/Services_win.h"
#include "base/App_win.h"
#include "base/Winmm_win.h"

#include <cstdarg>
#include <cstdio>
#include <iterator>

namespace {
wchar_t szStrings[2][512];
const int bLogEnabled = 0; // the log switch: off for the whole run
const DWORD dwLogBase = 0;
} // namespace

const wchar_t* LoadResString(UINT id, int slot) {
    wchar_t* buffer = szStrings[slot ? 1 : 0];
    if (!LoadStringW(hInst, id, buffer, int(std::size(szStrings[0])))) buffer[0] = L'\0';
    return buffer;
}

void ReportAssertion(const char* expression, const char* file, unsigned line) {
    char text[1024];
    std::snprintf(text, sizeof text, "at line %u in file %s: \"%s\": OK to continue.", line, file,
                  expression);
    MessageBeep(0);
    const int answer =
        MessageBoxA(hWndMain, text, "ASSERTION FAILURE", MB_TASKMODAL | MB_ICONSTOP | MB_OKCANCEL);
    if (answer != IDOK) DestroyWindow(hWndMain);
}

int WriteLog(const char* format, ...) {
    if (!bLogEnabled) return 1;
    char stamp[32];
    std::snprintf(stamp, sizeof stamp,
                  "%i:  ", static_cast<int>(Winmm::timeGetTime() / 100 - dwLogBase));
    FILE* log = std::fopen("log.txt", "a+");
    if (!log) return 0;
    std::fputs(stamp, log);
    va_list args;
    va_start(args, format);
    std::vfprintf(log, format, args);
    va_end(args);
    std::fputc('\n', log);
    std::fclose(log);
    return 1;
}

// Spins on the performance counter: the tick counter moves in steps of about 16 ms, so spinning on
// it could return up to a step early.
void BusyWait(DWORD ms) {
    LARGE_INTEGER frequency, start, now;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    const LONGLONG ticks = frequency.QuadPart * ms / 1000;
    do {
        QueryPerformanceCounter(&now);
    } while (now.QuadPart - start.QuadPart < ticks);
}

namespace {

// From the system folder only: a program unpacked into Downloads must not take up a library of
// that name that landed beside it. A system that does not know LOAD_LIBRARY_SEARCH_SYSTEM32
// (before Windows 8, or 7 without KB2533623) refuses the flag as an invalid parameter; there the
// library is loaded by its full path in the system folder.
HMODULE LoadSystemLibrary(const char* library) {
    wchar_t wLibrary[MAX_PATH];
    if (!MultiByteToWideChar(CP_ACP, 0, library, -1, wLibrary, MAX_PATH)) return nullptr;
    HMODULE hLibrary = LoadLibraryExW(wLibrary, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (hLibrary || GetLastError() != ERROR_INVALID_PARAMETER) return hLibrary;
    wchar_t wPath[MAX_PATH];
    const UINT nFolder = GetSystemDirectoryW(wPath, MAX_PATH);
    if (nFolder == 0 || nFolder + 1 + lstrlenW(wLibrary) >= MAX_PATH) return nullptr;
    wPath[nFolder] = L'\\';
    lstrcpyW(wPath + nFolder + 1, wLibrary);
    return LoadLibraryW(wPath);
}

} // namespace

void* LookUpSystemFunction(const char* library, const char* name) {
    HMODULE hLibrary = LoadSystemLibrary(library);
    return hLibrary ? reinterpret_cast<void*>(GetProcAddress(hLibrary, name)) : nullptr;
}

void SearchSystemFolderForLibraries() {
    using SET_DIRECTORIES = BOOL(WINAPI*)(DWORD);
    const auto set =
        LookUpSystemFunction<SET_DIRECTORIES>("kernel32.dll", "SetDefaultDllDirectories");
    if (set) set(LOAD_LIBRARY_SEARCH_SYSTEM32);
}
