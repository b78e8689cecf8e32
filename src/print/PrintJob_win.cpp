#include "print/PrintJob.h"

#include "print/PrintGeometry.h"
#include "print/PrintLayouts.h"
#include "screens/Dialogs.h"
#include "shell/App.h"
#include "shell/Services.h"

#include <commdlg.h>

namespace {

PRINTDLGA pd;
static_assert(sizeof(PRINTDLGA) == 66, "the print dialog record of 32-bit Windows");

DOCINFOA DocInfo = {sizeof(DOCINFOA), "Pigmentia: Printing", nullptr, nullptr, 0};

} // namespace

HDC ChoosePrinter(HWND hWndOwner) {
    // Device mode and names start empty every time, so the dialog opens on the default printer.
    pd = PRINTDLGA{};
    pd.lStructSize = sizeof pd;
    pd.hwndOwner = hWndOwner;
    pd.Flags = PD_RETURNDC | PD_NOPAGENUMS | PD_NOSELECTION | PD_HIDEPRINTTOFILE;
    pd.nCopies = 1;
    const BOOL bChosen = PrintDlgA(&pd);
    // The dialog's device blocks are not kept: the next job starts from the default printer.
    if (pd.hDevMode) GlobalFree(pd.hDevMode);
    if (pd.hDevNames) GlobalFree(pd.hDevNames);
    pd.hDevMode = pd.hDevNames = nullptr;
    return bChosen ? pd.hDC : nullptr;
}

BOOL CALLBACK PrintAbortProc(HDC, int) {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return TRUE;
}

void PrintPage(HWND hWnd) {
    bModalActive = TRUE;
    bLongOperation = TRUE;
    HDC hdcPrn = ChoosePrinter(hWnd);
    if (!hdcPrn) {
        bLongOperation = FALSE;
        bModalActive = FALSE;
        return;
    }
    // Held in 32 bits, so printers wider or higher than 32767 pixels print as smaller ones do.
    const int xPage = GetDeviceCaps(hdcPrn, HORZRES);
    const int yPage = GetDeviceCaps(hdcPrn, VERTRES);
    if (!xPage && !yPage) ReportAssertion("xPage || yPage", "Print", 49);

    hCursorCurrent = hCursorWait;
    SetCursor(hCursorCurrent);
    EnableWindow(hWnd, FALSE);
    SetAbortProc(hdcPrn, PrintAbortProc);

    const bool bDocStarted = StartDocA(hdcPrn, &DocInfo) > 0;
    if (bDocStarted && StartPage(hdcPrn) > 0) {
        if (nPrintLayout == PRINT_DEFAULT)
            PrintDefaultLayout(hdcPrn, xPage, yPage);
        else
            PrintAlternateLayout(hdcPrn, xPage, yPage);
    }
    if (EndPage(hdcPrn) > 0)
        EndDoc(hdcPrn);
    else if (bDocStarted)
        AbortDoc(hdcPrn); // a printer that failed mid-page leaves no half-spooled job behind

    EnableWindow(hWnd, TRUE);
    DiscardQueuedInput();
    bLongOperation = FALSE;
    PostPointerMove();
    DeleteDC(hdcPrn);
    bModalActive = FALSE;
}
