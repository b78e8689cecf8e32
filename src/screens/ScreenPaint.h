// Painting the intro screen and the colouring screen, each composed off screen and shown at once.
#pragma once
#include <windows.h>

void PaintIntroScreen(HDC hdcPaint);
// The intro picture and its caption inside the intro frame whose top-left corner is (x, y).
BOOL DrawIntroPictures(HDC hdc, int x, int y);
// Frame, page and title strip; then the input that came in meanwhile is dropped.
void PaintPageScreen(HWND hWnd, HDC hdcPaint);
