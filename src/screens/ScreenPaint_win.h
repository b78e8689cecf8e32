// Painting the colouring screen, composed off screen and shown at once.
#pragma once
#include <windows.h>

// Frame, page and title strip; then the input that came in meanwhile is dropped.
void PaintPageScreen(HWND hWnd, HDC hdcPaint);
