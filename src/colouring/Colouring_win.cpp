#include "colouring/Colouring_win.h"

#include "base/App_win.h"
#include "base/GdiOwners_win.h"
#include "base/LongOperation_win.h"
#include "colouring/FloodFill.h"
#include "colouring/PageClick.h"
#include "colouring/PageWipe.h"
#include "colouring/SoundPicker.h"
#include "colouring/UndoHistory.h"
#include "colouring/WindowHost_win.h"
#include "controls/ColorSelection.h"
#include "pages/BookPages.h"
#include "pages/PageDraw_win.h"
#include "pages/PageStore.h"
#include "sound/WaveNumbers.h"
#include "sound/Waves_win.h"

namespace {

PAGE_PIXELS CurrentPage() {
    return {PageStore.lpDib, PageStore.bmiPage.bmiHeader.biWidth,
            PageStore.bmiPage.bmiHeader.biHeight};
}

// A fill or a wipe runs inside the message that starts it and pumps messages itself, as one long
// operation: nothing else starts inside it, and input given meanwhile is thrown away afterwards.
// The page-blank flag then says what the page has become, and what changed is one step to undo.
template <class RUN> void RunLongOperation(HWND hwnd, uint16_t nBlankFlag, RUN run) {
    {
        LONG_OPERATION operation;
        WINDOW_HOST host(hWndMain);
        PageUndo.BeginStep(PageStore.lpDib, PageStore.bmfPage.BlankFlag());
        run(host);
        PageStore.bmfPage.SetBlankFlag(nBlankFlag);
        PageUndo.EndStep(PageStore.lpDib, PageStore.bmfPage.BlankFlag());
    }
    SetFocus(hwnd);
}

} // namespace

LRESULT OnPageClick(HWND hwnd, LPARAM lParam) {
    const PAGE_PIXELS page = CurrentPage();
    int32_t x, y;
    if (!PageStore.lpDib ||
        !FillStartFromClick(page, static_cast<uint32_t>(lParam), nCurrentColor, &x, &y))
        return 0;
    RunLongOperation(hwnd, PAGE_NOT_BLANK, [&](COLOURING_HOST& host) {
        const int nSound = PickNewSound(RandomSource, bSoundUsed, WAVE_FILL_FIRST, WAVE_FILL_LAST);
        FloodFill(host, page, x, y, nCurrentColor, nSound);
    });
    return 0;
}

LRESULT OnClearCommand(HWND hwnd) {
    if (PageStore.bmfPage.BlankFlag() != PAGE_NOT_BLANK) return 0;
    const PAGE_PIXELS page = CurrentPage();
    if (!PageStore.lpDib || !PageStore.lpDibClear) return 0;
    // The page as it is goes into Kept first; the wipe runs whether or not it could be kept.
    KeepPageBeforeWipe(PageFileNames[nCurrentPage]);
    RunLongOperation(hwnd, PAGE_BLANK,
                     [&](COLOURING_HOST& host) { WipePage(host, page, PageStore.lpDibClear); });
    return 0;
}

LRESULT OnUndoKey(bool bForward) {
    uint8_t* pixels = PageStore.lpDib;
    if (!pixels) return 0;
    uint16_t nBlankFlag = PageStore.bmfPage.BlankFlag();
    if (bForward ? !PageUndo.Redo(pixels, &nBlankFlag) : !PageUndo.Undo(pixels, &nBlankFlag))
        return 0;
    PageStore.bmfPage.SetBlankFlag(nBlankFlag);
    DrawPage(WINDOW_DC(hWndMain));
    PlayWave(WAVE_CLICK);
    return 0;
}
