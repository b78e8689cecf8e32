#include "pages/BookPages_win.h"
#include "base/App_win.h"
#include "base/GdiOwners_win.h"
#include "base/Services_win.h"
#include "pages/PageDraw_win.h"
#include "pages/PageStore.h"
#include "pages/ScreenLayout.h"
#include "resources/resource.h"

namespace {

void ShowBookUnusable() {
    MessageBoxW(hWndMain, LoadResString(IDS_ALLPAGESMISSING, 0), LoadResString(IDS_APPNAME, 1),
                MB_OK);
}

// Saves the page being left and shows the next one that loads; the frame, the buttons and the
// cursor stay as they are.
int TurnTo(HWND hwnd, int nStep) {
    SavePage(PageFileNames[nCurrentPage]);
    if (!TurnPage(nStep, LoadPage)) {
        ShowBookUnusable();
        return 0;
    }
    DrawPage(WINDOW_DC(hWndMain));
    DrawTitleStrip(WINDOW_DC(hwnd));
    SetFocus(hwnd);
    return 1;
}

} // namespace

int LoadFirstPage() {
    if (FindFirstPage(LoadPage)) return 1;
    ShowBookUnusable();
    return 0;
}

int NextPage(HWND hwnd) {
    return TurnTo(hwnd, +1);
}
int PrevPage(HWND hwnd) {
    return TurnTo(hwnd, -1);
}

void DrawTitleStrip(HDC hdc) {
    MEMORY_DC titles(hdc);
    titles.Select(hbmTitles);
    BitBlt(hdc, TITLE_RECT.left, TITLE_RECT.top, TITLE_WIDTH, TITLE_HEIGHT, titles, 0,
           TITLE_HEIGHT * PageTitleRows[nCurrentPage], SRCCOPY);
}
