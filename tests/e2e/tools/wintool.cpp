// A small helper the end-to-end tests run inside the program's Wine session, to see what X cannot
// tell: window classes, titles, enabled state, message-box texts (in UTF-8) and the display mode.
//   wintool list                      one line per top-level window (tab-separated fields)
//   wintool post HWND MSG WPARAM LPARAM
//   wintool children HWND             one line per child window: id, class, screen rectangle
//   wintool mode                      the current display mode, "WIDTHxHEIGHTxBITS"
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// A window's text in UTF-8, whatever the session's code page, on one line.
std::string TextOf(HWND hwnd) {
    wchar_t text[512] = {};
    GetWindowTextW(hwnd, text, 512);
    for (wchar_t* p = text; *p; ++p)
        if (*p == L'\t' || *p == L'\n' || *p == L'\r') *p = L' ';
    char utf8[2048] = {};
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8, sizeof utf8, nullptr, nullptr);
    return utf8;
}

BOOL CALLBACK CollectChildText(HWND hwnd, LPARAM lParam) {
    char cls[64] = {};
    GetClassNameA(hwnd, cls, sizeof cls);
    const std::string text = TextOf(hwnd);
    auto* texts = reinterpret_cast<std::string*>(lParam);
    if (!text.empty()) *texts += "\t" + std::string(cls) + "=" + text;
    return TRUE;
}

BOOL CALLBACK PrintWindow(HWND hwnd, LPARAM) {
    char cls[128] = {};
    GetClassNameA(hwnd, cls, sizeof cls);
    RECT rc;
    GetWindowRect(hwnd, &rc);
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    std::string texts;
    EnumChildWindows(hwnd, CollectChildText, reinterpret_cast<LPARAM>(&texts));
    std::printf("%lu\t%s\t%s\t%ld\t%ld\t%ld\t%ld\t%d\t%d\t%d\t%lu%s\n",
                static_cast<unsigned long>(reinterpret_cast<UINT_PTR>(hwnd)), cls,
                TextOf(hwnd).c_str(), rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top,
                IsWindowVisible(hwnd) ? 1 : 0, IsWindowEnabled(hwnd) ? 1 : 0,
                IsIconic(hwnd) ? 1 : 0, static_cast<unsigned long>(pid), texts.c_str());
    return TRUE;
}

BOOL CALLBACK PrintChild(HWND hwnd, LPARAM) {
    char cls[64] = {};
    GetClassNameA(hwnd, cls, sizeof cls);
    RECT rc;
    GetWindowRect(hwnd, &rc);
    std::printf("%d\t%s\t%ld\t%ld\t%ld\t%ld\t%d\n", GetDlgCtrlID(hwnd), cls, rc.left, rc.top,
                rc.right - rc.left, rc.bottom - rc.top, IsWindowVisible(hwnd) ? 1 : 0);
    return TRUE;
}

HWND ParseWindow(const char* text) {
    return reinterpret_cast<HWND>(static_cast<UINT_PTR>(std::strtoul(text, nullptr, 0)));
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::string(argv[1]) == "list") {
        EnumWindows(PrintWindow, 0);
        return 0;
    }
    if (argc >= 6 && std::string(argv[1]) == "post") {
        return PostMessageA(ParseWindow(argv[2]), std::strtoul(argv[3], nullptr, 0),
                            std::strtoul(argv[4], nullptr, 0), std::strtol(argv[5], nullptr, 0))
                   ? 0
                   : 1;
    }
    if (argc >= 3 && std::string(argv[1]) == "children") {
        EnumChildWindows(ParseWindow(argv[2]), PrintChild, 0);
        return 0;
    }
    if (argc >= 2 && std::string(argv[1]) == "mode") {
        DEVMODEA dm = {};
        dm.dmSize = sizeof dm;
        EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &dm);
        std::printf("%lux%lux%lu\n", dm.dmPelsWidth, dm.dmPelsHeight, dm.dmBitsPerPel);
        return 0;
    }
    std::fprintf(stderr,
                 "usage: wintool list | children HWND | post HWND MSG WPARAM LPARAM | mode\n");
    return 2;
}
