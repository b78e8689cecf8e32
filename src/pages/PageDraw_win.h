// Drawing the current page at (70,70), whole, at its own size.
#pragma once
#include <windows.h>

int DrawPage(HDC hdc); // 0 without drawing when there is no page buffer
