// Placeholder dialogs: none is shown yet; the start command leaves the intro.
#include "screens/Dialogs.h"
#include "shell/App.h"
#include "shell/CommandIds.h"

int nPrintLayout = 0;

INT_PTR RunDialog(HWND, int, DLGPROC, LPARAM) { return 0; }
void InitControlDefLists() {}
INT_PTR CALLBACK OptionsDlgProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }
INT_PTR CALLBACK EndingDlgProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

LRESULT OnStartCommand(HWND hwnd) {
    nPrintLayout = 0;
    EnableWindow(hwnd, FALSE);
    bModalActive = 0;
    nScreenState = SCREEN_LEAVING_INTRO;
    InvalidateRect(hwnd, nullptr, FALSE);
    return 0;
}
