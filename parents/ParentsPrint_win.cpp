#include "ParentsPrint_win.h"

#include <commdlg.h>

#include "making/BookOutlines.h"
#include "base/ProgramNames.h"

namespace {

// The white the page keeps from the edges of what the printer can print: 3 mm.
constexpr int MARGIN_TENTHS_OF_MM = 30;

// The page as a bottom-up 24-bit DIB the size of the printer's page, handed to the printer in one
// transfer at one device pixel a pixel.
bool SendPage(HDC printer, const LoadedPage& page, PAGE_COLOURS colours) {
    const int width = GetDeviceCaps(printer, HORZRES), height = GetDeviceCaps(printer, VERTRES);
    const int dpi = GetDeviceCaps(printer, LOGPIXELSX);
    if (width <= 0 || height <= 0) return false;
    const int margin = MulDiv(dpi > 0 ? dpi : 300, MARGIN_TENTHS_OF_MM, 254);
    const CrispPicture sheet =
        DrawCrispSheet(page, OutlinesOfPage(page, BookDrawings()), width, height, margin, colours);
    const size_t stride = (size_t(width) * 3 + 3) & ~size_t(3);
    std::vector<uint8_t> bits(stride * size_t(height));
    for (int y = 0; y < height; ++y) {
        const uint8_t* in = &sheet.rgb[size_t(y) * size_t(width) * 3];
        uint8_t* out = &bits[size_t(height - 1 - y) * stride];
        for (int x = 0; x < width; ++x, in += 3, out += 3)
            out[0] = in[2], out[1] = in[1], out[2] = in[0];
    }
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    return StretchDIBits(printer, 0, 0, width, height, 0, 0, width, height, bits.data(), &info,
                         DIB_RGB_COLORS, SRCCOPY) > 0;
}

std::wstring PrinterName(HGLOBAL devNames) {
    const auto* names = devNames ? static_cast<const DEVNAMES*>(GlobalLock(devNames)) : nullptr;
    if (!names) return L"";
    std::wstring name = reinterpret_cast<const wchar_t*>(names) + names->wDeviceOffset;
    GlobalUnlock(devNames);
    return name;
}

// While a job is under way the window is disabled and shows the wait cursor; a second job waits
// for the first to end.
class JOB_UNDER_WAY {
  public:
    explicit JOB_UNDER_WAY(HWND owner)
        : owner_(owner), cursor_(SetCursor(LoadCursorA(nullptr, IDC_WAIT))) {
        busy = true;
        EnableWindow(owner_, FALSE);
    }
    ~JOB_UNDER_WAY() {
        EnableWindow(owner_, TRUE);
        SetCursor(cursor_);
        busy = false;
    }
    JOB_UNDER_WAY(const JOB_UNDER_WAY&) = delete;
    JOB_UNDER_WAY& operator=(const JOB_UNDER_WAY&) = delete;
    static bool busy;

  private:
    HWND owner_;
    HCURSOR cursor_;
};
bool JOB_UNDER_WAY::busy = false;

// Keeps the window painting while the job spools; the job is never cancelled from here.
BOOL CALLBACK KeepPainting(HDC, int) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return TRUE;
}

bool PrintJob(HDC printer, const std::vector<const LoadedPage*>& pages, PAGE_COLOURS colours,
              const std::wstring& jobName, int copies) {
    SetAbortProc(printer, KeepPainting);
    DOCINFOW doc = {sizeof doc, jobName.c_str(), nullptr, nullptr, 0};
    if (StartDocW(printer, &doc) <= 0) return false;
    bool ok = true;
    for (int copy = 0; copy < copies && ok; ++copy)
        for (const LoadedPage* page : pages) {
            ok = StartPage(printer) > 0 && SendPage(printer, *page, colours);
            ok = EndPage(printer) > 0 && ok;
            if (!ok) break;
        }
    if (ok) return EndDoc(printer) > 0;
    AbortDoc(printer); // nothing half printed is left in the queue
    return false;
}

} // namespace

bool IsBookPrinting() {
    HANDLE printing = OpenMutexA(SYNCHRONIZE, FALSE, PRINTING_NAME);
    if (!printing) return false;
    CloseHandle(printing);
    return true;
}

PRINT_OUTCOME PrintPages(HWND owner, const std::vector<const LoadedPage*>& pages,
                         PAGE_COLOURS colours, const std::wstring& jobName) {
    if (JOB_UNDER_WAY::busy || pages.empty()) return {PRINT_RESULT::CANCELLED, L""};
    if (IsBookPrinting()) return {PRINT_RESULT::BOOK_PRINTING, L""};
    PRINTDLGW pd = {};
    pd.lStructSize = sizeof pd;
    pd.hwndOwner = owner;
    pd.Flags = PD_RETURNDC | PD_NOPAGENUMS | PD_NOSELECTION | PD_USEDEVMODECOPIESANDCOLLATE;
    pd.nCopies = 1;
    const BOOL chosen = PrintDlgW(&pd);
    const DWORD problem = chosen ? 0 : CommDlgExtendedError();
    const std::wstring printer = PrinterName(pd.hDevNames);
    if (pd.hDevMode) GlobalFree(pd.hDevMode);
    if (pd.hDevNames) GlobalFree(pd.hDevNames);
    if (!chosen) return {problem ? PRINT_RESULT::FAILED : PRINT_RESULT::CANCELLED, printer};
    if (!pd.hDC) return {PRINT_RESULT::FAILED, printer};
    // The book may have started a page while the dialog was open.
    if (IsBookPrinting()) {
        DeleteDC(pd.hDC);
        return {PRINT_RESULT::BOOK_PRINTING, printer};
    }
    bool printed = false;
    {
        JOB_UNDER_WAY job(owner);
        // Where the printer makes the copies itself the dialog leaves one for us to send.
        printed = PrintJob(pd.hDC, pages, colours, jobName, pd.nCopies > 0 ? pd.nCopies : 1);
    }
    DeleteDC(pd.hDC);
    return {printed ? PRINT_RESULT::PRINTED : PRINT_RESULT::FAILED, printer};
}
