// Painting the intro screen and the colouring screen.
#pragma once
#include <windows.h>

void PaintIntroScreen(HDC hdcPaint);
void PaintPageScreen(HWND hwnd, HDC hdcPaint);
