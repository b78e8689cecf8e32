// Prints the cost of a page turn (save, load, page and title drawn) and of one intro-screen paint,
// each as a ratio to one 800x600 blit to the window measured in the same run.
#include "base/App_win.h"
#include "pages/BookPages_win.h"
#include "pages/PageStore.h"
#include "screens/IntroScreen_win.h"
#include "screens/ScreenPaint_win.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

double Now() {
    LARGE_INTEGER t, f;
    QueryPerformanceCounter(&t);
    QueryPerformanceFrequency(&f);
    return static_cast<double>(t.QuadPart) / static_cast<double>(f.QuadPart);
}

// Takes the median so that a few runs held up by other work do not shift the result. n must be at
// least 1, since an empty list has no middle; for an even n the upper of the two middle times is
// taken, so 200 runs give times[100], the 101st shortest.
template <class WORK> double MedianSeconds(int n, WORK work) {
    std::vector<double> times;
    for (int i = 0; i < n; ++i) {
        const double start = Now();
        work();
        // GDI may batch drawing calls, so the flush inside the timed span charges each run for its
        // own drawing.
        GdiFlush();
        times.push_back(Now() - start);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The six pristine pages in a folder of their own, which becomes the current directory.
bool StageBook() {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    const std::string folder = std::string(temp) + "pigmentia-bench-pages";
    // The result is ignored because the folder may remain from an earlier run; if it is really
    // missing, the copies below fail. FALSE there lets them overwrite pages left by that run.
    CreateDirectoryA(folder.c_str(), nullptr);
    for (const char* name : PageFileNames) {
        const std::string from = std::string(PIGMENTIA_ASSET_DIR) + "/pages/" + name;
        if (!CopyFileA(from.c_str(), (folder + "\\" + name).c_str(), FALSE)) return false;
    }
    return SetCurrentDirectoryA(folder.c_str()) != 0;
}

} // namespace

int main() {
    hInst = GetModuleHandleA(nullptr);
    if (!StageBook()) {
        std::printf("the pages could not be staged from %s\n", PIGMENTIA_ASSET_DIR);
        return 1;
    }
    hWndMain = CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600, nullptr,
                               nullptr, hInst, nullptr);
    hbmDotPattern = LoadBitmapA(hInst, "DotPattern");
    hbmDotPatternShadow = LoadBitmapA(hInst, "DotPatternShadow");
    hbmTitles = LoadBitmapA(hInst, "Titles");
    BuildPalette(PageStore);
    // The order matters: the buffers are allocated before the first page is loaded, and a failure
    // stops the chain.
    if (!hWndMain || !AllocPageBuffers() || !LoadFirstPage()) return 1;

    HDC hdcWindow = GetDC(hWndMain);
    HDC hdcMem = CreateCompatibleDC(hdcWindow);
    HBITMAP hbm = CreateCompatibleBitmap(hdcWindow, 800, 600);
    HGDIOBJ old = SelectObject(hdcMem, hbm);

    // An untimed round first, so that converting the files is not counted in the timed turns.
    for (int i = 0; i < PAGE_COUNT; ++i)
        NextPage(hWndMain); // every page file now eight-bit
    const double blit =
        MedianSeconds(200, [&] { BitBlt(hdcWindow, 0, 0, 800, 600, hdcMem, 0, 0, SRCCOPY); });
    const double turn = MedianSeconds(60, [] { NextPage(hWndMain); });
    const double intro = MedianSeconds(20, [&] { PaintIntroScreen(hdcWindow); });

    // Dividing by the blit relates the costs to this machine's drawing speed: a 6 ms turn against
    // a 2 ms blit prints 3.0.
    std::printf("one 800x600 blit: %.3f ms\n", blit * 1e3);
    std::printf("page turn (save, load, draw page and title): %.1f blits (%.3f ms)\n", turn / blit,
                turn * 1e3);
    std::printf("intro screen paint: %.1f blits (%.3f ms)\n", intro / blit, intro * 1e3);

    // A bitmap cannot be deleted while selected into a device context, so the old one goes back
    // first.
    SelectObject(hdcMem, old);
    DeleteDC(hdcMem);
    DeleteObject(hbm);
    ReleaseDC(hWndMain, hdcWindow);
    DestroyWindow(hWndMain);
    return 0;
}
