#include "pages/PageBook.h"
#include "pages/PageDraw.h"
#include "pages/PageStore.h"
#include "screens/GdiOwners.h"
#include "shell/App.h"
#include "shell/Services.h"
#include "../resources/resource.h"

namespace {

void ShowBookUnusable() {
    MessageBoxA(hWndMain, LoadResString(IDS_ALLPAGESMISSING, 0), LoadResString(IDS_APPNAME, 1),
                MB_OK);
}

// Saves the page being left and shows the next one that loads; the frame, the buttons and the
// cursor stay as they are.
LRESULT TurnTo(HWND hwnd, int nStep) {
    SavePage(PageFileNames[nCurrentPage]);
    if (!TurnPage(nStep, LoadPage)) {
        ShowBookUnusable();
        OnDestroy(hWndMain);
        return 0;
    }
    HDC hdcMain = GetDC(hWndMain);
    DrawPage(hdcMain);
    ReleaseDC(hWndMain, hdcMain);
    HDC hdc = GetDC(hwnd);
    DrawTitleStrip(hdc);
    ReleaseDC(hwnd, hdc);
    SetFocus(hwnd);
    return 0;
}

} // namespace

int LoadFirstPage() {
    if (FindFirstPage(LoadPage)) return 1;
    ShowBookUnusable();
    return 0;
}

LRESULT NextPage(HWND hwnd) {
    return TurnTo(hwnd, +1);
}
LRESULT PrevPage(HWND hwnd) {
    return TurnTo(hwnd, -1);
}

void DrawTitleStrip(HDC hdc) {
    MEMORY_DC titles(hdc);
    titles.Select(hbmTitles);
    BitBlt(hdc, 330, 561, 140, 10, titles, 0, 10 * PageTitleRows[nCurrentPage], SRCCOPY);
}
