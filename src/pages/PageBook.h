// Opening the book and turning its pages on screen.
#pragma once
#include "pages/BookPages.h"

#include <windows.h>

int LoadFirstPage(); // 0 when no page at all could be loaded (string 9 has been shown)
LRESULT NextPage(HWND hwnd);
LRESULT PrevPage(HWND hwnd);
void DrawTitleStrip(HDC hdc); // the current page's 140x10 title strip at (330,561)
