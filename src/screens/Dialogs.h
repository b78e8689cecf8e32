// The four dialogs, built in memory from tables, and the start command.
#pragma once
#include <windows.h>

enum : int { DLG_OPTIONS = 0, DLG_PRINTOPTIONS = 1, DLG_ABOUT = 2, DLG_ENDING = 3 };

INT_PTR RunDialog(HWND hwndParent, int index, DLGPROC dlgProc, LPARAM lParam);
void InitControlDefLists();

INT_PTR CALLBACK OptionsDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK EndingDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);

extern int nPrintLayout;
LRESULT OnStartCommand(HWND hwnd);
