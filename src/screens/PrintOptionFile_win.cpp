// "printer.dta": the print layout kept between runs, one little-endian 32-bit integer in the
// current directory.
#include "print/PrintGeometry.h"
#include "print/PrintJob_win.h"
#include "screens/Dialogs_win.h"

namespace {
const char PRINT_OPTION_FILE[] = "printer.dta";

HFILE OpenPrintOptionFile() {
    return _lopen(PRINT_OPTION_FILE, OF_READWRITE | OF_SHARE_DENY_WRITE);
}
} // namespace

// Overwrites the first four bytes in place; a longer file keeps its tail. Failures go unreported:
// the layout then simply lasts for this run.
void SavePrintLayout() {
    HFILE hFile = OpenPrintOptionFile();
    if (hFile == HFILE_ERROR) hFile = _lcreat(PRINT_OPTION_FILE, 0);
    if (hFile == HFILE_ERROR) return;
    _lwrite(hFile, reinterpret_cast<LPCCH>(&nPrintLayout), sizeof nPrintLayout);
    _lclose(hFile);
}

// A missing file is created holding the default; a short one fills only the low bytes it has.
void LoadPrintLayout() {
    nPrintLayout = PRINT_DEFAULT;
    HFILE hFile = OpenPrintOptionFile();
    if (hFile == HFILE_ERROR) {
        hFile = _lcreat(PRINT_OPTION_FILE, 0);
        if (hFile != HFILE_ERROR)
            _lwrite(hFile, reinterpret_cast<LPCCH>(&nPrintLayout), sizeof nPrintLayout);
    }
    if (hFile != HFILE_ERROR) {
        _llseek(hFile, 0, FILE_BEGIN);
        _lread(hFile, &nPrintLayout, sizeof nPrintLayout);
        _lclose(hFile);
    }
}
