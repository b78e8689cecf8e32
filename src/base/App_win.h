// The program's process-wide state: handles, cursors, the shared bitmaps, the screen state and the
// flags that keep input out while something else runs.
#pragma once
#include <windows.h>

extern HINSTANCE hInst;
extern HWND hWndMain;
extern HCURSOR hCursorArrow, hCursorEdit, hCursorWait, hCursorCurrent;
extern HBRUSH hbrNull;
extern HBITMAP hbmTopBottomBorder, hbmLeftRightBorder, hbmDotPattern, hbmDotPatternShadow,
    hbmTitles;

extern int nScreenState; // SCREEN_... of base/CommandIds.h

// Set while the options dialog, the ending dialog or a print job is up: page input is dropped.
// Only a MODAL_SCOPE (base/LongOperation_win.h) sets it, and the start command clears it.
extern int bModalActive;

// Set while a fill, a wipe or a print job runs, and while the first page is looked for. Those
// pump messages themselves (the first page through its message boxes), and a colouring screen
// paint dispatched meanwhile enables the main window again; while this is set the window
// procedure drops input so that nothing starts inside them. Only the scopes of
// base/LongOperation_win.h set and clear it.
extern int bLongOperation;
