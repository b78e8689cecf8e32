#include "print/PrintJob_win.h"

#include "base/App_win.h"
#include "base/GdiOwners_win.h"
#include "base/LongOperation_win.h"
#include "base/ProgramNames.h"
#include "base/Services_win.h"
#include "print/PrintGeometry.h"
#include "print/PrintLayouts_win.h"
#include "resources/resource.h"

#include <commdlg.h>

int nPrintLayout = PRINT_DEFAULT;

namespace {

PRINTDLGA pd;
static_assert(sizeof(PRINTDLGA) == 66, "the print dialog record of 32-bit Windows");

DOCINFOW DocInfo = {sizeof(DOCINFOW), nullptr, nullptr, nullptr, 0};

// Fixed, as every assertion line is (see ReportAssertion).
constexpr unsigned ASSERT_LINE_PAGE_SIZE = 49;

// Renders the page in the chosen layout and spools it while the window waits.
void RunPrintJob(HDC hdcPrn) {
    // Held in 32 bits, so printers wider or higher than 32767 pixels print as smaller ones do.
    const int xPage = GetDeviceCaps(hdcPrn, HORZRES);
    const int yPage = GetDeviceCaps(hdcPrn, VERTRES);
    if (!xPage && !yPage) ReportAssertion("xPage || yPage", "Print", ASSERT_LINE_PAGE_SIZE);

    LONG_OPERATION job;
    const OWNED_HANDLE<HANDLE, CloseHandle> printing(CreateMutexA(nullptr, TRUE, PRINTING_NAME));
    SetAbortProc(hdcPrn, PrintAbortProc);

    DocInfo.lpszDocName = LoadResString(IDS_PRINTJOB, 0); // the job's name in the print queue
    const bool bDocStarted = StartDocW(hdcPrn, &DocInfo) > 0;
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
}

// The print dialog's library is looked up when the child first prints rather than imported:
// loaded with the program it would cost every start about 30 ms under Wine, where it brings the
// shell's libraries along. Without it there is no dialog, which counts as cancelled.
BOOL ShowPrintDialog(PRINTDLGA* pPrintDlg) {
    using PRINT_DLG = BOOL(WINAPI*)(PRINTDLGA*);
    static const auto printDlg = LookUpSystemFunction<PRINT_DLG>("comdlg32.dll", "PrintDlgA");
    return printDlg ? printDlg(pPrintDlg) : FALSE;
}

} // namespace

HDC ChoosePrinter(HWND hWndOwner) {
    // Device mode and names start empty every time, so the dialog opens on the default printer.
    pd = PRINTDLGA{};
    pd.lStructSize = sizeof pd;
    pd.hwndOwner = hWndOwner;
    pd.Flags = PD_RETURNDC | PD_NOPAGENUMS | PD_NOSELECTION | PD_HIDEPRINTTOFILE;
    pd.nCopies = 1;
    const BOOL bChosen = ShowPrintDialog(&pd);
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
    MODAL_SCOPE modal;
    LONG_OPERATION_FLAG busy; // nothing starts, and no close goes through, inside the print dialog
    CREATED_DC printer(ChoosePrinter(hWnd));
    if (printer) RunPrintJob(printer);
}
