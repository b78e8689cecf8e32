// The owner-drawn buttons: layout tables, creation, drawing and the colour selection.
#pragma once
#include <windows.h>

struct BUTTON_SLOT {
    HWND hWnd; // null until created
    int nID;
    int x, y, nWidth, nHeight;
};

// Slot 0 the intro start button, slots 1..6 the command buttons 1001..1006.
extern BUTTON_SLOT CommandButtons[7];

LRESULT CreateStartButton(HWND hwndParent);
void DestroyStartButton();
LRESULT CreateControls(HWND hwndParent);
void DeleteControlBitmaps(); // the command, swatch and tab faces, at shutdown

LRESULT OnDrawItem(const DRAWITEMSTRUCT* pDrawItem);
LRESULT SelectGroup(int id);
LRESULT SelectSwatch(int id);
