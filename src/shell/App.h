// The main window's process-wide state: handles, cursors, the shared bitmaps and the screen state.
#pragma once
#include <windows.h>

extern HINSTANCE hInst;
extern HWND hWndMain;
extern HCURSOR hCursorArrow, hCursorEdit, hCursorWait, hCursorCurrent;
extern HBRUSH hbrNull;
extern HBITMAP hbmTopBottomBorder, hbmLeftRightBorder, hbmDotPattern, hbmDotPatternShadow,
    hbmTitles;

extern int nScreenState; // SCREEN_... of shell/CommandIds.h
extern int bModalActive; // a dialog or a print job is up: page input is dropped

// Set while a fill, a wipe or a print job runs, and while the first page is looked for. Those
// pump messages themselves (the first page through its message boxes), and a colouring screen
// paint dispatched meanwhile enables the main window again; while this is set the window
// procedure drops input so that nothing starts inside them.
extern int bLongOperation;

// The class name, which also names the single-instance mutex.
constexpr const char* MAIN_CLASS_NAME = "ZAZOZUDA2";
constexpr const char* MAIN_WINDOW_TITLE = "Pigmentia 2";
constexpr UINT_PTR MAIN_TIMER_ID = 1;
constexpr UINT MAIN_TIMER_PERIOD = 50;

void RegisterMainClass(HINSTANCE hInstance);
int CreateMainWindow(HINSTANCE hInstance, int nCmdShow);
LRESULT OnCreate();
LRESULT OnDestroy(HWND hwnd);
LRESULT CALLBACK MainWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// A keyboard shortcut's pressed-button effect: the button shows pressed for 125 ms, then released
// (for another 125 ms with bExtraWait), and only then is the command posted to hwnd. A button that
// does not exist (null) is not drawn, but the command is posted all the same.
void FlashButton(HWND hwndButton, int id, HWND hwnd, bool bExtraWait);

// Throws away the keyboard (0x100..0x108) and then the mouse (0x200..0x209) messages queued for
// the main window, so that input given during a long operation does nothing afterwards.
void DiscardQueuedInput();

// Posts a mouse move at the pointer's position, so the window picks the cursor for it again.
void PostPointerMove();
