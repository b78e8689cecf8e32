// The parents' window: the six pages, the selected one big, and the buttons that save a page as
// a picture, make a page from an own picture, give a page its drawing back or bring back a kept
// colouring.
#pragma once
#include <windows.h>

constexpr const wchar_t* PARENTS_CLASS_NAME = L"PigmentiaParents";

// Registers the class and shows the window; 0 when it could not be made.
HWND CreateParentsWindow(int nCmdShow);
