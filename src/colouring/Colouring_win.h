// Colouring on the main window: the flood fill started by a click on the page, and the Clear wipe.
#pragma once
#include <windows.h>

// WM_LBUTTONDOWN: a click inside an outlined region fills it with the current colour. Returns 0.
LRESULT OnPageClick(HWND hwnd, LPARAM lParam);
// IDC_CLEAR: wipes the page back to paper unless it is blank already. Returns 0.
LRESULT OnClearCommand(HWND hwnd);
// The undo keys: the page one fill or wipe back, or forward again, shown at once with the swatch
// click; nothing when there is no step that way. Returns 0.
LRESULT OnUndoKey(bool bForward);
