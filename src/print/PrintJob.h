// Printing the current page.
#pragma once
#include <windows.h>

void PrintPage(HWND hwnd);
