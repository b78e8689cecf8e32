// Colouring: the flood fill started by a click, and the Clear wipe.
#pragma once
#include <windows.h>

LRESULT OnPageClick(HWND hwnd, LPARAM lParam);
LRESULT OnClearCommand(HWND hwnd);
