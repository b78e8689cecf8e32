// The intro screen: its painting, composed off screen and shown at once, and the start command
// that leaves it.
#pragma once
#include <windows.h>

void PaintIntroScreen(HDC hdcPaint);
// The intro picture and its caption inside the intro frame whose top-left corner is (x, y).
BOOL DrawIntroPictures(HDC hdc, int x, int y);

// The start button: loads the print layout and leaves the intro for the colouring screen.
LRESULT OnStartCommand(HWND hWnd);
