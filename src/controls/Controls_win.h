// The owner-drawn buttons: their creation, their faces and the clicks on tabs and swatches.
#pragma once
#include "controls/ColorSelection.h"
#include "controls/ControlLayout.h"

#include <windows.h>

// The faces kept for the main window's life: released and pressed command faces by id - 1001,
// tab faces by group, swatch faces by 28 x group + swatch. Tab and swatch faces are 46x90, the
// normal look above the selected one.
extern HBITMAP hbmUp[6], hbmDown[6], hbmGroup[GROUP_COUNT], hbmSwatch[GROUP_COUNT * SWATCH_COUNT];

LRESULT CreateStartButton(HWND hwndParent);
void DestroyStartButton(); // does nothing once the start button is gone
// The colouring screen's 42 buttons, hidden, and their faces; what is already there stays.
void PrepareControls(HWND hwndParent);
// The start button gives way to the colouring screen's 42 buttons, shown.
LRESULT CreateControls(HWND hwndParent);
void DeleteControlBitmaps(); // the command, swatch and tab faces, at shutdown

LRESULT OnDrawItem(const DRAWITEMSTRUCT* pDrawItem);
// Every shown button's face in its present state, drawn onto a screen-sized hdc where the
// button sits, so that a screen composed off screen shows its buttons from its first copy on.
void DrawButtonFaces(HDC hdc);
LRESULT SelectGroup(int id);
LRESULT SelectSwatch(int id);
