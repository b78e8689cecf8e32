// Opening the book and turning its pages on screen.
#pragma once
#include "pages/BookPages.h"

#include <windows.h>

int LoadFirstPage(); // 0 when no page at all could be loaded (string 9 has been shown)
// Save the page being left and show the next one that loads: 1, or 0 when no page at all could be
// loaded (string 9 has been shown) and the program must end.
int NextPage(HWND hwnd);
int PrevPage(HWND hwnd);
void DrawTitleStrip(HDC hdc); // the current page's 140x10 title strip at (330,561)
