// The book of six pages and turning its pages.
#pragma once
#include <windows.h>

extern int nCurrentPage;
extern const char* const PageFileNames[6];
extern const int PageTitleRows[6];

int LoadFirstPage(); // 0 when no page at all could be loaded (string 9 has been shown)
LRESULT NextPage(HWND hwnd);
LRESULT PrevPage(HWND hwnd);
void DrawTitleStrip(HDC hdc);
