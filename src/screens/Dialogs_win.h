// The four dialogs: built in memory from their tables, run modally, and their procedures.
#pragma once
#include <windows.h>

#include "print/PrintJob_win.h"
#include "screens/DialogIds.h"
#include "screens/DialogTables.h"

// A fixed, zero-filled global block holding the dialog's template, or null.
HGLOBAL BuildDialogTemplate(int index);

// Runs the dialog modally; returns its EndDialog value, or 0 when it could not be built (the
// "Insufficient memory." box has then been shown).
INT_PTR RunDialog(HWND hWndParent, int index, DLGPROC dlgProc, LPARAM lParam);

// Centres the dialog on the 800x600 book, dy lower; with index 0 or more also gives every
// control of that dialog's list the bold 10-point font.
void CenterDialog(HWND hDlg, int index, int dy);

// Black text with no background, so texts and radio buttons show the dialog's picture.
HBRUSH SetDialogColors(HDC hdc);

INT_PTR CALLBACK OptionsDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK AboutDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK PrintOptionsDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK EndingDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);

// "printer.dta", which keeps nPrintLayout (print/PrintJob_win.h) between runs. Loading creates a
// missing file holding the default.
void LoadPrintLayout();
void SavePrintLayout();
