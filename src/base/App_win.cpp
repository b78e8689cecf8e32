#include "base/App_win.h"
#include "base/CommandIds.h"

HINSTANCE hInst = nullptr;
HWND hWndMain = nullptr;
HCURSOR hCursorArrow = nullptr, hCursorEdit = nullptr, hCursorWait = nullptr,
        hCursorCurrent = nullptr;
HBRUSH hbrNull = nullptr;
HBITMAP hbmTopBottomBorder = nullptr, hbmLeftRightBorder = nullptr, hbmDotPattern = nullptr,
        hbmDotPatternShadow = nullptr, hbmTitles = nullptr;

int nScreenState = SCREEN_INTRO_PENDING;
int bModalActive = 0;
int bLongOperation = 0;
