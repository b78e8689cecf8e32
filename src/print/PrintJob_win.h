// Printing the current page on one sheet, in the layout the printing options chose.
#pragma once
#include <windows.h>

// The print layout the next job uses (PRINT_DEFAULT, PRINT_ALTERNATE1, PRINT_ALTERNATE2 of
// print/PrintGeometry.h); the print-option file "printer.dta" keeps it between runs.
extern int nPrintLayout;

// The whole job: printer dialog, rendering, spooling. hWnd is the main window.
void PrintPage(HWND hWnd);

// The system's print dialog on the default printer; the printer's DC, or null when cancelled.
HDC ChoosePrinter(HWND hWndOwner);

// Keeps the window painting while the job spools; it never asks to abort.
BOOL CALLBACK PrintAbortProc(HDC hdc, int error);
