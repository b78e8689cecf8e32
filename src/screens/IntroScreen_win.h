// The intro screen: its painting, composed off screen and shown at once, and the start command
// that leaves it.
#pragma once
#include <windows.h>

void PaintIntroScreen(HDC hdcPaint);
// The intro picture and its caption inside the intro frame whose top-left corner is (x, y).
BOOL DrawIntroPictures(HDC hdc, int x, int y);

// The start command's first step: loads the print layout and takes input away until the
// colouring screen is up.
LRESULT OnStartCommand(HWND hWnd);
